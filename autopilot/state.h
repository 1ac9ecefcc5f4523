// Autopilot and flight-director controls state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_AP_FIELDS(F)

ACPX_RECORD(Ap, ACPX_AP_FIELDS)

}  // namespace acpx
