// The cabin pressure's rules: the controller's settings and its disc, the cabin rate with
// the differential-pressure limiter, the cabin altitude integrated from the rate with the
// differential pressure it gives, the ground depressurisation valve and the low-pressure
// warning. Air for pressurisation is there only while the air supply is established.
#pragma once

#include <cstdint>

#include "systems/air/state.h"
#include "systems/electrical/state.h"

namespace acpx {

// ---- The pressure controller ----------------------------------------------------------------

constexpr std::int16_t kCabinAltSettingLowest = -1000, kCabinAltSettingHighest = 10000, kCabinAltSettingStep = 100;
constexpr std::int16_t kCabinRateSettingLowest = 50, kCabinRateSettingHighest = 2000, kCabinRateSettingStep = 50;

// The knobs: one step down (-1) or up (+1), stopping at the ends.
void step_cabin_alt_setting(Air& air, int direction);
void step_cabin_rate_setting(Air& air, int direction);

// The second disc, shown for 50 ticks after the last click on the controller.
constexpr double kSecondDiscTicks = 50;
struct SecondDisc {
    bool requested = false;
    bool shown = false;
    double shown_at = 0;  // the tick it was shown at
};
void step_second_disc(SecondDisc& disc, double tick);

// The disc of airplane altitudes at maximum differential, turned for the cabin altitude
// setting (degrees); outside the disc's range it keeps the last rotation.
float disc_rotation(std::int16_t cabin_alt_setting, float last_rotation);

// ---- Outside the cabin ----------------------------------------------------------------------

// The host's readings the cabin needs: on the ground (token 60), the aircraft altitude in
// feet (token 74), the exit door's opening (token 868, 0.0 when closed).
struct CabinOutside {
    double on_ground;
    double altitude;
    double door;
};

// ---- The rate indicator: limiter and cabin rate ---------------------------------------------

constexpr float kDiffLimitHigh = 8.08f, kDiffLimitTooHigh = 8.11f, kDiffLimitHeld = 8.09f, kDiffLimitLow = 0.08f;
constexpr std::uint32_t kDiffLimitTicks = 36;
constexpr std::int16_t kCabinRateLimit = 2000;  // the aircraft's vertical speed taken at most
constexpr std::int16_t kEqualisingRate = 500;   // an unsupplied cabin returning to the outside

enum DiffLimitMode : std::uint8_t { kDiffNormal = 0, kDiffTooHigh = 1, kDiffAtLimit = 2, kDiffTooLow = 3 };

// The limiter, from the differential of the altimeter's last update.
void run_diff_limiter(Air& air, std::uint32_t now);

// The rate at which the cabin altitude moves, ft/min.
std::int16_t cabin_rate(const Air& air, double vertical_speed, const CabinOutside& outside);

// ---- The altimeter: cabin altitude and differential pressure --------------------------------

// One update of the cabin altitude (rate / 1000 feet an update), the pressurised flag and
// the differential pressure.
void integrate_cabin_altitude(Air& air, const Elec& elec, double vertical_speed, const CabinOutside& outside);

// psi per foot between the aircraft and the cabin, at the aircraft's altitude.
double diff_pressure_per_foot(double altitude);

// The differential pointer's value: psi x 1000, none below 0, and held at the counter's
// top, however far a runaway cabin takes it.
std::uint16_t shown_diff_pressure(float diff_pressure);

// ---- The low-pressure panel ---------------------------------------------------------------

constexpr float kCabinLowPressureAltitude = 10500;
constexpr std::uint32_t kGroundDepressTicks = 150;
constexpr double kThrottleTakeOff = 0.95;

enum GroundDepressValve : std::uint8_t { kValveClosed = 0, kValveOpen = 1, kValveMoving = 2 };

// The ground depressurisation valve: open on the ground with both throttles back and DC,
// closed otherwise, each way after 150 ticks of travel.
void run_ground_depress_valve(Air& air, bool opening, std::uint32_t now);
bool ground_depress_opening(bool dc_powered, double on_ground, double throttle1, double throttle2);

// "CABIN LOW PRESS": the warning with its chime request; returns whether the light shows.
bool run_cabin_low_pressure(Air& air, bool dc_powered);

}  // namespace acpx
