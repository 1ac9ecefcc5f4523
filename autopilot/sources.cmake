list(APPEND ACPX_MODULE_SOURCES
     autopilot/autopilot.cpp
     autopilot/autopilot_panels.cpp
     autopilot/chimes.cpp
     autopilot/chime_sequencer.cpp
     autopilot/fd_selector.cpp
     autopilot/lamps.cpp
     autopilot/lamp_gauges.cpp)
