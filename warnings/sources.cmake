list(APPEND ACPX_MODULE_SOURCES
     warnings/fire.cpp
     warnings/fire_gauges.cpp
     warnings/warning_lamps.cpp
     warnings/warning_lamp_gauges.cpp
     warnings/failures.cpp
     warnings/failures_panel.cpp)
