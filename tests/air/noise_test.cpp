// The air-conditioning noise as the air supply comes and goes: the start-up noise at once,
// the running loop 108 ticks later, the run-down when the supply stops.
#include "systems/air/noise.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace acpx {
namespace {

// Only the pack valve tells on from off; the master valve and the bleed stay ready in both. The
// left side alone is enough to supply air.
void supply(Air& air, bool on) {
    air.pack_valve[Side::left] = on ? 255 : 0;
    air.master_valve[Side::left] = 100;
    air.bleed_available[Side::left] = 1;
}

// Compares all three sounds, so expecting one of them also proves the other two quiet.
bool same(const AircondSounds& a, const AircondSounds& b) {
    return a.start_up == b.start_up && a.loop == b.loop && a.run_down == b.run_down;
}
constexpr AircondSounds kNothing{}, kStartUp{.start_up = true}, kLoop{.loop = true}, kRunDown{.run_down = true};

TEST(AircondNoise, SilentWithoutAir) {
    Air air;
    EXPECT_TRUE(same(step_aircond_noise(air, 500), kNothing));
    EXPECT_EQ(air.aircond_noise_state, kNoiseSilent);
}

TEST(AircondNoise, StartUpThenTheLoop108TicksLaterThenTheRunDown) {
    Air air;
    supply(air, true);
    EXPECT_TRUE(same(step_aircond_noise(air, 1000), kStartUp));
    EXPECT_EQ(air.aircond_noise_state, kNoiseStartUp);
    // 1000 + 108 ticks. The loop starts on the deadline itself: 1107 is still quiet and 1108 is
    // not.
    EXPECT_EQ(air.aircond_noise_deadline, 1108u);
    EXPECT_TRUE(same(step_aircond_noise(air, 1001), kNothing));
    EXPECT_TRUE(same(step_aircond_noise(air, 1107), kNothing));
    EXPECT_TRUE(same(step_aircond_noise(air, 1108), kLoop));
    EXPECT_EQ(air.aircond_noise_state, kNoiseRunning);
    EXPECT_EQ(air.aircond_noise_deadline, 0u);
    // Each sound is reported on one update only; the loop is not asked for again while it runs.
    EXPECT_TRUE(same(step_aircond_noise(air, 5000), kNothing));
    supply(air, false);
    EXPECT_TRUE(same(step_aircond_noise(air, 5001), kRunDown));
    EXPECT_EQ(air.aircond_noise_state, kNoiseSilent);
    EXPECT_TRUE(same(step_aircond_noise(air, 5002), kNothing));
}

TEST(AircondNoise, SupplyLostDuringStartUpStartsTheLoopAtOnceWhenItReturns) {
    Air air;
    supply(air, true);
    step_aircond_noise(air, 10);
    supply(air, false);
    // No run-down here, because the loop never started. The state and its deadline, 10 + 108 =
    // 118, outlive the loss.
    EXPECT_TRUE(same(step_aircond_noise(air, 20), kNothing));
    EXPECT_EQ(air.aircond_noise_state, kNoiseStartUp);
    // Past the deadline but without air, the loop keeps waiting.
    EXPECT_TRUE(same(step_aircond_noise(air, 300), kNothing));
    supply(air, true);
    EXPECT_TRUE(same(step_aircond_noise(air, 301), kLoop));
}

TEST(AircondNoise, SupplyBackBeforeTheDeadlineWaitsForIt) {
    Air air;
    supply(air, true);
    step_aircond_noise(air, 10);
    supply(air, false);
    step_aircond_noise(air, 20);
    supply(air, true);
    // The returning supply does not start a new wait: the loop still comes at 118, not at 30 + 108
    // = 138.
    EXPECT_TRUE(same(step_aircond_noise(air, 30), kNothing));
    EXPECT_TRUE(same(step_aircond_noise(air, 118), kLoop));
}

}  // namespace
}  // namespace acpx
