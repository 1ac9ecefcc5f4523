// Landing gear, doors, flaps, airbrakes, lights and wipers state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_AIRFRAME_FIELDS(F)

ACPX_RECORD(Airframe, ACPX_AIRFRAME_FIELDS)

}  // namespace acpx
