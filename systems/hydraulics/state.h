// Hydraulic systems, brakes and servo controls state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_HYD_FIELDS(F)

ACPX_RECORD(Hyd, ACPX_HYD_FIELDS)

}  // namespace acpx
