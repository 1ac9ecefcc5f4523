// The ice protection's rules: the probe heaters with the host's pitot heat kept in step
// with heater switch 1, the windshield lights, the engine nacelle anti-icing valves with
// the host's engine anti-ice, the ice detector with its lamp and chime, the wing valves
// holding the host's structural de-icing, the leading-edge control's spring, and the wing
// duct and leading-edge temperatures.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "systems/air/state.h"
#include "systems/electrical/state.h"
#include "warnings/state.h"

namespace acpx {

// A key event to send, or none.
struct HostEvent {
    std::uint32_t event = 0;  // 0: none
    std::uint32_t value = 0;
};

// ---- Probe and windshield heaters ------------------------------------------------------

constexpr std::uint32_t kPitotHeatOn = 0x10218, kPitotHeatOff = 0x10219;

// Heater switch 1 and the host's pitot heat (token 13), acting only while the host's
// failure state (token 286) is exactly 0: the event that brings the host into line, and
// whether the "ARTFEEL" and "CPT." lights show.
struct PitotHeat {
    HostEvent send;
    bool captain_lights;
};
PitotHeat pitot_heat(const Air& air, const Elec& elec, double host_pitot_heat, double host_failure);

bool first_officer_heater_lights(const Air& air, const Elec& elec);  // "F.O.", "ARTFEEL"
bool detector_heater_lit(const Air& air, const Elec& elec);          // "DETECT" and the lamp

// A windshield switch's two green lights: at "NORM" or "FULL" with both supplies.
bool windshield_lights(std::uint8_t position, const Elec& elec);

// ---- Engine nacelle anti-icing -----------------------------------------------------------

constexpr Pair<std::uint32_t> kEngineAntiIceEvent = {{0x103B8, 0x103B9}};
constexpr std::uint8_t kValveFullyOpen = 100;

// One update of engine `side`'s valve from its switch, given the host's anti-ice of that
// engine (tokens 883 and 884): the valve opens by 1 and closes by 2 an update with DC,
// and the host's anti-ice is turned on only once the valve is fully open with bleed air.
HostEvent step_engine_anti_ice(Air& air, const Elec& elec, Side side, double host_anti_ice);

// The capacity selector's light: "HALF" with DC and the two valves adding to 100 or more.
bool engine_capacity_light(const Air& air, const Elec& elec);

// A "HALF CAPACITY" light: runs its test counter down, then shows for the test, or for a
// fully open valve at "HALF" or with the throttle above 0.95.
bool half_capacity_light(Air& air, const Elec& elec, Side side, double throttle);

// ---- Ice detector ------------------------------------------------------------------------

constexpr std::uint32_t kIceLightTicks = 400;

// What the detector reads from the host: the total air temperature (token 350, x 256 in
// deg C), an altitude (token 73) and on the ground (token 60).
struct IceOutside {
    double tat_token;
    double altitude;
    double on_ground;
};
bool icing_conditions(const IceOutside& outside);

// One update of the detector: icing conditions, the lamp and its extinguishing timer, the
// detection with an engine anti-ice switch off and its chime request. Returns whether the
// lamp shows.
bool run_ice_detector(Air& air, Warn& warn, const Elec& elec, const IceOutside& outside, std::uint32_t now);

// ---- Wing anti-icing -------------------------------------------------------------------

constexpr std::uint32_t kStructuralDeicingToggle = 0x10321;

// The supply of each wing valve: PP.21 on the left, PP.22 on the right.
bool wing_valve_supplied(const Elec& elec, Side side);

// One update of both wing valves (opening only in flight, with the side's bleed master
// valve fully open and its bleed available); returns whether the host's structural
// de-icing should be on.
bool step_wing_valves(Air& air, const Elec& elec, double on_ground);

// The host's structural de-icing (token 905) brought to `wanted`: the toggle, or none.
HostEvent structural_deicing(bool wanted, double host_deicing);

// The airfoil capacity switch's light: "FULL" with PP.21.
bool wing_capacity_light(const Air& air, const Elec& elec);

// The leading-edge control: "COLD" and "HOT" are held by the mouse and spring back to
// "OFF" one step an update. A hold returns whether it took the switch out of "AUTO" or
// "OFF" (and so clicks).
constexpr std::int8_t kLeadingEdgeAuto = 100, kLeadingEdgeOff = 0;
bool hold_leading_edge(Air& air, int direction);  // -1 "COLD", +1 "HOT"
void spring_leading_edge(Air& air);

// The wing duct temperature: heated to 200 deg C by a fully open wing valve with bleed
// and both supplies, else following the outside air temperature (token 341).
bool wing_duct_heated(const Air& air, const Elec& elec);
float step_wing_duct_temp(float temp, bool heated, double oat);
std::int16_t shown_wing_duct_temp(float temp, bool standby_powered);

// The leading-edge temperature: towards 50 deg C heated by the left valve, else towards
// the total air temperature.
bool wing_heated(const Air& air, const Elec& elec);
float step_wing_temp(float temp, bool heated, double tat);
float shown_wing_temp(float temp, bool standby_powered);

// The "DUCT" light: DC and the duct above 230 or below -50 deg C.
bool duct_warning(const Elec& elec, float duct_temp);

}  // namespace acpx
