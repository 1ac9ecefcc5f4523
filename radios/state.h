// Radios state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_RADIO_FIELDS(F)

ACPX_RECORD(Radio, ACPX_RADIO_FIELDS)

}  // namespace acpx
