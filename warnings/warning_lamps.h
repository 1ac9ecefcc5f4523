// The warning panel's lamps: each warning's condition from its owners' fields and its
// supply, and its part of the chime protocol (autopilot/chimes.h). A source raises its
// request from 0 to 1 while its warning is on; the sequencer chimes it once and takes
// the lock with the source's number; once the warning has gone the source sets a chimed
// request back to 0 and frees the lock when it holds its number. Each update returns
// whether the lamp is lit.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// The chime numbers the warning lamps hold the lock with.
namespace chime {
constexpr std::uint8_t kServo = 2, kElectrical = 3, kFuelTemperature = 4, kRedBrake = 7, kIce = 8, kHydraulicLevel = 10,
                       kCabinLowPressure = 13;
constexpr Pair<std::uint8_t> kOilPressure = pair<std::uint8_t>(5, 6);
constexpr Pair<std::uint8_t> kFuelPressure = pair<std::uint8_t>(11, 12);
}  // namespace chime

// The protocol's three steps, written once.
void raise_request(std::uint8_t& request);
void reset_request(std::uint8_t& request, bool warning_gone);
void release_lock(std::uint8_t& lock, std::uint8_t number, bool warnings_gone);

// "STALL": lit with PP.31; the horn sounds while it is lit.
bool update_stall_warning(Warn& w, const Elec& e, double host_stall_warning);
// "VNO": 300 kt or more, or Mach 15600 (host units) or more, with the DC bus.
bool update_overspeed_warning(Warn& w, const Elec& e, double airspeed, double mach);
// "LH. OIL LOW PR.", "RH. OIL LOW PR.": the HP cock open and the host's oil pressure
// (tokens 562, 572) times 1.1 below 3000, with the NORM battery bus.
bool update_oil_pressure_warning(Warn& w, const Eng& eng, const Elec& e, Side engine, double oil_pressure);
// "LH. FUEL LOW PR.", "RH. FUEL LOW PR.": the HP cock open and the feed below 50, with DC.
bool update_fuel_pressure_warning(Warn& w, const Eng& eng, const Fuel& f, const Elec& e, Side engine);
// "ICE": engine ice detected, with PP.31.
bool update_ice_warning(Warn& w, const Air& air, const Elec& e);
// "FREIN ROUGE": a stand-by brake above 200 with the red pump switched on, on the stand-by bus.
bool update_red_brake_warning(Warn& w, const Hyd& h, const Elec& e);
// "CABIN LOW PR.": lit from the pressurisation's warning with DC; frees lock 13 once the
// warning has gone (the pressurisation raises and resets the request).
bool update_cabin_pressure_warning(Warn& w, const Air& air, const Elec& e);
// "SERVO CONTROL": each yellow pump's warning, armed by its check and cleared by good pressure.
bool update_servo_warning(Warn& w, const Hyd& h, const Elec& e);
// "HYDR. LEVEL": the GREEN and BLUE low levels through their alarm-off fields.
bool update_hydraulic_level_warning(Warn& w, Hyd& h, const Elec& e);
// "LH. FUEL TEMP.": both sides chime; the lamp shows the left side only.
bool update_fuel_temperature_warning(Warn& w, const Fuel& f, const Elec& e);
// "ELECTR. FAIL": a generator fault, with the NORM battery bus.
bool update_electrical_warning(Warn& w, const Elec& e);

}  // namespace acpx
