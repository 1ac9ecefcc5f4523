# acpx_scenario_panel(SCRIPT VAR): the panel configuration SCRIPT flies on, relative to the
# top of the checkout: the one its "# panel: FILE" line names, else panel/panel.cfg. Only
# the lines before the first command are read; a named file that does not exist stops
# the configuration.
function(acpx_scenario_panel script var)
  set(panel panel/panel.cfg)
  file(STRINGS ${script} lines)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^#")
      if(NOT line STREQUAL "")
        break()
      endif()
    elseif(line MATCHES "^# panel: *([^ ].*)$")
      set(panel ${CMAKE_MATCH_1})
    endif()
  endforeach()
  get_filename_component(top ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../.. ABSOLUTE)
  if(NOT EXISTS ${top}/${panel})
    message(FATAL_ERROR "${script}: its panel configuration ${panel} does not exist")
  endif()
  set(${var} ${panel} PARENT_SCOPE)
endfunction()
