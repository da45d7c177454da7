# A GoogleTest binary of the Windows build under the emulator (Wine), seen
# test by test: one whole-process run (the order a user's Windows gets,
# which is what shows one test leaning on another's leftovers) writes a log,
# and each of its tests is a ctest test of its own that reads its result
# there, so that a skip shows as a skip and a failure names its test.
# Starting Wine costs about a second a process: one run, not one per test.
#
# Three uses:
#   CMakeLists.txt: include() it, then emulated_unit_tests(TARGET [WORKING_DIRECTORY DIR]).
#   ctest, at its start: the generated TARGET_tests.cmake lists the tests
#     (TARGET --gtest_list_tests under the emulator) and adds them.
#   cmake -Dmode=run|result ... -P this file: the whole run, one test's result.

if(CMAKE_SCRIPT_MODE_FILE AND NOT mode)
  message(FATAL_ERROR "unit_results.cmake: no mode")
endif()

# The first part of ctest's script: the configure-time function.
if(NOT CMAKE_SCRIPT_MODE_FILE AND NOT CTEST_TEST_LISTING)
  set(TAMO_UNIT_RESULTS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
  function(emulated_unit_tests target)
    cmake_parse_arguments(arg "" "WORKING_DIRECTORY" "" ${ARGN})
    if(NOT arg_WORKING_DIRECTORY)
      set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
    file(GENERATE OUTPUT ${listing} CONTENT
"set(CTEST_TEST_LISTING ON)
set(target ${target})
set(exe \"$<TARGET_FILE:${target}>\")
set(emulator \"${CMAKE_CROSSCOMPILING_EMULATOR}\")
set(workdir \"${arg_WORKING_DIRECTORY}\")
set(log \"${CMAKE_CURRENT_BINARY_DIR}/${target}.log\")
set(cmake \"${CMAKE_COMMAND}\")
set(script \"${TAMO_UNIT_RESULTS_SCRIPT}\")
include(\"${TAMO_UNIT_RESULTS_SCRIPT}\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${listing})
  endfunction()
  return()
endif()

set(run_args -Dmode=run "-Dexe=${exe}" "-Demulator=${emulator}" "-Dworkdir=${workdir}" "-Dlog=${log}" -P "${script}")

if(CTEST_TEST_LISTING)
  execute_process(COMMAND ${emulator} ${exe} --gtest_list_tests WORKING_DIRECTORY ${workdir}
    OUTPUT_VARIABLE listed ERROR_VARIABLE why RESULT_VARIABLE status)
  # The whole run, named after the binary, is the fixture the tests read.
  add_test(${target} "${cmake}" ${run_args})
  set_tests_properties(${target} PROPERTIES FIXTURES_SETUP ${target}_run)
  if(NOT status EQUAL 0)
    add_test(${target}.listing "${cmake}" -Dmode=fail
      "-Dwhy=${emulator} ${exe} --gtest_list_tests failed (${status}): ${why}" -P "${script}")
    return()
  endif()
  string(REPLACE "\r" "" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(suite "")
  foreach(line IN LISTS lines)
    # "Suite." then "  Test" lines; a parameter's value follows a '#'.
    string(REGEX REPLACE " *#.*" "" line "${line}")
    if(line MATCHES "^([^ ]+\\.)$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)$")
      set(test "${suite}${CMAKE_MATCH_1}")
      add_test(${target}.${test} "${cmake}" -Dmode=result "-Dlog=${log}" "-Dtest=${test}" -P "${script}")
      set_tests_properties(${target}.${test} PROPERTIES FIXTURES_REQUIRED ${target}_run
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\] ${test}")
    endif()
  endforeach()
elseif(mode STREQUAL "fail")
  message(FATAL_ERROR "${why}")
elseif(mode STREQUAL "run")
  # The binary's own exit status says only that some test failed: each
  # test's ctest test reports which. A run that ends before its summary
  # (a crash, a hang cut off) fails here, with the log's end.
  file(REMOVE "${log}")
  execute_process(COMMAND ${emulator} ${exe} --gtest_color=no WORKING_DIRECTORY ${workdir}
    OUTPUT_FILE ${log} ERROR_VARIABLE why RESULT_VARIABLE status)
  file(READ "${log}" text)
  string(REPLACE "\r" "" text "${text}")
  if(NOT text MATCHES "\n\\[==========\\] [0-9]+ tests? from [0-9]+ test suites? ran")
    string(LENGTH "${text}" n)
    math(EXPR from "${n} > 3000 ? ${n} - 3000 : 0")
    string(SUBSTRING "${text}" ${from} -1 tail)
    message(FATAL_ERROR "${exe} ended before its summary (status ${status}):\n${tail}\n${why}")
  endif()
  string(REGEX MATCH "\n\\[  PASSED  \\][^\n]*" passed "${text}")
  message("${exe}: status ${status}${passed}")
else()
  file(READ "${log}" text)
  string(REPLACE "\r" "" text "${text}")
  string(FIND "${text}" "[ RUN      ] ${test}\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "${test} did not run in the whole run (${log})")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  # The first result line of the test (the summary names it again at the
  # end): its name, then its time or its parameter.
  set(end -1)
  foreach(mark "       OK" "  SKIPPED" "  FAILED ")
    foreach(after " (" ", where")
      string(FIND "${text}" "[${mark} ] ${test}${after}" at)
      if(at GREATER -1 AND (end EQUAL -1 OR at LESS end))
        set(end ${at})
        set(result "${mark}")
      endif()
    endforeach()
  endforeach()
  if(end EQUAL -1)
    message(FATAL_ERROR "${test} has no result in ${log}")
  endif()
  string(SUBSTRING "${text}" ${end} -1 rest)
  string(FIND "${rest}" "\n" line_end)
  math(EXPR n "${end} + ${line_end}")
  string(SUBSTRING "${text}" 0 ${n} part)
  message("${part}")
  if(result STREQUAL "  FAILED ")
    message(FATAL_ERROR "${test} failed")
  endif()
endif()
