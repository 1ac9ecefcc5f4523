// The failures panel's rules, case by case: failures armed by VALID and set off after
// their delay and above their speed whatever the host's time does, the minutes shown, the
// settings' ends, the random schedule, the scenarios, cancel all, and the ready and cold
// configurations.
#include "warnings/failures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "module/host.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// Copies the sent events into a vector, so that one comparison with a literal list checks their
// ids, values, order and number together.
std::vector<KeyEvent> events(const KeyEvents& out) { return {out.begin(), out.end()}; }

// Readings for one moment of host time. What is not set here keeps its default, and a test that
// needs flaps, engine speeds or the exit door sets them on the result. The time goes through
// to_int because the tests also pass NaN and infinities: the cases below expect NaN and minus
// infinity to count as 0, and plus infinity as later than every finite time they use.
FailuresHostReadings at(double seconds, double airspeed = 0) {
    FailuresHostReadings h;
    h.time = to_int<std::int64_t>(seconds);  // as the host's seconds are read
    h.airspeed = airspeed;
    return h;
}

// ON then VALID at `seconds` for the row.
void arm(Failures& f, std::uint8_t& row, double seconds) {
    // The row should be off beforehand: select_row leaves an active row as it is, and VALID then
    // takes no new start time for it.
    select_row(row);
    f.selection_sum = selection_sum(f);
    // Sets by hand what update_failures sets when it finds a new selection. With validate_pending
    // at 0, validate_selection would change no row.
    f.validate_pending = 2;
    validate_selection(f, at(seconds).time);
}

// ---- Failures after a delay and above a speed ---------------------------------------

struct ArmCase {
    // The times are doubles so that a case can hold NaN or an infinity. The delay is in whole
    // minutes counted from valid_at, the speed in knots, and 0 for either means no wait on that
    // account.
    const char* name;
    std::uint8_t minutes, knots;
    double valid_at, now, airspeed;
    bool happens;
};

class DelayedArming : public ::testing::TestWithParam<ArmCase> {};

// The same delay and speed on the engine 1 failure and the fire: both happen, or neither.
TEST_P(DelayedArming, EngineFailureAndFireAfterTheirDelayAndAboveTheirSpeed) {
    const ArmCase& c = GetParam();
    SystemsState s;
    Failures& f = s.failures;
    // The two failures share one delay and one speed but show up differently: the engine failure
    // as a key event, the fire as a state value. Checking both after the same update shows that
    // neither has a timing rule of its own.
    f.engine1_fail_minutes = f.engine1_fire_minutes = c.minutes;
    f.engine1_fail_knots = f.engine1_fire_knots = c.knots;
    arm(f, f.engine1_fail_row, c.valid_at);
    arm(f, f.engine1_fire_row, c.valid_at);
    // Without this check, a row that VALID failed to activate would let every case that expects
    // nothing pass for the wrong reason.
    ASSERT_EQ(f.engine1_fail_row, kRowActive);
    KeyEvents out;
    update_failures(s, at(c.now, c.airspeed), out);
    EXPECT_EQ(f.engine1_fire, c.happens ? 1 : 0);
    if (c.happens)
        EXPECT_EQ(events(out), (std::vector<KeyEvent>{{kEngineFailEvent[kEngine1], 1}}));
    else
        EXPECT_EQ(out.size(), 0u);
}

// Both limits are inclusive. Two minutes from VALID at 100 run out at 100 + 120 = 220, so 219 is
// too early and 220 is due; 100 knots is enough for a setting of 100, and 99 is not. The start at
// 70000 lies above 65535, the largest 16-bit number: cut to 16 bits it would become 4464, and the
// delay would seem long over at 70001. A host time earlier than the start has to read as no time
// elapsed, not as a huge unsigned difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedArming,
    ::testing::Values(ArmCase{"no_delay_no_speed_at_once", 0, 0, 100, 100, 0, true},
                      ArmCase{"two_minutes_a_second_early", 2, 0, 100, 219, 0, false},
                      ArmCase{"two_minutes_run_out", 2, 0, 100, 220, 0, true},
                      ArmCase{"below_its_speed_waits", 0, 100, 100, 500, 99, false},
                      ArmCase{"at_its_speed", 0, 100, 100, 500, 100, true},
                      ArmCase{"airspeed_not_a_number_waits", 0, 100, 100, 500, kNaN, false},
                      ArmCase{"valid_after_18_hours_waits_its_delay", 2, 0, 70000, 70001, 0, false},
                      ArmCase{"valid_after_18_hours_after_its_delay", 2, 0, 70000, 70120, 0, true},
                      ArmCase{"valid_after_a_year_waits_its_delay", 2, 0, 4e7, 4e7 + 119, 0, false},
                      ArmCase{"host_time_gone_back_waits", 2, 0, 1000, 500, 0, false},
                      ArmCase{"host_time_not_a_number_at_valid_counts_from_0", 2, 0, kNaN, 120, 0, true},
                      ArmCase{"host_time_not_a_number_now_waits", 2, 0, 100, kNaN, 0, false},
                      ArmCase{"host_time_infinite_now_sets_it_off", 2, 0, 100, kInf, 0, true},
                      ArmCase{"host_time_infinite_at_valid_waits", 2, 0, kInf, 1e9, 0, false},
                      ArmCase{"host_time_minus_infinity_at_valid_counts_from_0", 2, 0, -kInf, 120, 0, true}),
    [](const auto& info) { return info.param.name; });

// The event depends on what the host reports for the engine, not on whether it was sent before.
// The row is due in both updates; with engine_failed at 1 nothing goes out, and once it reads 0
// the event is sent.
TEST(DelayedFailures, EngineFailureSentOnlyWhileTheHostsEngineRuns) {
    SystemsState s;
    arm(s.failures, s.failures.engine2_fail_row, 0);
    FailuresHostReadings h = at(10);
    h.engine_failed[kEngine2] = 1.0;
    KeyEvents out;
    update_failures(s, h, out);
    EXPECT_EQ(out.size(), 0u);
    h.engine_failed[kEngine2] = 0.0;
    // A second list keeps this update's events apart from those of the first.
    KeyEvents again;
    update_failures(s, h, again);
    EXPECT_EQ(events(again), (std::vector<KeyEvent>{{kEngineFailEvent[kEngine2], 1}}));
}

// These two failures follow their rows, where the engine 1 fire in the next test does not. The
// generator has a delay of one minute, so it is whole at 59 and failed at 60, while the green
// failure has none and is already there at 59. Once the rows are cleared, the next update takes
// both back to 0.
TEST(DelayedFailures, GeneratorAndGreenFailuresHealWhenTheirRowGoesOff) {
    SystemsState s;
    Failures& f = s.failures;
    f.gen_fail_minutes[Side::right] = 1;
    arm(f, f.gen_fail_row[Side::right], 0);
    arm(f, f.green_fail_row, 0);
    f.hydr_air_auto_row = kRowActive;
    KeyEvents out;
    update_failures(s, at(59), out);
    EXPECT_EQ(f.gen_failed[Side::right], 0);
    EXPECT_EQ(f.green_loss, 1);
    EXPECT_EQ(f.hydr_air_auto_row, kRowOff);  // an armed green failure stops the mode
    update_failures(s, at(60), out);
    EXPECT_EQ(f.gen_failed[Side::right], 1);
    clear_row(f.gen_fail_row[Side::right]);
    clear_row(f.green_fail_row);
    update_failures(s, at(61), out);
    EXPECT_EQ(f.gen_failed[Side::right], 0);
    EXPECT_EQ(f.green_loss, 0);
    EXPECT_EQ(f.validate_pending, 0);  // OFF does not light VALID
}

// The row only lights the fire. From then on engine1_fire keeps its own value, so clearing the
// row, as OFF does, must not put the fire out; elsewhere in these tests the extinguisher and
// cancel all change it.
TEST(DelayedFailures, FireRowSwitchedOffLeavesTheFireBurning) {
    SystemsState s;
    arm(s.failures, s.failures.engine1_fire_row, 0);
    KeyEvents out;
    update_failures(s, at(1), out);
    clear_row(s.failures.engine1_fire_row);
    update_failures(s, at(2), out);
    EXPECT_EQ(s.failures.engine1_fire, 1);
}

// ---- Minutes shown --------------------------------------------------------------------

struct MinutesCase {
    // The start is in seconds, as VALID stores it, and the setting in minutes. The present is a
    // double so that NaN and infinity can be tried.
    const char* name;
    std::uint32_t start;
    std::uint8_t minutes;
    double now;
    std::uint8_t shown;
};

class MinutesLeft : public ::testing::TestWithParam<MinutesCase> {};

// Both times are cut to whole minutes before they are subtracted, so the display can change less
// than a minute after VALID. With start 30 and a setting of 2, a present of 125 gives 2 - (2 - 0)
// = 0, although the failure is due only at 150. The result is held between 0 and the setting: a
// start of 600 with the host back at 0 would otherwise give 2 + 10 = 12, and the case expects 2.
TEST_P(MinutesLeft, CountDownWithinTheSetting) {
    const MinutesCase& c = GetParam();
    EXPECT_EQ(minutes_left(c.start, c.minutes, to_int<std::int64_t>(c.now)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinutesLeft,
                         ::testing::Values(MinutesCase{"at_valid_the_setting", 0, 2, 0, 2},
                                           MinutesCase{"one_minute_on", 0, 2, 60, 1},
                                           MinutesCase{"a_second_before_the_second_minute", 0, 2, 119, 1},
                                           MinutesCase{"counted_from_the_whole_minute", 30, 2, 30, 2},
                                           MinutesCase{"zero_within_the_last_minute", 30, 2, 125, 0},
                                           MinutesCase{"host_time_back_a_little", 600, 2, 0, 2},
                                           MinutesCase{"host_time_back_hours", 20000, 2, 0, 2},
                                           MinutesCase{"full_setting", 0, 255, 0, 255},
                                           MinutesCase{"host_time_not_a_number", 600, 5, kNaN, 5},
                                           MinutesCase{"host_time_infinite", 600, 5, kInf, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(MinutesShown, CountDownAfter18HoursInsteadOfFreezing) {
    SystemsState s;
    Failures& f = s.failures;
    f.engine2_fail_minutes = 3;
    // Set by hand because no update has run with the row off to copy the setting. A display that
    // starts at 0 stays there once the row is active, as the next test shows.
    f.engine2_fail_minutes_shown = 3;
    arm(f, f.engine2_fail_row, 70000);
    std::vector<int> shown;
    KeyEvents out;
    for (double t : {70000.0, 70030.0, 70100.0, 70170.0})
        update_failures(s, at(t), out), shown.push_back(f.engine2_fail_minutes_shown);
    // The start 70000 falls in minute 1166, and the later updates in minutes 1167, 1168 and 1169,
    // so 3 becomes 2, 1 and 0.
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    // The last update at 70170 is still 10 seconds short of 70000 + 180, so the display reads 0
    // before the failure is due and no event may have gone out.
    EXPECT_EQ(out.size(), 0u);
}

TEST(MinutesShown, StayAtZeroOnceThereAndCopyTheSettingWhenOff) {
    SystemsState s;
    Failures& f = s.failures;
    f.gen_fail_minutes[Side::left] = 1;
    KeyEvents out;
    // With the row off, this update copies the setting to the display. It has to come before
    // arming, which leaves the display alone.
    update_failures(s, at(0), out);
    EXPECT_EQ(f.gen_fail_minutes_shown[Side::left], 1);
    arm(f, f.gen_fail_row[Side::left], 30);
    // VALID at 30 and the present at 60 lie in different whole minutes, so the display is already
    // at 0 with 30 seconds of the delay left.
    update_failures(s, at(60), out);
    EXPECT_EQ(f.gen_fail_minutes_shown[Side::left], 0);
    // Worked out afresh, a present of 10 would give the full minute again. Zero is final while the
    // row is on, so a host clock that steps back cannot bring the display up from it.
    update_failures(s, at(10), out);  // host time back: stays 0
    EXPECT_EQ(f.gen_fail_minutes_shown[Side::left], 0);
}

// ---- Settings and rows ------------------------------------------------------------

struct SettingCase {
    // The direction is -1 or 1, one press of a setting's switch.
    const char* name;
    std::uint8_t before;
    int direction;
    std::uint8_t after;
};

class Settings : public ::testing::TestWithParam<SettingCase> {};

// The settings are 8-bit, so unchecked arithmetic would wrap. One step down from 0 would give 255
// and turn a failure without delay into one with the longest delay, and one step up from 255 would
// do the reverse.
TEST_P(Settings, StopAtTheirEnds) {
    const SettingCase& c = GetParam();
    std::uint8_t setting = c.before;
    step_setting(setting, c.direction);
    EXPECT_EQ(setting, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Settings,
                         ::testing::Values(SettingCase{"down_from_0_stays", 0, -1, 0},
                                           SettingCase{"down_from_1", 1, -1, 0}, SettingCase{"up_from_0", 0, 1, 1},
                                           SettingCase{"up_to_255", 254, 1, 255},
                                           SettingCase{"up_from_255_stays", 255, 1, 255},
                                           SettingCase{"down_from_255", 255, -1, 254}),
                         [](const auto& info) { return info.param.name; });

// The numbers are the row's states: 0 off, 1 active, 2 selected and waiting for VALID. Only 0
// changes, to 2. If ON took an active row back to selected, a running failure would need VALID
// again.
TEST(Rows, OnSelectsOnlyAnOffRow) {
    for (auto [before, after] : {std::pair<int, int>{0, 2}, {1, 1}, {2, 2}}) {
        std::uint8_t row = static_cast<std::uint8_t>(before);
        select_row(row);
        EXPECT_EQ(row, after) << "row at " << before;
    }
}

// VALID lights for a new selection, not for the ON press itself. ON over the active random row
// changes nothing and validate_pending stays 0; ON over the scenario row, which is off, makes the
// next update set it to 2.
TEST(Rows, OnOverAnActiveRowDoesNotLightValid) {
    SystemsState s;
    arm(s.failures, s.failures.random_row, 0);
    KeyEvents out;
    update_failures(s, at(0), out);
    select_row(s.failures.random_row);
    update_failures(s, at(1), out);
    EXPECT_EQ(s.failures.validate_pending, 0);
    select_row(s.failures.typical_events1_row);
    update_failures(s, at(2), out);
    EXPECT_EQ(s.failures.validate_pending, 2);
}

// The second VALID at 500 finds engine 1's row already active and must leave its start at 100.
// Taking the time again would put off a failure already counting down whenever another row is
// armed.
TEST(Rows, ValidTakesTheStartOnlyOfTheRowsItActivates) {
    SystemsState s;
    Failures& f = s.failures;
    arm(f, f.engine1_fail_row, 100);
    arm(f, f.green_fail_row, 500);
    EXPECT_EQ(f.engine1_fail_start, 100u);
    EXPECT_EQ(f.green_fail_start, 500u);
    EXPECT_EQ(f.green_fail_row, kRowActive);
}

// The row is put in the selected state directly, with no update to notice it, so validate_pending
// is still 0. VALID must then neither activate the row nor store a start time.
TEST(Rows, ValidWithNothingPendingChangesNoRow) {
    SystemsState s;
    s.failures.engine1_fail_row = kRowSelected;
    validate_selection(s.failures, 100);
    EXPECT_EQ(s.failures.engine1_fail_row, kRowSelected);
    EXPECT_EQ(s.failures.engine1_fail_start, 0u);
}

// ---- Random schedule --------------------------------------------------------------

struct NextCase {
    // The present is 64-bit while the schedule is 32-bit, so the result has to be limited as well
    // as moved forward.
    const char* name;
    std::uint32_t next;
    std::int64_t now;
    std::uint32_t after;
};

class RandomNext : public ::testing::TestWithParam<NextCase> {};

// Picks lie on a grid 1080 seconds apart, counted from the time passed in. A time still ahead is
// returned as it is; one that is due moves by as many whole steps as it takes to lie strictly
// after the present. From 56 with the present at 100000, 93 steps give 56 + 100440 = 100496, while
// 92 would give 99416, already past. A present beyond the 32-bit range gives the largest 32-bit
// value and does not wrap.
TEST_P(RandomNext, NextPickPastThePresentOnTheGrid) {
    const NextCase& c = GetParam();
    EXPECT_EQ(random_next_after(c.next, c.now), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomNext,
                         ::testing::Values(NextCase{"not_yet_due", 56, 55, 56}, NextCase{"due_now", 56, 56, 1136},
                                           NextCase{"a_second_before_the_next", 56, 1135, 1136},
                                           NextCase{"on_the_next", 56, 1136, 2216},
                                           NextCase{"far_behind", 56, 100000, 100496},
                                           NextCase{"beyond_18_hours", 64856, 70000, 70256},
                                           NextCase{"host_time_huge", 56, std::numeric_limits<std::int64_t>::max(),
                                                    std::numeric_limits<std::uint32_t>::max()}),
                         [](const auto& info) { return info.param.name; });

// The random row switched on late in a flight makes one pick, not a burst.
TEST(RandomFailures, SwitchedOnLateMakesOnePickThenWaits) {
    SystemsState s;
    arm(s.failures, s.failures.random_row, 40000);
    KeyEvents out;
    update_failures(s, at(40000), out);
    const std::uint8_t pick = s.failures.random_pick;
    EXPECT_EQ(pick, 1);
    // The grid goes on from 56, and 56 + 37 * 1080 = 40016 is its first time after 40000. Moving
    // on by a single step would leave the next time in the past, and each following update would
    // pick again.
    EXPECT_EQ(s.failures.random_next_time, 40016u);
    // These updates stop one second short of the next pick. They still step the counter, which
    // therefore stands at 5 when the update at 40016 takes it to 6.
    for (double t : {40000.0, 40001.0, 40002.0, 40015.0}) update_failures(s, at(t), out);
    EXPECT_EQ(s.failures.random_pick, pick);
    EXPECT_EQ(s.failures.random_phase, 1);
    // One pick sends one event, although the readings go on reporting engine 1 as not failed in
    // the later updates.
    EXPECT_EQ(events(out), (std::vector<KeyEvent>{{kEngineFailEvent[kEngine1], 1}}));
    update_failures(s, at(40016), out);
    EXPECT_EQ(s.failures.random_pick, 6);  // the counter's step at that update
    EXPECT_EQ(s.failures.random_phase, 0);
    EXPECT_EQ(s.failures.random_next_time, 41096u);
}

// The schedule still holds pick 2 while its row is on, so it must light the fire only when the
// pick is made. Lighting it on each update would undo both the extinguisher and cancel all.
TEST(RandomFailures, FirePutOutOrCancelledStaysOut) {
    SystemsState s;
    Failures& f = s.failures;
    f.random_row = kRowActive;
    f.random_counter = 1;  // the next update's step is 2: the engine 1 fire
    KeyEvents out;
    update_failures(s, at(56), out);
    ASSERT_EQ(f.random_pick, 2);
    EXPECT_EQ(f.engine1_fire, 1);
    // The value 3 means put out, as opposed to 0 for no fire. The next pick is due only at 1136,
    // so nothing but the pick already held could relight the fire here.
    f.engine1_fire = 3;  // put out with the extinguisher
    update_failures(s, at(57), out);
    EXPECT_EQ(f.engine1_fire, 3);
    arm(f, f.cancel_all_row, 58);
    update_failures(s, at(58), out);
    // A second update after cancel all, because a fire relit by the held pick would show only now.
    update_failures(s, at(59), out);
    EXPECT_EQ(f.engine1_fire, 0);
    EXPECT_EQ(f.random_row, kRowActive);  // cancel all leaves the schedule running
}

// The generator fails for as long as the row is on and heals in the first update after it goes
// off. That update also returns the counter and the next time to their starting values, so a later
// ON begins the schedule anew. The last pick keeps its number 5, which has no effect with the row
// off.
TEST(RandomFailures, GeneratorPickHoldsWhileTheRowIsOn) {
    SystemsState s;
    Failures& f = s.failures;
    f.random_row = kRowActive;
    f.random_counter = 4;  // next step 5: generator 1
    KeyEvents out;
    for (double t : {56.0, 57.0, 58.0}) update_failures(s, at(t), out);
    EXPECT_EQ(f.gen_failed[Side::left], 1);
    clear_row(f.random_row);
    update_failures(s, at(59), out);
    EXPECT_EQ(f.gen_failed[Side::left], 0);
    EXPECT_EQ(f.random_counter, 0);
    EXPECT_EQ(f.random_next_time, kRandomFirstTime);
    EXPECT_EQ(f.random_pick, 5);
}

// The generator pick above is taken back when the row goes off, and this outcome is not:
// green_pump has to stay at (1, 1) after the row is off, after cancel all, and after one more
// update.
TEST(RandomFailures, GreenPumpPicksNeverHeal) {
    SystemsState s;
    Failures& f = s.failures;
    f.random_row = kRowActive;
    f.random_counter = 6;  // next step 7
    KeyEvents out;
    update_failures(s, at(56), out);
    clear_row(f.random_row);
    arm(f, f.cancel_all_row, 60);
    update_failures(s, at(60), out);
    update_failures(s, at(61), out);
    EXPECT_EQ(f.green_pump, pair<std::uint8_t>(1, 1));
}

// The next pick is put far ahead so that only the counter moves. It steps once an update, not once
// a second, as the host time stays at 0 throughout, and it goes from 9 back to 1, leaving 0 to the
// row that is off. Which failure is picked therefore depends on how many updates have run when the
// pick falls due.
TEST(RandomFailures, CounterStepsOneToNine) {
    SystemsState s;
    s.failures.random_row = kRowActive;
    s.failures.random_next_time = 100000;
    KeyEvents out;
    std::vector<int> steps;
    for (int i = 0; i < 10; ++i) update_failures(s, at(0), out), steps.push_back(s.failures.random_counter);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

// ---- Scenarios and cancel all -----------------------------------------------------

TEST(TypicalEvents, SecondScenarioFiresTheEngineAtOnceWithTheOldStart) {
    SystemsState s;
    Failures& f = s.failures;
    f.engine1_fire_minutes = 5;  // set on an earlier day: start time 0
    arm(f, f.typical_events2_row, 10000);
    f.random_row = kRowActive;
    FailuresHostReadings h = at(10000, 150);
    h.flaps = 20;
    KeyEvents out;
    update_failures(s, h, out);
    EXPECT_EQ(f.engine1_fire_row, kRowActive);
    EXPECT_EQ(f.typical2_fire_armed, 1);
    // The right generator's own row was never armed; the scenario alone fails it. Likewise the
    // random row, active before this update, is switched off by the scenario.
    EXPECT_EQ(f.gen_failed[Side::right], 1);
    EXPECT_EQ(f.random_row, kRowOff);
    update_failures(s, h, out);
    EXPECT_EQ(f.engine1_fire, 1);
    EXPECT_EQ(f.gen_failed[Side::right], 1);  // held while the scenario runs
}

// Exactly 130 knots is not enough, although the flaps are set as in the test before. The scenario
// needs more than its speed, whereas a failure row is set off at its speed.
TEST(TypicalEvents, SecondScenarioWaitsFor130Knots) {
    SystemsState s;
    arm(s.failures, s.failures.typical_events2_row, 0);
    KeyEvents out;
    FailuresHostReadings h = at(10, 130);
    h.flaps = 20;
    update_failures(s, h, out);
    EXPECT_EQ(s.failures.engine1_fire_row, kRowOff);
    EXPECT_EQ(s.failures.gen_failed[Side::right], 0);
}

// Cancel all works within one update: it stops the leak, clears the scenario and failure rows, and
// clears its own row, so it does not act again on failures armed later. The random row is the
// exception, as shown further up.
TEST(TypicalEvents, FirstScenarioStartsTheGreenLeakAndCancelAllStopsIt) {
    SystemsState s;
    Failures& f = s.failures;
    arm(f, f.typical_events1_row, 0);
    arm(f, f.engine2_fail_row, 0);
    KeyEvents out;
    update_failures(s, at(1), out);
    EXPECT_EQ(f.green_leak, 1);
    arm(f, f.cancel_all_row, 2);
    update_failures(s, at(2), out);
    EXPECT_EQ(f.green_leak, 0);
    EXPECT_EQ(f.typical_events1_row, kRowOff);
    EXPECT_EQ(f.engine2_fail_row, kRowOff);
    EXPECT_EQ(f.cancel_all_row, kRowOff);
}

// ---- Configurations -------------------------------------------------------------

TEST(Configurations, ColdStartOnceEvenInFlight) {
    SystemsState s;
    s.failures.cold_start_row = kRowActive;
    KeyEvents out;
    update_failures(s, at(100, 250), out);
    EXPECT_EQ(s.eng.hp_cock, pair<std::uint8_t>(0, 0));
    EXPECT_EQ(s.fuel.pump_b_selector, pair<std::uint8_t>(0, 0));
    EXPECT_EQ(s.elec.master_switch, 0);
    EXPECT_EQ(s.elec.tadg_guard_open, 1);
    EXPECT_EQ(s.failures.cold_start_row, kRowOff);
    s.eng.hp_cock[kEngine1] = 1;
    update_failures(s, at(101, 250), out);
    EXPECT_EQ(s.eng.hp_cock[kEngine1], 1);  // once
}

// The two key events go out only for a door reading of exactly 1.0, so a door half way or an
// unreadable value sends nothing. The module's own door and stairs requests are withdrawn in all
// three cases.
TEST(Configurations, EasyStartClosesTheExitDoorOnlyWhenFullyOpen) {
    for (double door : {1.0, 0.5, kNaN}) {
        SystemsState s;
        s.failures.easy_start_row = kRowActive;
        s.airframe.forward_door_value = 1;
        s.airframe.door_request = s.airframe.stairs_request = 1;
        FailuresHostReadings h = at(0);
        h.exit_door = door;
        KeyEvents out;
        update_failures(s, h, out);
        EXPECT_EQ(out.size(), door == 1.0 ? 2u : 0u) << door;
        EXPECT_EQ(s.airframe.door_request, 0);
        EXPECT_EQ(s.airframe.stairs_request, 0);
    }
}

// Called directly, one step at a time, with the readings changed in between. Ground power alone
// sends 0x102FD. When engine 2 reads N2 22 and N1 16, its HP cock opens and 0x102FC joins. Without
// ground power no starter event is sent, but engine 1's cock still opens at N2 21.
TEST(Configurations, EngineStartEngine2FirstOnGroundPowerThenEngine1) {
    SystemsState s;
    s.elec.ext_power_on = 1;
    s.eng.hp_cock = pair<std::uint8_t>(0, 0);
    FailuresHostReadings h = at(0);
    KeyEvents first;
    start_engines(s, h, first);
    EXPECT_EQ(events(first), (std::vector<KeyEvent>{{0x102FD, 0}}));
    h.n2[kEngine2] = 22;
    h.n1[kEngine2] = 16;
    KeyEvents second;
    start_engines(s, h, second);
    EXPECT_EQ(events(second), (std::vector<KeyEvent>{{0x102FD, 0}, {0x102FC, 0}}));
    EXPECT_EQ(s.eng.hp_cock, pair<std::uint8_t>(0, 1));
    s.elec.ext_power_on = 0;
    h.n2 = pair(21.0, 30.0);
    KeyEvents third;
    start_engines(s, h, third);
    EXPECT_EQ(third.size(), 0u);  // no starter without ground power; the cocks still open
    EXPECT_EQ(s.eng.hp_cock, pair<std::uint8_t>(1, 1));
}

// Unlike the cold start, this row stays active after its update, so its settings are applied again
// on later ones. It also clears an active failure row and another configuration that is only
// selected. The speeds are above those used for the start in the test before.
TEST(Configurations, EnginesAutostartRunsUntilSwitchedOff) {
    SystemsState s;
    Failures& f = s.failures;
    f.engines_autostart_row = kRowActive;
    f.engine1_fail_row = kRowActive;
    f.easy_start_row = kRowSelected;
    FailuresHostReadings h = at(0);
    h.n1 = pair(30.0, 30.0);
    h.n2 = pair(60.0, 60.0);
    KeyEvents out;
    update_failures(s, h, out);
    EXPECT_EQ(f.engines_autostart_row, kRowActive);
    EXPECT_EQ(f.engine1_fail_row, kRowOff);
    EXPECT_EQ(f.easy_start_row, kRowOff);
    EXPECT_EQ(s.fuel.pump_a_switch, pair<std::uint8_t>(1, 1));
    EXPECT_EQ(s.elec.master_switch, 2);
    EXPECT_EQ(s.air.pack_switch_left, 1);
}

// With the green row off, the mode is on but leaves the red pump switch alone. The row is then
// selected, not active, because an active green row would switch the mode off, as the generator
// and green test shows.
TEST(Configurations, HydraulicsAutoOnlyWhileTheGreenRowIsNotOff) {
    SystemsState s;
    s.failures.hydr_air_auto_row = kRowActive;
    KeyEvents out;
    update_failures(s, at(0), out);
    EXPECT_EQ(s.hyd.red_pump_switch, 0);
    s.failures.green_fail_row = kRowSelected;
    update_failures(s, at(1), out);
    EXPECT_EQ(s.hyd.servo_selector, 2);
    EXPECT_EQ(s.hyd.red_pump_switch, 1);
}

}  // namespace
}  // namespace acpx
