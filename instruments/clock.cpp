// The panel clock's rules; see clock.h.
#include "instruments/clock.h"

#include <algorithm>

namespace acpx {

double clock_hour_value(double hour, double minute) {
    constexpr double kHourPerMinute = 0.0166667;
    return (hour >= 12 ? hour - 12 : hour) + minute * kHourPerMinute;
}

namespace {

// A count of host seconds held in the chronograph's unsigned fields: differences are
// taken signed, and one that falls below 0 (the host's time set back) is 0.
std::uint32_t seconds_field(std::int64_t seconds, std::int64_t top) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(seconds, 0, top));
}
constexpr std::int64_t kFieldTop = 0xFFFFFFFF;

}  // namespace

void update_chronograph(Chronograph& c, std::int64_t now) {
    now = std::clamp(now, -kFieldTop, 2 * kFieldTop);  // differences below cannot overflow
    if (!c.running) {
        c.base = seconds_field(now - c.seconds, kFieldTop);
    } else if (c.base == 0) {
        c.base = seconds_field(now, kFieldTop);
    } else if (c.seconds < 60) {
        c.seconds = seconds_field(now - c.base, 60);
    } else {
        c.minutes = c.minutes >= 15 ? 0 : c.minutes + 1;
        c.base = seconds_field(std::int64_t{c.base} + 60, kFieldTop);
        c.seconds = 0;
    }
    if (c.reset_requested) {
        c.seconds = c.minutes = c.base = 0;
        c.reset_requested = false;
    }
}

std::uint32_t step_bezel(std::uint32_t angle, int direction) {
    if (direction < 0) return angle == 0 || angle > 354 ? 354 : angle - 6;
    return angle >= 354 ? 0 : angle + 6;
}

}  // namespace acpx
