list(APPEND ACPX_MODULE_SOURCES
     radios/adf.cpp
     radios/adf_boxes.cpp
     radios/navcom.cpp
     radios/navcom_boxes.cpp
     radios/transponder_box.cpp)
