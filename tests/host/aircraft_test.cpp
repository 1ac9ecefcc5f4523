// The simple aircraft behind the host: each key event against the token it moves, and
// the engines, tanks, gear, flaps and airbrakes over time.
#include "host/aircraft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/cases.h"

namespace acpx::host {
namespace {

using namespace aircraft;

// Tokens and calculator answers held in maps, 0 until set.
class Values final : public AircraftValues {
public:
    // A lookup by find keeps the map unchanged, so a token nobody wrote reads 0 without being
    // created. Tests that expect 0 therefore also pass for a token that was never written.
    double token(std::uint32_t id) const override {
        auto it = tokens.find(id);
        return it == tokens.end() ? 0.0 : it->second;
    }
    void set_token(std::uint32_t id, double value) override { tokens[id] = value; }
    double calc(std::string_view e) const override {
        auto it = calcs.find(std::string(e));
        return it == calcs.end() ? 0.0 : it->second;
    }
    void set_calc(std::string_view e, double value) override { calcs[std::string(e)] = value; }
    // The interface has no way to read these back, so tests look in the named map directly.
    void set_named(std::string_view name, double value) override { named[std::string(name)] = value; }

    std::map<std::uint32_t, double> tokens;
    std::map<std::string, double> calcs;
    std::map<std::string, double> named;
};

// One key event and its effect: the tokens in before are set first, the event is sent with its
// value, and then the one token named here must read after. An empty before means that every token
// starts at 0.
struct EventCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, double>> before;
    std::uint32_t event, value;
    std::uint32_t token;
    double after;
};

class Events : public testing::TestWithParam<EventCase> {};

// The aircraft is new for each case and is never advanced, so the event has to move its token at
// once and from the host's values alone.
TEST_P(Events, MoveTheirToken) {
    const EventCase& c = GetParam();
    Values v;
    for (auto [id, value] : c.before) v.set_token(id, value);
    Aircraft a;
    a.key_event(c.event, c.value, v);
    EXPECT_DOUBLE_EQ(v.token(c.token), c.after);
}

// Packs four decimal digits, one to each group of four bits, highest first: bcd(1, 8, 2, 5) is
// 0x1825, the way the radio and transponder tokens hold 18.25 or 1825. Digits above 9 are not
// refused.
constexpr std::uint32_t bcd(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return a << 12 | b << 8 | c << 4 | d;
}

// Toggles take their old state from the token, and NaN there counts as off. The failure events
// toggle too: value 1 sets engine 1's failure but clears engine 2's. Flaps go to the next notch
// from wherever the handle is, so 7000 goes down to 9830. The barometer comes in sixteenths of a
// millibar, 16208 for 1013, and a course of 370 becomes 10. Radio digits wrap without a carry:
// 21.95 with the fraction up is 21.00, not 22.00. A frequency outside the band is first brought
// into it, as nav 1 from 0 ends at 08.05.
INSTANTIATE_TEST_SUITE_P(
    Aircraft, Events,
    testing::Values(
        EventCase{"battery_toggles_on", {}, 0x102C1, 0, 364, 1},
        EventCase{"battery_toggles_off", {{364, 1}}, 0x102C1, 0, 364, 0},
        EventCase{"master_toggles", {}, 0x102C2, 0, 363, 1},
        EventCase{"generator2_toggles_off", {{575, 1}}, 0x1033C, 0, 575, 0},
        EventCase{"gyro_toggles", {}, 0x102F5, 0, 740, 1},
        EventCase{"nan_switch_toggles_on", {{364, kNaN}}, 0x102C1, 0, 364, 1},
        EventCase{"beacon_toggles", {}, 0x102BF, 0, 368, 1},
        EventCase{"nav_lights_toggle", {{619, 1}}, 0x1034B, 0, 619, 0},
        EventCase{"second_light_on", {}, 0x10204, 0, 11, 1},
        EventCase{"landing_lights_off", {{14, 1}}, 0x1020C, 0, 14, 0},
        EventCase{"panel_lights_on", {}, 0x10208, 0, 10, 1}, EventCase{"parking_brake_toggles", {}, 0x10306, 0, 323, 1},
        EventCase{"parking_brake_other_event", {{323, 1}}, 0x100D8, 0, 323, 0},
        EventCase{"fuel_valve_2_toggles", {{896, 1}}, 0x103BF, 0, 896, 0},
        EventCase{"pitot_heat_on", {}, 0x10218, 0, 13, 1},
        EventCase{"engine2_anti_ice_by_value", {}, 0x103B9, 1, 884, 1},
        EventCase{"engine1_anti_ice_off", {{883, 1}}, 0x103B8, 0, 883, 0},
        EventCase{"structural_deice_toggles", {}, 0x10321, 0, 905, 1},
        EventCase{"engine1_fails", {}, 0x10309, 1, 564, 1},
        EventCase{"engine2_failure_cleared", {{574, 1}}, 0x1030A, 1, 574, 0},
        EventCase{"marker_audio_by_value", {{881, 1}}, 0x103AE, 0, 881, 0},
        EventCase{"com2_transmits", {{874, 1}}, 0x103A0, 0, 874, 0},
        EventCase{"receive_both_toggles", {}, 0x103A1, 0, 876, 1},
        EventCase{"autopilot_master_on", {}, 0x10100, 0, 103, 1},
        EventCase{"heading_hold_off", {{106, 1}}, 0x10117, 0, 106, 0},
        EventCase{"approach_holds_off", {{112, 1}}, 0x10116, 0, 112, 0},
        EventCase{"tank_selector_1_left_aux", {}, 0x101A7, 0, 307, 4},
        EventCase{"tank_selector_2_off", {{906, 3}}, 0x103D4, 0, 906, 0},
        EventCase{"mixture_rich", {}, 0x101C4, 0, 570, 1}, EventCase{"mixture_lean", {{560, 1}}, 0x101C3, 0, 560, 0},
        EventCase{"throttle_up_a_step", {{558, 0.5}}, 0x101AC, 0, 558, 0.55},
        EventCase{"throttle_up_stops_at_full", {{568, 0.98}}, 0x101B1, 0, 568, 1},
        EventCase{"throttle_down_stops_at_idle", {{558, 0.01}}, 0x101AE, 0, 558, 0},
        EventCase{"throttle_cut", {{568, 0.7}}, 0x101B4, 0, 568, 0},
        EventCase{"gear_up", {{331, 1}}, 0x1021F, 0, 331, 0}, EventCase{"gear_down", {}, 0x10220, 0, 331, 1},
        EventCase{"flaps_a_notch_down", {}, 0x100DE, 0, 328, 1820},
        EventCase{"flaps_from_between_notches", {{328, 7000}}, 0x100DE, 0, 328, 9830},
        EventCase{"flaps_down_at_full_stay", {{328, 16383}}, 0x100DE, 0, 328, 16383},
        EventCase{"flaps_a_notch_up", {{328, 9830}}, 0x100DF, 0, 328, 6553},
        EventCase{"flaps_up_at_zero_stay", {}, 0x100DF, 0, 328, 0},
        EventCase{"flaps_fully_up", {{328, 13107}}, 0x1003B, 0, 328, 0},
        EventCase{"flaps_fully_down", {}, 0x10043, 0, 328, 16383},
        EventCase{"airbrakes_out", {}, 0x10210, 0, 325, 16383},
        EventCase{"airbrakes_in", {{325, 16383}}, 0x10211, 0, 325, 0},
        EventCase{"spoilers_to_a_position", {}, 0x100FA, 7000, 325, 7000},
        EventCase{"barometer_in_millibars", {}, 0x101F8, 1013 * 16, 75, 1013},
        EventCase{"course_set", {}, 0x100B4, 370, 45, 10},
        EventCase{"com1_whole_up", {{23, bcd(1, 8, 2, 5)}}, 0x10065, 0, 23, bcd(1, 9, 2, 5)},
        EventCase{"com1_whole_wraps_at_the_top", {{23, bcd(3, 6, 0, 0)}}, 0x10065, 0, 23, bcd(1, 8, 0, 0)},
        EventCase{"com2_fraction_up", {{870, bcd(2, 1, 9, 5)}}, 0x10388, 0, 870, bcd(2, 1, 0, 0)},
        EventCase{"nav1_whole_down_wraps", {{24, bcd(0, 8, 5, 0)}}, 0x10068, 0, 24, bcd(1, 7, 5, 0)},
        EventCase{"nav2_fraction_down", {{27, bcd(1, 0, 0, 0)}}, 0x1006E, 0, 27, bcd(1, 0, 9, 5)},
        EventCase{"nav1_from_zero_comes_into_the_band", {}, 0x1006B, 0, 24, bcd(0, 8, 0, 5)},
        EventCase{"transponder_thousands_up", {{38, bcd(7, 0, 0, 0)}}, 0x10073, 0, 38, bcd(0, 0, 0, 0)},
        EventCase{"transponder_units_down", {{38, bcd(1, 2, 0, 0)}}, 0x1039A, 0, 38, bcd(1, 2, 0, 7)},
        EventCase{"transponder_non_octal_digit_as_7", {{38, bcd(1, 9, 0, 0)}}, 0x10074, 0, 38, bcd(1, 0, 0, 0)},
        EventCase{"clock_hours_down_wraps", {{3, 0}}, 0x10079, 0, 3, 23},
        EventCase{"clock_minutes_up_wraps_within_the_hour", {{3, 10}, {4, 59}}, 0x1007C, 0, 4, 0},
        EventCase{"unknown_event_changes_nothing", {{364, 1}}, 0x10001, 0, 364, 1}));

// Each step changes one digit and carries nothing into the next: tens up from 395.0 gives 305.0,
// not 405.0. The steps build on one another, since each event reads the answer the last one wrote,
// so their order matters.
TEST(AircraftEvents, AdfDigitsStepThroughTheCalculatorAnswer) {
    Values v;
    Aircraft a;
    const std::string adf1 = "(A:Adf active frequency:1,Kilohertz)";
    v.set_calc(adf1, 395.9);
    a.key_event(0x1039E, 0, v);  // tenths up wraps within the unit
    EXPECT_NEAR(v.calc(adf1), 395.0, 1e-9);
    a.key_event(0x10071, 0, v);  // tens up
    EXPECT_NEAR(v.calc(adf1), 305.0, 1e-9);
    a.key_event(0x10082, 0, v);  // hundreds down
    EXPECT_NEAR(v.calc(adf1), 205.0, 1e-9);
    // NaN must not survive the step. Set 2 below, never written and so 0, comes to the same 200
    // with its hundreds event.
    v.set_calc(adf1, kNaN);
    a.key_event(0x10070, 0, v);  // a broken answer counts as 0: hundreds come up to 100
    EXPECT_NEAR(v.calc(adf1), 200.0, 1e-9);
    a.key_event(0x103F0, 0, v);  // set 2 has its own frequency
    EXPECT_NEAR(v.calc("(A:Adf active frequency:2,Kilohertz)"), 200.0, 1e-9);
}

// The second event has to read back what the first one wrote, so the aircraft must use this exact
// expression text for both reading and writing.
TEST(AircraftEvents, CabinLightTogglesTheCalculatorAnswer) {
    Values v;
    Aircraft a;
    a.key_event(0x10413, 0, v);
    EXPECT_EQ(v.calc("(A:Light cabin,bool)"), 1.0);
    a.key_event(0x10413, 0, v);
    EXPECT_EQ(v.calc("(A:Light cabin,bool)"), 0.0);
}

// ---- Engines over time ----------------------------------------------------------------

// A parked aircraft, loaded, engine 1 fed from its left main tank with the mixture rich.
Values fuelled() {
    Values v;
    // Loading comes first so that it cannot overwrite the tokens set below. The aircraft that
    // loads is a temporary and each test flies its own, so everything that matters after loading
    // has to be in the values.
    Aircraft().load(v);
    v.set_token(60, 1);
    v.set_token(307, 2);
    v.set_token(895, 1);
    v.set_token(560, 1);
    return v;
}

// Runs `seconds` of 1/18 s steps, the starter event before each when `starter`.
void run(Aircraft& a, Values& v, double seconds, bool starter) {
    // The number of steps is cut to a whole number: 55 seconds are 990 steps. The starter event is
    // sent again before each one because a single advance uses it up.
    for (int i = 0; i < static_cast<int>(seconds * 18); ++i) {
        if (starter) a.key_event(0x102FC, 0, v);
        a.advance(1.0 / 18, v);
    }
}

// A token of 0 changes nothing and leaves the fuelled aircraft as it is, as in with_fuel.
struct StartCase {
    const char* name;
    std::uint32_t token;
    double value;  // set on a fuelled aircraft before the start
    bool lights;   // the engine lights and runs to idle
};

class Starts : public testing::TestWithParam<StartCase> {};

TEST_P(Starts, LightOnlyWithFuel) {
    const StartCase& c = GetParam();
    Values v = fuelled();
    if (c.token) v.set_token(c.token, c.value);
    Aircraft a;
    run(a, v, 55, true);  // the start panel's whole starter cycle
    // Half a minute without the starter tells the two outcomes apart: a lit engine holds idle by
    // itself, while one that was just being turned slows down again.
    run(a, v, 30, false);
    if (c.lights) {
        EXPECT_NEAR(v.token(625), kIdleN2, 1e-9);
        EXPECT_NEAR(v.token(638), kIdleFuelFlow, 1e-9);
        // The token is in degrees Rankine: divided by 1.8 it is kelvin, less 273.15 it is Celsius.
        // The limit of 300 Celsius is about 1032 in the token.
        EXPECT_GT(v.token(567) / 1.8 - 273.15, 300);
    } else {
        EXPECT_LT(v.token(625), kStarterDryMax);  // run down again once the starter stopped
        EXPECT_EQ(v.token(638), 0);
    }
}

// Each refused case spoils one condition of the fuelled aircraft and leaves the others good, so a
// failure points at that condition. A mixture of 0.4 is still too lean to light, selector position
// 1 feeds the engine as well as 2 does, and NaN in the selector or mixture counts as no fuel.
INSTANTIATE_TEST_SUITE_P(
    Aircraft, Starts,
    testing::Values(StartCase{"with_fuel", 0, 0, true}, StartCase{"mixture_lean", 560, 0.4, false},
                    StartCase{"fuel_valve_closed", 895, 0, false}, StartCase{"selector_off", 307, 0, false},
                    StartCase{"selector_all", 307, 1, true}, StartCase{"tank_empty", 291, 0, false},
                    StartCase{"selector_nan", 307, kNaN, false}, StartCase{"mixture_nan", 560, kNaN, false}));

TEST(AircraftEngines, StarterAloneTurnsOverTensOfSecondsToItsDryLimit) {
    Values v;
    Aircraft a;
    // Nothing is loaded or switched on here, so there is no fuel and the starter is all that turns
    // the engine. The second run goes on from the speed the first one reached, 40 seconds in all.
    run(a, v, 10, true);
    EXPECT_NEAR(v.token(625), 10 * kStarterRate, 0.1);
    EXPECT_EQ(v.token(624), 0);  // N1 starts with N2 past 10 %
    run(a, v, 30, true);
    EXPECT_NEAR(v.token(625), kStarterDryMax, 1e-9);
    EXPECT_GT(v.token(624), 0);
    EXPECT_GT(v.token(562), 0);  // oil pressure follows the rotor
}

TEST(AircraftEngines, ThrottleMovesN2BetweenIdleAndTakeOffAndTheTankDrains) {
    Values v = fuelled();
    // Writing idle speed into the token is enough to have a running engine without a start,
    // because the aircraft takes the speed from the host's value.
    v.set_token(625, kIdleN2);
    Aircraft a;
    v.set_token(558, 1);
    const double level = v.token(291);
    run(a, v, 60, false);
    EXPECT_NEAR(v.token(625), kTakeOffN2, 1e-9);
    // Reading through the map's own operator gives 0 for a name never published, which fails the
    // comparison instead of throwing.
    EXPECT_NEAR(v.named["leftTurbineRPM"], kRpmAt100, 1e-9);
    EXPECT_NEAR(v.token(638), kTakeOffFuelFlow, 1e-9);
    // 7000 lb/h for a minute less the run-up: about 17 gallons of 1250.
    const double gallons = (level - v.token(291)) / kFullLevel * kMainCapacity;
    // The upper limit stands for take-off flow through the whole minute. The lower one leaves room
    // for the run-up from idle, when the engine burns less.
    EXPECT_GT(gallons, 14);
    EXPECT_LT(gallons, 17.5);
    v.set_token(558, 0);
    run(a, v, 20, false);
    EXPECT_NEAR(v.token(625), kIdleN2, 1e-9);
}

TEST(AircraftEngines, FuelCutStopsARunningEngine) {
    Values v = fuelled();
    v.set_token(625, kIdleN2);
    Aircraft a;
    // This sets the mixture token to 0, while the tank, selector and valve stay as they were. The
    // speed is compared exactly, so the run-down has to end at 0 and not just come near it.
    a.key_event(0x101C3, 0, v);  // lean
    run(a, v, 30, false);
    EXPECT_EQ(v.token(625), 0);
    EXPECT_EQ(v.token(638), 0);
}

TEST(AircraftEngines, AFailedEngineRunsDownWithFuelAndStaysOut) {
    Values v = fuelled();
    v.set_token(625, kIdleN2);
    Aircraft a;
    // The event toggles the failure token, so sending it a second time would repair the engine.
    // Fuel stays available throughout, which leaves the failure as the one reason for the engine
    // to stop and not light again.
    a.key_event(0x10309, 1, v);
    run(a, v, 30, false);
    EXPECT_EQ(v.token(625), 0);
    EXPECT_EQ(v.token(638), 0);
    run(a, v, 30, true);  // the starter turns it, but it does not light
    EXPECT_NEAR(v.token(625), kStarterDryMax, 1e-9);
    EXPECT_EQ(v.token(638), 0);
}

TEST(AircraftEngines, AnEngineRunsOutOfFuel) {
    Values v = fuelled();
    v.set_token(625, kIdleN2);
    v.set_token(291, 1000);  // a few pounds left
    Aircraft a;
    run(a, v, 60, false);
    // The level must end at exactly 0: the last step may not draw the tank below empty. The speed
    // need just be under light-off, as part of the minute goes on burning what was left.
    EXPECT_EQ(v.token(291), 0);
    EXPECT_LT(v.token(625), kLightOffN2);
}

TEST(AircraftEngines, HostValuesThatAreNotNumbersCountAsZero) {
    Values v = fuelled();
    // These are values the aircraft reads, among them N2, the throttle and the fuel weight. One
    // NaN taken into a sum would stay in the tokens from step to step, so the results are tested
    // after 18 steps.
    for (std::uint32_t t : {625u, 558u, 567u, 561u, 341u, 306u}) v.set_token(t, kNaN);
    Aircraft a;
    run(a, v, 1, true);
    for (std::uint32_t t : {624u, 625u, 567u, 561u, 562u, 638u}) EXPECT_TRUE(std::isfinite(v.token(t))) << t;
    // Infinity gets past a test for NaN alone, and the enormous step would overflow any movement
    // that is not limited.
    v.set_token(625, kInf);
    a.advance(1e300, v);
    EXPECT_TRUE(std::isfinite(v.token(625)));
}

TEST(Aircraft, MovesOnlyWithTheClock) {
    Values v = fuelled();
    Aircraft a;
    a.key_event(0x102FC, 0, v);
    a.advance(0, v);  // no time: nothing, and the starter event is used up
    a.advance(-5, v);
    a.advance(kNaN, v);
    EXPECT_EQ(v.token(625), 0);
    // Had the starter event outlived the three calls above, this second would turn the engine and
    // N2 would leave 0.
    a.advance(1, v);
    EXPECT_EQ(v.token(625), 0);
}

// ---- Airframe over time ---------------------------------------------------------------

TEST(AircraftAirframe, GearTravelsToTheHandleButStaysDownOnTheGround) {
    Values v;
    Aircraft a;
    a.load(v);
    v.set_token(60, 1);
    a.key_event(0x1021F, 0, v);  // up, on the ground: the legs stay down
    a.advance(kGearTravelTime, v);
    EXPECT_EQ(v.token(333), kGearDown);
    // The handle is still up from the event on the ground, so the legs start to move as soon as
    // the aircraft is airborne, with no second event.
    v.set_token(60, 0);
    a.advance(kGearTravelTime / 2, v);
    for (std::uint32_t leg : {332u, 333u, 334u}) EXPECT_NEAR(v.token(leg), kGearDown / 2, 1e-6);
    // Half the travel is left and a whole travel time is given, so the legs must stop at 0 and not
    // run past it.
    a.advance(kGearTravelTime, v);
    EXPECT_EQ(v.token(333), 0);
    a.key_event(0x10220, 0, v);  // down again
    a.advance(kGearTravelTime, v);
    EXPECT_EQ(v.token(333), kGearDown);
}

TEST(AircraftAirframe, FlapsFollowTheHandleAtTheHydraulicSupplysSpeed) {
    Values v;
    Aircraft a;
    // Loading sets the hydraulic supply level to 1, which the flaps need for their full speed in
    // the first check.
    a.load(v);
    a.key_event(0x100DE, 0, v);
    a.key_event(0x100DE, 0, v);  // second notch: 10 degrees
    a.advance(2, v);
    EXPECT_NEAR(v.token(907), 2 * kFlapRate, 1e-9);
    EXPECT_NEAR(v.token(908), 2 * kFlapRate, 1e-9);
    a.advance(10, v);
    EXPECT_NEAR(v.token(907), 10, 1e-9);
    // The supply switched off: its level falls and the flaps slow down to a stop.
    a.key_event(0x10305, 0, v);
    a.advance(1, v);
    EXPECT_NEAR(v.token(824), 1 - kSupplyFall, 1e-9);
    // The level is put straight to 0 instead of waiting for it to fall. The handle then goes fully
    // down, yet five seconds must not move the flaps from 10 degrees.
    v.set_token(824, 0);
    a.key_event(0x10043, 0, v);
    a.advance(5, v);
    EXPECT_NEAR(v.token(907), 10, 1e-9);
    a.key_event(0x10305, 0, v);  // on again: the level rises and the flaps move
    a.advance(5, v);
    // How far they get depends on how fast the level comes back, so the test asks just for
    // movement.
    EXPECT_GT(v.token(907), 10);
}

TEST(AircraftAirframe, AirbrakesTravelToTheirCommand) {
    Values v;
    Aircraft a;
    a.key_event(0x10210, 0, v);
    // A quarter of the travel time gives a quarter of the travel on both sides. The way back then
    // has four times the time it needs and must stop at 0.
    a.advance(kAirbrakeTravelTime / 4, v);
    EXPECT_NEAR(v.token(326), kAirbrakeOut / 4, 1e-6);
    EXPECT_NEAR(v.token(327), kAirbrakeOut / 4, 1e-6);
    a.key_event(0x10211, 0, v);
    a.advance(kAirbrakeTravelTime, v);
    EXPECT_EQ(v.token(326), 0);
}

TEST(AircraftClock, RunsWithTheHostAndTakesUpATimeSetByHand) {
    Values v;
    Aircraft a;
    v.set_token(3, 9);
    v.set_token(4, 59);
    // Half a minute shows in neither token, but it has to be kept: the second half minute
    // completes it and takes 9:59 to 10:00.
    a.advance(30, v);
    EXPECT_EQ(v.token(3), 9);
    EXPECT_EQ(v.token(4), 59);
    a.advance(30, v);
    EXPECT_EQ(v.token(3), 10);
    EXPECT_EQ(v.token(4), 0);
    // The clock must go on from the tokens and not from a time of its own. A minute after 23:59
    // both the hour and the minute are back at 0.
    v.set_token(3, 23);
    v.set_token(4, 59);
    a.advance(60, v);
    EXPECT_EQ(v.token(3), 0);
    EXPECT_EQ(v.token(4), 0);
}

TEST(Aircraft, LoadFillsTheTanksPutsItOnItsGearAndLeavesTheRestAlone) {
    Values v;
    // Set before loading to show that a switch the aircraft does not load keeps its position.
    v.set_token(364, 1);
    Aircraft().load(v);
    // The main tank's level is a share of kFullLevel, while 294 holds a capacity in gallons, so
    // the two are not to be compared directly.
    EXPECT_DOUBLE_EQ(v.token(291), kMainFill * kFullLevel);
    EXPECT_DOUBLE_EQ(v.token(294), kAuxCapacity);
    EXPECT_DOUBLE_EQ(v.token(306), kFuelWeight);
    EXPECT_DOUBLE_EQ(v.token(824), 1);
    EXPECT_EQ(v.token(331), 1);
    for (std::uint32_t leg : {332u, 333u, 334u}) EXPECT_EQ(v.token(leg), kGearDown);
    EXPECT_EQ(v.token(364), 1);
    EXPECT_EQ(v.token(625), 0);
}

}  // namespace
}  // namespace acpx::host
