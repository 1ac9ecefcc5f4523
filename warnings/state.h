// Warning lights, fire protection and failures state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_WARN_FIELDS(F, P, Q)                             \
    F(std::uint8_t, engine1_fire, 0) /* engine fire active */ \
    F(std::uint8_t, engine2_fire, 0)                          \
    F(std::uint8_t, engine1_extinguished, 0) /* extinguisher fired on that engine */
#define ACPX_FAILURES_FIELDS(F, P, Q)                                                             \
    F(std::uint8_t, gen1_failed, 0) /* 0 none, 1 failed, 2 failed and its breaker switched off */ \
    F(std::uint8_t, gen2_failed, 0)                                                               \
    F(std::uint8_t, green_loss, 0)    /* 1 green contents lost */                                 \
    F(std::uint8_t, green_leak, 0)    /* 1 green leak running */                                  \
    F(std::uint8_t, green_pump_lh, 0) /* 1 green engine pump failed (never cleared once set) */   \
    F(std::uint8_t, green_pump_rh, 0)

ACPX_RECORD(Warn, ACPX_WARN_FIELDS)
ACPX_RECORD(Failures, ACPX_FAILURES_FIELDS)

}  // namespace acpx
