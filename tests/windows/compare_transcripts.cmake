# Runs SCRIPT (relative to DIR) through the Linux panelhost and through the Windows one
# under wine, in DIR, with the panel configuration the script names (the project's by
# default), and fails unless standard output, standard error and exit status are the same.
cmake_policy(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../scenarios/panel_of.cmake)
get_filename_component(name ${SCRIPT} NAME_WE)
acpx_scenario_panel(${DIR}/${SCRIPT} panel)
set(args --panel ${panel} ${SCRIPT})
# Output through files: processes that wine starts for the prefix outlive panelhost and
# would keep a pipe open.
set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.transcript)
foreach(side linux windows)
  if(side STREQUAL "linux")
    set(command ${LINUX_PANELHOST})
  else()
    set(command ${WINE} ${WINDOWS_PANELHOST})
  endif()
  execute_process(COMMAND ${command} ${args} WORKING_DIRECTORY ${DIR} INPUT_FILE /dev/null
                  OUTPUT_FILE ${out}.${side}.out ERROR_FILE ${out}.${side}.err RESULT_VARIABLE ${side}_status)
  file(READ ${out}.${side}.out ${side}_out)
  file(READ ${out}.${side}.err ${side}_err)
  file(REMOVE ${out}.${side}.out ${out}.${side}.err)
endforeach()

set(differs FALSE)
foreach(what out err status)
  if(NOT linux_${what} STREQUAL windows_${what})
    set(differs TRUE)
    # Written out and shown whole: message() would re-wrap the lines.
    set(file ${out}.${what})
    file(WRITE ${file} "--- ${SCRIPT}: ${what} on Linux\n${linux_${what}}\n--- on Windows\n${windows_${what}}\n---\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${file})
    file(REMOVE ${file})
  endif()
endforeach()
if(differs)
  message(FATAL_ERROR "${SCRIPT}: the Linux and Windows transcripts differ")
endif()
message(STATUS "${SCRIPT}: the same on both, exit status ${linux_status}")
