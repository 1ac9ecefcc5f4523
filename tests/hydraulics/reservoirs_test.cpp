// The reservoir contents as functions of their inputs: the green contents from the gear
// position, the loss and the leak, the needles held without their supplies, and the
// low-level lamps.
#include "systems/hydraulics/reservoirs.h"

#include <gtest/gtest.h>

#include <limits>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

struct GearCase {
    const char* name;
    // Gear position from 0 (up) to 16383 (down). The contents read 50 below 3000, rise in between
    // (52 at 3000, 56 at 8000, 59 at 12000) and read 60 above 12000. NaN gives 60, the gear-down
    // reading.
    double gear;
    std::uint16_t contents;
};

class GreenContents : public ::testing::TestWithParam<GearCase> {
protected:
    // Runs before each case, so the global state carries nothing over from the previous one.
    GreenContents() { g_state = SystemsState{}; }
    SystemsState& s = g_state;
    Hyd& h = g_state.hyd;
};

TEST_P(GreenContents, FollowTheGearWithoutFailures) {
    // Any value other than 60 would do: the check below needs to see it overwritten, so that a
    // later leak starts from full.
    h.green_leak_level = 12;  // left from an earlier leak
    update_green_contents(h, s.failures, {.gear = GetParam().gear});
    EXPECT_EQ(h.green_level, GetParam().contents);
    EXPECT_EQ(h.green_leak_level, 60) << "the leak level is reset while no leak runs";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GreenContents,
                         ::testing::Values(GearCase{"GearUp", 0, 50},
                                           GearCase{"JustBelow3000", 2999.9, 50},
                                           GearCase{"At3000", 3000, 52},
                                           GearCase{"HalfWay", 8000, 56},
                                           GearCase{"At12000", 12000, 59},
                                           GearCase{"JustAbove12000", 12000.5, 60},
                                           GearCase{"GearDown", 16383, 60},
                                           GearCase{"NegativeHuge", -1e300, 50},
                                           GearCase{"Infinite", kInf, 60},
                                           GearCase{"NaN", kNaN, 60}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class Reservoirs : public ::testing::Test {
protected:
    Reservoirs() { g_state = SystemsState{}; }
    SystemsState& s = g_state;
    Hyd& h = g_state.hyd;
};

TEST_F(Reservoirs, LostContentsRead15WhateverTheGear) {
    s.failures.green_loss = 1;
    // With the gear down the contents would read 60 without the failure, so 15 shows that the loss
    // overrides the gear.
    update_green_contents(h, s.failures, {.gear = 16383});
    EXPECT_EQ(h.green_level, 15);
}

TEST_F(Reservoirs, LeakRunsDownEachTimeTheFlapsExtendADegreeFurther) {
    s.failures.green_leak = 1;
    // Gear up: the contents are the leak level itself.
    update_green_contents(h, s.failures, {.flaps = 0.5});
    EXPECT_EQ(h.green_leak_level, 60) << "half a degree is not past the clock";
    // A step needs more than one degree beyond the clock. 1.5 is past 0 + 1, so the level drops by
    // 3 and the clock takes the whole degrees, 1.
    update_green_contents(h, s.failures, {.flaps = 1.5});
    EXPECT_EQ(h.green_leak_level, 57);
    EXPECT_EQ(h.leak_clock, 1);
    EXPECT_EQ(h.green_level, 57);
    update_green_contents(h, s.failures, {.flaps = 2.0});
    EXPECT_EQ(h.green_leak_level, 57) << "not more than a degree beyond the last step";
    // From 2 to 15 degrees costs one step of 3, not one per degree: the level loses 3 per update
    // that qualifies.
    update_green_contents(h, s.failures, {.flaps = 15.0});
    EXPECT_EQ(h.green_leak_level, 54);
    EXPECT_EQ(h.leak_clock, 15);
    update_green_contents(h, s.failures, {.flaps = 5.0});
    EXPECT_EQ(h.green_leak_level, 54) << "retracting the flaps leaks nothing";
    update_green_contents(h, s.failures, {.flaps = 0.0});
    EXPECT_EQ(h.leak_clock, 0) << "flaps up reset the clock";
    // The clock is back at 0, so 1.25 degrees is a step again. The level itself was not restored
    // by the reset and goes from 54 to 51.
    update_green_contents(h, s.failures, {.flaps = 1.25});
    EXPECT_EQ(h.green_leak_level, 51);
}

TEST_F(Reservoirs, LeakingContentsFollowTheGearUntilBelow15) {
    s.failures.green_leak = 1;
    // The flaps are at 50 in every case below, short of 101, so the leak level stays as the case
    // sets it.
    h.leak_clock = 100;  // no step this update
    struct Case {
        std::uint16_t leak_level;
        double gear, airbrake;
        std::uint16_t contents;
    };
    // The gear adds up to 10 to the leak level, with 60 as the ceiling: 49 gives 55 at 8000 and 59
    // when down, while 60 stays 60. A level below 15, or an airbrake above 16000, gives 15
    // whatever the gear. A NaN gear counts as down and a NaN airbrake as not extended, so 40 gives
    // 50.
    for (const Case& c : {Case{60, 0, 0, 60}, Case{60, 8000, 0, 60}, Case{49, 0, 0, 49}, Case{49, 8000, 0, 55},
                          Case{49, 16383, 0, 59}, Case{15, 16383, 0, 25}, Case{14, 16383, 0, 15},
                          Case{40, 0, 16001, 15}, Case{40, 0, 16000, 40}, Case{40, kNaN, kNaN, 50}}) {
        h.green_leak_level = c.leak_level;
        update_green_contents(h, s.failures, {.gear = c.gear, .flaps = 50, .airbrake = c.airbrake});
        EXPECT_EQ(h.green_level, c.contents)
            << "leak level " << c.leak_level << ", gear " << c.gear << ", airbrake " << c.airbrake;
    }
}

TEST_F(Reservoirs, LeakLevelStopsAt0) {
    s.failures.green_leak = 1;
    // Less than one step of 3 is left, so the subtraction has to stop at 0.
    h.green_leak_level = 2;
    update_green_contents(h, s.failures, {.flaps = 10});
    EXPECT_EQ(h.green_leak_level, 0);
    EXPECT_EQ(h.green_level, 15);
}

TEST_F(Reservoirs, HugeFlapAnglesKeepTheLeakClockDefined) {
    s.failures.green_leak = 1;
    // Converting a double outside the integer's range is undefined in C++, so the clock must be
    // limited first. Infinity and 1e300 each take 3 from 60. NaN and minus infinity cause no step
    // and do not reset the clock either.
    for (double flaps : {kInf, 1e300, kNaN, -kInf}) update_green_contents(h, s.failures, {.flaps = flaps});
    EXPECT_EQ(h.leak_clock, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(h.green_leak_level, 54) << "two steps: at infinity, and at 1e300 still beyond the clock";
}

TEST_F(Reservoirs, NeedlesHoldWithoutTheirSupplies) {
    // Both contents differ from the 60 that the needles start at, so a needle that moves without
    // its supply is noticed.
    h.green_level = 15;
    h.blue_level = 30;
    update_contents_shown(h, s.elec);
    EXPECT_EQ(h.green_level_shown, 60);
    EXPECT_EQ(h.blue_level_shown, 60);
    s.elec.dc_bus_powered = 1;
    update_contents_shown(h, s.elec);
    EXPECT_EQ(h.green_level_shown, 15);
    EXPECT_EQ(h.blue_level_shown, 60) << "the blue needle is on the AC gauges supply";
    s.elec.ac_gauges_powered = 1;
    update_contents_shown(h, s.elec);
    EXPECT_EQ(h.blue_level_shown, 30);
}

TEST_F(Reservoirs, LowLevelLampsLightBelow20OrUnderTestOnDc) {
    h.green_level = 19;
    // Green is lit by its contents and blue by its test switch, so both causes are covered at
    // once.
    h.blue_level_test = 1;
    update_low_level_lamps(h, s.elec);
    EXPECT_EQ(h.green_low_level, 0) << "no DC";
    EXPECT_EQ(h.blue_low_level, 0);
    s.elec.dc_bus_powered = 1;
    update_low_level_lamps(h, s.elec);
    EXPECT_EQ(h.green_low_level, 1);
    EXPECT_EQ(h.blue_low_level, 1);
    // 20 is no longer low. The lamps follow each update and do not stay lit once their cause has
    // gone.
    h.green_level = 20;
    h.blue_level_test = 0;
    update_low_level_lamps(h, s.elec);
    EXPECT_EQ(h.green_low_level, 0);
    EXPECT_EQ(h.blue_low_level, 0);
}

}  // namespace
}  // namespace acpx
