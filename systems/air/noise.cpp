#include "systems/air/noise.h"

#include "module/host.h"
#include "module/timers.h"
#include "sound/player.h"

namespace acpx {

AircondSounds step_aircond_noise(Air& air, std::uint32_t now) {
    AircondSounds sounds;
    std::uint8_t& state = air.aircond_noise_state;
    if (!air_supply_established(air)) {
        // Starting or in the start-up noise, a lost supply changes nothing: the noise ends
        // by itself and the loop starts at once when the air comes back.
        if (state == kNoiseRunning) {
            sounds.run_down = true;
            state = kNoiseSilent;
        }
        return sounds;
    }
    if (state == kNoiseSilent) {
        air.aircond_noise_deadline = end_tick(now, kAircondStartUpTicks);
        state = kNoiseStarting;
    }
    if (state == kNoiseStarting && timer_running(now, air.aircond_noise_deadline)) {
        sounds.start_up = true;
        state = kNoiseStartUp;
    } else if (state == kNoiseStartUp && !timer_running(now, air.aircond_noise_deadline)) {
        sounds.loop = true;
        air.aircond_noise_deadline = 0;
        state = kNoiseRunning;
    }
    return sounds;
}

void update_aircond_noise() {
    const AircondSounds sounds = step_aircond_noise(g_state.air, current_tick());
    if (sounds.start_up) play_once(SoundId::aircond_start);
    if (sounds.loop) play_looping(SoundId::aircond_run);
    if (sounds.run_down) {
        stop(SoundId::aircond_run);
        play_once(SoundId::aircond_stop);
    }
}

}  // namespace acpx
