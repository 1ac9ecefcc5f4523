// Sound set order and the volume fields of SystemsState (owned by the sound player).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state_table.h"

namespace acpx {

// The sixteen sounds, in load order; the order also indexes sound.volume.
enum class SoundId : std::uint8_t {
    click,          // "CLICK": every switch, knob and lever that changes position
    hi,             // "HI": callsign tone
    lo,             // "LO": callsign tone
    gong,           // "GONGMONO": warning chime
    klaxon_stall,   // "KLAXONCONT": stall warning, looping
    fire_bell,      // "SONNERIE": fire bell, looping
    brakes,         // "BRAKESSND": wheel-brake noise, looping
    ratchet,        // "CRECELLE": loaded, never played
    klaxon_gear,    // "KLAXONGEAR": gear warning horn, looping
    guard,          // "CACHEMETAL": a guard closing over a switch that is on
    callout_80kt,   // "V80KTS"
    callout_v1,     // "V1KTS"
    callout_vr,     // "VRKTS"
    aircond_run,    // "AIRCOND": looping
    aircond_start,  // "AIRCONDENT"
    aircond_stop,   // "AIRCONDSORT"
};

constexpr std::size_t kSoundCount = 16;

// Resource and file names of the set, in load order.
inline constexpr std::array<const char*, kSoundCount> kSoundNames = {
    "CLICK",      "HI",         "LO",     "GONGMONO", "KLAXONCONT", "SONNERIE", "BRAKESSND",  "CRECELLE",
    "KLAXONGEAR", "CACHEMETAL", "V80KTS", "V1KTS",    "VRKTS",      "AIRCOND",  "AIRCONDENT", "AIRCONDSORT",
};

using SoundVolumes = std::array<std::int16_t, kSoundCount>;

// Volumes at load, in hundredths of a decibel (0 = full).
inline constexpr SoundVolumes kDefaultVolumes = {
    -2000, -2600, -2600, -1500, -800, -1500, -1500, -1500, -1500, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
};

#define ACPX_SOUND_FIELDS(F, P, Q)                                                          \
    F(SoundVolumes, volume, kDefaultVolumes) /* per sound, hundredths of a dB; unclamped */ \
    F(std::int8_t, volume_step, 0)           /* master volume steps taken, -15 to +15 */

ACPX_RECORD(Sound, ACPX_SOUND_FIELDS)

}  // namespace acpx
