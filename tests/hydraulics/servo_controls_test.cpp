// The servo panel's rules, case by case: the yellow selector's gate, the yellow pump
// commands it gives with and without the stand-by bus, the low-pressure lamps and the
// servo warning they arm, and the surface and trim positions shown.
#include "systems/hydraulics/servo_controls.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- The yellow selector's gate --------------------------------------------------------

// For each position (0 centre, 1 upper "OFF", 2 upper "ON", 3 lower "OFF", 4 lower "ON"),
// where a click on each area (upper "ON", upper "OFF", centre, lower "OFF", lower "ON")
// leaves the selector.
constexpr std::array<std::array<std::uint8_t, 5>, 5> kGateResults = {{
    {0, 1, 0, 3, 0},  // from the centre: to either "OFF" only
    {2, 1, 0, 1, 1},  // from upper "OFF": to its "ON" or the centre
    {2, 1, 2, 2, 2},  // from upper "ON": back to its "OFF" only
    {3, 3, 0, 3, 4},  // from lower "OFF": to its "ON" or the centre
    {4, 4, 4, 3, 4},  // from lower "ON": back to its "OFF" only
}};

TEST(YellowGate, EachAreaFromEachPosition) {
    for (std::uint8_t from = 0; from < 5; ++from)
        for (std::size_t area = 0; area < kYellowGate.size(); ++area) {
            std::uint8_t selector = from;
            move_selector(selector, kYellowGate[area]);
            EXPECT_EQ(selector, kGateResults[from][area]) << "from " << int{from} << ", area " << area;
        }
}

TEST(YellowGate, AStrayPositionAnswersNoArea) {
    for (const SelectorMove& move : kYellowGate) {
        std::uint8_t selector = 9;
        move_selector(selector, move);
        EXPECT_EQ(selector, 9);
    }
}

// ---- Yellow pump commands ------------------------------------------------------------------

struct CommandCase {
    const char* name;
    std::uint8_t selector;
    bool standby;
    Pair<std::uint8_t> before, after;  // yellow_pump_on, pump 1 then pump 2
};

class YellowPumpCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(YellowPumpCommand, OneUpdate) {
    const CommandCase& c = GetParam();
    Hyd h;
    Elec e;
    h.servo_selector = c.selector;
    h.yellow_pump_on = c.before;
    e.standby_bus_powered = c.standby ? 1 : 0;
    for (Side pump : kSides) command_yellow_pump(h, e, pump);
    EXPECT_EQ(h.yellow_pump_on, c.after);
}

constexpr Pair<std::uint8_t> kOff = pair<std::uint8_t>(0, 0);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, YellowPumpCommand,
    ::testing::Values(
        CommandCase{"UpperOnSelectsPump2", 2, true, kOff, pair<std::uint8_t>(0, 3)},
        CommandCase{"Pump2StartsOnTheNextUpdate", 2, true, pair<std::uint8_t>(0, 3), pair<std::uint8_t>(0, 1)},
        CommandCase{"Pump2KeepsRunning", 2, true, pair<std::uint8_t>(0, 1), pair<std::uint8_t>(0, 1)},
        CommandCase{"WithoutTheBusPump2Waits", 2, false, kOff, pair<std::uint8_t>(0, 3)},
        CommandCase{"LosingTheBusStopsPump2ToWait", 2, false, pair<std::uint8_t>(0, 1), pair<std::uint8_t>(0, 3)},
        CommandCase{"LowerOnRunsPump1", 4, true, pair<std::uint8_t>(3, 1), pair<std::uint8_t>(1, 0)},
        CommandCase{"UpperOffStopsAtOnce", 1, true, pair<std::uint8_t>(1, 1), kOff},
        CommandCase{"LowerOffStopsAtOnce", 3, true, pair<std::uint8_t>(1, 1), kOff},
        CommandCase{"CentreStopsBoth", 0, false, pair<std::uint8_t>(3, 3), kOff}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Low-pressure lamps and the servo warning ---------------------------------------------

struct LampCase {
    const char* name;
    std::uint8_t test, check_before;
    std::uint16_t pressure;
    bool standby;
    bool lit;
    std::uint8_t check;
};

class LowPressureLamp : public ::testing::TestWithParam<LampCase> {};

TEST_P(LowPressureLamp, OneUpdate) {
    const LampCase& c = GetParam();
    for (Side pump : kSides) {
        Hyd h;
        Elec e;
        h.low_pressure_test[pump] = c.test;
        h.yellow_pump_check[pump] = c.check_before;
        e.standby_bus_powered = c.standby ? 1 : 0;
        EXPECT_EQ(servo_low_pressure_lamp(h, e, pump, c.pressure), c.lit);
        EXPECT_EQ(h.yellow_pump_check[pump], c.check);
        EXPECT_EQ(h.yellow_pump_check[other(pump)], 0) << "the other pump's warning is not armed";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LowPressureLamp,
                         ::testing::Values(LampCase{"At1400ItLightsAndArms", 0, 0, 1400, true, true, 1},
                                           LampCase{"Above1400ItIsDarkAndDisarms", 0, 1, 1401, true, false, 0},
                                           LampCase{"TheTestLightsItWithoutArming", 1, 0, 2500, true, true, 0},
                                           LampCase{"TheTestKeepsAnArmedWarning", 1, 1, 2500, true, true, 1},
                                           LampCase{"WithoutTheBusItIsDarkAndDisarms", 0, 1, 0, false, false, 0},
                                           LampCase{"WithoutTheBusTheTestIsDark", 1, 0, 0, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Surfaces and trim ----------------------------------------------------------------------

TEST(SurfacePositions, InIndicatorUnits) {
    EXPECT_DOUBLE_EQ(elevator_position(-16000), -12000);
    EXPECT_DOUBLE_EQ(elevator_position(16000), 30000);
    EXPECT_DOUBLE_EQ(aileron_position(-16000), -22000);
    EXPECT_DOUBLE_EQ(rudder_position(16000), 25000);
}

struct TrimCase {
    const char* name;
    double trim, correction, shown;
};

class TrimTape : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTape, Position) {
    EXPECT_DOUBLE_EQ(trim_position(GetParam().trim, GetParam().correction), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TrimTape,
                         ::testing::Values(TrimCase{"CentredAtEight", 0, 0, 8},
                                           TrimCase{"NoseUpAndDown", -4000, 0, 6},
                                           TrimCase{"CorrectionAddsOneAndAHalf", 2000, 1.0, 10.5},
                                           TrimCase{"CorrectionStopsAtFifteen", 11000, 1.0, 15},
                                           TrimCase{"OnlyExactlyOneCorrects", 2000, 0.999, 9}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct FollowCase {
    const char* name;
    std::uint8_t ac_gauges, frozen;
    bool follow;
};

class SurfacesFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(SurfacesFollow, When) {
    Hyd h;
    Elec e;
    e.ac_gauges_powered = GetParam().ac_gauges;
    h.controls_frozen = GetParam().frozen;
    EXPECT_EQ(surfaces_follow(h, e), GetParam().follow);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SurfacesFollow,
                         ::testing::Values(FollowCase{"OnAcGaugePower", 1, 0, true},
                                           FollowCase{"FrozenControlsHold", 1, 1, false},
                                           FollowCase{"WithoutAcGaugePowerTheyHold", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace acpx
