// The throttles and cocks as functions of their inputs: where the lever is drawn, the
// mixture each combination of cocks asks for, the two-pull HP cock, the LP cock behind
// it, and the throttle position display's digits, change detection and timers.
#include "systems/engines/throttles.h"

#include <gtest/gtest.h>

#include <limits>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// ---- The lever --------------------------------------------------------------------

struct LeverCase {
    const char* name;
    double throttle;
    // Unsigned, so a throttle above full must be limited before the conversion; a negative result
    // has no valid value here.
    std::uint32_t lever;
};

class LeverFromThrottle : public ::testing::TestWithParam<LeverCase> {};

// The position is (1 - throttle) * 100 with the fraction dropped and the result kept within 0 to
// 100. A throttle of 0.001 gives 99.9 and so 99, where rounding would give 100.
TEST_P(LeverFromThrottle, IsDrawnWithinFullForwardAndIdle) {
    EXPECT_EQ(lever_from_throttle(GetParam().throttle), GetParam().lever);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeverFromThrottle,
                         ::testing::Values(LeverCase{"Idle", 0.0, 100}, LeverCase{"Full", 1.0, 0},
                                           LeverCase{"ThreeQuarters", 0.75, 25}, LeverCase{"Half", 0.5, 50},
                                           LeverCase{"JustAboveIdle", 0.001, 99},
                                           // A reverse throttle stays at idle instead of leaving the range.
                                           LeverCase{"Reverse", -0.25, 100}, LeverCase{"FullReverse", -1.0, 100},
                                           // Above full it stops there instead of wrapping an unsigned field.
                                           LeverCase{"AboveFull", 1.01, 0}, LeverCase{"FarAboveFull", 1e300, 0},
                                           LeverCase{"PlusInfinity", kInf, 0}, LeverCase{"MinusInfinity", -kInf, 100},
                                           // Not a number reads as idle, like the display's 000.
                                           LeverCase{"NaNReadsAsIdle", kNaN, 100}));

// Converting a NaN to an unsigned integer is undefined in C++, so the function has to settle this
// case before it converts. This check holds whichever position on the quadrant is chosen for it.
TEST(LeverFromThrottleNaN, StaysOnTheQuadrant) { EXPECT_LE(lever_from_throttle(kNaN), 100u); }

// ---- One quadrant update --------------------------------------------------------------

struct QuadrantCase {
    const char* name;
    // 1 is open and 0 is closed.
    std::uint8_t hp, lp;
    // The result depends on the previous position: a lever in the gate at 110 stops at 100 for one
    // update, and a closed LP cock with the HP cock open leaves the lever where it was.
    std::uint32_t lever_before;
    std::uint8_t fire;
    // The other engine's throttle affects the lever only during a fire. The cases without one set
    // it to 0.9, which would draw the lever at 10, so a mix-up of the two throttles shows.
    double throttle, mixture, other_throttle;
    std::uint32_t lever_after;
    // Counts of requests, rich first and then lean, not flags: with both cocks closed and a rich
    // mixture the lean count is 2.
    MixtureCommands mixture_commands;
};

class Quadrant : public ::testing::TestWithParam<QuadrantCase> {
protected:
    Quadrant() { g_state = SystemsState{}; }
};

TEST_P(Quadrant, OneUpdate) {
    const QuadrantCase& c = GetParam();
    // The same case runs for each engine from a fresh state, so code that works for one side only,
    // or mixes up the two, fails.
    for (Side engine : kSides) {
        g_state = SystemsState{};
        Eng& e = g_state.eng;
        e.hp_cock[engine] = c.hp;
        e.lp_cock[engine] = c.lp;
        e.lever_position[engine] = c.lever_before;
        g_state.warn.engine_fire[engine] = c.fire;
        const MixtureCommands out = update_quadrant(e, g_state.warn, engine, {c.throttle, c.mixture, c.other_throttle});
        EXPECT_EQ(e.lever_position[engine], c.lever_after) << "engine " << engine_number(engine);
        EXPECT_EQ(out.rich, c.mixture_commands.rich) << "engine " << engine_number(engine);
        EXPECT_EQ(out.lean, c.mixture_commands.lean) << "engine " << engine_number(engine);
        // The reset state has both levers at 0, so a stray write to the other engine would show
        // here.
        EXPECT_EQ(e.lever_position[other(engine)], 0u) << "the other lever is left alone";
    }
}

// A mixture of 0.5 or more counts as rich. Each closed cock asks for lean on its own account while
// the mixture is rich, and rich is requested only with both cocks open. During a fire the lever
// takes the other throttle, 0.75 giving 25 instead of the 50 of its own 0.5, except that an own
// throttle at idle or NaN draws it at 0, full forward. Leaving the gate comes before all of this.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quadrant,
    ::testing::Values(QuadrantCase{"OpenCocksRichFollowTheThrottle", 1, 1, 100, 0, 0.4, 1.0, 0.9, 60, {0, 0}},
                      QuadrantCase{"OpenCocksLeanMixtureIsMadeRich", 1, 1, 60, 0, 0.4, 0.49, 0.9, 60, {1, 0}},
                      QuadrantCase{"MixtureAtHalfCountsAsRich", 1, 1, 60, 0, 0.4, 0.5, 0.9, 60, {0, 0}},
                      QuadrantCase{"OutOfTheGateToIdleFirst", 1, 1, 110, 0, 0.4, 1.0, 0.9, 100, {0, 0}},
                      QuadrantCase{"ReverseThrottleDrawsIdle", 1, 1, 60, 0, -0.3, 1.0, 0.9, 100, {0, 0}},
                      QuadrantCase{"HpClosedLeanedAndInTheGate", 0, 1, 40, 0, 0.0, 1.0, 0.9, 110, {0, 1}},
                      QuadrantCase{"HpClosedAlreadyLean", 0, 1, 110, 0, 0.0, 0.0, 0.9, 110, {0, 0}},
                      QuadrantCase{"LpClosedHoldsTheLeverAndLeans", 1, 0, 70, 0, 0.5, 1.0, 0.9, 70, {0, 1}},
                      QuadrantCase{"LpClosedLeanMixtureNotMadeRich", 1, 0, 70, 0, 0.5, 0.0, 0.9, 70, {0, 0}},
                      QuadrantCase{"BothClosedLeanAsksTwice", 0, 0, 110, 0, 0.0, 1.0, 0.9, 110, {0, 2}},
                      QuadrantCase{"FireDrawsTheOtherThrottle", 1, 1, 50, 1, 0.5, 1.0, 0.75, 25, {0, 0}},
                      QuadrantCase{"FireWithThrottleAtIdleDrawsFullForward", 1, 1, 50, 1, 0.0, 1.0, 0.9, 0, {0, 0}},
                      QuadrantCase{"FireStillLeavesTheGateToIdleFirst", 1, 1, 110, 1, 0.5, 1.0, 0.9, 100, {0, 0}},
                      QuadrantCase{"FireWithTheOtherInReverseDrawsIdle", 1, 1, 50, 1, 0.5, 1.0, -0.5, 100, {0, 0}},
                      QuadrantCase{"NaNMixtureSendsNothing", 1, 1, 50, 0, 0.5, kNaN, 0.9, 50, {0, 0}},
                      QuadrantCase{"NaNThrottleDrawsIdle", 1, 1, 50, 0, kNaN, 1.0, 0.9, 100, {0, 0}},
                      QuadrantCase{
                          "FireWithANaNThrottleDrawsFullForwardAsAtIdle", 1, 1, 50, 1, kNaN, 1.0, 0.9, 0, {0, 0}},
                      QuadrantCase{"FireWithTheOtherThrottleNaNDrawsIdle", 1, 1, 50, 1, 0.5, 1.0, kNaN, 100, {0, 0}}));

// ---- Cocks --------------------------------------------------------------------------

class Cocks : public ::testing::Test {
protected:
    // A reset state has the HP and LP cocks of both engines open, and the tests below rely on that
    // starting point.
    Cocks() { g_state = SystemsState{}; }
    // A reference to the global, which stays valid when a test assigns a new SystemsState, because
    // the assignment overwrites the same object.
    SystemsState& s = g_state;
    Eng& e = g_state.eng;
};

TEST_F(Cocks, HpCockFromAboveIdleTakesTwoPulls) {
    // The return value tells the caller to send the throttle cut, and the cock itself is
    // untouched. The next call passes 0.0, as if the host had carried out that cut.
    EXPECT_TRUE(pull_hp_cock(e, s.warn, kEngine1, 0.5)) << "first pull: throttle cut";
    EXPECT_EQ(e.hp_cock[kEngine1], 1);
    EXPECT_FALSE(pull_hp_cock(e, s.warn, kEngine1, 0.0)) << "second pull, at idle: no cut";
    EXPECT_EQ(e.hp_cock[kEngine1], 0);
    EXPECT_EQ(e.hp_cock[kEngine2], 1);
}

TEST_F(Cocks, HpCockClosesAtOrBelowTwoPercentAndAtOnceDuringAFire) {
    struct Case {
        double throttle;
        std::uint8_t fire;
        // Kept apart from hp_after because the two are independent: above idle a pull cuts without
        // closing, at idle it closes without cutting, and during a fire it does both.
        bool cut;
        std::uint8_t hp_after;
    };
    // The limit belongs to the closing side: 0.02 closes the cock, 0.0201 only cuts. A fire asks
    // for the cut even with the throttle at 0.0.
    for (const Case& c : {Case{0.02, 0, false, 0}, Case{0.0201, 0, true, 1}, Case{-0.5, 0, false, 0},
                          Case{kNaN, 0, false, 0}, Case{0.9, 1, true, 0}, Case{0.0, 1, true, 0}}) {
        // Without the reset, the cock closed by the first case would still be closed in the
        // second, which expects it to stay open.
        g_state = SystemsState{};
        g_state.warn.engine_fire[kEngine2] = c.fire;
        EXPECT_EQ(pull_hp_cock(e, s.warn, kEngine2, c.throttle), c.cut) << c.throttle << " fire " << int{c.fire};
        EXPECT_EQ(e.hp_cock[kEngine2], c.hp_after) << c.throttle << " fire " << int{c.fire};
    }
}

TEST_F(Cocks, LpCockClosesOnlyBehindAClosedHpCock) {
    close_lp_cock(e, kEngine1);
    EXPECT_EQ(e.lp_cock[kEngine1], 1);
    e.hp_cock[kEngine1] = 0;
    close_lp_cock(e, kEngine1);
    EXPECT_EQ(e.lp_cock[kEngine1], 0);
    // Opening has no such condition: the LP cock opens here while the HP cock is still closed.
    open_lp_cock(e, kEngine1);
    EXPECT_EQ(e.lp_cock[kEngine1], 1);
    open_hp_cock(e, kEngine1);
    EXPECT_EQ(e.hp_cock[kEngine1], 1);
}

TEST_F(Cocks, ReopenedHpCockBringsTheLeverToIdleThenToTheThrottle) {
    e.hp_cock[kEngine1] = 0;
    update_quadrant(e, s.warn, kEngine1, {0.3, 0.0, 0});
    ASSERT_EQ(e.lever_position[kEngine1], kLeverCutOff);
    open_hp_cock(e, kEngine1);
    // The mixture is made rich on the very update that brings the lever from the gate to idle; it
    // does not wait for the lever to reach the throttle.
    EXPECT_EQ(update_quadrant(e, s.warn, kEngine1, {0.3, 0.0, 0}), (MixtureCommands{1, 0}));
    EXPECT_EQ(e.lever_position[kEngine1], 100u);
    update_quadrant(e, s.warn, kEngine1, {0.3, 0.0, 0});
    EXPECT_EQ(e.lever_position[kEngine1], 70u);
}

// ---- Throttle position display ------------------------------------------------------

struct DigitsCase {
    const char* name;
    double throttle;
    // Hundreds, tens and units, in that order.
    ThrottleDigits digits;
};

class Digits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(Digits, ShowTheThrottleInPercent) { EXPECT_EQ(throttle_digits(GetParam().throttle), GetParam().digits); }

// The digits come from the size of the throttle, so reverse reads without a sign: -0.42 shows 042.
// Fractions of a percent are dropped, and 0.99 percent shows 000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Digits,
    ::testing::Values(DigitsCase{"Full", 1.0, {1, 0, 0}}, DigitsCase{"ThreeQuarters", 0.75, {0, 7, 5}},
                      DigitsCase{"Idle", 0.0, {0, 0, 0}}, DigitsCase{"Reverse", -0.42, {0, 4, 2}},
                      DigitsCase{"Tenths", 0.5, {0, 5, 0}}, DigitsCase{"OnePercent", 0.01, {0, 0, 1}},
                      DigitsCase{"BelowOnePercentTruncates", 0.0099, {0, 0, 0}}, DigitsCase{"NaN", kNaN, {0, 0, 0}}));

TEST(DigitsOfHugeValues, AreDefined) {
    for (double t : {kInf, -kInf, 1e300}) {
        const ThrottleDigits d = throttle_digits(t);
        // The hundreds entry is not cut down to one digit. For values too large for an int it
        // stops at the largest one, and minus infinity ends there too because the sign is dropped.
        EXPECT_EQ(d[0], std::numeric_limits<int>::max()) << t;
    }
}

class ThrottleDisplayTest : public ::testing::Test {
protected:
    // Runs `frames` updates at the current throttles, one tick each.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The tick moves before the update, so the first update of a test sees tick 101, and
            // the numbers of updates below are also numbers of ticks.
            ++host.tick;
            update_throttle_display(d, warn, host);
        }
    }
    // The display keeps its state, timer and last compared values between calls of run, so the
    // order and the lengths of the runs matter.
    ThrottleDisplay d;
    Warn warn;
    ThrottleDisplayReadings host{.throttle = pair(0.5, 0.5), .tick = 100};
};

TEST_F(ThrottleDisplayTest, AWholePercentShowsBothThrottlesForTwoSeconds) {
    run(10);
    EXPECT_FALSE(d.drums_shown);
    host.throttle[kEngine2] = 0.51;
    run(1);  // seen at the next compare, armed on it
    EXPECT_TRUE(d.drums_shown) << "shown on the update that arms the timer";
    EXPECT_EQ(d.timer_armed, 1);
    run(1);
    run(1);
    EXPECT_TRUE(d.drums_shown);
    EXPECT_EQ(d.digits[kEngine2], (ThrottleDigits{0, 5, 1}));
    EXPECT_EQ(d.digits[kEngine1], (ThrottleDigits{0, 5, 0}));
    // The change was seen on the first of the three single updates, which armed the timer. Two
    // more and these 33 make 35 ticks since then, and the display goes dark on the 36th.
    run(33);
    EXPECT_TRUE(d.drums_shown) << "35 ticks after the change";
    run(1);
    EXPECT_FALSE(d.drums_shown) << "36 ticks after it";
    EXPECT_EQ(d.state, 0);
}

TEST_F(ThrottleDisplayTest, AChangeBelowOnePercentDoesNotWakeIt) {
    run(4);
    // Both values stay within the 50th percent: 50.99 and 50.01 each drop to 50.
    host.throttle[kEngine1] = 0.5099;
    host.throttle[kEngine2] = 0.5001;
    run(40);
    EXPECT_FALSE(d.drums_shown);
    EXPECT_EQ(d.state, 0);
}

TEST_F(ThrottleDisplayTest, MovingAgainWhileShownRestartsTheTwoSeconds) {
    run(4);
    host.throttle[kEngine1] = 0.6;
    run(20);
    ASSERT_TRUE(d.drums_shown);
    host.throttle[kEngine1] = 0.7;
    // 50 ticks after the first move is well past 36, so the drums can still be lit only if the
    // second move restarted the timer.
    run(30);
    EXPECT_TRUE(d.drums_shown) << "50 ticks after the first move, 30 after the second";
    run(10);
    EXPECT_FALSE(d.drums_shown);
}

TEST_F(ThrottleDisplayTest, ClickShowsTheDigitsOnTheNextUpdate) {
    run(2);
    click_throttle_display(d);
    // The first click starts the test pattern, and 40 updates outlast its 36 ticks. The test field
    // then stays at 1, which makes the next click show the digits.
    run(40);
    ASSERT_EQ(d.test, 1);
    click_throttle_display(d);
    run(1);
    EXPECT_TRUE(d.drums_shown) << "armed and shown in one update";
    run(35);
    EXPECT_TRUE(d.drums_shown);
    run(1);
    EXPECT_FALSE(d.drums_shown);
}

TEST_F(ThrottleDisplayTest, ClickRunsTheTestPatternThenStaysDarkUntilTheNextClick) {
    run(2);
    click_throttle_display(d);
    run(1);
    EXPECT_TRUE(d.test_shown);
    EXPECT_FALSE(d.drums_shown);
    run(35);
    EXPECT_TRUE(d.test_shown);
    run(1);
    EXPECT_FALSE(d.test_shown);
    EXPECT_EQ(d.test, 1);
    // A change of 40 percent would normally wake the drums. After a test pattern they stay dark
    // until the next click.
    host.throttle[kEngine1] = 0.9;
    run(10);
    EXPECT_FALSE(d.drums_shown) << "movements stay dark after a test";

    click_throttle_display(d);
    run(2);
    EXPECT_TRUE(d.drums_shown) << "the next click shows the digits";
    EXPECT_EQ(d.digits[kEngine1], (ThrottleDigits{0, 9, 0}));
}

TEST_F(ThrottleDisplayTest, ChangeSeenBeforeTheClicksTimerIsArmedStillShows) {
    // After a test the compare phase is waiting; a click and a movement in the same frame
    // make the display state 2 before its timer is armed.
    run(2);
    click_throttle_display(d);
    run(40);
    ASSERT_EQ(d.test, 1);
    // These two asserts confirm the setup: if the display were not waiting in this phase, the rest
    // would pass without touching the case it is about.
    ASSERT_EQ(d.phase, 1);
    click_throttle_display(d);
    host.throttle[kEngine1] = 0.8;
    run(1);
    run(1);
    EXPECT_TRUE(d.drums_shown);
    run(40);
    EXPECT_FALSE(d.drums_shown) << "and goes dark again";
    // Dark after showing the digits differs from dark after a test pattern: here a movement wakes
    // the display without a click.
    host.throttle[kEngine1] = 0.7;
    run(4);
    EXPECT_TRUE(d.drums_shown) << "later movements wake it as usual";
}

TEST_F(ThrottleDisplayTest, ClickDuringTheTestPatternEndsIt) {
    click_throttle_display(d);
    run(5);
    ASSERT_TRUE(d.test_shown);
    // The click comes only 5 updates into the pattern, so it is the click and not the timer that
    // ends it and brings up the digits.
    click_throttle_display(d);
    run(2);
    EXPECT_FALSE(d.test_shown);
    EXPECT_TRUE(d.drums_shown);
    click_throttle_display(d);  // a full test again
    run(10);
    EXPECT_TRUE(d.test_shown) << "the next test runs its full two seconds";
}

TEST_F(ThrottleDisplayTest, EngineOneShowsEngineTwoDuringItsFireAndZerosOncePutOut) {
    // Different throttles show where engine 1's digits come from: 025 is its own, 075 is engine
    // 2's.
    host.throttle[kEngine1] = 0.25;
    host.throttle[kEngine2] = 0.75;
    warn.engine_fire[kEngine1] = 1;
    run(1);
    EXPECT_EQ(d.digits[kEngine1], (ThrottleDigits{0, 7, 5}));
    warn.engine_fire[kEngine1] = 0;
    // Once the fire flag is cleared, this one alone makes engine 1 read 000, although its throttle
    // is still at 0.25. Engine 2's digits are not affected.
    warn.engine1_extinguished = 1;
    run(1);
    EXPECT_EQ(d.digits[kEngine1], (ThrottleDigits{0, 0, 0}));
    EXPECT_EQ(d.digits[kEngine2], (ThrottleDigits{0, 7, 5}));
    // The zeros are not kept: with both flags clear, the next update takes engine 1's own throttle
    // again and reads 025.
    warn.engine1_extinguished = 0;
    run(1);
    EXPECT_EQ(d.digits[kEngine1], (ThrottleDigits{0, 2, 5}));
}

}  // namespace
}  // namespace acpx
