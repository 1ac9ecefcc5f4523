// The engine instruments' rules as plain functions over host readings and display state:
// the RPM needles, the exhaust temperature, the slewed fuel flow, oil pressure and oil
// temperature dials with their supplies, the total air temperature, the flap angles and
// pop-up of the flap display, and the nozzle lamps. The gauges (engine_dials.cpp,
// tat_indicator.cpp, nozzle_lamps.cpp) call these and show the result.
#pragma once

#include <cstdint>

#include "module/dials.h"
#include "module/state.h"
#include "module/view.h"

namespace acpx {

// ---- RPM ------------------------------------------------------------------------

// What the two needles of an RPM indicator show: the thousands needle the whole speed
// (one turn is 10000), the hundreds needle what lies above the whole thousands (one turn
// is 1000).
struct RpmNeedles {
    double thousands;
    double hundreds;
};

// The speed comes from another component of the aircraft and may hold any double: a
// value that is not finite reads as a stopped engine.
RpmNeedles rpm_needles(double rpm);

// ---- Temperatures -------------------------------------------------------------------

constexpr double rankine_to_celsius(double rankine) { return (rankine - 491.67) * 0.55556; }

// The exhaust temperature needle, degrees Celsius: the host's value as it comes, not kept
// on the dial; one that is not finite rests the needle on the dial's lower stop, 0 °C,
// as the other dials do.
inline constexpr double kEgtLow = 0;
double exhaust_temperature_shown(double rankine);

// ---- Slewed dials -------------------------------------------------------------------

// Fuel flow, kg/h: on AC main 2 and the generator bus; runs down to 0 without.
inline constexpr SlewedDial kFuelFlowDial{100, 100, 100, 100, 0, 0, 6000};
// Oil pressure, dial units: on the AC gauge supply; runs down to 0 without.
inline constexpr SlewedDial kOilPressureDial{5, 5, 5, 5, 0, 0, 60};
// Oil temperature, degrees Celsius: on the stand-by bus; without, it falls to its stop.
inline constexpr SlewedDial kOilTemperatureDial{20, 20, 20, -30, -50, -50, 150};
inline constexpr double kOilTemperatureAtLoad = 15.0;

constexpr double fuel_flow_target(double pounds_per_hour) { return pounds_per_hour * 0.453; }
constexpr double oil_pressure_target(double host_pressure) { return host_pressure / 200; }

bool fuel_flow_powered(const Elec& e);
bool oil_pressure_powered(const Elec& e);
bool oil_temperature_powered(const Elec& e);

// ---- Total air temperature and the flap display ------------------------------------------

inline constexpr double kTatLow = -70, kTatHigh = 50;
inline constexpr double kFlapLow = 0, kFlapHigh = 35;

// The TAT needle, degrees Celsius, from token 350 (× 256 gives degrees): it follows on the
// normal battery bus and drifts back to 0 without.
double step_tat(double shown, double host_value, bool powered);

// The flap angles shown follow the host's while the AC gauges are supplied and the flaps
// can move: on green pressure or with the by-pass handle at "NORMAL", or else on red
// pressure with the emergency lever out of "HOLD". Otherwise they stay.
void copy_flap_angles(Airframe& a, const Elec& e, const Hyd& h, const Pair<double>& flap_angles);

// The flap display pops up once per flap travel; clicked away, it stays away until the
// flaps have reached a detent or parked, and move again.
struct FlapPopUp {
    std::uint8_t popped = 0;  // popped up during this travel
    std::uint8_t parked = 0;  // flaps seen fully up
};
void pop_up_flap_display(FlapPopUp& latch, std::uint8_t& overlay_shown, double flap_angle);

// ---- Nozzle lamps -------------------------------------------------------------------

// Lamp state: 0 dark; 1, 2 dark with the window redraw owed; 3, 4 lit with the redraw
// owed; 5 lit.
struct NozzleLamp {
    bool lit;
    int window_toggles;  // toggles of the lamp's window to send this update (0 to 2)
};
// Lit on the stand-by bus with the throttle past 0.98. Under night lighting each change
// of the lamp closes and reopens its window, so the host redraws it.
NozzleLamp step_nozzle_lamp(std::uint8_t& state, bool powered, double throttle, bool night);

}  // namespace acpx
