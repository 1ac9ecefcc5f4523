list(APPEND ACPX_MODULE_SOURCES
     systems/electrical/transformer_select.cpp
     systems/electrical/battery.cpp
     systems/electrical/dc_network.cpp
     systems/electrical/dc_panel.cpp
     systems/electrical/ac_network.cpp
     systems/electrical/inverter_panel.cpp
     systems/electrical/tadg_switch.cpp
     systems/electrical/alternators.cpp
     systems/electrical/alternator_panel.cpp
     systems/electrical/alternator_meters.cpp

     systems/electrical/breakers.cpp
     systems/electrical/breaker_panel.cpp
     systems/electrical/meters.cpp
     systems/electrical/recorder_test.cpp)
