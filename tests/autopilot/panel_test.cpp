// The flight-director selector and the chime sequencer's gauge through the test bed:
// the selector's areas and pictures by day and night, the thumbwheel's stops, the lamp
// test button, the icon toggle, and the chimes and the bell heard through the host.
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::SoundChange;
using host::SoundChangeKind;

// fdsw_k2: areas in list order, and the pictures of each mode (face 0 by day, 6 at night).
constexpr std::size_t kSbArea = 0, kModeDownArea = 5, kModeUpArea = 6, kPitchDownArea = 7, kPitchUpArea = 8;
// The night pictures repeat the day layout six places further on: faces 0 and 6, pointers 1 to 5
// and 7 to 11. Mode 3 is therefore element 4 by day and element 10 at night.
constexpr std::size_t kNightFace = 6, kFirstDayPointer = 1, kFirstNightPointer = 7;

class FdSelector : public testing::TestBed {
protected:
    // Derived fixtures get the placed gauge as well, so the pitch cases can click its areas at
    // once.
    FdSelector() { place("fdsw_k2"); }
};

// The five position areas come first in the list and in mode order, so the area index is the mode
// itself. Mode 2, for example, is area 2 and shows elements 0 and 3.
TEST_F(FdSelector, EachPositionAreaSetsItsModeSilentlyAndThePointerFollows) {
    for (std::uint8_t mode = 0; mode <= 4; ++mode) {
        click_area("fdsw_k2", kSbArea + mode);
        host().frame();
        EXPECT_EQ(g_state.fd.mode, mode);
        // Comparing the whole set also proves that the previous pointer and the night pictures are
        // hidden.
        EXPECT_EQ(shown_elements("fdsw_k2"), (std::set<std::size_t>{0, kFirstDayPointer + mode}));
    }
    EXPECT_TRUE(host().take_sounds().empty());
}

TEST_F(FdSelector, TheKnobAreasStepTheModeAndStopAtSbAndApp) {
    click_area("fdsw_k2", kModeDownArea);
    EXPECT_EQ(g_state.fd.mode, 0) << "SB is the first position";
    // Four clicks take the mode from 0 to 4. The other two press against the stop and must neither
    // wrap round to 0 nor go past 4.
    for (int i = 0; i < 6; ++i) click_area("fdsw_k2", kModeUpArea);
    EXPECT_EQ(g_state.fd.mode, 4) << "APP is the last";
    click_area("fdsw_k2", kModeDownArea);
    EXPECT_EQ(g_state.fd.mode, 3);
}

TEST_F(FdSelector, AtNightOnlyTheNightFaceAndPointerShow) {
    g_state.panel.night_lighting = 1;
    g_state.fd.mode = 3;
    host().frame();
    EXPECT_EQ(shown_elements("fdsw_k2"), (std::set<std::size_t>{kNightFace, kFirstNightPointer + 3}));
}

struct PitchCase {
    const char* name;
    double from;
    std::size_t area;
    double to;
};

class PitchWheel : public FdSelector, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchWheel, StepsOneDegreeAndStopsAt24) {
    const PitchCase& c = GetParam();
    g_state.fd.pitch_reference = c.from;
    click_area("fdsw_k2", c.area);
    // Exact comparison of doubles is fine here, because whole degrees and steps of 1 are
    // represented without rounding.
    EXPECT_EQ(g_state.fd.pitch_reference, c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitchWheel,
                         ::testing::Values(PitchCase{"UpFromLevel", 0, kPitchUpArea, 1},
                                           PitchCase{"UpFrom23ReachesTheStop", 23, kPitchUpArea, 24},
                                           PitchCase{"UpAtTheStopStays", 24, kPitchUpArea, 24},
                                           PitchCase{"DownFromLevel", 0, kPitchDownArea, -1},
                                           PitchCase{"DownFromMinus23ReachesTheStop", -23, kPitchDownArea, -24},
                                           PitchCase{"DownAtTheStopStays", -24, kPitchDownArea, -24}));

TEST_F(FdSelector, HoldingTheThumbwheelRunsItToTheStop) {
    host().hold("fdsw_k2", 20, 45, 40);
    // From level the stop is 24 steps of one degree away, so a single step per press could not
    // satisfy this.
    EXPECT_EQ(g_state.fd.pitch_reference, 24);
}

// ---- decal_trimpa_k1 ------------------------------------------------------------------

constexpr std::size_t kIconArea = 0, kTestButtonArea = 1;
// The chime is a one-shot play, while the bell is a loop that needs its own stop. The tests
// compare complete lists of these changes, so a repeated start would fail them.
const SoundChange kGong{SoundChangeKind::play, "GONGMONO"};
const SoundChange kBellRings{SoundChangeKind::loop, "SONNERIE"};
const SoundChange kBellStops{SoundChangeKind::stop, "SONNERIE"};

class ChimeGauge : public testing::TestBed {
protected:
    ChimeGauge() {
        place("toggle_pan_start");  // loads the sounds
        place("decal_trimpa_k1");
        g_state.elec.dc_bus_powered = 1;
        // Run one frame with the bus already live, then discard the sounds collected so far, so
        // that each test sees only the sounds it causes itself.
        host().frame();
        host().take_sounds();
    }
    bool lamp_shown() { return host().element_shown("decal_trimpa_k1", 0); }
};

TEST_F(ChimeGauge, ATestClickLightsTheLampForElevenUpdates) {
    click_area("decal_trimpa_k1", kTestButtonArea);
    // The lamp must still be lit after the eleventh update and dark after the twelfth, which pins
    // the length from both sides.
    host().frame(11);
    EXPECT_TRUE(lamp_shown());
    host().frame();
    EXPECT_FALSE(lamp_shown());

    g_state.elec.dc_bus_powered = 0;
    click_area("decal_trimpa_k1", kTestButtonArea);
    host().frame();
    EXPECT_FALSE(lamp_shown()) << "no lamp without the DC bus";
}

TEST_F(ChimeGauge, TheLampAreaTogglesTheWindowIconsAndKeepsTheOverviewOpen) {
    click_area("decal_trimpa_k1", kIconArea);
    EXPECT_EQ(g_state.panel.icons_visible, 1);
    EXPECT_EQ(g_state.panel.overview_mode, 1);
    click_area("decal_trimpa_k1", kIconArea);
    EXPECT_EQ(g_state.panel.icons_visible, 0);
    EXPECT_EQ(g_state.panel.overview_mode, 1);

    // An overview value of 10 must survive the click, whereas the earlier clicks left it at 1. The
    // icon value 7 shows that a nonzero value other than 1 counts as on and goes to 0.
    g_state.panel.overview_mode = 10;  // pinned
    g_state.panel.icons_visible = 7;
    click_area("decal_trimpa_k1", kIconArea);
    EXPECT_EQ(g_state.panel.icons_visible, 0);
    EXPECT_EQ(g_state.panel.overview_mode, 10);
}

TEST_F(ChimeGauge, ServesChimesAndRingsTheBellThroughTheHost) {
    // Both requests are raised before the same frame, yet only one gong may sound: the servo chime
    // is served and the ice chime is held back.
    g_state.warn.servo_chime = 1;
    g_state.warn.ice_chime = 1;
    host().frame();
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kGong});
    host().frame(3);
    EXPECT_TRUE(host().take_sounds().empty()) << "the ice chime waits for lock 2";

    g_state.warn.fire_bell = 1;
    // Two frames must give a single loop start, so the bell is started when its request appears
    // and not again on each update.
    host().frame(2);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kBellRings});
    g_state.elec.dc_bus_powered = 0;
    host().frame();
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kBellStops});
    // Losing the bus clears the request itself as well as the sound, so the bell needs a new
    // request to ring after power returns.
    EXPECT_EQ(g_state.warn.fire_bell, 0);
}

}  // namespace
}  // namespace acpx
