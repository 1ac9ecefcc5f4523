list(APPEND ACPX_MODULE_SOURCES
     systems/hydraulics/engine_pumps.cpp
     systems/hydraulics/valves_panel.cpp
     systems/hydraulics/reservoirs.cpp
     systems/hydraulics/contents_panel.cpp
     systems/hydraulics/lowflow_lamps.cpp
     systems/hydraulics/electric_pumps.cpp
     systems/hydraulics/electric_pump_panels.cpp
     systems/hydraulics/pressure_gauges.cpp
     systems/hydraulics/pressure_loss.cpp)
