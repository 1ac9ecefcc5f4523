// The module descriptor: the two exported records and the seven routines shared by every
// gauge header.
#pragma once

#include "module/gauge_list.h"
#include "module/gauges.h"

#if defined(_WIN32)
#define ACPX_EXPORT __declspec(dllexport)
#else
#define ACPX_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// The host writes its services table here before any other call.
extern ACPX_EXPORT GAUGESIMPORT ImportTable;
// The module's descriptor and gauge list.
extern ACPX_EXPORT GAUGESLINKAGE_OF<acpx::kGaugeCount> Linkage;
}

namespace acpx {

// The descriptor as a host reads it, whatever the length of its gauge list.
inline GAUGESLINKAGE* module_linkage() { return reinterpret_cast<GAUGESLINKAGE*>(&Linkage); }

// The shared gauge routines: each passes the first gauge's root element to the matching
// host service and ignores the result, whichever gauge the host calls it for.
void FSAPI gauge_query();
void FSAPI gauge_install(RESOURCE_HANDLE resource);
void FSAPI gauge_initialize();
void FSAPI gauge_update();
void FSAPI gauge_generate(std::uint32_t phase);
void FSAPI gauge_draw();
void FSAPI gauge_kill();

}  // namespace acpx
