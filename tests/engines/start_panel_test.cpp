// The start panel's gauges through the test bed, as a pilot uses them: the selector and
// master switch pictures, a ground start with its lights and starter events, the relight
// pushes and guarded switches with their hold counters, and the start voltmeter.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;
using host::SoundChange;
using host::SoundChangeKind;

// These tests click and hold points on the start panel's gauges, advance the test bed frame by
// frame, and compare the pictures, sounds, key events and shared engine state that result. A click
// changes the state at once, while pictures and starter keys are checked after a frame has run.
// The fixtures differ in which gauges they place, and that matters because a placed gauge may
// itself update the state. Conditions such as electrical power, fuel selection and engine speed
// are written straight into g_state or into host tokens. The take calls empty their queues, so a
// test drains them before the step it wants to measure.
const KeyEvent kStarter1{0x102FC, 0};
const KeyEvent kStarter2{0x102FD, 0};

// Element indices of tarvek engstart_k1, tarvek engstart_lights_k1 and
// tarvek eng_relight_k1, pre-order with the face at 0.
constexpr std::size_t kSelectorEngine1 = 1, kSelectorOff = 2, kSelectorEngine2 = 3, kMasterUp = 4, kMasterDown = 5;
// The lights alternate between the engines in element order, so each engine owns every second
// index rather than a neighbouring pair.
constexpr std::size_t kLights1[] = {1, 3}, kLights2[] = {2, 4};
// There is an element for the open guard but none for a closed one: a closed guard shows as the
// absence of the guard, released and held pictures of that engine.
constexpr std::size_t kGuardOpen1 = 1, kGuardOpen2 = 2, kReleased1 = 3, kHeld1 = 4, kReleased2 = 5, kHeld2 = 6;

// Click points inside the areas.
struct Point {
    int x, y;
};
constexpr Point kSelectTo1{15, 20}, kSelectOff{45, 20}, kSelectTo2{75, 20};
constexpr Point kMasterOn{30, 60}, kMasterOff{30, 85};
constexpr Point kStartButton{80, 75}, kRelightPush1{130, 35}, kRelightPush2{170, 35};
// The upper area lifts a closed guard or, with the guard open, presses the switch. The lower area
// lets a held switch go or, if it is already released, closes the guard.
constexpr Point kSwitchUp1{15, 30}, kSwitchDown1{15, 80}, kSwitchUp2{60, 30}, kSwitchDown2{60, 80};

class StartPanel : public testing::TestBed {
protected:
    // The gauges work on one shared state, so the set placed here decides how often a counter is
    // updated per frame. RelightSwitches adds another gauge and thereby doubles the rate at which
    // the relight counters run out.
    StartPanel() {
        place("toggle_pan_start");  // loads the sounds
        place("engstart_k1");
        place("engstart_lights_k1");
        // Parked: in flight without hydraulic pressure the flight controls would be held.
        host().set_token(60, 1.0);
    }
    void click(const char* gauge, Point p) { host().click(gauge, p.x, p.y); }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }
    // Takes a pair of element indices by reference to an array of exactly two, so a list of
    // another length does not compile. A mismatch is reported without stopping the test, and the
    // first light's state is returned.
    bool lights(const std::size_t (&pair)[2]) {
        const bool a = shown("engstart_lights_k1", pair[0]), b = shown("engstart_lights_k1", pair[1]);
        EXPECT_EQ(a, b) << "both lights of an engine go together";
        return a;
    }
    // Ground power on a live bus; the network's gauges are not placed, so this holds.
    void ground_power() {
        g_state.elec.ext_power_on = 1;
        g_state.elec.dc_bus_powered = 1;
        // Fuel is selected here as well, although the name speaks of power only. Zero means no
        // fuel for that engine, so a test that wants a dry engine must clear its entry after this
        // call.
        g_state.fuel.engine_tank[kEngine1] = 2;
        g_state.fuel.engine_tank[kEngine2] = 3;
    }
    std::size_t count_of(const std::vector<KeyEvent>& keys, const KeyEvent& k) {
        return static_cast<std::size_t>(std::count(keys.begin(), keys.end(), k));
    }
    // A reference into the global state, so tests can both read what the gauges did and set up a
    // position without clicking.
    Eng& e = g_state.eng;
};

TEST_F(StartPanel, SelectorAndMasterShowTheirPositionsAndClickOnlyWhenTheyMove) {
    host().frame();
    EXPECT_TRUE(shown("engstart_k1", kSelectorOff));
    EXPECT_TRUE(shown("engstart_k1", kMasterDown));
    EXPECT_FALSE(shown("engstart_k1", kMasterUp));
    // Discards whatever was queued by loading and the first frame, so that the next check sees the
    // click sound alone.
    host().take_sounds();

    click("engstart_k1", kSelectTo2);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    click("engstart_k1", kMasterOn);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(e.start_selector, 2);
    EXPECT_TRUE(shown("engstart_k1", kSelectorEngine2));
    EXPECT_FALSE(shown("engstart_k1", kSelectorOff));
    EXPECT_TRUE(shown("engstart_k1", kMasterUp));
    EXPECT_FALSE(shown("engstart_k1", kMasterDown));

    host().frame();
    click("engstart_k1", kSelectTo2);
    // The selector already stands at 2, so this click moves nothing and must stay silent.
    EXPECT_TRUE(host().take_sounds().empty());
    click("engstart_k1", kSelectTo1);
    click("engstart_k1", kMasterOff);
    host().frame();
    EXPECT_TRUE(shown("engstart_k1", kSelectorEngine1));
    EXPECT_FALSE(shown("engstart_k1", kSelectorEngine2));
    EXPECT_TRUE(shown("engstart_k1", kMasterDown));
    click("engstart_k1", kSelectOff);
    host().frame();
    EXPECT_EQ(e.start_selector, 0);
}

TEST_F(StartPanel, StartButtonWithTheSelectorOffDoesNothing) {
    ground_power();
    click("engstart_k1", kMasterOn);
    host().frame();
    host().take_sounds();
    click("engstart_k1", kStartButton);
    EXPECT_TRUE(host().take_sounds().empty()) << "the start button makes no sound";
    host().frame(5);
    // Adding the two requests checks both engines at once, as neither may be set.
    EXPECT_EQ(e.start_request1 + e.start_request2, 0);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_FALSE(lights(kLights1));
    EXPECT_FALSE(lights(kLights2));
}

TEST_F(StartPanel, GroundStartTurnsTheStarterUntilTheEngineRunsBeyond40Percent) {
    ground_power();
    click("engstart_k1", kSelectTo1);
    click("engstart_k1", kMasterOn);
    host().frame();
    click("engstart_k1", kStartButton);
    host().frame();
    EXPECT_EQ(e.start_voltage, 112);
    EXPECT_EQ(e.starter_running1, 1);
    // The key is sent once per frame while the starter turns, not once per start. Each take
    // therefore finds exactly one event after one frame.
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kStarter1});
    host().frame();
    EXPECT_TRUE(lights(kLights1));
    EXPECT_FALSE(lights(kLights2));
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kStarter1});

    // Steps through 5, 10 and so on up to 40 inclusive. The limit itself must still turn the
    // starter, since the cycle ends only above 40.
    for (double n2 = 5; n2 <= 40; n2 += 5) {
        host().set_token(625, n2);
        host().frame();
        EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kStarter1}) << "N2 " << n2;
    }
    host().set_token(625, 41);
    host().frame();
    // The update that first sees 41 ends the cycle but still turns the starter once; the frames
    // after it send nothing.
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kStarter1}) << "the last turn";
    host().frame(3);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_EQ(e.start_request1, 0);
    EXPECT_FALSE(lights(kLights1));
}

TEST_F(StartPanel, StarterCycleTimesOutAfter990Ticks) {
    ground_power();
    e.start_selector = 2;
    e.start_master = 1;
    click("engstart_k1", kStartButton);
    // One tick passes per frame, so 1000 frames outlast the 990-tick cycle by ten. A count of 990
    // thus shows that the keys stopped by themselves.
    host().frame(1000);
    EXPECT_EQ(count_of(host().take_keys(), kStarter2), 990u);
    EXPECT_EQ(e.starter_running2, 0);
    EXPECT_FALSE(lights(kLights2));
}

TEST_F(StartPanel, MasterOffDropsTheRequestAtTheNextUpdate) {
    // Supply and fuel are present and only the master is left off, so nothing else can explain the
    // dropped request.
    ground_power();
    e.start_selector = 1;
    host().frame();
    click("engstart_k1", kStartButton);
    // The button records the request without looking at the master; the condition is applied by
    // the next update.
    EXPECT_EQ(e.start_request1, 1);
    host().frame(3);
    EXPECT_EQ(e.start_request1, 0);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_FALSE(lights(kLights1));
}

TEST_F(StartPanel, StartOnBatteriesNeedsThemAtPosition2WithCharge) {
    g_state.elec.dc_bus_powered = 1;
    g_state.fuel.engine_tank[kEngine1] = 2;
    e.start_selector = 1;
    e.start_master = 1;
    g_state.elec.battery_selector = 2;
    g_state.elec.battery_charge = 0;
    click("engstart_k1", kStartButton);
    host().frame();
    EXPECT_EQ(e.start_voltage, 0);
    EXPECT_EQ(e.start_request1, 0) << "refused without charge";
    EXPECT_TRUE(host().take_keys().empty());

    g_state.elec.battery_charge = 900;
    // The button must be pressed again because the refused request was cleared, not kept waiting
    // for charge. Any positive charge gives 130, which is above the 112 a start needs.
    click("engstart_k1", kStartButton);
    host().frame();
    EXPECT_EQ(e.start_voltage, 130);
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kStarter1});
}

TEST_F(StartPanel, WithoutFuelTheCycleRunsAndLightsButTheStarterStaysStill) {
    ground_power();
    g_state.fuel.engine_tank[kEngine1] = 0;
    e.start_selector = 1;
    e.start_master = 1;
    click("engstart_k1", kStartButton);
    host().frame(2);
    // The running flag follows the cycle, not the starter itself. The lights read this flag, so
    // they come on although no starter key is sent.
    EXPECT_EQ(e.starter_running1, 1);
    EXPECT_TRUE(lights(kLights1));
    EXPECT_TRUE(host().take_keys().empty());
}

class StartLights : public testing::TestBed {
protected:
    StartLights() { place("engstart_lights_k1"); }
};

TEST_F(StartLights, ShowARunningStarterWhileDcIsLive) {
    Eng& e = g_state.eng;
    // Each row is the DC bus, then the running flag of engine 1 and of engine 2. In the row 0, 1,
    // 1 both starters run, yet all lights stay dark because the bus is dead.
    for (auto [dc, running1, running2] :
         std::initializer_list<std::array<std::uint8_t, 3>>{{1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {1, 0, 0}}) {
        g_state.elec.dc_bus_powered = dc;
        e.starter_running1 = running1;
        e.starter_running2 = running2;
        host().frame();
        for (std::size_t i : kLights1) EXPECT_EQ(host().element_shown("engstart_lights_k1", i), dc && running1);
        for (std::size_t i : kLights2) EXPECT_EQ(host().element_shown("engstart_lights_k1", i), dc && running2);
    }
}

// ---- Relight pushes -----------------------------------------------------------------

TEST_F(StartPanel, OneRelightPushHoldsTwelveUpdates) {
    click("engstart_k1", kRelightPush2);
    EXPECT_EQ(e.relight_press2, 12);
    EXPECT_EQ(e.relight_press1, 0);
    EXPECT_TRUE(host().take_sounds().empty()) << "the pushes make no sound";
    // With this one relight gauge the counter drops by one per frame: 12 less 11 leaves 1, and one
    // more frame brings it to 0.
    host().frame(11);
    EXPECT_EQ(e.relight_press2, 1);
    host().frame();
    EXPECT_EQ(e.relight_press2, 0);
}

TEST_F(StartPanel, HeldRelightPushStaysHeldWithoutClimbingAndRunsOutAfterRelease) {
    // Each repeat adds 2 only between 1 and 10, so a long hold never climbs past 12 (and
    // never wraps round its byte).
    host().hold("engstart_k1", kRelightPush1.x, kRelightPush1.y, 300);
    // A range is checked because the counter moves up and down while the push is held, and its
    // value at release depends on the phase. Since it cannot exceed 12, twelve frames are enough
    // to empty it.
    EXPECT_GE(e.relight_press1, 1);
    EXPECT_LE(e.relight_press1, 12);
    host().frame(12);
    EXPECT_EQ(e.relight_press1, 0);
}

TEST_F(StartPanel, RelightInFlightTurnsTheStarterWhileThePushIsHeld) {
    g_state.elec.dc_bus_powered = 1;
    // Airspeed 150, own N2 12 and the other engine's N2 80 are each the lowest value that permits
    // a relight, so this also tests that the limits are inclusive.
    host().set_token(61, 150);
    host().set_token(625, 12);
    host().set_token(644, 80);
    host().hold("engstart_k1", kRelightPush1.x, kRelightPush1.y, 20);
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>(20, kStarter1));
    EXPECT_EQ(e.starter_running1, 0) << "a relight lights no start light";
    // Twenty frames are more than the counter can last, so the hold that follows starts from a
    // released push.
    host().frame(20);
    EXPECT_EQ(count_of(host().take_keys(), kStarter1), 9u) << "until the counter runs out";

    // One below the airspeed limit, with all else unchanged, is enough to keep the starter still
    // for the whole hold.
    host().set_token(61, 149);
    host().hold("engstart_k1", kRelightPush1.x, kRelightPush1.y, 20);
    EXPECT_TRUE(host().take_keys().empty());
}

// ---- The guarded relight switches ---------------------------------------------------

class RelightSwitches : public StartPanel {
protected:
    // The base fixture has already placed the start panel, so both relight gauges now act on the
    // same press counters.
    RelightSwitches() { place("eng_relight_k1"); }
};

TEST_F(RelightSwitches, GuardClosesOverAReleasedSwitchAndLiftsSilently) {
    host().frame();
    EXPECT_TRUE(shown("eng_relight_k1", kGuardOpen1));
    EXPECT_TRUE(shown("eng_relight_k1", kReleased1));
    EXPECT_FALSE(shown("eng_relight_k1", kHeld1));
    host().take_sounds();

    // The switch is released and its guard open, so a click in the lower area closes the guard.
    click("eng_relight_k1", kSwitchDown1);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kGuard});
    host().frame();
    EXPECT_EQ(e.relight_guard_closed1, 1);
    EXPECT_FALSE(shown("eng_relight_k1", kGuardOpen1));
    EXPECT_FALSE(shown("eng_relight_k1", kReleased1));
    EXPECT_FALSE(shown("eng_relight_k1", kHeld1));
    EXPECT_TRUE(shown("eng_relight_k1", kGuardOpen2)) << "engine 2's guard stays up";

    click("eng_relight_k1", kSwitchUp1);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(e.relight_guard_closed1, 0);
    EXPECT_EQ(e.relight_press1, 0) << "lifting the guard does not press the switch";
}

TEST_F(RelightSwitches, SwitchHeldUpShowsAndTheLowerAreaReleasesIt) {
    click("eng_relight_k1", kSwitchUp2);
    // The switch loads 20 into the same counter that the relight push loads with 12.
    EXPECT_EQ(e.relight_press2, 20);
    host().frame();
    EXPECT_TRUE(shown("eng_relight_k1", kHeld2));
    EXPECT_FALSE(shown("eng_relight_k1", kReleased2));
    EXPECT_TRUE(shown("eng_relight_k1", kReleased1));

    click("eng_relight_k1", kSwitchDown2);
    // Letting go clears the counter at once instead of waiting for it to run out. A further click
    // below would be needed to close the guard.
    EXPECT_EQ(e.relight_press2, 0);
    EXPECT_EQ(e.relight_guard_closed2, 0) << "the first click only lets the switch go";
    host().frame();
    EXPECT_TRUE(shown("eng_relight_k1", kReleased2));
    EXPECT_FALSE(shown("eng_relight_k1", kHeld2));
}

TEST_F(RelightSwitches, HoldingOnAfterLiftingTheGuardPressesTheSwitch) {
    e.relight_guard_closed1 = 1;
    // The first click of the hold only lifts the guard; the repeats that follow find it open and
    // press the switch. The exact count depends on the last repeat, hence the bounds below.
    host().hold("eng_relight_k1", kSwitchUp1.x, kSwitchUp1.y, 30);
    EXPECT_EQ(e.relight_guard_closed1, 0);
    EXPECT_GE(e.relight_press1, 1);
    EXPECT_LE(e.relight_press1, 20);
}

TEST_F(RelightSwitches, BothRelightGaugesRunTheCounterOutTwiceAsFast) {
    click("engstart_k1", kRelightPush1);
    EXPECT_EQ(e.relight_press1, 12);
    // Two gauges each take one off per frame, so three frames bring 12 down to 6 and three more to
    // 0.
    host().frame(3);
    EXPECT_EQ(e.relight_press1, 6);
    host().frame(3);
    EXPECT_EQ(e.relight_press1, 0);

    click("eng_relight_k1", kSwitchUp1);
    host().frame(10);
    EXPECT_EQ(e.relight_press1, 0) << "20 runs out in ten frames";
}

// ---- The start voltmeter --------------------------------------------------------------

class StartVoltmeter : public testing::TestBed {
protected:
    // Placed alone, so the voltages written by the test are not replaced by a start circuit update
    // before the needle is read.
    StartVoltmeter() { place("engstart_volt_k1"); }
};

TEST_F(StartVoltmeter, ShowsTheStartVoltageClampedTo130) {
    // Pairs of voltage and expected needle position. 130 and 131 sit on either side of the clamp,
    // and 255 is the largest value the byte can hold.
    for (auto [volts, needle] :
         std::initializer_list<std::pair<int, int>>{{0, 0}, {112, 112}, {130, 130}, {131, 130}, {255, 130}}) {
        g_state.eng.start_voltage = static_cast<std::uint8_t>(volts);
        host().frame();
        const auto v = host().element_value("engstart_volt_k1", 1);
        // Stops the test here if the element has no value, because the next line dereferences it.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->v[0], needle) << volts;
        EXPECT_EQ(g_state.eng.start_voltage, needle) << "clamped value written back";
    }
}

}  // namespace
}  // namespace acpx
