list(APPEND ACPX_MODULE_SOURCES
     radios/navcom.cpp
     radios/navcom_boxes.cpp)
