# Headless end-to-end cases, one folder each (docs/testing.md), checks of
# the process's command line, and the real-window tests under Xvfb.
if(NOT WIN32)
  # Each test keeps its recovery journals of unnamed texts (the state
  # directory) to itself, never in the user's: one left there by a killed
  # editor would be offered at the next start of another test.
  set(TEST_STATE ${CMAKE_BINARY_DIR}/test-state)
  add_executable(tamo_png_compare tests/e2e/png_compare.cpp)
  target_link_libraries(tamo_png_compare PRIVATE tamo_png)

  file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*/script.txt)
  foreach(script ${E2E_SCRIPTS})
    get_filename_component(dir ${script} DIRECTORY)
    get_filename_component(name ${dir} NAME)
    add_test(NAME e2e.${name}
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/run_case.sh
              $<TARGET_FILE:tamo> $<TARGET_FILE:tamo_png_compare> ${dir} ${CMAKE_BINARY_DIR}/e2e/${name})
    set_tests_properties(e2e.${name} PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 ENVIRONMENT XDG_STATE_HOME=${TEST_STATE}/e2e.${name})
  endforeach()

  file(GLOB CLI_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/cli/*.sh)
  foreach(script ${CLI_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME cli.${name} COMMAND bash ${script} $<TARGET_FILE:tamo> $<TARGET_FILE:tamo_png_compare>)
    # A script that cannot run here (a tool missing) exits 77: a skip.
    set_tests_properties(cli.${name} PROPERTIES LABELS cli SKIP_RETURN_CODE 77 ENVIRONMENT
                                                XDG_STATE_HOME=${TEST_STATE}/cli.${name})
  endforeach()

  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
  add_executable(tamo_x11_close tests/xvfb/x11_close.cpp)
  target_link_libraries(tamo_x11_close PRIVATE PkgConfig::X11)
  add_executable(tamo_x11_drop tests/xvfb/x11_drop.cpp)
  target_link_libraries(tamo_x11_drop PRIVATE PkgConfig::X11)
  file(GLOB XVFB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/xvfb/*.sh)
  foreach(script ${XVFB_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME xvfb.${name} COMMAND bash ${script} $<TARGET_FILE:tamo> $<TARGET_FILE:tamo_x11_close>)
    # Real windows wait on X timing: run them alone, not beside a loaded machine.
    set_tests_properties(xvfb.${name} PROPERTIES LABELS xvfb TIMEOUT 60 RUN_SERIAL TRUE)
  endforeach()
endif()
