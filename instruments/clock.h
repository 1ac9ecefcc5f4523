// The panel clock's rules: the hour hand from the host's clock, and the chronograph's
// sweep seconds and 15-minute counter over the host's elapsed time, started, stopped and
// reset by its two buttons. The gauge in clock_gauge.cpp keeps the state and shows it.
#pragma once

#include <cstdint>

namespace acpx {

// The hour hand, 0 to just under 12, from the host's hour (0 to 23) and minute.
double clock_hour_value(double hour, double minute);

struct Chronograph {
    std::uint32_t seconds = 0;  // 0 to 60; 60 for one update before the carry
    std::uint32_t minutes = 0;  // 0 to 15, then 0 again
    std::uint32_t base = 0;     // host second the count runs from
    bool running = false;
    bool reset_requested = false;
};

// One pre-update at host time `now` (whole seconds). Stopped, the base follows the host
// time so that a restart goes on from the seconds shown; a host time below the base (a
// time reset) counts as no time passed.
void update_chronograph(Chronograph& c, std::int64_t now);

// The turning bezel, 6 degrees a step, 0 to 354 round.
std::uint32_t step_bezel(std::uint32_t angle, int direction);

}  // namespace acpx
