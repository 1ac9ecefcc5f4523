// The fuel feed as plain functions of the fuel and electrical records: the pumps of each
// side, the feed pressures they build against the engines' draw, the tank each engine is
// fed from (its own main or auxiliary tank, suction feed, the other side's tank through
// the crossfeed, or none), and the host's fuel valves kept in step with the aircraft's.
// Each function takes the side or the engine it serves (engine 1 feeds from the left).
// The pump, valve and pressure gauges call them; tests call them directly.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// Pump selector B's positions.
constexpr std::uint8_t kPumpBOff = 0, kPumpBOn = 1, kPumpBAutomatic = 2;

// Host tank selector values; the mirror of a selector reads kTankOther for anything else.
constexpr std::uint8_t kTankOff = 0, kTankLeftMain = 2, kTankRightMain = 3, kTankLeftAux = 4, kTankRightAux = 5,
                       kTankOther = 6;

// Below this a side has no usable pump pressure; at or below the lamp threshold the
// low-pressure lamp lights. The automatic pump B runs below the low-level contents.
constexpr std::int16_t kFeedPressureMin = 50;
constexpr std::int16_t kLowPressureThreshold = 110;
constexpr double kLowLevelKg = 200.0;

// Runs the pumps of one side from their switches and supplies, and sets its low-pressure
// condition from the pressure (pump D holds it lit until it has run once above 110).
void update_pumps(Fuel& f, Side side, const Elec& e);

bool low_pressure_lamp_lit(const Fuel& f, Side side, const Elec& e);
bool low_level_lamp_lit(const Fuel& f, Side side, const Elec& e);

// The mirror of a host tank selector token.
std::uint8_t mirror_tank(double selector);

// An engine's fixed place in the feed: the tanks of its side, the altitude below which it
// can draw from its auxiliary tank by suction, and its host selector's key events.
struct EngineFeed {
    std::uint8_t main_tank, aux_tank;
    double suction_ceiling;         // feet
    std::uint32_t select_key_base;  // key event base + tank sets the host selector
};
inline constexpr Pair<EngineFeed> kEngineFeed = pair(
    EngineFeed{
        .main_tank = kTankLeftMain, .aux_tank = kTankLeftAux, .suction_ceiling = 17000.0, .select_key_base = 0x101A3},
    EngineFeed{.main_tank = kTankRightMain,
               .aux_tank = kTankRightAux,
               .suction_ceiling = 20000.0,
               .select_key_base = 0x103D4});

// The tank the engine must burn from: crossfeed from the other side when its own side
// cannot feed it, else its own main tank with a main pump running, its auxiliary tank
// with any other pump or by suction, or none.
std::uint8_t feed_tank(const Fuel& f, const Elec& e, Side engine, double altitude_ft, double n2);

// Sends the host the selector setting for `tank` while the engine's selector (as last
// mirrored) differs; a selector moved by other means is set back.
void select_tank(const Fuel& f, Side engine, std::uint8_t tank);

// The pressure model of both sides for one update, left first, given each engine's N2 in
// percent.
void update_feed_pressures(Fuel& f, const Pair<double>& n2);

// The host's fuel valve of one engine kept in step with the aircraft's: with essential DC,
// whether its toggle must be sent given the host's valves (1.0 open, 0.0 closed). An
// engine whose own valve is shut keeps its host valve open while the crossfeed is open
// and the other engine's host valve is open, so that it can run on the other side.
bool host_valve_needs_toggle(const Fuel& f, const Elec& e, Side side, double own_host_valve, double other_host_valve);

}  // namespace acpx
