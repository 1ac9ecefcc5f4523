// What every dial does, written once: the shown value follows its target by a fixed step
// per update (slew), runs down to its stop or freezes when the instrument's supply is
// lost, and the needle callback keeps it on the dial, storing the clamped value back. A
// needle is built from the geometry all needles of one instrument share.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "module/elements.h"
#include "module/gauges.h"
#include "module/state.h"

namespace acpx {

// One update of a shown value towards its target: a step while the target lies more than
// `band` away, then onto the target itself.
constexpr double slew(double shown, double target, double step, double band) {
    if (target + band < shown) return shown - step;
    if (target - band > shown) return shown + step;
    return target;
}

// A slewed dial: how it follows on supply, how it runs down without, and its range.
struct SlewedDial {
    double step, band;  // on supply: slew by `step` within `band`
    double fall;        // without supply: falls by `fall` ...
    double fall_above;  // ... while above this ...
    double rest;        // ... and then rests here
    double low, high;   // the dial's ends
};

constexpr double step_dial(const SlewedDial& dial, double shown, double target, bool powered) {
    if (powered) return slew(shown, target, dial.step, dial.band);
    return shown > dial.fall_above ? shown - dial.fall : dial.rest;
}

// The needle callbacks' clamp: the value is kept between the dial's ends and stored back.
// A value that is not a number (a host value that was none) rests the needle on its
// lower stop, as a dead instrument's would.
template <class T>
double clamp_to_dial(T& shown, T low, T high) {
    if constexpr (std::is_floating_point_v<T>)
        shown = std::isnan(shown) ? low : std::clamp(shown, low, high);
    else
        shown = std::clamp(shown, low, high);
    return static_cast<double>(shown);
}

// Needle callbacks over a shown value: as it is, or kept on its dial.
template <double& Shown>
double FSAPI shown_needle(ELEMENT_NEEDLE*) {
    return Shown;
}
template <double& Shown, const SlewedDial& Dial>
double FSAPI dial_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(Shown, Dial.low, Dial.high);
}

// The geometry all needles of one instrument share; day and night needles differ only in
// bitmap and flags.
struct NeedleGeometry {
    PIXPOINT pivot;
    PIXPOINT centre;  // rotation centre inside the needle bitmap
    const NONLINEARITY* table;
    std::uint32_t table_size;
    std::uint32_t token = TOKEN_NONE;     // source token named by the needle, if any
    double max_degrees_per_update = 0.0;  // 0: the needle turns at once
};

template <std::size_t N>
constexpr NeedleGeometry geometry(PIXPOINT pivot, PIXPOINT centre, const std::array<NONLINEARITY, N>& table,
                                  std::uint32_t token = TOKEN_NONE, double max_degrees_per_update = 0.0) {
    return {pivot, centre, table.data(), static_cast<std::uint32_t>(N), token, max_degrees_per_update};
}

constexpr NeedleSpec dial_needle_spec(const NeedleGeometry& g, std::uint32_t bitmap, std::uint32_t flags,
                                      NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = g.pivot,
                      .centre = g.centre,
                      .flags = flags,
                      .update = update,
                      .token = g.token,
                      .table = g.table,
                      .table_size = g.table_size,
                      .max_degrees_per_update = g.max_degrees_per_update};
}

}  // namespace acpx
