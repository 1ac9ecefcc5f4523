# The sound player. Included from cmake/sources.cmake at the top level.
list(APPEND ACPX_MODULE_SOURCES
  sound/wave.cpp
  sound/player.cpp
)

# The Windows build adds the DirectSound backend and the Win32 resource and file-mapping
# layer (backend.h, platform.h), with the wave files as RT_RCDATA resources.
if(NOT WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/embedded_waves.cmake)
endif()
