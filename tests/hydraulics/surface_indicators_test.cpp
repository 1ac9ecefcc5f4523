// The surface indicators by night, which no scenario can reach until the panel lighting
// is built: their night pictures over the day ones while they are up, nothing while they
// are away, and the day pictures alone again by day.
#include <set>

#include "tests/testbed.h"

namespace acpx {
namespace {

// Pre-order: elevator day face, tape, needle, night face, tape, needle; aileron and
// rudder day face, needle, night face, needle.
const std::set<std::size_t> kElevatorDay{0, 1, 2}, kElevatorAll{0, 1, 2, 3, 4, 5};
const std::set<std::size_t> kSurfaceDay{0, 1}, kSurfaceNight{2, 3}, kSurfaceAll{0, 1, 2, 3};

class SurfaceIndicators : public testing::TestBed {
protected:
    SurfaceIndicators() {
        for (const char* g : {"surf_elev_k1", "surf_ail_k1", "surf_rud_k1"}) place(g);
    }
};

TEST_F(SurfaceIndicators, UpByNightTheNightPicturesCoverTheDayOnes) {
    host().frame();
    click_area("surf_elev_k1", 0);
    host().frame();
    EXPECT_EQ(shown_elements("surf_elev_k1"), kElevatorDay);
    EXPECT_EQ(shown_elements("surf_ail_k1"), kSurfaceDay);

    g_state.panel.night_lighting = 1;
    host().frame();
    EXPECT_EQ(shown_elements("surf_elev_k1"), kElevatorAll);
    EXPECT_EQ(shown_elements("surf_rud_k1"), kSurfaceAll);

    g_state.panel.night_lighting = 0;
    host().frame();
    EXPECT_EQ(shown_elements("surf_ail_k1"), kSurfaceDay);
}

TEST_F(SurfaceIndicators, PutUpByNightOnlyTheNightPicturesShow) {
    g_state.panel.night_lighting = 1;
    host().frame();
    EXPECT_TRUE(shown_elements("surf_ail_k1").empty());
    click_area("surf_ail_k1", 0);
    host().frame();
    EXPECT_EQ(shown_elements("surf_ail_k1"), kSurfaceNight);
    click_area("surf_rud_k1", 0);
    host().frame();
    EXPECT_TRUE(shown_elements("surf_elev_k1").empty());
    EXPECT_TRUE(shown_elements("surf_rud_k1").empty());
}

}  // namespace
}  // namespace acpx
