// Electrical state: DC network and batteries, AC network and inverters.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_ELEC_FIELDS(F)                                                                      \
    /* Battery model, integrated over host time */                                               \
    F(std::uint32_t, battery_capacity, 1800)   /* full charge, charge units: 1800 or 900 */       \
    F(std::int16_t, battery_charge, 1800)      /* present charge, 0 = empty */                    \
    F(std::int8_t, battery_current, 0)         /* amperes, negative = discharge */                \
    F(std::uint32_t, charge_clock_elapsed, 0)  /* seconds since the running battery clock began */ \
    /* AC network */                                                                              \
    F(std::uint8_t, transformer_select, 1) /* 1 "SYST. 1", 2 "SYST. 2"; displayed only */

ACPX_RECORD(Elec, ACPX_ELEC_FIELDS)

}  // namespace acpx
