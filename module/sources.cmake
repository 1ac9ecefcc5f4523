list(APPEND ACPX_MODULE_SOURCES
     module/aircraft.cpp
     module/checks.cpp
     module/diagnostic.cpp
     module/host.cpp
     module/module.cpp
)
