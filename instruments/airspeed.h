// The airspeed indicator's and the Mach meter's rules: the airspeed needle's climb, the
// reference speeds from the weight and the flaps, the speed card's digits, the take-off
// call-outs, and the Mach needle's slew and its run-down on a failure. Pure functions of
// the host's readings, so that tests call them directly; the gauges in
// airspeed_gauges.cpp keep the display state and show the pictures.
#pragma once

#include <cstdint>

#include "instruments/state.h"

namespace acpx {

// ---- Airspeed needle ---------------------------------------------------------------------

// The needle and the tens tape. The tape's reading, the airspeed within the hundred, is
// left as it was at 25 knots or less.
struct AirspeedNeedle {
    std::uint32_t hundreds = 0;
    double within_hundred = 25.0;
};

// One update from the indicated airspeed A: at 25 knots or less the needle rests on 0;
// otherwise it climbs at most 10 knots an update towards A and falls to it at once.
void update_airspeed_needle(Ias& ias, AirspeedNeedle& needle, double airspeed);

// The tens tape's value, 10 (a hundred just begun) down to 0 (the next hundred).
double tens_tape(const AirspeedNeedle& needle);

// ---- Reference speeds and the speed card -------------------------------------------------

struct ReferenceSpeeds {
    double vrf = 131.0;  // knots, the reference speed with flaps retracted
    double vr = 136.0;   // rotation speed
    double vapp = 125.0;
    std::int32_t vr_whole = 134;  // VR truncated to whole knots
    double v1 = 122.0;
};

// From the total weight in kilograms, the flap angle in degrees and whether the airbrakes
// are out (which adds 5 knots to the approach speed at 35 to 39 degrees of flap).
ReferenceSpeeds reference_speeds(double weight_kg, double flap_degrees, bool airbrakes_extended);

// One row of the card: the tens and units of a speed the card shows as 1xy knots. The
// hundreds digit is painted 1, so a speed below 100 knots shows 100 and one of 200 or more
// 199, never a digit out of 0..9.
struct CardRow {
    std::uint8_t tens = 0, units = 0;
};
CardRow card_row(double knots);

struct SpeedCard {
    CardRow upper;       // VRF
    CardRow lower;       // VR on the ground, Vapp in flight
    bool lower_is_vr{};  // the labels "VRF :" and "Vr :" (else "VRF :" and "Vapp :")
};
SpeedCard speed_card(const ReferenceSpeeds& speeds, bool on_ground);

// ---- Take-off call-outs ------------------------------------------------------------------

struct Callouts {
    bool v80 = false, v1 = false, vr = false;  // each played once this take-off run
};
struct CalloutsDue {
    bool v80 = false, v1 = false, vr = false;  // to start this update, in this order
};

// On the ground with a throttle at 0.8 or more each call-out comes once as the speed
// passes 80 knots, V1 and VR (whole knots); off the ground or with both throttles back the
// marks clear, so that the next run calls them again.
CalloutsDue step_callouts(Callouts& marks, const ReferenceSpeeds& speeds, double airspeed, bool on_ground,
                          double throttle1, double throttle2);

// ---- Mach meter --------------------------------------------------------------------------

// The Mach needle (Mach x 1000 on the dial) after one update, from the host's Mach number
// (token 64) and its failure indication (token 274): it rises 10 an update towards the
// reading, meets it from within 10, and on a failure runs down 10 an update to 0.
double step_mach_needle(double needle, double host_mach, std::int32_t failure);

}  // namespace acpx
