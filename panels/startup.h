// The start-up sequence that runs once after loading: every window opened so that every
// gauge runs, the aircraft put in the configuration chosen on the start choice window
// ("COLD START" or "EASY START"; cold after a count-down when there is no such window),
// the windows closed again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state.h"

namespace acpx {

constexpr std::uint8_t kColdStart = 1;
constexpr std::uint8_t kEasyStart = 2;
constexpr std::uint8_t kStartupFinished = 11;

// The key events one update of the sequence sends, in order.
struct KeyCommand {
    std::uint32_t event = 0;
    std::uint32_t value = 0;
};
struct KeyCommands {
    std::array<KeyCommand, 32> list{};  // at most 28: the waiting and the ready windows at once
    std::size_t count = 0;
    void add(std::uint32_t event, std::uint32_t value) {
        if (count < list.size()) list[count++] = {event, value};
    }
};

// One update of the sequence, at the radio height `height` (token 614, metres); returns
// the key events to send.
KeyCommands update_startup(SystemsState& state, double height);

// The gauge callback's part: the update above with its events sent.
void run_startup_sequence();

}  // namespace acpx
