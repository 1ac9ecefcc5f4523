// The brake chute handle's rule: deployed only on the ground with the parking brake
// released, stowed again in any condition.
#pragma once

#include <cstdint>

namespace acpx {

// A click on the handle, from the host's on-ground flag (token 60, exactly 1.0) and
// parking brake (token 323, 0 released): the handle's new state, 1 deployed, 0 stowed.
std::uint8_t brake_chute_click(std::uint8_t deployed, double on_ground, double host_brake);

}  // namespace acpx
