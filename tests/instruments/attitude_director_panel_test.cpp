// The attitude director indicator through the test bed: the aircraft-symbol knob's areas
// and the stops its index keeps, the flags' striped and plain pictures, the night face,
// and the failure lists the host reads from the element records (the indicator's and the
// turn indicator's).
#include <set>
#include <string_view>
#include <vector>

#include "tests/testbed.h"

namespace acpx {
namespace {

class AttitudeDirector : public testing::TestBed {
protected:
    AttitudeDirector() {
        place("fdadi_k1");
        host().frame();
    }
};

// Areas in list order: knob down, knob up.
TEST_F(AttitudeDirector, KnobStopsAtMinus10AndPlus10InHalfSteps) {
    for (int i = 0; i < 30; ++i) {
        click_area("fdadi_k1", 0);
        host().frame();
    }
    EXPECT_EQ(g_state.adi.symbol_knob, -10.0f);
    host().frame();  // the symbol follows on the update after the index has stopped the knob
    EXPECT_DOUBLE_EQ(g_state.adi.symbol_offset, 15);
    click_area("fdadi_k1", 1);
    EXPECT_EQ(g_state.adi.symbol_knob, -9.5f);
    for (int i = 0; i < 50; ++i) {
        click_area("fdadi_k1", 1);
        host().frame();
    }
    EXPECT_EQ(g_state.adi.symbol_knob, 10.0f);
    host().frame();
    EXPECT_DOUBLE_EQ(g_state.adi.symbol_offset, 5);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_TRUE(host().take_keys().empty());
}

TEST_F(AttitudeDirector, KnobRepeatsWhileHeld) {
    const PIXBOX down{235, 221, 42, 71};
    host().hold("fdadi_k1", down.x + 10, down.y + 10, 4);
    EXPECT_EQ(g_state.adi.symbol_knob, -2.5f);
}

// Rows 4 and 5 are the flight-director flag, striped and plain; 6 and 7 the gyro flag's.
std::set<std::size_t> flag_pictures(const std::set<std::size_t>& shown) {
    std::set<std::size_t> s;
    for (std::size_t i : {4, 5, 6, 7})
        if (shown.contains(i)) s.insert(i);
    return s;
}

TEST_F(AttitudeDirector, EachFlagShowsItsStripesInViewAndItsShutterOutOfView) {
    g_state.elec.ac_instr_powered[Side::left] = 0;
    g_state.elec.tadg_powered = 0;
    host().frame();  // unpowered: both striped
    EXPECT_EQ(flag_pictures(shown_elements("fdadi_k1")), (std::set<std::size_t>{4, 6}));
    g_state.elec.ac_instr_powered[Side::left] = 1;
    g_state.elec.tadg_powered = 1;
    host().frame();  // stand-by: the FD flag in view
    EXPECT_EQ(flag_pictures(shown_elements("fdadi_k1")), (std::set<std::size_t>{4, 7}));
    g_state.fd.mode = 2;
    host().frame();
    EXPECT_EQ(flag_pictures(shown_elements("fdadi_k1")), (std::set<std::size_t>{5, 7}));
    host().set_token(288, 1);
    host().frame();
    EXPECT_EQ(flag_pictures(shown_elements("fdadi_k1")), (std::set<std::size_t>{4, 6}));
}

TEST_F(AttitudeDirector, ByNightTheNightFaceAndIndex) {
    g_state.panel.night_lighting = 1;
    host().frame();
    const auto shown = shown_elements("fdadi_k1");
    EXPECT_FALSE(shown.contains(0));
    EXPECT_FALSE(shown.contains(10));
    EXPECT_TRUE(shown.contains(11));
    EXPECT_TRUE(shown.contains(12));
    g_state.panel.night_lighting = 0;
    host().frame();
    EXPECT_EQ(shown_elements("fdadi_k1").count(11), 0u);
}

// The repeater draws the published state as it stands, limits and all left to the main
// instrument, and shows each flag's picture as the main one does.
class AttitudeRepeater : public testing::TestBed {
protected:
    AttitudeRepeater() { place("fdadimini_k1"); }
};

TEST_F(AttitudeRepeater, DrawsThePublishedStateUnlimited) {
    Adi& adi = g_state.adi;
    adi.pitch_shown = 50;  // beyond the main sphere's 43
    adi.bank_shown = -150;
    adi.symbol_offset = 7.5;
    adi.symbol_knob = -12;
    adi.fd_flag = 1;
    adi.gyro_flag = 0;
    g_state.fd.pitch_bar = -4;
    g_state.fd.lateral_bar = 8.25;
    host().frame();
    EXPECT_EQ(host().show_value("fdadimini_k1", 1), "value fdadimini_k1 1 0 50 -150");
    EXPECT_EQ(host().show_value("fdadimini_k1", 2), "value fdadimini_k1 2 0 0 -150");
    EXPECT_EQ(host().show_value("fdadimini_k1", 3), "value fdadimini_k1 3 1 7.5");
    EXPECT_EQ(host().show_value("fdadimini_k1", 8), "value fdadimini_k1 8 1 -4");
    EXPECT_EQ(host().show_value("fdadimini_k1", 9), "value fdadimini_k1 9 8.25 1");
    EXPECT_EQ(host().show_value("fdadimini_k1", 10), "value fdadimini_k1 10 -12");
    EXPECT_EQ(g_state.adi.pitch_shown, 50);
    EXPECT_EQ(g_state.adi.symbol_knob, -12.0f);
    EXPECT_EQ(flag_pictures(shown_elements("fdadimini_k1")), (std::set<std::size_t>{4, 7}));
    adi.fd_flag = 0;
    adi.gyro_flag = 1;
    host().frame();
    EXPECT_EQ(flag_pictures(shown_elements("fdadimini_k1")), (std::set<std::size_t>{5, 6}));
    EXPECT_EQ(host().element_count("fdadimini_k1"), 11u);
}

// The elements that carry a failure list, and its pairs.
class FailureLists : public testing::TestBed {
protected:
    FailureLists() {
        place("fdadi_k1");
        place("fdadimini_k1");
        place("turn_k1");
    }
    std::vector<std::size_t> carrying(std::string_view gauge, FAILURE_RECORD expected) {
        std::vector<std::size_t> with;
        for (std::size_t i = 0; i < host().element_count(gauge); ++i) {
            const FAILURE_RECORD* f = host().element(gauge, i)->failures;
            if (f == nullptr) continue;
            with.push_back(i);
            EXPECT_EQ(f[0].key, expected.key) << gauge << " " << i;
            EXPECT_EQ(f[0].action, expected.action) << gauge << " " << i;
            EXPECT_EQ(f[1].key, 0u) << gauge << " " << i << ": one pair, then the end";
        }
        return with;
    }
};

TEST_F(FailureLists, TheAttitudeFailureActsOnTheFaceSphereAndBankPointer) {
    EXPECT_EQ(carrying("fdadi_k1", {8, 0}), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(FailureLists, AndOnTheRepeatersToo) {
    EXPECT_EQ(carrying("fdadimini_k1", {8, 0}), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(FailureLists, TheTurnFailureActsOnAllButTheBall) {
    EXPECT_EQ(carrying("turn_k1", {18, 2}), (std::vector<std::size_t>{0, 2, 3}));
}

}  // namespace
}  // namespace acpx
