# Each layer's library exports an include root of its own in the build tree,
# holding one link named after the layer. A source that includes "app/..."
# from stats (or "stats/..." from files) then finds nothing and fails to
# build, where an include root of all of src/ would let it through.
function(vextora_layer_includes target layer)
  set(root ${PROJECT_BINARY_DIR}/layer_roots/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
