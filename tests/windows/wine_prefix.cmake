# The wine prefix of one test run, in the environment the tests give (WINEPREFIX and the
# rest): ACTION=create makes it anew and starts the processes that wine keeps for it;
# ACTION=stop ends its wine server and those processes. Their output goes to a file:
# they outlive this script and would keep a pipe of the caller open.
cmake_policy(VERSION 3.20)

set(quiet INPUT_FILE /dev/null OUTPUT_FILE ${PREFIX}.log ERROR_FILE ${PREFIX}.log)
if(ACTION STREQUAL "create")
  # A server left by an earlier run must not hold on to the prefix being replaced.
  execute_process(COMMAND ${WINESERVER} --kill ${quiet})
  file(REMOVE_RECURSE ${PREFIX})
  execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE status ${quiet})
  if(NOT status EQUAL 0 OR NOT IS_DIRECTORY ${PREFIX}/drive_c)
    file(READ ${PREFIX}.log log)
    message(FATAL_ERROR "wineboot could not make the prefix ${PREFIX} (status ${status}):\n${log}")
  endif()
  # The first program that opens a sound device and asks for the desktop window starts
  # wine's audio and desktop processes: panelhost on an empty scenario, once, so that the
  # tests find them running.
  if(PANELHOST)
    execute_process(COMMAND ${WINE} ${PANELHOST} - ${quiet})
  endif()
elseif(ACTION STREQUAL "stop")
  execute_process(COMMAND ${WINESERVER} --kill ${quiet})
else()
  message(FATAL_ERROR "ACTION is create or stop")
endif()
