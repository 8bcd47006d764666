# zuvelo_layer(<name> SOURCES <files> [USES <targets>])
#
# Makes the library zuvelo_<name> of the current folder. Its headers are reached through a link in a
# folder of its own, never through src/, so a layer can only include the layers that it uses.
function(zuvelo_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/layers/${name}/src)
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)

  add_library(zuvelo_${name} STATIC ${arg_SOURCES})
  target_include_directories(zuvelo_${name} PUBLIC ${root})
  target_link_libraries(zuvelo_${name} PUBLIC ${arg_USES})
endfunction()
