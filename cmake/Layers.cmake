# herotown_linked(<out-var> <libs...>)
# The libraries as a program or layer links them: a layer made WHOLE goes in with every object it
# has, so the registrations standing beside its classes (ui/popup/popup_registry.h) are kept even
# where no other code names those classes (a linker drops an unnamed object from a static library).
function(herotown_linked out)
  set(linked)
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      get_target_property(whole ${lib} HEROTOWN_WHOLE)
    else()
      set(whole OFF)
    endif()
    if(whole)
      list(APPEND linked "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND linked ${lib})
    endif()
  endforeach()
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

# herotown_layer(<target> <folder> [WHOLE] DEPS <libs...>)
# Collects every .cpp under <folder> (except a program's main.cpp) into one static library.
# New files are picked up on the next build without editing any CMakeLists. WHOLE: everything
# linking the layer takes all of it (the layers whose classes register themselves).
function(herotown_layer target folder)
  cmake_parse_arguments(LAYER "WHOLE" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty_layer.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  herotown_linked(deps ${LAYER_DEPS})
  target_link_libraries(${target} PUBLIC ${deps})
  set_target_properties(${target} PROPERTIES HEROTOWN_WHOLE ${LAYER_WHOLE})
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
  herotown_linked(deps ${TESTS_DEPS})
  target_link_libraries(${target} PRIVATE ${deps} GTest::gtest GTest::gmock)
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
  herotown_linked(deps ${BENCH_DEPS})
  target_link_libraries(${target} PRIVATE ${deps} benchmark::benchmark_main)
endfunction()
