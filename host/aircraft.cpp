/*
 * Simulates the systems of a twin-turbine aircraft on top of host values addressed by token
 * number, variable name or calculator expression. Loading sets the starting state, key events
 * change switches, levers and radio settings, and advancing by a time step moves engines, gear,
 * hydraulics, flaps, airbrakes and clock towards what those settings command. Nearly all state
 * lives in the host and is read afresh, with most inputs checked for range or non-finite values.
 * The object itself remembers the starter requests, the hydraulic switch, the time of day and the
 * clock values it last wrote. Load has to come before the first advance.
 */
#include "host/aircraft.h"

#include <algorithm>
#include <cmath>

namespace acpx::host {

using namespace aircraft;

namespace {

// ---- Host values the model answers and moves ----------------------------------------

struct EngineTokens {
    // Token numbers in the host's table; the next row holds key event numbers.
    std::uint32_t n1, n2, egt, oil_temp, oil_pressure, fuel_flow, throttle, mixture, selector, valve, failed;
    // selector_base is the first of kTankSelectorCount consecutive events, one for each selector
    // position: 0x101A3 selects 0 on the first engine, 0x101A5 selects 2.
    std::uint32_t starter, throttle_up, throttle_down, throttle_cut, rich, lean, selector_base;
    const char* rpm;  // named variable of the turbine's revolutions a minute
};
constexpr std::array<EngineTokens, 2> kEngines = {{
    {624, 625, 567, 561, 562, 638, 558, 560, 307, 895, 564, 0x102FC, 0x101AC, 0x101AE, 0x101AF, 0x101BF, 0x101C3,
     0x101A3, "leftTurbineRPM"},
    {643, 644, 577, 571, 572, 657, 568, 570, 906, 896, 574, 0x102FD, 0x101B1, 0x101B3, 0x101B4, 0x101C4, 0x101C8,
     0x103D4, "rightTurbineRPM"},
}};
constexpr std::uint32_t kTankSelectorCount = 6;  // 0 off, 1 all, 2..5 the four wing tanks

// A wing tank: its level and capacity tokens, by the tank selector's number.
struct Tank {
    std::uint32_t selector, level, capacity;
    // Share of kFullLevel that the tank holds after loading.
    double fill;
};
constexpr std::array<Tank, 4> kTanks = {{
    {2, 291, 292, kMainFill},  // left main
    {3, 297, 298, kMainFill},  // right main
    {4, 293, 294, kAuxFill},   // left auxiliary
    {5, 299, 300, kAuxFill},   // right auxiliary
}};
constexpr std::uint32_t kFuelWeightToken = 306;
constexpr std::uint32_t kOutsideAir = 341;  // degrees Celsius
constexpr std::uint32_t kOnGround = 60;

// The host's switches that a key event flips.
struct Toggle {
    // Also used for kOnOffValues, where the event's value is stored instead of flipping the token.
    std::uint32_t event, token;
};
// Two events may flip the same token, as 0x10306 and 0x100D8 do with 323. The same pair must not
// appear twice, because the second flip would undo the first.
constexpr Toggle kToggles[] = {
    {0x102C1, 364},                  // battery
    {0x102C2, 363},                  // master
    {0x1033B, 565},                  // generator 1
    {0x1033C, 575},                  // generator 2
    {0x102F5, 740},                  // gyro platform
    {0x1034A, 621},                  // nacelle lights
    {0x102C0, 369},                  // taxi lights
    {0x102BF, 368},                  // beacon
    {0x1034B, 619},                  // navigation lights
    {0x10349, 622},                  // panel light switches
    {0x10348, 620}, {0x10306, 323},  // parking brake
    {0x100D8, 323}, {0x103BE, 895},  // engine fuel valves
    {0x103BF, 896}, {0x103A1, 876},  // receive both coms
    {0x10321, 905},                  // structural de-icing
    {0x10309, 564}, {0x1030A, 574},  // engine failures
};

// Key events that set a token to a fixed value.
struct Setting {
    std::uint32_t event, token;
    double value;
};
// An event may have several rows, and each matching row is applied: 0x1039F sets 874 to 1 and 875
// to 0, so that one com takes over from the other.
constexpr Setting kSettings[] = {
    {0x10204, 11, 1},  {0x10205, 11, 0},   // second light of the flashing navigation lights
    {0x1020B, 14, 1},  {0x1020C, 14, 0},   // landing lights
    {0x10208, 10, 1},  {0x10209, 10, 0},   // panel lights
    {0x10218, 13, 1},  {0x10219, 13, 0},   // pitot heat
    {0x10131, 880, 1}, {0x1012C, 880, 0},  // ADF identifier audio
    {0x1012D, 877, 1}, {0x10128, 877, 0},  // nav 1 identifier audio
    {0x1012E, 878, 1}, {0x10129, 878, 0},  // nav 2 identifier audio
    {0x1039F, 874, 1}, {0x1039F, 875, 0},  // com 1 transmits
    {0x103A0, 875, 1}, {0x103A0, 874, 0},  // com 2 transmits
    {0x10100, 103, 1}, {0x100FF, 103, 0},  // autopilot master
    {0x10111, 104, 1}, {0x10119, 104, 0},  // wing leveller
    {0x10113, 105, 1}, {0x1011B, 105, 0},  // navigation hold
    {0x1010F, 106, 1}, {0x10117, 106, 0},  // heading hold
    {0x1010D, 111, 1}, {0x10116, 111, 0},  // approach hold
    {0x10116, 112, 0},
};

// Key events whose value, read as on (not 0) or off, goes to a token.
constexpr Toggle kOnOffValues[] = {
    {0x103AE, 881},  // marker beacon audio
    {0x103B8, 883},  // engine 1 anti-ice
    {0x103B9, 884},  // engine 2 anti-ice
};

constexpr std::uint32_t kBarometerSet = 0x101F8;  // value: millibars x 16
constexpr std::uint32_t kBarometerMillibars = 75, kBarometerInches = 76;
constexpr double kInchesPerMillibar = 0.0295300;
constexpr std::uint32_t kCourseSet = 0x100B4, kCourse = 45;
constexpr char kCabinLight[] = "(A:Light cabin,bool)";
constexpr std::uint32_t kCabinLightToggle = 0x10413;

constexpr std::uint32_t kGearUp = 0x1021F, kGearDownEvent = 0x10220, kGearHandle = 331;
constexpr std::array<std::uint32_t, 3> kGearLegs = {332, 333, 334};  // nose, left, right
constexpr std::uint32_t kFlapsIncrement = 0x100DE, kFlapsDecrement = 0x100DF, kFlapsUp = 0x1003B, kFlapsDown = 0x10043,
                        kFlapHandleToken = 328;
constexpr std::array<std::uint32_t, 2> kFlapAngles = {907, 908};
constexpr std::uint32_t kAirbrakesOutEvent = 0x10210, kAirbrakesIn = 0x10211, kSpoilersSet = 0x100FA,
                        kAirbrakeCommand = 325;
constexpr std::array<std::uint32_t, 2> kAirbrakes = {326, 327};
constexpr std::uint32_t kHydraulicSupplyToggle = 0x10305, kHydraulicSupply = 824;
constexpr std::uint32_t kHours = 3, kMinutes = 4;
constexpr std::uint32_t kHoursDown = 0x10079, kHoursUp = 0x1007A, kMinutesDown = 0x1007B, kMinutesUp = 0x1007C;

// Radio frequencies in the host's BCD form: four digits, the hundred of megahertz left out
// (0x1825 is 118.25). Whole megahertz wrap within the band, hundredths step by 5 and wrap
// within the megahertz.
struct Band {
    std::uint32_t token, whole_up, whole_down, fraction_up, fraction_down;
    // Both ends belong to the band.
    int lowest, highest;  // whole megahertz
};
constexpr Band kBands[] = {
    {23, 0x10065, 0x10064, 0x10067, 0x10066, 118, 136},   // com 1
    {870, 0x10385, 0x10384, 0x10388, 0x10386, 118, 136},  // com 2
    {24, 0x10069, 0x10068, 0x1006B, 0x1006A, 108, 117},   // nav 1
    {27, 0x1006D, 0x1006C, 0x1006F, 0x1006E, 108, 117},   // nav 2
};
constexpr int kFractionStep = 5;  // hundredths of a megahertz

// The transponder code, four octal digits in BCD, thousands first; up and down events.
constexpr std::uint32_t kTransponder = 38;
constexpr std::array<std::array<std::uint32_t, 2>, 4> kTransponderDigits = {
    {{0x10073, 0x10397}, {0x10074, 0x10398}, {0x10075, 0x10399}, {0x10076, 0x1039A}}};

// The ADF frequencies the module reads through the calculator, kilohertz; up and down
// events for the hundreds, tens, units and tenths.
struct AdfSet {
    // Used both to read the frequency and to write it back.
    const char* expression;
    std::array<std::array<std::uint32_t, 2>, 4> digits;
};
const AdfSet kAdfs[] = {
    {"(A:Adf active frequency:1,Kilohertz)",
     {{{0x10070, 0x10082}, {0x10071, 0x10083}, {0x10072, 0x10084}, {0x1039E, 0x1039D}}}},
    {"(A:Adf active frequency:2,Kilohertz)",
     {{{0x103F0, 0x103F4}, {0x103F1, 0x103F5}, {0x103F2, 0x103F6}, {0x103FA, 0x103FB}}}},
};
constexpr int kAdfLowestHundreds = 1, kAdfHighestHundreds = 17;

// ---- Arithmetic ---------------------------------------------------------------------

bool is_on(double v) { return v != 0 && !std::isnan(v); }

// A finite value, or `otherwise`.
double finite_or(double v, double otherwise) { return std::isfinite(v) ? v : otherwise; }

// Moves by at most `step` and stops at the target without passing it: from 0.9 towards 1 with step
// 0.25 gives 1. The step must not be negative. A non-finite value is replaced by the target at
// once, which keeps a bad token from spreading.
double approach(double value, double target, double step) {
    if (!std::isfinite(value)) return target;
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// First-order lag towards `target` with time constant `tau` over `dt` seconds (the
// implicit step, stable for any step and free of the platform's exponential).
double lag(double value, double target, double tau, double dt) {
    if (!std::isfinite(value)) return target;
    // With tau 9 and dt 1, a tenth of the gap closes. The share stays below 1 for any positive
    // tau, so a long step cannot overshoot.
    return value + (target - value) * (dt / (tau + dt));
}

// Both ends are included. The second addition of span is needed because % of a negative number is
// not positive in C++: 117 in the band 118 to 136 has span 19, gives -1, then 18, and so 136.
int wrap(int v, int lowest, int highest) {
    const int span = highest - lowest + 1;
    return lowest + ((v - lowest) % span + span) % span;
}

double celsius_to_rankine(double c) { return (c + 273.15) * 1.8; }
double rankine_to_celsius(double r) { return r / 1.8 - 273.15; }

// The BCD token's digits, thousands first; a digit beyond 9 (not a BCD digit) as 9.
std::array<int, 4> bcd_digits(double token) {
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    // 65535 is the largest value four hex digits hold.
    const auto v = static_cast<std::uint32_t>(std::clamp(finite_or(token, 0), 0.0, 65535.0));
    std::array<int, 4> d{};
    for (int i = 0; i < 4; ++i) d[i] = std::min(static_cast<int>((v >> (12 - 4 * i)) & 0xF), 9);
    return d;
}

// The inverse of bcd_digits for digits 0 to 9: {1, 8, 2, 5} gives 0x1825.
double bcd_value(const std::array<int, 4>& d) {
    std::uint32_t v = 0;
    for (int digit : d) v = (v << 4) | static_cast<std::uint32_t>(digit);
    return v;
}

// Steps one part of a frequency and leaves the other alone: 0x1825 (118.25) one megahertz up
// becomes 0x1925, and 136.25 on a com band wraps to 118.25.
void step_band(const Band& b, bool whole, int direction, AircraftValues& host) {
    std::array<int, 4> d = bcd_digits(host.token(b.token));
    // Puts back the omitted hundred. A token outside the band, such as 0, is first pulled to the
    // nearest end, so the step starts from a valid frequency.
    int mhz = std::clamp(100 + d[0] * 10 + d[1], b.lowest, b.highest);
    int hundredths = d[2] * 10 + d[3];
    // Hundredths are first rounded down to a multiple of 5, so 27 steps up to 30. 95 up wraps to 0
    // and 0 down to 95, without carrying into the megahertz.
    if (whole)
        mhz = wrap(mhz + direction, b.lowest, b.highest);
    else
        hundredths = wrap(hundredths / kFractionStep * kFractionStep + direction * kFractionStep, 0, 99);
    host.set_token(b.token, bcd_value({(mhz - 100) / 10, mhz % 10, hundredths / 10, hundredths % 10}));
}

void step_transponder(std::size_t digit, int direction, AircraftValues& host) {
    std::array<int, 4> d = bcd_digits(host.token(kTransponder));
    // The code is octal, so a BCD 8 or 9 is read as 7 before stepping.
    for (int& x : d) x = std::min(x, 7);
    // The digit wraps by itself: 7 up gives 0 and the digit to its left does not change.
    d[digit] = wrap(d[digit] + direction, 0, 7);
    host.set_token(kTransponder, bcd_value(d));
}

void step_adf(const AdfSet& set, std::size_t digit, int direction, AircraftValues& host) {
    // The upper limit keeps the hundreds within kAdfHighestHundreds; a non-finite reading counts
    // as 0.
    const double khz = std::clamp(finite_or(host.calc(set.expression), 0), 0.0, 1799.9);
    // Works in whole tenths, rounded, so that a frequency held as 350.4999 still splits as 350.5:
    // 3505 gives hundreds 3, tens 5, units 0 and tenths 5.
    const int tenths_total = static_cast<int>(std::lround(khz * 10));
    int hundreds = tenths_total / 1000, tens = tenths_total / 100 % 10, units = tenths_total / 10 % 10,
        tenths = tenths_total % 10;
    switch (digit) {
        case 0:
            // Hundreds below the lowest are raised to it before the step, so 0 going up gives 2;
            // 17 going up wraps to 1.
            hundreds =
                wrap(std::max(hundreds, kAdfLowestHundreds) + direction, kAdfLowestHundreds, kAdfHighestHundreds);
            break;
        case 1:
            tens = wrap(tens + direction, 0, 9);
            break;
        case 2:
            units = wrap(units + direction, 0, 9);
            break;
        default:
            tenths = wrap(tenths + direction, 0, 9);
            break;
    }
    host.set_calc(set.expression, hundreds * 100 + tens * 10 + units + tenths / 10.0);
}

// The flap angle the handle commands, between its notches in proportion.
double flap_angle_for(double handle) {
    // Finds the first notch at or above the handle and interpolates from the one before it. The
    // notches must rise strictly, or the division could be by zero. The clamp gives the first
    // angle for a handle below the first notch.
    for (std::size_t i = 1; i < kFlapHandle.size(); ++i)
        if (handle <= kFlapHandle[i]) {
            const double share = (handle - kFlapHandle[i - 1]) / (kFlapHandle[i] - kFlapHandle[i - 1]);
            return kFlapAngle[i - 1] + std::clamp(share, 0.0, 1.0) * (kFlapAngle[i] - kFlapAngle[i - 1]);
        }
    return kFlapAngle.back();
}

// Handle position limited to the notch range, with a non-finite token read as 0. The flap code
// takes the handle from here, so flap_angle_for does not meet NaN.
double flap_handle(const AircraftValues& host) {
    return std::clamp(finite_or(host.token(kFlapHandleToken), 0), 0.0, kFlapHandle.back());
}

constexpr double kSelectorAll = 1;

// The capacity test also protects advance_engine, which divides by the capacity of the tank it is
// given.
bool has_fuel(const Tank& t, const AircraftValues& host) {
    return host.token(t.level) > 0 && host.token(t.capacity) > 0;
}

// The tank an engine's selector draws from, if it has fuel in it: the one it names, or
// with the selector at "all" the first of the four that has fuel.
const Tank* feeding_tank(const EngineTokens& e, const AircraftValues& host) {
    const double selector = host.token(e.selector);
    // A selector naming a tank stops at that tank even when it is empty and yields null, so there
    // is no fallback to another. At "all", empty tanks are skipped in table order: left main,
    // right main, left auxiliary, right auxiliary. Position 0 matches nothing.
    for (const Tank& t : kTanks)
        if ((selector == t.selector || selector == kSelectorAll) && (has_fuel(t, host) || selector != kSelectorAll))
            return has_fuel(t, host) ? &t : nullptr;
    return nullptr;
}

// Mixture, valve and tank must all agree. A NaN mixture or valve fails its comparison and so cuts
// the fuel.
bool fuel_reaches(const EngineTokens& e, const AircraftValues& host) {
    return host.token(e.mixture) >= kRichFrom && host.token(e.valve) >= 0.5 && feeding_tank(e, host) != nullptr;
}

// Computes the new N2 first and derives speed, temperatures, oil pressure and fuel flow from it.
// The starter flag covers this step alone.
void advance_engine(const EngineTokens& e, bool starter, double dt, AircraftValues& host) {
    const double air = finite_or(host.token(kOutsideAir), kOutsideAirAtLoad);
    const double throttle = std::clamp(finite_or(host.token(e.throttle), 0), 0.0, 1.0);
    double n2 = std::clamp(finite_or(host.token(e.n2), 0), 0.0, kTakeOffN2 + 10);
    // Whether the engine burns is worked out anew each step, not remembered. Below kLightOffN2 it
    // goes out; if fuel returns while N2 is still above that, it lights again without the starter.
    const bool lit = fuel_reaches(e, host) && n2 >= kLightOffN2 && !is_on(host.token(e.failed));

    double target = 0, rise = kStarterRate;
    if (lit) {
        target = kIdleN2 + throttle * (kTakeOffN2 - kIdleN2);
        rise = kAccelerationRate;
    } else if (starter) {
        // The starter alone turns the engine up to this speed. It plays no part once the engine is
        // lit.
        target = kStarterDryMax;
    }
    // The rate depends on the direction, so an engine above its target, including one whose fuel
    // was cut, slows at kDecelerationRate.
    n2 = approach(n2, target, (n2 < target ? rise : kDecelerationRate) * dt);
    // 0 at idle and 1 at take-off N2. It is clamped because N2 is below idle while the engine is
    // still running up.
    const double power = lit ? std::clamp((n2 - kIdleN2) / (kTakeOffN2 - kIdleN2), 0.0, 1.0) : 0.0;

    host.set_token(e.n2, n2);
    host.set_named(e.rpm, n2 * kRpmAt100 / 100);
    // A straight line that is 0 at N2 = kN1AtZero and 100 at N2 = 100; below kN1AtZero the result
    // would be negative and is held at 0.
    host.set_token(e.n1, std::max(0.0, (n2 - kN1AtZero) * 100 / (100 - kN1AtZero)));
    // The token holds degrees Rankine while the model works in Celsius, hence the conversion on
    // reading and on writing. 15 degrees Celsius is 518.67 Rankine.
    const double egt = rankine_to_celsius(host.token(e.egt));
    // Unlit, the temperature falls back to that of the outside air, with its own time constant for
    // cooling.
    host.set_token(e.egt, celsius_to_rankine(lag(egt, lit ? kIdleEgt + power * (kTakeOffEgt - kIdleEgt) : air,
                                                 lit ? kEgtRiseTime : kEgtCoolTime, dt)));
    const double oil = rankine_to_celsius(host.token(e.oil_temp));
    // Modelled as a rise above the outside air, so the same power gives cooler oil on a colder
    // day.
    host.set_token(e.oil_temp, celsius_to_rankine(
                                   lag(oil, air + (lit ? kOilWarmAbove + power * (kOilWarmTakeOff - kOilWarmAbove) : 0),
                                       kOilTime, dt)));
    host.set_token(e.oil_pressure, kOilPressureAt100 * n2 / 100);
    const double flow = lit ? kIdleFuelFlow + power * (kTakeOffFuelFlow - kIdleFuelFlow) : 0.0;
    host.set_token(e.fuel_flow, flow);

    // Burns fuel from the tank that feeds the engine. When both engines use one tank, the second
    // sees the level the first has just lowered.
    if (const Tank* t = lit ? feeding_tank(e, host) : nullptr) {
        const double weight = host.token(kFuelWeightToken);
        // Flow is weight an hour: 360 over 10 seconds burns a weight of 1, which at 5 a gallon is
        // 0.2 gallons. A weight token that is zero, negative or not finite is replaced by the
        // default.
        const double gallons = flow / 3600 * dt / (weight > 0 && std::isfinite(weight) ? weight : kFuelWeight);
        // The level is on a scale from 0 to kFullLevel, so the gallons become a share of the
        // capacity first. Stopping at 0 makes has_fuel false on the next check.
        host.set_token(t->level, std::max(0.0, host.token(t->level) - gallons / host.token(t->capacity) * kFullLevel));
    }
}

}  // namespace

void Aircraft::load(AircraftValues& host) {
    for (const Tank& t : kTanks) {
        // Selector numbers 2 and 3 are the main tanks.
        const double capacity = t.selector <= 3 ? kMainCapacity : kAuxCapacity;
        host.set_token(t.capacity, capacity);
        host.set_token(t.level, t.fill * kFullLevel);
    }
    host.set_token(kFuelWeightToken, kFuelWeight);
    host.set_token(kOutsideAir, kOutsideAirAtLoad);
    for (const EngineTokens& e : kEngines) {
        // Both temperatures start at that of the outside air, so a cold engine's gauges do not
        // drift after loading.
        host.set_token(e.egt, celsius_to_rankine(kOutsideAirAtLoad));
        host.set_token(e.oil_temp, celsius_to_rankine(kOutsideAirAtLoad));
    }
    hydraulic_supply_on_ = true;
    host.set_token(kHydraulicSupply, 1);
    host.set_token(kGearHandle, 1);  // standing on its gear
    // The legs are put straight at their end position, matching the handle, so no travel follows.
    for (std::uint32_t leg : kGearLegs) host.set_token(leg, kGearDown);
    starter_ = {false, false};
    // No hour or minute token of a real time is -1, so the first advance takes the time from the
    // host's clock.
    clock_written_ = {-1, -1};
}

// Compares the event with the tables and then with the switch. One event may match several
// entries; an unknown one changes nothing. Levers and handles are set here, and the parts they
// command move later in advance.
void Aircraft::key_event(std::uint32_t event, std::uint32_t value, AircraftValues& host) {
    // Writes exactly 0 or 1, so a token holding another nonzero value is turned off by the first
    // flip.
    for (const Toggle& t : kToggles)
        if (event == t.event) host.set_token(t.token, is_on(host.token(t.token)) ? 0 : 1);
    for (const Setting& s : kSettings)
        if (event == s.event) host.set_token(s.token, s.value);
    for (const Toggle& t : kOnOffValues)
        if (event == t.event) host.set_token(t.token, value != 0 ? 1 : 0);

    for (std::size_t i = 0; i < kEngines.size(); ++i) {
        const EngineTokens& e = kEngines[i];
        const double throttle = std::clamp(finite_or(host.token(e.throttle), 0), 0.0, 1.0);
        // Only recorded here; the next advance uses it up.
        if (event == e.starter) starter_[i] = true;
        if (event == e.throttle_up) host.set_token(e.throttle, std::min(1.0, throttle + kThrottleStep));
        if (event == e.throttle_down) host.set_token(e.throttle, std::max(0.0, throttle - kThrottleStep));
        if (event == e.throttle_cut) host.set_token(e.throttle, 0);
        if (event == e.rich) host.set_token(e.mixture, 1);
        if (event == e.lean) host.set_token(e.mixture, 0);
        // The distance from the base is the selector position, and the upper limit keeps it below
        // kTankSelectorCount.
        if (event >= e.selector_base && event < e.selector_base + kTankSelectorCount)
            host.set_token(e.selector, event - e.selector_base);
    }

    for (const Band& b : kBands) {
        if (event == b.whole_up || event == b.whole_down) step_band(b, true, event == b.whole_up ? 1 : -1, host);
        if (event == b.fraction_up || event == b.fraction_down)
            step_band(b, false, event == b.fraction_up ? 1 : -1, host);
    }
    // Index 0 of each pair is the up event and index 1 the down event, here and in the ADF loop
    // below.
    for (std::size_t d = 0; d < kTransponderDigits.size(); ++d)
        for (int k = 0; k < 2; ++k)
            if (event == kTransponderDigits[d][k]) step_transponder(d, k == 0 ? 1 : -1, host);
    for (const AdfSet& set : kAdfs)
        for (std::size_t d = 0; d < set.digits.size(); ++d)
            for (int k = 0; k < 2; ++k)
                if (event == set.digits[d][k]) step_adf(set, d, k == 0 ? 1 : -1, host);

    switch (event) {
        case kBarometerSet: {
            // The value is read as signed sixteenths: 16212 is 1013.25 millibars, or about 29.92
            // inches. Both tokens are written together so that they agree.
            const double millibars = static_cast<double>(static_cast<std::int32_t>(value)) / 16;
            host.set_token(kBarometerMillibars, millibars);
            host.set_token(kBarometerInches, millibars * kInchesPerMillibar);
            break;
        }
        case kCourseSet:
            // 360 becomes 0, so the stored course runs from 0 to 359.
            host.set_token(kCourse, value % 360);
            break;
        case kCabinLightToggle:
            host.set_calc(kCabinLight, is_on(host.calc(kCabinLight)) ? 0 : 1);
            break;
        case kGearUp:
            host.set_token(kGearHandle, 0);
            break;
        case kGearDownEvent:
            host.set_token(kGearHandle, 1);
            break;
        case kFlapsUp:
            host.set_token(kFlapHandleToken, 0);
            break;
        case kFlapsDown:
            host.set_token(kFlapHandleToken, kFlapHandle.back());
            break;
        case kFlapsIncrement: {
            const double h = flap_handle(host);
            // A handle within 0.5 of a notch counts as standing on it, so the search moves to the
            // next one rather than back to the same. Past the last notch nothing is written.
            const auto next =
                std::find_if(kFlapHandle.begin(), kFlapHandle.end(), [h](double n) { return n > h + 0.5; });
            if (next != kFlapHandle.end()) host.set_token(kFlapHandleToken, *next);
            break;
        }
        case kFlapsDecrement: {
            const double h = flap_handle(host);
            // Searches from the top down for the nearest lower notch, with the same tolerance.
            const auto prev =
                std::find_if(kFlapHandle.rbegin(), kFlapHandle.rend(), [h](double n) { return n < h - 0.5; });
            if (prev != kFlapHandle.rend()) host.set_token(kFlapHandleToken, *prev);
            break;
        }
        case kAirbrakesOutEvent:
            host.set_token(kAirbrakeCommand, kAirbrakeOut);
            break;
        case kAirbrakesIn:
            host.set_token(kAirbrakeCommand, 0);
            break;
        case kSpoilersSet:
            // The cast to signed turns 0xFFFFFFFF into -1, which the clamp makes 0; read as
            // unsigned it would command full airbrakes.
            host.set_token(kAirbrakeCommand,
                           std::clamp(static_cast<double>(static_cast<std::int32_t>(value)), 0.0, kAirbrakeOut));
            break;
        case kHydraulicSupplyToggle:
            // Flips the switch only; the supply level follows gradually in advance.
            hydraulic_supply_on_ = !hydraulic_supply_on_;
            break;
        case kHoursDown:
        case kHoursUp:
        case kMinutesDown:
        case kMinutesUp: {
            // Hours and minutes wrap separately: 59 minutes up gives 0 and leaves the hour alone.
            // The changed tokens are how advance notices a new setting.
            const int h = wrap(static_cast<int>(std::clamp(finite_or(host.token(kHours), 0), 0.0, 23.0)), 0, 23);
            const int m = wrap(static_cast<int>(std::clamp(finite_or(host.token(kMinutes), 0), 0.0, 59.0)), 0, 59);
            const int dh = event == kHoursUp ? 1 : event == kHoursDown ? -1 : 0;
            const int dm = event == kMinutesUp ? 1 : event == kMinutesDown ? -1 : 0;
            host.set_token(kHours, wrap(h + dh, 0, 23));
            host.set_token(kMinutes, wrap(m + dm, 0, 59));
            break;
        }
        default:
            break;
    }
}

void Aircraft::advance(double seconds, AircraftValues& host) {
    // Taken and cleared before the time check, so a request lasts for one call even if that call
    // returns early. The event must come again to keep the starter turning.
    const std::array<bool, 2> starter = starter_;
    starter_ = {false, false};
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    const double dt = seconds;

    for (std::size_t i = 0; i < kEngines.size(); ++i) advance_engine(kEngines[i], starter[i], dt, host);

    // Gear: the legs travel to the handle; weight on the wheels keeps them down.
    const bool on_ground = host.token(kOnGround) == 1.0;
    const bool down = is_on(host.token(kGearHandle));
    // With the handle up on the ground the legs hold their position. Otherwise each covers its
    // full travel in kGearTravelTime seconds.
    for (std::uint32_t leg : kGearLegs)
        if (down || !on_ground)
            host.set_token(leg, approach(host.token(leg), down ? kGearDown : 0.0, kGearDown / kGearTravelTime * dt));

    // Hydraulic supply level, and the flaps moving at the speed it gives.
    const double supply =
        approach(std::clamp(finite_or(host.token(kHydraulicSupply), 0), 0.0, 1.0), hydraulic_supply_on_ ? 1.0 : 0.0,
                 (hydraulic_supply_on_ ? kSupplyRise : kSupplyFall) * dt);
    // Written before the flaps are moved, which use this step's level. At 0 their step is 0 and
    // they stay where they are.
    host.set_token(kHydraulicSupply, supply);
    const double flap_target = flap_angle_for(flap_handle(host));
    // Each side moves from its own token, so sides that start at different angles meet at the
    // target.
    for (std::uint32_t angle : kFlapAngles)
        host.set_token(angle, approach(host.token(angle), flap_target, kFlapRate * supply * dt));

    const double airbrake = std::clamp(finite_or(host.token(kAirbrakeCommand), 0), 0.0, kAirbrakeOut);
    // The travel rate is fixed and, unlike that of the flaps, does not depend on the hydraulic
    // supply.
    for (std::uint32_t side : kAirbrakes)
        host.set_token(side, approach(host.token(side), airbrake, kAirbrakeOut / kAirbrakeTravelTime * dt));

    // The clock: a time of day set by hand (tokens 3 and 4) is taken up, then runs on.
    const double hours = host.token(kHours), minutes = host.token(kMinutes);
    // A token that differs from what was last written means the clock was set, and the time
    // restarts at that minute with zero seconds. If both match, time_of_day_ is kept, because it
    // holds the seconds that the tokens lack.
    if (hours != clock_written_[0] || minutes != clock_written_[1])
        time_of_day_ =
            std::clamp(finite_or(hours, 0), 0.0, 23.0) * 3600 + std::clamp(finite_or(minutes, 0), 0.0, 59.0) * 60;
    // Wraps at midnight, also for a step longer than a day.
    time_of_day_ = std::fmod(time_of_day_ + dt, 86400.0);
    // Whole numbers are stored and written, so the next call can compare them exactly. 49530
    // seconds gives 13 hours and 45 minutes; the remaining 30 seconds stay in time_of_day_.
    clock_written_ = {std::floor(time_of_day_ / 3600), std::floor(std::fmod(time_of_day_, 3600) / 60)};
    host.set_token(kHours, clock_written_[0]);
    host.set_token(kMinutes, clock_written_[1]);
}

}  // namespace acpx::host
