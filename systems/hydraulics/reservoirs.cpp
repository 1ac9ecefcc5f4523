// GREEN and BLUE reservoir contents, low-level lamps and the green leak.
// Owns: hyd.green_level, green_level_shown, blue_level_shown, green_low_level,
// blue_low_level, green_leak_level, leak_clock.
// Reads: hyd.blue_level, green_level_test, blue_level_test; elec.dc_bus_powered,
// ac_gauges_powered; failures.green_leak, green_loss; the flap angle; tokens 333 and 326.
#include "systems/hydraulics/reservoirs.h"

#include "module/aircraft.h"
#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint16_t kLowLevel = 20;
constexpr std::uint16_t kGearUpContents = 50, kFullContents = 60;
constexpr std::uint16_t kLostContents = 15;  // what the gauge reads with the reservoir drained
constexpr double kGearUp = 3000, kGearDown = 12000;
constexpr double kAirbrakesOut = 16000;
constexpr int kLeakStep = 3;

std::uint16_t contents(int value) { return static_cast<std::uint16_t>(value); }

// Contents while the leak runs, from its own level.
std::uint16_t leaking_contents(std::uint16_t leak_level, double gear, double airbrake) {
    if (airbrake > kAirbrakesOut || leak_level < kLostContents) return kLostContents;
    if (gear < kGearUp) return leak_level;
    return leak_level < kGearUpContents ? contents(leak_level + gear_contents(gear)) : kFullContents;
}

}  // namespace

ReservoirHost read_reservoir_host() { return {.gear = token<333>(), .flaps = flap_angle(), .airbrake = token<326>()}; }

void update_contents_shown(Hyd& h, const Elec& e) {
    if (e.dc_bus_powered == 1) h.green_level_shown = h.green_level;
    if (e.ac_gauges_powered == 1) h.blue_level_shown = h.blue_level;
}

void update_low_level_lamps(Hyd& h, const Elec& e) {
    const bool dc = e.dc_bus_powered == 1;
    h.green_low_level = dc && (h.green_level < kLowLevel || h.green_level_test == 1) ? 1 : 0;
    h.blue_low_level = dc && (h.blue_level < kLowLevel || h.blue_level_test == 1) ? 1 : 0;
}

int gear_contents(double gear) {
    if (gear < kGearUp) return 0;
    if (gear <= kGearDown) return to_int<int>(gear * 0.0001 * 83 * 0.1);
    return kFullContents - kGearUpContents;
}

void update_green_contents(Hyd& h, const Failures& f, const ReservoirHost& host) {
    if (f.green_leak == 0) {
        h.green_leak_level = kFullContents;
        h.green_level = f.green_loss != 0 ? kLostContents : contents(kGearUpContents + gear_contents(host.gear));
        return;
    }
    if (host.flaps == 0) {
        h.leak_clock = 0;
    } else if (static_cast<double>(h.leak_clock) + 1 < host.flaps) {
        h.green_leak_level = h.green_leak_level > kLeakStep ? contents(h.green_leak_level - kLeakStep) : 0;
        h.leak_clock = to_int<std::int32_t>(host.flaps);
    }
    h.green_level = leaking_contents(h.green_leak_level, host.gear, host.airbrake);
}

}  // namespace acpx
