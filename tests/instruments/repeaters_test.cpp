// The airspeed repeater's rim markers, case by case: each marker's steps within its range,
// and the other marker pushed along only when the first one moved, never out of its own.
#include "instruments/repeaters.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/cases.h"

namespace acpx {
namespace {

struct MarkerCase {
    const char* name;
    bool upper_marker;  // the marker stepped: the upper one, else the lower
    int direction;
    std::uint32_t lower, upper;
    std::uint32_t lower_after, upper_after;
};

class RimMarkerStep : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(RimMarkerStep, BothMarkersAfterAStep) {
    const MarkerCase& c = GetParam();
    RimMarkers m{c.lower, c.upper};
    if (c.upper_marker)
        step_upper_marker(m, c.direction);
    else
        step_lower_marker(m, c.direction);
    EXPECT_EQ(m.lower, c.lower_after);
    EXPECT_EQ(m.upper, c.upper_after);
    EXPECT_GE(m.upper, m.lower + kMarkerGap);
}

INSTANTIATE_TEST_SUITE_P(Cases, RimMarkerStep,
                         ::testing::Values(MarkerCase{"lower_down", false, -1, 45, 90, 44, 90},
                                           MarkerCase{"lower_down_at_0_stays", false, -1, 0, 90, 0, 90},
                                           MarkerCase{"lower_up", false, 1, 45, 90, 46, 90},
                                           MarkerCase{"lower_up_pushes_the_upper", false, 1, 50, 53, 51, 54},
                                           MarkerCase{"lower_up_at_87_stays", false, 1, 87, 90, 87, 90},
                                           MarkerCase{"lower_up_to_87_leaves_the_upper_at_90", false, 1, 86, 90, 87,
                                                      90},
                                           MarkerCase{"upper_up", true, 1, 45, 60, 45, 61},
                                           MarkerCase{"upper_up_at_90_stays", true, 1, 45, 90, 45, 90},
                                           MarkerCase{"upper_down", true, -1, 45, 90, 45, 89},
                                           MarkerCase{"upper_down_pushes_the_lower", true, -1, 50, 53, 49, 52},
                                           MarkerCase{"upper_down_at_3_stays", true, -1, 0, 3, 0, 3},
                                           MarkerCase{"upper_down_to_3_leaves_the_lower_at_0", true, -1, 0, 4, 0, 3}),
                         [](const auto& info) { return info.param.name; });

// Walking either marker to its stops and back keeps both within their ranges.
TEST(RimMarkers, StayWithinTheirRangesWhateverTheSteps) {
    RimMarkers m;
    for (int i = 0; i < 200; ++i) step_lower_marker(m, 1);
    EXPECT_EQ(m.lower, kLowerMarkerTop);
    EXPECT_EQ(m.upper, kUpperMarkerTop);
    for (int i = 0; i < 200; ++i) step_upper_marker(m, -1);
    EXPECT_EQ(m.upper, kUpperMarkerBottom);
    EXPECT_EQ(m.lower, 0u);
}

}  // namespace
}  // namespace acpx
