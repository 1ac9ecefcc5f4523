list(APPEND ACPX_MODULE_SOURCES panels/window_icons.cpp)
