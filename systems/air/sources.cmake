list(APPEND ACPX_MODULE_SOURCES
     systems/air/pressurisation.cpp
     systems/air/pressurisation_panel.cpp)
