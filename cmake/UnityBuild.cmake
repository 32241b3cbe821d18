# unity_build_directory(dir ALONE file...): the programs and libraries made in dir (its own
# CMakeLists.txt, not its subdirectories) compile as unity builds, eight
# sources to a file, when UNITY_BUILD_TESTS is on. The tests' sources each
# parse the same heavy headers (GoogleTest, Qt Widgets) and instantiate the
# same templates; together they compile in less than half the time. A file
# that cannot share one (a name clashing in an anonymous namespace with
# another file of its target) is compiled alone: named after ALONE, relative
# to dir.
option(UNITY_BUILD_TESTS "Compile the test programs as unity builds (as CI does)" OFF)

function(unity_build_directory dir)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE")
  if(NOT UNITY_BUILD_TESTS)
    return()
  endif()
  list(TRANSFORM arg_ALONE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/)
  set_source_files_properties(${arg_ALONE} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|MODULE_LIBRARY)$")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
  endforeach()
endfunction()
