// Delays on the host's tick counter (token variable 1, 18 ticks a second), as pure
// functions of the current tick, so that logic and its tests pass the tick in. A delay is
// kept as the tick it ends at; the end saturates at the counter's top, so a delay armed
// near the top runs until the counter stops rather than ending at once.
//
// A timer runs while the counter is below its end and has passed once the counter is
// above it; at the end tick itself it does neither. Each logic says which it asks.
#pragma once

#include <cstdint>
#include <limits>

namespace acpx {

constexpr std::uint32_t kTicksPerSecond = 18;

constexpr std::uint32_t end_tick(std::uint32_t now, std::uint32_t delay) {
    constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
    return delay > top - now ? top : now + delay;
}

constexpr bool timer_running(std::uint32_t now, std::uint32_t end) { return now < end; }
constexpr bool timer_passed(std::uint32_t now, std::uint32_t end) { return now > end; }

}  // namespace acpx
