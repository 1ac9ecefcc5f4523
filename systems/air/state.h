// Air conditioning, pressurisation and ice protection state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_AIR_FIELDS(F, P, Q) F(float, diff_pressure, 0.0f) /* cabin differential pressure, psi */

ACPX_RECORD(Air, ACPX_AIR_FIELDS)

}  // namespace acpx
