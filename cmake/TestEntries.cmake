# Every ctest entry with its timeout and its environment; for a GoogleTest
# program, one entry per test suite.

# What every entry runs under, on whichever desktop it is run: the offscreen
# platform, and nothing of the contributor's session that would change what a
# widget test sees. Qt 6.4 reads each of these: the platform theme and the
# style, the desktop that picks a theme on X, scaling and font resolution,
# subpixel text and the input method; XDG_CONFIG_HOME keeps the user's
# settings out (qt6ct's, Qt's file dialog's, fontconfig's). LeakSanitizer, in
# a sanitizer build, passes over the system libraries' own leaks named in the
# suppressions, in every entry and in the programs the tests start. An entry
# sets its own variables over these with ENVIRONMENT.
set(TEST_ENVIRONMENT
  QT_QPA_PLATFORM=set:offscreen
  QT_QPA_PLATFORMTHEME=unset:
  QT_STYLE_OVERRIDE=unset:
  XDG_CURRENT_DESKTOP=unset:
  DESKTOP_SESSION=unset:
  KDE_FULL_SESSION=unset:
  KDE_SESSION_VERSION=unset:
  GNOME_DESKTOP_SESSION_ID=unset:
  QT_ENABLE_HIGHDPI_SCALING=unset:
  QT_SCALE_FACTOR=unset:
  QT_SCREEN_SCALE_FACTORS=unset:
  QT_SCALE_FACTOR_ROUNDING_POLICY=unset:
  QT_USE_PHYSICAL_DPI=unset:
  QT_DPI_ADJUSTMENT_POLICY=unset:
  QT_WIDGETS_HIGHDPI_DOWNSCALE=unset:
  QT_FONT_DPI=unset:
  QT_SUBPIXEL_AA_TYPE=unset:
  QT_IM_MODULE=unset:
  XDG_CONFIG_HOME=set:${PROJECT_BINARY_DIR}/no_user_settings
  LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/system_library_leaks.supp)

# The entries are made when ctest loads the tests, from files written here, so
# that a run length is read from the environment that the tests run in. Both
# functions below take:
#   TIMEOUT seconds          after which ctest stops the entry and fails it
#   RUN_LENGTH ... VAR default
#                            and as many seconds more as the environment
#                            variable VAR tells the test to run for (default
#                            when unset), as RANDOM_USE_SECONDS does
#   ENVIRONMENT VAR=value... set over TEST_ENVIRONMENT
#   SKIP_RETURN_CODE code    the exit status by which the test says it was skipped
#   RUN_SERIAL               runs alone, no other entry beside it

# add_test_entry(NAME name TIMEOUT seconds [RUN_LENGTH VAR default]
#                [ENVIRONMENT VAR=value...] [SKIP_RETURN_CODE code] [RUN_SERIAL]
#                COMMAND command [arg...])
function(add_test_entry)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND")
  set(command "")
  foreach(word IN LISTS arg_COMMAND)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  _write_entries("${arg_NAME}_entry.cmake" "add_entry([==[${arg_NAME}]==]${command})" ${arg_UNPARSED_ARGUMENTS})
endfunction()

# add_gtest_suites(target TIMEOUT seconds [RUN_LENGTH Suite VAR default]
#                  [ENVIRONMENT VAR=value...])
# One entry for each test suite, named target.Suite and running
# --gtest_filter=Suite.*: the cases of a suite run in one process, so that
# hundreds of parameterised cases do not start a process each, and ctest
# still runs the suites side by side. The suites are listed from the program
# as built. A RUN_LENGTH counts for its Suite only.
function(add_gtest_suites target)
  _write_entries("${target}_suites.cmake" "add_gtest_suites(\"$<TARGET_FILE:${target}>\" ${target})" ${ARGN})
endfunction()

function(_write_entries file call)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RUN_SERIAL" "TIMEOUT;SKIP_RETURN_CODE" "RUN_LENGTH;ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "The test entries of ${file} need a TIMEOUT")
  endif()
  set(environment ${TEST_ENVIRONMENT})
  foreach(assignment IN LISTS arg_ENVIRONMENT)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${assignment}")
    list(APPEND environment "${CMAKE_MATCH_1}=set:${CMAKE_MATCH_2}")
  endforeach()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${file}")
  file(GENERATE OUTPUT "${file}" CONTENT
"set(timeout ${arg_TIMEOUT})
set(skip_return_code [==[${arg_SKIP_RETURN_CODE}]==])
set(run_length [==[${arg_RUN_LENGTH}]==])
set(environment [==[${environment}]==])
set(run_serial ${arg_RUN_SERIAL})
include(\"${PROJECT_SOURCE_DIR}/cmake/test_entries_loader.cmake\")
${call}
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
