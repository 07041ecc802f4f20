# Compiler settings shared by all targets, and the rule that makes a folder a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# What the stand-in IDE ships beside its program: window library, framework, descriptions.
set(VX_DATA_DIR ${PROJECT_BINARY_DIR}/data)

# Rows and options are written with designated initializers that leave the rest to its default.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 raises these inside std::basic_string and std::optional once it optimises them.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow>")
endif()
include_directories(${PROJECT_SOURCE_DIR})

find_program(VX_MOLD mold)
if(VX_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(VX_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# vx_folder(NAME [USES target...] [EXCEPT regex])
# Builds every source under the current folder into the static library vx_NAME.
function(vx_folder name)
  cmake_parse_arguments(arg "" "EXCEPT" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT sources)
    add_library(vx_${name} INTERFACE)
    target_link_libraries(vx_${name} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(vx_${name} STATIC ${sources})
  target_link_libraries(vx_${name} PUBLIC ${arg_USES})
  if(name STREQUAL "platform")
    target_precompile_headers(vx_platform PRIVATE ${VX_STANDARD_HEADERS})
  else()
    target_precompile_headers(vx_${name} REUSE_FROM vx_platform)
  endif()
endfunction()
