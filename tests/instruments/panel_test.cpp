// The altimeters' and the clock's knobs, buttons and crown through the test bed: what
// each area sends to the host, when it sends nothing, and the pictures a scenario cannot
// tell apart (the pressure index by day and by night, the crown pulled out).
#include <ostream>
#include <set>
#include <vector>

#include "tests/testbed.h"

namespace acpx::host {
void PrintTo(const KeyEvent& k, std::ostream* os) { *os << keys_line({k}).substr(5); }
}  // namespace acpx::host

namespace acpx {
namespace {

using host::KeyEvent;

class Altimeters : public testing::TestBed {
protected:
    Altimeters() {
        place("alti_old_k1");
        place("ralt_k1");
        place("alti_sec_k1");
        host().set_token(75, 1013.25);
        host().frame();
        host().take_keys();
    }
};

// The main altimeter's four knob areas, in list order: -1, +1, -10, +10.
TEST_F(Altimeters, PressureKnobSendsTheHostsSettingStepped) {
    g_state.elec.ac_instr_powered[Side::right] = 1;
    for (std::size_t area = 0; area < 4; ++area) click_area("alti_old_k1", area);
    EXPECT_EQ(host().take_keys(),
              (std::vector<KeyEvent>{{0x101F8, 16211}, {0x101F8, 16213}, {0x101F8, 16202}, {0x101F8, 16222}}));
    EXPECT_TRUE(host().take_sounds().empty());
}

TEST_F(Altimeters, PressureKnobRepeatsWhileHeld) {
    g_state.elec.ac_instr_powered[Side::right] = 1;
    host().hold("alti_old_k1", 30, 180, 3);  // the +10 area
    EXPECT_EQ(host().take_keys().size(), 4u);
}

TEST_F(Altimeters, PressureKnobIsDeadWithoutItsSupplyAndAtItsStops) {
    click_area("alti_old_k1", 1);
    EXPECT_TRUE(host().take_keys().empty());
    g_state.elec.ac_instr_powered[Side::right] = 1;
    host().set_token(75, 1053);
    click_area("alti_old_k1", 1);
    EXPECT_TRUE(host().take_keys().empty());
    click_area("alti_old_k1", 0);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x101F8, 16847}}));
}

// Radio altimeter areas: 0 decision height down, 1 test, 2 up.
TEST_F(Altimeters, DecisionHeightKnobTurnsWithoutASound) {
    click_area("ralt_k1", 2);
    EXPECT_EQ(g_state.ralt.decision_height, 55u);
    EXPECT_EQ(g_state.ralt.knob_angle, 46);
    host().hold("ralt_k1", 150, 180, 2);
    EXPECT_EQ(g_state.ralt.decision_height, 40u);
    EXPECT_EQ(g_state.ralt.knob_angle, 43);
    EXPECT_TRUE(host().take_sounds().empty());
}

TEST_F(Altimeters, TestButtonNeedsTheSupply) {
    click_area("ralt_k1", 1);
    EXPECT_EQ(g_state.ralt.test_active, 0);
    g_state.elec.ac_main_powered[Side::left] = 1;
    host().set_token(614, 1000);
    click_area("ralt_k1", 1);
    EXPECT_EQ(g_state.ralt.test_active, 1);
    host().frame();
    EXPECT_TRUE(host().element_shown("ralt_k1", 7));  // the amber DH lamp
    EXPECT_FALSE(host().element_shown("ralt_k1", 3));
}

// Standby altimeter: rows 2 and 7 are the pressure index by day and by night.
TEST_F(Altimeters, StandbyIndexComesBackOnEveryKnobTurnInTheLightingOfTheMoment) {
    click_area("alti_sec_k1", 0);
    host().frame();
    EXPECT_TRUE(host().element_shown("alti_sec_k1", 2));
    host().frame(101);
    EXPECT_FALSE(host().element_shown("alti_sec_k1", 2));
    g_state.panel.night_lighting = 1;
    click_area("alti_sec_k1", 1);
    host().frame();
    EXPECT_FALSE(host().element_shown("alti_sec_k1", 2));
    EXPECT_TRUE(host().element_shown("alti_sec_k1", 7));
    const std::set<std::size_t> night{0, 1, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(shown_elements("alti_sec_k1"), night);
}

class Clock : public testing::TestBed {
protected:
    Clock() {
        place("montre_k1");
        host().frame();
    }
};

// Areas: 0 bezel down, 1 bezel up, 2 reset, 3 start/stop, 4 crown, 5 to 8 the arrows.
TEST_F(Clock, ArrowsSetTheClockOnlyWithTheCrownPulledOut) {
    for (std::size_t area = 5; area < 9; ++area) click_area("montre_k1", area);
    EXPECT_TRUE(host().take_keys().empty());

    click_area("montre_k1", 4);
    host().frame();
    EXPECT_FALSE(host().element_shown("montre_k1", 3));
    EXPECT_TRUE(host().element_shown("montre_k1", 4));
    for (std::size_t area = 5; area < 9; ++area) click_area("montre_k1", area);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x10079, 0}, {0x1007A, 0}, {0x1007B, 0}, {0x1007C, 0}}));

    click_area("montre_k1", 4);
    host().frame();
    EXPECT_TRUE(host().element_shown("montre_k1", 3));
    click_area("montre_k1", 8);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_TRUE(host().take_sounds().empty());
}

TEST_F(Clock, ArrowsRepeatWhileHeld) {
    click_area("montre_k1", 4);
    host().hold("montre_k1", 160, 280, 2);  // the last arrow
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x1007C, 0}, {0x1007C, 0}, {0x1007C, 0}}));
}

}  // namespace
}  // namespace acpx
