// Warning lights, fire protection and failures state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_WARN_FIELDS(F, P, Q)                                                        \
    P(std::uint8_t, engine_fire, engine1_fire, engine2_fire, 0) /* engine fire active */ \
    F(std::uint8_t, engine1_extinguished, 0)                    /* extinguisher fired on that engine */
#define ACPX_FAILURES_FIELDS(F, P, Q)                                                                          \
    P(std::uint8_t, gen_failed, gen1_failed, gen2_failed, 0)     /* 0 none, 1 failed, 2 and its breaker off */ \
    F(std::uint8_t, green_loss, 0)                               /* 1 green contents lost */                   \
    F(std::uint8_t, green_leak, 0)                               /* 1 green leak running */                    \
    P(std::uint8_t, green_pump, green_pump_lh, green_pump_rh, 0) /* 1 engine pump failed; never cleared */

ACPX_RECORD(Warn, ACPX_WARN_FIELDS)
ACPX_RECORD(Failures, ACPX_FAILURES_FIELDS)

}  // namespace acpx
