#include "systems/engines/instruments.h"

#include <cmath>
#include <cstdint>

namespace acpx {

RpmNeedles rpm_needles(double rpm) {
    const double speed = std::isfinite(rpm) ? rpm : 0.0;
    // The remainder over whole thousands, exact for every finite double (subtracting
    // 1000 × thousands would round away the hundreds of a large speed). Within the range of
    // a 64-bit integer it is the whole part's remainder plus the fraction, both exact, and
    // so is their sum, which fmod would give: the same value, without the library call
    // every frame.
    constexpr double kWholeRange = 9.2e18;
    if (!(std::abs(speed) < kWholeRange)) return {speed, std::fmod(speed, 1000.0)};
    const auto whole = static_cast<std::int64_t>(speed);  // toward zero, as fmod keeps the sign
    return {speed, static_cast<double>(whole % 1000) + (speed - static_cast<double>(whole))};
}

double exhaust_temperature_shown(double rankine) {
    const double celsius = rankine_to_celsius(rankine);
    return std::isfinite(celsius) ? celsius : kEgtLow;
}

bool fuel_flow_powered(const Elec& e) { return e.ac_main_powered[Side::right] == 1 && e.gen_bus_powered == 1; }
bool oil_pressure_powered(const Elec& e) { return e.ac_gauges_powered == 1; }
bool oil_temperature_powered(const Elec& e) { return e.standby_bus_powered == 1; }

double step_tat(double shown, double host_value, bool powered) {
    return slew(shown, powered ? host_value * 256 : 0.0, 0.05, 1.0);
}

void copy_flap_angles(Airframe& a, const Elec& e, const Hyd& h, const Pair<double>& flap_angles) {
    if (e.ac_gauges_powered != 1) return;
    const bool normal = h.green_pressure > 1750 || h.emergency_flaps_armed == 0;
    const bool emergency = h.red_pressure > 950 && h.emergency_flaps_lever != 0;
    if (normal || emergency) a.flap_shown = flap_angles;
}

namespace {

// Between detents: the flaps are travelling (0, 5, 10, 20 and 35 degrees are detents).
bool between_detents(double angle) {
    return (angle > 0 && angle <= 4.9) || (angle >= 5.1 && angle <= 9.9) || (angle >= 10.1 && angle <= 19.9) ||
           (angle >= 20.1 && angle <= 34.9);
}

}  // namespace

void pop_up_flap_display(FlapPopUp& latch, std::uint8_t& overlay_shown, double flap_angle) {
    if (flap_angle > 0) {
        latch.parked = 0;
        if (!between_detents(flap_angle)) {
            latch.popped = 0;
        } else if (latch.popped == 0) {
            overlay_shown = 1;
            latch.popped = 1;
        }
    } else if (flap_angle <= 0 && latch.parked == 0) {
        latch.popped = 0;
        latch.parked = 1;
    }
}

NozzleLamp step_nozzle_lamp(std::uint8_t& state, bool powered, double throttle, bool night) {
    if (powered && throttle > 0.98) {
        if (state < 3) state = 3;
    } else if (state >= 3) {
        state = 1;
    }

    NozzleLamp lamp{state >= 3, 0};
    if (night) {
        // Two toggles of the window close and reopen it.
        const std::uint8_t owed_first = lamp.lit ? 3 : 1;
        const std::uint8_t settled = lamp.lit ? 5 : 0;
        if (state == owed_first) {
            ++lamp.window_toggles;
            ++state;
        }
        if (state == owed_first + 1) {
            ++lamp.window_toggles;
            state = settled;
        }
    } else if (lamp.lit) {
        state = 5;
    }
    return lamp;
}

}  // namespace acpx
