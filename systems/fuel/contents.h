// Fuel contents and fuel used as plain functions: the kilograms the quantity indicators
// take from the host's tanks, their needles' approach and test sweep, and the fuel-used
// counters' sampling of the fuel flow and their five-drum odometer. The gauges in
// quantity_indicators.cpp and fuel_used_counters.cpp keep the display state and call
// these; tests call them directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/dials.h"

namespace acpx {

// ---- Quantity indicators -----------------------------------------------------------

// One side's two host tanks: levels in the host's fixed-point form (level / 83886.08 is
// the fill in percent), capacities in gallons.
struct SideTanks {
    double main_level, main_capacity;
    double aux_level, aux_capacity;
};

// Kilograms in a tank, given the fuel weight in pounds per gallon.
double tank_kg(double level, double capacity, double pounds_per_gallon);

// The main indicator's contents: the larger of the side's two tanks, in kilograms.
double main_indicator_kg(const SideTanks& tanks, double pounds_per_gallon);

// The auxiliary indicator's target: ten times the kilograms of the side's smaller tank;
// on an aircraft without auxiliary tanks, the centre tank's fill in percent times 100;
// with neither, `last` (the target it had).
double aux_indicator_target(const SideTanks& tanks, double centre_level, double centre_capacity,
                            double pounds_per_gallon, double last);

// How an indicator's needle moves: its dial's top, and the climb per update of the test.
struct IndicatorScale {
    double top;
    double test_climb;
};
inline constexpr IndicatorScale kMainScale{7000, 100};
inline constexpr IndicatorScale kAuxScale{12000, 250};

// The value an indicator shows and its test phase (0 rising to the top, 1 returning).
struct IndicatorDisplay {
    double value = 0;
    std::uint8_t phase = 0;
};

// One update of the needle towards `target` (powered only): a rising contents value is
// approached by 500 an update, a falling one taken at once; a test (`test` = 1) sweeps to
// the dial's top and back by 250 an update, then ends.
void step_indicator(IndicatorDisplay& d, double target, std::uint8_t& test, const IndicatorScale& scale);

// The needle's value, limited to the dial and stored back (a NaN value rests at 0).
inline double needle_on_dial(IndicatorDisplay& d, const IndicatorScale& scale) {
    return clamp_to_dial(d.value, 0.0, scale.top);
}

// ---- Fuel-used counters ------------------------------------------------------------

// The counter's sample timer on host time (token 607, seconds).
struct SampleTimer {
    double end = 0;
    bool armed = false;
};

// One powered update: arms the timer for 0.25 s; when it has run out, adds one sample of
// the fuel flow (pounds per hour) to `used` (kilograms) and disarms it for the next
// update to re-arm. A sample thus spans 0.25 s plus a frame, so the total depends on the
// frame rate, as on the aircraft. A sample of a flow that is not finite adds nothing.
void sample_fuel_used(double& used, SampleTimer& timer, double now, double pounds_per_hour);

// Kilograms one sample adds.
double fuel_used_sample_kg(double pounds_per_hour);

// The odometer's drum values from the kilograms used: [0] units, [1] tens, [2] hundreds,
// [3] thousands, [4] ten-thousands (the order of the drums on the face).
std::array<double, 5> odometer_values(double used);

// The position a drum shows, 0 to 10 on its strip (glyphs 0 to 9 and 0 again). The units
// drum shows its value; each upper drum stands on its digit and rolls to the next one
// during the last kilogram before its carry.
double odometer_drum(std::size_t drum, double value);

}  // namespace acpx
