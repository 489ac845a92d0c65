enable_testing()
include(GoogleTest)

sources_of(files tests/support)
add_library(test_support STATIC ${files})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC bake test_libraries)
set_source_files_properties(tests/support/folders.cpp PROPERTIES COMPILE_DEFINITIONS
  "PROJECT_DIR=\"${CMAKE_SOURCE_DIR}\";CONTENT_DIR=\"${FIVEBLADES_CONTENT_DIR}\";PROGRAM_DIR=\"${CMAKE_BINARY_DIR}\"")

function(test_binary name)
  add_executable(${name} ${ARGN})
  # Tests take longer to compile than to run.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE test_support)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

foreach(folder platform bake game ai characters ui services app)
  sources_of(files tests/${folder})
  if(files)
    test_binary(test-${folder} ${files})
  endif()
endforeach()

sources_of(files tests/playtest)
list(FILTER files EXCLUDE REGEX "_test\\.cpp$")
add_executable(fiveblades-playtest tests/playtest/main.cpp ${files} tests/support/folders.cpp)
target_include_directories(fiveblades-playtest PRIVATE tests)
target_link_libraries(fiveblades-playtest PRIVATE game)

# The bot's way finding, tried in the game's levels.
test_binary(test-playtest tests/playtest/path_finder_test.cpp tests/playtest/path_finder.cpp)

# Each run is a name and its command line. The sanitizers would take hours over whole stories.
set(playtests
  "Tutorial tutorial"
  "Menus menus"
  "Chapter story --chapter 3 --mishaps"
  "StandingStillDies arena --stand-still"
  "Monkey monkey --minutes 10")
if(NOT FIVEBLADES_SANITIZE)
  list(APPEND playtests
    "SamuraiOnNormal story --class samurai --difficulty normal --mishaps"
    "DualSwordOnHard story --class dualsword --difficulty hard --seed 2"
    "WarriorOnEasy story --class warrior --difficulty easy --seed 3"
    "TwoHandedOnHard story --class twohanded --difficulty hard --seed 4"
    "AssasinOnNormal story --class assasin --difficulty normal --seed 5"
    "Arena arena"
    "SameRunWithAndWithoutDrawing story --chapter 2 --twice")
endif()
foreach(run IN LISTS playtests)
  separate_arguments(run)
  list(POP_FRONT run name)
  add_test(NAME Playtest.${name} COMMAND fiveblades-playtest ${run})
endforeach()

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
