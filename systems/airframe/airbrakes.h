// The airbrakes' rules: the lever following the host's command and commanding it only
// under green pressure, the position lamps with their threshold, and the warning lamp
// for airbrakes left out with a throttle pushed up.
#pragma once

#include <cstdint>

#include "systems/hydraulics/state.h"

namespace acpx {

// Host key events of the airbrakes (value 0).
constexpr std::uint32_t kAirbrakesOut = 0x10210;
constexpr std::uint32_t kAirbrakesIn = 0x10211;

// A host airbrake position (0 to 16383) of this much or more counts as fully extended.
constexpr double kAirbrakesFull = 8000;

// The lever commands the host only above this green pressure (strictly).
bool airbrakes_commandable(const Hyd& hyd);

// The lever after the host's command (token 325): out when the host's airbrakes are out;
// a lever out with the host commanded (1) comes in with them; a lever moved out without
// green pressure (2) stays out.
std::uint8_t airbrake_lever_follow(std::uint8_t lever, double host_command);

// A click on the lever: where it goes, and the key event it sends (0 for none).
struct LeverMove {
    std::uint8_t lever;
    std::uint32_t event;
};
LeverMove airbrake_lever_in(const Hyd& hyd);
LeverMove airbrake_lever_out(const Hyd& hyd);

// The position above which the lamps count the airbrakes as extended.
std::uint16_t airbrake_extended_threshold(const Hyd& hyd);

// One side's position lamps.
enum class AirbrakeLamp : std::uint8_t { none, partial, full };
AirbrakeLamp airbrake_lamp(double position, std::uint16_t threshold);

// The warning lamp: DC power, an airbrake out beyond 1000 and a throttle above 0.95.
bool airbrake_warning(bool dc_powered, double left, double right, double throttle1, double throttle2);

}  // namespace acpx
