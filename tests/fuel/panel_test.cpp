// The fuel panels driven through the test bed as a crew would use them: the pump, valve
// and crossfeed switches with their lamps and indicators, the host's tank selectors and
// fuel valves following the aircraft, the pressure indicator, the quantity indicators
// with their tests, and the fuel-used counters with their reset.
#include <algorithm>
#include <ostream>
#include <vector>

#include "systems/fuel/contents.h"
#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx::host {
// Key events print as panelhost prints them.
void PrintTo(const KeyEvent& k, std::ostream* os) { *os << keys_line({k}).substr(5); }
}  // namespace acpx::host

namespace acpx {
namespace {

constexpr Side kLeft = Side::left, kRight = Side::right;

using host::KeyEvent;
using host::SoundChange;
using host::SoundChangeKind;

// Host tank selector events: engine 1 0x101A3 + tank, engine 2 0x103D4 + tank.
constexpr KeyEvent kEngine1Off{0x101A3, 0}, kEngine1LeftMain{0x101A5, 0}, kEngine1LeftAux{0x101A7, 0};
constexpr KeyEvent kEngine1RightMain{0x101A6, 0};
constexpr KeyEvent kEngine2RightMain{0x103D7, 0}, kEngine2RightAux{0x103D9, 0};
constexpr KeyEvent kToggleEngine1Valve{0x103BE, 0}, kToggleEngine2Valve{0x103BF, 0};

// Pump panel elements (pre-order, face 0): switch images, then the night ones, then lamps.
constexpr std::size_t kADown = 1, kAUp = 3, kBDown = 4, kBMiddle = 5, kBUp = 6, kCDown = 7, kDUp = 10;
constexpr std::size_t kToNight = 10;
constexpr std::size_t kLowLevelBright = 21, kLowPressureBright = 22, kLowLevelDim = 23, kLowPressureDim = 24;
// Valve panel and crossfeed elements.
constexpr std::size_t kFirstDown = 1, kFirstUp = 2, kSecondDown = 3, kSecondUp = 4;
constexpr std::size_t kFirstClosed = 5, kFirstOpen = 6, kSecondClosed = 7, kSecondOpen = 8;
constexpr std::size_t kCrossDown = 1, kCrossUp = 2, kCrossClosed = 3, kCrossOpen = 4;

class FuelFeed : public testing::TestBed {
protected:
    FuelFeed() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g : {"fuel_press_k1", "fuel_valves_lh_k1", "fuel_valves_rh_k1", "fuel_crossfeed_k1",
                              "fuel_pumps_lh_k1", "fuel_pumps_rh_k1"})
            place(g);
        Elec& e = g_state.elec;
        e.dc_bus_powered = e.standby_bus_powered = e.ac_gauges_powered = 1;
        // The host's fuel valves open, as the aircraft's.
        host().set_token(895, 1.0);
        host().set_token(896, 1.0);
    }
    // The host's selectors where the module last put them.
    void host_follows(double engine1, double engine2) {
        host().set_token(307, engine1);
        host().set_token(906, engine2);
    }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }
    // The fuel system's key events since the last call: tank selectors and fuel valves.
    std::vector<KeyEvent> keys() {
        std::vector<KeyEvent> fuel;
        for (const KeyEvent& k : host().take_keys()) {
            const bool selector =
                (k.event >= 0x101A3 && k.event <= 0x101A8) || (k.event >= 0x103D4 && k.event <= 0x103D9);
            if (selector || k.event == 0x103BE || k.event == 0x103BF) fuel.push_back(k);
        }
        return fuel;
    }

    const Fuel& f = g_state.fuel;
};

TEST_F(FuelFeed, AtLoadThePumpsHold250AndEachEngineFeedsFromItsAuxiliaryTank) {
    host().frame();
    // Pumps A and D run; B waits in automatic for a low main tank, C is off.
    EXPECT_EQ(f.pump_a_on[kLeft], 1);
    EXPECT_EQ(f.pump_b_on[kLeft], 0);
    EXPECT_EQ(f.pump_d_on[kLeft], 1);
    EXPECT_EQ(keys(), (std::vector<KeyEvent>{kEngine1LeftAux, kEngine2RightAux}));
    // The events repeat while the host's selectors disagree.
    host().frame();
    EXPECT_EQ(keys(), (std::vector<KeyEvent>{kEngine1LeftAux, kEngine2RightAux}));
    host_follows(4, 5);
    host().frame(10);
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(f.engine_tank[kEngine1], 4);
    EXPECT_EQ(f.engine_tank[kEngine2], 5);
    EXPECT_EQ(f.pressure[kLeft], 250);
    EXPECT_EQ(f.pressure[kRight], 250);
    EXPECT_EQ(host().element_value("fuel_press_k1", 1)->v[0], 250);
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kAUp));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kBDown));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kDUp));
    EXPECT_FALSE(shown("fuel_pumps_lh_k1", kLowPressureBright));
}

TEST_F(FuelFeed, PumpBOnMovesEngine1ToItsMainTank) {
    host_follows(4, 5);
    host().frame();
    keys();
    host().click("fuel_pumps_lh_k1", 15, 50);  // selector B up
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(f.pump_b_selector[kLeft], 1);
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kBUp));
    EXPECT_FALSE(shown("fuel_pumps_lh_k1", kBDown));
    EXPECT_EQ(keys(), std::vector<KeyEvent>{kEngine1LeftMain});
    host().click("fuel_pumps_lh_k1", 15, 50);
    EXPECT_TRUE(host().take_sounds().empty()) << "already up";
    host().click("fuel_pumps_lh_k1", 15, 65);  // middle: off
    host().frame();
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kBMiddle));
}

TEST_F(FuelFeed, AllLeftPumpsOffStarvesEngine1AboveTheSuctionCeiling) {
    host_follows(4, 5);
    host().set_token(625, 80);
    host().set_token(74, 25000);
    host().frame();
    host().click("fuel_pumps_lh_k1", 50, 30);  // A off
    host().click("fuel_pumps_lh_k1", 15, 65);  // B off
    host().click("fuel_pumps_lh_k1", 50, 75);  // D off
    host().frame();
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kADown));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kCDown));
    keys();
    // The running engine draws the pressure down 10 an update; the lamp lights at 110,
    // the engine keeps its tank down to 50 and is starved below.
    for (int p = f.pressure[kLeft] - 10; p >= 50; p -= 10) {
        host().frame();
        ASSERT_EQ(f.pressure[kLeft], p);
        EXPECT_EQ(shown("fuel_pumps_lh_k1", kLowPressureBright), p <= 110) << p;
    }
    EXPECT_TRUE(keys().empty());
    host().frame();
    EXPECT_EQ(f.pressure[kLeft], 40);
    EXPECT_EQ(keys(), std::vector<KeyEvent>{kEngine1Off});
    host_follows(0, 5);
    host().frame();
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(f.pressure[kRight], 250) << "the right side is untouched";
    // Descending below 17000 ft the engine draws from its auxiliary tank by suction.
    host().set_token(74, 16000);
    host().frame();
    EXPECT_EQ(keys(), std::vector<KeyEvent>{kEngine1LeftAux});
}

TEST_F(FuelFeed, LampsAreDimWithTheNavigationLightsAndSwitchesFollowTheNightLighting) {
    g_state.fuel.main_quantity[kLeft] = 150;
    g_state.fuel.pressure[kLeft] = 0;
    host_follows(2, 5);
    host().frame();
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kLowLevelBright));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kLowPressureBright));
    host().set_token(619, 1.0);
    g_state.panel.night_lighting = 1;
    host().frame();
    EXPECT_FALSE(shown("fuel_pumps_lh_k1", kLowLevelBright));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kLowLevelDim));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kLowPressureDim));
    EXPECT_FALSE(shown("fuel_pumps_lh_k1", kAUp));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kAUp + kToNight));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kBDown + kToNight));
    EXPECT_EQ(f.pump_b_on[kLeft], 1) << "automatic B runs on a low main tank";
    // Without the stand-by bus the low-pressure lamp goes dark; without DC the low-level one.
    g_state.elec.standby_bus_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("fuel_pumps_lh_k1", kLowPressureDim));
    EXPECT_TRUE(shown("fuel_pumps_lh_k1", kLowLevelDim));
    g_state.elec.dc_bus_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("fuel_pumps_lh_k1", kLowLevelDim));
}

// Token 619, the navigation lights, dims the pump panels' lamps only when it reads
// exactly 1.0.
struct DimCase {
    const char* name;
    double navigation_lights;
    bool dim;
};

class PumpLampDimming : public FuelFeed, public ::testing::WithParamInterface<DimCase> {};

TEST_P(PumpLampDimming, OnlyExactlyOneDimsTheLamps) {
    for (Side s : kSides) {
        g_state.fuel.main_quantity[s] = 150;
        g_state.fuel.pressure[s] = 0;
    }
    host_follows(2, 3);
    host().set_token(619, GetParam().navigation_lights);
    host().frame();
    for (const char* panel : {"fuel_pumps_lh_k1", "fuel_pumps_rh_k1"}) {
        EXPECT_EQ(shown(panel, kLowLevelDim), GetParam().dim) << panel;
        EXPECT_EQ(shown(panel, kLowPressureDim), GetParam().dim) << panel;
        EXPECT_EQ(shown(panel, kLowLevelBright), !GetParam().dim) << panel;
        EXPECT_EQ(shown(panel, kLowPressureBright), !GetParam().dim) << panel;
    }
}

INSTANTIATE_TEST_SUITE_P(NavigationLights, PumpLampDimming,
                         ::testing::Values(DimCase{"ExactlyOneDims", 1.0, true},
                                           DimCase{"JustBelowOneIsBright", 0.999999, false},
                                           DimCase{"JustAboveOneIsBright", 1.0000001, false},
                                           DimCase{"TwoIsBright", 2.0, false}, DimCase{"NaNIsBright", kNaN, false},
                                           DimCase{"OffIsBright", 0.0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FuelFeed, ClosingTheRightValveClosesTheHostsAndStopsEngine2) {
    host_follows(4, 5);
    host().frame();
    keys();
    host().click("fuel_valves_rh_k1", 10, 80);  // first switch down: both move
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    EXPECT_EQ(f.valve_a[kRight], 0);
    EXPECT_EQ(f.valve[kRight], 0);
    host().click("fuel_valves_rh_k1", 45, 80);  // second switch down: already there
    EXPECT_TRUE(host().take_sounds().empty());
    host().frame();
    EXPECT_TRUE(shown("fuel_valves_rh_k1", kFirstDown));
    EXPECT_TRUE(shown("fuel_valves_rh_k1", kSecondDown));
    EXPECT_FALSE(shown("fuel_valves_rh_k1", kSecondUp));
    EXPECT_TRUE(shown("fuel_valves_rh_k1", kFirstClosed));
    EXPECT_TRUE(shown("fuel_valves_rh_k1", kSecondClosed));
    EXPECT_FALSE(shown("fuel_valves_rh_k1", kSecondOpen));
    const std::vector<KeyEvent> sent = keys();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kToggleEngine2Valve), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kEngine1LeftAux), 0);
    EXPECT_NE(std::find(sent.begin(), sent.end(), KeyEvent{0x103D4, 0}), sent.end()) << "engine 2 starved";
    host().set_token(896, 0.0);
    host_follows(4, 0);
    host().frame();
    EXPECT_TRUE(keys().empty());
    // The left side is untouched.
    EXPECT_TRUE(shown("fuel_valves_lh_k1", kFirstOpen));
    EXPECT_TRUE(shown("fuel_valves_lh_k1", kSecondOpen));
    EXPECT_TRUE(shown("fuel_valves_lh_k1", kFirstUp));
}

TEST_F(FuelFeed, ThroughTheCrossfeedEngine1RunsOnTheRightMainTank) {
    g_state.fuel.pump_c_switch[kRight] = 1;
    host_follows(4, 3);
    host().frame();
    keys();
    host().click("fuel_crossfeed_k1", 10, 20);  // open
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().click("fuel_valves_lh_k1", 10, 30);  // already open: nothing
    EXPECT_TRUE(host().take_sounds().empty());
    host().click("fuel_valves_lh_k1", 50, 80);  // left valves closed
    host().frame();
    EXPECT_TRUE(shown("fuel_crossfeed_k1", kCrossUp));
    EXPECT_FALSE(shown("fuel_crossfeed_k1", kCrossDown));
    EXPECT_TRUE(shown("fuel_crossfeed_k1", kCrossOpen));
    EXPECT_FALSE(shown("fuel_crossfeed_k1", kCrossClosed));
    // The host's engine 1 valve stays open: the engine runs on the other side.
    const std::vector<KeyEvent> sent = keys();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kToggleEngine1Valve), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kEngine1RightMain), 1);
    host().click("fuel_crossfeed_k1", 10, 60);  // closed again: engine 1 has no feed
    host().frame();
    EXPECT_EQ(keys(), (std::vector<KeyEvent>{kToggleEngine1Valve, kEngine1Off}));
    EXPECT_TRUE(shown("fuel_crossfeed_k1", kCrossClosed));
    // Without DC power the indicators go dark; the switch still shows.
    g_state.elec.dc_bus_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("fuel_crossfeed_k1", kCrossClosed));
    EXPECT_FALSE(shown("fuel_crossfeed_k1", kCrossOpen));
    EXPECT_TRUE(shown("fuel_crossfeed_k1", kCrossDown));
    for (std::size_t i : {kFirstClosed, kFirstOpen, kSecondClosed, kSecondOpen})
        EXPECT_FALSE(shown("fuel_valves_lh_k1", i));
}

TEST_F(FuelFeed, PressureNeedlesStandStillWithoutTheGaugeSupplyAndShowTheNightFace) {
    host().frame();
    EXPECT_EQ(host().element_value("fuel_press_k1", 1)->v[0], 210);
    g_state.elec.ac_gauges_powered = 0;
    g_state.panel.night_lighting = 1;
    host().frame(3);
    EXPECT_EQ(f.pressure[kLeft], 240);
    EXPECT_EQ(host().element_value("fuel_press_k1", 1)->v[0], 210);
    EXPECT_EQ(host().element_value("fuel_press_k1", 4)->v[0], 210) << "the night needle shows the same";
    for (std::size_t i : {3u, 4u, 5u}) EXPECT_TRUE(shown("fuel_press_k1", i));
    // A pressure beyond the dial is shown at its end.
    g_state.elec.ac_gauges_powered = 1;
    g_state.fuel.pressure[kRight] = 700;
    host().frame();
    EXPECT_EQ(host().element_value("fuel_press_k1", 2)->v[0], 500);
}

// ---- Contents and fuel used ------------------------------------------------------------

constexpr double kFullPercent = 100 * 83886.08;

class FuelContents : public testing::TestBed {
protected:
    FuelContents() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g : {"fuel_qtty_main_left_k1", "fuel_qtty_main_right_k1", "fuel_qtty_aux_left_k1",
                              "fuel_qtty_aux_right_k1", "fuel_testsw_main_left_k1", "fuel_testsw_aux_left_k1",
                              "fuel_testsw_aux_right_k1", "fuelused_1_k1", "fuelused_2_k1"})
            place(g);
        g_state.elec.ac_main_powered[Side::right] = 1;
        g_state.elec.gen_bus_powered = 1;
        // 6 lb/gal; a full 1000-gallon main and a half 500-gallon auxiliary tank each side.
        host().set_token(306, 6.0);
        for (std::uint32_t t : {292u, 298u}) host().set_token(t, 1000);
        for (std::uint32_t t : {294u, 300u}) host().set_token(t, 500);
        for (std::uint32_t t : {291u, 297u}) host().set_token(t, kFullPercent);
        for (std::uint32_t t : {293u, 299u}) host().set_token(t, kFullPercent / 2);
    }
    double needle(const char* gauge) { return host().element_value(gauge, 1)->v[0]; }
    double drum(const char* gauge, std::size_t i) { return host().element_value(gauge, 1 + i)->v[1]; }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }
};

TEST_F(FuelContents, IndicatorsRiseToTheContentsAndPublishTheMainTanks) {
    host().frame();
    EXPECT_NEAR(g_state.fuel.main_quantity[kLeft], 2718, 1e-9);
    EXPECT_NEAR(g_state.fuel.main_quantity[kRight], 2718, 1e-9);
    EXPECT_EQ(needle("fuel_qtty_main_left_k1"), 500);
    EXPECT_EQ(needle("fuel_qtty_aux_right_k1"), 500);
    host().frame(20);
    EXPECT_NEAR(needle("fuel_qtty_main_left_k1"), 2718, 1e-9);
    EXPECT_NEAR(needle("fuel_qtty_aux_left_k1"), 6795, 1e-9) << "ten times the kilograms of the smaller tank";
    // Burning down, the needle follows at once.
    host().set_token(291, kFullPercent / 2);
    host().frame();
    EXPECT_NEAR(needle("fuel_qtty_main_left_k1"), 1359, 1e-9);
    EXPECT_NEAR(needle("fuel_qtty_main_right_k1"), 2718, 1e-9);
}

TEST_F(FuelContents, TestButtonSweepsTheNeedleAndWaitsForTheSupply) {
    host().frame(20);
    host().click("fuel_testsw_main_left_k1", 10, 10);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(g_state.fuel.qty_test[kMainIndicator][kLeft], 1);
    host().frame();
    EXPECT_NEAR(needle("fuel_qtty_main_left_k1"), 2818, 1e-9);
    g_state.elec.ac_main_powered[Side::right] = 0;
    host().frame(50);
    EXPECT_NEAR(needle("fuel_qtty_main_left_k1"), 2818, 1e-9) << "the needle stands still without AC";
    g_state.elec.ac_main_powered[Side::right] = 1;
    int updates = 0;
    while (g_state.fuel.qty_test[kMainIndicator][kLeft] == 1 && updates < 200) {
        host().frame();
        ++updates;
    }
    // 42 updates up to 7000, one to turn, 17 back down and one to land on the contents.
    EXPECT_EQ(updates, 42 + 1 + 17 + 1);
    EXPECT_NEAR(needle("fuel_qtty_main_left_k1"), 2718, 1e-9);
    // The auxiliary indicators have their own buttons; the right one sweeps to 12000.
    host().click("fuel_testsw_aux_right_k1", 10, 10);
    double highest = 0;
    for (int i = 0; i < 40; ++i) {
        host().frame();
        highest = std::max(highest, needle("fuel_qtty_aux_right_k1"));
    }
    EXPECT_EQ(highest, 12000);
    EXPECT_EQ(g_state.fuel.qty_test[kAuxIndicator][kLeft], 0);
}

TEST_F(FuelContents, NightFacesFollowTheLighting) {
    g_state.panel.night_lighting = 1;
    host().frame();
    EXPECT_TRUE(shown("fuel_qtty_aux_left_k1", 2));
    EXPECT_TRUE(shown("fuel_qtty_aux_left_k1", 3));
    EXPECT_TRUE(shown("fuelused_2_k1", 8));
    EXPECT_TRUE(shown("fuelused_2_k1", 15)) << "reset button released, night";
    EXPECT_FALSE(shown("fuelused_2_k1", 7));
    g_state.panel.night_lighting = 0;
    host().frame();
    EXPECT_FALSE(shown("fuel_qtty_aux_left_k1", 2));
    EXPECT_FALSE(shown("fuelused_2_k1", 9));
}

TEST_F(FuelContents, FuelUsedCountsTheEngineFlowOnTheGenerators) {
    host().set_token(638, 3000);
    host().frame(18 * 60);  // a minute at 18 frames a second: a sample every 6 frames
    EXPECT_NEAR(g_state.fuel.used[kEngine1], 180 * fuel_used_sample_kg(3000), fuel_used_sample_kg(3000));
    EXPECT_EQ(g_state.fuel.used[kEngine2], 0);
    const double used = g_state.fuel.used[kEngine1];
    g_state.elec.gen_bus_powered = 0;
    host().frame(100);
    EXPECT_EQ(g_state.fuel.used[kEngine1], used) << "the counter stops without the generators bus";
}

TEST_F(FuelContents, DrumsReadTheKilogramsUsed) {
    g_state.fuel.used[kEngine1] = 12399.5;
    host().frame();
    EXPECT_NEAR(drum("fuelused_1_k1", 0), 9.5, 1e-6);
    EXPECT_NEAR(drum("fuelused_1_k1", 1), 0, 1e-6);
    EXPECT_NEAR(drum("fuelused_1_k1", 2), 3.5, 1e-6);
    EXPECT_NEAR(drum("fuelused_1_k1", 3), 2, 1e-6);
    EXPECT_NEAR(drum("fuelused_1_k1", 4), 1, 1e-6);
    EXPECT_EQ(host().element_value("fuelused_1_k1", 1)->v[0], 1.0);
    // The night drums read the same.
    EXPECT_NEAR(host().element_value("fuelused_1_k1", 11)->v[1], 3.5, 1e-6);
}

TEST_F(FuelContents, ResetReturnsTheCounterToZeroAndHoldsTheButtonTenUpdates) {
    g_state.fuel.used[kEngine2] = 500;
    host().frame();
    host().click("fuelused_2_k1", 50, 80);
    EXPECT_TRUE(host().take_sounds().empty());
    host().frame();
    EXPECT_EQ(g_state.fuel.used[kEngine2], 0);
    EXPECT_EQ(g_state.fuel.used_reset[kEngine2], 0);
    int pressed = 1;
    while (shown("fuelused_2_k1", 6) && pressed < 50) {
        EXPECT_FALSE(shown("fuelused_2_k1", 7));
        host().frame();
        pressed += shown("fuelused_2_k1", 6) ? 1 : 0;
    }
    EXPECT_EQ(pressed, 10);
    EXPECT_TRUE(shown("fuelused_2_k1", 7));
}

}  // namespace
}  // namespace acpx
