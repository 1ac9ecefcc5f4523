// The frame's own gauges, driven through the test bed as a user at the panel would.
#include "sound/player.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::SoundChange;
using host::SoundChangeKind;

// Fixture for the transformer selector. The icon gauge is placed before the selector because its
// creation loads the sounds the lever clicks with. One frame then gives the images their first
// state, so each test starts from a panel that has been drawn once.
class TransformerSelector : public testing::TestBed {
protected:
    TransformerSelector() {
        place("toggle_pan_start");  // loads the sounds
        place("elec_ac_sw_k1");
        host().frame();
        // take_sounds empties the log as it returns it, so tests see just the sounds they cause
        // themselves.
        host().take_sounds();
    }
    // Points inside the two mouse areas. Both share the height 60, so x alone decides which
    // position a click selects.
    static constexpr int kSyst1X = 20, kSyst2X = 80, kLeverY = 60;
};

TEST_F(TransformerSelector, StartsAtSyst1WithItsLeverShown) {
    EXPECT_EQ(g_state.elec.transformer_select, 1);
    EXPECT_TRUE(host().element_shown("elec_ac_sw_k1", 1));
    EXPECT_FALSE(host().element_shown("elec_ac_sw_k1", 2));
}

// A click acts at two moments: the state and the sound change inside the mouse call, the images at
// the next pre-update. The checks before and after frame() keep those two apart.
TEST_F(TransformerSelector, MovingToSyst2ClicksOnceAndShowsTheLeverNextFrame) {
    host().click("elec_ac_sw_k1", kSyst2X, kLeverY);
    EXPECT_EQ(host().take_sounds(), (std::vector<SoundChange>{{SoundChangeKind::play, "CLICK"}}));
    EXPECT_EQ(g_state.elec.transformer_select, 2);
    EXPECT_TRUE(host().element_shown("elec_ac_sw_k1", 1)) << "images change only at the next pre-update";
    host().frame();
    EXPECT_FALSE(host().element_shown("elec_ac_sw_k1", 1));
    EXPECT_TRUE(host().element_shown("elec_ac_sw_k1", 2));
}

// Tried at both positions, so a selector that is silent at its starting position alone would not
// pass.
TEST_F(TransformerSelector, ClickingThePositionItHasIsSilentAndChangesNothing) {
    host().click("elec_ac_sw_k1", kSyst1X, kLeverY);
    host().frame();
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(g_state.elec.transformer_select, 1);
    host().click("elec_ac_sw_k1", kSyst2X, kLeverY);
    host().frame();
    // Drops the click of the real move to SYST 2; without this the last check would find it and
    // fail.
    host().take_sounds();
    host().click("elec_ac_sw_k1", kSyst2X, kLeverY);
    host().frame();
    EXPECT_TRUE(host().take_sounds().empty());
}

// With its window closed the gauge gets no pre-update, so three frames leave the old image in
// place although the click has already moved the state to 2. One frame after reopening is enough
// to catch up.
TEST_F(TransformerSelector, ClosedWindowFreezesTheLeverUntilItOpensAgain) {
    host().close(2);
    host().click("elec_ac_sw_k1", kSyst2X, kLeverY);
    host().frame(3);
    EXPECT_EQ(g_state.elec.transformer_select, 2);
    EXPECT_TRUE(host().element_shown("elec_ac_sw_k1", 1));
    host().open(2);
    host().frame();
    EXPECT_TRUE(host().element_shown("elec_ac_sw_k1", 2));
}

TEST_F(TransformerSelector, AClickOutsideBothAreasDoesNothing) {
    host().click("elec_ac_sw_k1", 5, 5);
    // The x is that of a hit on SYST 2, so it is the height of 100 alone that puts this point
    // outside.
    host().click("elec_ac_sw_k1", kSyst2X, 100);
    host().frame();
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(g_state.elec.transformer_select, 1);
}

class Diagnostic : public testing::TestBed {
protected:
    Diagnostic() { place("testgauge2k"); }
    // Returns the formatted string of one element of the diagnostic gauge; the tests read elements
    // 2 to 5, its four readouts.
    std::string text(std::size_t element) { return host().element_value("testgauge2k", element)->text; }
};

// The inputs are exact in binary, the float 7.5 included, so the six printed decimals can be
// compared as text without a tolerance.
TEST_F(Diagnostic, GeneralSetShowsLightingTokenPressureAndVerticalSpeed) {
    g_state.panel.lighting_mode = 5;
    host().set_token(633, 42.25);
    g_state.air.diff_pressure = 7.5f;
    g_state.fltinst.vertical_speed = -1250.5;
    host().frame();
    EXPECT_EQ(text(2), "5.000000");
    EXPECT_EQ(text(3), "42.250000");
    EXPECT_EQ(text(4), "7.500000");
    EXPECT_EQ(text(5), "-1250.500000");
    EXPECT_EQ(host().element_value("testgauge2k", 5)->v[0], -1250.5);
}

// The electrical set uses the same elements 2 to 5 as the general one, so the texts alone show
// which set is on. The second click is given by coordinates and has to bring show_electrical back
// to 0.
TEST_F(Diagnostic, ClickShowsTheBatteryModelAndASecondClickReturnsSilently) {
    click_area("testgauge2k", 0);
    host().frame();
    EXPECT_EQ(text(2), "1800.000000");
    EXPECT_EQ(text(3), "1800.000000");
    EXPECT_EQ(text(4), "0.000000");
    EXPECT_EQ(text(5), "0.000000");
    host().click("testgauge2k", 35, 16);
    host().frame();
    EXPECT_EQ(g_state.diag.show_electrical, 0);
    EXPECT_TRUE(host().take_sounds().empty());
}

// Printed in full with six decimals, 1e300 takes 308 characters: 301 digits, the point and the
// decimals. The text has to stop one short of the capacity, which leaves room for the terminating
// null.
TEST_F(Diagnostic, HugeAndNonFiniteValuesAreCutToTheTextNotOverflowingIt) {
    g_state.fltinst.vertical_speed = 1e300;
    g_state.air.diff_pressure = std::numeric_limits<float>::infinity();
    host().set_token(633, std::numeric_limits<double>::quiet_NaN());
    host().frame();
    EXPECT_EQ(text(5).size(), STRING_TEXT_CAPACITY - 1);
    EXPECT_EQ(text(5).substr(0, 4), "1000");
    EXPECT_EQ(text(4), "inf");
    EXPECT_EQ(text(3), "nan");
}

TEST_F(Diagnostic, HiddenIconIsNeverShown) {
    host().frame(2);
    EXPECT_FALSE(host().element_shown("testgauge2k", 1));
}

class StartIcon : public testing::TestBed {
protected:
    StartIcon() { place("toggle_pan_start"); }
};

// A sound that was not loaded has no volume and compares as nullopt, so this checks loading as
// well as level.
TEST_F(StartIcon, CreationLoadsTheSixteenSoundsAtTheirDefaultVolumes) {
    host().start();
    for (std::size_t i = 0; i < kSoundCount; ++i)
        EXPECT_EQ(host().volume(kSoundNames[i]), std::optional<std::int32_t>(kDefaultVolumes[i])) << kSoundNames[i];
}

// The icon is hidden here because the visible flag is not set, yet its mouse area still answers.
// The two key events must come in this order, one for each window.
TEST_F(StartIcon, ClickTogglesTheStartAndBatteryWindowsEvenWhileHidden) {
    host().set_token(60, 1.0);  // parked: no flight controls held for want of pressure
    host().frame();
    EXPECT_FALSE(host().element_shown("toggle_pan_start", 0));
    host().click("toggle_pan_start", 35, 35);
    EXPECT_EQ(host().take_keys(), (std::vector<host::KeyEvent>{{0x103CA, 10090}, {0x103CA, 10100}}));
    EXPECT_TRUE(host().take_sounds().empty());
}

// The flag is read at the pre-update, so each change needs a frame before the image follows it.
TEST_F(StartIcon, FaceFollowsTheIconsVisibleFlag) {
    g_state.panel.icons_visible = 1;
    host().frame();
    EXPECT_TRUE(host().element_shown("toggle_pan_start", 0));
    g_state.panel.icons_visible = 0;
    host().frame();
    EXPECT_FALSE(host().element_shown("toggle_pan_start", 0));
}

// After the stop a request must find no handle and must not load the sound again; the null handle
// after play_once shows this.
TEST_F(StartIcon, KillReleasesTheSoundsAndLaterRequestsDoNothing) {
    host().start();
    host().stop();
    EXPECT_EQ(host().volume("CLICK"), std::nullopt);
    play_once(SoundId::click);
    EXPECT_EQ(sound_handle(SoundId::click), nullptr);
}

}  // namespace
}  // namespace acpx
