// Engines: throttles, cocks, start and instruments state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_ENG_FIELDS(F)

ACPX_RECORD(Eng, ACPX_ENG_FIELDS)

}  // namespace acpx
