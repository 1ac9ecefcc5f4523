// Air conditioning, pressurisation and ice protection state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_AIR_FIELDS(F, P, Q)                                                                       \
    F(float, diff_pressure, 0.0f)                /* cabin differential pressure, psi */                \
    F(std::uint8_t, cabin_low_pressure_chime, 0) /* chime request 13: 0 idle, 1 requested, 2 chimed */ \
    F(std::uint8_t, excess_temp_chime, 0)        /* chime request 15 */

ACPX_RECORD(Air, ACPX_AIR_FIELDS)

}  // namespace acpx
