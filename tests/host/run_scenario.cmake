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

file(STRINGS ${DIR}/${NAME}.scn directives REGEX "^# (exit|module|panel|options|scripts|stdin): ")
set(exit 0)
set(module fake)
set(panel fake_panel.cfg)
set(options "")
set(scripts ${NAME}.scn)
set(stdin "")
foreach(line IN LISTS directives)
  string(REGEX MATCH "^# ([a-z]+): (.*)$" _ "${line}")
  set(value "${CMAKE_MATCH_2}")
  if(CMAKE_MATCH_1 STREQUAL "options" OR CMAKE_MATCH_1 STREQUAL "scripts")
    separate_arguments(value UNIX_COMMAND "${value}")
  endif()
  set(${CMAKE_MATCH_1} "${value}")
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

set(problems "")
if(NOT status STREQUAL exit)
  string(APPEND problems "exit status ${status}, expected ${exit}\n")
endif()
if(NOT out STREQUAL want_out)
  string(APPEND problems "standard output differs.\n--- expected\n${want_out}--- found\n${out}---\n")
endif()
if(NOT err STREQUAL want_err)
  string(APPEND problems "standard error differs.\n--- expected\n${want_err}--- found\n${err}---\n")
endif()
if(problems)
  message(FATAL_ERROR "${NAME}: ${problems}")
endif()
