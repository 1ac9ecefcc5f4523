// The flaps' rules: the flap lever following the host's flap handle under green pressure
// and moving on the panel alone without it, its picture by notch band, and the regulation
// that throttles the host's hydraulic supply so that the flaps move slowly on the red
// system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "systems/hydraulics/state.h"

namespace acpx {

// Host key events of the flaps (value 0).
constexpr std::uint32_t kFlapsExtend = 0x100DE;   // one step further extended
constexpr std::uint32_t kFlapsRetract = 0x100DF;  // one step back
// Switches the host's hydraulic supply (token 824) off or on again (value 0).
constexpr std::uint32_t kHydraulicSupplyToggle = 0x10305;

constexpr float kFlapLeverTop = 5;  // notches

// The lever commands the host only above this green pressure (strictly).
bool flaps_commandable(const Hyd& hyd);

// The lever's notches from the host's flap handle (0 to 16383): handle × 5 ÷ 16000; a
// handle that is not a number leaves the lever where it was.
float flap_lever_from_handle(float lever, double handle);

// A click on the lever, one notch down (extend, +1) or up (retract, -1): with green
// pressure it sends the host's step and the lever waits for the handle; without it the
// lever moves a notch on the panel alone, never beyond 0 or 5.
struct FlapLeverMove {
    float lever;
    std::uint32_t event;  // 0 for none
};
FlapLeverMove flap_lever_click(const Hyd& hyd, float lever, int direction);

// The lever picture of a position: 0 up to 0.95 notches, 1 up to 1.95, 2 up to 2.95;
// beyond, none.
std::optional<std::size_t> flap_lever_picture(float lever);

// Phases of the host supply's regulation.
enum FlapSupplyPhase : std::uint8_t {
    kSupplyIdle = 0,
    kSupplyJustOff = 1,
    kSupplyFalling = 2,
    kSupplyRising = 3,
    kSupplyRestored = 6,
};

// One update of the regulation, from the host's supply level (token 824) and the sum of
// the engines' N1: the new phase, and whether the host's supply is to be toggled. With
// green pressure the supply is switched on once more when it has run down (phase 6)
// until it is full again. On the red system alone with an engine running, the supply is
// held between about 0.1 and 0.2; with the engines stopped a supply switched off is
// switched back on. With neither system nothing is sent.
struct FlapSupplyStep {
    std::uint8_t phase;
    bool toggle;
};
FlapSupplyStep regulate_flap_supply(const Hyd& hyd, std::uint8_t phase, double level, double n1_sum);

}  // namespace acpx
