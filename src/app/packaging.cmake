# Installation into the standard places, and a .deb built by CPack.

install(TARGETS vextora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/${VEXTORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/${VEXTORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS VEXTORA_ICON_SIZES)
  install(FILES resources/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VEXTORA_APP_ID}.png)
endforeach()
install(FILES resources/icons/vextora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VEXTORA_APP_ID}.svg)
# Where Debian looks for a package's licence.
install(FILES resources/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vextora)

set(CPACK_GENERATOR DEB)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_NAME vextora)
set(CPACK_PACKAGE_VENDOR "Vextora")
set(CPACK_PACKAGE_CONTACT "Vextora developers <vextora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Every text of the window is Chinese: without a CJK font it shows boxes, and
# without Qt's translations the buttons and file dialogs Qt draws stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wqy-microhei | fonts-noto-cjk | fonts-arphic-uming, qt6-translations-l10n")
include(CPack)
