#include "instruments/bearing.h"

#include <cmath>

namespace acpx {

double bearing_needle(double bearing) { return bearing >= 90 ? bearing - 90 : bearing + 360 - 90; }

double vor_needle(bool live, bool localizer_or_glide_slope, double bearing) {
    return live && !localizer_or_glide_slope ? bearing_needle(bearing) : 0.0;
}

double adf_needle(bool live, double bearing) { return live ? bearing_needle(bearing) : 0.0; }

std::uint32_t step_selected_heading(std::uint32_t heading, int step) {
    switch (step) {
        case -1:
            return heading == 0 ? 359 : heading - 1;
        case +1:
            return heading >= 359 ? 0 : heading + 1;
        case -10:
            return heading < 10 ? heading + 350 : heading - 10;
        case +10:
            if (heading > 350) return heading - 350;
            return heading + 10;  // 350 becomes 360
        default:
            return heading;
    }
}

void step_heading_readout(HeadingReadout& r, double tick) {
    if (r.knob_turned) {
        if (r.shown_mark) {
            // Turned again while shown: the next update starts the display afresh.
            r.shown_mark = false;
        } else {
            r.visible = true;
            r.start_tick = std::trunc(tick);
            r.shown_mark = true;
            r.knob_turned = false;
        }
        return;
    }
    // At the end of the display or after it: an update that comes late (a slow frame rate
    // skips ticks) must still put the read-out away, and so must a tick that is no number.
    if (r.shown_mark && !(tick < r.start_tick + kReadoutTicks)) {
        r.visible = false;
        r.shown_mark = false;
    }
}

std::array<std::uint32_t, 3> heading_digits(std::uint32_t heading) {
    const std::uint32_t hundreds = heading / 100;
    const std::uint32_t tens = heading / 10 - 10 * hundreds;
    return {hundreds, tens, heading - (100 * hundreds + 10 * tens)};
}

}  // namespace acpx
