// The electrical panel's gauges driven through the test bed as a pilot would use them:
// the master switch and selectors, ground power with its handshake, the one-time push of
// the host's switches, the inverter levers by day and night, and the gyro-platform guard.
#include <cmath>
#include <limits>
#include <set>

#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;
using host::SoundChange;
using host::SoundChangeKind;

// Drives the gauges through the simulated host: a test clicks at a point or sets a host token,
// runs frames, then checks both the electrical state and the pictures on show. A click changes its
// switch and plays its sound at once, before a frame runs, while supplies, lamps and values sent
// to the host follow in later frames. Some results build on those of the frame before, so the
// number of frames in a test matters. Sounds and keys are collected until a test takes them, so
// one left behind would turn up in the next check.
class ElectricalPanel : public testing::TestBed {
protected:
    // Leaves each test with the same six gauges and a parked aircraft. The engines are not started
    // here; a test that wants generators calls engines() or sets the N2 tokens itself.
    ElectricalPanel() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g :
             {"elec_mas_sw_k1", "elec_bus_bat_k1", "elec_bus_gen_k1", "elec_conv_k1", "tadg_sw_k1", "commut_batt_k1"})
            place(g);
        host().set_token(60, 1.0);  // parked
    }
    // Token 625 is the left engine's N2 and 644 the right one's. Tests that need the two to differ
    // set a token directly.
    void engines(double n2) {
        host().set_token(625, n2);
        host().set_token(644, n2);
    }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }

    // Const, so a test cannot change a switch through it by accident. The few tests that force a
    // state write to g_state openly, and e shows the change because it is a reference.
    const Elec& e = g_state.elec;
};

// Element indices, pre-order with the face at 0.
constexpr std::size_t kMasterDcGround = 1, kMasterOff = 2, kMasterPlaneBatt = 3, kGroundPowerLamp = 6;
// The numbers hold only within one gauge: these belong to elec_bus_bat_k1, and the next three
// lines to elec_bus_gen_k1, elec_conv_k1 and tadg_sw_k1. Index 5 is a contactor here and the
// power-off lamp on tadg_sw_k1.
constexpr std::size_t kNormBatteryContactor = 5, kStandby1Contactor = 6, kGeneratorBusLink = 4;
constexpr std::size_t kGroundPowerContactor = 1, kGenerator2Contactor = 2, kGenerator1Contactor = 3;
constexpr std::size_t kFaultLamp = 18, kMasterNavLamp = 19;
constexpr std::size_t kGuardOpen = 1, kSwitchOff = 2, kSwitchOn = 3, kGuardClosed = 4, kPowerOffLamp = 5;

// Click points inside each area.
constexpr int kMasterY = 30, kMasterDcGroundX = 55, kMasterOffX = 30, kMasterPlaneBattX = 10;

TEST_F(ElectricalPanel, AtLoadTheBatteriesFeedBothBatteryBuses) {
    host_switches_on();
    host().frame();
    EXPECT_EQ(e.dc_bus_powered, 1);
    EXPECT_EQ(e.standby_bus_powered, 1);
    EXPECT_EQ(e.gen_bus_powered, 0);
    // Negative means discharge. The gyro platform takes 40 of the 50: with it switched off, the
    // guard test below reads -10.
    EXPECT_EQ(e.battery_current, -50);
    EXPECT_TRUE(shown("elec_mas_sw_k1", kMasterPlaneBatt));
    EXPECT_FALSE(shown("elec_mas_sw_k1", kMasterOff));
    EXPECT_TRUE(shown("elec_bus_bat_k1", kNormBatteryContactor));
    EXPECT_TRUE(shown("elec_bus_bat_k1", kStandby1Contactor));
    EXPECT_FALSE(shown("elec_bus_bat_k1", kGeneratorBusLink));
    // On batteries the stand-by inverter has taken over from inverter 1.
    EXPECT_EQ(e.standby_inverter_running, 1);
    EXPECT_TRUE(shown("elec_conv_k1", kFaultLamp));
    EXPECT_FALSE(shown("elec_conv_k1", kMasterNavLamp));
    EXPECT_EQ(e.tadg_powered, 1);
    EXPECT_FALSE(shown("tadg_sw_k1", kPowerOffLamp));
}

TEST_F(ElectricalPanel, MasterOffDarkensEveryDcBusAndHoldsTheCharge) {
    host_switches_on();
    // The bed runs 18 frames to the second, so 18 * 60 frames make the minute.
    host().frame(18 * 60);  // a minute on batteries
    // A copy, not a reference, so it keeps the charge at switch-off for comparison after the
    // second minute. The next check makes sure that the charge had begun to fall; a battery that
    // was still full would make holding it meaningless.
    const auto charge = e.battery_charge;
    EXPECT_LT(charge, 1800);
    host().click("elec_mas_sw_k1", kMasterOffX, kMasterY);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    // As long as the minute that lowered the charge, so a load left on the battery would show.
    host().frame(18 * 60);
    EXPECT_EQ(e.master_switch, 0);
    EXPECT_EQ(e.dc_bus_powered, 0);
    EXPECT_EQ(e.battery_current, 0);
    EXPECT_EQ(e.battery_charge, charge);
    EXPECT_TRUE(shown("elec_mas_sw_k1", kMasterOff));
    EXPECT_FALSE(shown("elec_mas_sw_k1", kMasterPlaneBatt));
    EXPECT_FALSE(shown("elec_bus_bat_k1", kNormBatteryContactor));
    EXPECT_FALSE(shown("elec_conv_k1", kFaultLamp)) << "the lamps need essential DC";
    EXPECT_FALSE(shown("tadg_sw_k1", kPowerOffLamp));
    host().click("elec_mas_sw_k1", kMasterOffX, kMasterY);
    EXPECT_TRUE(host().take_sounds().empty()) << "already at OFF";
}

TEST_F(ElectricalPanel, GeneratorsComeOnLineAsN2PassesTwenty) {
    host_switches_on();
    // Exactly 20 is not enough; the left engine alone then goes to 20.5, so only its generator may
    // come on line.
    engines(20);
    host().frame();
    EXPECT_EQ(e.gen_online[Side::left], 0);
    host().set_token(625, 20.5);
    host().frame();
    EXPECT_EQ(e.gen_online[Side::left], 1);
    EXPECT_EQ(e.gen_online[Side::right], 0);
    EXPECT_TRUE(shown("elec_bus_gen_k1", kGenerator1Contactor));
    EXPECT_FALSE(shown("elec_bus_gen_k1", kGenerator2Contactor));
    EXPECT_TRUE(shown("elec_bus_bat_k1", kGeneratorBusLink));
    // One generator carries the whole load with the platform on, which reads 45. When the second
    // joins, each shows 25.
    EXPECT_EQ(e.gen_current[Side::left], 45);
    host().set_token(644, 62);
    // Two frames, because the battery current is worked out from the generators of the update
    // before.
    host().frame(2);
    EXPECT_EQ(e.gen_current[Side::left], 25);
    EXPECT_EQ(e.gen_current[Side::right], 25);
    EXPECT_EQ(e.battery_current, 0) << "a full battery takes no charge";
    // The main inverters run again and the stand-by inverter lets go.
    EXPECT_EQ(e.inverter1_running, 1);
    EXPECT_EQ(e.standby_inverter_running, 0);
    EXPECT_FALSE(shown("elec_conv_k1", kFaultLamp));
}

TEST_F(ElectricalPanel, GroundPowerConnectsWhileParkedAndTellsTheGroundUnit) {
    host_switches_on();
    host().click("elec_mas_sw_k1", kMasterDcGroundX, kMasterY);
    // The ground power button. It plays no sound, so the one click taken below must come from the
    // master switch.
    click_area("elec_bus_gen_k1", 0);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick}) << "only the master switch clicks";
    host().frame();
    EXPECT_EQ(e.ground_power_connected, 1);
    EXPECT_EQ(e.ext_power_on, 1);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 1.0);
    // The state and the host's variable are right after one frame; the lamp and contactor pictures
    // are checked after one more.
    host().frame();
    EXPECT_TRUE(shown("elec_mas_sw_k1", kGroundPowerLamp));
    EXPECT_TRUE(shown("elec_mas_sw_k1", kMasterDcGround));
    EXPECT_TRUE(shown("elec_bus_gen_k1", kGroundPowerContactor));
    EXPECT_EQ(e.gen_bus_powered, 1);
    // Parked, two generators could not light pp32, so this shows that the ground unit feeds the
    // aircraft.
    EXPECT_EQ(e.pp32_powered, 1);

    // The button again sends the unit away.
    click_area("elec_bus_gen_k1", 0);
    host().frame();
    EXPECT_EQ(e.ground_power_connected, 0);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 0.0);
    host().frame();
    EXPECT_FALSE(shown("elec_mas_sw_k1", kGroundPowerLamp));
    EXPECT_FALSE(shown("elec_bus_gen_k1", kGroundPowerContactor));
}

TEST_F(ElectricalPanel, GroundPowerIsRefusedWhileMovingAndMustBeAskedAgain) {
    // Tokens 551 and 552 are the two velocities. 3 is above the limit of 2, so the frame drops the
    // request and does not keep it.
    host().set_token(551, 3);
    click_area("elec_bus_gen_k1", 0);
    host().frame();
    EXPECT_EQ(e.ground_power_permitted, 0);
    EXPECT_EQ(e.ground_power_connected, 0);
    EXPECT_EQ(e.ground_power_requested, 0);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 0.0);
    host().set_token(551, 0);
    // Standing still for three frames must not connect the unit; only the new press below does.
    host().frame(3);
    EXPECT_EQ(e.ground_power_connected, 0);
    click_area("elec_bus_gen_k1", 0);
    host().frame();
    EXPECT_EQ(e.ground_power_connected, 1);
    // Moving off with the unit connected drops it, and the ground unit is told.
    host().set_token(552, -2.5);
    host().frame();
    EXPECT_EQ(e.ground_power_connected, 0);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 0.0);
}

// The variable is shared with other components, so the panel may write it only near the ground. At
// 300 the foreign 1.0 must survive two frames; at 1.5 the panel takes over and writes 0, although
// the ground flag is still clear.
TEST_F(ElectricalPanel, HandshakeIsLeftAloneAboveTheGround) {
    host().set_token(60, 0.0);
    host().set_token(614, 300);
    host().set_named("airport_extpwr_connected", 1.0);  // set by another component
    host().frame(2);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 1.0);
    host().set_token(614, 1.5);  // low enough for the cable: the unit is not connected
    host().frame();
    EXPECT_EQ(host().named("airport_extpwr_connected"), 0.0);
}

// A key is sent again each frame for every switch that still reads off. The last two keys, for the
// generators, appear only once the engines run at 60; by then the first three have stopped because
// their tokens read 1. With all five at 1 the sync flag is set, and from then on the panel leaves
// the host's switches alone, even one turned off later.
TEST_F(ElectricalPanel, HostSwitchesArePushedUntilTheyAllReadOnThenNeverAgain) {
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x102C1, 0}, {0x102F5, 0}, {0x102C2, 0}}));
    host().frame();
    EXPECT_EQ(host().take_keys().size(), 3u) << "the host has not followed: pushed again";
    for (std::uint32_t t : {363u, 364u, 740u}) host().set_token(t, 1.0);
    engines(60);
    // Tokens 565 and 575 still read off, so the sync flag has to stay 0 although the other three
    // switches are on.
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x1033B, 0}, {0x1033C, 0}}));
    EXPECT_EQ(e.host_switches_synced, 0);
    host().set_token(565, 1.0);
    host().set_token(575, 1.0);
    host().frame();
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_EQ(e.host_switches_synced, 1);
    host().set_token(364, 0.0);  // the host's battery switch turned off on the host's side
    host().frame(3);
    EXPECT_TRUE(host().take_keys().empty());
}

TEST_F(ElectricalPanel, HostSwitchesThatAreNotExactlyOneKeepThePushGoing) {
    for (std::uint32_t t : {363u, 364u, 740u, 565u}) host().set_token(t, 1.0);
    host().set_token(575, 0.5);  // neither off nor on: nothing sent, nothing synced
    host().frame(2);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_EQ(e.host_switches_synced, 0);
}

TEST_F(ElectricalPanel, BatterySelectorPassesThroughTheMiddleSilently) {
    // From top to bottom the lever stands for 1, 0 and 2, so the stored numbers do not follow the
    // order of the positions.
    constexpr int kUpY = 40, kMiddleY = 150, kDownY = 300, kX = 50;
    host_switches_on();
    host().click("commut_batt_k1", kX, kDownY);
    host().frame();
    EXPECT_EQ(e.battery_selector, 1) << "the lever cannot jump from up to down";
    // No frame is needed between these clicks: the first has already moved the lever to the middle
    // when the second is judged.
    host().click("commut_batt_k1", kX, kMiddleY);
    host().click("commut_batt_k1", kX, kDownY);
    host().frame();
    EXPECT_EQ(e.battery_selector, 2);
    EXPECT_TRUE(shown("commut_batt_k1", 1));
    EXPECT_FALSE(shown("commut_batt_k1", 3));
    EXPECT_TRUE(host().take_sounds().empty());
    // The way back has the same rule: from down, a click on the up area changes nothing.
    host().click("commut_batt_k1", kX, kUpY);
    host().frame();
    EXPECT_EQ(e.battery_selector, 2);
    host().frame();
    EXPECT_EQ(e.standby_batteries_on, 0);
    EXPECT_EQ(e.battery_capacity, 1800u);
}

// With "ALT" chosen, essential DC hangs on the stand-by bus. The stand-by batteries are switched
// off first, so it goes dead while the normal battery bus stays live, which proves that it changed
// source.
TEST_F(ElectricalPanel, AltBusSelectorMovesEssentialDcToTheStandbyBus) {
    host_switches_on();
    host().click("commut_batt_k1", 50, 150);  // middle: stand-by batteries off
    host().click("elec_bus_bat_k1", 60, 80);  // "ALT"
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame(2);
    EXPECT_EQ(e.battery_bus_selector, 2);
    EXPECT_EQ(e.norm_batt_bus_powered, 1);
    EXPECT_EQ(e.standby_bus_powered, 0);
    EXPECT_EQ(e.dc_bus_powered, 0);
    EXPECT_FALSE(shown("elec_bus_bat_k1", 1));
    EXPECT_TRUE(shown("elec_bus_bat_k1", 2));
}

// Pictures 1 to 8 are the day set and 10 to 17 the night set, each night picture 9 above its day
// one: selector right is 6 by day and 15 by night. 9 is the overlay between them. After the
// selector moves at night, 15 must replace 13 while 6 stays hidden.
TEST_F(ElectricalPanel, InverterLeversShowTheirNightImagesAtNight) {
    host_switches_on();
    host().frame();
    EXPECT_TRUE(shown("elec_conv_k1", 1));    // stand-by lever up, day
    EXPECT_FALSE(shown("elec_conv_k1", 10));  // and by night
    g_state.panel.night_lighting = 1;
    host().frame();
    for (std::size_t day = 1; day <= 8; ++day) EXPECT_FALSE(shown("elec_conv_k1", day)) << day;
    EXPECT_FALSE(shown("elec_conv_k1", 9)) << "the night overlay is never shown";
    EXPECT_TRUE(shown("elec_conv_k1", 10));  // stand-by up
    EXPECT_TRUE(shown("elec_conv_k1", 13));  // selector left
    EXPECT_TRUE(shown("elec_conv_k1", 16));  // inverter 2 up
    host().click("elec_conv_k1", 130, 60);   // selector right
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_FALSE(shown("elec_conv_k1", 13));
    EXPECT_TRUE(shown("elec_conv_k1", 15));
    EXPECT_FALSE(shown("elec_conv_k1", 6));
}

TEST_F(ElectricalPanel, InverterSelectorPositionsOnGenerators) {
    struct Case {
        int x, y;  // the selector area
        std::uint8_t selector;
        // inverter2_running is not a plain flag: it is 1 when the inverter just runs and 2 when
        // the selector at right has it feed main AC.
        int inverter1, inverter2, main_ac;
    };
    host_switches_on();
    engines(60);
    host().frame(2);
    // The selector starts at left, so the order middle, right, left makes each click a real move.
    // The last one goes straight from right to left, which this selector allows and the battery
    // lever does not. In the middle main AC is dead although inverter 2 runs.
    for (const Case c : {Case{115, 60, 0, 0, 1, 0}, Case{130, 60, 2, 0, 2, 1}, Case{95, 60, 1, 1, 1, 1}}) {
        host().click("elec_conv_k1", c.x, c.y);
        host().frame();
        EXPECT_EQ(e.inverter_selector, c.selector);
        EXPECT_EQ(e.inverter1_running, c.inverter1);
        EXPECT_EQ(e.inverter2_running, c.inverter2);
        EXPECT_EQ(e.ac_main_powered[Side::left], c.main_ac);
    }
}

TEST_F(ElectricalPanel, GyroPlatformGuardMustBeLiftedToSwitchOff) {
    constexpr int kDownX = 30, kDownY = 70, kUpX = 30, kUpY = 30;
    host_switches_on();
    host().frame();
    EXPECT_TRUE(shown("tadg_sw_k1", kGuardClosed));
    EXPECT_TRUE(shown("tadg_sw_k1", kSwitchOn));

    // The same point does two jobs: while the guard is down a click there only lifts it, and the
    // next click moves the switch.
    host().click("tadg_sw_k1", kDownX, kDownY);  // lifts the guard
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(e.tadg_guard_open, 1);
    EXPECT_EQ(e.tadg_switch, 1);
    host().frame();
    EXPECT_TRUE(shown("tadg_sw_k1", kGuardOpen));
    EXPECT_FALSE(shown("tadg_sw_k1", kGuardClosed));

    host().click("tadg_sw_k1", kDownX, kDownY);  // switch OFF
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(e.tadg_powered, 0);
    EXPECT_TRUE(shown("tadg_sw_k1", kSwitchOff));
    EXPECT_TRUE(shown("tadg_sw_k1", kPowerOffLamp));
    // The platform's supply ended in the frame before; this further frame lets the battery current
    // follow, from -50 to -10.
    host().frame();
    EXPECT_EQ(e.battery_current, -10) << "the platform's load is off the batteries";

    host().click("tadg_sw_k1", kUpX, kUpY);  // guard down, switch back ON
    // A single click in the up area does two things, and the sounds come in that order: the
    // switch, then the guard.
    EXPECT_EQ(host().take_sounds(), (std::vector<SoundChange>{kClick, kGuard}));
    EXPECT_EQ(e.tadg_switch, 1);
    EXPECT_EQ(e.tadg_guard_open, 0);
    host().frame();
    EXPECT_EQ(e.tadg_powered, 1);
    EXPECT_FALSE(shown("tadg_sw_k1", kPowerOffLamp));
    EXPECT_TRUE(shown("tadg_sw_k1", kGuardClosed));
}

// With the switch already ON there is nothing to move, so the click toggles the guard without a
// sound. No frame is run: the click handler does all of this alone.
TEST_F(ElectricalPanel, GyroPlatformUpAreaWithTheSwitchOnOnlySwingsTheGuard) {
    host().click("tadg_sw_k1", 30, 30);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(e.tadg_guard_open, 1);
    EXPECT_EQ(e.tadg_switch, 1);
    host().click("tadg_sw_k1", 30, 30);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(e.tadg_guard_open, 0);
}

TEST_F(ElectricalPanel, SuppliedGyroPlatformIsHeldWithinFiftyOnTheHost) {
    struct Case {
        double value;
        bool recentred;
    };
    host_switches_on();
    host().frame();
    // Throws away keys sent during set-up, so each round below sees only its own.
    host().take_keys();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The limit itself counts as outside: 50 and -50 are recentred, 49.99 is not. Infinities are
    // outside like any large value, while NaN compares false with both limits and sends nothing.
    for (const Case c : {Case{0, false}, Case{49.99, false}, Case{50, true}, Case{-50, true}, Case{-49.9, false},
                         Case{inf, true}, Case{-inf, true}, Case{nan, false}, Case{1e300, true}}) {
        host().set_token(85, c.value);
        host().frame();
        const std::vector<KeyEvent> recentre{{0x10020, 0}};
        EXPECT_EQ(host().take_keys(), c.recentred ? recentre : std::vector<KeyEvent>{}) << c.value;
    }
    host().click("tadg_sw_k1", 30, 70);
    host().click("tadg_sw_k1", 30, 70);  // platform switched off
    // 80 would be recentred at once with the platform supplied, so the lack of keys shows that the
    // supply is a condition.
    host().set_token(85, 80);
    host().frame(2);
    EXPECT_TRUE(host().take_keys().empty());
}

TEST_F(ElectricalPanel, PhaseSelectorPicksTheInverterVoltage) {
    host_switches_on();
    host().frame(2);
    EXPECT_EQ(e.inverter_voltage, 115);
    host().click("elec_mas_sw_k1", 85, 120);  // "PH.C."
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(e.inverter_phase_selector, 2);
    EXPECT_TRUE(shown("elec_mas_sw_k1", 5));
    EXPECT_FALSE(shown("elec_mas_sw_k1", 4));
    host().click("elec_mas_sw_k1", kMasterOffX, kMasterY);
    host().frame(3);
    EXPECT_EQ(e.inverter_voltage, 0);
}

TEST_F(ElectricalPanel, ASwitchPositionBeyondItsPicturesShowsNoneOfThem) {
    struct Case {
        const char* gauge;
        // A pointer to member, so a row can name the switch and one loop can set any of them.
        std::uint8_t Elec::*position;
        std::set<std::size_t> pictures;  // every picture of the switch, day and night
    };
    host_switches_on();
    host().frame();
    for (const Case& c : {Case{"elec_mas_sw_k1", &Elec::master_switch, {1, 2, 3}},
                          Case{"commut_batt_k1", &Elec::battery_selector, {1, 2, 3}},
                          Case{"elec_conv_k1", &Elec::standby_inverter_switch, {1, 2, 3, 10, 11, 12}},
                          Case{"elec_conv_k1", &Elec::inverter_selector, {4, 5, 6, 13, 14, 15}},
                          Case{"elec_conv_k1", &Elec::inverter2_switch, {7, 8, 16, 17}}}) {
        // Back to defaults for each row, so the bad position from the row before is gone and only
        // one switch is out of range.
        g_state.elec = Elec{};
        // One step past the highest position with a picture, as the three-way switches run from 0
        // to 2.
        g_state.elec.*c.position = 3;
        host().frame();
        std::set<std::size_t> shown_pictures;
        // The gauge has other elements, such as lamps, that may rightly be on show, so only the
        // pictures of this switch are kept.
        for (std::size_t i : shown_elements(c.gauge))
            if (c.pictures.count(i) == 1) shown_pictures.insert(i);
        // GoogleTest evaluates the streamed message only when the check fails, so begin() is read
        // only when the set has something in it.
        EXPECT_TRUE(shown_pictures.empty()) << c.gauge << " shows " << *shown_pictures.begin();
    }
}

TEST_F(ElectricalPanel, EachPairIsInspectedUnderItsDocumentedNamesLeftFirst) {
    struct Names {
        const char *left, *right;
        Pair<std::uint8_t> Elec::*pair;
    };
    Elec& elec = g_state.elec;
    for (const Names n : {Names{"elec.gen1_online", "elec.gen2_online", &Elec::gen_online},
                          Names{"elec.pp21_powered", "elec.pp22_powered", &Elec::pp2_powered},
                          Names{"elec.radio1_powered", "elec.radio2_powered", &Elec::radio_powered},
                          Names{"elec.pp41_powered", "elec.pp42_powered", &Elec::pp4_powered},
                          Names{"elec.gen1_current", "elec.gen2_current", &Elec::gen_current},
                          Names{"elec.ac_main1_powered", "elec.ac_main2_powered", &Elec::ac_main_powered},
                          Names{"elec.ac_instr1_powered", "elec.ac_instr2_powered", &Elec::ac_instr_powered},
                          Names{"elec.gen1_switch", "elec.gen2_switch", &Elec::gen_switch},
                          Names{"elec.alt1_line_switch", "elec.alt2_line_switch", &Elec::alt_line_switch},
                          Names{"elec.alt1_online", "elec.alt2_online", &Elec::alt_online},
                          Names{"elec.tr1_on", "elec.tr2_on", &Elec::tr_on}}) {
        // Two different values that are not zero, so swapped sides or a name that reads nothing
        // would both show. No frame runs before the reads, so no update can overwrite them.
        elec.*n.pair = pair<std::uint8_t>(3, 7);
        EXPECT_EQ(host().state(n.left).i, 3) << n.left;
        EXPECT_EQ(host().state(n.right).i, 7) << n.right;
    }
    // Checked apart from the loop because this pair is 16 bits wide. Both values are above 255, so
    // a read of the low byte alone would give 44 and 188.
    elec.line_current = pair<std::uint16_t>(300, 700);
    EXPECT_EQ(host().state("elec.line1_current").i, 300);
    EXPECT_EQ(host().state("elec.line2_current").i, 700);
}

}  // namespace
}  // namespace acpx
