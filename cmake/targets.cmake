# The shapes that every layer and program of the project takes.

# One precompiled header serves all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(korvane_configure target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Every .cpp under the folders, less the entry points and whatever matches `except`.
function(korvane_sources result except)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(except)
    list(FILTER sources EXCLUDE REGEX "${except}")
  endif()
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# korvane_layer(name FOLDERS ... [EXCEPT regex] [USES layers...] [LIBRARIES third-party...])
#
# Layers are object libraries, linked whole: a component that only a scene file names must not be
# dropped by the linker.
function(korvane_layer name)
  cmake_parse_arguments(layer "" "EXCEPT" "FOLDERS;USES;LIBRARIES" ${ARGN})
  korvane_sources(sources "${layer_EXCEPT}" ${layer_FOLDERS})
  add_library(${name} OBJECT ${sources})
  korvane_configure(${name})
  target_link_libraries(${name}
    PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# korvane_program(name SOURCES ... USES ...)
function(korvane_program name)
  cmake_parse_arguments(program "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${program_SOURCES})
  korvane_configure(${name})
  # Linked directly, a layer would bring its objects twice.
  add_library(${name}_layers INTERFACE)
  target_link_libraries(${name}_layers INTERFACE ${program_USES})
  target_link_libraries(${name} PRIVATE ${name}_layers)
endfunction()
