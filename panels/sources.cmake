list(APPEND ACPX_MODULE_SOURCES panels/window_icons.cpp panels/windows.cpp panels/overview.cpp panels/startup.cpp panels/lighting.cpp panels/lighting_panels.cpp)
