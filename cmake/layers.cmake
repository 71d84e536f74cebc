# Each layer's library exports an include root of its own in the build tree,
# holding one link named after the layer. A source that includes "app/..."
# from the engine (or "engine/..." from files) then finds nothing and fails to
# build, where an include root of all of src/ would let it through.
#
# A layer that names its PUBLIC_HEADERS exports those alone: its root holds a
# folder named after the layer with a link to each of them. The whole folder
# is reached only by the layer's own sources and by whatever links
# <target>_internals: the tests and benchmarks of its inner workings.
function(vextora_layer_includes target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" PUBLIC_HEADERS)
  set(root ${PROJECT_BINARY_DIR}/layer_roots/${layer})
  if(NOT arg_PUBLIC_HEADERS)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
    return()
  endif()
  # Made afresh at each configuration, so that a header taken off the list is
  # no longer reached. Only the links go, never what they point to.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${layer})
  foreach(header ${arg_PUBLIC_HEADERS})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${layer}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  set_target_properties(${target} PROPERTIES VEXTORA_PUBLIC_HEADERS "${arg_PUBLIC_HEADERS}")

  set(internal_root ${PROJECT_BINARY_DIR}/layer_roots/${layer}_internals)
  file(MAKE_DIRECTORY ${internal_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${internal_root}/${layer} SYMBOLIC)
  add_library(${target}_internals INTERFACE)
  target_include_directories(${target}_internals INTERFACE ${internal_root})
  target_link_libraries(${target} PRIVATE ${target}_internals)
endfunction()
