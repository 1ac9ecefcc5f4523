/*
 * Takes a host distance through three steps: it is accepted or replaced by 0 with the no-signal
 * mark, split into drum parts and rolling values, then drawn as whole digits or as the rolling
 * value between them.
 */
#include "instruments/dme.h"

#include <cmath>

namespace acpx {

DmeReading dme_reading(double host_distance, const Elec& elec, const Radio& radio, Side receiver) {
    if (host_distance >= 0 && std::isfinite(host_distance) && elec.radio_powered[receiver] != 0 &&
        radio.nav_selector[receiver] >= 2 && elec.tadg_powered != 0)
        return {host_distance, false};
    return {0, true};
}

void set_dme_drums(DmeDrums& drums, double distance) {
    const double a = distance / 100, h = std::trunc(a);
    drums.hundreds_part = a;
    // At 199.5, a is 1.995 and h is 1, so the drum stands at 1.5, halfway to 2.
    drums.hundreds = (a - 0.99 - h) * 100 + h;
    const double b = (distance - 100 * h) / 10, t = std::trunc(b);
    drums.tens_part = b;
    drums.tens = (b - 0.9 - t) * 10 + t;
    drums.units = distance - (10 * t + 100 * h);
}

namespace {

// A whole digit k while `part` lies in [k, k + width] for k 0 to 9; the rolling value
// in between.
double drum(double part, double width, double rolling) {
    for (int k = 0; k <= 9; ++k)
        if (part >= k && part <= k + width) return k;
    return rolling;
}

}  // namespace

double dme_hundreds_drum(const DmeDrums& d) {
    // At 1000 no digit matches, and the rolling value would be -89.
    if (d.hundreds_part > 9.999) return 0;
    return drum(d.hundreds_part, 0.99, d.hundreds);
}

double dme_tens_drum(const DmeDrums& d) { return drum(d.tens_part, 0.9, d.tens); }

double dme_units_drum(const DmeDrums& d) { return d.units >= 0 && d.units <= 9.999 ? d.units : 0; }

}  // namespace acpx
