// The cockpit lighting's rules: the knobs, the mode sequence on DC power, the host's panel
// lights and the load shedding of the host's lights.
// Owns: panel.light_knob, lighting_mode, night_lighting.
// Reads: elec.pp42_powered, dc_bus_powered, gen_bus_powered, ac_main2_powered.
#include "panels/lighting.h"

#include "module/host.h"

namespace acpx {

void turn_lights_off(Panel& p) {
    p.light_knob = kLightKnobOff;
    p.lighting_mode = kLightsGoingOff;
}

void turn_lights_on(Panel& p) {
    p.light_knob = kLightKnobOn;
    p.lighting_mode = kLightsSelected;
}

bool lighting_supplied(const Elec& e) { return e.pp4_powered[Side::right] == 1 || e.dc_bus_powered == 1; }

LightingStep step_lighting(Panel& p, bool supplied) {
    std::uint8_t& mode = p.lighting_mode;
    // Each step below moves the mode one place and redraws the clock window once.
    int toggles = 0;
    auto advance = [&](std::uint8_t from, std::uint8_t to) {
        if (mode != from) return;
        ++toggles;
        mode = to;
    };
    const bool lit = mode >= kLightsSelected && supplied;
    if (lit) {
        advance(kLightsSelected, kLightsSwitching);
        advance(kLightsSwitching, kLightsOn);
    } else {
        advance(kLightsGoingOff, kLightsGoingOff2);
        advance(kLightsGoingOff2, kLightsOff);
        advance(kLightsOn, kLightsSwitching);
        advance(kLightsSwitching, kLightsSelected);
    }
    p.night_lighting = lit ? 1 : 0;
    return {lit, toggles};
}

std::uint32_t host_panel_lights_event(const Panel& p, const Elec& e, double host_panel_lights) {
    const bool wanted =
        p.lighting_mode >= kLightsSelected && (e.ac_main_powered[Side::right] == 1 || e.dc_bus_powered == 1);
    if (wanted) return host_panel_lights == 0.0 ? KEY_HOST_PANEL_LIGHTS_ON : 0;
    return is_exactly_one(host_panel_lights) ? KEY_HOST_PANEL_LIGHTS_OFF : 0;
}

std::array<std::uint32_t, 3> shed_lights(const Elec& e, const SheddableLights& host) {
    if (e.gen_bus_powered != 0) return {0, 0, 0};
    auto toggle_if_on = [](double reported, std::uint32_t event) { return is_exactly_one(reported) ? event : 0u; };
    return {toggle_if_on(host.light_622, KEY_HOST_LIGHT_622_TOGGLE),
            toggle_if_on(host.light_620, KEY_HOST_LIGHT_620_TOGGLE),
            toggle_if_on(host.cabin, KEY_HOST_CABIN_LIGHT_TOGGLE)};
}

}  // namespace acpx
