# Run by ctest as it loads the tests, from the files that TestEntries.cmake
# writes, which set `timeout`, `skip_return_code`, `run_length` and
# `environment` first.
include_guard(GLOBAL)

# The entry's timeout; given a run length (VAR default), as many seconds more
# as VAR tells the test to run for, default when it is unset or no number, as
# the test itself reads it.
function(entry_timeout out)
  set(seconds ${timeout})
  if(ARGN)
    list(GET ARGN 0 variable)
    list(GET ARGN 1 length)
    if("$ENV{${variable}}" MATCHES "^[0-9]+$")
      set(length "$ENV{${variable}}")
    endif()
    math(EXPR seconds "${seconds} + ${length}")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

function(make_entry name seconds)
  add_test("${name}" ${ARGN})
  set_tests_properties("${name}" PROPERTIES TIMEOUT ${seconds} ENVIRONMENT_MODIFICATION "${environment}"
                                            RUN_SERIAL ${run_serial})
  if(skip_return_code)
    set_tests_properties("${name}" PROPERTIES SKIP_RETURN_CODE ${skip_return_code})
  endif()
endfunction()

# add_entry(name command [arg...])
function(add_entry name)
  entry_timeout(seconds ${run_length})
  make_entry("${name}" ${seconds} ${ARGN})
endfunction()

# add_gtest_suites(program prefix): prefix.Suite for each suite of the program.
function(add_gtest_suites program prefix)
  entry_timeout(seconds)
  if(NOT EXISTS "${program}")
    make_entry("${prefix}.NOT_BUILT" ${seconds} "${program}")
    return()
  endif()
  execute_process(COMMAND "${program}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${status}):\n${errors}")
  endif()
  set(long_suite "")
  if(run_length)
    list(POP_FRONT run_length long_suite)
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column ("Suite." or "Instance/Suite."); their
    # cases follow, indented.
    if(line MATCHES "^([^ ]+)\\.")
      set(suite "${CMAKE_MATCH_1}")
      if(suite STREQUAL long_suite)
        entry_timeout(seconds ${run_length})
      else()
        entry_timeout(seconds)
      endif()
      make_entry("${prefix}.${suite}" ${seconds} "${program}" "--gtest_filter=${suite}.*")
    endif()
  endforeach()
endfunction()
