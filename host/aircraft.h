// A simple aircraft behind the replacement host: the simulator's side of the key events
// the module sends. The host's own switches flip or take their values, the engines turn
// on their starters, light with fuel and run up to idle, the gear, flaps and airbrakes
// travel to what they were told, and the tanks drain by the fuel flow. It does not fly:
// airspeed, altitude and attitude stay as a scenario sets them.
//
// The model keeps its state in the host's token variables wherever the simulator shows
// one, and reads it back before each step, so a token a scenario sets by hand holds until
// the aircraft changes it again. It moves only with the host's clock: `advance` is given
// the seconds since the last frame. Every constant is named below, in the units of the
// token it goes to; docs/scenario-language.md lists what the model moves and answers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace acpx::host {

// What the aircraft reads and writes of its host.
class AircraftValues {
public:
    virtual ~AircraftValues() = default;
    virtual double token(std::uint32_t id) const = 0;
    // BCD tokens take whole numbers 0 to 0xFFFFFFFF.
    virtual void set_token(std::uint32_t id, double value) = 0;
    virtual double calc(std::string_view expression) const = 0;
    virtual void set_calc(std::string_view expression, double value) = 0;
    virtual void set_named(std::string_view name, double value) = 0;
};

namespace aircraft {

// ---- Engines ------------------------------------------------------------------------
inline constexpr double kStarterRate = 1.0;       // N2 percent a second on the starter alone
inline constexpr double kStarterDryMax = 25.0;    // N2 the starter reaches without combustion
inline constexpr double kLightOffN2 = 20.0;       // with fuel, the engine lights from here
inline constexpr double kIdleN2 = 58.0;           // a running engine at idle throttle
inline constexpr double kTakeOffN2 = 100.0;       // at full throttle
inline constexpr double kAccelerationRate = 2.5;  // N2 percent a second, a lit engine speeding up
inline constexpr double kDecelerationRate = 3.0;  // slowing down, lit or not
inline constexpr double kN1AtZero = 10.0;         // N1 = (N2 - 10) x 100 / 90, 0 below
inline constexpr double kRpmAt100 = 8000.0;       // turbine revolutions a minute at 100 % N2
inline constexpr double kIdleEgt = 320.0;         // degrees Celsius at idle
inline constexpr double kTakeOffEgt = 650.0;      // at take-off power
inline constexpr double kEgtRiseTime = 4.0;       // seconds, the time constant of a lit engine
inline constexpr double kEgtCoolTime = 60.0;      // of a stopped engine cooling to the air's
inline constexpr double kIdleFuelFlow = 900.0;    // pounds an hour
inline constexpr double kTakeOffFuelFlow = 7000.0;
inline constexpr double kOilPressureAt100 = 9000.0;  // host units (the gauge reads / 200) at 100 % N2
inline constexpr double kOilWarmAbove = 60.0;        // degrees over the air's, running at idle
inline constexpr double kOilWarmTakeOff = 85.0;      // at take-off power
inline constexpr double kOilTime = 120.0;            // seconds, the oil's time constant
inline constexpr double kRichFrom = 0.5;             // mixture: fuel reaches the engine from here
inline constexpr double kThrottleStep = 0.05;        // a throttle increase or decrease event

// ---- Fuel ---------------------------------------------------------------------------
inline constexpr double kFullLevel = 8388608.0;    // a tank's level token when full (100 %)
inline constexpr double kMainCapacity = 1250.0;    // gallons, each main tank as loaded
inline constexpr double kAuxCapacity = 1250.0;     // gallons, each auxiliary tank
inline constexpr double kMainFill = 0.8;           // share of a main tank filled at load
inline constexpr double kAuxFill = 0.5;            // of an auxiliary tank
inline constexpr double kFuelWeight = 6.7;         // pounds a gallon
inline constexpr double kOutsideAirAtLoad = 15.0;  // degrees Celsius

// ---- Airframe -----------------------------------------------------------------------
inline constexpr double kGearDown = 16383.0;    // a leg's position down (0 up)
inline constexpr double kGearTravelTime = 8.0;  // seconds from up to down
inline constexpr std::array<double, 6> kFlapHandle = {0, 1820, 6553, 9830, 13107, 16383};
inline constexpr std::array<double, 6> kFlapAngle = {0, 5, 10, 20, 32, 45};  // degrees at each notch
inline constexpr double kFlapRate = 2.0;  // degrees a second with full hydraulic supply
inline constexpr double kAirbrakeOut = 16383.0;
inline constexpr double kAirbrakeTravelTime = 2.0;  // seconds, in to out
inline constexpr double kSupplyRise = 0.2;          // hydraulic supply level a second, switched on
inline constexpr double kSupplyFall = 0.05;         // a second, switched off

}  // namespace aircraft

class Aircraft {
public:
    // The aircraft's loadout when it is switched on: fuel in the four wing tanks, the fuel
    // weight, the outside air, the hydraulic supply on and full. Every other token keeps
    // its value.
    void load(AircraftValues& host);
    // A key event the module sent: the model answers it at once.
    void key_event(std::uint32_t event, std::uint32_t value, AircraftValues& host);
    // One step of `seconds` (the host's clock since the last step; 0 or less does nothing
    // but forget the starters, as does a value that is not a number).
    void advance(double seconds, AircraftValues& host);

private:
    std::array<bool, 2> starter_ = {false, false};  // a starter event since the last step
    bool hydraulic_supply_on_ = true;
    double time_of_day_ = 12 * 3600.0;  // seconds, behind the clock tokens 3 and 4
    std::array<double, 2> clock_written_ = {-1, -1};
};

}  // namespace acpx::host
