// The cockpit lighting: one state for the whole panel, day or night. Five knobs turn it
// on or off; the panel overlay runs the mode sequence on DC power, keeps the host's panel
// lights in line and sheds the host's lights the generators' bus carries; while it is lit
// panel.night_lighting tells every gauge to show its night pictures.
#pragma once

#include <array>
#include <cstdint>

#include "module/state.h"

namespace acpx {

constexpr std::uint8_t kLightKnobOff = 180;
constexpr std::uint8_t kLightKnobOn = 0;

// panel.lighting_mode
enum LightingMode : std::uint8_t {
    kLightsOff = 0,
    kLightsGoingOff = 1,  // 1 and 2: switching off
    kLightsGoingOff2 = 2,
    kLightsSelected = 3,  // on selected, waiting for power
    kLightsSwitching = 4,
    kLightsOn = 5,
};

// The clock window, closed and reopened so that the host draws it again in the new light.
constexpr std::uint32_t kClockWindow = 10130;

// Host key events, all with value 0.
constexpr std::uint32_t KEY_HOST_PANEL_LIGHTS_ON = 0x10208;
constexpr std::uint32_t KEY_HOST_PANEL_LIGHTS_OFF = 0x10209;
constexpr std::uint32_t KEY_HOST_LIGHT_622_TOGGLE = 0x10349;
constexpr std::uint32_t KEY_HOST_LIGHT_620_TOGGLE = 0x10348;
constexpr std::uint32_t KEY_HOST_CABIN_LIGHT_TOGGLE = 0x10413;

constexpr const char* kCabinLightExpression = "(A:Light cabin,bool)";

// The knobs' two areas: lights off (knob 180, switching off) and on (knob 0, on selected).
void turn_lights_off(Panel& p);
void turn_lights_on(Panel& p);

// The night lighting has power: the PP.42 panel or the essential DC supply.
bool lighting_supplied(const Elec& e);

// One update of the mode sequence: lit when on is selected and the lighting has power.
// Each change of mode between off and on, or lit and waiting for power, closes or reopens
// the clock window once; writes panel.lighting_mode and panel.night_lighting.
struct LightingStep {
    bool lit;
    int clock_window_toggles;
};
LightingStep step_lighting(Panel& p, bool supplied);

// The event that brings the host's panel lights (token variable 10, 1.0 on) into line with
// the lighting, or 0 when they agree: on while on is selected and AC main 2 or the
// essential DC supply is live, off otherwise.
std::uint32_t host_panel_lights_event(const Panel& p, const Elec& e, double host_panel_lights);

// What the host reports (1.0 on) of the lights the generators' bus carries: its light
// switches of token variables 622 and 620, and its cabin light.
struct SheddableLights {
    double light_622, light_620, cabin;
};
// While the generators' bus is dead, the toggle event of each of those lights still on, in
// the order they are sent (0 for one that is off, and for all of them while it is live).
std::array<std::uint32_t, 3> shed_lights(const Elec& e, const SheddableLights& host);

}  // namespace acpx
