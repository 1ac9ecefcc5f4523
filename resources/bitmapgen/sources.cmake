# The bitmap generator's sources, for the main build and the build machine's tools
# (resources/host/). The art of each panel area is in resources/art/.
set(ACPX_BITMAPGEN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/uses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/draw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator.cpp)
# Every art file registers its own panel area (ACPX_ART_AREA), so a new one needs only to
# be there.
file(GLOB ACPX_BITMAPGEN_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../art/*.cpp)
list(SORT ACPX_BITMAPGEN_ART_SOURCES)
set(ACPX_BITMAPGEN_MAIN ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
