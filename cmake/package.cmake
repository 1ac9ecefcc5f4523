# The install archive, laid out as the simulator's folder (scripts/package makes it):
#   Gauges/acpanelx.gau                                the gauge file
#   Aircraft/<ACPX_AIRCRAFT_FOLDER>/panel/panel.cfg    the first series' panel
#   Aircraft/<ACPX_AIRCRAFT_FOLDER>/panel/panel-later-series.cfg
#                                                      the later series' panel, to be renamed
#   READ-ME.txt, LICENCE.txt                           where each file goes; the licence
#   Manual/manual.html, Manual/manual.md, Manual/pictures/
#                                                      the cockpit manual and its pictures
# The manual's pictures are drawn by the Linux panelhost of ACPX_LINUX_BUILD
# (scripts/manual); without that build there is no manual, and no archive.
# cpack -G ZIP writes acpanelx-VERSION.zip, VERSION being the project's.

set(ACPX_AIRCRAFT_FOLDER "acpanelx" CACHE STRING "The aircraft's folder under Aircraft/ in the install archive")
if(NOT ACPX_LINUX_BUILD)
  message(STATUS "No install archive: it needs ACPX_LINUX_BUILD, a native build directory, to draw the manual")
  return()
endif()

find_program(ACPX_CMARK NAMES cmark-gfm)
if(NOT ACPX_CMARK)
  message(FATAL_ERROR "The manual is written as HTML by cmark-gfm, which is not installed: run "
                      "scripts/install-deps --package")
endif()

# The manual: docs/manual.md with its window chapter written from the panel
# configuration and the README's cockpit table, every window drawn, and the HTML.
set(manual_dir ${CMAKE_BINARY_DIR}/manual)
file(GLOB manual_scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/manual_*.scn)
# A checklist may name a derived configuration in its "# panel:" line.
file(GLOB derived_panels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/panel/*/*.cfg)
add_custom_command(
  OUTPUT ${manual_dir}/manual.html ${manual_dir}/manual.md
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/manual ${ACPX_LINUX_BUILD} ${manual_dir} ${PROJECT_VERSION}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/manual ${CMAKE_SOURCE_DIR}/scripts/render-windows
          ${CMAKE_SOURCE_DIR}/docs/manual.md ${CMAKE_SOURCE_DIR}/docs/manual.css ${CMAKE_SOURCE_DIR}/README.md
          ${CMAKE_SOURCE_DIR}/panel/panel.cfg ${CMAKE_SOURCE_DIR}/panel/panel-later-series.cfg ${derived_panels}
          ${manual_scenarios}
          ${ACPX_LINUX_BUILD}/bin/panelhost ${ACPX_LINUX_BUILD}/bin/acpanelx-inspect.so
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "The manual and its pictures into ${manual_dir}"
  VERBATIM)
add_custom_target(acpx_manual ALL DEPENDS ${manual_dir}/manual.html)

# The read-me and the licence, with Windows line ends, the read-me naming this version and
# the aircraft's folder.
set(ACPX_PACKAGE_VERSION ${PROJECT_VERSION})
file(WRITE ${CMAKE_BINARY_DIR}/package/version ${PROJECT_VERSION})
configure_file(${CMAKE_SOURCE_DIR}/docs/package/READ-ME.txt.in ${CMAKE_BINARY_DIR}/package/READ-ME.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/docs/package/LICENCE.txt ${CMAKE_BINARY_DIR}/package/LICENCE.txt COPYONLY)
file(READ ${CMAKE_BINARY_DIR}/package/LICENCE.txt licence)
string(REPLACE "\r\n" "\n" licence "${licence}")
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${CMAKE_BINARY_DIR}/package/LICENCE.txt "${licence}")

set(panel_dest "Aircraft/${ACPX_AIRCRAFT_FOLDER}/panel")
install(FILES $<TARGET_FILE:acpanelx> DESTINATION Gauges COMPONENT addon)
install(FILES ${CMAKE_SOURCE_DIR}/panel/panel.cfg ${CMAKE_SOURCE_DIR}/panel/panel-later-series.cfg
        DESTINATION ${panel_dest} COMPONENT addon)
install(FILES ${CMAKE_BINARY_DIR}/package/READ-ME.txt ${CMAKE_BINARY_DIR}/package/LICENCE.txt DESTINATION .
        COMPONENT addon)
install(FILES ${manual_dir}/manual.html ${manual_dir}/manual.md DESTINATION Manual COMPONENT addon)
install(DIRECTORY ${manual_dir}/pictures DESTINATION Manual COMPONENT addon)

# Installing builds nothing: the archive is made from what the build left.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME acpanelx)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME acpanelx-${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The 2D cockpit of a twin-engine jet airliner for Flight Simulator 2004")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/docs/package/LICENCE.txt)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_COMPONENTS_ALL addon)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
