/*
 * Plain arithmetic from element values to screen angles and pixel offsets, with no state kept
 * between calls. A needle takes two steps: needle_angle gives the angle its value asks for, and
 * step_needle moves the drawn angle towards that by no more than a limit. Both turn the shorter
 * way round by way of wrapped.
 */
#include "host/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace acpx::host {

namespace {

// Longer tables than this are taken as broken records and read no further.
constexpr std::uint32_t MAX_TABLE = 4096;

// `a` brought into (-pi, pi].
double wrapped(double a) {
    // The remainder lies from -pi to pi, so 350 degrees becomes -10. The lower end is moved to the
    // upper one, which gives a half turn a single form.
    a = std::remainder(a, 2 * std::numbers::pi);
    return a == -std::numbers::pi ? std::numbers::pi : a;
}

double point_angle(const ELEMENT_NEEDLE& n, const NONLINEARITY& p) {
    const double dx = static_cast<double>(p.point.x) - n.header.position.x;
    const double dy = static_cast<double>(p.point.y) - n.header.position.y;
    return std::atan2(dy, dx);
}

}  // namespace

double needle_angle(const ELEMENT_NEEDLE& n, double value) {
    const std::uint32_t count = n.nonlinearity ? std::min(n.nonlinearity_count, MAX_TABLE) : 0;
    if (count == 0) return finite_or_zero(value) * std::numbers::pi / 180.0;
    const NONLINEARITY* t = n.nonlinearity;
    if (count == 1 || std::isnan(value)) return point_angle(n, t[0]);
    // The first pair of neighbours whose values hold the value between them.
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        const double v0 = t[i].value, v1 = t[i + 1].value;
        if (!(std::min(v0, v1) <= value && value <= std::max(v0, v1))) continue;
        const double a0 = point_angle(n, t[i]);
        // Equal values would divide by zero below, so the first of the two points is taken.
        if (v0 == v1) return a0;
        // With values 10 and 20 at -170 and 170 degrees, 15 has the share 0.5 of a turn of -20,
        // which gives -180 and not 0.
        const double share = (value - v0) / (v1 - v0);
        return std::isfinite(share) ? a0 + share * wrapped(point_angle(n, t[i + 1]) - a0) : a0;
    }
    // Beyond the table: the end on the value's side.
    const NONLINEARITY& first = t[0];
    const NONLINEARITY& last = t[count - 1];
    const bool rising = first.value <= last.value;
    return point_angle(n, (rising ? value < first.value : value > first.value) ? first : last);
}

double step_needle(double drawn, double target, double max_degrees) {
    if (!(max_degrees > 0) || !std::isfinite(max_degrees)) return target;
    const double limit = max_degrees * std::numbers::pi / 180.0;
    const double turn = wrapped(target - drawn);
    if (std::fabs(turn) <= limit) return target;
    return wrapped(drawn + std::copysign(limit, turn));
}

double moving_offset(double value, double min, double max, double travel) {
    if (!(min != max) || std::isnan(value) || !std::isfinite(min) || !std::isfinite(max)) return 0;
    // A reversed range needs no case of its own: from 100 to 0, the value 25 gives -75 / -100 =
    // 0.75.
    const double share = std::clamp((value - min) / (max - min), 0.0, 1.0);
    return finite_or_zero(share * travel);
}

double slider_offset(double value, double min, double max) {
    value = finite_or_zero(value);
    if (std::isfinite(min) && std::isfinite(max) && min != max)
        value = std::clamp(value, std::min(min, max), std::max(min, max));
    return value;
}

}  // namespace acpx::host
