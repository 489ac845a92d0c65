set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -ffp-contract=off)
if(FIVEBLADES_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
  # Every program that links anything of ours takes these defaults.
  add_library(sanitizer_options OBJECT cmake/sanitizer_options.cpp)
  link_libraries(sanitizer_options)
else()
  # GCC 12 sees overlaps that are not there in inlined string code.
  add_compile_options(-O2 -Wno-restrict)
endif()

# Copies of the project share the compiler cache: paths inside the project are taken relative to it, the build
# folder is left out of the key, and debug info names the files relative to the project.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=true "${CCACHE}")
  add_compile_options("-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.")
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
