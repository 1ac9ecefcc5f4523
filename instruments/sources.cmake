list(APPEND ACPX_MODULE_SOURCES
     instruments/altimeters.cpp
     instruments/altimeter_gauges.cpp
     instruments/airspeed.cpp
     instruments/airspeed_gauges.cpp
     instruments/bearing.cpp
     instruments/bearing_indicators.cpp
     instruments/clock.cpp
     instruments/clock_gauge.cpp
     instruments/deviation.cpp
     instruments/dme.cpp
     instruments/dme_gauges.cpp
     instruments/pdi.cpp
     instruments/repeaters.cpp
     instruments/secondary.cpp
     instruments/standby_horizon.cpp
     instruments/turn_indicator.cpp
     instruments/vsi.cpp)
