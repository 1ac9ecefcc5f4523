// The altimeters' rules: the main altimeter's needle, thousands tape and pressure-setting
// drums, its setting knob; the radio altimeter's needle, decision height, flag and
// self-test; the standby altimeter's own pressure setting and needles. Pure functions of
// the host's readings, so that tests call them directly; the gauges in
// altimeter_gauges.cpp keep the display state and show the pictures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "instruments/state.h"
#include "module/gauges.h"

namespace acpx {

// ---- Main altimeter ------------------------------------------------------------------

// The needle turns once per 1000 feet (0 to 100 a turn); the tape shows the thousands,
// 50 at sea level down to 0 at 50 000 feet, 51 below -1000 feet.
struct AltimeterReading {
    double hundreds;
    double thousands_tape;
};
AltimeterReading main_altimeter_reading(double altitude_feet);

// One row of pressure drums from the setting V (millibars, or inches x 100): the three
// leading digits and the units value U, a fraction from 0 to 10.
struct DrumRow {
    std::array<double, 3> digits;  // thousands, hundreds, tens
    double units;
};
DrumRow drum_row(double setting);

// What drum `drum` shows (0 thousands to 3 units), 0 to 10 on its strip: the units drum
// its value; each other drum its digit, turning with the last tenth of the units drum's turn
// (from 9 to 10) while the drum to its right rolls over: an odometer's carry.
double pressure_drum(const DrumRow& row, int drum);

// The setting knob's key event value (the host's setting in 1/16 millibar, stepped), or
// none at the knob's stops: -1 and -10 need the setting above 739 and 749 millibars, +1
// and +10 below 1053 and 1043.
std::optional<std::uint32_t> pressure_knob_value(double millibars, int step);

// ---- Radio altimeter -----------------------------------------------------------------

constexpr double kFeetPerMetre = 3.281;
constexpr std::uint32_t kMaxDecisionHeight = 2500;

// The test's display state, kept by the gauge.
struct RaltTest {
    std::uint32_t end_tick = 0;
    bool running = false;
};

// One pre-update: the needle, the flag, the decision-height alert and the self-test, from
// the radio height in feet, the supply and the host's tick.
void update_radio_altimeter(Ralt& r, Fltinst& f, RaltTest& test, double height_feet, bool powered, std::uint32_t tick);

// The decision-height knob, one step down (-1) or up (+1); the knob's picture turns a
// degree a step.
void step_decision_height(Ralt& r, int direction);

// The test button: the self-test starts only with the instrument supplied.
void start_radio_altimeter_test(Ralt& r, bool powered);

// The radio altimeter's mouse areas (the decision-height knob, the test button), which
// its repeater on the autopilot window shares.
MOUSERECT* radio_altimeter_areas();

// ---- Standby altimeter -----------------------------------------------------------------

constexpr double kStandbySettingAtLoad = 1013;
constexpr double kFeetPerMillibar = 29.52;

// The setting a first update takes from the host's (millibars), within the scale's 950 to
// 1050, so that the knob can always move it; a host value that is no number keeps 1013.
double standby_initial_setting(double host_millibars);

struct StandbyReading {
    double thousands_needle;  // feet within 10 000
    double hundreds_needle;   // feet within 1000
    double scale_angle;       // degrees: 3 per millibar, 0 at 950
};
StandbyReading standby_reading(double altitude_feet, double host_millibars, double setting);

// The setting knob, half a millibar a step, from 950 to 1050.
double step_standby_setting(double setting, int direction);

// The pressure index shown after each knob turn for 100 ticks.
struct PressureIndex {
    bool requested = false;
    bool shown = false;
    std::uint32_t end_tick = 0;
};
void update_pressure_index(PressureIndex& index, std::uint32_t tick);

}  // namespace acpx
