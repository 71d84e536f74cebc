# The window's installation into the standard places; the package is made at the top level.

install(TARGETS vextora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/${VEXTORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VEXTORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS VEXTORA_ICON_SIZES)
  install(FILES resources/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VEXTORA_APP_ID}.png)
endforeach()
install(FILES resources/icons/vextora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VEXTORA_APP_ID}.svg)
