// The steps every hydraulic ramp is made of: pressures are whole psi, raised by a step or
// lowered by one but never below 0, once per update of the gauge that computes them.
#pragma once

#include <cstdint>

namespace acpx {

inline void raise_pressure(std::uint16_t& pressure, int step) {
    pressure = static_cast<std::uint16_t>(pressure + step);
}

inline void lower_pressure(std::uint16_t& pressure, int step) {
    pressure = pressure >= step ? static_cast<std::uint16_t>(pressure - step) : std::uint16_t{0};
}

}  // namespace acpx
