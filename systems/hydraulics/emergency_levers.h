// The emergency lever panel: the landing-gear emergency extension lever, the emergency
// flap lever and the flap by-pass handle. Pulled with RED up (above 950 psi), the gear
// lever drops the gear and the flap lever drives the flaps; with the by-pass handle
// pulled, or GREEN too low for the normal flap drive, the host's flap handle is stepped
// to the detent the flaps have really reached.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// The lever panel's areas, in their order on the panel.
void emergency_gear_to_neutral(Hyd& h);
void pull_emergency_gear(Hyd& h);  // sends the gear down with RED up
void toggle_flaps_bypass(Hyd& h);
void emergency_flaps_to_retraction(Hyd& h);  // from "HOLD" with the handle pulled
void emergency_flaps_handle(Hyd& h);         // pulls the handle, or with it pulled, "HOLD"
void emergency_flaps_to_extension(Hyd& h);   // from "HOLD" with the handle pulled

// The host key event (value 0) that steps the host's flap handle towards the flaps' real
// angle, degrees, from its position (16384 fully extended); 0 when none is needed.
std::uint32_t flap_follow_up_event(double angle, double handle);
// Whether the host's flap handle follows the flaps: the flap lever at "HOLD", with the
// by-pass handle pulled or GREEN below 1750.
bool flaps_follow_up(const Hyd& h);

}  // namespace acpx
