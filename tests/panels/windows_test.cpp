// The window commands: the gear and doors windows' cycle on the ground and in flight.
#include "panels/windows.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "module/gauges.h"

namespace acpx {
namespace {

// One press of the control: where the aircraft is, the cycle before and after, and the two
// commands expected in order. A command of {0, 0} stands for none.
struct CycleCase {
    const char* name;
    bool on_ground;
    std::uint8_t cycle, cycle_after;
    WindowCommand first, second;
};

class GearDoorsCycle : public ::testing::TestWithParam<CycleCase> {};

// Events and windows are compared field by field, so a failure shows which half of which command
// is wrong.
TEST_P(GearDoorsCycle, WindowsAndCycle) {
    const CycleCase& c = GetParam();
    Panel panel;
    panel.gear_doors_cycle = c.cycle;
    const WindowCommands commands = gear_doors_cycle(panel, c.on_ground);
    EXPECT_EQ(panel.gear_doors_cycle, c.cycle_after);
    EXPECT_EQ(commands[0].event, c.first.event);
    EXPECT_EQ(commands[0].window, c.first.window);
    EXPECT_EQ(commands[1].event, c.second.event);
    EXPECT_EQ(commands[1].window, c.second.window);
}

constexpr std::uint32_t kOpen = KEY_PANEL_WINDOW_OPEN, kClose = KEY_PANEL_WINDOW_CLOSE,
                        kToggle = KEY_PANEL_WINDOW_TOGGLE;

// On the ground the cycle runs 0, 1, 2 and back to 0, showing the doors, then the gear, then
// neither. In flight the doors are closed and the gear window is toggled whatever the cycle, which
// keeps its value for the next landing. A cycle outside 0 to 2 is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearDoorsCycle,
    ::testing::Values(
        CycleCase{"ground_doors_first", true, 0, 1, {kOpen, window::doors}, {kClose, window::gear}},
        CycleCase{"ground_then_gear", true, 1, 2, {kClose, window::doors}, {kOpen, window::gear}},
        CycleCase{"ground_then_neither", true, 2, 0, {kClose, window::doors}, {kClose, window::gear}},
        CycleCase{"flight_keeps_the_cycle", false, 1, 1, {kClose, window::doors}, {kToggle, window::gear}},
        CycleCase{
            "flight_after_the_indicator_opened_it", false, 2, 2, {kClose, window::doors}, {kToggle, window::gear}},
        CycleCase{"ground_unknown_cycle_does_nothing", true, 7, 7, {0, 0}, {0, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
