// Fuel feed, quantity and heating state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FUEL_FIELDS(F)

ACPX_RECORD(Fuel, ACPX_FUEL_FIELDS)

}  // namespace acpx
