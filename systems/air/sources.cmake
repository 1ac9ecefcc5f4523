list(APPEND ACPX_MODULE_SOURCES
     systems/air/valves.cpp
     systems/air/valve_panels.cpp
     systems/air/temperature.cpp
     systems/air/temperature_panel.cpp
     systems/air/temperature_indicators.cpp
     systems/air/noise.cpp
     systems/air/engine_anti_ice.cpp
     systems/air/ice_protection.cpp
     systems/air/pressurisation.cpp
     systems/air/pressurisation_panel.cpp
     systems/air/probe_heaters.cpp
     systems/air/wing_anti_ice.cpp)
