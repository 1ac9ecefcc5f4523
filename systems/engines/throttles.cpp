// Throttles, HP and LP cocks, and the throttle position display's logic.
// Owns: eng.hp_cock1/2, lp_cock1/2, lever_position1/2.
// Reads: warn.engine1_fire, engine2_fire, engine1_extinguished.
#include "systems/engines/throttles.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"
#include "module/timers.h"

namespace acpx {

namespace {

bool burning(const Warn& warn, Side engine) { return warn.engine_fire[engine] == 1; }

}  // namespace

std::uint32_t lever_from_throttle(double throttle) {
    // A throttle that is not a number reads as idle, as the display reads it (000).
    if (std::isnan(throttle)) return kLeverIdle;
    // Clamped before the conversion: a reverse throttle would draw the lever past idle,
    // and a throttle above full below 0.
    return to_int<std::uint32_t>(std::clamp(100.0 - 100.0 * throttle, 0.0, 100.0));
}

MixtureCommands update_quadrant(Eng& e, const Warn& warn, Side engine, const QuadrantReadings& host) {
    MixtureCommands out;
    std::uint32_t& lever = e.lever_position[engine];
    const bool lp_open = e.lp_cock[engine] == 1;
    if (e.hp_cock[engine] == 1) {
        if (host.mixture < kRichMixture && lp_open) ++out.rich;
        if (lp_open) {
            if (lever > kLeverIdle)
                lever = kLeverIdle;  // out of the gate to idle first
            else if (!burning(warn, engine))
                lever = lever_from_throttle(host.throttle);
            else
                lever = host.throttle > 0 ? lever_from_throttle(host.other_throttle) : 0;
        }
    } else {
        if (host.mixture >= kRichMixture) ++out.lean;
        lever = kLeverCutOff;
    }
    if (!lp_open && host.mixture >= kRichMixture) ++out.lean;
    return out;
}

bool pull_hp_cock(Eng& e, const Warn& warn, Side engine, double throttle) {
    if (burning(warn, engine)) {
        e.hp_cock[engine] = 0;
        return true;
    }
    if (throttle > kThrottleAtIdle) return true;
    e.hp_cock[engine] = 0;
    return false;
}

void open_hp_cock(Eng& e, Side engine) { e.hp_cock[engine] = 1; }
void open_lp_cock(Eng& e, Side engine) { e.lp_cock[engine] = 1; }

void close_lp_cock(Eng& e, Side engine) {
    if (e.hp_cock[engine] == 0) e.lp_cock[engine] = 0;
}

// ---- The throttle position display ---------------------------------------------------

ThrottleDigits throttle_digits(double throttle) {
    const double t = throttle >= 0 ? throttle : -throttle;
    const int hundreds = to_int<int>(t);
    const int tens = to_int<int>(10 * t - 10.0 * hundreds);
    const int units = to_int<int>(100 * t - (10.0 * tens + 100.0 * hundreds));
    return {hundreds, tens, units};
}

void update_throttle_display(ThrottleDisplay& d, const Warn& warn, const ThrottleDisplayReadings& host) {
    // Engine 1 repeats engine 2's throttle during its fire, and reads 000 once put out.
    if (warn.engine_fire[kEngine1] == 1)
        d.digits[kEngine1] = throttle_digits(host.throttle[kEngine2]);
    else if (warn.engine1_extinguished == 1)
        d.digits[kEngine1] = {0, 0, 0};
    else
        d.digits[kEngine1] = throttle_digits(host.throttle[kEngine1]);
    d.digits[kEngine2] = throttle_digits(host.throttle[kEngine2]);

    // A whole percent of change on either throttle, checked on alternate updates.
    Pair<std::int32_t> percent{};
    for (Side engine : kSides) percent[engine] = to_int<std::int32_t>(100 * host.throttle[engine]);
    if (d.phase == 0) {
        d.stored_percent = percent;
        d.phase = 1;
    } else if (percent != d.stored_percent) {
        d.state = d.state == 0 ? 1 : 2;
        d.phase = 0;
    }

    if (d.test == 0) {
        // Arming or restarting the timer, then showing or timing out, in one update: the
        // update that arms the timer shows the drums too.
        if ((d.state == 1 || d.state == 2) && d.timer_armed == 0) {
            // A change seen before the timer of a click was armed arms it as well, or
            // the display would stay dark for good.
            d.end_tick = end_tick(host.tick, kThrottleDisplayTicks);
            d.timer_armed = 1;
            d.state = 1;
        } else if (d.state == 2) {
            d.end_tick = end_tick(host.tick, kThrottleDisplayTicks);
            d.state = 1;
        }
        if (d.state == 1 && timer_running(host.tick, d.end_tick)) {
            d.drums_shown = true;
        } else if (d.state == 1) {
            d.drums_shown = false;
            d.state = 0;
            d.timer_armed = 0;
        }
        return;
    }

    d.drums_shown = false;
    d.state = 0;
    d.timer_armed = 0;
    if (d.test != 2) return;
    if (d.test_timer_armed == 0) {
        d.test_end_tick = end_tick(host.tick, kThrottleDisplayTicks);
        d.test_timer_armed = 1;
    }
    if (timer_running(host.tick, d.test_end_tick)) {
        d.test_shown = true;
    } else {
        d.test_shown = false;
        d.test = 1;
        d.test_timer_armed = 0;
    }
}

void click_throttle_display(ThrottleDisplay& d) {
    if (d.test == 0) {
        d.test = 2;
    } else {
        // A click during the pattern ends it too, rather than leaving it lit and its
        // timer running out under the next test.
        d.test = 0;
        d.state = 1;
        d.test_shown = false;
        d.test_timer_armed = 0;
    }
}

}  // namespace acpx
