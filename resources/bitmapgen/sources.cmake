# The bitmap generator's sources, for the main build and the build machine's tools
# (resources/host/). The art of each panel area is in resources/art/.
set(ACPX_BITMAPGEN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator.cpp)
set(ACPX_BITMAPGEN_ART_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../art/frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../art/electrical.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../art/hydraulics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../art/engines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../art/fuel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../art/flight_controls.cpp)
set(ACPX_BITMAPGEN_MAIN ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
