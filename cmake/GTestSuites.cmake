# One ctest entry for each test suite of a GoogleTest program: the cases of a
# suite run in one process, so that hundreds of parameterised cases do not
# start a process each, and ctest still runs the suites side by side. The
# suites are listed when ctest loads the tests, from the program as built.
#
#   add_gtest_suites(TARGET [ENVIRONMENT VAR=value...])
function(add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  set(loader "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${loader}" CONTENT
"set(program \"$<TARGET_FILE:${target}>\")
set(prefix \"${target}\")
set(environment \"${arg_ENVIRONMENT}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/gtest_suites_loader.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${loader}")
endfunction()
