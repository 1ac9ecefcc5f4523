// Flight instrument state: the secondary instruments' readings that other gauges show, and
// what the deviation indicator publishes about the station tuned on nav receiver 1.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FLTINST_FIELDS(F, P, Q)                                                                  \
    F(double, vertical_speed, 0.0)    /* feet per minute, as the vertical speed indicator shows it */ \
    F(std::uint8_t, ralt_dh_alert, 0) /* radio altimeter at or below the decision height */

#define ACPX_NAV_FIELDS(F, P, Q)                                                        \
    F(std::uint8_t, glide_slope_available, 0) /* the station tuned has a glide slope */ \
    F(std::uint8_t, localizer_tuned, 0)       /* the station tuned is a localizer */

ACPX_RECORD(Fltinst, ACPX_FLTINST_FIELDS)
ACPX_RECORD(Nav, ACPX_NAV_FIELDS)

}  // namespace acpx
