#include "instruments/deviation.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"

namespace acpx {

namespace {

// The plate turns 5 degrees an update and settles within 6 of its goal.
constexpr double kTurnStep = 5, kTurnSettled = 6;
// The glide-slope bar's travel: 0..11 following the beam, 6 at rest, 13 out of view.
constexpr double kGlideBarTop = 11, kGlideBarRest = 6, kGlideBarParked = 13;

bool instrument_powered(const Elec& e) { return e.ac_instr_powered[Side::left] == 1 && e.tadg_powered == 1; }

// The plate's angle for the heading and a course (or its reciprocal), whole degrees.
double plate_goal(double heading, double course) { return 360 - heading + course; }

void turn_plate(DeviationIndicator& d, const Nav1Readings& in, bool localizer_or_glide) {
    if (d.reverse == 360) {
        const bool to_from = d.to_from == kTurningToFrom && !localizer_or_glide;
        const double goal = plate_goal(in.heading, to_from ? d.reciprocal : in.course);
        const double card = d.card_angle;
        // A goal that is no number ends the turn where the plate is.
        if (!(std::abs(card - goal) > kTurnSettled)) {
            d.to_from = to_from ? kFromShown : kToShown;
            d.reverse = 0;
        } else {
            d.card_angle = to_int<std::uint32_t>(card < goal ? card + kTurnStep : card - kTurnStep);
        }
    } else {
        const bool from = d.to_from == kFromShown && !localizer_or_glide;
        d.card_angle = to_int<std::uint32_t>(plate_goal(in.heading, from ? d.reciprocal : in.course));
    }
}

}  // namespace

bool nav1_receiver_live(const Elec& elec, const Radio& radio) {
    return instrument_powered(elec) && elec.radio_powered[kRadioSet1] == 1 && nav_receiver_on(radio, kRadioSet1);
}

double glide_bar_step(double bar, double glide_deviation) {
    // The goal is kept on the bar's travel, so that a deviation beyond the scale leaves the
    // bar on its stop rather than stepping past it and back.
    const double y = (glide_deviation + 120) / 20;
    const double goal = std::isnan(y) ? 0.0 : std::clamp(y, 0.0, kGlideBarTop);
    if (bar > goal + 1) return bar - 1;
    if (bar < goal - 1) return bar + 1;
    return goal;
}

void update_deviation_indicator(DeviationIndicator& d, Nav& nav, const Elec& elec, const Radio& radio,
                                const Nav1Readings& in) {
    nav.glide_slope_available = in.has_glide_slope ? 1 : 0;
    nav.localizer_tuned = in.is_localizer ? 1 : 0;
    const bool localizer_or_glide = in.has_glide_slope || in.is_localizer;
    const bool live = nav1_receiver_live(elec, radio);
    const bool powered = instrument_powered(elec);

    if (live && in.to_from == 1 && d.to_from != kToShown) d.to_from = kTurningToTo;
    if (live && in.to_from == 2 && d.to_from != kFromShown) d.to_from = kTurningToFrom;

    d.reciprocal = to_int<std::uint32_t>(in.course > 180 ? in.course - 180 : in.course + 180);
    if ((d.to_from == kTurningToTo || d.to_from == kTurningToFrom) && d.reverse == 0) d.reverse = 360;
    if (powered && in.plate_failure == 0) turn_plate(d, in, localizer_or_glide);

    d.course = to_int<std::uint32_t>(in.course);

    d.glide_flag = is_exactly_one(in.glide_valid) && live && in.failure == 0 ? 0 : 1;
    d.nav_flag = !(in.signal > 0) || !live || in.failure != 0 ? 1 : 0;
    if (elec.ac_instr_powered[Side::left] == 0 || in.failure == 1 || elec.tadg_powered == 0)
        d.nav_flag = d.glide_flag = 1;

    // The glide-slope bar follows the beam; unpowered it rests at centre; with a station
    // that has no glide slope it parks out of view.
    double& bar = d.glide_bar;
    const bool unpowered = elec.ac_instr_powered[Side::left] == 0 || elec.radio_powered[kRadioSet1] == 0 ||
                           radio.nav_selector[kRadioSet1] == 0 || elec.tadg_powered == 0;
    if (in.has_glide_slope && live)
        bar = glide_bar_step(bar, in.glide_deviation);
    else if (unpowered)
        bar = bar > kGlideBarRest + 0.5 ? bar - 1 : bar < kGlideBarRest - 0.5 ? bar + 1 : kGlideBarRest;
    else
        bar = std::min(bar + 1, kGlideBarParked);

    if (live)
        d.deviation =
            d.to_from == kFromShown || d.to_from == kTurningToFrom ? -in.lateral_deviation : in.lateral_deviation;

    // Course drums; a course that is no finite number leaves them where they are.
    if (powered && std::isfinite(in.course)) {
        const double hundreds = std::trunc(in.course / 100);
        const double tens = std::trunc((in.course - 100 * hundreds) / 10);
        d.drum_target = {hundreds, tens, in.course - (100 * hundreds + 10 * tens)};
    }
}

std::uint32_t course_in_range(std::int64_t degrees) {
    const std::int64_t in_range = ((degrees % 360) + 360) % 360;
    return static_cast<std::uint32_t>(in_range);
}

std::uint32_t step_course(DeviationIndicator& d, int step) {
    // The knob picture turns 5 degrees a degree of course and 50 for ten; past its ends it
    // starts again at the other.
    std::uint16_t& k = d.knob_angle;
    switch (step) {
        case -1:
            k = k > 5 ? static_cast<std::uint16_t>(k - 5) : 360;
            break;
        case +1:
            k = k < 355 ? static_cast<std::uint16_t>(k + 5) : 0;
            break;
        case -10:
            k = k > 50 ? static_cast<std::uint16_t>(k - 50) : 360;
            break;
        case +10:
            k = k < 300 ? static_cast<std::uint16_t>(k + 50) : 0;
            break;
        default:
            break;
    }
    // Signed, so that a step below 0 comes round to 359 and not past the top of the range.
    return course_in_range(std::int64_t{d.course} + step);
}

std::uint32_t reverse_course(DeviationIndicator& d) {
    d.reverse = 360;
    const std::uint32_t v = d.course;
    d.course = v < 180 ? v + 180 : v > 180 ? v - 180 : 0;
    return course_in_range(d.course);
}

}  // namespace acpx
