// The air supply's rules as plain functions: each engine's bleed, the bleed master valves
// under their guarded switches, the pack valves with their automatic closing at take-off
// power, with the HP cock shut and after touchdown, and the excess-temperature warning
// with its chime request. The gauges (valve_panels.cpp) call these.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- Bleed master valves ----------------------------------------------------------

inline constexpr double kBleedN2 = 30;  // percent N2 an engine needs to give bleed air
inline constexpr std::uint8_t kMasterOpen = 100;

// The side's bleed, from its engine's N2 (no power needed).
void step_bleed_available(Air& air, Side side, double n2);
// One update of a master valve on the DC bus: closing 2 an update, opening 1; without the
// bus it stays where it is.
void step_master_valve(Air& air, Side side, bool dc_powered);

// The switch's two areas. The lower one closes the switch when its guard is lifted and
// lifts a lowered guard otherwise; the upper one opens the switch, or, open already, lowers
// a lifted guard over it.
void press_master_lower(Air& air, Side side);
void press_master_upper(Air& air, Side side);

// A flow indicator's picture: none while the valve travels or without the DC bus.
enum class Flow : std::uint8_t { none, closed, open };
Flow master_flow(const Air& air, Side side, bool dc_powered);

// ---- Pack valves ------------------------------------------------------------------

inline constexpr std::uint8_t kPackOpen = 255;
inline constexpr double kTakeOffThrottle = 0.95;  // throttle above it closes the side's pack
inline constexpr double kTaxiSpeed = 25;          // knots: below it the landing closing ends

enum PackGroundState : std::uint8_t { kPackNormal = 0, kPackAirborne = 1, kPackLanded = 2 };

std::uint8_t& pack_switch(Air& air, Side side);
std::uint8_t pack_switch(const Air& air, Side side);

// What a pack valve's update reads of the host.
struct PackReadings {
    double on_ground;  // token 60: 1.0 on the ground
    double airspeed;   // knots (token 61); read by the left gauge only
    double throttle;   // the side's throttle lever, 0 idle to 1 full
};

// One update of the side's pack valve. The left side also runs the ground state machine;
// the right side reads it.
void step_pack_valve(Air& air, Side side, const Eng& eng, const Elec& elec, std::uint8_t startup_step,
                     const PackReadings& host);

// A closed switch puts its side's excess temperature out.
void clear_excess_on_closed_switch(Air& air, Side side);
// The red light of a side, for one update: lit on the DC bus with an excess temperature,
// and then marked as a light lit. Returns whether it is lit.
bool step_excess_light(Air& air, Side side, bool dc_powered);
// The excess-temperature button of a side.
void press_excess_temp(Air& air, Side side);
// The chime request after both sides' lights: requested once while a light is lit on the
// DC bus; withdrawn, and the chime lock released, once no light is lit.
void step_excess_temp_chime(Air& air, Warn& warn, bool dc_powered);

}  // namespace acpx
