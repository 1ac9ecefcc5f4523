// Warning lights, fire protection and failures state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_WARN_FIELDS(F)
#define ACPX_FAILURES_FIELDS(F)                                                                   \
    F(std::uint8_t, gen1_failed, 0) /* 0 none, 1 failed, 2 failed and its breaker switched off */ \
    F(std::uint8_t, gen2_failed, 0)

ACPX_RECORD(Warn, ACPX_WARN_FIELDS)
ACPX_RECORD(Failures, ACPX_FAILURES_FIELDS)

}  // namespace acpx
