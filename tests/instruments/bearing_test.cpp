// The bearing indicators' rules as tables of cases: the needles for a bearing, the
// selected heading's knob steps across their wraps, the read-out's 30-tick display; and
// through the test bed, the knobs clicked faster than the updates come and the read-out
// coming and going.
#include "instruments/bearing.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

struct NeedleCase {
    const char* name;
    bool live, localizer;
    double bearing, value;
};
class BearingNeedles : public ::testing::TestWithParam<NeedleCase> {};
TEST_P(BearingNeedles, PointAtTheStationOrLieAcross) {
    const NeedleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(vor_needle(c.live, c.localizer, c.bearing), c.value);
    if (!c.localizer) {
        EXPECT_DOUBLE_EQ(adf_needle(c.live, c.bearing), c.value);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, BearingNeedles,
                         ::testing::Values(NeedleCase{"bearing_30", true, false, 30, 300},
                                           NeedleCase{"bearing_200", true, false, 200, 110},
                                           NeedleCase{"bearing_90_ahead_of_the_wrap", true, false, 90, 0},
                                           NeedleCase{"bearing_0_dead_ahead", true, false, 0, 270},
                                           NeedleCase{"receiver_not_live", false, false, 200, 0},
                                           NeedleCase{"localizer_tuned", true, true, 200, 0}));

struct StepCase {
    const char* name;
    std::uint32_t heading;
    int step;
    std::uint32_t after;
};
class HeadingKnobs : public ::testing::TestWithParam<StepCase> {};
TEST_P(HeadingKnobs, StepTheSelectedHeading) {
    EXPECT_EQ(step_selected_heading(GetParam().heading, GetParam().step), GetParam().after);
}
INSTANTIATE_TEST_SUITE_P(Cases, HeadingKnobs,
                         ::testing::Values(StepCase{"one_up", 100, +1, 101}, StepCase{"one_down", 100, -1, 99},
                                           StepCase{"zero_down_one", 0, -1, 359}, StepCase{"359_up_one", 359, +1, 0},
                                           StepCase{"360_up_one", 360, +1, 0}, StepCase{"360_down_one", 360, -1, 359},
                                           StepCase{"350_up_ten_is_360", 350, +10, 360},
                                           StepCase{"360_up_ten", 360, +10, 10}, StepCase{"355_up_ten", 355, +10, 5},
                                           StepCase{"5_down_ten", 5, -10, 355}, StepCase{"10_down_ten", 10, -10, 0},
                                           StepCase{"15_down_ten", 15, -10, 5}, StepCase{"200_up_ten", 200, +10, 210}));

TEST(HeadingDigits, HundredsTensUnits) {
    EXPECT_EQ(heading_digits(360), (std::array<std::uint32_t, 3>{3, 6, 0}));
    EXPECT_EQ(heading_digits(5), (std::array<std::uint32_t, 3>{0, 0, 5}));
    EXPECT_EQ(heading_digits(247), (std::array<std::uint32_t, 3>{2, 4, 7}));
}

// The read-out over a run of updates: the ticks of the updates and the clicks before them.
struct ReadoutCase {
    const char* name;
    std::vector<double> ticks;
    std::vector<bool> click_before;
    std::vector<bool> visible;
};
class HeadingReadoutDisplay : public ::testing::TestWithParam<ReadoutCase> {};
TEST_P(HeadingReadoutDisplay, ComesWithAClickAndGoesThirtyTicksAfterTheLast) {
    const ReadoutCase& c = GetParam();
    HeadingReadout r;
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        if (c.click_before[i]) r.knob_turned = true;
        step_heading_readout(r, c.ticks[i]);
        EXPECT_EQ(r.visible, c.visible[i]) << "update " << i << " at tick " << c.ticks[i];
    }
}
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingReadoutDisplay,
    ::testing::Values(
        ReadoutCase{"shown_then_hidden_at_start_plus_30", {100.5, 129, 130}, {true, false, false}, {true, true, false}},
        // At 17 frames a second updates skip a tick now and then: one that comes at 131
        // instead of 130 still puts the read-out away.
        ReadoutCase{"a_missed_tick_still_hides_it",
                    {100, 129, 131, 140},
                    {true, false, false, false},
                    {true, true, false, false}},
        ReadoutCase{"a_tick_that_is_no_number_hides_it", {100, kNaN}, {true, false}, {true, false}},
        // A click every 20 ticks keeps it in view; it goes 30 ticks after the last.
        ReadoutCase{"clicks_every_20_ticks_keep_it",
                    {100, 120, 121, 140, 141, 170, 171},
                    {true, true, false, true, false, false, false},
                    {true, true, true, true, true, true, false}}));

// ---- Through the test bed ------------------------------------------------------------

class AdfIndicatorKnobs : public testing::TestBed {
protected:
    AdfIndicatorKnobs() {
        place("adf_k1");
        host().frame();
    }
};

// Areas in list order: -1, +1, -10, +10.
TEST_F(AdfIndicatorKnobs, TwoTenDegreeStepsBeforeAnUpdateUseTheHeadingAtEachClick) {
    g_state.fd.selected_heading = 15;
    host().frame();
    click_area("adf_k1", 2);
    click_area("adf_k1", 2);
    EXPECT_EQ(g_state.fd.selected_heading, 355u);
    g_state.fd.selected_heading = 345;
    host().frame();
    click_area("adf_k1", 3);
    click_area("adf_k1", 3);
    EXPECT_EQ(g_state.fd.selected_heading, 5u);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_TRUE(host().take_keys().empty());
}

TEST_F(AdfIndicatorKnobs, TheReadoutComesIntoViewOnTheUpdateAfterAClick) {
    const std::set<std::size_t> drums{6, 7, 8};
    auto shown_drums = [&] {
        std::set<std::size_t> s;
        for (std::size_t i : shown_elements("adf_k1"))
            if (drums.contains(i)) s.insert(i);
        return s;
    };
    EXPECT_TRUE(shown_drums().empty());
    click_area("adf_k1", 1);
    host().frame();
    EXPECT_EQ(shown_drums(), drums);
    host().frame(40);
    EXPECT_TRUE(shown_drums().empty());
}

}  // namespace
}  // namespace acpx
