// The airbrakes' rules, case by case: the lever against the host's command and the green
// pressure, the position lamps against the threshold, and the warning lamp.
#include "systems/airframe/airbrakes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/cases.h"

namespace acpx {
namespace {

// Only the green pressure is set and the other fields keep their defaults, so a result that
// changes between two calls comes from the green pressure alone. The click and threshold tests
// both build their input here.
Hyd green(std::uint16_t pressure) {
    Hyd hyd;
    hyd.green_pressure = pressure;
    return hyd;
}

// ---- The lever following the host ----------------------------------------------------

struct FollowCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so
    // googletest needs it unique within the table and made of letters, digits and underscores.
    const char* name;
    // 0 is in, 1 is out with the host commanded, and 2 is out with no command given, the state a
    // click leaves when the pressure is too low.
    std::uint8_t lever;
    double host;
    std::uint8_t after;
};

class LeverFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(LeverFollow, LeverAfterTheHostsCommand) {
    const FollowCase& c = GetParam();
    EXPECT_EQ(airbrake_lever_follow(c.lever, c.host), c.after);
}

// Lever value 2 is why the lever can't simply copy the host. With the host at 0.0, a lever at 1
// goes to 0, but one at 2 stays at 2, since the host was never told to extend. Once the host
// reports out, 2 becomes 1 and the lever follows the host again. Not-a-number counts as in, so it
// takes 1 to 0 instead of leaving the lever where it was.
INSTANTIATE_TEST_SUITE_P(Cases, LeverFollow,
                         ::testing::Values(FollowCase{"host_out_brings_lever_out", 0, 1.0, 1},
                                           FollowCase{"host_out_takes_over_an_uncommanded_lever", 2, 1.0, 1},
                                           FollowCase{"host_in_brings_commanded_lever_in", 1, 0.0, 0},
                                           FollowCase{"uncommanded_lever_stays_out", 2, 0.0, 2},
                                           FollowCase{"lever_in_stays_in", 0, 0.0, 0},
                                           FollowCase{"host_not_a_number_counts_as_in", 1, kNaN, 0},
                                           FollowCase{"host_infinite_out", 0, kInf, 1},
                                           FollowCase{"host_minus_infinity_in", 1, -kInf, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- The lever's clicks --------------------------------------------------------------

struct ClickCase {
    const char* name;
    bool out;
    std::uint16_t green;
    // Lever position expected after the click, in the same 0, 1, 2 values as above.
    std::uint8_t lever;
    std::uint32_t event;
};

class LeverClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(LeverClick, PositionAndEvent) {
    const ClickCase& c = GetParam();
    // Neither call is given the lever's present position, so the result rests on the direction of
    // the click and the green pressure.
    const LeverMove move = c.out ? airbrake_lever_out(green(c.green)) : airbrake_lever_in(green(c.green));
    EXPECT_EQ(move.lever, c.lever);
    EXPECT_EQ(move.event, c.event);
}

// The pressure limit is strict: 1751 commands and 1750 does not. An event of 0 means there is
// nothing to send. Clicking out at 1750 gives lever 2 instead of 1, while clicking in gives lever
// 0 at either pressure, so there only the event tells the two cases apart.
INSTANTIATE_TEST_SUITE_P(Cases, LeverClick,
                         ::testing::Values(ClickCase{"out_under_pressure_commands", true, 3000, 1, kAirbrakesOut},
                                           ClickCase{"out_at_1751_commands", true, 1751, 1, kAirbrakesOut},
                                           ClickCase{"out_at_1750_moves_the_lever_alone", true, 1750, 2, 0},
                                           ClickCase{"out_without_pressure_moves_the_lever_alone", true, 0, 2, 0},
                                           ClickCase{"in_under_pressure_commands", false, 3000, 0, kAirbrakesIn},
                                           ClickCase{"in_at_1750_moves_the_lever_alone", false, 1750, 0, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- The position lamps --------------------------------------------------------------

TEST(AirbrakeThreshold, LowerWithGreenPressure) {
    // The same strict limit as for the clicks: 1751 gives the lower threshold and 1750 already
    // gives the higher one.
    EXPECT_EQ(airbrake_extended_threshold(green(1751)), 1000);
    EXPECT_EQ(airbrake_extended_threshold(green(1750)), 2000);
    EXPECT_EQ(airbrake_extended_threshold(green(0)), 2000);
}

struct LampCase {
    const char* name;
    double position;
    // Given directly rather than worked out from a pressure, so these cases test the lamp's limits
    // apart from the choice of threshold.
    std::uint16_t threshold;
    AirbrakeLamp lamp;
};

class AirbrakeLamps : public ::testing::TestWithParam<LampCase> {};

TEST_P(AirbrakeLamps, LampOfThePosition) {
    const LampCase& c = GetParam();
    EXPECT_EQ(airbrake_lamp(c.position, c.threshold), c.lamp);
}

// The threshold itself is still dark, while 8000 already counts as full: with a threshold of 1000,
// partial runs from just above 1000 to just below 8000. Position 1500 shows what the threshold
// does, being partial against 1000 and dark against 2000. Not-a-number must light nothing, though
// positive infinity counts as full.
INSTANTIATE_TEST_SUITE_P(Cases, AirbrakeLamps,
                         ::testing::Values(LampCase{"in", 0, 1000, AirbrakeLamp::none},
                                           LampCase{"at_the_threshold_none", 1000, 1000, AirbrakeLamp::none},
                                           LampCase{"just_above_partial", 1001, 1000, AirbrakeLamp::partial},
                                           LampCase{"1500_partial_with_green", 1500, 1000, AirbrakeLamp::partial},
                                           LampCase{"1500_none_without_green", 1500, 2000, AirbrakeLamp::none},
                                           LampCase{"7999_partial", 7999, 1000, AirbrakeLamp::partial},
                                           LampCase{"8000_full", 8000, 1000, AirbrakeLamp::full},
                                           LampCase{"16383_full", 16383, 2000, AirbrakeLamp::full},
                                           LampCase{"not_a_number_none", kNaN, 1000, AirbrakeLamp::none},
                                           LampCase{"infinite_full", kInf, 1000, AirbrakeLamp::full},
                                           LampCase{"minus_infinity_none", -kInf, 1000, AirbrakeLamp::none}),
                         [](const auto& info) { return info.param.name; });

// ---- The warning lamp ----------------------------------------------------------------

struct WarningCase {
    const char* name;
    bool dc;
    // The airbrake positions use the same scale as the lamp cases, up to 16383, while the
    // throttles are fractions with 1 as the highest used here.
    double left, right, throttle1, throttle2;
    bool lit;
};

class AirbrakeWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(AirbrakeWarning, LitForAirbrakesOutAndAThrottleUp) {
    const WarningCase& c = GetParam();
    EXPECT_EQ(airbrake_warning(c.dc, c.left, c.right, c.throttle1, c.throttle2), c.lit);
}

// Each lit case raises one airbrake and one throttle and leaves the others at 0, so one of each is
// enough. Both limits are strict: 1000 and 0.95 stay dark. The function takes no hydraulic state,
// so position 1500 lights the warning even where the position lamp, with its threshold at 2000,
// would be dark.
INSTANTIATE_TEST_SUITE_P(Cases, AirbrakeWarning,
                         ::testing::Values(WarningCase{"left_out_throttle1_up", true, 1001, 0, 0.96, 0, true},
                                           WarningCase{"right_out_throttle2_up", true, 0, 1001, 0, 0.96, true},
                                           WarningCase{"throttles_at_095_dark", true, 1001, 1001, 0.95, 0.95, false},
                                           WarningCase{"airbrakes_at_1000_dark", true, 1000, 1000, 1, 1, false},
                                           WarningCase{"without_dc_dark", false, 16383, 16383, 1, 1, false},
                                           WarningCase{"fixed_1000_not_the_threshold", true, 1500, 0, 1, 0, true},
                                           WarningCase{"not_a_number_dark", true, kNaN, kNaN, kNaN, kNaN, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
