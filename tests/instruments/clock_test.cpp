// The clock's rules as tables of cases: the hour hand, the chronograph over host time
// (start, carry, the minute counter's wrap, stop and restart, reset, a host time set
// back), and the bezel's steps.
#include "instruments/clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

struct HourCase {
    const char* name;
    double hour, minute, value;
};
class HourHand : public ::testing::TestWithParam<HourCase> {};
TEST_P(HourHand, ShowsTwelveHoursAndTheMinutesBetween) {
    const HourCase& c = GetParam();
    // The hour is taken modulo 12 and a minute adds 0.0166667, not an exact sixtieth: 14:30 gives
    // 2 + 30 * 0.0166667 = 2.500001. The tolerance of 1e-9 tells this from 2.5, so a change to
    // minute / 60 fails here.
    EXPECT_NEAR(clock_hour_value(c.hour, c.minute), c.value, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Times, HourHand,
                         ::testing::Values(HourCase{"half_past_two_pm", 14, 30, 2.500001},
                                           HourCase{"midnight", 0, 0, 0}, HourCase{"noon", 12, 0, 0},
                                           HourCase{"just_before_midnight", 23, 59, 11.9833353},
                                           HourCase{"morning", 9, 15, 9.2500005}));

// One update of the chronograph at each host second; what it shows after each.
struct Step {
    std::int64_t now;
    bool press_start_stop = false;
    bool press_reset = false;
    // These two have no default, so a row must spell out both flags to reach them by position.
    std::uint32_t seconds, minutes;
};
struct ChronoCase {
    const char* name;
    std::vector<Step> steps;
};
class ChronographOverHostTime : public ::testing::TestWithParam<ChronoCase> {};
TEST_P(ChronographOverHostTime, CountsAsTheButtonsSay) {
    Chronograph c;
    for (const Step& s : GetParam().steps) {
        // Start/stop flips running directly, while a reset only leaves a request for
        // update_chronograph to act on. Both come before the update of their own step, and one
        // chronograph lives through all the steps, so a row depends on those above it.
        if (s.press_start_stop) c.running = !c.running;
        if (s.press_reset) c.reset_requested = true;
        update_chronograph(c, s.now);
        EXPECT_EQ(c.seconds, s.seconds) << "at " << s.now;
        EXPECT_EQ(c.minutes, s.minutes) << "at " << s.now;
    }
}
// While it runs, the seconds are the host time less base, held at 60; an update that finds 60
// shown carries a minute, moves base on by 60 and shows 0. A jump to 1150 thus takes five updates:
// 60, then 0 with one minute, 60 again (1150 - 1060 = 90), 0 with two, then 1150 - 1120 = 30.
// After the reset at 1031 the count starts from 1032, so 1033 shows 1. Host time set back to 500
// shows 0 but keeps the start at 1000, so 1002 shows 2.
INSTANTIATE_TEST_SUITE_P(Runs, ChronographOverHostTime,
                         ::testing::Values(
                             // Started at 1000 s: 59 at 1059, 60 at 1060, then the minute and 0.
                             ChronoCase{"start_and_carry",
                                        {{1000, false, false, 0, 0},
                                         {1000, true, false, 0, 0},
                                         {1001, false, false, 1, 0},
                                         {1059, false, false, 59, 0},
                                         {1060, false, false, 60, 0},
                                         {1060, false, false, 0, 1},
                                         {1075, false, false, 15, 1}}},
                             ChronoCase{"stop_and_restart_go_on_from_the_seconds_shown",
                                        {{1000, true, false, 0, 0},
                                         {1001, false, false, 1, 0},
                                         {1025, false, false, 25, 0},
                                         {1026, true, false, 25, 0},
                                         {1126, false, false, 25, 0},
                                         {1126, true, false, 25, 0},
                                         {1127, false, false, 26, 0}}},
                             ChronoCase{"reset_while_running_counts_again_from_0",
                                        {{1000, true, false, 0, 0},
                                         {1001, false, false, 1, 0},
                                         {1030, false, false, 30, 0},
                                         {1031, false, true, 0, 0},
                                         {1032, false, false, 0, 0},
                                         {1033, false, false, 1, 0}}},
                             // Without the mend an unsigned difference wrapped and the counter spun.
                             ChronoCase{"host_time_set_back_counts_no_time",
                                        {{1000, true, false, 0, 0},
                                         {1001, false, false, 1, 0},
                                         {500, false, false, 0, 0},
                                         {500, false, false, 0, 0},
                                         {1002, false, false, 2, 0}}},
                             ChronoCase{"stopped_with_more_seconds_than_host_time",
                                        {{100, true, false, 0, 0},
                                         {101, false, false, 1, 0},
                                         {140, false, false, 40, 0},
                                         {140, true, false, 40, 0},
                                         {10, false, false, 40, 0},
                                         {10, false, false, 40, 0}}},
                             ChronoCase{"a_jump_of_host_time_is_caught_up_a_minute_at_a_time",
                                        {{1000, true, false, 0, 0},
                                         {1001, false, false, 1, 0},
                                         {1150, false, false, 60, 0},
                                         {1150, false, false, 0, 1},
                                         {1150, false, false, 60, 1},
                                         {1150, false, false, 0, 2},
                                         {1150, false, false, 30, 2}}}));

// Seconds of 60 put the next update straight on the carry. The counter takes the values 0 to 15:
// from 14 it still goes to 15, and only the carry after that returns it to 0.
TEST(Chronograph, TheMinuteCounterWrapsAfter15) {
    Chronograph c;
    c.running = true;
    c.base = 1000;
    c.minutes = 15;
    c.seconds = 60;
    update_chronograph(c, 1060);
    EXPECT_EQ(c.minutes, 0u);
    // Base + 60 and the host time are both 1060 here; the catch-up case above tells them apart,
    // because there base has to become 1060 while the host time is 1150.
    EXPECT_EQ(c.base, 1060u);
    c.minutes = 14;
    c.seconds = 60;
    update_chronograph(c, 1120);
    EXPECT_EQ(c.minutes, 15u);
}

// A stopped chronograph keeps base at the host time less the seconds shown, here 0, so that a
// restart leaves out the time it stood still.
TEST(Chronograph, StoppedTheBaseFollowsTheHostTime) {
    Chronograph c;
    update_chronograph(c, 5000);
    EXPECT_EQ(c.base, 5000u);
    update_chronograph(c, 5003);
    EXPECT_EQ(c.base, 5003u);
}

TEST(Chronograph, HostTimesAtTheLimitsAreHeld) {
    // With 30 seconds shown, the host time less the seconds is negative for 0 and -1, and at
    // INT64_MIN it would overflow a signed 64-bit subtraction.
    for (std::int64_t now : {std::int64_t{0}, std::int64_t{-1}, INT64_MIN, INT64_MAX}) {
        Chronograph c;
        c.seconds = 30;
        update_chronograph(c, now);
        c.running = true;
        update_chronograph(c, now);
        update_chronograph(c, now);
        // Only the bound is checked, after one stopped and two running updates; an unsigned
        // difference that wrapped would show far more than 60.
        EXPECT_LE(c.seconds, 60u);
    }
}

// The bezel's values run from 0 to 354, and 360 is never returned: 354 up one step is 0.
TEST(Bezel, TurnsSixDegreesAStepRound) {
    EXPECT_EQ(step_bezel(0, -1), 354u);
    EXPECT_EQ(step_bezel(354, 1), 0u);
    EXPECT_EQ(step_bezel(6, -1), 0u);
    EXPECT_EQ(step_bezel(0, 1), 6u);
}

}  // namespace
}  // namespace acpx
