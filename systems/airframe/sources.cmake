list(APPEND ACPX_MODULE_SOURCES
     systems/airframe/airbrakes.cpp
     systems/airframe/brake_chute.cpp
     systems/airframe/doors.cpp
     systems/airframe/gear.cpp
     systems/airframe/exterior_lights.cpp
     systems/airframe/flaps.cpp
     systems/airframe/light_switches.cpp
     systems/airframe/parking_brake.cpp
     systems/airframe/wiper.cpp)
