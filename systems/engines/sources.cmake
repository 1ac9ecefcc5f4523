list(APPEND ACPX_MODULE_SOURCES
     systems/engines/instruments.cpp
     systems/engines/engine_dials.cpp
     systems/engines/tat_indicator.cpp
     systems/engines/nozzle_lamps.cpp)
