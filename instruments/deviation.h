// The pictorial deviation indicator of nav receiver 1: the course plate turned against the
// heading (and through 180 degrees when TO becomes FROM or the course is reversed), the
// deviation and glide-slope bars, the flags, the course drums and the course knobs'
// arithmetic, and the station type it publishes for the flight director and autopilot.
#pragma once

#include <array>
#include <cstdint>

#include "module/state.h"

namespace acpx {

// The TO/FROM presentation: settled, or the plate turning towards one.
enum ToFrom : std::uint8_t { kToShown = 1, kFromShown, kTurningToTo, kTurningToFrom };

// The instrument's own state.
struct DeviationIndicator {
    std::uint8_t to_from = kToShown;
    std::uint32_t card_angle = 0;  // degrees; the plate's angle against the heading
    std::uint16_t reverse = 0;     // 360 while the plate turns, else 0
    std::uint32_t reciprocal = 0;  // the course's reciprocal, whole degrees
    std::uint32_t course = 0;      // the course in whole degrees, as the knobs start from
    std::uint16_t knob_angle = 0;  // the course knob's picture, 0..360
    double deviation = 0;          // the deviation bar's offset
    double glide_bar = 0;          // the glide-slope bar: 0..12 in view, 13 parked out of view
    std::uint8_t nav_flag = 0;     // striped flag over the VOR/localizer window
    std::uint8_t glide_flag = 0;   // "OFF"
    // Course drums (hundreds, tens, units): targets and positions. The units target is
    // fractional when the course is.
    std::array<double, 3> drum_target{};
    std::array<double, 3> drum_position{};
};

// The host's readings of receiver 1 (tokens in brackets).
struct Nav1Readings {
    double lateral_deviation;    // (40) positive: the course lies to the right
    double glide_deviation;      // (41)
    std::int32_t to_from;        // (43) 1 TO, 2 FROM
    double glide_valid;          // (44) valid only at exactly 1.0
    double course;               // (45) degrees
    bool has_glide_slope;        // (46) bit 0x40
    bool is_localizer;           // (46) bit 0x80
    double signal;               // (49) 0 or less: no signal
    double heading;              // (84) degrees
    std::int32_t failure;        // (279) 1 every flag, non-zero the signal flag
    std::int32_t plate_failure;  // (282) non-zero stops the course plate
};

// The receiver is live: instrument and gyro supplies, radio set 1 and its nav selector on.
bool nav1_receiver_live(const Elec& elec, const Radio& radio);

// One pre-update: publishes the station type, then plate, flags, bars and drum targets.
void update_deviation_indicator(DeviationIndicator& d, Nav& nav, const Elec& elec, const Radio& radio,
                                const Nav1Readings& in);

// The glide-slope bar's next position (P) for a deviation when the station has a glide
// slope and the receiver is live: a step of 1 towards the goal, or onto it within 1.
double glide_bar_step(double bar, double glide_deviation);

// ---- Course knobs ----------------------------------------------------------------------

// A whole-degree course brought into 0..359.
std::uint32_t course_in_range(std::int64_t degrees);

// The course stepped by `step` degrees (±1, ±10), as sent to the host; the knob picture
// turns by 5 degrees a degree of course, wrapping at its ends.
std::uint32_t step_course(DeviationIndicator& d, int step);

// The reverse button: the plate turns, and the course goes to its reciprocal.
std::uint32_t reverse_course(DeviationIndicator& d);

}  // namespace acpx
