find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# An interface target that stands for the given pkg-config modules.
function(library_group name)
  pkg_check_modules(${name}_modules REQUIRED IMPORTED_TARGET ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE PkgConfig::${name}_modules Threads::Threads)
endfunction()

# The only libraries that our own headers may include.
library_group(interface_libraries fmt glm)
target_compile_definitions(interface_libraries INTERFACE GLM_FORCE_LEFT_HANDED)

library_group(platform_libraries
  sdl2 SDL2_ttf glesv2 bullet-float64 openal sndfile stb theoradec ogg sqlite3 libcurl physfs spdlog)
target_link_libraries(platform_libraries INTERFACE tinygltf)

library_group(bake_libraries yaml-cpp librsvg-2.0 cairo fluidsynth sndfile stb theoraenc theoradec ogg libzip)
target_link_libraries(bake_libraries INTERFACE tinygltf)

library_group(test_libraries gtest_main gmock libbson-1.0 cpp-httplib openssl)
library_group(bench_libraries benchmark)
