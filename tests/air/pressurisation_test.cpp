// The cabin pressure's rules, case by case: the controller's knobs and disc, the cabin
// rate in each limiter mode, the limiter's timer, the cabin altitude over time, the
// differential pressure, the ground depressurisation valve's travel and the low-pressure
// warning.
#include "systems/air/pressurisation.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/cases.h"

namespace acpx {
namespace {

// Air from the left side: pack and bleed master valves fully open, engine bleed there.
Air supplied() {
    // Side::left alone is filled in, which is enough for supply; the right side keeps its
    // defaults. All three values have to hold together: the temperature tests show that a master
    // valve at 99 already counts as no air.
    Air air;
    air.pack_valve[Side::left] = 255;
    air.master_valve[Side::left] = 100;
    air.bleed_available[Side::left] = 1;
    return air;
}

// Powered by default, so a test names the bus only when it wants it dead; flag() turns the bool
// into the number the field holds.
Elec dc(bool powered = true) {
    Elec elec;
    elec.dc_bus_powered = flag(powered);
    return elec;
}

// Sealed flight: on_ground is exactly 0 and the door exactly 0. Any other door value makes the
// cabin count as unsealed, as the door cases below show with 0.3 and 0.5.
constexpr CabinOutside kCruise{.on_ground = 0.0, .altitude = 30000, .door = 0.0};
// on_ground must be exactly 1 for the ground. The 500 ft is the field's altitude, which a landed
// cabin returns to.
constexpr CabinOutside kOnGround{.on_ground = 1.0, .altitude = 500, .door = 0.0};

// ---- The controller --------------------------------------------------------------------------

TEST(CabinController, SettingsStepAndStopAtTheirEnds) {
    Air air;
    // The clicks outnumber the steps on purpose, so the surplus ones push against the end. Going
    // down, 150 clicks must cover 11,000 ft, so a click is worth at least 74 ft.
    for (int i = 0; i < 150; ++i) step_cabin_alt_setting(air, +1);
    EXPECT_EQ(air.cabin_alt_setting, 10000);
    for (int i = 0; i < 150; ++i) step_cabin_alt_setting(air, -1);
    EXPECT_EQ(air.cabin_alt_setting, -1000);
    // The same for the rate: from 2000 down to 50 is 1950 ft/min in at most 50 clicks, so at least
    // 39 a click. The lower end is 50, not 0, so a set rate still moves the cabin.
    for (int i = 0; i < 50; ++i) step_cabin_rate_setting(air, +1);
    EXPECT_EQ(air.cabin_rate_setting, 2000);
    for (int i = 0; i < 50; ++i) step_cabin_rate_setting(air, -1);
    EXPECT_EQ(air.cabin_rate_setting, 50);
}

// The last field is the rotation the disc had before the call. It matters only for settings above
// 9000 ft, where it is returned unchanged.
struct DiscCase {
    const char* name;
    std::int16_t setting;
    float last;
    float rotation;
};

class Disc : public ::testing::TestWithParam<DiscCase> {};

// The tolerance covers float rounding of the factor 1.4372; the rotations themselves run to about
// 259.
TEST_P(Disc, RotationForTheSetting) {
    const DiscCase& c = GetParam();
    EXPECT_NEAR(disc_rotation(c.setting, c.last), c.rotation, 1e-3);
}

// The rotation is the setting divided by 50, times 1.4372: 4000 ft gives 80 * 1.4372 = 114.976,
// and -1000 ft gives -28.744. At 9000 ft it reaches 180 * 1.4372 = 258.696, so the 258.7 passed in
// at 9500 ft stands for a disc resting at its end. The first case passes 7 as the last place to
// prove that it is ignored within the range.
INSTANTIATE_TEST_SUITE_P(Cases, Disc,
                         ::testing::Values(DiscCase{"sea_level_cabin_21000_ft_at_the_index", 0, 7, 0},
                                           DiscCase{"cabin_4000_ft_29000_ft", 4000, 0, 80 * 1.4372f},
                                           DiscCase{"lowest_setting_turns_back", -1000, 0, -20 * 1.4372f},
                                           DiscCase{"at_9000_ft_the_disc_ends", 9000, 0, 180 * 1.4372f},
                                           DiscCase{"above_9000_ft_it_keeps_its_last_place", 9500, 258.7f, 258.7f}),
                         [](const auto& info) { return info.param.name; });

// The ticks are handed in, so the test picks the exact edges. The first step must use up the
// request: if it stayed set, tick 140 would already count as another click and hide the disc.
TEST(CabinController, SecondDiscShowsFiftyTicksAfterTheLastClick) {
    SecondDisc disc;
    disc.requested = true;
    step_second_disc(disc, 100);
    EXPECT_TRUE(disc.shown);
    step_second_disc(disc, 140);
    EXPECT_TRUE(disc.shown);
    disc.requested = true;  // another click: hidden for one update, then 50 ticks again
    step_second_disc(disc, 141);
    EXPECT_FALSE(disc.shown);
    step_second_disc(disc, 142);
    EXPECT_TRUE(disc.shown);
    // The 50 ticks run from tick 142, when the disc came back, not from the click at 141: 191 is
    // 49 ticks on and still shown, 192 is 50 and hidden.
    step_second_disc(disc, 191);
    EXPECT_TRUE(disc.shown);
    step_second_disc(disc, 192);
    EXPECT_FALSE(disc.shown);
}

// ---- The cabin rate ----------------------------------------------------------------------

struct RateCase {
    // The mode is written as a bare number: 0 normal, 1 too high, 2 at the limit, 3 too low. The
    // vertical speed is a double so that fractions, infinities and NaN can go in, while the rate
    // comes out as a whole number.
    const char* name;
    std::uint8_t mode;
    float cabin;
    double vertical_speed;
    std::int16_t rate;
};

class Rate : public ::testing::TestWithParam<RateCase> {};

// Air supply and a sealed flight are fixed here, so the limiter mode alone picks the branch. The
// 6000 ft setting matters in normal mode; the set rate of 500 also bounds modes 1 and 3.
TEST_P(Rate, InFlightWithAirByLimiterMode) {
    const RateCase& c = GetParam();
    Air air = supplied();
    air.cabin_alt_setting = 6000;
    air.cabin_rate_setting = 500;
    air.diff_limit_mode = c.mode;
    air.cabin_altitude = c.cabin;
    EXPECT_EQ(cabin_rate(air, c.vertical_speed, kCruise), c.rate);
}

// Fractions are cut towards zero: 1234.9 gives 1234 and -1200.7 gives -1200. A vertical speed
// beyond 2000 either way is held at that end and returned as it is, so 2500 gives 2000 even in
// mode 3. Inside that range the set rate is the least climb in mode 1 (300 gives 500) and the
// least descent in mode 3 (1500 gives -500). NaN falls back to the set rate.
INSTANTIATE_TEST_SUITE_P(Cases, Rate,
                         ::testing::Values(RateCase{"normal_below_the_setting_climbs_at_the_set_rate", 0, 2000, 0, 500},
                                           RateCase{"normal_above_the_setting_descends", 0, 7000, 0, -500},
                                           RateCase{"normal_within_a_foot_holds", 0, 6000.5f, 0, 0},
                                           RateCase{"normal_one_foot_below_holds", 0, 5999, 0, 0},
                                           RateCase{"too_high_follows_a_faster_climb", 1, 2000, 1234.9, 1234},
                                           RateCase{"too_high_at_least_the_set_rate", 1, 2000, 300, 500},
                                           RateCase{"too_high_climb_limited_to_2000", 1, 2000, 3500, 2000},
                                           RateCase{"too_high_descent_limited_to_minus_2000", 1, 2000, -3500, -2000},
                                           RateCase{"too_high_vertical_speed_not_a_number", 1, 2000, kNaN, 500},
                                           RateCase{"at_the_limit_holds", 2, 2000, 1500, 0},
                                           RateCase{"too_low_descends_at_least_the_set_rate", 3, 2000, 0, -500},
                                           RateCase{"too_low_follows_a_faster_descent", 3, 2000, -1200.7, -1200},
                                           RateCase{"too_low_descent_limited", 3, 2000, -kInf, -2000},
                                           RateCase{"too_low_climb_still_descends", 3, 2000, 1500, -500},
                                           RateCase{"too_low_a_climb_beyond_2000_is_taken_at_2000", 3, 2000, 2500,
                                                    2000}),
                         [](const auto& info) { return info.param.name; });

// The outside conditions vary here, unlike in the rate cases, since losing air, landing or opening
// the door is what sends the cabin back to the outside altitude.
struct ReturnCase {
    const char* name;
    bool air;
    CabinOutside outside;
    std::uint8_t pressurised;
    float cabin;
    std::int16_t rate;
};

class CabinReturn : public ::testing::TestWithParam<ReturnCase> {};

// The cabin altitude setting is left alone because the target is now the outside altitude. Without
// air the test starts from a default Air, whose valves and bleed give no supply.
TEST_P(CabinReturn, TowardsTheOutsideAt500) {
    const ReturnCase& c = GetParam();
    Air air = c.air ? supplied() : Air{};
    air.cabin_pressurised = c.pressurised;
    air.cabin_altitude = c.cabin;
    EXPECT_EQ(cabin_rate(air, 0, c.outside), c.rate);
}

// The sign comes from comparing cabin and outside: 6000 ft in a 30,000 ft cruise climbs, 2000 ft
// over a 500 ft field descends, and 500.5 ft is within a foot and holds. An on_ground of 0.5 is
// neither ground nor flight, so the cabin is treated as unsealed even with air and a shut door.
INSTANTIATE_TEST_SUITE_P(
    Cases, CabinReturn,
    ::testing::Values(ReturnCase{"no_air_in_flight_cabin_below_climbs", false, kCruise, 1, 6000, 500},
                      ReturnCase{"landed_cabin_above_the_field_descends", true, kOnGround, 1, 2000, -500},
                      ReturnCase{"landed_within_a_foot_holds", true, kOnGround, 1, 500.5f, 0},
                      ReturnCase{"door_open_in_flight_counts_as_unsealed", true, {0.0, 30000, 0.3}, 1, 6000, 500},
                      ReturnCase{"unpressurised_cabin_has_no_rate", true, kOnGround, 0, 2000, 0},
                      ReturnCase{"on_ground_not_exactly_one_nor_zero_is_unsealed", true, {0.5, 500, 0}, 1, 2000, -500}),
    [](const auto& info) { return info.param.name; });

// ---- The limiter -------------------------------------------------------------------------------

struct LimiterCase {
    // The differential is in psi. The air flag matters as much as the pressure, since without
    // supply the limiter stays normal whatever the differential.
    const char* name;
    float diff;
    bool air;
    std::uint8_t mode_after_timer;
};

class Limiter : public ::testing::TestWithParam<LimiterCase> {};

// The timer must be passed, not just reached: armed at 1000, it still waits at 1036 and acts at
// 1037. The arming is gone afterwards in each case, both where the timer ran out and where the
// pressure never started it.
TEST_P(Limiter, ModeOnceTheDifferentialHasHeld36Ticks) {
    const LimiterCase& c = GetParam();
    Air air = c.air ? supplied() : Air{};
    air.diff_pressure = c.diff;
    run_diff_limiter(air, 1000);  // arms the timer
    run_diff_limiter(air, 1036);  // at its end: not yet passed
    EXPECT_EQ(air.diff_limit_mode, kDiffNormal);
    run_diff_limiter(air, 1037);
    EXPECT_EQ(air.diff_limit_mode, c.mode_after_timer);
    EXPECT_EQ(air.diff_limit_armed, 0);
}

// The values sit between neighbouring thresholds: 8.085 is still normal because the at-limit band
// begins at 8.09, and 8.2 is beyond its upper end at 8.11. A negative differential, a cabin higher
// than the aircraft, falls under the same 0.08 threshold as a small positive one.
INSTANTIATE_TEST_SUITE_P(Cases, Limiter,
                         ::testing::Values(LimiterCase{"above_8_11_too_high", 8.2f, true, kDiffTooHigh},
                                           LimiterCase{"between_8_09_and_8_11_at_the_limit", 8.10f, true, kDiffAtLimit},
                                           LimiterCase{"between_8_08_and_8_09_normal", 8.085f, true, kDiffNormal},
                                           LimiterCase{"below_0_08_too_low", 0.01f, true, kDiffTooLow},
                                           LimiterCase{"negative_too_low", -1.0f, true, kDiffTooLow},
                                           LimiterCase{"in_range_normal", 4.0f, true, kDiffNormal},
                                           LimiterCase{"no_air_normal", 8.5f, false, kDiffNormal}),
                         [](const auto& info) { return info.param.name; });

// Leaving normal takes more than 36 ticks, returning takes none. Arming at tick 0 also shows that
// a separate flag marks the timer as running, so a start tick of 0 is as good as any other.
TEST(Limiter, BackInRangeResetsTheModeAndTheTimerAtOnce) {
    Air air = supplied();
    air.diff_pressure = 8.5f;
    run_diff_limiter(air, 0);
    run_diff_limiter(air, 40);
    ASSERT_EQ(air.diff_limit_mode, kDiffTooHigh);
    // The timer was released when the mode changed at tick 40, so one more update is needed to
    // have both a mode and a running timer for the next call to clear.
    run_diff_limiter(air, 41);  // re-arms while still high
    EXPECT_EQ(air.diff_limit_armed, 1);
    air.diff_pressure = 5;
    run_diff_limiter(air, 42);
    EXPECT_EQ(air.diff_limit_mode, kDiffNormal);
    EXPECT_EQ(air.diff_limit_armed, 0);
}

// ---- The cabin altitude over time --------------------------------------------------------------

TEST(CabinAltitude, ClimbsAtTheSetRateAndStopsWithinAFootOfTheSetting) {
    Air air = supplied();
    air.cabin_alt_setting = 1000;
    air.cabin_rate_setting = 500;
    const Elec elec = dc();
    int updates = 0;
    // The bound ends the test if the rate never reaches 0. Rate first, then integration: the break
    // leaves the altitude as the last integration made it.
    for (; updates < 5000; ++updates) {
        air.cabin_rate = cabin_rate(air, 0, kCruise);
        if (air.cabin_rate == 0) break;
        integrate_cabin_altitude(air, elec, 0, kCruise);
    }
    // 500 ft/min at half a foot an update means 1000 updates a minute. The hold begins a foot
    // below the setting, so about 999 ft are covered, or 1998 updates.
    EXPECT_NEAR(updates, 1999, 2) << "half a foot an update";
    EXPECT_NEAR(air.cabin_altitude, 1000, 1.0);
    EXPECT_EQ(air.cabin_pressurised, 1);
    // At 30,000 ft a foot is worth 0.00031845 psi, so a cabin near 1000 ft gives about 9.24 psi.
    // That is past the limiter's 8.11, but the limiter is not run in this loop and the climb stays
    // in normal mode.
    EXPECT_NEAR(air.diff_pressure, (30000 - air.cabin_altitude) * diff_pressure_per_foot(30000), 1e-4);
}

// A default Air has no supply, so the cabin takes the outside altitude in one update. 12345 has an
// exact float value, which is why the comparison can be exact.
TEST(CabinAltitude, AnUnpressurisedCabinFollowsTheAircraftExactly) {
    Air air;
    integrate_cabin_altitude(air, dc(), 0, {.on_ground = 0.0, .altitude = 12345, .door = 0.0});
    EXPECT_EQ(air.cabin_altitude, 12345.0f);
    EXPECT_EQ(air.cabin_pressurised, 0);
    EXPECT_EQ(air.diff_pressure, 0.0f);
}

// Supply, an earlier pressurised state and a rate are all present, so the door alone causes the
// jump from 6000 to 9000 ft. The rate of 500 plays no part in that update.
TEST(CabinAltitude, AnOpenDoorEndsPressurisationAtOnce) {
    Air air = supplied();
    air.cabin_pressurised = 1;
    air.cabin_altitude = 6000;
    air.cabin_rate = 500;
    integrate_cabin_altitude(air, dc(), 0, {.on_ground = 0.0, .altitude = 9000, .door = 0.5});
    EXPECT_EQ(air.cabin_altitude, 9000.0f);
    EXPECT_EQ(air.cabin_pressurised, 0);
}

TEST(CabinAltitude, WithoutDcTheCabinRunsAwayAtTheLimitersRate) {
    // Kept as the aircraft does it: without DC the differential reads 0, the limiter sees
    // it too low and the still-pressurised cabin keeps moving at its rate.
    Air air = supplied();
    // The cabin starts at its setting, where normal mode would hold it. Any movement must
    // therefore come from the limiter's mode.
    air.cabin_alt_setting = 6000;
    air.cabin_altitude = 6000;
    air.cabin_pressurised = 1;
    const Elec dead = dc(false);
    // Limiter, rate, integration: each step uses what the one before it wrote, and the
    // differential written last feeds the limiter on the next tick.
    for (std::uint32_t tick = 0; tick < 2000; ++tick) {
        run_diff_limiter(air, tick);
        air.cabin_rate = cabin_rate(air, 0, kCruise);
        integrate_cabin_altitude(air, dead, 0, kCruise);
    }
    EXPECT_EQ(air.diff_limit_mode, kDiffTooLow);
    EXPECT_EQ(air.diff_pressure, 0.0f);
    // The mode changes on tick 37 and leaves about 1960 updates at half a foot, roughly 980 ft of
    // descent; 900 leaves a margin.
    EXPECT_LT(air.cabin_altitude, 6000 - 900) << "descending at 500 ft/min after 36 ticks";
}

struct PerFootCase {
    const char* name;
    double altitude;
    double per_foot;
};

class PerFoot : public ::testing::TestWithParam<PerFootCase> {};

// The values are around 0.0003, so the tolerance has to be very small to notice a wrong slope.
TEST_P(PerFoot, DifferentialPerFoot) {
    EXPECT_NEAR(diff_pressure_per_foot(GetParam().altitude), GetParam().per_foot, 1e-12);
}

// The value is constant up to 21,000 ft and then loses 6.95e-9 for each foot above it. At 31,000
// ft that is 0.000381 - 0.0000695 = 0.0003115.
INSTANTIATE_TEST_SUITE_P(Cases, PerFoot,
                         ::testing::Values(PerFootCase{"sea_level", 0, 0.000381},
                                           PerFootCase{"at_21000_ft", 21000, 0.000381},
                                           PerFootCase{"at_31000_ft_less", 31000, 0.000381 - 10000 * 6.95e-9}),
                         [](const auto& info) { return info.param.name; });

struct ShownDiffCase {
    const char* name;
    float diff;
    std::uint16_t shown;
};

class ShownDiff : public ::testing::TestWithParam<ShownDiffCase> {};

// The result is an unsigned 16-bit number, so the input has to be limited before the conversion:
// C++ leaves converting a NaN or an out-of-range float to an integer undefined.
TEST_P(ShownDiff, PsiTimes1000) { EXPECT_EQ(shown_diff_pressure(GetParam().diff), GetParam().shown); }

// 70 psi would be 70000, which wrapped to 16 bits would read 4464, a believable 4.464 psi. Holding
// it at 65535 avoids that.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownDiff,
    ::testing::Values(ShownDiffCase{"normal", 7.5f, 7500}, ShownDiffCase{"negative_reads_zero", -0.4f, 0},
                      ShownDiffCase{"top_of_the_counter", 65.535f, 65535},
                      ShownDiffCase{"runaway_cabin_held_at_the_top_not_wrapped", 70.0f, 65535},
                      ShownDiffCase{"infinite_held_at_the_top", std::numeric_limits<float>::infinity(), 65535},
                      ShownDiffCase{"not_a_number_reads_zero", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& info) { return info.param.name; });

// ---- The ground depressurisation valve -----------------------------------------------------------

TEST(GroundDepressValve, OpensAndClosesAfter150TicksOfTravel) {
    Air air;
    // The first call with a new command only starts the travel and marks the valve as moving.
    run_ground_depress_valve(air, true, 100);
    EXPECT_EQ(air.ground_depress_valve, kValveMoving);
    run_ground_depress_valve(air, true, 249);
    EXPECT_EQ(air.ground_depress_valve, kValveMoving);
    // Here the deadline itself counts: 100 + 150 = 250 opens the valve, unlike the limiter's
    // timer, which has to be passed.
    run_ground_depress_valve(air, true, 250);
    EXPECT_EQ(air.ground_depress_valve, kValveOpen);
    EXPECT_EQ(air.ground_depress_armed, 0);
    // Repeating the command at an end must not start another travel, or the valve would show as
    // moving again.
    run_ground_depress_valve(air, true, 400);
    EXPECT_EQ(air.ground_depress_valve, kValveOpen) << "stays open";
    run_ground_depress_valve(air, false, 500);
    EXPECT_EQ(air.ground_depress_valve, kValveMoving);
    run_ground_depress_valve(air, false, 650);
    EXPECT_EQ(air.ground_depress_valve, kValveClosed);
}

// Reversing the command does not restart the timer. Travel begun at tick 0 ends at 150, not at
// 250, and the command given on that tick decides the end position.
TEST(GroundDepressValve, CaughtMovingItEndsWhereTheBranchAtTheDeadlineSends) {
    Air air;
    run_ground_depress_valve(air, true, 0);
    run_ground_depress_valve(air, false, 100);  // throttles up while opening
    EXPECT_EQ(air.ground_depress_valve, kValveMoving);
    run_ground_depress_valve(air, false, 150);
    EXPECT_EQ(air.ground_depress_valve, kValveClosed);
}

struct OpeningCase {
    // The name describes the one condition that differs from the landed case, which is the only
    // one that opens.
    const char* name;
    bool dc;
    double on_ground, throttle1, throttle2;
    bool opening;
};

class Opening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(Opening, Conditions) {
    const OpeningCase& c = GetParam();
    EXPECT_EQ(ground_depress_opening(c.dc, c.on_ground, c.throttle1, c.throttle2), c.opening);
}

// Both throttles have to be below 0.95, so one of them exactly there closes the valve. A NaN
// compares false with everything and so closes it too.
INSTANTIATE_TEST_SUITE_P(Cases, Opening,
                         ::testing::Values(OpeningCase{"landed_throttles_back", true, 1.0, 0.1, 0.2, true},
                                           OpeningCase{"a_throttle_at_0_95_closes", true, 1.0, 0.95, 0.2, false},
                                           OpeningCase{"airborne_closes", true, 0.0, 0.1, 0.1, false},
                                           OpeningCase{"no_dc_closes", false, 1.0, 0.1, 0.1, false},
                                           OpeningCase{"throttle_not_a_number_closes", true, 1.0, kNaN, 0.1, false}),
                         [](const auto& info) { return info.param.name; });

// ---- "CABIN LOW PRESS" ----------------------------------------------------------------------------

TEST(CabinLowPressure, AboveTenThousandFiveHundredFeetOneRequestUntilItClears) {
    Air air;
    air.cabin_altitude = 10500;
    // The threshold has to be exceeded, so 10,500 ft itself gives neither a warning nor a chime
    // request.
    EXPECT_FALSE(run_cabin_low_pressure(air, true)) << "exactly 10,500 ft is no warning";
    EXPECT_EQ(air.cabin_low_pressure_chime, 0);
    air.cabin_altitude = 10501;
    EXPECT_TRUE(run_cabin_low_pressure(air, true));
    EXPECT_EQ(air.cabin_low_pressure_chime, 1);
    // The chime field goes from 0, nothing, to 1, requested, to 2, sounded. The test sets the 2
    // itself, and the next update must not turn it back into a request while the warning lasts.
    air.cabin_low_pressure_chime = 2;  // chimed
    EXPECT_TRUE(run_cabin_low_pressure(air, true));
    EXPECT_EQ(air.cabin_low_pressure_chime, 2) << "no second chime";
    // Once the altitude is down the field returns to 0, which is what lets a later warning ask for
    // a chime again.
    air.cabin_altitude = 8000;
    EXPECT_FALSE(run_cabin_low_pressure(air, true));
    EXPECT_EQ(air.cabin_low_pressure_chime, 0);
    air.cabin_altitude = 12000;
    EXPECT_FALSE(run_cabin_low_pressure(air, false)) << "no warning without DC";
    EXPECT_EQ(air.cabin_low_pressure, 0);
}

}  // namespace
}  // namespace acpx
