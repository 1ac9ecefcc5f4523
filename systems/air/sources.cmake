list(APPEND ACPX_MODULE_SOURCES
     systems/air/engine_anti_ice.cpp
     systems/air/ice_protection.cpp
     systems/air/pressurisation.cpp
     systems/air/pressurisation_panel.cpp
     systems/air/probe_heaters.cpp
     systems/air/wing_anti_ice.cpp)
