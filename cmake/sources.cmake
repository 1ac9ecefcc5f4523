# The module's sources, by directory. Each directory with a sources.cmake appends its own.
# Paths are relative to the top of the source tree (this file's parent), so that the
# build machine's tools (resources/host/) can compile the module too.
get_filename_component(_acpx_top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ACPX_MODULE_SOURCES
    module/state.cpp
)
set(ACPX_RESOURCE_OBJECTS)
foreach(dir sound module panels systems/electrical systems/fuel systems/hydraulics systems/engines)
  if(EXISTS ${_acpx_top}/${dir}/sources.cmake)
    include(${_acpx_top}/${dir}/sources.cmake)
  endif()
endforeach()

# On Windows the module's resources are its compiled resource script (resources/).
if(TARGET acpx_module_resources)
  list(APPEND ACPX_RESOURCE_OBJECTS $<TARGET_OBJECTS:acpx_module_resources>)
endif()
