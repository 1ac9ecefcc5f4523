#include "systems/airframe/exterior_lights.h"

#include <cstdint>

#include "module/host.h"

namespace acpx {

namespace {

bool dark(double host_light) { return host_light == 0.0; }

// The navigation lights burning, the second light out.
void nav_lights_steady(LightEvents& out, double nav, double second) {
    if (dark(nav)) out.add(kNavLightsToggle);
    if (is_exactly_one(second)) out.add(kSecondLightOff);
}
// The second light burning, the navigation lights out.
void second_light_burning(LightEvents& out, double nav, double second) {
    if (dark(second)) out.add(kSecondLightOn);
    if (is_exactly_one(nav)) out.add(kNavLightsToggle);
}

}  // namespace

bool light_toggle_needed(std::uint8_t light_switch, bool supply_live, double host_light) {
    const bool wanted = light_switch == 1 && supply_live;
    return wanted ? dark(host_light) : is_exactly_one(host_light);
}

LightEvents nav_lights_step(NavFlasher& f, const Airframe& a, const Elec& e, double nav, double second,
                            std::uint32_t tick) {
    LightEvents out;
    if (e.dc_bus_powered != 1) {
        f.running = 0;
        if (is_exactly_one(nav)) out.add(kNavLightsToggle);
        if (is_exactly_one(second)) out.add(kSecondLightOff);
        return out;
    }
    switch (a.nav_lights_switch) {
        case 1:  // steady
            f.running = 0;
            nav_lights_steady(out, nav, second);
            return out;
        case 2:  // flashing
            break;
        default:  // off (0, and any value the switch cannot take)
            f.running = 0;
            if (is_exactly_one(second)) out.add(kSecondLightOff);
            if (is_exactly_one(nav)) out.add(kNavLightsToggle);
            return out;
    }
    // Without PP.42 the flasher is dead and the navigation lights burn steadily.
    if (e.pp4_powered[kPp42] != 1) {
        f.running = 0;
        nav_lights_steady(out, nav, second);
        return out;
    }
    if (f.running == 0) {
        second_light_burning(out, nav, second);
        f.start_tick = tick;
        f.last_tick = tick;
        f.running = 1;
    }
    // The tick counter went back: the flasher restarts at the next update.
    if (f.start_tick > tick) f.running = 0;
    if (f.running == 1) {
        // A switch-over is due once its tick has come, not only on that very tick, so
        // that an update missed (a slow frame rate, a closed window) does not stop the
        // alternation.
        const std::int64_t now = tick, last = f.last_tick;
        if (now >= last + kSecondLightHalf) {
            second_light_burning(out, nav, second);
            f.last_tick = tick;
        } else if (now >= last + kNavLightsHalf) {
            nav_lights_steady(out, nav, second);
        }
    }
    return out;
}

std::uint32_t landing_lights_step(Airframe& a, const Elec& e, double host_landing) {
    std::int8_t& t = a.landing_light_switch_travel;
    if (t >= 2)
        t = static_cast<std::int8_t>(t - 2);
    else if (t <= -2)
        t = static_cast<std::int8_t>(t + 2);
    else
        t = 0;
    const bool pp42 = e.pp4_powered[kPp42] == 1;
    if (t < 0 && a.landing_lights_extended == 1 && pp42) a.landing_lights_extended = 0;
    if (t > 0 && a.landing_lights_extended == 0 && pp42) a.landing_lights_extended = 1;
    if (a.landing_lights_switch == 1 && pp42 && a.landing_lights_extended == 1)
        return dark(host_landing) ? kLandingLightsOn : 0;
    return is_exactly_one(host_landing) ? kLandingLightsOff : 0;
}

}  // namespace acpx
