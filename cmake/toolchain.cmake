# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Fused multiply-add stays off: a seed must give the same battle on every processor.
# Designated initialisers leave members at their defaults on purpose, so that warning is off.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# Left to itself mold reports success while it still holds the program open, and running it at once can fail.
add_link_options(-fuse-ld=mold LINKER:--no-fork)

if(VELTRA_WERROR)
  add_compile_options(-Werror)
endif()

if(VELTRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -g1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VELTRA_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }]] VELTRA_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT VELTRA_HAS_LIBFUZZER)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no libFuzzer: the fuzz targets need clang with its runtime")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Library headers that nearly every file needs, parsed once.
set(VELTRA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)

# Sets `result` to every C++ source below a folder of the project.
function(veltra_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A program that stands on the game's library.
function(veltra_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE veltra_game)
  target_precompile_headers(${name} REUSE_FROM veltra_game)
endfunction()
