list(APPEND ACPX_MODULE_SOURCES
     systems/air/valves.cpp
     systems/air/valve_panels.cpp
     systems/air/temperature.cpp
     systems/air/temperature_panel.cpp
     systems/air/temperature_indicators.cpp
     systems/air/noise.cpp)
