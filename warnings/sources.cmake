list(APPEND ACPX_MODULE_SOURCES
     warnings/failures.cpp
     warnings/failures_panel.cpp)
