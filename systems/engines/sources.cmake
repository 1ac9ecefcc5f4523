list(APPEND ACPX_MODULE_SOURCES
     systems/engines/start.cpp
     systems/engines/start_panel.cpp
     systems/engines/throttles.cpp
     systems/engines/throttle_quadrants.cpp
     systems/engines/throttle_display.cpp
     systems/engines/instruments.cpp
     systems/engines/engine_dials.cpp
     systems/engines/tat_indicator.cpp
     systems/engines/nozzle_lamps.cpp
     systems/engines/ancillaries.cpp
     systems/engines/ancillary_controls.cpp)
