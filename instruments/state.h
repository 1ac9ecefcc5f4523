// Flight instrument state: flight director, attitude, navigation, airspeed, radio altimeter
// and the secondary instruments.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FD_FIELDS(F)
#define ACPX_ADI_FIELDS(F)
#define ACPX_NAV_FIELDS(F)
#define ACPX_IAS_FIELDS(F)
#define ACPX_RALT_FIELDS(F)
#define ACPX_FLTINST_FIELDS(F) \
    F(double, vertical_speed, 0.0) /* feet per minute, as the vertical speed indicator shows it */

ACPX_RECORD(Fd, ACPX_FD_FIELDS)
ACPX_RECORD(Adi, ACPX_ADI_FIELDS)
ACPX_RECORD(Nav, ACPX_NAV_FIELDS)
ACPX_RECORD(Ias, ACPX_IAS_FIELDS)
ACPX_RECORD(Ralt, ACPX_RALT_FIELDS)
ACPX_RECORD(Fltinst, ACPX_FLTINST_FIELDS)

}  // namespace acpx
