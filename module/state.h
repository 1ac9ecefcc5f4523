// SystemsState: all simulated aircraft-system state, one record for the whole module,
// made of one sub-record per subsystem. Each sub-record's fields are declared in its
// subsystem's state table; this file only assembles them. A subsystem's record joins
// with its first gauge or the first field another gauge reads.
#pragma once

#include "autopilot/state.h"
#include "instruments/state.h"
#include "module/diagnostic_state.h"
#include "panels/state.h"
#include "radios/state.h"
#include "sound/state.h"
#include "systems/air/state.h"
#include "systems/airframe/state.h"
#include "systems/electrical/state.h"
#include "systems/engines/state.h"
#include "systems/fuel/state.h"
#include "systems/hydraulics/state.h"
#include "warnings/state.h"

namespace acpx {

// Sub-records in order: record type, member name, field table.
#define ACPX_SUBSYSTEMS(S)                      \
    S(Elec, elec, ACPX_ELEC_FIELDS)             \
    S(Hyd, hyd, ACPX_HYD_FIELDS)                \
    S(Eng, eng, ACPX_ENG_FIELDS)                \
    S(Fuel, fuel, ACPX_FUEL_FIELDS)             \
    S(Airframe, airframe, ACPX_AIRFRAME_FIELDS) \
    S(Fd, fd, ACPX_FD_FIELDS)                   \
    S(Adi, adi, ACPX_ADI_FIELDS)                \
    S(Nav, nav, ACPX_NAV_FIELDS)                \
    S(Ias, ias, ACPX_IAS_FIELDS)                \
    S(Ralt, ralt, ACPX_RALT_FIELDS)             \
    S(Fltinst, fltinst, ACPX_FLTINST_FIELDS)    \
    S(Ap, ap, ACPX_AP_FIELDS)                   \
    S(Radio, radio, ACPX_RADIO_FIELDS)          \
    S(Air, air, ACPX_AIR_FIELDS)                \
    S(Warn, warn, ACPX_WARN_FIELDS)             \
    S(Failures, failures, ACPX_FAILURES_FIELDS) \
    S(Panel, panel, ACPX_PANEL_FIELDS)          \
    S(Sound, sound, ACPX_SOUND_FIELDS)          \
    S(Diag, diag, ACPX_DIAG_FIELDS)

#define ACPX_SUBSYSTEM_MEMBER(Type, name, fields) Type name;

struct SystemsState {
    ACPX_SUBSYSTEMS(ACPX_SUBSYSTEM_MEMBER)
};

// The one instance; every field holds its initial value when the module is loaded.
extern SystemsState g_state;

}  // namespace acpx
