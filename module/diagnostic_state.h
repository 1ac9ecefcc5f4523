// State of the diagnostic read-out gauge.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_DIAG_FIELDS(F, P, Q) F(std::uint8_t, show_electrical, 0) /* 0 the general set, 1 the battery model */

ACPX_RECORD(Diag, ACPX_DIAG_FIELDS)

}  // namespace acpx
