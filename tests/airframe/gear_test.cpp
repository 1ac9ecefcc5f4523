// The landing gear's rules, case by case: the lever's clicks against GREEN, the gear's
// hydraulics (following the host, the emergency extension, settling to the nearest end),
// the horn with its silence and test, and the indicator's lamps.
#include "systems/airframe/gear.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/cases.h"

namespace acpx {
namespace {

// Both pressures are plain 16-bit numbers, GREEN first, so swapped arguments would still compile.
Hyd pressures(std::uint16_t green, std::uint16_t red, std::uint8_t emergency_lever = 0) {
    Hyd hyd;
    hyd.green_pressure = green;
    hyd.red_pressure = red;
    hyd.emergency_gear_lever = emergency_lever;
    return hyd;
}

constexpr double kDown = 16383;

// ---- The lever's clicks ----------------------------------------------------------------

struct ClickCase {
    // The generator at the end of each table turns this into the test's suffix, so within a table
    // it must be unique and made of letters, digits and underscores.
    const char* name;
    GearLever target;
    std::uint16_t green;
    std::uint32_t event;
};

class GearLeverClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(GearLeverClick, LeverMovesAndCommandsOnlyUnderGreen) {
    const ClickCase& c = GetParam();
    // RED stays at 2500 in each case, so a click that sends nothing at GREEN 1750 or 0 also shows
    // that RED cannot stand in for GREEN.
    const GearLeverMove move = gear_lever_click(c.target, pressures(c.green, 2500));
    EXPECT_EQ(move.lever, c.target);
    EXPECT_EQ(move.event, c.event);
}

// The limit is strict: GREEN 1751 sends the command and 1750 does not, though the lever moves
// either way. Neutral sends nothing even at 3000, so its 0 comes from the target and not from the
// pressure.
INSTANTIATE_TEST_SUITE_P(Cases, GearLeverClick,
                         ::testing::Values(ClickCase{"up_at_1751_commands_up", kGearLeverUp, 1751, kGearUp},
                                           ClickCase{"up_at_1750_moves_the_lever_alone", kGearLeverUp, 1750, 0},
                                           ClickCase{"down_at_3000_commands_down", kGearLeverDown, 3000, kGearDown},
                                           ClickCase{"down_without_green_alone", kGearLeverDown, 0, 0},
                                           ClickCase{"neutral_never_commands", kGearLeverNeutral, 3000, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- The gear's hydraulics ---------------------------------------------------------------

struct HydraulicsCase {
    const char* name;
    Hyd hyd;
    // The host's handle: 1 is down and 0 is up; a value that is not a number is taken as up.
    double handle;
    GearLegs legs;  // left main, nose, right main
    bool on_ground;
    // The furthest left main position of the emergency extension so far, in whole units: a leg at
    // 5500.7 is kept as 5500.
    std::uint32_t largest_before;
    std::uint8_t lever_after;  // the lever as it was (1) unless the host drives it
    std::uint8_t hyd_lost;
    std::uint32_t event;
    std::uint32_t largest_after;
};

// One update covers three regimes. GREEN above 1750 or standing on the ground is normal, and
// hyd_lost goes to 0. RED above 950 with the emergency lever is the extension. Anything else is
// lost hydraulics: hyd_lost goes to 1, the lever is left alone and the gear settles by itself.
class GearHydraulics : public ::testing::TestWithParam<HydraulicsCase> {};

TEST_P(GearHydraulics, LeverLampsAndCommands) {
    const HydraulicsCase& c = GetParam();
    Airframe airframe;
    // Lever values in the table read 1 down, 2 up and 0 neutral. Starting from down makes a lever
    // driven to 2 or 0 by the host visible, while the 1 in the settling and emergency cases means
    // it was not touched.
    airframe.gear_lever = kGearLeverDown;
    airframe.gear_hyd_lost = 7;  // neither 0 nor 1: shows whether the update wrote it
    std::uint32_t largest = c.largest_before;
    EXPECT_EQ(update_gear_hydraulics(airframe, c.hyd, c.handle, c.legs, c.on_ground, largest), c.event);
    EXPECT_EQ(airframe.gear_lever, c.lever_after);
    EXPECT_EQ(airframe.gear_hyd_lost, c.hyd_lost);
    EXPECT_EQ(largest, c.largest_after);
}

// With the handle up the lever is 2 while the legs are off their up end and 0 once they are at 0.
// In the settling cases a left main at 4000 sends up until the nose reads 0, one at 15500 sends
// down, and 9000 sends nothing. In the extension a left main of 5500.7 against a mark of 6000
// sends down and lowers the mark to 5500; at 16300 the mark stays at 6000, no command goes out and
// hyd_lost becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearHydraulics,
    ::testing::Values(
        // Under GREEN, or on the ground, the lever follows the host's handle and gear.
        HydraulicsCase{"handle_down_lever_down", pressures(3000, 2500), 1, {kDown, kDown, kDown}, false, 0, 1, 0, 0, 0},
        HydraulicsCase{
            "handle_up_gear_moving_lever_up", pressures(3000, 2500), 0, {8000, 9000, 8000}, false, 0, 2, 0, 0, 0},
        HydraulicsCase{"handle_up_gear_up_lever_neutral", pressures(3000, 2500), 0, {0, 0, 0}, false, 0, 0, 0, 0, 0},
        HydraulicsCase{"on_the_ground_without_green_follows", pressures(0, 0), 0, {0, 0, 0}, true, 0, 0, 0, 0, 0},
        HydraulicsCase{"green_at_1750_in_flight_is_not_normal", pressures(1750, 0), 1, {0, 0, 0}, false, 0, 1, 1, 0, 0},
        HydraulicsCase{
            "handle_not_a_number_counts_up", pressures(3000, 2500), kNaN, {kDown, kDown, kDown}, false, 0, 2, 0, 0, 0},
        // No GREEN, no RED: the gear settles to the nearest end on every update.
        HydraulicsCase{"near_up_goes_up", pressures(0, 0), 0, {4000, 100, 4000}, false, 0, 1, 1, kGearUp, 0},
        HydraulicsCase{"near_up_with_the_nose_up_stays", pressures(0, 0), 0, {4000, 0, 4000}, false, 0, 1, 1, 0, 0},
        HydraulicsCase{"near_down_goes_down", pressures(0, 0), 0, {15500, 15500, 15500}, false, 0, 1, 1, kGearDown, 0},
        HydraulicsCase{"down_and_locked_stays", pressures(0, 0), 0, {kDown, kDown, kDown}, false, 0, 1, 1, 0, 0},
        HydraulicsCase{"half_way_stays", pressures(0, 0), 0, {9000, 9000, 9000}, false, 0, 1, 1, 0, 0},
        HydraulicsCase{"positions_not_numbers_stay", pressures(0, 0), 0, {kNaN, kNaN, kNaN}, false, 0, 1, 1, 0, 0},
        // RED without the emergency lever: the same settling.
        HydraulicsCase{
            "red_without_lever_settles", pressures(0, 2500), 0, {4000, 100, 4000}, false, 0, 1, 1, kGearUp, 0},
        HydraulicsCase{"red_at_950_is_no_red", pressures(0, 950, 1), 0, {15500, 0, 0}, false, 0, 1, 1, kGearDown, 0},
        // The emergency extension: down resent when the left main gear falls back.
        HydraulicsCase{
            "extending_keeps_the_furthest", pressures(0, 2500, 1), 0, {6000, 6000, 6000}, false, 5000, 1, 0, 0, 6000},
        HydraulicsCase{"falling_back_sends_down",
                       pressures(0, 2500, 1),
                       0,
                       {5500.7, 6000, 6000},
                       false,
                       6000,
                       1,
                       0,
                       kGearDown,
                       5500},
        HydraulicsCase{"locked_at_16300_loses_control",
                       pressures(0, 2500, 1),
                       0,
                       {16300, kDown, kDown},
                       false,
                       6000,
                       1,
                       1,
                       0,
                       6000},
        HydraulicsCase{"still_up_leaves_the_lamps_alone", pressures(0, 2500, 1), 0, {0, 0, 0}, false, 0, 1, 7, 0, 0},
        HydraulicsCase{
            "infinite_position_loses_control", pressures(0, 2500, 1), 0, {kInf, 0, 0}, false, 0, 1, 1, 0, 0}),
    [](const auto& info) { return info.param.name; });

// ---- The horn --------------------------------------------------------------------------

struct ConditionCase {
    const char* name;
    double flaps;
    GearLegs legs;
    std::uint8_t condition;
    // The silence lasts only as long as the condition: when that is 0 the flag is cleared, so a
    // later condition can sound again.
    std::uint8_t silenced_after;  // silenced before
};

class GearHornCondition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(GearHornCondition, FlapsBeyond20WithALegNotDown) {
    const ConditionCase& c = GetParam();
    Airframe airframe;
    // Starting silenced is what lets the table tell a kept flag from a cleared one.
    airframe.gear_horn_silenced = 1;
    update_gear_horn_condition(airframe, c.flaps, c.legs);
    EXPECT_EQ(airframe.gear_horn_condition, c.condition);
    EXPECT_EQ(airframe.gear_horn_silenced, c.silenced_after);
}

// The condition needs flaps beyond 20 and a leg that is not down: 25 with the nose at 16000 gives
// 1, while exactly 20 with the gear up gives 0, as does 25 with the legs at 16300. A value that is
// not a number raises no condition, whether it is the flaps or the legs, but infinite flaps do
// count as beyond 20.
INSTANTIATE_TEST_SUITE_P(Cases, GearHornCondition,
                         ::testing::Values(ConditionCase{"flaps_25_nose_at_16000", 25, {kDown, 16000, kDown}, 1, 1},
                                           ConditionCase{"flaps_25_all_at_16300", 25, {16300, 16300, 16300}, 0, 0},
                                           ConditionCase{"flaps_20_gear_up", 20, {0, 0, 0}, 0, 0},
                                           ConditionCase{"flaps_not_a_number", kNaN, {0, 0, 0}, 0, 0},
                                           ConditionCase{"flaps_infinite_gear_up", kInf, {0, 0, 0}, 1, 1},
                                           ConditionCase{"legs_not_numbers_count_down", 25, {kNaN, kNaN, kNaN}, 0, 0}),
                         [](const auto& info) { return info.param.name; });

struct HornCase {
    const char* name;
    bool dc;
    // Four flags of one type in a row, filled by position in the table: another order here would
    // compile and silently alter the cases.
    std::uint8_t condition, overspeed, test, silenced;
    bool sounding;
};

class GearHorn : public ::testing::TestWithParam<HornCase> {};

TEST_P(GearHorn, Sounding) {
    const HornCase& c = GetParam();
    Airframe airframe;
    airframe.gear_horn_condition = c.condition;
    airframe.gear_horn_test = c.test;
    airframe.gear_horn_silenced = c.silenced;
    Warn warn;
    warn.overspeed = c.overspeed;
    EXPECT_EQ(gear_horn_sounding(airframe, warn, c.dc), c.sounding);
}

INSTANTIATE_TEST_SUITE_P(Cases, GearHorn,
                         ::testing::Values(HornCase{"gear_condition", true, 1, 0, 0, 0, true},
                                           HornCase{"overspeed", true, 0, 1, 0, 0, true},
                                           HornCase{"test", true, 0, 0, 1, 0, true},
                                           HornCase{"nothing_silent", true, 0, 0, 0, 0, false},
                                           HornCase{"without_dc_silent", false, 1, 1, 1, 0, false},
                                           HornCase{"condition_silenced", true, 1, 0, 0, 1, false},
                                           // The silence stops the test horn too: it is not
                                           // started again on every update.
                                           HornCase{"test_silenced", true, 0, 0, 1, 1, false},
                                           HornCase{"condition_and_test_silenced", true, 1, 0, 1, 1, false}),
                         [](const auto& info) { return info.param.name; });

TEST(GearHornButtons, SilenceDoesNothingWithTheOverspeedWarning) {
    Airframe airframe;
    Warn warn;
    warn.overspeed = 1;
    gear_horn_silence(airframe, warn);
    EXPECT_EQ(airframe.gear_horn_silenced, 0);
    warn.overspeed = 0;
    gear_horn_silence(airframe, warn);
    EXPECT_EQ(airframe.gear_horn_silenced, 1);
}

// The three presses build on each other. Without DC the press is ignored; the first with DC sets
// the test flag and leaves the silence at 0; the second clears the flag and sets the silence to 1.
TEST(GearHornButtons, TestGoesOnThenOffSilencingOnlyOnTheDcBus) {
    Airframe airframe;
    const Warn warn;
    gear_horn_test_press(airframe, warn, false);
    EXPECT_EQ(airframe.gear_horn_test, 0);
    gear_horn_test_press(airframe, warn, true);
    EXPECT_EQ(airframe.gear_horn_test, 1);
    EXPECT_EQ(airframe.gear_horn_silenced, 0);
    gear_horn_test_press(airframe, warn, true);
    EXPECT_EQ(airframe.gear_horn_test, 0);
    EXPECT_EQ(airframe.gear_horn_silenced, 1);
}

// The test flag is set by hand, so a single press is the one that switches off. It still clears
// the flag, but the silence is refused, as it is for the silence button.
TEST(GearHornButtons, TestOffUnderOverspeedDoesNotSilence) {
    Airframe airframe;
    airframe.gear_horn_test = 1;
    Warn warn;
    warn.overspeed = 1;
    gear_horn_test_press(airframe, warn, true);
    EXPECT_EQ(airframe.gear_horn_test, 0);
    EXPECT_EQ(airframe.gear_horn_silenced, 0);
}

// ---- The indicator ----------------------------------------------------------------------

TEST(GearIndicatorLamps, DownLampsIgnoreTheLostHydraulicsTransitAndUpperDoNot) {
    // One leg for each state: the left main down, the nose in transit, and the right main at 600,
    // off its up end but below the transit band.
    const GearLegs legs = {kDown, 8000, 600};
    const GearIndicator normal = gear_indicator(legs, true, false);
    EXPECT_TRUE(normal.down[kLeftMain]);
    EXPECT_FALSE(normal.down[kNoseGear]);
    EXPECT_TRUE(normal.transit[kNoseGear]);
    EXPECT_FALSE(normal.transit[kRightMain]);
    EXPECT_TRUE(normal.upper[0]);
    EXPECT_TRUE(normal.upper[1]);

    const GearIndicator lost = gear_indicator(legs, true, true);
    EXPECT_TRUE(lost.down[kLeftMain]);
    EXPECT_FALSE(lost.transit[kNoseGear]);
    EXPECT_FALSE(lost.upper[0]);

    const GearIndicator dark = gear_indicator(legs, false, false);
    EXPECT_FALSE(dark.down[kLeftMain]);
    EXPECT_FALSE(dark.transit[kNoseGear]);
    EXPECT_FALSE(dark.upper[0]);
}

struct LegLampCase {
    const char* name;
    double position;
    bool upper, transit, down;
};

class GearLegLamps : public ::testing::TestWithParam<LegLampCase> {};

TEST_P(GearLegLamps, LampsOfOnePosition) {
    const LegLampCase& c = GetParam();
    // The three legs get the same position, so the upper lamp, which is not tied to a single leg,
    // answers for the same value as the left main's own lamps.
    const GearIndicator lamps = gear_indicator({c.position, c.position, c.position}, true, false);
    EXPECT_EQ(lamps.upper[0], c.upper);
    EXPECT_EQ(lamps.transit[kLeftMain], c.transit);
    EXPECT_EQ(lamps.down[kLeftMain], c.down);
}

// Going up from 0: dark at 500, the upper lamp alone at 4500, transit from 4501 to 11699, down
// from 11700. Transit gives way to down with no overlap, while the upper lamp stays lit even with
// the gear down. A position that is not a number lights nothing, and an infinite one counts as
// down.
INSTANTIATE_TEST_SUITE_P(Cases, GearLegLamps,
                         ::testing::Values(LegLampCase{"up", 0, false, false, false},
                                           LegLampCase{"at_500_locked_up", 500, false, false, false},
                                           LegLampCase{"at_4500_unlocked", 4500, true, false, false},
                                           LegLampCase{"at_4501_in_transit", 4501, true, true, false},
                                           LegLampCase{"at_11699_in_transit", 11699, true, true, false},
                                           LegLampCase{"at_11700_down", 11700, true, false, true},
                                           LegLampCase{"not_a_number_dark", kNaN, false, false, false},
                                           LegLampCase{"infinite_down", kInf, true, false, true}),
                         [](const auto& info) { return info.param.name; });

struct WindowCase {
    const char* name;
    double left_main;
    bool opens;
};

class GearWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GearWindow, OpensNearEitherEnd) { EXPECT_EQ(gear_window_opens(GetParam().left_main), GetParam().opens); }

// The window opens strictly between 0 and 1000 and strictly between 15000 and 16000: 1 and 15500
// open it, while 1000, 15000 and 16000 themselves do not. A leg resting at either end, 0 or 16383,
// leaves it closed.
INSTANTIATE_TEST_SUITE_P(Cases, GearWindow,
                         ::testing::Values(WindowCase{"up", 0, false}, WindowCase{"leaving_up", 1, true},
                                           WindowCase{"at_1000", 1000, false}, WindowCase{"half_way", 8000, false},
                                           WindowCase{"at_15000", 15000, false}, WindowCase{"nearly_down", 15500, true},
                                           WindowCase{"at_16000", 16000, false}, WindowCase{"down", kDown, false},
                                           WindowCase{"not_a_number", kNaN, false}),
                         [](const auto& info) { return info.param.name; });

TEST(GearDhRepeater, FlapsAlertAndAcMain1) {
    Fltinst fltinst;
    fltinst.ralt_dh_alert = 1;
    Elec elec;
    elec.ac_main_powered[Side::left] = 1;
    EXPECT_TRUE(dh_repeater_lit(19.9, fltinst, elec));
    EXPECT_FALSE(dh_repeater_lit(19.8, fltinst, elec));
    EXPECT_FALSE(dh_repeater_lit(kNaN, fltinst, elec));
    // The flaps are at 25 for the last two checks, well past the limit, so only the missing power
    // can put the lamp out here.
    elec.ac_main_powered[Side::left] = 0;
    EXPECT_FALSE(dh_repeater_lit(25, fltinst, elec));
    // Power is restored before the alert is cleared; otherwise the last check would pass because
    // of the missing power.
    elec.ac_main_powered[Side::left] = 1;
    fltinst.ralt_dh_alert = 0;
    EXPECT_FALSE(dh_repeater_lit(25, fltinst, elec));
}

}  // namespace
}  // namespace acpx
