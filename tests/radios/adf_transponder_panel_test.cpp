// The ADF and transponder boxes through the test bed: the knob areas' key events (the
// right ADF knob in and out of tenths mode), the selectors' stops, the levers' clicks, the
// tenths drum's picture, and the drums coming to rest on the host's frequency and code.
#include <array>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// Each test drives the boxes through a simulated host: click_area works an area by its index,
// frame() runs updates, and the outcome is read from g_state, from the recorded key events and
// sounds, and from the values and visibility of the drawn elements. take_keys() and take_sounds()
// hand over what has gathered since the previous take, so the order of clicks, frames and takes
// inside a test matters. The fixture powers both sets and the DC bus, and a test that needs
// another condition changes it afterwards through g_state or a host token.
constexpr const char* kAdf1 = "radio_adf1_k1";
constexpr const char* kAdf2 = "radio_adf2_k1";
constexpr const char* kTsp = "radio_tsp_k1";
// set_calc supplies the frequency under this expression, so the text has to stay the one that the
// set 1 box evaluates.
constexpr const char* kFrequency1 = "(A:Adf active frequency:1,Kilohertz)";

// ADF areas in list order, and elements in pre-order, the face at 0.
constexpr std::size_t kTenthsToggle = 6, kLoopDown = 7, kLoopUp = 8, kModeDown = 9, kModeUp = 10;
constexpr std::size_t kBfoOff = 11, kBfoOn = 12, kSharpArea = 13, kBroadArea = 14;
// Areas and elements are numbered separately: kSharpArea is 13 among the areas, kSharp is 3 among
// the elements. Both are plain std::size_t, so the compiler will not notice one used in place of
// the other.
constexpr std::size_t kBfoUp = 1, kBfoDown = 2, kSharp = 3, kBroad = 4, kTenthsDrum = 7, kUnitsDrum = 8;
constexpr std::size_t kTensDrum = 9, kHundredsDrum = 10, kThousandsDrum = 11;
// Transponder areas and elements.
constexpr std::size_t kXpdrModeDown = 8, kXpdrModeUp = 9, kAltRptg = 10, kIdent = 11, kTest = 12;
// The digit drums count upwards from the units, so the thousands drum is kXpdrUnits + 3 = 8.
constexpr std::size_t kXpdrLeverUp = 1, kXpdrLeverDown = 2, kTestLight = 3, kXpdrUnits = 5;

class RadioBoxes : public testing::TestBed {
protected:
    RadioBoxes() {
        place("toggle_pan_start");  // loads the sounds
        place(kAdf1);
        place(kAdf2);
        place(kTsp);
        // Parked: in flight without hydraulic pressure the flight controls would be held.
        host().set_token(60, 1.0);
        // One flag for each set; the identifier audio test later cuts set 1 alone.
        g_state.elec.radio_powered = pair<std::uint8_t>(1, 1);
        // The TEST light needs DC as well as the selector at ON or beyond.
        g_state.elec.dc_bus_powered = 1;
    }
    // A drum's position is the second component of its value, while the loop knob's is the first.
    // EXPECT_TRUE does not end the test, so a missing value returns -1, which matches no digit,
    // instead of reading an empty optional.
    double drum(const char* box, std::size_t element) {
        const auto v = host().element_value(box, element);
        EXPECT_TRUE(v.has_value());
        return v ? v->v[1] : -1;
    }
};

TEST_F(RadioBoxes, EachAdfKnobHalfSendsItsEventOnEveryCall) {
    // The index is the area number. Entries 4 and 5 belong to the right knob, whose events tenths
    // mode replaces: set 1's 0x10072 and 0x10084 become 0x1039E and 0x1039D.
    const std::array<std::uint32_t, 6> set1 = {0x10070, 0x10082, 0x10071, 0x10083, 0x10072, 0x10084};
    const std::array<std::uint32_t, 6> set2 = {0x103F0, 0x103F4, 0x103F1, 0x103F5, 0x103F2, 0x103F6};
    for (std::size_t i = 0; i < 6; ++i) {
        // Two clicks with no frame() call between them must give two events, so repeated clicks
        // may not be merged into one.
        click_area(kAdf1, i);
        click_area(kAdf1, i);
        click_area(kAdf2, i);
        EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{set1[i], 0}, {set1[i], 0}, {set2[i], 0}}))
            << "area " << i;
    }
    EXPECT_TRUE(host().take_sounds().empty()) << "the knobs make no sound";
}

TEST_F(RadioBoxes, InTenthsModeTheRightKnobTunesTenthsAndBringsUpTheTenthsDrum) {
    host().frame();
    EXPECT_FALSE(host().element_shown(kAdf2, kTenthsDrum));
    click_area(kAdf2, kTenthsToggle);
    EXPECT_EQ(g_state.radio.adf_tenths_mode[kRadioSet2], 1);
    EXPECT_EQ(g_state.radio.adf_tenths_mode[kRadioSet1], 0);
    host().frame();
    EXPECT_TRUE(host().element_shown(kAdf2, kTenthsDrum));
    EXPECT_FALSE(host().element_shown(kAdf1, kTenthsDrum));

    // Set 2 is in tenths mode and set 1 is not, so area 4 sends 0x103FA on one box and still the
    // ordinary 0x10072 on the other.
    click_area(kAdf2, 4);
    click_area(kAdf2, 5);
    click_area(kAdf1, 4);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x103FA, 0}, {0x103FB, 0}, {0x10072, 0}}));

    click_area(kAdf1, kTenthsToggle);
    click_area(kAdf1, 4);
    click_area(kAdf1, 5);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x1039E, 0}, {0x1039D, 0}}));

    // Leaving tenths mode keeps the drum up for its time, restarted by the last tenths
    // clicks over the next two updates; then it goes.
    click_area(kAdf2, kTenthsToggle);
    EXPECT_EQ(g_state.radio.adf_tenths_mode[kRadioSet2], 0);
    host().frame(2);
    EXPECT_TRUE(host().element_shown(kAdf2, kTenthsDrum));
    host().set_time(host().clock() + 7);  // beyond 100 ticks
    host().frame();
    EXPECT_FALSE(host().element_shown(kAdf2, kTenthsDrum));
    EXPECT_TRUE(host().take_sounds().empty()) << "the tenths toggle is silent";
}

TEST_F(RadioBoxes, AdfSelectorAndLoopKnobStopAtTheirEndsSilently) {
    // Five clicks are more than the range 0 to 3 needs from any start, so the last ones push
    // against the stop.
    for (int i = 0; i < 5; ++i) click_area(kAdf1, kModeUp);
    EXPECT_EQ(g_state.radio.adf_mode[kRadioSet1], 3);
    for (int i = 0; i < 5; ++i) click_area(kAdf1, kModeDown);
    EXPECT_EQ(g_state.radio.adf_mode[kRadioSet1], 0);
    EXPECT_EQ(g_state.radio.adf_mode[kRadioSet2], 1) << "set 2 untouched";
    for (int i = 0; i < 40; ++i) click_area(kAdf2, kLoopUp);
    EXPECT_EQ(g_state.radio.adf_loop[kRadioSet2], 30);
    // The way from 30 down to -30 is 60 units, and the clicks left over must not carry the knob
    // past the lower stop.
    for (int i = 0; i < 70; ++i) click_area(kAdf2, kLoopDown);
    EXPECT_EQ(g_state.radio.adf_loop[kRadioSet2], -30);
    host().frame();
    EXPECT_EQ(host().element_value(kAdf2, 5)->v[0], -30);
    EXPECT_TRUE(host().take_sounds().empty());
}

TEST_F(RadioBoxes, TheAdfLeversClickOnlyWhenTheyMoveAndShowTheirPosition) {
    host().frame();
    // Drains whatever the first update brought, so the checks below see only the sounds of the
    // levers.
    host().take_sounds();
    click_area(kAdf2, kBfoOff);
    click_area(kAdf2, kSharpArea);
    EXPECT_TRUE(host().take_sounds().empty()) << "already there";
    click_area(kAdf2, kBfoOn);
    EXPECT_EQ(host().take_sounds(), std::vector<host::SoundChange>{kClick});
    host().frame();
    click_area(kAdf2, kBroadArea);
    EXPECT_EQ(host().take_sounds(), std::vector<host::SoundChange>{kClick});
    host().frame();
    const auto shown = shown_elements(kAdf2);
    EXPECT_EQ(shown.count(kBfoUp), 1u);
    EXPECT_EQ(shown.count(kBfoDown), 0u);
    EXPECT_EQ(shown.count(kSharp), 0u);
    EXPECT_EQ(shown.count(kBroad), 1u);
    EXPECT_TRUE(host().take_keys().empty()) << "set 2 has no identifier audio";
}

TEST_F(RadioBoxes, SetOnesBfoLeverSwitchesTheIdentifierAudioWithPower) {
    click_area(kAdf1, kBfoOn);
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x10131, 0}}));
    // Reports the identifier audio as on, as a host would after the event just taken. If it still
    // read as off, the loss of power would leave nothing to switch and no event would follow.
    host().set_token(880, 1.0);
    g_state.elec.radio_powered[kRadioSet1] = 0;
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x1012C, 0}}));
}

TEST_F(RadioBoxes, TheAdfDrumsComeToRestOnWholeDigits) {
    host().set_calc(kFrequency1, 1262.9);
    click_area(kAdf1, kTenthsToggle);
    // Sixty updates leave the drums time to roll, and the exact comparisons then demand that they
    // have landed on the digit and not merely come near it.
    host().frame(60);
    EXPECT_EQ(drum(kAdf1, kThousandsDrum), 1);
    EXPECT_EQ(drum(kAdf1, kHundredsDrum), 2);
    EXPECT_EQ(drum(kAdf1, kTensDrum), 6);
    EXPECT_EQ(drum(kAdf1, kUnitsDrum), 2);
    EXPECT_EQ(drum(kAdf1, kTenthsDrum), 9) << "the tenths stop on 9, not short of it";
    // A frequency that is no number reads 0: the drums roll home.
    host().set_calc(kFrequency1, kNaN);
    host().frame(60);
    for (std::size_t d : {kTenthsDrum, kUnitsDrum, kTensDrum, kHundredsDrum, kThousandsDrum})
        EXPECT_EQ(drum(kAdf1, d), 0) << "drum " << d;
}

TEST_F(RadioBoxes, EachTransponderDigitAreaSendsItsEvent) {
    const std::array<std::uint32_t, 8> events = {0x10073, 0x10397, 0x10074, 0x10398,
                                                 0x10075, 0x10399, 0x10076, 0x1039A};
    for (std::size_t i = 0; i < 8; ++i) {
        click_area(kTsp, i);
        EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{events[i], 0}})) << "area " << i;
    }
    host().hold(kTsp, 180, 45, 3);  // units up, held
    // Four events for a hold of 3: the press itself and three repeats.
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>(4, KeyEvent{0x10076, 0})));
}

TEST_F(RadioBoxes, TheTransponderSelectorStopsAtOffAndLoSensAndTheTestLightNeedsOn) {
    for (int i = 0; i < 5; ++i) click_area(kTsp, kXpdrModeUp);
    EXPECT_EQ(g_state.radio.xpdr_mode, 3);
    for (int i = 0; i < 5; ++i) click_area(kTsp, kXpdrModeDown);
    EXPECT_EQ(g_state.radio.xpdr_mode, 0);
    EXPECT_TRUE(host().take_sounds().empty());

    click_area(kTsp, kTest);
    host().frame();
    EXPECT_FALSE(host().element_shown(kTsp, kTestLight)) << "dark at OFF";
    // Runs out the counter of the press made at OFF, so that the lit updates counted below come
    // from the second press alone.
    host().frame(20);

    click_area(kTsp, kXpdrModeUp);
    click_area(kTsp, kXpdrModeUp);  // ON
    click_area(kTsp, kTest);        // the counter at 12, run down before each update looks at it
    // The first update lowers the counter from 12 to 11 and the eleventh leaves 1, still lit; the
    // twelfth, after the loop, reaches 0 and the light goes out.
    for (int i = 0; i < 11; ++i) {
        host().frame();
        EXPECT_TRUE(host().element_shown(kTsp, kTestLight)) << "update " << i;
    }
    host().frame();
    EXPECT_FALSE(host().element_shown(kTsp, kTestLight));
}

TEST_F(RadioBoxes, TheIdentLeverClicksAndShowsItsPosition) {
    host().frame();
    host().take_sounds();
    EXPECT_TRUE(host().element_shown(kTsp, kXpdrLeverDown));
    click_area(kTsp, kIdent);
    // The lever already stands at this end, so the click moves nothing and stays silent.
    EXPECT_TRUE(host().take_sounds().empty());
    click_area(kTsp, kAltRptg);
    EXPECT_EQ(host().take_sounds(), std::vector<host::SoundChange>{kClick});
    host().frame();
    EXPECT_TRUE(host().element_shown(kTsp, kXpdrLeverUp));
    EXPECT_FALSE(host().element_shown(kTsp, kXpdrLeverDown));
    EXPECT_TRUE(host().take_keys().empty()) << "the lever sends nothing";
}

TEST_F(RadioBoxes, ATransponderNibbleBeyond7RestsOnThe7) {
    // The nibbles are 8, 8, 0 and 0 from the thousands down; the octal drums have no 8 and stop on
    // 7.
    host().set_token(38, 0x8800);
    host().frame(60);
    EXPECT_EQ(drum(kTsp, kXpdrUnits + 3), 7);  // thousands
    EXPECT_EQ(drum(kTsp, kXpdrUnits), 0);
}

}  // namespace
}  // namespace acpx
