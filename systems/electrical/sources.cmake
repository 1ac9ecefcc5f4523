list(APPEND ACPX_MODULE_SOURCES systems/electrical/transformer_select.cpp)
