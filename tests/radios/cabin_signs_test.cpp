// The cabin sign switches' chimes as a table of cases, and the radar control through the
// test bed: its volume knob's stops and the range knob's silent stops.
#include "radios/cabin_signs.h"

#include <gtest/gtest.h>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

// Gives cabin_sign_chime a switch, its new position and the DC state, and checks whether a chime
// sounds and with which tone, one row to a test. In these rows the first switch answers with the
// hi tone and the second with the lo tone, and neither sounds without DC. The radar tests work
// differently: they place the gauge in the simulated host, click its knobs past their ends and
// read the steps reached from g_state.
struct Chime {
    const char* name;
    CabinSign sign;
    std::uint8_t position;
    bool dc_powered;
    bool sounds;
    // Compared only when sounds is true; in a silent row the value is there just to fill the
    // field.
    SoundId tone;
};

class CabinChimeTable : public ::testing::TestWithParam<Chime> {};

TEST_P(CabinChimeTable, AfterTheClick) {
    const Chime& c = GetParam();
    const CabinChime chime = cabin_sign_chime(c.sign, c.position, c.dc_powered);
    EXPECT_EQ(chime.sounds, c.sounds);
    if (c.sounds) {
        EXPECT_EQ(chime.tone, c.tone);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CabinChimeTable,
    ::testing::Values(Chime{"belts_on", CabinSign::first, kFastenBelts, true, true, SoundId::hi},
                      Chime{"belts_off", CabinSign::first, kSignsOff, true, true, SoundId::hi},
                      Chime{"door_allowed_never_chimes", CabinSign::first, kOpeningDoorAllowed, true, false,
                            SoundId::hi},
                      Chime{"belts_without_dc", CabinSign::first, kFastenBelts, false, false, SoundId::hi},
                      Chime{"no_smoking_on", CabinSign::second, 1, true, true, SoundId::lo},
                      Chime{"no_smoking_off", CabinSign::second, 0, true, true, SoundId::lo},
                      Chime{"no_smoking_without_dc", CabinSign::second, 1, false, false, SoundId::lo}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kRadar = "radar_set_k1";
// Radar areas in list order; elements in pre-order, the face at 0.
constexpr std::size_t kRangeDown = 4, kRangeUp = 5, kVolumeDown = 6, kVolumeUp = 7;

class RadarSet : public testing::TestBed {
protected:
    RadarSet() {
        place("toggle_pan_start");  // loads the sounds
        place(kRadar);
        host().set_token(60, 1.0);
    }
};

TEST_F(RadarSet, TheTiltKnobStopsAtFifteenStepsEitherWay) {
    for (int i = 0; i < 20; ++i) click_area(kRadar, kVolumeUp);
    EXPECT_EQ(g_state.sound.volume_step, 15);
    // From 15 down to -15 is 30 steps, so 40 clicks run on against the lower stop.
    for (int i = 0; i < 40; ++i) click_area(kRadar, kVolumeDown);
    EXPECT_EQ(g_state.sound.volume_step, -15);
}

TEST_F(RadarSet, TheRangeKnobStopsSilently) {
    host().take_sounds();
    click_area(kRadar, kRangeDown);
    EXPECT_EQ(g_state.radio.radar_range, 0);
    // Six clicks up are more than the range 0 to 4 holds, so the last ones meet the upper stop.
    for (int i = 0; i < 6; ++i) click_area(kRadar, kRangeUp);
    EXPECT_EQ(g_state.radio.radar_range, 4);
    EXPECT_TRUE(host().take_sounds().empty());
}

}  // namespace
}  // namespace acpx
