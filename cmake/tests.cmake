enable_testing()
include(GoogleTest)

sources_of(files tests/support)
add_library(test_support STATIC ${files})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC bake test_libraries)
set_source_files_properties(tests/support/folders.cpp PROPERTIES COMPILE_DEFINITIONS
  "PROJECT_DIR=\"${CMAKE_SOURCE_DIR}\";CONTENT_DIR=\"${FIVEBLADES_CONTENT_DIR}\";PROGRAM_DIR=\"${CMAKE_BINARY_DIR}\"")

foreach(folder platform bake game ai characters ui services app)
  sources_of(files tests/${folder})
  if(files)
    add_executable(test-${folder} ${files})
    # Tests take longer to compile than to run.
    target_compile_options(test-${folder} PRIVATE -O0)
    target_link_libraries(test-${folder} PRIVATE test_support)
    gtest_discover_tests(test-${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endforeach()

sources_of(files tests/playtest)
add_executable(fiveblades-playtest tests/playtest/main.cpp ${files} tests/support/folders.cpp)
target_include_directories(fiveblades-playtest PRIVATE tests)
target_link_libraries(fiveblades-playtest PRIVATE game)

# Counting allocations replaces the allocator, which the sanitizers do too.
if(NOT FIVEBLADES_SANITIZE)
  sources_of(files bench)
  add_executable(fiveblades-bench bench/main.cpp tests/support/folders.cpp tests/support/inline_content.cpp
    ${files})
  target_include_directories(fiveblades-bench PRIVATE tests)
  target_link_libraries(fiveblades-bench PRIVATE bake bench_libraries)
endif()

# These two start the game's program.
add_dependencies(test-services fiveblades)
add_dependencies(test-app fiveblades)
