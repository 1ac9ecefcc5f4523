# The module's sources, by directory: every top-level directory of the module with a
# sources.cmake, and every system under systems/, appends its own. Paths are relative to
# the top of the source tree (this file's parent), so that the build machine's tools
# (resources/host/) can compile the module too.
get_filename_component(_acpx_top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ACPX_MODULE_SOURCES
    module/state.cpp
)
set(ACPX_RESOURCE_OBJECTS)
file(GLOB _acpx_source_lists CONFIGURE_DEPENDS ${_acpx_top}/*/sources.cmake ${_acpx_top}/systems/*/sources.cmake)
list(REMOVE_ITEM _acpx_source_lists ${CMAKE_CURRENT_LIST_FILE})
list(SORT _acpx_source_lists)
foreach(list_file IN LISTS _acpx_source_lists)
  include(${list_file})
endforeach()

# On Windows the module's resources are its compiled resource script (resources/).
if(TARGET acpx_module_resources)
  list(APPEND ACPX_RESOURCE_OBJECTS $<TARGET_OBJECTS:acpx_module_resources>)
endif()
