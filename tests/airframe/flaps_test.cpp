// The flaps' rules, case by case: the lever against the host's handle and the green
// pressure, its clicks and pictures, and the regulation of the host's hydraulic supply on
// the red system.
#include "systems/airframe/flaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "tests/cases.h"

namespace acpx {
namespace {

// Sets both pressures because the supply regulation chooses its rules by which of the two systems
// is up. The other fields keep their defaults.
Hyd pressures(std::uint16_t green, std::uint16_t red) {
    Hyd hyd;
    hyd.green_pressure = green;
    hyd.red_pressure = red;
    return hyd;
}

// ---- The lever following the host's handle --------------------------------------------

TEST(FlapLever, FollowsTheHostsHandleInNotches) {
    // One notch is 3200 units of the host's handle. The full handle, 16383, gives 16383 / 3200 =
    // 5.1196875, slightly past notch 5, and is not cut back. That is why the click and picture
    // tables also try a lever at 5.12.
    EXPECT_FLOAT_EQ(flap_lever_from_handle(0, 0), 0);
    EXPECT_FLOAT_EQ(flap_lever_from_handle(0, 3200), 1);
    EXPECT_FLOAT_EQ(flap_lever_from_handle(0, 16000), 5);
    EXPECT_FLOAT_EQ(flap_lever_from_handle(0, 16383), 5.1196875f);
    EXPECT_FLOAT_EQ(flap_lever_from_handle(2, kNaN), 2);  // a handle that is no number: the lever stays
    // Infinity is passed on as it is; only not-a-number makes the function fall back on the
    // lever's present position, its first argument.
    EXPECT_EQ(flap_lever_from_handle(0, kInf), kInf);
}

TEST(FlapLever, CommandsOnlyAbove1750Green) {
    EXPECT_TRUE(flaps_commandable(pressures(1751, 0)));
    // Red pressure at 2500 does not make up for green pressure at the limit, which is itself too
    // low.
    EXPECT_FALSE(flaps_commandable(pressures(1750, 2500)));
}

// ---- Its clicks ------------------------------------------------------------------------

struct ClickCase {
    const char* name;
    std::uint16_t green;
    float lever;
    // 1 extends and -1 retracts.
    int direction;
    float after;
    std::uint32_t event;
};

class FlapLeverClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(FlapLeverClick, PositionAndEvent) {
    const ClickCase& c = GetParam();
    // The red pressure stays at 2500 in all cases, so only the green pressure decides between
    // sending an event and moving the lever.
    const FlapLeverMove move = flap_lever_click(pressures(c.green, 2500), c.lever, c.direction);
    EXPECT_FLOAT_EQ(move.lever, c.after);
    EXPECT_EQ(move.event, c.event);
}

// A click does one thing or the other. Above 1750 the event is sent and the lever is returned
// unchanged; otherwise the lever moves by one and the event is 0. The movement is held between 0
// and 5 without rounding to a notch: 4.5 ends at 5 and 0.5 at 0, but 1.25 becomes 0.25. A lever at
// 5.12 comes back to 5 even on an extend click.
INSTANTIATE_TEST_SUITE_P(Cases, FlapLeverClick,
                         ::testing::Values(ClickCase{"extend_under_green_sends_a_step", 3000, 1, 1, 1, kFlapsExtend},
                                           ClickCase{"retract_under_green_sends_a_step", 3000, 1, -1, 1, kFlapsRetract},
                                           ClickCase{"at_1750_the_lever_moves_alone", 1750, 1, 1, 2, 0},
                                           ClickCase{"extend_a_notch", 0, 0, 1, 1, 0},
                                           ClickCase{"extend_from_4_to_5", 0, 4, 1, 5, 0},
                                           ClickCase{"extend_at_5_stays", 0, 5, 1, 5, 0},
                                           ClickCase{"extend_from_4_5_stops_at_5", 0, 4.5f, 1, 5, 0},
                                           ClickCase{"extend_beyond_the_stop_comes_back_to_5", 0, 5.12f, 1, 5, 0},
                                           ClickCase{"retract_a_notch", 0, 3, -1, 2, 0},
                                           ClickCase{"retract_at_0_stays", 0, 0, -1, 0, 0},
                                           ClickCase{"retract_from_0_5_stops_at_0", 0, 0.5f, -1, 0, 0},
                                           ClickCase{"retract_from_1_25", 0, 1.25f, -1, 0.25f, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- Its pictures ----------------------------------------------------------------------

struct PictureCase {
    const char* name;
    float lever;
    // Index of the picture, or no value when the lever has none to show in that position.
    std::optional<std::size_t> picture;
};

class FlapLeverPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FlapLeverPicture, PictureOfTheBand) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(flap_lever_picture(c.lever), c.picture);
}

// Each band includes its upper limit: 0.95 still gives picture 0, and 1.95 still gives 1. The
// limits must be compared as floats, because 1.95f and 2.95f are slightly larger than the same
// numbers as doubles and would fall outside their bands. From 3 upwards the cases expect no
// picture, while a negative lever counts as up.
INSTANTIATE_TEST_SUITE_P(Cases, FlapLeverPicture,
                         ::testing::Values(PictureCase{"up", 0, 0}, PictureCase{"at_0_95_still_up", 0.95f, 0},
                                           PictureCase{"just_beyond_0_95_first_notch", 0.96f, 1},
                                           PictureCase{"first_notch", 1, 1}, PictureCase{"at_1_95", 1.95f, 1},
                                           PictureCase{"second_notch", 2, 2}, PictureCase{"at_2_95", 2.95f, 2},
                                           PictureCase{"third_notch_none", 3, std::nullopt},
                                           PictureCase{"handle_at_16383_none", 5.12f, std::nullopt},
                                           PictureCase{"below_0_up", -1, 0},
                                           PictureCase{"not_a_number_none", static_cast<float>(kNaN), std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// ---- The regulation of the host's supply -----------------------------------------------

struct SupplyCase {
    const char* name;
    std::uint16_t green, red;
    // The regulation's memory from the update before. It is needed because the same level calls
    // for different actions while the supply is filling and while it is draining.
    std::uint8_t phase;
    double level, n1_sum;
    std::uint8_t after;
    // Whether to flip the host's supply. A repeated toggle would undo the first, so the phase has
    // to change along with it.
    bool toggle;
};

class FlapSupply : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(FlapSupply, PhaseAndToggle) {
    const SupplyCase& c = GetParam();
    const FlapSupplyStep step = regulate_flap_supply(pressures(c.green, c.red), c.phase, c.level, c.n1_sum);
    EXPECT_EQ(step.phase, c.after);
    EXPECT_EQ(step.toggle, c.toggle);
}

// On red alone with an engine running, the phases form a loop. Idle at 0.7 toggles off to
// just-off, 0.69 moves on to falling, 0.1 toggles on to rising, and 0.2 toggles off to falling
// again, so the level then swings between 0.1 and 0.2. Just-off keeps a supply still at 0.7 or
// above from being toggled again. Green at 1750 counts as absent, and an N1 sum of 20 counts as
// running while 19.9 does not. A sum that is not a number does not count as stopped, so falling at
// 0.3 stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlapSupply,
    ::testing::Values(
        // Green: a supply run down is switched on once, then left to fill.
        SupplyCase{"green_supply_run_down_switched_on", 3000, 2500, kSupplyFalling, 0.05, 100, kSupplyRestored, true},
        SupplyCase{"green_restored_not_switched_again", 3000, 2500, kSupplyRestored, 0.05, 100, kSupplyRestored, false},
        SupplyCase{"green_restored_until_full", 3000, 2500, kSupplyRestored, 0.5, 100, kSupplyRestored, false},
        SupplyCase{"green_full_back_to_idle", 3000, 2500, kSupplyRestored, 0.71, 100, kSupplyIdle, false},
        SupplyCase{"green_full_idle_stays", 3000, 2500, kSupplyIdle, 1, 100, kSupplyIdle, false},
        SupplyCase{"green_at_0_09_nothing", 3000, 2500, kSupplyFalling, 0.09, 100, kSupplyFalling, false},
        // Red alone, an engine running: off at full, on again at 0.1, off at 0.2.
        SupplyCase{"red_full_switched_off", 1750, 2500, kSupplyIdle, 0.7, 20, kSupplyJustOff, true},
        SupplyCase{"red_below_full_idle_stays", 1750, 2500, kSupplyIdle, 0.69, 20, kSupplyIdle, false},
        SupplyCase{"red_off_starts_falling", 0, 2500, kSupplyJustOff, 0.69, 40, kSupplyFalling, false},
        SupplyCase{"red_just_off_stays_while_full", 0, 2500, kSupplyJustOff, 0.8, 40, kSupplyJustOff, false},
        SupplyCase{"red_falling_to_0_1_switched_on", 0, 2500, kSupplyFalling, 0.1, 40, kSupplyRising, true},
        SupplyCase{"red_falling_above_0_1", 0, 2500, kSupplyFalling, 0.11, 40, kSupplyFalling, false},
        SupplyCase{"red_just_off_falls_at_once_to_on", 0, 2500, kSupplyJustOff, 0.05, 40, kSupplyRising, true},
        SupplyCase{"red_rising_to_0_2_switched_off", 0, 2500, kSupplyRising, 0.2, 40, kSupplyFalling, true},
        SupplyCase{"red_rising_below_0_2", 0, 2500, kSupplyRising, 0.19, 40, kSupplyRising, false},
        // A supply restored on green that green left before it was full: the regulation
        // takes it as idle.
        SupplyCase{"red_restored_full_switched_off", 0, 2500, kSupplyRestored, 0.8, 40, kSupplyJustOff, true},
        SupplyCase{"red_restored_filling_waits", 0, 2500, kSupplyRestored, 0.3, 40, kSupplyRestored, false},
        // Red alone, engines stopped: a supply switched off is switched back on, once.
        SupplyCase{"engines_stopped_off_switched_on", 0, 2500, kSupplyFalling, 0.3, 19.9, kSupplyIdle, true},
        SupplyCase{"engines_stopped_just_off_switched_on", 0, 2500, kSupplyJustOff, 0.8, 0, kSupplyIdle, true},
        SupplyCase{"engines_stopped_rising_stays", 0, 2500, kSupplyRising, 0.15, 0, kSupplyRising, false},
        SupplyCase{"engines_stopped_idle_nothing", 0, 2500, kSupplyIdle, 0.8, 0, kSupplyIdle, false},
        // Neither system: nothing.
        SupplyCase{"no_pressure_nothing", 0, 950, kSupplyIdle, 1, 100, kSupplyIdle, false},
        SupplyCase{"no_pressure_off_stays_off", 0, 950, kSupplyFalling, 0.05, 100, kSupplyFalling, false},
        // Host values that are no number change nothing.
        SupplyCase{"level_not_a_number", 0, 2500, kSupplyIdle, kNaN, 40, kSupplyIdle, false},
        SupplyCase{"n1_not_a_number", 0, 2500, kSupplyFalling, 0.3, kNaN, kSupplyFalling, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
