// The engine ancillary controls by night, through the test bed (the night lighting has
// no switch of its own on the panel yet, so no scenario can turn it on): each switch
// shows its position's night picture only, and the synchroscope its night knob.
#include <cstddef>
#include <set>

#include "tests/testbed.h"

namespace acpx {
namespace {

class AncillariesByNight : public testing::TestBed {
protected:
    AncillariesByNight() {
        for (const char* g : {"synch_light_k1", "synch_sw_k1", "jptreg_sw_k1", "omi_sw_k1"}) place(g);
    }
};

// Each switch: plate 0, then its first and second positions by day, then by night.
constexpr std::size_t kFirstDay = 1, kSecondDay = 2, kFirstNight = 3, kSecondNight = 4;
// The synchroscope: plate, lamp, day knob, night knob.
constexpr std::size_t kKnobDay = 2, kKnobNight = 3;

TEST_F(AncillariesByNight, SwitchesAndKnobShowTheirNightPictures) {
    host().frame();
    EXPECT_EQ(shown_elements("synch_sw_k1"), (std::set<std::size_t>{0, kFirstDay}));   // off, left
    EXPECT_EQ(shown_elements("jptreg_sw_k1"), (std::set<std::size_t>{0, kFirstDay}));  // up
    EXPECT_EQ(shown_elements("omi_sw_k1"), (std::set<std::size_t>{0, kFirstDay}));     // up
    EXPECT_EQ(shown_elements("synch_light_k1"), (std::set<std::size_t>{0, kKnobDay}));

    g_state.panel.night_lighting = 1;
    g_state.eng.synch_switch = 1;
    g_state.eng.jpt_regulator_switch = 0;
    host().frame();
    EXPECT_EQ(shown_elements("synch_sw_k1"), (std::set<std::size_t>{0, kSecondNight}));   // on, right
    EXPECT_EQ(shown_elements("jptreg_sw_k1"), (std::set<std::size_t>{0, kSecondNight}));  // down
    EXPECT_EQ(shown_elements("omi_sw_k1"), (std::set<std::size_t>{0, kFirstNight}));
    EXPECT_EQ(shown_elements("synch_light_k1"), (std::set<std::size_t>{0, kKnobNight}));

    g_state.panel.night_lighting = 0;
    host().frame();
    EXPECT_EQ(shown_elements("synch_sw_k1"), (std::set<std::size_t>{0, kSecondDay}));
}

}  // namespace
}  // namespace acpx
