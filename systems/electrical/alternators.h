// The later series' AC generation as plain functions over the electrical record: the two
// engine-driven alternators with their drive and line switches and their fault lamps, the
// two transformer-rectifiers, AC ground power, the two AC lines with their meters and the
// alternator voltmeter. The DC network (dc_network.cpp) takes the alternators, the
// rectifiers, AC ground power and the line loads as further sources and loads. The
// later-series gauges call these on every update; tests call them directly. On a panel of
// the first series no gauge calls them and every field they write keeps its load value.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- Guarded switches --------------------------------------------------------------------

// A switch under a hinged guard that can only close over the switch at its normal
// position (1). A click on either half with the guard down only lifts it, silently; under
// the lifted guard the upper half sets 1 with "CLICK", or, at 1 already, closes the guard
// with "CACHEMETAL"; the lower half sets 0 with "CLICK".
void guarded_switch_up(std::uint8_t& position, std::uint8_t& guard_open);
void guarded_switch_down(std::uint8_t& position, std::uint8_t& guard_open);

// What a guarded switch shows: the lever tip under the closed guard, the guard lifted
// (whenever the tip is not shown), and the lever at 1 or at 0 under the lifted guard.
struct GuardedSwitchView {
    bool tip_under_guard, guard_lifted, lever_normal, lever_off;
};
GuardedSwitchView guarded_switch_view(std::uint8_t position, std::uint8_t guard_open);

// ---- Alternators ---------------------------------------------------------------------------

// An alternator feeds the lines and its rectifier while on line with its line switch "ON".
bool alternator_feeding(const Elec& e, Side side);

// The side's "OVERHEAT" and "TRIPPED" lamps. "DRIVE DISEN." drops the overheat test and
// "OFF RESET" the tripped test, each clearing the generator fault; a lit lamp (only on
// essential DC) raises it. Reads the side's generator failure for "TRIPPED".
struct AlternatorLamps {
    bool overheat, tripped;
};
AlternatorLamps update_alternator_lamps(Elec& e, const Failures& failures, Side side);

// What decides whether an alternator comes on line, besides its own switches.
struct AlternatorDrive {
    double n2 = 0;              // the engine's N2, percent
    double generators_off = 0;  // token 279: the integer 1 takes both alternators off line
    std::uint8_t hp_cock = 0;   // the engine's HP cock open (1)
};
// On line while the engine turns above 20 % N2 with its HP cock open, the drive engaged,
// no DC ground power and token 279 not 1. The line switch takes no part.
void update_alternator_online(Elec& e, Side side, const AlternatorDrive& drive);

// ---- Rectifiers, AC ground power, lines, voltmeter -------------------------------------------

// AC ground power supplies while its switch is at "AC. GND. PWR." and a unit is connected.
void update_ac_ground_power(Elec& e);
// A rectifier runs on essential DC while its switch is at "NORM.".
void update_transformer_rectifier(Elec& e, Side side);

// The TR synoptic's contactors.
struct TrSynoptic {
    Pair<bool> alternator;  // each alternator feeding, on essential DC
    Pair<bool> rectifier;   // each rectifier running
    bool ground_power;      // AC ground power, on essential DC
    Pair<bool> cross_feed;  // each rectifier fed from the other side
};
TrSynoptic tr_synoptic(const Elec& e);

// Line n is live from AC ground power, its own alternator through its rectifier, or the
// other side's alternator.
bool line_live(const Elec& e, Side line);
// The line voltmeters and ammeters: 28 V on a live line; line 1 carries 170 A with the
// gyro platform supplied, 120 A without, line 2 90 A; 0 on a dead line.
void update_lines(Elec& e);

// The alternator voltmeter: 115 V from the alternator the selector picks ("LH. ALT.
// VOLT." at 1, "RH. ALT. VOLT." at any other value) while it is on line, else 0.
void update_alternator_voltmeter(Elec& e);

}  // namespace acpx
