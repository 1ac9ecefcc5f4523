// The engine instruments' rules, case by case: the slew and its supply fall-back, the RPM
// needles on any double, the TAT drift, the flap angles and pop-up, the nozzle lamp.
#include "systems/engines/instruments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- Slew ---------------------------------------------------------------------------

struct SlewCase {
    // As in the other tables, the name becomes part of the test's name, so it must be unique and
    // made of letters, digits and underscores.
    const char* name;
    // The step is how far one update moves, the band how near the target has to be for the update
    // to land on it. The two are separate because the TAT needle moves by 0.05 but lands from a
    // whole degree away.
    double shown, target, step, band, expected;
};

class Slew : public ::testing::TestWithParam<SlewCase> {};

TEST_P(Slew, StepsTowardsTheTargetThenLandsOnIt) {
    const SlewCase& c = GetParam();
    EXPECT_DOUBLE_EQ(slew(c.shown, c.target, c.step, c.band), c.expected);
}

// The edge belongs to the band: 4430 is exactly 100 from 4530 and lands, while 4429 is 101 away
// and steps to 4529. With a step of 0.05 and a band of 1, -20 lands on -20.9 at once but only
// reaches -20.05 on the way to -21.5.
INSTANTIATE_TEST_SUITE_P(Cases, Slew,
                         ::testing::Values(SlewCase{"far_below_steps_up", 0, 4530, 100, 100, 100},
                                           SlewCase{"far_above_steps_down", 4530, 0, 100, 100, 4430},
                                           SlewCase{"within_band_lands", 4500, 4530, 100, 100, 4530},
                                           SlewCase{"at_band_edge_lands", 4430, 4530, 100, 100, 4530},
                                           SlewCase{"just_past_band_steps", 4429, 4530, 100, 100, 4529},
                                           SlewCase{"on_target_stays", 15, 15, 20, 20, 15},
                                           SlewCase{"small_step_wide_band_lands", -20, -20.9, 0.05, 1, -20.9},
                                           SlewCase{"small_step_wide_band_steps", -20, -21.5, 0.05, 1, -20.05}),
                         [](const auto& info) { return info.param.name; });

// ---- The slewed dials, on supply and without ----------------------------------------------

struct DialCase {
    const char* name;
    // A pointer, so that each row runs with the very limits, step and band that the dials are
    // defined with.
    const SlewedDial* dial;
    double shown, target;
    bool powered;
    double expected;
};

class SlewedDials : public ::testing::TestWithParam<DialCase> {};

// A live dial slews to the target. A dead one ignores the target and slews to its low stop with
// the same step, which is why the unpowered rows give the same fall whatever their target.
TEST_P(SlewedDials, OneUpdate) {
    const DialCase& c = GetParam();
    EXPECT_DOUBLE_EQ(step_dial(*c.dial, c.shown, c.target, c.powered), c.expected);
}

// The low stop is 0 for flow and pressure but -50 for the oil temperature, where the band of 20
// puts the last step at -30: from -30 the needle parks at once, from -25 it is still 25 away and
// goes to -45 first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlewedDials,
    ::testing::Values(DialCase{"flow_climbs_100", &kFuelFlowDial, 0, 4530, true, 100},
                      DialCase{"flow_settles", &kFuelFlowDial, 4500, 4530, true, 4530},
                      DialCase{"flow_lands_within_its_band", &kFuelFlowDial, 4440, 4530, true, 4530},
                      DialCase{"flow_unpowered_falls_100", &kFuelFlowDial, 4530, 4530, false, 4430},
                      DialCase{"flow_unpowered_last_step_to_0", &kFuelFlowDial, 100, 4530, false, 0},
                      DialCase{"flow_unpowered_at_0_stays", &kFuelFlowDial, 0, 4530, false, 0},
                      DialCase{"oil_press_climbs_5", &kOilPressureDial, 0, 50, true, 5},
                      DialCase{"oil_press_lands_within_its_band", &kOilPressureDial, 46, 50, true, 50},
                      DialCase{"oil_press_unpowered_falls_5", &kOilPressureDial, 42, 50, false, 37},
                      DialCase{"oil_press_unpowered_last_step_to_0", &kOilPressureDial, 5, 50, false, 0},
                      DialCase{"oil_temp_climbs_20", &kOilTemperatureDial, 15, 80, true, 35},
                      DialCase{"oil_temp_lands_within_its_band", &kOilTemperatureDial, 61, 80, true, 80},
                      DialCase{"oil_temp_unpowered_falls_20", &kOilTemperatureDial, 15, 80, false, -5},
                      DialCase{"oil_temp_unpowered_still_above_stop", &kOilTemperatureDial, -25, 80, false, -45},
                      DialCase{"oil_temp_unpowered_parks", &kOilTemperatureDial, -45, 80, false, -50},
                      DialCase{"oil_temp_unpowered_at_threshold_parks", &kOilTemperatureDial, -30, 80, false, -50}),
    [](const auto& info) { return info.param.name; });

TEST(SlewedDials, UnpoweredOilTemperatureParksAtMinus50FromItsLoadValue) {
    std::vector<double> shown;
    double v = kOilTemperatureAtLoad;
    // The result is stored in v as well as in the list, so each update starts from the one before:
    // 15, -5, -25, -45, and then the stop, where it stays.
    for (int i = 0; i < 5; ++i) shown.push_back(v = step_dial(kOilTemperatureDial, v, 100, false));
    EXPECT_EQ(shown, (std::vector<double>{-5, -25, -45, -50, -50}));
}

// The value is clamped in place as well as returned. Were only the returned value clamped, the
// stored one could run on past the stop and the needle would hang there after the target had come
// back.
TEST(SlewedDials, NeedleClampStoresTheValueBack) {
    double v = 6530;
    EXPECT_EQ(clamp_to_dial(v, kFuelFlowDial.low, kFuelFlowDial.high), 6000);
    EXPECT_EQ(v, 6000);
    v = -3;
    EXPECT_EQ(clamp_to_dial(v, kOilPressureDial.low, kOilPressureDial.high), 0);
    EXPECT_EQ(v, 0);
    // NaN is neither below the low end nor above the high one, so two plain comparisons would let
    // it through; the clamp has to send it to the low stop itself.
    v = kNaN;
    EXPECT_EQ(clamp_to_dial(v, kOilTemperatureDial.low, kOilTemperatureDial.high), -50) << "rests on its stop";
    EXPECT_EQ(v, -50);
}

TEST(SlewedDials, TargetsInDialUnits) {
    // 10000 lb/h x 0.453 is 4530 kg/h, and 8000 / 200 is 40 on the oil pressure dial.
    EXPECT_DOUBLE_EQ(fuel_flow_target(10000), 4530);
    EXPECT_DOUBLE_EQ(oil_pressure_target(8000), 40);
    EXPECT_DOUBLE_EQ(rankine_to_celsius(491.67), 0);
    // The factor 0.55556 is 5/9 rounded, so 180 degrees Rankine above freezing come to 100.0008
    // and not 100; hence the tolerance. At freezing the difference is 0 and the result exact.
    EXPECT_NEAR(rankine_to_celsius(671.67), 100, 0.001);
    EXPECT_NEAR(rankine_to_celsius(401.67), -50, 0.001);
}

// ---- Exhaust temperature -------------------------------------------------------------

struct EgtCase {
    const char* name;
    double rankine, shown;
};

class ExhaustTemperature : public ::testing::TestWithParam<EgtCase> {};

TEST_P(ExhaustTemperature, IsTheHostsUnclampedAndRestsOnTheStopWhenNotFinite) {
    EXPECT_DOUBLE_EQ(exhaust_temperature_shown(GetParam().rankine), GetParam().shown);
}

// Finite values pass unclamped, even -273.15 or 1e300, although the needle cannot show them.
// Anything not finite gives 0, not the last good value: the function is handed only the host's
// temperature and has no earlier one to fall back on.
INSTANTIATE_TEST_SUITE_P(Cases, ExhaustTemperature,
                         ::testing::Values(EgtCase{"freezing", 491.67, 0},
                                           EgtCase{"absolute_zero_below_the_dial", 0, -491.67 * 0.55556},
                                           EgtCase{"far_past_the_dial", 1e300, (1e300 - 491.67) * 0.55556},
                                           EgtCase{"nan_rests_on_the_stop", kNaN, 0},
                                           EgtCase{"infinity_rests_on_the_stop", kInf, 0},
                                           EgtCase{"minus_infinity_rests_on_the_stop", -kInf, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- RPM ------------------------------------------------------------------------

struct RpmCase {
    const char* name;
    double rpm, thousands, hundreds;
};

class RpmNeedlesTest : public ::testing::TestWithParam<RpmCase> {};

// The thousands needle gets the speed itself, past one turn of the dial too, and the hundreds
// needle what is left after whole thousands.
TEST_P(RpmNeedlesTest, ThousandsShowTheSpeedHundredsTheRemainder) {
    const RpmCase& c = GetParam();
    const RpmNeedles n = rpm_needles(c.rpm);
    EXPECT_DOUBLE_EQ(n.thousands, c.thousands);
    EXPECT_DOUBLE_EQ(n.hundreds, c.hundreds);
}

// The remainder keeps the sign of the speed, so -1234 gives -234 and not 766. Below 1000 both
// needles get the same value. NaN and the infinities read as 0 on both.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpmNeedlesTest,
    ::testing::Values(RpmCase{"past_one_turn", 12345, 12345, 345}, RpmCase{"stopped", 0, 0, 0},
                      RpmCase{"whole_thousands", 8000, 8000, 0}, RpmCase{"below_one_thousand", 999.5, 999.5, 999.5},
                      RpmCase{"negative", -1234, -1234, -234}, RpmCase{"nan_reads_as_stopped", kNaN, 0, 0},
                      RpmCase{"infinity_reads_as_stopped", kInf, 0, 0},
                      RpmCase{"minus_infinity_reads_as_stopped", -kInf, 0, 0},
                      // Past 2^53 every double is a whole number of
                      // units; the remainder stays exact.
                      RpmCase{"beyond_integer_precision", 9007199254741344.0, 9007199254741344.0, 344}),
    [](const auto& info) { return info.param.name; });

// The remainder is exactly the library's, fractions and signs included, across the range
// where it is worked out from the whole part and either side of its end.
TEST(RpmNeedles, TheRemainderIsExactlyTheLibrarys) {
    // The fixed seed gives the same speeds at each run, so a failure can be repeated.
    std::mt19937_64 random(20261221);
    // Picked for the edges: either side of a whole thousand, fractions with both signs, and speeds
    // about 9.2e18. The largest signed 64-bit integer is near 9.22e18, and converting a larger
    // double to that type is undefined, so 9.3e18 and beyond need another way to the same
    // remainder.
    std::vector<double> speeds = {
        0.1,    999.9999999999999, 1000.0000000000001,         1999.75, -0.25, -999.5, 4095.5, 9.2e18, -9.2e18,
        9.3e18, 1e19 + 4096,       std::nextafter(9.2e18, 0.0)};
    for (int i = 0; i < 2000; ++i) {
        // A random power of two from 1 to 2^69 sets the range first. One wide range alone would
        // make nearly all the speeds huge and leave the small ones with fractions untried.
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 70));
        const double v = std::uniform_real_distribution<double>(-magnitude, magnitude)(random);
        speeds.push_back(v);
    }
    // The comparison is exact, with no tolerance, and the speed is printed in hexadecimal so that
    // a failing value can be put back without rounding.
    for (double v : speeds) EXPECT_EQ(rpm_needles(v).hundreds, std::fmod(v, 1000.0)) << std::hexfloat << v;
}

TEST(RpmNeedles, HugeSpeedKeepsTheHundredsOnTheirDial) {
    // Doubles near 1e20 are 16384 apart, so adding 345 rounds back to 1e20. That is why the
    // expected remainder is taken from fmod and not written out as 345.
    for (double rpm : {1e300, -1e300, std::numeric_limits<double>::max(), 1e20 + 345}) {
        const RpmNeedles n = rpm_needles(rpm);
        EXPECT_EQ(n.thousands, rpm);
        EXPECT_TRUE(std::isfinite(n.hundreds)) << rpm;
        EXPECT_LT(std::abs(n.hundreds), 1000) << rpm;
        EXPECT_EQ(n.hundreds, std::fmod(rpm, 1000.0)) << rpm;
    }
}

// ---- TAT ------------------------------------------------------------------------

struct TatCase {
    const char* name;
    // The shown values are in degrees, the host's in 256ths of that: -20.0 / 256 stands for -20
    // degrees.
    double shown, host, expected;
    bool powered;
};

class Tat : public ::testing::TestWithParam<TatCase> {};

TEST_P(Tat, OneUpdate) {
    const TatCase& c = GetParam();
    EXPECT_NEAR(step_tat(c.shown, c.host, c.powered), c.expected, 1e-12);
}

// On supply the target is the host's value, without it 0, whatever the host says. As 0 lies inside
// this dial, a dead needle falls from 10 but rises from -30. Landing takes one degree or less:
// -19.2 is 0.8 from -20 and lands, and -1 is just near enough to settle at 0.
INSTANTIATE_TEST_SUITE_P(Cases, Tat,
                         ::testing::Values(TatCase{"follows_by_0_05", 0, -20.0 / 256, -0.05, true},
                                           TatCase{"lands_within_one_degree", -19.2, -20.0 / 256, -20, true},
                                           TatCase{"rises_by_0_05", 10, 15.0 / 256, 10.05, true},
                                           TatCase{"dead_falls_towards_0", 10, 15.0 / 256, 9.95, false},
                                           TatCase{"dead_rises_towards_0", -30, -40.0 / 256, -29.95, false},
                                           TatCase{"dead_within_one_degree_settles_at_0", 0.98, 0, 0, false},
                                           TatCase{"dead_at_minus_one_settles_at_0", -1, 0, 0, false}),
                         [](const auto& info) { return info.param.name; });

// ---- Flap angles shown ------------------------------------------------------------------

struct FlapCopyCase {
    const char* name;
    std::uint8_t gauges_powered;
    std::uint16_t green, red;
    std::uint8_t armed, lever;
    bool copied;
};

class FlapAngles : public ::testing::TestWithParam<FlapCopyCase> {};

TEST_P(FlapAngles, FollowTheHostOnlyWhenTheFlapsCanMove) {
    const FlapCopyCase& c = GetParam();
    SystemsState s;
    // The two sides start from different angles and are offered different ones, so a side that is
    // mixed up or left out shows.
    s.airframe.flap_shown[Side::left] = 5;
    s.airframe.flap_shown[Side::right] = 6;
    s.elec.ac_gauges_powered = c.gauges_powered;
    s.hyd.green_pressure = c.green;
    s.hyd.red_pressure = c.red;
    s.hyd.emergency_flaps_armed = c.armed;
    s.hyd.emergency_flaps_lever = c.lever;
    copy_flap_angles(s.airframe, s.elec, s.hyd, pair(20.0, 21.0));
    EXPECT_EQ(s.airframe.flap_shown[Side::left], c.copied ? 20 : 5);
    EXPECT_EQ(s.airframe.flap_shown[Side::right], c.copied ? 21 : 6);
}

// With the gauges dead nothing is copied, whatever the pressures. Otherwise green above 1750 is
// enough, 1750 itself not. Failing that, the angles follow if the emergency system is not armed,
// even with no pressure; if it is armed, the lever must be off hold and red above 950, so 951
// copies and 950 does not.
INSTANTIATE_TEST_SUITE_P(Cases, FlapAngles,
                         ::testing::Values(FlapCopyCase{"green_pressure", 1, 3000, 0, 1, 0, true},
                                           FlapCopyCase{"by_pass_at_normal", 1, 0, 0, 0, 0, true},
                                           FlapCopyCase{"gauges_dead", 0, 3000, 2500, 0, 1, false},
                                           FlapCopyCase{"green_at_1750_by_passed", 1, 1750, 2500, 1, 0, false},
                                           FlapCopyCase{"emergency_on_red", 1, 0, 951, 1, 2, true},
                                           FlapCopyCase{"emergency_red_at_950", 1, 0, 950, 1, 2, false},
                                           FlapCopyCase{"emergency_lever_at_hold", 1, 0, 2500, 1, 0, false}),
                         [](const auto& info) { return info.param.name; });

// ---- Flap display pop-up ------------------------------------------------------------------

TEST(FlapPopUpTest, PopsOnceEachTravelAndStaysAwayWhenClickedAway) {
    // The latch remembers that this travel has already popped the display, while the overlay is
    // the display's own state, which a click may clear. Keeping them apart is what lets the
    // pilot's click last.
    FlapPopUp latch;
    std::uint8_t overlay = 0;
    pop_up_flap_display(latch, overlay, 0);  // parked
    EXPECT_EQ(overlay, 0);
    pop_up_flap_display(latch, overlay, 1.5);  // leaving 0: up
    EXPECT_EQ(overlay, 1);
    overlay = 0;  // clicked away during the travel
    // The angles are still in the first travel and the latch is still set, so the cleared overlay
    // stays cleared.
    for (double a : {2.5, 4.0, 4.9}) pop_up_flap_display(latch, overlay, a);
    EXPECT_EQ(overlay, 0);
    // Stopping at the detent only rearms the latch; the display waits for the next movement, which
    // 5.1 gives.
    pop_up_flap_display(latch, overlay, 5.0);  // detent
    EXPECT_EQ(overlay, 0) << "reaching a detent does not pop it";
    pop_up_flap_display(latch, overlay, 5.1);  // travels again
    EXPECT_EQ(overlay, 1);
}

TEST(FlapPopUpTest, ParkingRearmsTheLatch) {
    FlapPopUp latch;
    std::uint8_t overlay = 0;
    pop_up_flap_display(latch, overlay, 3);
    overlay = 0;
    // Parking has to rearm as a detent does. Otherwise flaps that turned back before 5 would leave
    // the latch set, and the next extension from 0 would not show the display.
    pop_up_flap_display(latch, overlay, 0);  // flaps back up before the detent
    EXPECT_EQ(latch.parked, 1);
    EXPECT_EQ(overlay, 0);
    pop_up_flap_display(latch, overlay, 0.5);
    EXPECT_EQ(overlay, 1);
}

TEST(FlapPopUpTest, BandEdges) {
    struct Edge {
        double angle;
        bool travelling;
    };
    // A detent is a small zone and not a point: 4.95 and 5.05 count as at 5, 4.9 and 5.1 as
    // travelling. That keeps an angle resting a little off its detent from popping the display. At
    // 35 and beyond there is no further travel.
    for (const Edge e : {Edge{4.9, true}, Edge{4.95, false}, Edge{5.05, false}, Edge{5.1, true}, Edge{9.9, true},
                         Edge{10.0, false}, Edge{10.1, true}, Edge{19.95, false}, Edge{20.1, true}, Edge{34.9, true},
                         Edge{35.0, false}, Edge{40.0, false}}) {
        // A new latch for each angle, since one already popped by an earlier angle would keep the
        // later ones from popping.
        FlapPopUp latch;
        std::uint8_t overlay = 0;
        pop_up_flap_display(latch, overlay, e.angle);
        EXPECT_EQ(overlay == 1, e.travelling) << e.angle;
        EXPECT_EQ(latch.popped == 1, e.travelling) << e.angle;
    }
}

TEST(FlapPopUpTest, NotANumberLeavesTheLatchesAlone) {
    // Popped and not parked, as in the middle of a travel. If NaN rearmed the latch, a display
    // clicked away would come back at the next good angle.
    FlapPopUp latch{1, 0};
    std::uint8_t overlay = 0;
    pop_up_flap_display(latch, overlay, kNaN);
    EXPECT_EQ(latch.popped, 1);
    EXPECT_EQ(latch.parked, 0);
    EXPECT_EQ(overlay, 0);
}

// ---- Nozzle lamp --------------------------------------------------------------------

struct NozzleCase {
    const char* name;
    // The rows use 0 for dark, 5 for lit, and 1 for dark with a redraw still owed from the day.
    std::uint8_t state;
    bool powered;
    double throttle;
    bool night;
    bool lit;
    // How many times the lamp's window is to be toggled: 2 redraws it and leaves it as it was, 0
    // leaves it alone.
    int toggles;
    std::uint8_t state_after;
};

class NozzleLampTest : public ::testing::TestWithParam<NozzleCase> {};

TEST_P(NozzleLampTest, OneUpdate) {
    const NozzleCase& c = GetParam();
    // A copy, because the step writes the new state back through its argument and the row is
    // const.
    std::uint8_t state = c.state;
    const NozzleLamp lamp = step_nozzle_lamp(state, c.powered, c.throttle, c.night);
    EXPECT_EQ(lamp.lit, c.lit);
    EXPECT_EQ(lamp.window_toggles, c.toggles);
    EXPECT_EQ(state, c.state_after);
}

// Only a change by night asks for the redraw. Going dark by day stores 1 instead of 0, and the
// first night update finds that 1, asks for the two toggles and clears it to 0, so the redraw
// comes once. Lighting by day stores 5 and owes nothing. A NaN throttle is not above 0.98, so the
// lamp stays dark.
INSTANTIATE_TEST_SUITE_P(
    Cases, NozzleLampTest,
    ::testing::Values(NozzleCase{"day_throttle_0_98_dark", 0, true, 0.98, false, false, 0, 0},
                      NozzleCase{"day_throttle_0_981_lit", 0, true, 0.981, false, true, 0, 5},
                      NozzleCase{"day_lit_stays", 5, true, 1.0, false, true, 0, 5},
                      NozzleCase{"day_unpowered_dark", 0, false, 1.0, false, false, 0, 0},
                      NozzleCase{"day_goes_dark_owes_the_redraw", 5, true, 0.5, false, false, 0, 1},
                      NozzleCase{"day_dark_keeps_owing", 1, true, 0.5, false, false, 0, 1},
                      NozzleCase{"night_lights_and_redraws", 0, true, 1.0, true, true, 2, 5},
                      NozzleCase{"night_lit_no_more_redraw", 5, true, 1.0, true, true, 0, 5},
                      NozzleCase{"night_goes_dark_and_redraws", 5, true, 0.5, true, false, 2, 0},
                      NozzleCase{"night_after_day_darkening_redraws", 1, true, 0.5, true, false, 2, 0},
                      NozzleCase{"night_dark_stays", 0, true, 0.5, true, false, 0, 0},
                      NozzleCase{"night_supply_lost_goes_dark", 5, false, 1.0, true, false, 2, 0},
                      NozzleCase{"nan_throttle_dark", 0, true, kNaN, true, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
