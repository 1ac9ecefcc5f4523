// The exterior lights' rules: each light switch keeps its own position and brings the
// host's light into agreement with it while the switch's supply is live; the navigation
// lights' flasher alternates them with a second host light; the landing lights must be
// extended before they light. The rules return the key events the host needs, in the
// order they are sent, and send nothing where the host already agrees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/side.h"
#include "systems/airframe/state.h"
#include "systems/electrical/state.h"

namespace acpx {

// The distribution panels of the pair PP.41 and PP.42.
inline constexpr Side kPp41 = Side::left;
inline constexpr Side kPp42 = Side::right;

// Key events of the host's lights (all sent with value 0).
inline constexpr std::uint32_t kNacelleLightsToggle = 0x1034A;
inline constexpr std::uint32_t kTaxiLightsToggle = 0x102C0;
inline constexpr std::uint32_t kBeaconToggle = 0x102BF;
inline constexpr std::uint32_t kNavLightsToggle = 0x1034B;
inline constexpr std::uint32_t kSecondLightOn = 0x10204;
inline constexpr std::uint32_t kSecondLightOff = 0x10205;
inline constexpr std::uint32_t kLandingLightsOn = 0x1020B;
inline constexpr std::uint32_t kLandingLightsOff = 0x1020C;

// The key events of one update, in the order they are sent.
struct LightEvents {
    std::array<std::uint32_t, 2> events{};
    std::size_t count = 0;
    void add(std::uint32_t event) { events[count++] = event; }
    bool operator==(const LightEvents&) const = default;
};

// A light the host toggles with one key event: whether the event is needed. The light
// is wanted with the switch on (1) and its supply live; the host's light is compared
// with exactly 1.0 (lit) and 0.0 (dark), so a value that is neither sends nothing.
bool light_toggle_needed(std::uint8_t light_switch, bool supply_live, double host_light);

// The navigation lights' flasher, kept between updates (all 0 at load).
struct NavFlasher {
    std::uint8_t running = 0;
    std::uint32_t start_tick = 0;
    std::uint32_t last_tick = 0;
};
// Ticks from the last switch-over to the navigation lights' half and to the second
// light's half of the flashing cycle.
inline constexpr std::uint32_t kNavLightsHalf = 30;
inline constexpr std::uint32_t kSecondLightHalf = 60;

// One update of the navigation lights, with `nav` the host's navigation lights (token
// 619), `second` its second light (token 11) and `tick` the host's tick counter.
LightEvents nav_lights_step(NavFlasher& flasher, const Airframe& a, const Elec& e, double nav, double second,
                            std::uint32_t tick);

// One update of the landing lights: the extend/retract switch runs back towards its
// middle, extends or retracts the lights with PP.42 live, and the host's landing lights
// (token 14) follow the lights switch once extended. Returns the key event, or 0.
std::uint32_t landing_lights_step(Airframe& a, const Elec& e, double host_landing);

}  // namespace acpx
