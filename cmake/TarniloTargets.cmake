# Helpers that turn a source folder into a target. Each folder's files are
# picked up by pattern so that adding a class needs no edit here.

# tarnilo_sources(<var> <dir>): all .cpp files below <dir>.
function(tarnilo_sources var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# tarnilo_test(<name> <dir> LIBS ...): one GoogleTest program for a test folder.
function(tarnilo_test name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  tarnilo_sources(srcs ${dir})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} tarnilo_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TARNILO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             TARNILO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # The environment of every discovered test, set by a file that ctest reads
  # after the discovered list: a list value handed to gtest_discover_tests
  # loses its separators, so that only the first variable would reach a test.
  set(envFile ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${envFile}
    "foreach(t IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT\n"
    "    \"LC_ALL=C;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envFile})
endfunction()
