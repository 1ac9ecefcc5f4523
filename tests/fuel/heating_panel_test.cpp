// The fuel temperature indicators by night, through the test bed (the night lighting has
// no switch of its own on the panel yet, so no scenario can turn it on): the night face
// and needle are drawn over the day ones.
#include <cstddef>
#include <set>

#include "tests/testbed.h"

namespace acpx {
namespace {

class FuelTemperatureByNight : public testing::TestBed {
protected:
    FuelTemperatureByNight() {
        place("fuel_temp_left_k1");
        place("fuel_temp_right_k1");
    }
};

TEST_F(FuelTemperatureByNight, NightFaceAndNeedleOverTheDayOnes) {
    host().frame();
    for (const char* g : {"fuel_temp_left_k1", "fuel_temp_right_k1"})
        EXPECT_EQ(shown_elements(g), (std::set<std::size_t>{0, 1})) << g;
    g_state.panel.night_lighting = 1;
    host().frame();
    for (const char* g : {"fuel_temp_left_k1", "fuel_temp_right_k1"})
        EXPECT_EQ(shown_elements(g), (std::set<std::size_t>{0, 1, 2, 3})) << g;
}

}  // namespace
}  // namespace acpx
