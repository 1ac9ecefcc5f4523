// The host's readings of the aircraft that several systems share, read in one place: each
// engine's fan and turbine speeds and throttle, whether the aircraft is on the ground, its
// indicated airspeed and flap angle. Values are the host's, unconverted; a system that
// needs them converted says how.
#pragma once

#include "module/side.h"

namespace acpx {

double engine_n1(Side engine);        // percent (tokens 624 and 643)
double engine_n2(Side engine);        // percent (tokens 625 and 644)
double engine_throttle(Side engine);  // throttle lever, percent (tokens 558 and 568)
double on_ground();                   // 1.0 on the ground (token 60)
double indicated_airspeed();          // knots (token 61)
double flap_angle();                  // the first flap's angle, degrees (token 907)

}  // namespace acpx
