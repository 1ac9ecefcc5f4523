# The module's sources, by directory. Each directory with a sources.cmake appends its own.
set(ACPX_MODULE_SOURCES
    module/state.cpp
)
set(ACPX_RESOURCE_OBJECTS)
foreach(dir sound module panels systems/electrical systems/fuel systems/hydraulics systems/engines)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/sources.cmake)
    include(${CMAKE_SOURCE_DIR}/${dir}/sources.cmake)
  endif()
endforeach()

# On Windows the module's resources are its compiled resource script (resources/).
if(TARGET acpx_module_resources)
  list(APPEND ACPX_RESOURCE_OBJECTS $<TARGET_OBJECTS:acpx_module_resources>)
endif()
