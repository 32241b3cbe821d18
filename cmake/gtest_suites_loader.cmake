# Run by ctest as it loads the tests: adds `program`'s suites, one entry each,
# named prefix.Suite and running --gtest_filter=Suite.*.
if(NOT EXISTS "${program}")
  add_test("${prefix}.NOT_BUILT" "${program}")
  return()
endif()
execute_process(COMMAND "${program}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${status}):\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start in the first column ("Suite." or "Instance/Suite."); their
  # cases follow, indented.
  if(line MATCHES "^([^ ]+)\\.")
    set(name "${prefix}.${CMAKE_MATCH_1}")
    add_test("${name}" "${program}" "--gtest_filter=${CMAKE_MATCH_1}.*")
    if(environment)
      set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${environment}")
    endif()
  endif()
endforeach()
