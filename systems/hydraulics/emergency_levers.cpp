// Emergency gear extension, emergency flaps and the flap by-pass.
// Owns: hyd.emergency_gear_lever, emergency_flaps_lever, emergency_flaps_armed.
// Reads: hyd.red_pressure, green_pressure.
#include "systems/hydraulics/emergency_levers.h"

#include <array>
#include <limits>

#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint16_t kRedWorks = 950;           // RED above this moves gear and flaps
constexpr std::uint16_t kGreenDrivesFlaps = 1750;  // GREEN at or above this: the normal flap drive

// Host key events, value 0.
constexpr std::uint32_t kGearDown = 0x10220;
constexpr std::uint32_t kFlapsUp = 0x1003B;
constexpr std::uint32_t kFlapsDown = 0x10043;
constexpr std::uint32_t kFlapsIncrement = 0x100DE;  // the flap handle one step towards extension
constexpr std::uint32_t kFlapsDecrement = 0x100DF;  // one step back

enum FlapLever : std::uint8_t { kHold = 0, kRetraction = 1, kExtension = 2 };

void send_with_red(const Hyd& h, std::uint32_t event) {
    if (h.red_pressure > kRedWorks) send_key_event(event, 0);
}

// The flap lever leaves "HOLD" only with the by-pass handle pulled.
void operate_flaps(Hyd& h, FlapLever to, std::uint32_t event) {
    if (h.emergency_flaps_lever != kHold || h.emergency_flaps_armed != 1) return;
    h.emergency_flaps_lever = to;
    send_with_red(h, event);
}

// A band of flap angles and the host flap-handle window that goes with it: while the
// flaps stand in the band and the handle outside its window, the handle is stepped.
struct FlapBand {
    double from;  // the band's lower end ...
    bool from_included;
    double to;  // ... and its upper end, excluded
    std::uint32_t event;
    double handle_low, handle_high;  // the handle's window
};

constexpr double kNone = std::numeric_limits<double>::infinity();

// In order: an angle takes the first band it lies in. Angles of exactly 10, 20 and 32,
// below 0 and from 45 lie in none.
constexpr std::array<FlapBand, 10> kFlapBands = {{
    {0, true, 3, kFlapsDecrement, -kNone, 0},
    {3, true, 5, kFlapsIncrement, 1820, 1821},
    {5, false, 8, kFlapsDecrement, 1820, 1821},
    {5, true, 10, kFlapsIncrement, 6553, 6554},  // 5 itself, and 8 to 10
    {10, false, 15, kFlapsDecrement, 6553, 6554},
    {15, true, 20, kFlapsIncrement, 9830, 9831},
    {20, false, 26, kFlapsDecrement, 9830, 9831},
    {26, true, 32, kFlapsIncrement, 13107, 13108},
    {32, false, 39, kFlapsDecrement, 13107, 13108},
    {39, true, 45, kFlapsIncrement, 16384, kNone},
}};

bool contains(const FlapBand& band, double angle) {
    const bool above = band.from_included ? angle >= band.from : angle > band.from;
    return above && angle < band.to;
}

}  // namespace

void emergency_gear_to_neutral(Hyd& h) { h.emergency_gear_lever = 0; }

void pull_emergency_gear(Hyd& h) {
    if (h.emergency_gear_lever == 1) return;
    h.emergency_gear_lever = 1;
    send_with_red(h, kGearDown);
}

void toggle_flaps_bypass(Hyd& h) { h.emergency_flaps_armed = h.emergency_flaps_armed == 1 ? 0 : 1; }

void emergency_flaps_to_retraction(Hyd& h) { operate_flaps(h, kRetraction, kFlapsUp); }

void emergency_flaps_handle(Hyd& h) {
    if (h.emergency_flaps_armed == 0)
        h.emergency_flaps_armed = 1;
    else if (h.emergency_flaps_armed == 1)
        h.emergency_flaps_lever = kHold;
}

void emergency_flaps_to_extension(Hyd& h) { operate_flaps(h, kExtension, kFlapsDown); }

std::uint32_t flap_follow_up_event(double angle, double handle) {
    for (const FlapBand& band : kFlapBands) {
        if (!contains(band, angle)) continue;
        return handle < band.handle_low || handle > band.handle_high ? band.event : 0;
    }
    return 0;
}

bool flaps_follow_up(const Hyd& h) {
    return h.emergency_flaps_lever == kHold && (h.emergency_flaps_armed == 1 || h.green_pressure < kGreenDrivesFlaps);
}

}  // namespace acpx
