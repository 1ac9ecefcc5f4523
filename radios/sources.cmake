list(APPEND ACPX_MODULE_SOURCES
     radios/adf.cpp
     radios/adf_boxes.cpp
     radios/cabin_signs.cpp
     radios/radar_set.cpp
     radios/radio_plates.cpp
     radios/navcom.cpp
     radios/navcom_boxes.cpp
     radios/transponder_box.cpp)
