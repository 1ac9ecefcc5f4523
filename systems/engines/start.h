// Engine start and relight as plain functions of the records they use: the start
// circuit's supply, the ground starter cycle of each engine (at most 990 ticks, ended by
// 40 % N2 or by a lost start condition) and the in-flight relight. The start panel runs
// them on every update and sends the starter key event for each engine they engage; tests
// call them.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// What the start logic reads of the host in one update.
struct StartHostReadings {
    std::uint32_t tick = 0;            // token 1, 18 ticks a second
    Pair<double> n2 = pair(0.0, 0.0);  // each engine's N2, percent
    double airspeed = 0;               // indicated, knots
};

StartHostReadings read_start_host();

// The host's starter of an engine turns only in the updates this event is sent in.
constexpr Pair<std::uint32_t> kStarterEvent = pair<std::uint32_t>(0x102FC, 0x102FD);

constexpr std::uint32_t kStarterCycleTicks = 990;       // 55 s
constexpr double kSelfSustainingN2 = 40;                // percent; the starter lets go above it
constexpr std::uint8_t kStartVoltageGroundPower = 112;  // also the least a start needs
constexpr std::uint8_t kStartVoltageBatteries = 130;    // the top of the start voltmeter
constexpr double kRelightAirspeed = 150;                // knots
constexpr double kRelightWindmillN2 = 12;               // percent, the engine to relight
constexpr double kRelightOtherN2 = 80;                  // percent, the engine that runs

// The start selector's position as its pictures show it: 1 engine 1, 2 engine 2, and off
// for 0 and for any value beyond its three positions.
constexpr std::uint8_t start_selector_shown(std::uint8_t selector) { return selector <= 2 ? selector : 0; }

// Ground power 112, batteries at position 2 with charge left 130, else 0.
void update_start_voltage(Eng& e, const Elec& elec);

// The start button: asks for a start of the engine the selector names, if it names one.
void press_start_button(Eng& e);

// One update of the engine's ground start; true when its starter is to turn in this
// update. A start with a condition missing (start voltage, DC, request, master) ends at
// once; with no fuel selected the cycle runs but the starter is not engaged.
bool run_start_cycle(Eng& e, const Elec& elec, const Fuel& fuel, Side engine, const StartHostReadings& host);

// True when the engine's relight control is held and the relight conditions hold:
// airspeed, DC, this engine windmilling and the other running.
bool relight_engaged(const Eng& e, const Elec& elec, Side engine, const StartHostReadings& host);

}  // namespace acpx
