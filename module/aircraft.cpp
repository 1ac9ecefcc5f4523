/*
 * Maps each shared aircraft reading to its host token, choosing by engine where needed and storing
 * nothing here.
 */
#include "module/aircraft.h"

#include "module/host.h"

namespace acpx {

// Any side but kEngine1 gets token 643; the next two functions choose likewise.
double engine_n1(Side engine) { return engine == kEngine1 ? token<624>() : token<643>(); }
double engine_n2(Side engine) { return engine == kEngine1 ? token<625>() : token<644>(); }
double engine_throttle(Side engine) { return engine == kEngine1 ? token<558>() : token<568>(); }
double on_ground() { return token<60>(); }
double indicated_airspeed() { return token<61>(); }
double flap_angle() { return token<907>(); }

}  // namespace acpx
