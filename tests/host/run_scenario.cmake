# Runs one scenario through panelhost and compares its standard output, standard error
# and exit status with what NAME.out, NAME.err and the script's "# exit: N" line say.
#
# Lines at the top of NAME.scn can change the run:
#   # exit: N          the expected exit status (default 0)
#   # module: VARIANT  fake (default), noinspect, nolinkage or missing
#   # panel: FILE      the panel configuration (default fake_panel.cfg)
#   # options: ...     further options before the scripts
#   # scripts: ...     the scripts to run instead of NAME.scn
#   # stdin: FILE      a file to give panelhost on standard input
# Paths of the fake modules in standard error read as @MODULE@.
cmake_policy(VERSION 3.20)

file(STRINGS ${DIR}/${NAME}.scn directives REGEX "^# (exit|module|panel|options|scripts|stdin):")
set(exit 0)
set(module fake)
set(panel fake_panel.cfg)
set(options "")
set(scripts ${NAME}.scn)
set(stdin "")
foreach(line IN LISTS directives)
  string(REGEX MATCH "^# ([a-z]+): ?(.*)$" _ "${line}")
  set(key "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_2}")
  if(key STREQUAL "options" OR key STREQUAL "scripts")
    separate_arguments(value UNIX_COMMAND "${value}")
  endif()
  set(${key} "${value}")
endforeach()

if(module STREQUAL "fake")
  set(module_file ${FAKE})
elseif(module STREQUAL "noinspect")
  set(module_file ${FAKE_NOINSPECT})
elseif(module STREQUAL "nolinkage")
  set(module_file ${FAKE_NOLINKAGE})
else()
  set(module_file ${DIR}/no_such_module.so)
endif()

set(input_args)
if(stdin)
  set(input_args INPUT_FILE ${DIR}/${stdin})
endif()
execute_process(COMMAND ${PANELHOST} --module ${module_file} --panel ${panel} ${options} ${scripts}
                WORKING_DIRECTORY ${DIR}
                ${input_args}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)
foreach(path ${FAKE} ${FAKE_NOINSPECT} ${FAKE_NOLINKAGE} ${DIR}/no_such_module.so)
  string(REPLACE "${path}" "@MODULE@" err "${err}")
endforeach()

file(READ ${DIR}/${NAME}.out want_out)
set(want_err "")
if(EXISTS ${DIR}/${NAME}.err)
  file(READ ${DIR}/${NAME}.err want_err)
endif()

# Differences are printed as they are (message() would re-wrap them).
set(failed FALSE)
function(show_difference what want found)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.${what})
  file(WRITE ${file} "--- ${NAME}: ${what} expected\n${want}--- found\n${found}---\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${file})
  file(REMOVE ${file})
endfunction()
if(NOT out STREQUAL want_out)
  show_difference(stdout "${want_out}" "${out}")
  set(failed TRUE)
endif()
if(NOT err STREQUAL want_err)
  show_difference(stderr "${want_err}" "${err}")
  set(failed TRUE)
endif()
if(NOT status STREQUAL exit)
  message(FATAL_ERROR "${NAME}: exit status ${status}, expected ${exit}")
endif()
if(failed)
  message(FATAL_ERROR "${NAME}: the output differs")
endif()
