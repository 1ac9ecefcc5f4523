list(APPEND ACPX_MODULE_SOURCES
     systems/fuel/feed.cpp
     systems/fuel/pressure_indicator.cpp
     systems/fuel/valve_panels.cpp
     systems/fuel/pump_panels.cpp
     systems/fuel/contents.cpp
     systems/fuel/quantity_indicators.cpp
     systems/fuel/fuel_used_counters.cpp
     systems/fuel/heating.cpp
     systems/fuel/heating_panels.cpp)
