// The airspeed repeater's rim markers: two index markers the crew sets round the dial,
// the lower one 0 to 87 and the upper one 3 to 90 (a turn is 100), the upper kept at
// least 3 above the lower. Moving one against the other pushes the other along.
#pragma once

#include <cstdint>

namespace acpx {

struct RimMarkers {
    std::uint32_t lower = 45;
    std::uint32_t upper = 90;
};

constexpr std::uint32_t kLowerMarkerTop = 87;
constexpr std::uint32_t kUpperMarkerBottom = 3;
constexpr std::uint32_t kUpperMarkerTop = 90;
constexpr std::uint32_t kMarkerGap = 3;

// One step of a marker, down (-1) or up (+1). The lower marker going up takes the upper
// one with it when that is no more than 3 above it, and the upper going down takes the
// lower; the other marker moves only when the first one did, and never leaves its range.
void step_lower_marker(RimMarkers& m, int direction);
void step_upper_marker(RimMarkers& m, int direction);

}  // namespace acpx
