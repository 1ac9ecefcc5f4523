list(APPEND ACPX_MODULE_SOURCES
     systems/hydraulics/engine_pumps.cpp
     systems/hydraulics/valves_panel.cpp
     systems/hydraulics/reservoirs.cpp
     systems/hydraulics/contents_panel.cpp
     systems/hydraulics/lowflow_lamps.cpp
     systems/hydraulics/electric_pumps.cpp
     systems/hydraulics/electric_pump_panels.cpp
     systems/hydraulics/pressure_gauges.cpp
     systems/hydraulics/pressure_loss.cpp
     systems/hydraulics/brakes.cpp
     systems/hydraulics/brake_gauges.cpp
     systems/hydraulics/emergency_levers.cpp
     systems/hydraulics/emergency_lever_panel.cpp
     systems/hydraulics/servo_controls.cpp
     systems/hydraulics/servo_panel.cpp
     systems/hydraulics/surface_indicators.cpp)
