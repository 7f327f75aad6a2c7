# herotown_layer(<target> <folder> DEPS <libs...>)
# Collects every .cpp under <folder> (except a program's main.cpp) into one static library.
# New files are picked up on the next build without editing any CMakeLists.
function(herotown_layer target folder)
  cmake_parse_arguments(LAYER "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty_layer.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${LAYER_DEPS})
endfunction()

# herotown_tests(<target> <folder> DEPS <libs...>)
# One test program per layer, from every .cpp under tests/<folder>.
function(herotown_tests target folder)
  cmake_parse_arguments(TESTS "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/support/")
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  # Only this one file knows where the sources are, so the others stay shared in the compiler
  # cache between checkouts.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/source_path.cpp PROPERTIES
    COMPILE_DEFINITIONS HEROTOWN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_executable(${target} ${sources} ${support})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${TESTS_DEPS} GTest::gtest_main GTest::gmock)
  # The test environment goes through `cmake -E env` as the tests' launcher: a list given to
  # gtest_discover_tests as the ENVIRONMENT property loses all but its first entry.
  set(launcher
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HEROTOWN_RESOURCES=${CMAKE_BINARY_DIR}/resources;ASAN_OPTIONS=detect_leaks=1")
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  # The whole program once more in one process and a shuffled order: a test that leans on what
  # an earlier one left behind (or leaves something behind) fails here.
  if(HEROTOWN_SHUFFLED_RUNS)
    add_test(NAME ${target}.shuffled
      COMMAND ${launcher} $<TARGET_FILE:${target}> --gtest_shuffle --gtest_random_seed=${HEROTOWN_SHUFFLE_SEED}
              --gtest_brief=1)
    set_tests_properties(${target}.shuffled PROPERTIES LABELS shuffled)
  endif()
endfunction()

# herotown_bench(<target> <folder> DEPS <libs...>)
function(herotown_bench target folder)
  cmake_parse_arguments(BENCH "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${BENCH_DEPS} benchmark::benchmark_main)
endfunction()
