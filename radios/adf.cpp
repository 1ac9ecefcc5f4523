/*
 * Turns a frequency into drum digits, times the tenths drum and picks the identifier audio event,
 * keeping no state of its own.
 */
#include "radios/adf.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"
#include "radios/navcom.h"

namespace acpx {

AdfDrumTargets adf_drum_targets(double khz) {
    if (!std::isfinite(khz) || khz < 0) khz = 0;
    const int tenths = static_cast<int>(std::lround(std::min(khz, kAdfHighestKhz) * 10));
    // 262.9 kHz is 2629 tenths, giving 0, 2, 6, 2, 9.
    return {tenths / 10000, tenths / 1000 % 10, tenths / 100 % 10, tenths / 10 % 10, tenths % 10};
}

void run_tenths_drum(TenthsDrum& d, double tick) {
    if (d.requested && !d.shown) {
        d.visible = d.shown = true;
        d.shown_at = tick;
        d.requested = false;
    } else if (d.requested) {
        // Leaves visible and the request set, so the next update restarts the time without the
        // drum blinking.
        d.shown = false;
    } else if (d.shown && tick >= d.shown_at + kTenthsShownTicks) {
        d.visible = d.shown = false;
    }
}

std::uint32_t adf_ident_audio_event(const Radio& radio, const Elec& elec, double ident_audio) {
    const bool on = is_exactly_one(ident_audio);
    if (radio.adf_bfo[kRadioSet1] == 1 && radio_set_powered(elec, kRadioSet1)) return on ? 0 : kAdfIdentOn;
    return on ? kAdfIdentOff : 0;
}

}  // namespace acpx
