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
  add_executable(${target} ${sources} ${support})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${TESTS_DEPS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  # Discovery would split a list-valued property apart (only the first variable would be set),
  # so the environment is set by an include that runs after the discovered tests are added.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${environment_file}
    "if(DEFINED ${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HEROTOWN_RESOURCES=${CMAKE_BINARY_DIR}/resources;ASAN_OPTIONS=detect_leaks=1\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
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
