// The warning panel through the test bed, with the chime sequencer's gauge and the sound
// set loaded: two warnings sharing the chime lock, the stall horn, and an engine fire
// fought with the extinguisher (the failures panel's fire is set by hand here).
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;
using host::SoundChange;
using host::SoundChangeKind;

const SoundChange kGong{SoundChangeKind::play, "GONGMONO"};
const SoundChange kBellRings{SoundChangeKind::loop, "SONNERIE"};
const SoundChange kBellStops{SoundChangeKind::stop, "SONNERIE"};
const SoundChange kHornSounds{SoundChangeKind::loop, "KLAXONCONT"};
const SoundChange kHornStops{SoundChangeKind::stop, "KLAXONCONT"};
using Sounds = std::vector<SoundChange>;

// The lamps ahead of the sequencer, as on the main panel: a warning's lock freed in an
// update is free for the sequencer in the same update.
class WarningPanel : public testing::TestBed {
protected:
    WarningPanel() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* lamp : {"warn_lhoilpress_k1", "warn_ice_k1", "warn_lhfueltemp_k1", "warn_stall_k1",
                                 "warn_lhengfire_k1", "warn_rhengfire_k1", "eng1_extinct_k1", "eng2_extinct_k1"})
            place(lamp);
        place("decal_trimpa_k1");
        Elec& e = g_state.elec;
        e.dc_bus_powered = e.norm_batt_bus_powered = e.standby_bus_powered = e.pp31_powered = e.dc_power_seen = 1;
        host().set_token(562, 3000);  // oil pressure good
        host().frame();
        host().take_sounds();
        fire_keys();
    }
    bool shown(const char* gauge) { return host().element_shown(gauge, 0); }
    // The fire's key events among the others (the hydraulic effects send theirs each frame).
    std::vector<KeyEvent> fire_keys() {
        std::vector<KeyEvent> out;
        for (const KeyEvent& k : host().take_keys())
            if (k.event == 0x1011C || k.event == 0x10309) out.push_back(k);
        return out;
    }
};

TEST_F(WarningPanel, TwoWarningsChimeInTurnEachHoldingTheLockUntilItClears) {
    host().set_token(562, 0);
    g_state.air.engine_ice_detected = 1;
    host().frame();
    EXPECT_EQ(host().take_sounds(), Sounds{kGong}) << "oil pressure first";
    EXPECT_EQ(g_state.warn.chime_lock, 5);
    EXPECT_TRUE(shown("warn_lhoilpress_k1"));
    EXPECT_TRUE(shown("warn_ice_k1"));
    host().frame(20);
    EXPECT_TRUE(host().take_sounds().empty()) << "the ice chime waits for the oil's lock";
    EXPECT_EQ(g_state.warn.ice_chime, 1);

    host().set_token(562, 3000);
    host().frame();
    EXPECT_FALSE(shown("warn_lhoilpress_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kGong}) << "the ice chime, once the oil's lock is free";
    EXPECT_EQ(g_state.warn.chime_lock, 8);
    host().frame(20);
    EXPECT_TRUE(host().take_sounds().empty());

    // The oil pressure falls again while the ice holds the lock: its chime waits.
    host().set_token(562, 0);
    host().frame(5);
    EXPECT_TRUE(host().take_sounds().empty());
    g_state.air.engine_ice_detected = 0;
    host().frame();
    EXPECT_EQ(host().take_sounds(), Sounds{kGong});
    EXPECT_EQ(g_state.warn.chime_lock, 5);
}

TEST_F(WarningPanel, TheFuelTemperatureLetsTheNextChimeThroughWhileItIsStillLit) {
    g_state.fuel.temp[Side::left] = 60.0f;
    host().frame();
    EXPECT_EQ(host().take_sounds(), Sounds{kGong});
    host().frame(5);
    EXPECT_TRUE(shown("warn_lhfueltemp_k1"));
    EXPECT_EQ(g_state.warn.chime_lock, 0);
    host().set_token(562, 0);
    host().frame();
    EXPECT_EQ(host().take_sounds(), Sounds{kGong}) << "the oil chime does not wait";
    host().frame(5);
    EXPECT_TRUE(host().take_sounds().empty()) << "and the fuel temperature does not chime again";
}

TEST_F(WarningPanel, TheStallHornSoundsWhileTheStallLampIsLit) {
    host().set_token(67, 1.0);
    host().frame();
    EXPECT_TRUE(shown("warn_stall_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kHornSounds});
    host().frame(10);
    EXPECT_TRUE(host().take_sounds().empty()) << "one looping horn";

    g_state.elec.pp31_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("warn_stall_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kHornStops}) << "the horn fails with its supply";
    g_state.elec.pp31_powered = 1;
    host().frame();
    EXPECT_EQ(host().take_sounds(), Sounds{kHornSounds});

    host().set_token(67, 0.0);
    host().frame();
    EXPECT_FALSE(shown("warn_stall_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kHornStops});
    EXPECT_TRUE(host().take_sounds().empty());
}

// An engine 1 fire in flight: the lamp and the bell, the host's engine held at the
// fire's value; the extinguisher pressed with the cocks open arms it, the fire goes out
// when both cocks close, and the engine is left failed.
TEST_F(WarningPanel, AnEngineFireFoughtWithTheExtinguisher) {
    host().set_token(163, 10000);
    g_state.failures.engine1_fire = 1;
    host().frame();
    EXPECT_TRUE(shown("warn_lhengfire_k1"));
    EXPECT_FALSE(shown("warn_rhengfire_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kBellRings});
    EXPECT_EQ(fire_keys(), (std::vector<KeyEvent>{{0x1011C, 3500}}));
    host().set_token(128, 3500);  // the host's engine follows
    host().frame(5);
    EXPECT_TRUE(fire_keys().empty());
    EXPECT_TRUE(host().take_sounds().empty()) << "the bell goes on ringing";

    click_area("eng1_extinct_k1", 0);
    EXPECT_EQ(g_state.warn.engine1_extinguished, 1);
    host().frame(5);
    EXPECT_EQ(g_state.failures.engine1_fire, 1) << "the cocks are still open";
    EXPECT_TRUE(shown("warn_lhengfire_k1"));

    g_state.eng.hp_cock[kEngine1] = 0;
    g_state.eng.lp_cock[kEngine1] = 0;
    host().frame(2);
    EXPECT_EQ(g_state.failures.engine1_fire, 3);
    EXPECT_FALSE(shown("warn_lhengfire_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kBellStops});
    EXPECT_EQ(fire_keys(), (std::vector<KeyEvent>{{0x10309, 0}})) << "the extinguished engine is failed";
    host().set_token(564, 1.0);
    host().frame(5);
    EXPECT_TRUE(fire_keys().empty());
    EXPECT_TRUE(host().take_sounds().empty());
}

TEST_F(WarningPanel, AnEngine2FireRingsTheBellUntilItsExtinguisherPutsItOut) {
    g_state.warn.engine_fire[kEngine2] = 1;
    host().frame();
    EXPECT_TRUE(shown("warn_rhengfire_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kBellRings});

    g_state.eng.hp_cock[kEngine2] = 0;
    g_state.eng.lp_cock[kEngine2] = 0;
    host().frame(3);
    EXPECT_TRUE(shown("warn_rhengfire_k1")) << "not extinguished yet";
    click_area("eng2_extinct_k1", 0);
    host().frame(2);
    EXPECT_FALSE(shown("warn_rhengfire_k1"));
    host().frame();  // engine 1's lamp gauge withdraws the bell
    EXPECT_EQ(g_state.warn.engine2_extinguished, 0) << "spent with the fire";
    EXPECT_EQ(host().take_sounds(), Sounds{kBellStops});
}

TEST_F(WarningPanel, TheExtinguisherDoesNothingBeforeDcHasBeenLive) {
    g_state.elec.dc_power_seen = 0;
    g_state.warn.engine_fire[kEngine2] = 1;
    host().frame();
    click_area("eng2_extinct_k1", 0);
    EXPECT_EQ(g_state.warn.engine2_extinguished, 0);
}

TEST_F(WarningPanel, TheFireLampsWithoutDcAreDarkAndTheBellSilent) {
    g_state.warn.engine_fire[kEngine2] = 1;
    g_state.failures.engine1_fire = 1;
    host().frame();
    host().take_sounds();
    g_state.elec.dc_bus_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("warn_lhengfire_k1"));
    EXPECT_FALSE(shown("warn_rhengfire_k1"));
    EXPECT_EQ(host().take_sounds(), Sounds{kBellStops});
    g_state.elec.dc_bus_powered = 1;
    host().frame();
    EXPECT_EQ(host().take_sounds(), Sounds{kBellRings}) << "the fires still burn";
}

}  // namespace
}  // namespace acpx
