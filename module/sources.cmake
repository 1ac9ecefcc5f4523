list(APPEND ACPX_MODULE_SOURCES
     module/diagnostic.cpp
     module/host.cpp
     module/module.cpp
)
