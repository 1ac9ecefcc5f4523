// The secondary instruments' rules as tables of cases: the standby horizon's topple and
// re-erection in bank and pitch, update by update; the turn needle sinking without its
// supplies; the ball's rise; the vertical speed in feet per minute.
#include "instruments/secondary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// What the shown value does over successive updates: its first values, and where it ends.
struct Path {
    const char* name;
    double start;               // shown value before the first update
    bool erecting;              // re-erecting mark before the first update
    bool supply;                // supply over the whole path
    double real;                // the host's attitude
    std::vector<double> first;  // the first shown values
    double end;                 // where it settles
    int updates;                // updates it takes to settle (the settled value included)
    bool erecting_after;
};

template <class Step>
void walk(const Path& c, double StandbyHorizon::*value, bool StandbyHorizon::*mark, Step step) {
    StandbyHorizon h;
    h.*value = c.start;
    h.*mark = c.erecting;
    for (std::size_t i = 0; i < c.first.size(); ++i) {
        step(h, c.supply, c.real);
        EXPECT_NEAR(h.*value, c.first[i], 1e-9) << "update " << i + 1;
    }
    int n = static_cast<int>(c.first.size());
    while (n < c.updates) {
        step(h, c.supply, c.real);
        ++n;
    }
    EXPECT_NEAR(h.*value, c.end, 1e-9) << "after " << c.updates << " updates";
    EXPECT_EQ(h.*mark, c.erecting_after);
    // And it stays there.
    step(h, c.supply, c.real);
    EXPECT_NEAR(h.*value, c.end, 1e-9);
}

class HorizonBank : public ::testing::TestWithParam<Path> {};
TEST_P(HorizonBank, ShownBankUpdateByUpdate) {
    walk(GetParam(), &StandbyHorizon::bank, &StandbyHorizon::bank_erecting, step_horizon_bank);
}
INSTANTIATE_TEST_SUITE_P(
    Paths, HorizonBank,
    ::testing::Values(Path{"on_supply_follows_the_bank", 12, false, true, 25, {25}, 25, 1, false},
                      // From the rest position at -30: up one degree an update to 28, then 30.
                      Path{"erects_up_to_30_degrees", -30, true, true, 30, {-29, -28}, 30, 59, false},
                      // Down to -88, then -90.
                      Path{"erects_down_to_minus_90", -30, true, true, -90, {-31, -32}, -90, 59, false},
                      // At 170: down to -180, on from 179.9 to 171.9, then 170.
                      Path{"erects_through_180_to_170", -30, true, true, 170, {-31}, 170, 160, false},
                      Path{"near_the_rest_position_at_once", -30, true, true, -29, {-29}, -29, 1, false},
                      // Supply lost at 170: up to 180, over to -180, up to -32, then rests at -30.
                      Path{"topples_from_170_over_the_top", 170, false, false, 170, {171, 172}, -30, 160, true},
                      Path{"topples_from_level_to_the_rest_position", 0, false, false, 0, {-1, -2}, -30, 30, true},
                      Path{"topples_from_steep_left_bank", 90, false, false, 90, {89}, -30, 119, true},
                      Path{"topples_from_steep_right_bank", -90, false, false, -90, {-89}, -30, 59, true}));

// The edge the aircraft's tables draw: the path from -30 to 170, point by point.
TEST(HorizonBank, ErectingTo170PassesThroughMinus180Then179_9) {
    StandbyHorizon h{.bank = -30, .pitch = 0, .bank_erecting = true, .pitch_erecting = false};
    std::vector<double> seen;
    for (int i = 0; i < 200 && h.bank_erecting; ++i) {
        step_horizon_bank(h, true, 170);
        seen.push_back(h.bank);
    }
    ASSERT_EQ(seen.size(), 160u);
    EXPECT_DOUBLE_EQ(seen[149], -180);
    EXPECT_DOUBLE_EQ(seen[150], 179.9);
    EXPECT_NEAR(seen[158], 171.9, 1e-9);
    EXPECT_DOUBLE_EQ(seen[159], 170);
}

TEST(HorizonBank, ToppleFrom170JumpsFrom180ToMinus180AndRestsAfterMinus32) {
    StandbyHorizon h{.bank = 170, .pitch = 0, .bank_erecting = false, .pitch_erecting = false};
    std::vector<double> seen;
    for (int i = 0; i < 170; ++i) {
        step_horizon_bank(h, false, 170);
        seen.push_back(h.bank);
    }
    EXPECT_DOUBLE_EQ(seen[9], 180);
    EXPECT_DOUBLE_EQ(seen[10], -180);
    EXPECT_DOUBLE_EQ(seen[158], -32);
    EXPECT_DOUBLE_EQ(seen[159], -30);
    EXPECT_DOUBLE_EQ(seen.back(), -30);
}

TEST(HorizonBank, NonFiniteBanksLeaveNoUndefinedValue) {
    for (double bank : {kNaN, kInf, -kInf}) {
        StandbyHorizon h{.bank = -30, .pitch = 0, .bank_erecting = true, .pitch_erecting = false};
        for (int i = 0; i < 400; ++i) step_horizon_bank(h, true, bank);
        step_horizon_bank(h, true, 10);  // a real bank again ends it
        for (int i = 0; i < 400 && h.bank_erecting; ++i) step_horizon_bank(h, true, 10);
        EXPECT_FALSE(h.bank_erecting);
        EXPECT_DOUBLE_EQ(h.bank, 10);
    }
}

class HorizonPitch : public ::testing::TestWithParam<Path> {};
TEST_P(HorizonPitch, ShownPitchUpdateByUpdate) {
    walk(GetParam(), &StandbyHorizon::pitch, &StandbyHorizon::pitch_erecting, step_horizon_pitch);
}
INSTANTIATE_TEST_SUITE_P(
    Paths, HorizonPitch,
    ::testing::Values(Path{"on_supply_follows_the_pitch", 0, false, true, 5, {5}, 5, 1, false},
                      // 5 degrees nose down: falls to -13, then rests at -14.7 and must re-erect.
                      Path{"topples_from_nose_down", 5, false, false, 5, {4, 3}, -14.7, 19, true},
                      // And back: up to 3.3, then 5.
                      Path{"re_erects_to_nose_down", -14.7, true, true, 5, {-13.7, -12.7}, 5, 20, false},
                      // Nose up 25 (host -25): rises to -17, then rests.
                      Path{"topples_from_nose_up", -25, false, false, -25, {-24, -23}, -14.7, 9, true},
                      // Between -17 and -13 the bar stays where it is, and needs no re-erection.
                      Path{"near_the_rest_position_it_stays", -15, false, false, -15, {-15}, -15, 1, false},
                      // Supply back during the fall: no re-erection, the real pitch at once.
                      Path{"supply_back_during_the_fall", 2, false, true, 5, {5}, 5, 1, false},
                      Path{"re_erects_nose_up_at_once", -14.7, true, true, -20, {-20}, -20, 1, false}));

TEST(HorizonFlag, ShownForALostSupplyOrAFailedSource) {
    EXPECT_FALSE(standby_horizon_failed(true, false));
    EXPECT_TRUE(standby_horizon_failed(false, false));
    EXPECT_TRUE(standby_horizon_failed(true, true));
}

struct TurnCase {
    const char* name;
    double turn;
    bool powered;
    double rate;
    std::vector<double> path;
};
class TurnNeedle : public ::testing::TestWithParam<TurnCase> {};
TEST_P(TurnNeedle, FollowsOrSinksToTheCentre) {
    const TurnCase& c = GetParam();
    double t = c.turn;
    for (double expected : c.path) {
        t = step_turn_value(t, c.powered, c.rate);
        EXPECT_DOUBLE_EQ(t, expected);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, TurnNeedle,
                         ::testing::Values(TurnCase{"powered_follows_the_host", 0, true, 1500, {1500}},
                                           TurnCase{"unpowered_from_450", 450, false, 900, {350, 250, 150, 50, 0, 0}},
                                           TurnCase{"unpowered_from_minus_250", -250, false, 0, {-150, -50, 0}},
                                           TurnCase{"unpowered_from_100_at_once", 100, false, 0, {0}}));

struct VsiCase {
    const char* name;
    double host, fpm;
};
class VerticalSpeed : public ::testing::TestWithParam<VsiCase> {};
TEST_P(VerticalSpeed, FeetPerMinute) { EXPECT_NEAR(vertical_speed_fpm(GetParam().host), GetParam().fpm, 0.05); }
INSTANTIATE_TEST_SUITE_P(Cases, VerticalSpeed,
                         ::testing::Values(VsiCase{"level", 0, 0}, VsiCase{"ten_metres_a_second_up", 2560, 1968.6},
                                           VsiCase{"five_metres_a_second_down", -1280, -984.3}));

TEST(Ball, RisesTowardsTheEndsOfTheTube) {
    EXPECT_DOUBLE_EQ(ball_height(0), 0);
    EXPECT_DOUBLE_EQ(ball_height(30), 3);
    EXPECT_DOUBLE_EQ(ball_height(-30), 3);
}

}  // namespace
}  // namespace acpx
