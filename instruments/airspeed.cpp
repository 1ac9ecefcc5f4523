/*
 * Turns one update's readings into needle positions, card digits and call-outs. Nothing is kept
 * here between calls: the needle, tape and call-out marks belong to the caller and are passed in
 * again each time. The result of reference_speeds feeds both speed_card and step_callouts, so it
 * has to be worked out first.
 */
#include "instruments/airspeed.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"

namespace acpx {

void update_airspeed_needle(Ias& ias, AirspeedNeedle& needle, double airspeed) {
    if (!(airspeed > 25)) {  // also a reading that is no number
        ias.airspeed_shown = 0;
        return;
    }
    // The one test covers both a fall and the last step up: at 120 knots, 50 goes to 60, but 110
    // or more goes straight to 120.
    ias.airspeed_shown = ias.airspeed_shown >= airspeed - 10 ? airspeed : ias.airspeed_shown + 10;
    needle.hundreds = to_int<std::uint32_t>(std::trunc(ias.airspeed_shown / 100));
    needle.within_hundred = airspeed - 100.0 * needle.hundreds;
}

double tens_tape(const AirspeedNeedle& needle) {
    // While the needle still lags below the hundred, within_hundred can pass 100; the tape then
    // stays at 0.
    return needle.within_hundred > 99.999 ? 0.0 : 10 - needle.within_hundred / 10;
}

ReferenceSpeeds reference_speeds(double weight_kg, double flap_degrees, bool airbrakes_extended) {
    ReferenceSpeeds s;
    s.vrf = (weight_kg / 1000 - 40) * 1.4375 + 116.5 + 3;
    const double f = flap_degrees;
    // These stand for 40 degrees or more; the branches override what differs.
    double vr_add = 5, vapp_add = -5;
    if (f <= 4) {
        vr_add = 15;
        vapp_add = 15;
    } else if (f <= 9) {
        vr_add = 9;
        vapp_add = 15;
    } else if (f <= 19) {
        vapp_add = 10;
    } else if (f <= 29) {
        vapp_add = 4;
    } else if (f <= 34) {
        vapp_add = 2;
    } else if (f <= 39) {
        vapp_add = airbrakes_extended ? 5 : 0;
    }
    s.vr = s.vrf + vr_add;
    s.vapp = s.vrf + vapp_add;
    s.v1 = s.vr - 10;
    s.vr_whole = to_int<std::int32_t>(s.vr);
    return s;
}

CardRow card_row(double knots) {
    const std::int32_t whole = std::clamp(to_int<std::int32_t>(knots), 100, 199);
    // 147 knots gives tens 4 and units 7.
    const std::int32_t tens = whole / 10 - 10;
    return {static_cast<std::uint8_t>(tens), static_cast<std::uint8_t>(whole - (100 + 10 * tens))};
}

SpeedCard speed_card(const ReferenceSpeeds& speeds, bool on_ground) {
    return {.upper = card_row(speeds.vrf),
            .lower = on_ground ? card_row(speeds.vr_whole) : card_row(speeds.vapp),
            .lower_is_vr = on_ground};
}

CalloutsDue step_callouts(Callouts& marks, const ReferenceSpeeds& speeds, double airspeed, bool on_ground,
                          double throttle1, double throttle2) {
    CalloutsDue due;
    // Written as a negation so that a throttle that is no number counts as back.
    if (!on_ground || !(throttle1 >= 0.8 || throttle2 >= 0.8)) {
        marks = Callouts{};
        return due;
    }
    if (airspeed >= 80 && !marks.v80) due.v80 = marks.v80 = true;
    if (airspeed >= speeds.v1 && !marks.v1) due.v1 = marks.v1 = true;
    if (airspeed >= speeds.vr_whole && !marks.vr) due.vr = marks.vr = true;
    return due;
}

double step_mach_needle(double needle, double host_mach, std::int32_t failure) {
    const double goal = host_mach > 3000 ? host_mach / 20 - 5 : 0;
    if (failure == 1) return needle <= 10 ? 0 : needle - 10;
    // With a goal of 795, 780 goes to 790, then 795; a drop is followed at once.
    return needle < goal - 10 ? needle + 10 : goal;
}

}  // namespace acpx
