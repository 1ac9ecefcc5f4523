// The airspeed indicator through the test bed: the card's click, its labels on the ground
// and in flight, its digits for a weight the host cannot give, the night pictures, and the
// voices a take-off run starts.
#include <vector>

#include "tests/testbed.h"

namespace acpx {
namespace {

using host::SoundChange;
using host::SoundChangeKind;

constexpr const char* kWeight = "(A:TOTAL WEIGHT,kilogram)";

class AirspeedIndicator : public testing::TestBed {
protected:
    AirspeedIndicator() {
        place("toggle_pan_start");  // loads the sounds
        place("ias_k1");
        host().set_token(60, 1);
        host().set_calc(kWeight, 42000);
        host().frame();
        host().take_sounds();
    }
    // The shown elements of the airspeed indicator numbered from..to-1.
    std::vector<std::size_t> shown(std::size_t from, std::size_t to) {
        std::vector<std::size_t> out;
        for (std::size_t e : shown_elements("ias_k1"))
            if (e >= from && e < to) out.push_back(e);
        return out;
    }
    std::vector<std::size_t> card() { return shown(8, 16); }
};

TEST_F(AirspeedIndicator, AClickFoldsTheCardOutAndBackWithoutASound) {
    EXPECT_FALSE(host().element_shown("ias_k1", 8));
    click_area("ias_k1", 0);
    host().frame();
    EXPECT_EQ(card(), (std::vector<std::size_t>{8, 10, 11, 12, 13, 14, 15}));
    host().set_token(60, 0);  // in flight: the Vapp labels
    host().frame();
    EXPECT_EQ(card(), (std::vector<std::size_t>{9, 10, 11, 12, 13, 14, 15}));
    click_area("ias_k1", 0);
    host().frame();
    EXPECT_TRUE(card().empty());
    EXPECT_TRUE(host().take_sounds().empty());
}

// A weight the host cannot evaluate reads 0 kg, VRF 62 knots: the card shows 100, not
// digits wrapped round a byte.
TEST_F(AirspeedIndicator, AFailedWeightShowsTheCardsLowestSpeed) {
    host().set_calc(kWeight, 0);
    click_area("ias_k1", 0);
    host().frame();
    for (std::size_t digit : {10, 11, 13, 14}) EXPECT_EQ(host().element_value("ias_k1", digit)->v[1], 0) << digit;
    host().set_calc(kWeight, 100000);  // VRF 205.75
    host().frame();
    for (std::size_t digit : {10, 11, 13, 14}) EXPECT_EQ(host().element_value("ias_k1", digit)->v[1], 9) << digit;
}

TEST_F(AirspeedIndicator, NightLightingShowsTheNightDialAndNeedles) {
    g_state.panel.night_lighting = 1;
    host().frame();
    EXPECT_EQ(shown(4, 8), (std::vector<std::size_t>{4, 5, 6, 7}));
    g_state.panel.night_lighting = 0;
    host().frame();
    EXPECT_TRUE(shown(4, 8).empty());
}

TEST_F(AirspeedIndicator, TheTakeOffRunCallsEachSpeedOnce) {
    host().set_token(558, 1);
    host().set_token(568, 1);
    std::vector<SoundChange> heard;
    for (double a = 70; a <= 150; a += 2) {
        host().set_token(61, a);
        host().frame();
        for (const SoundChange& s : host().take_sounds()) heard.push_back(s);
    }
    EXPECT_EQ(heard, (std::vector<SoundChange>{{SoundChangeKind::play, "V80KTS"},
                                               {SoundChangeKind::play, "V1KTS"},
                                               {SoundChangeKind::play, "VRKTS"}}));
}

}  // namespace
}  // namespace acpx
