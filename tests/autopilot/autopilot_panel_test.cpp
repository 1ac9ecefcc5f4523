// The autopilot's panels through the test bed: the ready switch's click and green lamp,
// the control panel's areas, the turn knob's needle and stops, the pitch wheel's pictures
// by day and night, and the single-channel copy's lamps following the main panel's.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// ap_k1's areas in list order, and its elements.
constexpr std::size_t kWheelDnArea = 0, kWheelUpArea = 1, kKnobLeftArea = 2, kKnobCentreArea = 3, kKnobRightArea = 4,
                      kEngageArea = 5, kHdgSelArea = 6;
// These are positions in the panel's element list, counted apart from the areas: 1 is the wheel-up
// area but also the night face. An element inserted in that list shifts the later ones, and the
// tests would then look at the wrong picture.
constexpr std::size_t kNightFace = 1, kWheelDownDay = 3, kWheelRestDay = 4, kWheelUpDay = 5, kWheelUpNight = 8,
                      kWheelRestNight = 7, kKnobDay = 9, kKnobNight = 10, kHdgSelLamp = 14, kEngageLamp = 15;
// apseul_k1's.
constexpr std::size_t kCopyWheelDown = 2, kCopyWheelRest = 3, kCopyHdgSelLamp = 9, kCopyEngageLamp = 10;

class AutopilotPanels : public testing::TestBed {
protected:
    AutopilotPanels() {
        place("toggle_pan_start");  // loads the sounds
        place("ap_ready_k1");
        place("ap_k1");
        place("apseul_k1");
        Elec& e = g_state.elec;
        // The supplies and the GREEN pressure are given before the first frame so that the
        // autopilot can become available; the first test shows it lost when GREEN falls to 1000.
        e.pp4_powered[Side::right] = 1;
        e.ac_main_powered = pair<std::uint8_t>(1, 1);
        e.tadg_powered = 1;
        g_state.hyd.green_pressure = 3000;
        host().frame();
        // Sounds and keys left over from setting up are drained, so each test sees only its own.
        host().take_sounds();
        host().take_keys();
    }
    // Engaged in flight: the host's master on, airborne.
    void engage_in_flight() {
        click_area("ap_ready_k1", 0);
        // The ready switch makes the autopilot available in a frame, so one has to pass before the
        // engage button is pressed.
        host().frame();
        click_area("ap_k1", kEngageArea);
        // The test plays the host's part and raises the master itself; token 103 is that master,
        // and later tests put it back to 0 to disengage.
        host().set_token(103, 1.0);
        host().set_token(106, 1.0);
        host().frame();
        host().take_keys();
        host().take_sounds();
    }
};

TEST_F(AutopilotPanels, TheReadySwitchClicksAndLightsTheGreenLampUntilEngaged) {
    // The whole set of shown elements is compared, so an extra picture fails the check as well as
    // a missing one.
    EXPECT_EQ(shown_elements("ap_ready_k1"), (std::set<std::size_t>{0, 3})) << "off, no lamp";
    click_area("ap_ready_k1", 0);
    EXPECT_EQ(host().take_sounds(), std::vector<host::SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(g_state.ap.available, 1);
    EXPECT_EQ(shown_elements("ap_ready_k1"), (std::set<std::size_t>{0, 1, 2})) << "on, green lamp";

    g_state.panel.night_lighting = 1;
    host().frame();
    EXPECT_EQ(shown_elements("ap_ready_k1"), (std::set<std::size_t>{0, 4, 5})) << "the night pictures";

    host().set_token(103, 1.0);
    host().frame();
    // Only 4 is gone from {0, 4, 5}, which makes it the lamp by night and 5 the switch's night
    // picture.
    EXPECT_EQ(shown_elements("ap_ready_k1"), (std::set<std::size_t>{0, 5})) << "engaged: the lamp goes out";

    g_state.hyd.green_pressure = 1000;
    host().frame();
    EXPECT_EQ(g_state.ap.available, 0);
}

TEST_F(AutopilotPanels, EngageThroughThePanelAndBothCopiesLightTheirLamps) {
    engage_in_flight();
    EXPECT_EQ(g_state.ap.pitch_engaged, 1);
    EXPECT_TRUE(host().element_shown("ap_k1", kEngageLamp));
    EXPECT_TRUE(host().element_shown("apseul_k1", kCopyEngageLamp));

    click_area("apseul_k1", kHdgSelArea);
    // Checked before a frame: the click changes the state at once, while the lamps are looked at
    // after the frame that follows.
    EXPECT_EQ(g_state.ap.hdg_sel, 1) << "the copy's buttons act on the same autopilot";
    host().frame();
    EXPECT_TRUE(host().element_shown("ap_k1", kHdgSelLamp));
    EXPECT_TRUE(host().element_shown("apseul_k1", kCopyHdgSelLamp));

    host().set_token(103, 0.0);
    host().frame();
    EXPECT_FALSE(host().element_shown("ap_k1", kEngageLamp));
    EXPECT_FALSE(host().element_shown("apseul_k1", kCopyEngageLamp));
    EXPECT_FALSE(host().element_shown("apseul_k1", kCopyHdgSelLamp));
}

TEST_F(AutopilotPanels, TheTurnKnobStepsFiveDegreesAndStopsAt30) {
    engage_in_flight();
    for (int i = 0; i < 8; ++i) click_area("ap_k1", kKnobRightArea);
    // Eight clicks of 5 give 40: a click does not limit the knob, the next frame does, bringing it
    // to 30.
    EXPECT_EQ(g_state.ap.turn_knob, 40);
    host().frame();
    EXPECT_EQ(g_state.ap.turn_knob, 30);
    EXPECT_EQ(host().element_value("ap_k1", kKnobDay)->v[0], 30);
    const std::vector<KeyEvent> keys = host().take_keys();
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const KeyEvent& k) { return k.event == 0x1009F; }))
        << "the ailerons follow the knob";

    click_area("ap_k1", kKnobLeftArea);
    EXPECT_EQ(g_state.ap.turn_knob, 25);
    click_area("ap_k1", kKnobCentreArea);
    EXPECT_EQ(g_state.ap.turn_knob, 0);
    EXPECT_EQ(g_state.ap.turn_knob_active, 0);
    // engage_in_flight drained the ready switch's click, so a sound found here would come from
    // this panel.
    EXPECT_TRUE(host().take_sounds().empty()) << "the panel's controls make no sound";
}

TEST_F(AutopilotPanels, TheWheelTurnsForThreeTicksOnTheClickedPanelOnly) {
    engage_in_flight();
    click_area("ap_k1", kWheelUpArea);
    host().frame();
    EXPECT_TRUE(host().element_shown("ap_k1", kWheelUpDay));
    EXPECT_FALSE(host().element_shown("ap_k1", kWheelRestDay));
    EXPECT_TRUE(host().element_shown("apseul_k1", kCopyWheelRest));
    // With the frame above, this makes three with the wheel turned; the fourth brings it to rest.
    host().frame(2);
    EXPECT_TRUE(host().element_shown("ap_k1", kWheelUpDay));
    host().frame();
    EXPECT_TRUE(host().element_shown("ap_k1", kWheelRestDay));
    EXPECT_FALSE(host().element_shown("ap_k1", kWheelUpDay));

    g_state.panel.night_lighting = 1;
    click_area("ap_k1", kWheelUpArea);
    click_area("apseul_k1", kWheelDnArea);
    host().frame();
    EXPECT_TRUE(host().element_shown("ap_k1", kWheelUpNight));
    EXPECT_FALSE(host().element_shown("ap_k1", kWheelUpDay));
    EXPECT_TRUE(host().element_shown("ap_k1", kNightFace));
    EXPECT_TRUE(host().element_shown("ap_k1", kKnobNight));
    EXPECT_FALSE(host().element_shown("ap_k1", kKnobDay));
    EXPECT_TRUE(host().element_shown("apseul_k1", kCopyWheelDown)) << "the copy's wheel is drawn by day only";
    EXPECT_FALSE(host().element_shown("ap_k1", kWheelDownDay));

    // With the master off the marks are cleared: the wheel rests.
    host().frame(3);
    // The earlier click has run out after its three frames, so only the new one could turn the
    // wheel now, and it must not.
    host().set_token(103, 0.0);
    click_area("ap_k1", kWheelUpArea);
    host().frame();
    EXPECT_TRUE(host().element_shown("ap_k1", kWheelRestNight));
}

}  // namespace
}  // namespace acpx
