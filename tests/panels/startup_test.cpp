// The start-up sequence step by step: waiting for the start choice, counting down to a
// cold start without it, the ready and cold branches, the windows closed at the end.
#include "panels/startup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "module/gauges.h"
#include "panels/windows.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// Picks out the windows named by one kind of event, keeping their order and any repeats, so the
// tests can check both. Only the first keys.count entries of the list are read.
std::vector<std::uint32_t> windows_of(const KeyCommands& keys, std::uint32_t event) {
    std::vector<std::uint32_t> windows;
    for (std::size_t i = 0; i < keys.count; ++i)
        if (keys.list[i].event == event) windows.push_back(keys.list[i].value);
    return windows;
}

// The thirteen windows opened at each waiting update, in the order they are sent. The expected
// lists below are built from this one, so its order matters.
const std::vector<std::uint32_t> kEveryGaugeWindow = {10040, 10050, 10060, 10070, 10080, 10090, 10100,
                                                      10110, 10120, 10130, 10150, 10160, 10180};

// Without a choice the step stays at 0 and the same commands are sent again on every update, the
// choice window after all the others.
TEST(StartupSequence, WaitsForTheChoiceWithEveryWindowOpen) {
    SystemsState s;
    s.panel.choice_window_present = 1;
    for (int update = 0; update < 3; ++update) {
        const KeyCommands keys = update_startup(s, 0);
        std::vector<std::uint32_t> expected = kEveryGaugeWindow;
        expected.push_back(window::start_choice);
        EXPECT_EQ(windows_of(keys, KEY_PANEL_WINDOW_OPEN), expected);
        EXPECT_EQ(s.panel.startup_step, 0);
    }
}

// The count-down is measured in updates. The thirteenth leaves start_config at 3 with the master
// switch still at 2; only the fourteenth acts on it, turning the switch off and moving straight to
// step 2.
TEST(StartupSequence, WithoutAChoiceWindowStartsColdAfterTheCountDown) {
    SystemsState s;
    for (int update = 1; update <= 13; ++update) {
        update_startup(s, 0);
        EXPECT_EQ(s.panel.startup_step, 0) << "update " << update;
    }
    EXPECT_EQ(s.panel.start_config, 3);
    EXPECT_EQ(s.elec.master_switch, 2);
    update_startup(s, 0);
    EXPECT_EQ(s.panel.start_config, kColdStart);
    EXPECT_EQ(s.panel.startup_step, 2);
    EXPECT_EQ(s.elec.master_switch, 0);
}

// Follows one state through the whole sequence, so each block depends on the number of updates
// before it.
TEST(StartupSequence, EasyStartOpensTheFailuresPanelThenClosesAllButTheElectricalPanel) {
    SystemsState s;
    s.panel.choice_window_present = 1;
    s.panel.start_config = kEasyStart;

    KeyCommands keys = update_startup(s, 0);  // the choice is known: step 1, then 2
    EXPECT_EQ(s.panel.startup_step, 2);
    std::vector<std::uint32_t> ready = kEveryGaugeWindow;
    ready.insert(ready.end() - 1, window::failures);
    // A single update sends both sets: the 13 waiting windows, then the same 13 with the failures
    // window placed before the last, 27 in all.
    ready.insert(ready.begin(), kEveryGaugeWindow.begin(), kEveryGaugeWindow.end());  // and the waiting ones first
    EXPECT_EQ(windows_of(keys, KEY_PANEL_WINDOW_OPEN), ready);
    EXPECT_EQ(s.airframe.nav_lights_switch, 1);
    EXPECT_EQ(s.airframe.beacon_switch, 1);
    EXPECT_EQ(s.failures.easy_start_row, 1);
    EXPECT_EQ(s.eng.hp_cock[kEngine1], 1);  // the initial values are kept
    EXPECT_EQ(s.elec.master_switch, 2);
    EXPECT_EQ(s.air.pack_valve[kEngine1], 0);  // on the ground the air conditioning is left alone

    // Six updates, one step each. Every one opens the 14 windows again: the usual 13 and the
    // failures window.
    for (std::uint8_t step = 3; step <= 8; ++step) {
        keys = update_startup(s, 0);
        EXPECT_EQ(s.panel.startup_step, step);
        EXPECT_EQ(windows_of(keys, KEY_PANEL_WINDOW_OPEN).size(), 14u);
    }
    // Step 9 opens nothing and closes one window, a full update before the rest are closed.
    keys = update_startup(s, 0);
    EXPECT_EQ(s.panel.startup_step, 9);
    EXPECT_TRUE(windows_of(keys, KEY_PANEL_WINDOW_OPEN).empty());
    EXPECT_EQ(windows_of(keys, KEY_PANEL_WINDOW_CLOSE), std::vector<std::uint32_t>{window::electrical});

    keys = update_startup(s, 0);
    EXPECT_EQ(s.panel.startup_step, kStartupFinished);
    // Compared with the list of opened windows, 10080 is left out and 10140, 10170 and 10520 are
    // added.
    const std::vector<std::uint32_t> closed = {10040, 10050, 10060, 10070, 10090, 10100, 10110, 10120,
                                               10130, 10140, 10150, 10160, 10170, 10180, 10520};
    EXPECT_EQ(windows_of(keys, KEY_PANEL_WINDOW_CLOSE), closed);

    // Once finished, further updates send no commands and leave the step where it is, so windows
    // the user opens later are not closed again.
    keys = update_startup(s, 0);
    EXPECT_EQ(keys.count, 0u);
    EXPECT_EQ(s.panel.startup_step, kStartupFinished);
}

TEST(StartupSequence, ColdStartTurnsTheAircraftOffAtEachStep) {
    SystemsState s;
    s.panel.choice_window_present = 1;
    s.panel.start_config = kColdStart;
    const KeyCommands keys = update_startup(s, kNaN);  // a radio height that is not a number: on the ground
    // An assertion that stops the test, because with a count of 0 the index below would wrap round
    // to a huge number.
    ASSERT_GE(keys.count, 1u);
    EXPECT_EQ(keys.list[keys.count - 1].event, 0x101F5u);
    EXPECT_EQ(keys.list[keys.count - 1].value, 125u);
    // Off is not 0 for every item: the fuel valves, the generator switches and the hydraulic
    // valves tested here end at 1.
    for (Side side : kSides) {
        EXPECT_EQ(s.eng.hp_cock[side], 0);
        EXPECT_EQ(s.fuel.pump_a_switch[side], 0);
        EXPECT_EQ(s.fuel.pump_b_selector[side], 0);
        EXPECT_EQ(s.fuel.pump_d_switch[side], 0);
        EXPECT_EQ(s.fuel.valve[side], 1);
        EXPECT_EQ(s.elec.gen_switch[side], 1);
        EXPECT_EQ(s.hyd.valve[1][side], 1);
    }
    EXPECT_EQ(s.elec.master_switch, 0);
    EXPECT_EQ(s.elec.tadg_guard_open, 1);
    EXPECT_EQ(s.elec.tadg_switch, 0);
    EXPECT_EQ(s.elec.inverter_selector, 0);
    EXPECT_EQ(s.air.pack_switch_left, 0);
    EXPECT_EQ(s.airframe.nav_lights_switch, 0);

    // A switch moved back by hand during the sequence is turned off again at the next step.
    s.elec.master_switch = 2;
    update_startup(s, 0);
    EXPECT_EQ(s.elec.master_switch, 0);
}

// A height of 101 overrides the cold choice. The air conditioning values are set only on this
// path; the easy start on the ground leaves pack_valve at 0.
TEST(StartupSequence, LoadedInFlightStartsReadyWhateverTheChoice) {
    SystemsState s;
    s.panel.choice_window_present = 1;
    s.panel.start_config = kColdStart;
    update_startup(s, 101);
    EXPECT_EQ(s.elec.master_switch, 2);
    EXPECT_EQ(s.air.pack_valve[kEngine2], 255);
    EXPECT_EQ(s.air.master_valve[kEngine1], 100);
    EXPECT_EQ(s.air.bleed_available[kEngine2], 1);
    EXPECT_EQ(s.air.cabin_altitude, 0.0f);
    EXPECT_EQ(s.failures.easy_start_row, 1);
}

// Loaded in flight means more than 100 m above the ground; a height the host cannot give
// (not a number, infinite below) is taken as on the ground.
struct HeightCase {
    const char* name;
    double height;
    bool ready;
};
class LoadedHeight : public ::testing::TestWithParam<HeightCase> {};

// The choice is cold in every case, so only the height can lead to the ready branch. The window
// count confirms it: 13 + 14 = 27 when ready, while the cold branch adds none to the 13 waiting
// ones.
TEST_P(LoadedHeight, ChoosesTheBranch) {
    SystemsState s;
    s.panel.choice_window_present = 1;
    s.panel.start_config = kColdStart;
    const KeyCommands keys = update_startup(s, GetParam().height);
    EXPECT_EQ(s.failures.easy_start_row, GetParam().ready ? 1 : 0);
    EXPECT_EQ(s.eng.hp_cock[kEngine1], GetParam().ready ? 1 : 0);
    EXPECT_EQ(windows_of(keys, KEY_PANEL_WINDOW_OPEN).size(), GetParam().ready ? 27u : 13u);
}

// The limit itself is still on the ground: 100 is not ready, 100.5 is. NaN fails any greater-than
// comparison and so falls to the ground side, while plus infinity passes it.
INSTANTIATE_TEST_SUITE_P(Cases, LoadedHeight,
                         ::testing::Values(HeightCase{"on_the_ground", 0, false}, HeightCase{"at_100_m", 100, false},
                                           HeightCase{"above_100_m", 100.5, true},
                                           HeightCase{"not_a_number", kNaN, false},
                                           HeightCase{"minus_infinity", -kInf, false},
                                           HeightCase{"infinity", kInf, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
