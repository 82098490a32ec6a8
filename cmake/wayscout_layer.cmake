# wayscout_layer(NAME SOURCES ... [LINKS ...]) makes the library wayscout_NAME from the
# folder NAME. Its include root holds one entry, a link named NAME to that folder, so
# "NAME/x.h" resolves for the layer itself and, through the include roots its linked
# libraries pass on, for the layers above it, while a layer that does not link NAME cannot
# find NAME's headers: an include that points up the stack fails to compile.
#
# wayscout_include_root(TARGET FOLDER) gives TARGET such a root for FOLDER, a path below the
# source root ("world", "gui/paint", "tests").
function(wayscout_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

function(wayscout_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;LINKS")
  add_library(wayscout_${name} STATIC ${layer_SOURCES})
  wayscout_include_root(wayscout_${name} ${name})
  if(layer_LINKS)
    target_link_libraries(wayscout_${name} PUBLIC ${layer_LINKS})
  endif()
endfunction()
