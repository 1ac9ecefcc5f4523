// The module descriptor: ImportTable, through which the host hands over its services, and
// Linkage, through which the module hands over its gauge list.
#include "module/module.h"

#include <cstddef>

#include "module/gauge_list.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace acpx {

// Declares the header of each gauge marked as built, so that first_root and the pointer list in
// Linkage can name it. first_root needs gauge_testgauge2k among them.
#define ACPX_DECLARE_GAUGE(id, mark) ACPX_IF_BUILT(mark, extern GAUGEHDR gauge_##id;)
ACPX_GAUGES(ACPX_DECLARE_GAUGE)
#undef ACPX_DECLARE_GAUGE

namespace {

// Both are empty, but Linkage carries their addresses, so the host has a function to call at
// either end.
void FSAPI module_init() {}
void FSAPI module_deinit() {}

// The shared routines act on the first gauge's root element.
ELEMENT_HEADER* first_root() { return gauge_testgauge2k.elements[0]; }
// Read afresh on each call, not cached, because the host fills the table in after the module has
// loaded; until then this is null.
PANELS* services() { return ImportTable.panels.services; }

}  // namespace

// Like the six routines after it, this does nothing when the services table or the one entry it
// needs is null.
void FSAPI gauge_query() {
    if (PANELS* p = services(); p && p->element_list_query) p->element_list_query(first_root());
}
void FSAPI gauge_install(RESOURCE_HANDLE resource) {
    if (PANELS* p = services(); p && p->element_list_install) p->element_list_install(first_root(), resource);
}
void FSAPI gauge_initialize() {
    if (PANELS* p = services(); p && p->element_list_initialize) p->element_list_initialize(first_root());
}
void FSAPI gauge_update() {
    if (PANELS* p = services(); p && p->element_list_update) p->element_list_update(first_root());
}
void FSAPI gauge_generate(std::uint32_t phase) {
    if (PANELS* p = services(); p && p->element_list_generate) p->element_list_generate(first_root(), phase);
}
void FSAPI gauge_draw() {
    if (PANELS* p = services(); p && p->element_list_plot) p->element_list_plot(first_root());
}
void FSAPI gauge_kill() {
    if (PANELS* p = services(); p && p->element_list_kill) p->element_list_kill(first_root());
}

}  // namespace acpx

extern "C" {

// The services pointer starts as null and the host replaces it; the {0, nullptr} entry ends the
// table.
ACPX_EXPORT GAUGESIMPORT ImportTable = {{PANELS_ENTRY_ID, nullptr}, {0, nullptr}};

// The comma belongs to the macro's argument, so a gauge left out leaves no stray separator: with
// the first and third of three built, the list reads first, third, nullptr.
#define ACPX_GAUGE_POINTER(id, mark) ACPX_IF_BUILT(mark, &acpx::gauge_##id, )
ACPX_EXPORT GAUGESLINKAGE_OF<acpx::kGaugeCount> Linkage = {GAUGE_MODULE_ID,
                                                           acpx::module_init,
                                                           acpx::module_deinit,
                                                           0,
                                                           0,
                                                           GAUGE_MODULE_VERSION,
                                                           {ACPX_GAUGES(ACPX_GAUGE_POINTER) nullptr}};
#undef ACPX_GAUGE_POINTER

#if defined(_WIN32)
// Returning FALSE on process attach would make the load fail. No host service can be used here, as
// ImportTable is still empty.
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif

}  // extern "C"
