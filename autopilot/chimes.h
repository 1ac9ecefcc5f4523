// The warning chime sequencer and the fire bell of the whole cockpit. Each warning source
// owns a request byte (0 idle, 1 requested, 2 chimed) and a chime number; the sequencer
// serves the first pending request in its order of priority while no other chime holds
// the lock, and the source releases the lock when its warning has gone.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// The chime numbers the sources hold the lock with.
constexpr std::uint8_t kDisconnectChime = 9;

// What one update asks of the sound player.
enum class Bell : std::uint8_t { ring, stop };
struct SequencerSounds {
    bool chime = false;  // "GONGMONO" once
    Bell bell = Bell::stop;
    friend constexpr bool operator==(const SequencerSounds&, const SequencerSounds&) = default;
};

// One update of the sequencer: at most one chime starts, then the fire bell rings while it
// is requested. Without the DC bus no chime sounds (requests stay pending), the bell's
// request is cancelled and the bell is silenced.
SequencerSounds run_chime_sequencer(Warn& warn, Ap& ap, Air& air, const Elec& elec);

}  // namespace acpx
