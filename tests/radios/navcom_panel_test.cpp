// The nav/com boxes through the test bed: the knob halves' key events, the selector and
// DC/SC areas, the lever pictures, the drums following the host's frequencies, and the com
// audio selection run by the set 2 box.
#include <array>
#include <vector>

#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// The tests click the boxes in the simulated host, run updates, and compare the selector state,
// the drawn elements and the key events with what is expected. Host tokens carry the other
// direction: 24 and 870 hold frequencies, 875 to 877 the audio state. A test sets those tokens
// itself to play the host's answer to an event, and the boxes take it up at the next frame. A
// second fixture places box 1 by itself to show which box does the com audio work.
constexpr const char* kBox1 = "radio_navcom1_k1";
constexpr const char* kBox2 = "radio_navcom2_k1";

// Areas in list order.
constexpr std::size_t kNavOffArea = 8, kNavOnArea = 9, kComOffArea = 10, kComOnArea = 11, kDcArea = 12, kScArea = 13;
// Elements in pre-order, the background at 0.
constexpr std::size_t kNavSelector = 1, kComSelector = 2, kLeverUp = 3, kLeverDown = 4;
// The nav drums are numbered from right to left: the last digit is 7, D1 stands beside it, and the
// leading 1 is 11.
constexpr std::size_t kNavLast = 7, kNavD1 = 8, kNavD2 = 9, kNavD3 = 10, kNavLeading = 11, kComLast = 12;

class NavcomBoxes : public testing::TestBed {
protected:
    NavcomBoxes() {
        place(kBox1);
        place(kBox2);
        g_state.elec.radio_powered = pair<std::uint8_t>(1, 1);
        host().set_token(876, 1.0);  // receiving both, as both com selectors ask at load
    }
    double drum(const char* box, std::size_t element) {
        const auto v = host().element_value(box, element);
        // A missing value fails here but does not end the test, and the -1 returned is no drum
        // position.
        EXPECT_TRUE(v.has_value());
        return v ? v->v[1] : -1;
    }
};

TEST_F(NavcomBoxes, EachKnobHalfSendsItsFrequencyEventOnEveryCall) {
    // Indexed by area number. Set 2's codes follow no fixed offset from set 1's, so each set needs
    // a table of its own.
    const std::array<std::uint32_t, 8> set1 = {0x10065, 0x10064, 0x10067, 0x10066, 0x10069, 0x10068, 0x1006B, 0x1006A};
    const std::array<std::uint32_t, 8> set2 = {0x10385, 0x10384, 0x10388, 0x10386, 0x1006D, 0x1006C, 0x1006F, 0x1006E};
    for (std::size_t i = 0; i < 8; ++i) {
        click_area(kBox1, i);
        click_area(kBox1, i);
        click_area(kBox2, i);
        EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{set1[i], 0}, {set1[i], 0}, {set2[i], 0}}))
            << "area " << i;
    }
    host().hold(kBox1, 160, 20, 3);  // com whole megahertz up, held
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>(4, KeyEvent{0x10065, 0})));
    EXPECT_TRUE(host().take_sounds().empty()) << "the boxes make no sound";
}

TEST_F(NavcomBoxes, SelectorAreasSetTheirSetsKnobsAndThePointersShowThem) {
    click_area(kBox2, kNavOffArea);
    click_area(kBox1, kComOffArea);
    host().frame();
    EXPECT_EQ(g_state.radio.nav_selector[kRadioSet1], 3) << "set 1 untouched: on, as loaded";
    EXPECT_EQ(g_state.radio.nav_selector[kRadioSet2], 0);
    EXPECT_EQ(g_state.radio.com_selector[kRadioSet1], 0);
    EXPECT_EQ(host().element_value(kBox2, kNavSelector)->v[0], 0);
    EXPECT_EQ(host().element_value(kBox1, kComSelector)->v[0], 0);

    click_area(kBox2, kNavOnArea);
    click_area(kBox1, kComOnArea);
    // The nav on area writes 2, not the 3 that the knob has at load, whereas the com selector's on
    // value is 1.
    EXPECT_EQ(g_state.radio.nav_selector[kRadioSet2], 2);
    EXPECT_EQ(g_state.radio.com_selector[kRadioSet1], 1);
}

TEST_F(NavcomBoxes, TheDcScLeverShowsItsOwnTwoPicturesAndLeavesThePointersAlone) {
    click_area(kBox1, kScArea);
    host().frame();
    EXPECT_EQ(g_state.radio.nav_ident_switch[kRadioSet1], 1);
    EXPECT_EQ(shown_elements(kBox1).count(kLeverUp), 0u);
    EXPECT_EQ(shown_elements(kBox1).count(kLeverDown), 1u);
    EXPECT_TRUE(host().element_shown(kBox1, kNavSelector));
    EXPECT_TRUE(host().element_shown(kBox1, kComSelector));
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x1012D, 0}})) << "identifier audio on";

    click_area(kBox1, kDcArea);
    // Tells the box that the identifier audio is on. An event goes out only to change the host's
    // state, so without this token the return to DC would send nothing.
    host().set_token(877, 1.0);
    host().frame();
    EXPECT_EQ(shown_elements(kBox1).count(kLeverUp), 1u);
    EXPECT_EQ(shown_elements(kBox1).count(kLeverDown), 0u);
    EXPECT_TRUE(host().element_shown(kBox1, kComSelector));
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x10128, 0}})) << "identifier audio off";
}

TEST_F(NavcomBoxes, DrumsRollToTheHostsFrequencies) {
    host().set_token(24, 0x1355);   // nav 1: 113.55
    host().set_token(870, 0x2197);  // com 2: 121.97
    host().frame(4);
    EXPECT_EQ(drum(kBox1, kNavLeading), 1) << "the leading 1 rolls in over four frames";
    host().frame(40);
    EXPECT_EQ(drum(kBox1, kNavD3), 1);
    EXPECT_EQ(drum(kBox1, kNavD1), 5);
    // The last-digit drums hold steps, not digits: nav has 0 and 5 at positions 0 and 1, com has
    // 0, 2, 5 and 7 at positions 0 to 3.
    EXPECT_EQ(drum(kBox1, kNavLast), 1) << "the 5 of the nav last digit";
    EXPECT_EQ(drum(kBox2, kComLast), 3) << "the 7 of the com last digit";
}

TEST_F(NavcomBoxes, ANibbleBeyond9KeepsTheDrumOnItsStrip) {
    // The nibbles are 1, F, 0 and 0; the F falls to D2, which stops on 9.
    host().set_token(24, 0x1F00);
    host().frame(80);
    EXPECT_EQ(drum(kBox1, kNavD2), 9);
}

TEST_F(NavcomBoxes, Set2RunsTheComAudioSelectionInStepWithBothSelectors) {
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{})) << "both on, receiving both: settled";

    click_area(kBox1, kComOffArea);
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x103A1, 0}, {0x103A0, 0}})) << "com 2 alone";
    // Plays the host's answer to the two events: no longer receiving both, and com 2 transmitting.
    // The next update then finds nothing left to change.
    host().set_token(876, 0.0);
    host().set_token(875, 1.0);
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{}));

    // Com 2 alone is still selected but has lost its power, so the choice falls back to com 1.
    // Receiving both is already off, which leaves a single event.
    g_state.elec.radio_powered[Side::right] = 0;
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x1039F, 0}})) << "without power, com 1 transmits";
}

class NavcomBox1Alone : public testing::TestBed {
protected:
    NavcomBox1Alone() { place(kBox1); }
};

TEST_F(NavcomBox1Alone, RunsNoComAudioSelection) {
    // Token 876 is not set here although both com selectors are on at load, a mismatch that the
    // set 2 box would answer with an event; box 1 must stay quiet.
    host().frame(3);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{}));
}

}  // namespace
}  // namespace acpx
