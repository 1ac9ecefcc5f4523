// The digit drum rolling rule: a quarter glyph a frame, landing exactly on the digit,
// forwards through the wrap glyph from the last digit to 0 and backwards from it.
#include "module/drums.h"

#include <gtest/gtest.h>

#include <vector>

namespace acpx {
namespace {

// The positions a drum takes over `frames` frames from `start` towards `target`.
std::vector<double> roll(double start, double target, int glyphs, int frames) {
    std::vector<double> shown;
    double p = start;
    for (int i = 0; i < frames; ++i) shown.push_back(roll_drum(p, target, glyphs));
    return shown;
}

void expect_positions(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "frame " << i + 1;
}

TEST(RollDrum, RollsAQuarterGlyphAFrameAndLandsOnTheDigit) {
    expect_positions(roll(0, 1, 10, 5), {0.25, 0.5, 0.75, 1, 1});
    expect_positions(roll(3, 1, 10, 9), {2.75, 2.5, 2.25, 2, 1.75, 1.5, 1.25, 1, 1});
}

TEST(RollDrum, FromTheLastDigitTo0RollsForwardsThroughTheWrap) {
    expect_positions(roll(9, 0, 10, 6), {9.25, 9.5, 9.75, 10, 0, 0});
}

TEST(RollDrum, From0ToTheLastDigitRollsBackwardsFromTheWrap) {
    expect_positions(roll(0, 9, 10, 5), {9.9, 9.65, 9.4, 9.15, 9});
    // The same on a two-glyph drum (the nav last digit).
    expect_positions(roll(0, 1, 2, 5), {1.9, 1.65, 1.4, 1.15, 1});
}

TEST(RollDrum, OtherChangesRollStraightThrough) {
    std::vector<double> up = roll(1, 8, 10, 40);
    for (double p : up) EXPECT_LE(p, 8);
    EXPECT_EQ(up.back(), 8);
    std::vector<double> down = roll(8, 1, 10, 40);
    for (double p : down) EXPECT_GE(p, 1);
    EXPECT_EQ(down.back(), 1);
}

TEST(RollDrum, AFractionalTargetIsApproachedNotSnapped) {
    std::vector<double> shown = roll(0, 5.3, 10, 40);
    EXPECT_NEAR(shown.back(), 5.25, 1e-9);
    // Near 9.x the backward jump applies, as for the last digit.
    expect_positions(roll(0, 9.5, 10, 2), {9.9, 9.65});
    // Below 0.2 the drum rolls on through the wrap glyph.
    expect_positions(roll(9.5, 0.1, 10, 4), {9.75, 10, 0, 0});
}

}  // namespace
}  // namespace acpx
