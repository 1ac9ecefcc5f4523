// The bearing indicators' rules: the bearing needles of the nav and ADF receivers, the
// selected heading's knob steps, and the ADF indicator's heading read-out, which comes into
// view when a knob is turned and goes 30 ticks after the last turn.
#pragma once

#include <array>
#include <cstdint>

namespace acpx {

// A needle's value for a station's bearing (degrees clockwise from the nose): the needle
// without a table lies across the card at 0, so the value is the bearing less 90.
double bearing_needle(double bearing);

// A nav receiver's needle: across the card (0) when the receiver is not live or the
// station is a localizer or has a glide slope.
double vor_needle(bool live, bool localizer_or_glide_slope, double bearing);
// An ADF receiver's needle: across the card when not live.
double adf_needle(bool live, double bearing);

// The selected heading after a knob step of -1, +1, -10 or +10 degrees, worked out from
// the heading at the click: 0 - 1 is 359, 359 + 1 is 0, 5 - 10 is 355, 355 + 10 is 5, and
// 350 + 10 is 360 (shown as such, and 0 after one more).
std::uint32_t step_selected_heading(std::uint32_t heading, int step);

// The read-out of the selected heading.
struct HeadingReadout {
    bool knob_turned = false;  // a knob was clicked since the last update
    bool shown_mark = false;   // the display is running from `start_tick`
    bool visible = false;      // the drums are in view
    double start_tick = 0;
};
inline constexpr double kReadoutTicks = 30;  // about 1.7 seconds at 18 ticks a second

// One update at the host's tick counter.
void step_heading_readout(HeadingReadout& r, double tick);

// The drums' digits of a heading: hundreds, tens, units.
std::array<std::uint32_t, 3> heading_digits(std::uint32_t heading);

}  // namespace acpx
