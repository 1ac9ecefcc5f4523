# The sound player. Included from cmake/sources.cmake at the top level.
list(APPEND ACPX_MODULE_SOURCES
  sound/wave.cpp
  sound/player.cpp
)

# The platform under the player (backend.h, platform.h): on Windows DirectSound, the
# module's RT_RCDATA resources (resources/acpanelx.rc) and file mapping; elsewhere the
# silent backend, the embedded table and mmap.
if(WIN32)
  list(APPEND ACPX_MODULE_SOURCES
    sound/backend_dsound.cpp
    sound/platform_win32.cpp
  )
else()
  include(${CMAKE_CURRENT_LIST_DIR}/embedded_waves.cmake)
endif()
