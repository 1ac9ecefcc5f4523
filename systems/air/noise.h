// The air-conditioning noise: the start-up noise as soon as air flows to the cabin, the
// running noise looping from 108 ticks (six seconds) later, and the run-down noise when
// the supply stops. It needs no power. The warning lamp gauge that runs the chimes
// (autopilot/chime_sequencer.cpp) runs it on every one of its updates.
// Owns: air.aircond_noise_state, air.aircond_noise_deadline. Reads: the air supply.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

enum AircondNoise : std::uint8_t { kNoiseSilent = 0, kNoiseStarting, kNoiseStartUp, kNoiseRunning };
inline constexpr std::uint32_t kAircondStartUpTicks = 108;

// What one update asks of the sound player.
struct AircondSounds {
    bool start_up = false;  // "AIRCONDENT" once
    bool loop = false;      // "AIRCOND" looping
    bool run_down = false;  // "AIRCOND" stopped, "AIRCONDSORT" once
};

AircondSounds step_aircond_noise(Air& air, std::uint32_t now);

// The update on the host's clock, playing what it asks.
void update_aircond_noise();

}  // namespace acpx
