// The altimeters' rules as tables of cases: the main needle and thousands tape across
// their wraps, the pressure drums and their carry in both units, the setting knob's
// stops, the radio altimeter's needle, decision-height alert and self-test, and the
// standby altimeter's own setting.
#include "instruments/altimeters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/cases.h"

namespace acpx {
namespace {

struct NeedleCase {
    const char* name;
    double altitude, hundreds, tape;
};
// The needle value is the remainder of the altitude by 1000, divided by 10: 12345 leaves 345 and
// gives 34.5. The tape runs the other way, 50 minus the altitude in thousands, here 37.655, and is
// held between 0 and 51.
class MainNeedle : public ::testing::TestWithParam<NeedleCase> {};
TEST_P(MainNeedle, TurnsOncePerThousandFeetAndTheTapeShowsTheThousands) {
    const NeedleCase& c = GetParam();
    const AltimeterReading r = main_altimeter_reading(c.altitude);
    EXPECT_NEAR(r.hundreds, c.hundreds, 1e-9);
    EXPECT_NEAR(r.thousands_tape, c.tape, 1e-9);
}
// The remainder keeps the sign of the altitude, so -500 and -1500 both give -50 on the needle. On
// the tape -1500 would come to 51.5 and stops at 51, while 51234 would come to -1.234 and stops at
// 0; the needle goes on turning beyond both ends.
INSTANTIATE_TEST_SUITE_P(Altitudes, MainNeedle,
                         ::testing::Values(NeedleCase{"sea_level", 0, 0, 50},
                                           NeedleCase{"12345_feet", 12345, 34.5, 37.655},
                                           NeedleCase{"just_below_a_thousand", 999, 99.9, 49.001},
                                           NeedleCase{"on_the_thousand", 1000, 0, 49},
                                           NeedleCase{"just_past_the_thousand", 1010, 1, 48.99},
                                           NeedleCase{"below_sea_level_keeps_negative_values", -500, -50, 50.5},
                                           NeedleCase{"below_minus_1000_the_tape_rests", -1500, -50, 51},
                                           NeedleCase{"at_50000_the_tape_is_at_its_top", 50000, 0, 0},
                                           NeedleCase{"above_50000", 51234, 23.4, 0}));

struct DrumCase {
    const char* name;
    double setting;
    double thousands, hundreds, tens, units;
};
// Drum 0 is the thousands and drum 3 the units, which turn continuously. Once the units pass 9,
// the part above 9 is added to the tens, so 1019.5 shows tens 1.5. The same carry runs on through
// the higher drums: 999.95 puts 0.95 on each of them, and the thousands reach 0.95.
class PressureDrums : public ::testing::TestWithParam<DrumCase> {};
TEST_P(PressureDrums, ShowTheSettingWithAnOdometerCarry) {
    const DrumCase& c = GetParam();
    const DrumRow row = drum_row(c.setting);
    EXPECT_NEAR(pressure_drum(row, 0), c.thousands, 1e-6);
    EXPECT_NEAR(pressure_drum(row, 1), c.hundreds, 1e-6);
    EXPECT_NEAR(pressure_drum(row, 2), c.tens, 1e-6);
    EXPECT_NEAR(pressure_drum(row, 3), c.units, 1e-6);
}
INSTANTIATE_TEST_SUITE_P(Settings, PressureDrums,
                         ::testing::Values(DrumCase{"standard_millibars", 1013.25, 1, 0, 1, 3.25},
                                           DrumCase{"standard_inches", 2992, 2, 9, 9, 2},
                                           // The units drum turning from 9.9 to 10 carries the tens drum with it.
                                           DrumCase{"units_at_9_9_carry_the_tens", 1019.9, 1, 0, 1.9, 9.9},
                                           DrumCase{"units_at_8_5_no_carry_yet", 1018.5, 1, 0, 1, 8.5},
                                           DrumCase{"units_past_9_the_tens_turn_along", 1019.5, 1, 0, 1.5, 9.5},
                                           DrumCase{"every_drum_rolls_together", 999.95, 0.95, 9.95, 9.95, 9.95},
                                           DrumCase{"low_setting_in_inches", 2810, 2, 8, 1, 0},
                                           DrumCase{"no_number_shows_zeros", kNaN, 0, 0, 0, 0}));

struct KnobCase {
    const char* name;
    double millibars;
    int step;
    // Empty when the knob is at its stop or the setting is no number, and then nothing is sent to
    // the host.
    std::optional<std::uint32_t> value;
};
// The value sent is the setting times 16 plus the step: 1013.25 is 16212, so one down gives 16211
// and ten up gives 16222.
class PressureKnob : public ::testing::TestWithParam<KnobCase> {};
TEST_P(PressureKnob, SendsTheSettingInSixteenthsUntilItsStops) {
    const KnobCase& c = GetParam();
    EXPECT_EQ(pressure_knob_value(c.millibars, c.step), c.value);
}
// The stops depend on the size of the step: ten down already stops at 749 where one down stops at
// 739, and ten up at 1043 where one up stops at 1053. An infinite setting passes the lower stop,
// is limited to 0x7FFFFFFF and then loses the one step, which keeps the conversion to an integer
// defined.
INSTANTIATE_TEST_SUITE_P(Steps, PressureKnob,
                         ::testing::Values(KnobCase{"one_down", 1013.25, -1, 16211u},
                                           KnobCase{"one_up", 1013.25, 1, 16213u},
                                           KnobCase{"ten_down", 1013.25, -10, 16202u},
                                           KnobCase{"ten_up", 1013.25, 10, 16222u},
                                           KnobCase{"one_down_at_739_stops", 739, -1, std::nullopt},
                                           KnobCase{"ten_down_at_749_stops", 749, -10, std::nullopt},
                                           KnobCase{"one_down_at_745_still_moves", 745, -1, 11919u},
                                           KnobCase{"one_up_at_1053_stops", 1053, 1, std::nullopt},
                                           KnobCase{"ten_up_at_1043_stops", 1043, 10, std::nullopt},
                                           KnobCase{"no_number_sends_nothing", kNaN, 1, std::nullopt},
                                           KnobCase{"infinite_sends_the_top", kInf, -1, 0x7FFFFFFEu}));

// ---- Radio altimeter -------------------------------------------------------------------

class RadioAltimeter : public ::testing::Test {
protected:
    // One update on the fixture's state, so repeated calls follow the needle and the test over
    // time. The tick times the self-test; the needle moves by updates and climbs or falls even
    // while the tick stays at 100.
    void run(double height, bool powered, std::uint32_t tick = 100) {
        update_radio_altimeter(r, f, test, height, powered, tick);
    }
    Ralt r;
    Fltinst f;
    RaltTest test;
};

TEST_F(RadioAltimeter, ClimbsFiftyAnUpdateToANewHeight) {
    r.decision_height = 0;
    for (double expected : {50, 100, 150, 200, 250, 300, 300}) {
        run(300, true);
        EXPECT_EQ(r.height_shown, expected);
    }
}

TEST_F(RadioAltimeter, FallsFiftyThenTenAnUpdate) {
    r.decision_height = 0;
    r.height_shown = 1000;
    // From 1000 eight steps of 50 reach 600. There the needle is exactly 500 above the height, no
    // longer more than 500, and the steps of 10 begin.
    for (int i = 0; i < 8; ++i) run(100, true);
    EXPECT_EQ(r.height_shown, 600);  // 50 an update while more than 500 above
    for (double expected : {590, 580}) {
        run(100, true);
        EXPECT_EQ(r.height_shown, expected);
    }
}

TEST_F(RadioAltimeter, OutOfRangeFollowsAtOnce) {
    run(6000, true);
    EXPECT_EQ(r.height_shown, 6000);
}

TEST_F(RadioAltimeter, WithoutSupplyRunsDownAndShowsTheFlag) {
    // Without supply the goal is 0 and the height of 2000 is ignored. The falling rule is the
    // usual one: 560 and 510 are more than 500 above the goal and lose 50, 460 loses 10.
    r.height_shown = 560;
    for (double expected : {510, 460, 450}) {
        run(2000, false);
        EXPECT_EQ(r.height_shown, expected);
    }
    EXPECT_EQ(r.off_flag, 1);
    // A last step shorter than 10 has to end on 0, and the second update shows that the needle
    // does not go below it.
    r.height_shown = 5;
    run(2000, false);
    run(2000, false);
    EXPECT_EQ(r.height_shown, 0);
    run(2000, true);
    EXPECT_EQ(r.off_flag, 0);
}

struct AlertCase {
    const char* name;
    double height;
    std::uint32_t decision_height;
    bool powered;
    std::uint8_t alert;
};
// The alert goes by the height itself, not by the needle: after this single update from rest the
// needle is still far below 250, yet 250.1 feet gives no alert.
class DecisionHeight : public ::testing::TestWithParam<AlertCase> {};
TEST_P(DecisionHeight, AlertAndLampAtOrBelowTheDecisionHeight) {
    const AlertCase& c = GetParam();
    Ralt r;
    Fltinst f;
    RaltTest test;
    r.decision_height = c.decision_height;
    // Both lamps start opposite to the expected result, so a rule that only lit them, or only put
    // them out, would fail here.
    f.ralt_dh_alert = r.dh_lamp = 1 - c.alert;  // the rule sets both either way
    update_radio_altimeter(r, f, test, c.height, c.powered, 100);
    EXPECT_EQ(f.ralt_dh_alert, c.alert);
    EXPECT_EQ(r.dh_lamp, c.alert);
}
// The comparison includes equality, so a decision height of 0 alerts on the ground at height 0.
// Not-a-number compares false and stays dark.
INSTANTIATE_TEST_SUITE_P(Heights, DecisionHeight,
                         ::testing::Values(AlertCase{"above", 250.1, 250, true, 0},
                                           AlertCase{"at_the_decision_height", 250, 250, true, 1},
                                           AlertCase{"below", 100, 250, true, 1},
                                           AlertCase{"on_the_ground_at_dh_0", 0, 0, true, 1},
                                           AlertCase{"below_without_supply", 100, 250, false, 0},
                                           AlertCase{"no_height_is_no_alert", kNaN, 250, true, 0}));

TEST_F(RadioAltimeter, SelfTestDrivesTheNeedleTo115AndLightsTheAlertForTwoSeconds) {
    // The height of 2000 is far above this decision height, so an alert seen here can come from
    // the self-test alone.
    r.decision_height = 50;
    r.height_shown = 2000;
    r.test_active = 1;
    run(2000, true, 1000);
    EXPECT_TRUE(test.running);
    // The test lasts 36 ticks, 1000 + 36 = 1036. The update at 1035 still shows the alert and the
    // one at 1036 ends the test, clearing the request, the running mark and both lamps together.
    EXPECT_EQ(test.end_tick, 1036u);
    EXPECT_EQ(f.ralt_dh_alert, 1);
    EXPECT_EQ(r.dh_lamp, 1);
    EXPECT_EQ(r.height_shown, 1990);  // 10 an update above 500
    for (std::uint32_t t = 1001; t < 1036; ++t) run(2000, true, t);
    EXPECT_EQ(f.ralt_dh_alert, 1);
    run(2000, true, 1036);
    EXPECT_EQ(f.ralt_dh_alert, 0);
    EXPECT_EQ(r.dh_lamp, 0);
    EXPECT_EQ(r.test_active, 0);
    EXPECT_FALSE(test.running);
}

TEST_F(RadioAltimeter, SelfTestSettlesOn115) {
    // The true height is 0, so a needle at 115 can come from the test alone. Thirty updates stop
    // at tick 1029, before the test would end at 1036.
    r.height_shown = 0;
    r.test_active = 1;
    for (std::uint32_t t = 0; t < 30; ++t) run(0, true, 1000 + t);
    EXPECT_EQ(r.height_shown, 115);
}

// Without the mend the test ran on with the supply gone, lamp and alert lit until the
// supply came back.
TEST_F(RadioAltimeter, ASupplyLossEndsTheSelfTest) {
    r.decision_height = 50;
    r.test_active = 1;
    run(2000, true, 1000);
    run(2000, false, 1001);
    EXPECT_EQ(r.test_active, 0);
    EXPECT_FALSE(test.running);
    EXPECT_EQ(f.ralt_dh_alert, 0);
    EXPECT_EQ(r.dh_lamp, 0);
    // The supply back before the two seconds would have ended: no test is left running.
    run(2000, true, 1002);
    // Tick 1002 is still before the end tick of 1036, so a request or running mark left over from
    // before the supply loss would light the alert again here.
    EXPECT_EQ(f.ralt_dh_alert, 0);
}

struct DhKnobCase {
    const char* name;
    std::uint32_t from;
    int direction;
    std::uint32_t to;
};
// The step depends on the value before the turn, and 500 itself counts as the upper band. So 495
// goes up to 500, but one step down from there gives 490, not 495.
class DecisionHeightKnob : public ::testing::TestWithParam<DhKnobCase> {};
TEST_P(DecisionHeightKnob, StepsFiveBelow500AndTenAbove) {
    const DhKnobCase& c = GetParam();
    Ralt r;
    r.decision_height = c.from;
    step_decision_height(r, c.direction);
    EXPECT_EQ(r.decision_height, c.to);
}
// The height is unsigned, so a step of 5 down from 3 must be limited before the subtraction or it
// would wrap to a huge value. At the top, 2495 takes its step of 10 and is held at 2500.
INSTANTIATE_TEST_SUITE_P(Steps, DecisionHeightKnob,
                         ::testing::Values(DhKnobCase{"up_from_495", 495, 1, 500},
                                           DhKnobCase{"up_from_500", 500, 1, 510},
                                           DhKnobCase{"up_at_2500_stays", 2500, 1, 2500},
                                           DhKnobCase{"up_from_2495_stops_at_2500", 2495, 1, 2500},
                                           DhKnobCase{"down_from_500", 500, -1, 490},
                                           DhKnobCase{"down_from_495", 495, -1, 490},
                                           DhKnobCase{"down_from_5", 5, -1, 0}, DhKnobCase{"down_at_0_stays", 0, -1, 0},
                                           DhKnobCase{"down_from_3_stops_at_0", 3, -1, 0}));

// The angle must wrap by hand below 0, from 0 to 359, and above 359, from 359 to 0.
TEST(DecisionHeightKnobAngle, TurnsADegreeAStepRound) {
    Ralt r;
    r.knob_angle = 0;
    step_decision_height(r, -1);
    EXPECT_EQ(r.knob_angle, 359);
    step_decision_height(r, 1);
    EXPECT_EQ(r.knob_angle, 0);
    step_decision_height(r, 1);
    EXPECT_EQ(r.knob_angle, 1);
}

// ---- Standby altimeter -----------------------------------------------------------------

struct StandbyCase {
    const char* name;
    double altitude, host, setting;
    double thousands, hundreds, angle;
};
// The altitude is corrected by 29.52 feet for each millibar between the two settings: 10 lower
// gives 5000 - 295.2 = 4704.8. The needles show its remainders by 10000 and by 1000, so 12345
// reads 2345 and 345. The scale turns 3 degrees a millibar from 950, which makes 1013 stand at
// 189.
class StandbyAltimeter : public ::testing::TestWithParam<StandbyCase> {};
TEST_P(StandbyAltimeter, ReadsTheAltitudeOnItsOwnSetting) {
    const StandbyCase& c = GetParam();
    const StandbyReading r = standby_reading(c.altitude, c.host, c.setting);
    EXPECT_NEAR(r.thousands_needle, c.thousands, 1e-6);
    EXPECT_NEAR(r.hundreds_needle, c.hundreds, 1e-6);
    EXPECT_NEAR(r.scale_angle, c.angle, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Readings, StandbyAltimeter,
                         ::testing::Values(StandbyCase{"equal_settings", 12345, 1013, 1013, 2345, 345, 189},
                                           // 10 millibars lower than the host's: 295.2 feet lower.
                                           StandbyCase{"set_lower_than_the_host", 5000, 1013, 1003, 4704.8, 704.8, 159},
                                           StandbyCase{"at_950", 0, 950, 950, 0, 0, 0},
                                           StandbyCase{"at_1050", 0, 1050, 1050, 0, 0, 300}));

TEST(StandbySetting, StepsHalfAMillibarBetween950And1050) {
    EXPECT_EQ(step_standby_setting(950, -1), 950);
    EXPECT_EQ(step_standby_setting(950, 1), 950.5);
    EXPECT_EQ(step_standby_setting(1050, 1), 1050);
    EXPECT_EQ(step_standby_setting(1013, -1), 1012.5);
}

// The host's pressure is limited to 950 to 1050, but not-a-number has no nearer end and takes 1013
// instead. The result is thus a setting that the knob can step from.
TEST(StandbySetting, TakesTheHostsWithinItsScale) {
    EXPECT_EQ(standby_initial_setting(1002.5), 1002.5);
    EXPECT_EQ(standby_initial_setting(kNaN), 1013);
    EXPECT_EQ(standby_initial_setting(kInf), 1050);
    // A host that has not set its pressure yet (0): the scale's end, from which the knob moves.
    EXPECT_EQ(standby_initial_setting(0), 950);
    EXPECT_EQ(step_standby_setting(standby_initial_setting(0), 1), 950.5);
}

// Without the mend the index, once hidden, kept its "shown" mark and never came back.
TEST(PressureIndex, EachKnobTurnBringsItBackFor100Ticks) {
    PressureIndex index;
    index.requested = true;
    // The update uses up the request and starts the 100 ticks. If the request stayed set, the
    // updates at 599 and 600 would start the time again and the index would never go away.
    update_pressure_index(index, 500);
    EXPECT_TRUE(index.shown);
    update_pressure_index(index, 599);
    EXPECT_TRUE(index.shown);
    update_pressure_index(index, 600);
    EXPECT_FALSE(index.shown);
    index.requested = true;
    update_pressure_index(index, 700);
    EXPECT_TRUE(index.shown);
    // A turn while it is shown starts its 100 ticks again.
    index.requested = true;
    update_pressure_index(index, 750);
    // Tick 820 is past 800, where the turn at 700 would have run out, so the index is still up
    // because of the turn at 750. It goes at 750 + 100 = 850.
    update_pressure_index(index, 820);
    EXPECT_TRUE(index.shown);
    update_pressure_index(index, 850);
    EXPECT_FALSE(index.shown);
}

}  // namespace
}  // namespace acpx
