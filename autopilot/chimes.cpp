#include "autopilot/chimes.h"

#include <array>

namespace acpx {

namespace {

// A source's request bytes (the two fuel-temperature requests chime as one) and its
// chime number.
struct ChimeSource {
    std::uint8_t* request;
    std::uint8_t* second_request;
    std::uint8_t number;
};

}  // namespace

SequencerSounds run_chime_sequencer(Warn& warn, Ap& ap, Air& air, const Elec& elec) {
    if (elec.dc_bus_powered != 1) {
        // The bell is silenced whether or not its request is still standing: the fire lamps
        // may already have withdrawn it for want of power.
        warn.fire_bell = 0;
        return {.chime = false, .bell = Bell::stop};
    }

    // In order of priority.
    const std::array<ChimeSource, 13> sources = {{
        {&warn.servo_chime, nullptr, 2},
        {&warn.electrical_chime, nullptr, 3},
        {&warn.fuel_temp_chime[Side::left], &warn.fuel_temp_chime[Side::right], 4},
        {&warn.oil_press_chime[Side::left], nullptr, 5},
        {&warn.oil_press_chime[Side::right], nullptr, 6},
        {&warn.red_brake_chime, nullptr, 7},
        {&warn.ice_chime, nullptr, 8},
        {&ap.disconnect_chime, nullptr, kDisconnectChime},
        {&warn.hydraulic_level_chime, nullptr, 10},
        {&warn.fuel_press_chime[Side::left], nullptr, 11},
        {&warn.fuel_press_chime[Side::right], nullptr, 12},
        {&air.cabin_low_pressure_chime, nullptr, 13},
        {&air.excess_temp_chime, nullptr, 15},
    }};

    SequencerSounds sounds;
    if (warn.chime_lock == 0) {
        for (const ChimeSource& source : sources) {
            const bool first = *source.request == 1;
            const bool second = source.second_request && *source.second_request == 1;
            if (!first && !second) continue;
            if (first) *source.request = 2;
            if (second) *source.second_request = 2;
            warn.chime_lock = source.number;
            sounds.chime = true;
            break;
        }
    }
    sounds.bell = warn.fire_bell == 1 ? Bell::ring : Bell::stop;
    return sounds;
}

}  // namespace acpx
