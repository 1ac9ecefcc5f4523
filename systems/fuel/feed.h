// The fuel feed as plain functions over SystemsState: the pumps of each side, the feed
// pressures they build against the engines' draw, the tank each engine is fed from (its
// own main or auxiliary tank, suction feed, the other side's tank through the crossfeed,
// or none), and the host's fuel valves kept in step with the aircraft's. The pump,
// valve and pressure gauges call them; tests call them directly.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// The fields of one feed system, left (engine 1) or right (engine 2).
struct FeedSide {
    std::uint8_t Fuel::*pump_a_switch;
    std::uint8_t Fuel::*pump_b_selector;
    std::uint8_t Fuel::*pump_c_switch;
    std::uint8_t Fuel::*pump_d_switch;
    std::uint8_t Fuel::*pump_a_on;
    std::uint8_t Fuel::*pump_b_on;
    std::uint8_t Fuel::*pump_c_on;
    std::uint8_t Fuel::*pump_d_on;
    std::uint8_t Fuel::*low_pressure;
    std::int16_t Fuel::*pressure;
    std::uint8_t Fuel::*engine_draw;
    std::uint8_t Fuel::*valve_a;
    std::uint8_t Fuel::*valve;
    double Fuel::*main_quantity;
};

inline constexpr FeedSide kLeftFeed{&Fuel::left_pump_a_switch, &Fuel::left_pump_b_selector, &Fuel::left_pump_c_switch,
                                    &Fuel::left_pump_d_switch, &Fuel::left_pump_a_on,       &Fuel::left_pump_b_on,
                                    &Fuel::left_pump_c_on,     &Fuel::left_pump_d_on,       &Fuel::left_low_pressure,
                                    &Fuel::pressure_left,      &Fuel::engine_draw_left,     &Fuel::left_valve_a,
                                    &Fuel::left_valve,         &Fuel::left_main_quantity};
inline constexpr FeedSide kRightFeed{
    &Fuel::right_pump_a_switch, &Fuel::right_pump_b_selector, &Fuel::right_pump_c_switch, &Fuel::right_pump_d_switch,
    &Fuel::right_pump_a_on,     &Fuel::right_pump_b_on,       &Fuel::right_pump_c_on,     &Fuel::right_pump_d_on,
    &Fuel::right_low_pressure,  &Fuel::pressure_right,        &Fuel::engine_draw_right,   &Fuel::right_valve_a,
    &Fuel::right_valve,         &Fuel::right_main_quantity};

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
void update_pumps(Fuel& f, const FeedSide& side, const Elec& e);

bool low_pressure_lamp_lit(const Fuel& f, const FeedSide& side, const Elec& e);
bool low_level_lamp_lit(const Fuel& f, const FeedSide& side, const Elec& e);

// The mirror of a host tank selector token.
std::uint8_t mirror_tank(double selector);

// One engine's place in the feed: its own side and the other, their tanks, the altitude
// below which it can draw from its auxiliary tank by suction, and its selector.
struct EngineFeed {
    const FeedSide& own;
    const FeedSide& other;
    std::uint8_t own_main, own_aux, other_main, other_aux;
    double suction_ceiling;          // feet
    std::uint8_t Fuel::*tank;        // the mirror of this engine's host selector
    std::uint8_t Fuel::*other_tank;  // the other engine's
    std::uint32_t select_key_base;   // key event base + tank sets the host selector
};

inline constexpr EngineFeed kEngine1Feed{kLeftFeed,           kRightFeed,    kTankLeftMain, kTankLeftAux,
                                         kTankRightMain,      kTankRightAux, 17000.0,       &Fuel::engine1_tank,
                                         &Fuel::engine2_tank, 0x101A3};
inline constexpr EngineFeed kEngine2Feed{kRightFeed,          kLeftFeed,    kTankRightMain, kTankRightAux,
                                         kTankLeftMain,       kTankLeftAux, 20000.0,        &Fuel::engine2_tank,
                                         &Fuel::engine1_tank, 0x103D4};

// The tank the engine must burn from: crossfeed from the other side when its own side
// cannot feed it, else its own main tank with a main pump running, its auxiliary tank
// with any other pump or by suction, or none.
std::uint8_t feed_tank(const Fuel& f, const Elec& e, const EngineFeed& engine, double altitude_ft, double n2);

// Sends the host the selector setting for `tank` while its selector (as last mirrored)
// differs; a selector moved by other means is set back.
void select_tank(const Fuel& f, const EngineFeed& engine, std::uint8_t tank);

// The pressure model of both sides for one update, left first (engine N2 in percent).
void update_feed_pressures(Fuel& f, double n2_engine1, double n2_engine2);

// The host's fuel valve of one engine kept in step with the aircraft's: with essential DC,
// whether its toggle must be sent given the host's valves (1.0 open, 0.0 closed). An
// engine whose own valve is shut keeps its host valve open while the crossfeed is open
// and the other engine's host valve is open, so that it can run on the other side.
bool host_valve_needs_toggle(const Fuel& f, const Elec& e, const FeedSide& side, double own_host_valve,
                             double other_host_valve);

}  // namespace acpx
