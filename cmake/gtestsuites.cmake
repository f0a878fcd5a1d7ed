# The ctest tests of one GoogleTest program: one ctest test per gtest suite, run as
# `<program> --gtest_filter=Suite.*`, so that the program starts once for the suite's cases
# instead of once for each (a start and exit under the sanitizers cost about 0.13 s of processor
# time, for 4 600 cases a run). A suite of more than CHUNK cases is split into parts of about equal
# size, `<prefix>Suite#1`, `#2`, ..., each naming its cases in the filter, so that ctest still
# spreads a large suite over the processors. A case named in the costs file (the longest tests of
# a run) runs in a process of its own under its own name, `<prefix>Suite.Case`, so that it starts
# first and keeps the timeout to itself. A disabled case (DISABLED_) is one ctest test marked
# disabled, as GoogleTest's own discovery makes it. A run of which every case was skipped
# (GTEST_SKIP) says so (testsupport/testmain.cpp), and ctest counts it as skipped; a case skipped
# beside others that pass leaves the test passed.
#
# Run as a script (cmake -P) after the program's link:
#   -D TEST_EXECUTABLE=...  the program: its list of tests (--gtest_list_tests) goes to LIST_FILE
#   -D LIST_FILE=... -D CTEST_FILE=... -D PREFIX=... -D WORKING_DIR=... -D ENVIRONMENT=...
#   -D COSTS_FILE=... -D CHUNK=... -D DISCOVERY_TIMEOUT=...
# Included by the program's file of ctest (with TEST_EXECUTABLE empty), it makes CTEST_FILE again
# from the saved list when the costs file changed since.

cmake_minimum_required(VERSION 3.16)

# The suites of a listing, in the program's order, as variables of the caller's scope:
# _suites (the suite names) and for each suite S the list _cases_<S>.
macro(_gtestsuites_parse listing)
  # Names have no ';'; the comments after '#' (type and value parameters) are dropped.
  string(REPLACE ";" "," _text "${listing}")
  string(REPLACE "\n" ";" _lines "${_text}")
  set(_suites "")
  set(_suite "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      list(APPEND _suites "${_suite}")
      set("_cases_${_suite}" "")
    elseif(_line MATCHES "^  ([^ ]+)( *#.*)?$" AND NOT _suite STREQUAL "")
      list(APPEND "_cases_${_suite}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endmacro()

function(_gtestsuites_add name)
  # add_test(name executable args...): every argument in brackets, names have no ']=]'.
  string(APPEND _out "add_test([=[${name}]=] [=[${TEST_PROGRAM}]=]")
  foreach(_arg IN LISTS ARGN)
    string(APPEND _out " [=[${_arg}]=]")
  endforeach()
  string(APPEND _out ")\nset_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIR}]=]"
                     " ENVIRONMENT [=[${ENVIRONMENT}]=]"
                     " SKIP_REGULAR_EXPRESSION [=[testsupport: every test of this run was skipped]=])\n")
  set(_out "${_out}" PARENT_SCOPE)
endfunction()

function(gtestsuites_write)
  file(READ "${LIST_FILE}" _listing)
  _gtestsuites_parse("${_listing}")
  set(_alone "")
  if(EXISTS "${COSTS_FILE}")
    file(STRINGS "${COSTS_FILE}" _costs REGEX "^[0-9]")
    foreach(_line IN LISTS _costs)
      if(_line MATCHES "^[0-9.]+[ \t]+([^ \t]+)$")
        list(APPEND _alone "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
  set(_out "")
  foreach(_suite IN LISTS _suites)
    set(_run "")
    set(_taken FALSE)
    foreach(_case IN LISTS "_cases_${_suite}")
      if(_suite MATCHES "^DISABLED_" OR _case MATCHES "^DISABLED_")
        # Named without the mark, as GoogleTest's own discovery names it.
        string(REGEX REPLACE "^DISABLED_" "" _name "${_suite}")
        string(REGEX REPLACE "^DISABLED_" "" _shown "${_case}")
        _gtestsuites_add("${PREFIX}${_name}.${_shown}" "--gtest_filter=${_suite}.${_case}"
                         "--gtest_also_run_disabled_tests")
        string(APPEND _out "set_tests_properties([=[${PREFIX}${_name}.${_shown}]=] PROPERTIES DISABLED TRUE)\n")
      elseif("${PREFIX}${_suite}.${_case}" IN_LIST _alone)
        _gtestsuites_add("${PREFIX}${_suite}.${_case}" "--gtest_filter=${_suite}.${_case}")
        set(_taken TRUE)
      else()
        list(APPEND _run "${_case}")
      endif()
    endforeach()
    list(LENGTH _run _n)
    if(_n EQUAL 0)
      continue()
    elseif(NOT _taken AND _n LESS_EQUAL CHUNK)
      # The pattern leaves the disabled cases out, as GoogleTest does without being told.
      _gtestsuites_add("${PREFIX}${_suite}" "--gtest_filter=${_suite}.*")
    elseif(_n LESS_EQUAL CHUNK)
      list(TRANSFORM _run PREPEND "${_suite}.")
      string(JOIN ":" _filter ${_run})
      _gtestsuites_add("${PREFIX}${_suite}" "--gtest_filter=${_filter}")
    else()
      # Parts of about equal size, in the program's order.
      math(EXPR _parts "(${_n} + ${CHUNK} - 1) / ${CHUNK}")
      set(_first 0)
      foreach(_p RANGE 1 ${_parts})
        math(EXPR _end "${_n} * ${_p} / ${_parts}")
        math(EXPR _count "${_end} - ${_first}")
        list(SUBLIST _run ${_first} ${_count} _part)
        list(TRANSFORM _part PREPEND "${_suite}.")
        string(JOIN ":" _filter ${_part})
        _gtestsuites_add("${PREFIX}${_suite}#${_p}" "--gtest_filter=${_filter}")
        set(_first ${_end})
      endforeach()
    endif()
  endforeach()
  file(WRITE "${CTEST_FILE}" "${_out}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKING_DIR}"
                  TIMEOUT ${DISCOVERY_TIMEOUT}
                  OUTPUT_VARIABLE _listing
                  RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${_result}):\n${_listing}")
  endif()
  file(WRITE "${LIST_FILE}" "${_listing}")
  set(TEST_PROGRAM "${TEST_EXECUTABLE}")
  gtestsuites_write()
endif()
