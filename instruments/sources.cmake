list(APPEND ACPX_MODULE_SOURCES
     instruments/deviation.cpp
     instruments/pdi.cpp)
