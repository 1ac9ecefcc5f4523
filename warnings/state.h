// Warning lights, fire protection and failures state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_WARN_FIELDS(F)
#define ACPX_FAILURES_FIELDS(F)

ACPX_RECORD(Warn, ACPX_WARN_FIELDS)
ACPX_RECORD(Failures, ACPX_FAILURES_FIELDS)

}  // namespace acpx
