// Flight instrument state: the secondary instruments' readings that other gauges show.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FLTINST_FIELDS(F, P, Q) \
    F(double, vertical_speed, 0.0) /* feet per minute, as the vertical speed indicator shows it */

ACPX_RECORD(Fltinst, ACPX_FLTINST_FIELDS)

}  // namespace acpx
