# The module's sources, by directory: every directory of the module with a sources.cmake
# (at the top or one level down, as systems/electrical/) appends its own.
set(ACPX_MODULE_SOURCES
    module/state.cpp
)
set(ACPX_RESOURCE_OBJECTS)
file(GLOB acpx_source_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/sources.cmake ${CMAKE_SOURCE_DIR}/*/*/sources.cmake)
list(REMOVE_ITEM acpx_source_lists ${CMAKE_CURRENT_LIST_FILE})
list(SORT acpx_source_lists)
foreach(list_file IN LISTS acpx_source_lists)
  include(${list_file})
endforeach()

# On Windows the module's resources are its compiled resource script (resources/).
if(TARGET acpx_module_resources)
  list(APPEND ACPX_RESOURCE_OBJECTS $<TARGET_OBJECTS:acpx_module_resources>)
endif()
