// The pressurisation and ice protection panels through the test bed, as a crew flies
// them: the controller set before take-off and the cabin climbing with the aircraft, a
// loss of pressurisation with its warning and chime, and the anti-icing switched on in
// icing conditions on the ground and in flight. The air supply, which the air
// conditioning provides, is set directly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;
using host::SoundChange;
using host::SoundChangeKind;

const SoundChange kGong{SoundChangeKind::play, "GONGMONO"};

std::size_t count(const std::vector<SoundChange>& sounds, const SoundChange& s) {
    return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), s));
}
std::size_t count(const std::vector<KeyEvent>& keys, KeyEvent k) {
    return static_cast<std::size_t>(std::count(keys.begin(), keys.end(), k));
}

void establish_air_supply() {
    for (Side s : kSides) {
        g_state.air.pack_valve[s] = 255;
        g_state.air.master_valve[s] = 100;
        g_state.air.bleed_available[s] = 1;
    }
}

void power_everything() {
    Elec& e = g_state.elec;
    e.dc_bus_powered = e.gen_bus_powered = e.standby_bus_powered = 1;
    e.pp2_powered = {{1, 1}};
    e.pp4_powered = {{1, 1}};
    e.pp31_powered = 1;
    e.ac_main_powered = {{1, 1}};
}

// ---- Cabin pressurisation -----------------------------------------------------------------

// pressu_cabinctrl_k1's areas and pressu_cabinxs_k1's elements.
constexpr std::size_t kAltDown = 0, kAltUp = 1, kRateDown = 2;
constexpr std::size_t kLowPressLight = 1, kDepressClosed = 2, kDepressOpen = 3, kManualClosed = 4;

class Pressurisation : public testing::TestBed {
protected:
    Pressurisation() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g :
             {"pressu_cabinctrl_k1", "pressu_vsi_k1", "pressu_alti_k2", "pressu_cabinxs_k1", "decal_trimpa_k1"})
            place(g);
        power_everything();
    }

    // Frames with the aircraft at `altitude` feet moving at `fpm` feet a minute (the host
    // runs 18 frames a second), listening to the cockpit as they run (the module keeps
    // only so many sound requests between two looks).
    double fly(double altitude, double fpm, int frames) {
        g_state.fltinst.vertical_speed = fpm;  // no vertical speed indicator on this panel
        for (int i = 0; i < frames; ++i) {
            altitude += fpm / 60 / 18;
            host().set_token(74, altitude);
            host().frame();
            for (SoundChange& s : host().take_sounds()) heard.push_back(std::move(s));
        }
        return altitude;
    }
    // What was heard since the last call.
    std::vector<SoundChange> take_heard() {
        std::vector<SoundChange> out;
        out.swap(heard);
        for (SoundChange& s : host().take_sounds()) out.push_back(std::move(s));
        return out;
    }
    std::vector<SoundChange> heard;
};

TEST_F(Pressurisation, SetBeforeTakeOffTheCabinClimbsToItsAltitudeAndHolds) {
    host().set_token(60, 1.0);
    host().set_token(74, 500);
    for (int i = 0; i < 40; ++i) click_area("pressu_cabinctrl_k1", kAltUp);
    for (int i = 0; i < 4; ++i) click_area("pressu_cabinctrl_k1", kRateDown);
    EXPECT_EQ(g_state.air.cabin_alt_setting, 4000);
    EXPECT_EQ(g_state.air.cabin_rate_setting, 300);
    EXPECT_TRUE(host().take_sounds().empty()) << "the controller's knobs are silent";
    host().frame(155);
    EXPECT_EQ(g_state.air.cabin_altitude, 500.0f) << "on the ground the cabin is the airfield";
    EXPECT_EQ(g_state.air.ground_depress_valve, 1) << "open with the throttles back";
    EXPECT_EQ(shown_elements("pressu_cabinxs_k1"), (std::set<std::size_t>{0, kDepressOpen, kManualClosed}));

    // Take-off power, lift-off and the climb with air from both packs.
    host().set_token(558, 1.0);
    host().set_token(568, 1.0);
    host().set_token(60, 0.0);
    establish_air_supply();
    double altitude = fly(500, 2000, 10);
    EXPECT_EQ(g_state.air.cabin_rate, 300);
    EXPECT_EQ(g_state.air.ground_depress_valve, 2);
    EXPECT_EQ(shown_elements("pressu_cabinxs_k1"), (std::set<std::size_t>{0, kManualClosed})) << "valve moving";
    altitude = fly(altitude, 2000, 14000);  // to about 26,000 ft
    EXPECT_EQ(g_state.air.ground_depress_valve, 0);
    EXPECT_NEAR(g_state.air.cabin_altitude, 4000, 1.0);
    EXPECT_EQ(g_state.air.cabin_rate, 0) << "held at the set cabin altitude";
    EXPECT_EQ(g_state.air.diff_limit_mode, 0);
    const double diff = g_state.air.diff_pressure;
    EXPECT_GT(diff, 7.0);
    EXPECT_LT(diff, 8.08);
    EXPECT_EQ(host().show_value("pressu_alti_k2", 3),
              "value pressu_alti_k2 3 " + std::to_string(static_cast<int>(diff * 1000)));
    EXPECT_EQ(count(take_heard(), kGong), 0u);
    EXPECT_FALSE(host().element_shown("pressu_cabinxs_k1", kLowPressLight));
}

TEST_F(Pressurisation, ALossOfAirLetsTheCabinClimbToTheWarningWithOneChime) {
    host().set_token(60, 0.0);
    establish_air_supply();
    g_state.air.cabin_alt_setting = 6000;
    g_state.air.cabin_altitude = 6000;
    g_state.air.cabin_pressurised = 1;
    fly(25000, 0, 5);
    ASSERT_NEAR(g_state.air.cabin_altitude, 6000, 1.0);
    take_heard();

    g_state.air.pack_valve = {{0, 0}};  // both packs shut
    fly(25000, 0, 20);
    EXPECT_EQ(g_state.air.cabin_rate, 500) << "towards the aircraft at 500 ft/min";
    fly(25000, 0, 9200);  // 4,500 ft more at half a foot an update
    EXPECT_GT(g_state.air.cabin_altitude, 10500);
    EXPECT_EQ(g_state.air.cabin_low_pressure, 1);
    EXPECT_TRUE(host().element_shown("pressu_cabinxs_k1", kLowPressLight));
    EXPECT_EQ(count(take_heard(), kGong), 1u) << "one chime for the warning";
    fly(25000, 0, 200);
    EXPECT_EQ(count(take_heard(), kGong), 0u);
}

TEST_F(Pressurisation, TheAltitudeKnobStopsAt10000AndShowsTheSecondDisc) {
    host().frame();
    click_area("pressu_cabinctrl_k1", kAltDown);
    EXPECT_EQ(g_state.air.cabin_alt_setting, -100);
    host().frame();
    EXPECT_TRUE(host().element_shown("pressu_cabinctrl_k1", 3)) << "the second disc";
    host().frame(51);
    EXPECT_FALSE(host().element_shown("pressu_cabinctrl_k1", 3));
    for (int i = 0; i < 120; ++i) click_area("pressu_cabinctrl_k1", kAltUp);
    EXPECT_EQ(g_state.air.cabin_alt_setting, 10000);
}

TEST_F(Pressurisation, ARunawayDifferentialHoldsThePointerAtItsTop) {
    host().set_token(60, 0.0);
    g_state.air.cabin_altitude = -200000;  // far below any cabin: a runaway one
    g_state.air.cabin_pressurised = 1;
    host().set_token(74, 10000);
    host().frame();
    EXPECT_GT(g_state.air.diff_pressure, 65.535f);
    EXPECT_EQ(host().show_value("pressu_alti_k2", 3), "value pressu_alti_k2 3 10000") << "kept on its dial";
}

// ---- Ice protection ----------------------------------------------------------------------------

constexpr std::size_t kSwitchOffArea = 0, kSwitchOnArea = 1;
constexpr KeyEvent kAntiIce1On{0x103B8, 1}, kAntiIce2On{0x103B9, 1}, kDeicingToggle{0x10321, 0};

// The key events of the ice protection, of all those the cockpit sent.
std::vector<KeyEvent> ice_keys(std::vector<KeyEvent> keys) {
    std::erase_if(keys, [](const KeyEvent& k) {
        return k.event != 0x10218 && k.event != 0x10219 && k.event != 0x103B8 && k.event != 0x103B9 &&
               k.event != 0x10321;
    });
    return keys;
}

class IceProtection : public testing::TestBed {
protected:
    IceProtection() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g : {"deice_pitotsw_k1", "deice_pitotlights_k1", "deice_eng_sw1_k1", "deice_eng_sw2_k1",
                              "deice_eng_vm1_k1", "deice_eng_light_k1", "deice_wing_valves_k1", "decal_trimpa_k1"})
            place(g);
        power_everything();
        for (Side s : kSides) {
            g_state.air.master_valve[s] = 100;
            g_state.air.bleed_available[s] = 1;
        }
        host().set_token(350, 0.0 / 256);  // 0 deg C total
        host().set_token(73, 3000);
    }
    void both_engine_switches_on() {
        click_area("deice_eng_sw1_k1", kSwitchOnArea);
        click_area("deice_eng_sw2_k1", kSwitchOnArea);
    }
};

TEST_F(IceProtection, OnTheGroundEnginesAntiIcedWingsStayShut) {
    host().set_token(60, 1.0);
    click_area("deice_pitotsw_k1", 1);  // heater 1 on
    EXPECT_EQ(count(host().take_sounds(), kClick), 1u);
    both_engine_switches_on();
    click_area("deice_wing_valves_k1", 1);
    click_area("deice_wing_valves_k1", 3);
    host().frame();
    EXPECT_EQ(count(ice_keys(host().take_keys()), KeyEvent{0x10218, 0}), 1u) << "the host's pitot heat on";
    host().set_token(13, 1.0);
    host().frame(100);
    EXPECT_EQ(g_state.air.engine_antiice_valve[Side::left], 100);
    std::vector<KeyEvent> keys = ice_keys(host().take_keys());
    EXPECT_EQ(count(keys, kAntiIce1On), 1u);
    EXPECT_EQ(count(keys, kAntiIce2On), 1u);
    EXPECT_EQ(count(keys, kDeicingToggle), 0u);
    EXPECT_EQ(g_state.air.wing_antiice_valve[Side::left], 0) << "the wings open only in flight";
    EXPECT_EQ(shown_elements("deice_eng_vm1_k1"), (std::set<std::size_t>{0, 2, 4})) << "both indicators open";
    EXPECT_TRUE(host().element_shown("deice_pitotlights_k1", 1));
    EXPECT_FALSE(host().element_shown("deice_eng_light_k1", 0)) << "no icing on the ground";
}

TEST_F(IceProtection, InFlightIcingTheDetectorChimesOnceAndGoesOutOnceAntiIced) {
    host().set_token(60, 0.0);
    host().frame();
    EXPECT_TRUE(host().element_shown("deice_eng_light_k1", 0));
    EXPECT_EQ(g_state.air.engine_ice_detected, 1);
    host().frame(50);
    EXPECT_EQ(count(host().take_sounds(), kGong), 1u);

    both_engine_switches_on();
    click_area("deice_wing_valves_k1", 1);
    click_area("deice_wing_valves_k1", 3);
    host().frame();
    EXPECT_EQ(g_state.air.engine_ice_detected, 0) << "both switches on";
    host().frame(99);  // the valves fully open
    EXPECT_EQ(count(ice_keys(host().take_keys()), kDeicingToggle), 1u) << "structural de-icing on";
    host().set_token(905, 1.0);
    host().frame();  // the engines' anti-ice once their valves are fully open
    std::vector<KeyEvent> keys = ice_keys(host().take_keys());
    EXPECT_EQ(count(keys, kAntiIce1On), 1u);
    EXPECT_EQ(count(keys, kAntiIce2On), 1u);
    host().set_token(883, 1.0);
    host().set_token(884, 1.0);
    host().frame(350);
    EXPECT_TRUE(host().element_shown("deice_eng_light_k1", 0));
    host().frame(60);
    EXPECT_FALSE(host().element_shown("deice_eng_light_k1", 0)) << "out 400 ticks after fully open";
    EXPECT_TRUE(ice_keys(host().take_keys()).empty()) << "the host has followed";

    // Descending out of the icing with the wings off: structural de-icing off again.
    click_area("deice_wing_valves_k1", 0);
    click_area("deice_wing_valves_k1", 2);
    host().frame();
    EXPECT_EQ(ice_keys(host().take_keys()), (std::vector<KeyEvent>{kDeicingToggle}));
    EXPECT_EQ(count(host().take_sounds(), kGong), 0u);
}

TEST_F(IceProtection, AnEngineSwitchedOffAgainInIcingChimesOnceNotEveryUpdate) {
    host().set_token(60, 0.0);
    both_engine_switches_on();
    host().frame(520);  // valves open, the lamp out
    ASSERT_FALSE(host().element_shown("deice_eng_light_k1", 0));
    host().take_sounds();
    click_area("deice_eng_sw2_k1", kSwitchOffArea);
    host().frame(60);  // the valve closing, then shut: the lamp comes on
    EXPECT_EQ(g_state.air.engine_antiice_valve[Side::right], 0);
    EXPECT_TRUE(host().element_shown("deice_eng_light_k1", 0));
    EXPECT_EQ(count(host().take_sounds(), kGong), 1u);
}

}  // namespace
}  // namespace acpx
