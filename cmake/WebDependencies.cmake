# The libraries the browser build takes from the build machine: header-only ones, each in an include folder
# of its own (the machine's /usr/include as a whole would shadow Emscripten's own C library).
set(SKERRY_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${SKERRY_HOST_INCLUDE}")
foreach(folder fmt nlohmann)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: install libfmt-dev and nlohmann-json3-dev")
  endif()
  if(NOT EXISTS "${SKERRY_HOST_INCLUDE}/${folder}")
    file(CREATE_LINK "/usr/include/${folder}" "${SKERRY_HOST_INCLUDE}/${folder}" SYMBOLIC)
  endif()
endforeach()

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE "${SKERRY_HOST_INCLUDE}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${SKERRY_HOST_INCLUDE}")

# The game reports failures with exceptions; Emscripten leaves them off unless asked on both steps.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
