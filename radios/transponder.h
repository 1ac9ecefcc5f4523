// The transponder box: the host's four-digit code on octal drums, and the TEST light.
#pragma once

#include <array>
#include <cstdint>

#include "module/state.h"

namespace acpx {

constexpr int kOctalGlyphs = 8;  // 0 to 7

// The drum targets of the code token's low 16 bits, thousands first. A BCD nibble of 8 or
// more, which no transponder code holds and the octal drum cannot show, shows 7.
using CodeDrums = std::array<int, 4>;
constexpr CodeDrums code_drum_targets(std::uint32_t bcd) {
    auto digit = [bcd](int shift) {
        const int n = static_cast<int>((bcd >> shift) & 0xF);
        return n < kOctalGlyphs ? n : kOctalGlyphs - 1;
    };
    return {digit(12), digit(8), digit(4), digit(0)};
}

// The TEST light: the button held, the box at "ON" or "LO SENS" and DC powered.
constexpr bool transponder_test_lit(const Radio& radio, const Elec& elec) {
    return elec.dc_bus_powered == 1 && radio.xpdr_mode >= 2 && radio.xpdr_test > 0;
}

}  // namespace acpx
