// The cabin sign switches and the radar control's levers and range knob: which
// chime a cabin sign switch sounds after its click. The first switch ("FASTEN
// BELTS" up, "OFF", "OPENING DOOR ALLOWED") sounds "HI" into and out of "FASTEN
// BELTS", the second
// ("NO SMOKING" / "OFF") "LO"; only while the essential DC bus is powered.
#pragma once

#include <cstdint>

#include "sound/state.h"

namespace acpx {

enum class CabinSign : std::uint8_t { first, second };

// The first switch's positions, radio.cabin_sign_switch1; the second's is 0
// off, 1 on.
constexpr std::uint8_t kSignsOff = 0, kFastenBelts = 1, kOpeningDoorAllowed = 2;

struct CabinChime {
    bool sounds;
    SoundId tone;
};

// The chime after the click of a switch moved to `position`.
constexpr CabinChime cabin_sign_chime(CabinSign sign, std::uint8_t position, bool dc_powered) {
    if (sign == CabinSign::second) return {dc_powered, SoundId::lo};
    return {dc_powered && position != kOpeningDoorAllowed, SoundId::hi};
}

}  // namespace acpx
