// The fuel heating's rules as plain functions: each side's fuel temperature taken from
// its engine's oil temperature, the temperature indicators' shown value, the heater
// levers with their momentary positions that spring back, the high-temperature lamps,
// and the test panel's flags that the fuel temperature warning reads. The heater levers
// do not change the temperatures. The gauges (heating_panels.cpp) call these.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- Temperatures -----------------------------------------------------------------

inline constexpr double kFuelTempAtLoad = 15.0;
inline constexpr double kFuelTempLow = -70, kFuelTempHigh = 50;  // the indicator's dial
inline constexpr float kFuelTempLampAt = 53;                     // the high-temperature lamp

// The side's fuel temperature, degrees Celsius, from its engine's oil temperature in
// degrees Rankine: two thirds of the oil's Celsius temperature.
float fuel_temperature(double oil_rankine);

// One update of an indicator's shown value: on the DC bus it rises by at most 20 an
// update and falls at once; without, it stays.
double step_fuel_temp_shown(double shown, float temperature, bool powered);

// ---- Heater levers ----------------------------------------------------------------

inline constexpr std::int8_t kHeaterOff = 0, kHeaterOn = 100;

enum class HeaterPicture : std::uint8_t { off, on, held_open, held_closed };
HeaterPicture heater_picture(std::int8_t lever);

// The lever held in its momentary open or close position: the click takes a lever at
// rest there with a click, and the click and each repeat while held keep it there. (Its
// off and on areas are plain switch positions.)
void hold_heater_open(std::int8_t& lever);
void hold_heater_closed(std::int8_t& lever);
// A lever let go in a momentary position comes back one step an update towards off.
void spring_back_heater(std::int8_t& lever);

// The side's high-temperature lamp: on the DC bus at 53 °C or with its test 2 set.
bool heater_lamp_lit(const Fuel& f, Side side, const Elec& e);

// ---- Tests ------------------------------------------------------------------------

// The heater panel's reset button of a side clears both its tests.
void reset_temp_tests(Fuel& f, Side side);
// The test panel's buttons: 1 toggles the left test 1; 3 starts the right test 1 counter
// at 10, or stops it; 2 and 4 set test 2 of their side.
void press_temp_test1(Fuel& f, Side side);
void press_temp_test2(Fuel& f, Side side);
// Each update of the test panel runs the right test 1 counter down.
void run_down_temp_tests(Fuel& f);

}  // namespace acpx
