// The airspeed indicator's and the Mach meter's rules as tables of cases: the needle's
// climb and fall, the reference speeds over the weight range and the flap bands, the card
// digits (limited to the card's 100 to 199 knots), the call-out thresholds and their
// clearing, and the Mach needle's slew and run-down.
#include "instruments/airspeed.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- Airspeed needle ---------------------------------------------------------------------

TEST(AirspeedNeedle, ClimbsTenKnotsAnUpdateFromRestAndFallsAtOnce) {
    // Twelve steps of ten take the needle from 0 to the reading of 120, and the thirteenth update
    // shows that it stays there. The speed is also split for the tape, 120 into 1 hundred and 20
    // knots within it. A lower reading is taken over in a single update, so 60 gives 0 hundreds
    // and a tape position of (100 - 60) / 10 = 4.
    Ias ias{};
    AirspeedNeedle n;
    // The start is set by hand because a fresh Ias does not rest at 0: the infinite reading
    // further down expects 50 after one step of ten, so the needle there begins at 40.
    ias.airspeed_shown = 0;
    std::vector<double> shown;
    for (int k = 0; k < 13; ++k) {
        update_airspeed_needle(ias, n, 120);
        shown.push_back(ias.airspeed_shown);
    }
    EXPECT_EQ(shown, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 120}));
    EXPECT_EQ(n.hundreds, 1u);
    EXPECT_DOUBLE_EQ(n.within_hundred, 20);
    update_airspeed_needle(ias, n, 60);
    EXPECT_EQ(ias.airspeed_shown, 60);
    EXPECT_EQ(n.hundreds, 0u);
    EXPECT_DOUBLE_EQ(tens_tape(n), 4);
}

// Readings that put the needle at rest, 25 knots being the highest tried here. Not-a-number has
// its own case because it fails ordinary comparisons in both directions.
struct RestCase {
    const char* name;
    double airspeed;
};
class AirspeedAtRest : public ::testing::TestWithParam<RestCase> {};
TEST_P(AirspeedAtRest, PutsTheNeedleOnZeroAndFreezesTheTape) {
    Ias ias{};
    // The tape starts at 142 knots, which none of the readings would produce. Finding 1 and 42
    // again afterwards proves that the update leaves this split alone while it sets airspeed_shown
    // to 0.
    AirspeedNeedle n{.hundreds = 1, .within_hundred = 42};
    update_airspeed_needle(ias, n, GetParam().airspeed);
    EXPECT_EQ(ias.airspeed_shown, 0);
    EXPECT_EQ(n.hundreds, 1u);
    EXPECT_EQ(n.within_hundred, 42);
}
INSTANTIATE_TEST_SUITE_P(Readings, AirspeedAtRest,
                         ::testing::Values(RestCase{"standing_still", 0}, RestCase{"at_25_knots", 25},
                                           RestCase{"negative", -30}, RestCase{"not_a_number", kNaN},
                                           RestCase{"minus_infinity", -kInf}));

// Converting a double that is out of an integer's range is undefined in C++, so the step has to
// limit such a reading before it splits the speed into hundreds. The needle then goes 40, 50, 60
// as it would for an ordinary high speed.
TEST(AirspeedNeedle, AnInfiniteReadingClimbsTenAnUpdateWithoutUndefinedBehaviour) {
    Ias ias{};
    AirspeedNeedle n;
    update_airspeed_needle(ias, n, kInf);
    EXPECT_EQ(ias.airspeed_shown, 50);
    update_airspeed_needle(ias, n, 1e300);
    EXPECT_EQ(ias.airspeed_shown, 60);
}

struct TapeCase {
    const char* name;
    double within, tape;
};
// The tape position is (100 - within) / 10, so 37 knots gives 6.3. It has a floor of 0:
// within_hundred may pass 100 during a climb, and 105 would otherwise give -0.5.
class TensTape : public ::testing::TestWithParam<TapeCase> {};
TEST_P(TensTape, RunsFromTenAtTheHundredToZero) {
    EXPECT_NEAR(tens_tape({.hundreds = 1, .within_hundred = GetParam().within}), GetParam().tape, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Speeds, TensTape,
                         ::testing::Values(TapeCase{"on_the_hundred", 0, 10}, TapeCase{"at_37_knots", 37, 6.3},
                                           TapeCase{"just_below_the_next", 99.999, 0.0001},
                                           TapeCase{"past_the_hundred_while_climbing", 105, 0}));

// ---- Reference speeds and the card -----------------------------------------------------------

struct SpeedCase {
    const char* name;
    double weight, flaps;
    bool airbrakes;
    double vrf, vr, vapp, v1;
    std::int32_t vr_whole;
};
// VRF rises in a straight line with the weight, 62 + 0.0014375 knots per kilogram, so 40000 kg
// gives 62 + 57.5 = 119.5. The other speeds are offsets from it, and V1 stays 10 knots below VR in
// each case.
class ReferenceSpeedsOf : public ::testing::TestWithParam<SpeedCase> {};
TEST_P(ReferenceSpeedsOf, FollowTheWeightAndTheFlaps) {
    const SpeedCase& c = GetParam();
    const ReferenceSpeeds s = reference_speeds(c.weight, c.flaps, c.airbrakes);
    EXPECT_DOUBLE_EQ(s.vrf, c.vrf);
    EXPECT_DOUBLE_EQ(s.vr, c.vr);
    EXPECT_DOUBLE_EQ(s.vapp, c.vapp);
    EXPECT_DOUBLE_EQ(s.v1, c.v1);
    // The whole-knot VR is cut off, not rounded: 151.75 becomes 151. The VR call-out compares with
    // this value, so rounding would move its threshold.
    EXPECT_EQ(s.vr_whole, c.vr_whole);
}
// At 40 t the flap bands show as offsets from 119.5. VR adds 15 up to flaps 4, 9 at 4.5 and 5 from
// 15 on. Vapp adds 15, 10, 4, 2 and 0 at flaps 4, 15, 25, 30 and 37, and is 5 below VRF at 45.
// Airbrakes out at 37 raise Vapp by 5 knots and leave VR as it was.
INSTANTIATE_TEST_SUITE_P(
    WeightsAndFlaps, ReferenceSpeedsOf,
    ::testing::Values(SpeedCase{"42t_flaps_up", 42000, 0, false, 122.375, 137.375, 137.375, 127.375, 137},
                      SpeedCase{"40t_flaps_4", 40000, 4, false, 119.5, 134.5, 134.5, 124.5, 134},
                      SpeedCase{"40t_flaps_just_past_4", 40000, 4.5, false, 119.5, 128.5, 134.5, 118.5, 128},
                      SpeedCase{"40t_flaps_15", 40000, 15, false, 119.5, 124.5, 129.5, 114.5, 124},
                      SpeedCase{"40t_flaps_25", 40000, 25, false, 119.5, 124.5, 123.5, 114.5, 124},
                      SpeedCase{"40t_flaps_30", 40000, 30, false, 119.5, 124.5, 121.5, 114.5, 124},
                      SpeedCase{"40t_flaps_37_airbrakes_in", 40000, 37, false, 119.5, 124.5, 119.5, 114.5, 124},
                      SpeedCase{"40t_flaps_37_airbrakes_out", 40000, 37, true, 119.5, 124.5, 124.5, 114.5, 124},
                      SpeedCase{"40t_flaps_45", 40000, 45, false, 119.5, 124.5, 114.5, 114.5, 124},
                      SpeedCase{"heavy_52t_flaps_up", 52000, 0, false, 136.75, 151.75, 151.75, 141.75, 151},
                      // A failed weight expression reads 0 kg.
                      SpeedCase{"no_weight", 0, 0, false, 62, 77, 77, 67, 77}));

struct CardCase {
    const char* name;
    double knots;
    int tens, units;
};
// A row holds the tens and units digits of the speed after it is limited to 100 to 199 and cut to
// whole knots: 122.375 gives 2 and 2, 254 gives 9 and 9. Not-a-number falls to the low end.
class CardRowOf : public ::testing::TestWithParam<CardCase> {};
TEST_P(CardRowOf, ShowsTheSpeedWithinTheCardsRange) {
    const CardRow r = card_row(GetParam().knots);
    EXPECT_EQ(r.tens, GetParam().tens);
    EXPECT_EQ(r.units, GetParam().units);
}
INSTANTIATE_TEST_SUITE_P(Speeds, CardRowOf,
                         ::testing::Values(CardCase{"vrf_at_42t", 122.375, 2, 2}, CardCase{"vapp_119_5", 119.5, 1, 9},
                                           CardCase{"on_the_hundred", 100, 0, 0}, CardCase{"top_of_card", 199.9, 9, 9},
                                           // Below 100 or from 200 knots no digit leaves 0..9.
                                           CardCase{"failed_weight_vrf_62", 62, 0, 0},
                                           CardCase{"rotation_at_95", 95, 0, 0}, CardCase{"at_200", 200, 9, 9},
                                           CardCase{"at_254", 254, 9, 9}, CardCase{"negative", -40, 0, 0},
                                           CardCase{"not_a_number", kNaN, 0, 0}, CardCase{"infinite", kInf, 9, 9}));

TEST(SpeedCard, ShowsVrOnTheGroundAndVappInFlight) {
    // With flaps 37 and the airbrakes in, VR is 124.5 and Vapp 119.5, so the lower row has to
    // change from 24 to 19 when the ground flag drops. The upper row keeps its 19.
    const ReferenceSpeeds s = reference_speeds(40000, 37, false);
    const SpeedCard ground = speed_card(s, true), flight = speed_card(s, false);
    EXPECT_TRUE(ground.lower_is_vr);
    EXPECT_EQ(ground.lower.tens, 2);
    EXPECT_EQ(ground.lower.units, 4);
    EXPECT_FALSE(flight.lower_is_vr);
    EXPECT_EQ(flight.lower.tens, 1);
    EXPECT_EQ(flight.lower.units, 9);
    EXPECT_EQ(flight.upper.tens, 1);
    EXPECT_EQ(flight.upper.units, 9);
}

// ---- Call-outs ---------------------------------------------------------------------------

struct CalloutCase {
    const char* name;
    double airspeed;
    bool ground;
    double throttle1, throttle2;
    bool v80, v1, vr;
};
class FirstCallouts : public ::testing::TestWithParam<CalloutCase> {};
TEST_P(FirstCallouts, ComeAtTheirThresholdsOnTheTakeOffRun) {
    const CalloutCase& c = GetParam();
    const ReferenceSpeeds s = reference_speeds(42000, 0, false);  // V1 127.375, VR 137
    // Fresh marks for each case: nothing has been called yet, so one update reports each threshold
    // already passed, and at 137 knots the three calls fall due together.
    Callouts marks;
    const CalloutsDue due = step_callouts(marks, s, c.airspeed, c.ground, c.throttle1, c.throttle2);
    EXPECT_EQ(due.v80, c.v80);
    EXPECT_EQ(due.v1, c.v1);
    EXPECT_EQ(due.vr, c.vr);
}
// V80 and V1 come exactly at their speeds, VR already at the whole 137 although VR itself is
// 137.375. One throttle at 0.8 is enough, and a not-a-number throttle or airspeed calls nothing.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, FirstCallouts,
    ::testing::Values(CalloutCase{"below_80", 79.9, true, 1, 1, false, false, false},
                      CalloutCase{"at_80", 80, true, 1, 1, true, false, false},
                      CalloutCase{"just_below_v1", 127.3, true, 1, 1, true, false, false},
                      CalloutCase{"at_v1", 127.375, true, 1, 1, true, true, false},
                      CalloutCase{"at_vr_whole_knots", 137, true, 1, 1, true, true, true},
                      CalloutCase{"one_throttle_at_0_8", 90, true, 0.2, 0.8, true, false, false},
                      CalloutCase{"throttles_below_0_8", 140, true, 0.79, 0.79, false, false, false},
                      CalloutCase{"airborne", 140, false, 1, 1, false, false, false},
                      CalloutCase{"throttle_not_a_number", 140, true, kNaN, kNaN, false, false, false},
                      CalloutCase{"airspeed_not_a_number", kNaN, true, 1, 1, false, false, false}));

TEST(Callouts, EachComesOncePerRunAndAgainAfterARejectedTakeOff) {
    const ReferenceSpeeds s = reference_speeds(42000, 0, false);
    Callouts marks;
    int calls = 0;
    // The marks outlive each step, which is what keeps a call from repeating. In steps of 5 knots
    // the calls come at 80, at 130 for V1 and at 140 for VR.
    const auto run = [&](double a, bool ground, double throttle) {
        const CalloutsDue d = step_callouts(marks, s, a, ground, throttle, throttle);
        calls += d.v80 + d.v1 + d.vr;
    };
    for (double a = 60; a <= 150; a += 5) run(a, true, 1);
    EXPECT_EQ(calls, 3);
    run(100, true, 1);  // slowing on the runway with the throttles still forward
    EXPECT_EQ(calls, 3);
    run(100, true, 0.1);  // throttles back: rejected take-off
    for (double a = 60; a <= 150; a += 5) run(a, true, 1);
    EXPECT_EQ(calls, 6);
    run(150, false, 1);  // airborne: the marks clear
    // Back on the ground at 150 with cleared marks, the three calls come in this one update,
    // taking the count from 6 to 9.
    run(150, true, 1);
    EXPECT_EQ(calls, 9);
}

// ---- Mach meter --------------------------------------------------------------------------

struct MachCase {
    const char* name;
    double needle, host_mach;
    std::int32_t failure;
    double next;
};
// A working needle climbs at most 10 an update and drops to a lower goal at once. A failed one
// ignores the reading and falls 10 an update with a floor of 0, so 4 ends at 0 and not at -6.
class MachNeedle : public ::testing::TestWithParam<MachCase> {};
TEST_P(MachNeedle, SlewsToTheReadingAndRunsDownOnAFailure) {
    const MachCase& c = GetParam();
    EXPECT_DOUBLE_EQ(step_mach_needle(c.needle, c.host_mach, c.failure), c.next);
}
// Just the failure value 1 runs the needle down; 2 still climbs toward the goal. A not-a-number
// reading gives a goal of 0, which the needle takes in one update, from 500 to 0.
INSTANTIATE_TEST_SUITE_P(Readings, MachNeedle,
                         ::testing::Values(MachCase{"rising_10_an_update", 0, 15100, 0, 10},  // goal 750
                                           MachCase{"within_10_meets_the_goal", 745, 15100, 0, 750},
                                           MachCase{"falls_to_the_goal_at_once", 800, 15100, 0, 750},
                                           MachCase{"at_or_below_3000_the_goal_is_0", 300, 3000, 0, 0},
                                           MachCase{"failed_runs_down_10", 750, 15100, 1, 740},
                                           MachCase{"failed_stops_at_0", 10, 15100, 1, 0},
                                           MachCase{"failed_from_4", 4, 15100, 1, 0},
                                           MachCase{"other_failure_values_count_as_working", 0, 15100, 2, 10},
                                           MachCase{"reading_not_a_number", 500, kNaN, 0, 0}));

}  // namespace
}  // namespace acpx
