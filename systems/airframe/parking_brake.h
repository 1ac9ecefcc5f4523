// The parking brake lever's rules: its three positions, commanding the host's parking
// brake only under hydraulic pressure and following it; the left fuel valve lamps on the
// lever's plate.
#pragma once

#include <cstdint>

#include "systems/hydraulics/state.h"

namespace acpx {

// Toggles the host's parking brake (value 0).
constexpr std::uint32_t kParkingBrakeToggle = 0x100D8;

enum ParkingBrakeLever : std::uint8_t { kBrakeReleased = 0, kBrakeIntermediate = 1, kBrakeSet = 2 };

// The lever commands the host only with green above 1400 or red above 950 (strictly).
bool parking_brake_commandable(const Hyd& hyd);

// A click on the lever, down (towards released) or up (towards set): where it goes, and
// the key event it sends (0 for none).
struct ParkingBrakeMove {
    std::uint8_t lever;
    std::uint32_t event;
};
ParkingBrakeMove parking_brake_down(const Hyd& hyd, std::uint8_t lever);
ParkingBrakeMove parking_brake_up(const Hyd& hyd, std::uint8_t lever);

// One update from the host's parking brake (token 323, above 0 set): the lever following
// the host, and the picture shown. A lever set while the host's brake stayed released
// falls back to released; a lever in the intermediate position stays there; while the
// lever or the host is set, the set picture shows.
enum class ParkingBrakePicture : std::uint8_t { released, intermediate, set };
struct ParkingBrakeView {
    std::uint8_t lever;
    ParkingBrakePicture picture;
};
ParkingBrakeView parking_brake_follow(std::uint8_t lever, double host_brake);

// The left fuel valve lamps: lit with the host's engine 1 fuel valve open (token 895
// exactly 1.0) and the left fuel valve switch open.
bool left_valve_lamps_lit(double host_valve, std::uint8_t left_valve);

}  // namespace acpx
