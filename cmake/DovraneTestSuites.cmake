# Run by ctest before testing (a TEST_INCLUDE_FILES script): registers one ctest test per
# test suite of a GoogleTest binary, named <binary>.<Suite>, running the binary with --gtest_filter
# set to that suite.
#
# One process per suite rather than per test: most of a test's time was the process itself
# (loading Qt, the application object, the program folder), three quarters of the whole run;
# suites still spread over every core, and a failure's output names the failing test. Run
# one test alone with the binary's own --gtest_filter.
#
# The suites whose names match server_suites (a regular expression; empty: none) run a second
# time with their companies on the tests' PostgreSQL server (DOVRANE_TEST_STORAGE=server, see
# tests/support/CompanyFixture.h), named <binary>.server.<Suite>; the tests of server_leave_out
# (a gtest filter, empty: none) are left out of those runs; a suite it leaves out whole
# ("Suite.*") has no server run.
function(dovrane_add_suites binary environment timeout server_suites server_leave_out)
  if(NOT EXISTS "${binary}")
    add_test("${binary}_NOT_BUILT" "${binary}")
    return()
  endif()
  execute_process(COMMAND "${binary}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_VARIABLE err
                  TIMEOUT 60)
  if(NOT rc EQUAL 0)
    # The binary cannot even list its tests: a test that runs it shows why.
    get_filename_component(stem "${binary}" NAME)
    add_test("${stem}_LISTING" "${binary}" --gtest_list_tests)
    return()
  endif()
  get_filename_component(stem "${binary}" NAME)
  string(REPLACE ":" ";" left_out "${server_leave_out}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with '.', optionally followed by a
    # comment naming the type of a typed suite.
    if(line MATCHES "^([A-Za-z_0-9/]+)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      add_test("${stem}.${suite}" "${binary}" "--gtest_filter=${suite}.*")
      # Every suite may keep a company on the tests' PostgreSQL server: ctest starts one
      # around the run unless one is given (see tests/CMakeLists.txt).
      set_tests_properties("${stem}.${suite}" PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout}
                           FIXTURES_REQUIRED dovrane_pg_server)
      list(FIND left_out "${suite}.*" whole)
      if(NOT server_suites STREQUAL "" AND suite MATCHES "${server_suites}" AND whole EQUAL -1)
        set(filter "${suite}.*")
        if(NOT server_leave_out STREQUAL "")
          set(filter "${filter}:-${server_leave_out}")
        endif()
        add_test("${stem}.server.${suite}" "${binary}" "--gtest_filter=${filter}")
        set_tests_properties("${stem}.server.${suite}" PROPERTIES ENVIRONMENT "${environment};DOVRANE_TEST_STORAGE=server"
                             TIMEOUT ${timeout} FIXTURES_REQUIRED dovrane_pg_server)
      endif()
    endif()
  endforeach()
endfunction()
