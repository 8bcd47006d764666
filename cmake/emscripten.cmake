# The browser build: the app compiled to WebAssembly, and the static site that carries it.
#
# The system's include folder cannot be on the include path of this compiler, whose own C library would
# then lose to the machine's. The two header-only libraries that the engine uses are linked into a folder
# of the build instead.

set(web_include ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(library nlohmann fmt)
  file(CREATE_LINK /usr/include/${library} ${web_include}/${library} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_include})
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE ${web_include})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# Exceptions are the engine's way of ending an event that went wrong, so they must work, and cheaply.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The optimiser of the linker is a Node script that needs the system's copy of acorn.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
