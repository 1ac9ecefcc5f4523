// The hydraulic panel's gauges driven through the test bed as a pilot would use them:
// the guarded shut-off valves, the contents gauge with its alarms and tests, the low-flow
// lamps, the yellow pump selector, the red pump and its emergency flap check, and the
// pressure needles.
#include <limits>

#include "systems/hydraulics/electric_pumps.h"
#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::SoundChange;
using host::SoundChangeKind;

// Element indices, pre-order with the face at 0.
namespace valves {
constexpr std::size_t kGreenLhFlowClosed = 1, kGreenLhFlowOpen = 2, kGreenRhFlowOpen = 4;
constexpr std::size_t kGreenLhDown = 9, kGreenLhUp = 10, kGuardLifted = 17, kGuardClosed = 18;
// Mouse areas, in list order: up then down for each valve.
constexpr std::size_t kGreenLhUpArea = 0, kGreenLhDownArea = 1, kGreenRhUpArea = 2;
}  // namespace valves

namespace contents {
constexpr std::size_t kGreenLamp = 1, kBlueLamp = 2, kGreenAlarmOff = 3, kGreenAlarmNorm = 4, kBlueAlarmOff = 5,
                      kBlueAlarmNorm = 6, kBlueNeedle = 7, kGreenNeedle = 8;
// Mouse areas, in list order.
constexpr std::size_t kGreenNormArea = 0, kGreenOffArea = 1, kBlueNormArea = 2, kBlueOffArea = 3, kGreenTestArea = 4,
                      kBlueTestArea = 5;
}  // namespace contents

class HydraulicPanel : public testing::TestBed {
protected:
    HydraulicPanel() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g : {"hydrau_gbvalves_k1", "hydrau_level_k1", "hydrau_lowflow_g_k1", "hydrau_lowflow_b_k1",
                              "hydrau_pump_yellow_k1", "hydrau_pump_red_k1", "hydrau_press_green_k1",
                              "hydrau_press_blue_k1", "hydrau_press_yellow_k1", "hydrau_press_red_k1"})
            place(g);
        host().set_token(60, 1.0);  // parked
        // The electrical panel is not placed: its supply flags are set by hand.
        g_state.elec.dc_bus_powered = 1;
        g_state.elec.standby_bus_powered = 1;
        g_state.elec.ac_gauges_powered = 1;
        host().frame();
        host().take_sounds();
        host().take_keys();
    }
    void engines(double n2) {
        host().set_token(625, n2);
        host().set_token(644, n2);
    }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }
    double needle(const char* gauge, std::size_t element) { return host().element_value(gauge, element)->v[0]; }

    Hyd& h = g_state.hyd;
};

// ---- Shut-off valves -------------------------------------------------------------------

TEST_F(HydraulicPanel, GuardMustBeLiftedToCloseAValveAndDropsOnAnOpenOne) {
    using namespace valves;
    EXPECT_TRUE(shown("hydrau_gbvalves_k1", kGuardClosed));
    EXPECT_FALSE(shown("hydrau_gbvalves_k1", kGuardLifted));

    click_area("hydrau_gbvalves_k1", kGreenLhDownArea);  // lifts the guard
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(h.valves_guard_open, 1);
    EXPECT_EQ(h.valve[kGreenSystem][Side::left], 1);
    click_area("hydrau_gbvalves_k1", kGreenLhDownArea);  // closes the valve
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    EXPECT_EQ(h.valve[kGreenSystem][Side::left], 0);
    click_area("hydrau_gbvalves_k1", kGreenLhDownArea);
    EXPECT_TRUE(host().take_sounds().empty()) << "already closed";
    host().frame();
    EXPECT_TRUE(shown("hydrau_gbvalves_k1", kGuardLifted));
    EXPECT_TRUE(shown("hydrau_gbvalves_k1", kGreenLhDown));
    EXPECT_FALSE(shown("hydrau_gbvalves_k1", kGreenLhUp));

    // The green RH valve is open: its up area lets the guard drop.
    click_area("hydrau_gbvalves_k1", kGreenRhUpArea);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kGuard});
    EXPECT_EQ(h.valves_guard_open, 0);
    // A closed valve opens from its up area even under the closed guard.
    click_area("hydrau_gbvalves_k1", kGreenLhUpArea);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    EXPECT_EQ(h.valve[kGreenSystem][Side::left], 1);
    EXPECT_EQ(h.valves_guard_open, 0);
    click_area("hydrau_gbvalves_k1", kGreenLhUpArea);
    EXPECT_TRUE(host().take_sounds().empty()) << "open with the guard down: nothing to do";
}

TEST_F(HydraulicPanel, ClosingAValveWithoutDcChangesOnlyItsSwitchImage) {
    using namespace valves;
    engines(60);
    host().frame(120);
    ASSERT_EQ(h.pump_pressure[kGreenSystem][Side::left], 2500);
    g_state.elec.dc_bus_powered = 0;
    click_area("hydrau_gbvalves_k1", kGreenLhDownArea);
    click_area("hydrau_gbvalves_k1", kGreenLhDownArea);
    host().frame(40);
    EXPECT_TRUE(shown("hydrau_gbvalves_k1", kGreenLhDown));
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::left], 30);
    EXPECT_EQ(h.pump_pressure[kGreenSystem][Side::left], 2500);
    EXPECT_FALSE(shown("hydrau_gbvalves_k1", kGreenLhFlowOpen)) << "the flow indicators need DC";
    EXPECT_FALSE(shown("hydrau_gbvalves_k1", kGreenLhFlowClosed));

    g_state.elec.dc_bus_powered = 1;
    host().frame(10);
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::left], 20);
    EXPECT_EQ(h.pump_pressure[kGreenSystem][Side::left], 2500) << "still two-thirds open";
    host().frame();
    EXPECT_EQ(h.pump_pressure[kGreenSystem][Side::left], 2485);
    EXPECT_FALSE(shown("hydrau_gbvalves_k1", kGreenLhFlowOpen));
    host().frame(30);
    EXPECT_TRUE(shown("hydrau_gbvalves_k1", kGreenLhFlowClosed));
    EXPECT_TRUE(shown("hydrau_gbvalves_k1", kGreenRhFlowOpen));
    EXPECT_EQ(h.green_pressure, 2500) << "the RH pump keeps GREEN up";
}

TEST_F(HydraulicPanel, LowFlowLampsGoOutAsThePumpsPass1400) {
    EXPECT_TRUE(shown("hydrau_lowflow_g_k1", 1));
    EXPECT_TRUE(shown("hydrau_lowflow_g_k1", 2));
    EXPECT_TRUE(shown("hydrau_lowflow_b_k1", 1));
    EXPECT_FALSE(shown("hydrau_lowflow_g_k1", 3)) << "the third lamp is never lit";
    host().set_token(625, 60);  // left engine only
    host().frame(46);
    EXPECT_EQ(h.pump_pressure[kGreenSystem][Side::left], 1380);
    EXPECT_TRUE(shown("hydrau_lowflow_g_k1", 1));
    host().frame();
    EXPECT_EQ(h.pump_pressure[kGreenSystem][Side::left], 1410);
    EXPECT_FALSE(shown("hydrau_lowflow_g_k1", 1));
    EXPECT_TRUE(shown("hydrau_lowflow_g_k1", 2));
    EXPECT_FALSE(shown("hydrau_lowflow_b_k1", 1));
    EXPECT_TRUE(shown("hydrau_lowflow_b_k1", 2));
    g_state.elec.dc_bus_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("hydrau_lowflow_g_k1", 2)) << "no DC, no lamps";
}

// ---- Contents gauge --------------------------------------------------------------------

TEST_F(HydraulicPanel, AlarmOffCancelsALatchedTestAndTestLatchesAgain) {
    using namespace contents;
    click_area("hydrau_level_k1", kGreenTestArea);
    EXPECT_TRUE(host().take_sounds().empty()) << "the test button is silent";
    host().frame();
    EXPECT_EQ(h.green_level_test, 1);
    EXPECT_EQ(h.green_low_level, 1);
    EXPECT_TRUE(shown("hydrau_level_k1", kGreenLamp));
    host().frame(50);
    EXPECT_TRUE(shown("hydrau_level_k1", kGreenLamp)) << "latched";

    click_area("hydrau_level_k1", kGreenOffArea);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    EXPECT_EQ(h.green_alarm_switch, 1);
    EXPECT_EQ(h.green_alarm_off, 2);
    EXPECT_EQ(h.green_level_test, 0);
    host().frame();
    EXPECT_FALSE(shown("hydrau_level_k1", kGreenLamp));
    EXPECT_TRUE(shown("hydrau_level_k1", kGreenAlarmOff));
    EXPECT_FALSE(shown("hydrau_level_k1", kGreenAlarmNorm));
    EXPECT_EQ(h.blue_alarm_off, 0);

    click_area("hydrau_level_k1", kGreenTestArea);
    host().frame();
    EXPECT_TRUE(shown("hydrau_level_k1", kGreenLamp));
    click_area("hydrau_level_k1", kGreenNormArea);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(h.green_alarm_switch, 0);
    EXPECT_EQ(h.green_level_test, 1) << "back to NORM, the test stays latched";
    EXPECT_TRUE(shown("hydrau_level_k1", kGreenAlarmNorm));
}

// "OFF" clicked on a switch already at "OFF" moves nothing, so it does nothing: no click,
// the alarm left as the warning panel has it, the latched test kept.
struct AlarmCase {
    const char* name;
    std::size_t off_area, test_area, lamp;
    std::uint8_t Hyd::*alarm_switch;
    std::uint8_t Hyd::*alarm_off;
    std::uint8_t Hyd::*test;
};

class AlarmSwitchAtOff : public HydraulicPanel, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(AlarmSwitchAtOff, ClickingOffAgainChangesNothing) {
    using namespace contents;
    const AlarmCase& c = GetParam();
    click_area("hydrau_level_k1", c.off_area);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    EXPECT_EQ(h.*c.alarm_off, 2);
    // The level falls low once more: the warning panel raises the alarm again (1). The
    // test is pressed with the switch at "OFF".
    h.*c.alarm_off = 1;
    click_area("hydrau_level_k1", c.test_area);
    host().frame();
    ASSERT_EQ(h.*c.test, 1);

    click_area("hydrau_level_k1", c.off_area);
    EXPECT_TRUE(host().take_sounds().empty());
    EXPECT_EQ(h.*c.alarm_switch, 1);
    EXPECT_EQ(h.*c.alarm_off, 1) << "the alarm is not silenced again";
    EXPECT_EQ(h.*c.test, 1) << "the test stays latched";
    host().frame();
    EXPECT_TRUE(shown("hydrau_level_k1", c.lamp));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmSwitchAtOff,
    ::testing::Values(AlarmCase{"Green", contents::kGreenOffArea, contents::kGreenTestArea, contents::kGreenLamp,
                                &Hyd::green_alarm_switch, &Hyd::green_alarm_off, &Hyd::green_level_test},
                      AlarmCase{"Blue", contents::kBlueOffArea, contents::kBlueTestArea, contents::kBlueLamp,
                                &Hyd::blue_alarm_switch, &Hyd::blue_alarm_off, &Hyd::blue_level_test}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HydraulicPanel, ContentsNeedlesFollowTheGearAndHoldWithoutPower) {
    using namespace contents;
    EXPECT_EQ(needle("hydrau_level_k1", kGreenNeedle), 60) << "as loaded";
    EXPECT_EQ(h.green_level, 50) << "gear up";
    host().frame();
    EXPECT_EQ(needle("hydrau_level_k1", kGreenNeedle), 50);
    EXPECT_EQ(needle("hydrau_level_k1", kBlueNeedle), 60);
    g_state.elec.dc_bus_powered = 0;
    host().set_token(333, 16383);
    host().frame(3);
    EXPECT_EQ(h.green_level, 60);
    EXPECT_EQ(needle("hydrau_level_k1", kGreenNeedle), 50) << "held without DC";
    g_state.elec.dc_bus_powered = 1;
    host().frame();
    EXPECT_EQ(needle("hydrau_level_k1", kGreenNeedle), 60);
}

// ---- Electric pumps --------------------------------------------------------------------

TEST_F(HydraulicPanel, YellowPumpSelectorChangesOnlyItsPicture) {
    h.servo_selector = 2;
    h.yellow_pump_on[Side::right] = 1;
    host().frame(30);
    ASSERT_EQ(h.yellow_pump_pressure[Side::right], 900);
    EXPECT_TRUE(shown("hydrau_pump_yellow_k1", 3)) << "charging: the pump lamp is lit";

    // The frame after the click must be the frame the pumps would have had anyway.
    SystemsState expected = g_state;
    update_yellow_pumps(expected.hyd);
    click_area("hydrau_pump_yellow_k1", 1);
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_EQ(h.yellow_pump_selector, 2);
    EXPECT_TRUE(shown("hydrau_pump_yellow_k1", 2));
    EXPECT_FALSE(shown("hydrau_pump_yellow_k1", 1));
    EXPECT_EQ(h.yellow_pump_pressure[Side::left], expected.hyd.yellow_pump_pressure[Side::left]);
    EXPECT_EQ(h.yellow_pump_pressure[Side::right], expected.hyd.yellow_pump_pressure[Side::right]);
    EXPECT_EQ(h.yellow_pump_state[Side::right], expected.hyd.yellow_pump_state[Side::right]);
    EXPECT_EQ(h.yellow_pressure, expected.hyd.yellow_pressure);
    EXPECT_TRUE(shown("hydrau_pump_yellow_k1", 3));

    click_area("hydrau_pump_yellow_k1", 1);
    EXPECT_TRUE(host().take_sounds().empty()) << "already at 2";
}

TEST_F(HydraulicPanel, RedPumpSpinsUpOnTheStandbyBusAndRechargesAfterBraking) {
    click_area("hydrau_pump_red_k1", 2);  // to 2
    EXPECT_EQ(host().take_sounds(), std::vector<SoundChange>{kClick});
    host().frame();
    EXPECT_TRUE(shown("hydrau_pump_red_k1", 3));
    EXPECT_FALSE(shown("hydrau_pump_red_k1", 2));
    host().frame(23);
    EXPECT_EQ(h.red_pump_spin, 24);
    EXPECT_EQ(h.red_pump_settled, 0) << "not delivering yet";
    host().frame();
    EXPECT_EQ(h.red_pump_settled, 1) << "at 25 it delivers: full already, it settles";
    EXPECT_EQ(h.red_pressure, 2500);
    EXPECT_FALSE(shown("hydrau_pump_red_k1", 4));

    // Heavy braking on the ground: one drop of 50, then the pump charges it back.
    host().set_token(320, 9000);
    host().frame();
    EXPECT_EQ(h.red_pressure, 2450);
    EXPECT_EQ(h.brake_demand, 2);
    host().frame();
    EXPECT_EQ(h.red_pressure, 2465);
    EXPECT_EQ(h.red_pump_state, 1);
    EXPECT_TRUE(shown("hydrau_pump_red_k1", 4)) << "charging below 2500";
    host().frame(3);  // 2480, 2495, then set to 2500
    EXPECT_EQ(h.red_pressure, 2500);
    EXPECT_EQ(h.red_pump_state, 0);
    EXPECT_FALSE(shown("hydrau_pump_red_k1", 4));

    click_area("hydrau_pump_red_k1", 1);  // "OFF"
    host().frame(6);
    EXPECT_EQ(h.red_pump_spin, 24);
    EXPECT_EQ(h.red_pump_state, 0);
    EXPECT_TRUE(shown("hydrau_pump_red_k1", 2));
}

// The flap check samples the flap angle twice, 30 ticks apart. Late in a session the tick
// counter is far beyond a byte or a 16-bit word, and the flaps move less than a degree
// between samples: the check must neither fire at once nor never, and see the fraction.
TEST_F(HydraulicPanel, EmergencyFlapCheckWaits30TicksAndSeesAFractionOfADegree) {
    h.red_pump_switch = 1;
    h.red_pump_spin = 30;
    h.red_pump_settled = 1;
    h.emergency_flaps_lever = 2;
    host().set_time(5000.0);  // tick 90000
    host().set_token(907, 10.0);
    host().frame();
    EXPECT_EQ(h.flaps_check_armed, 1);
    EXPECT_EQ(h.flaps_check_tick, 90031u);
    host().set_token(907, 10.5);
    host().frame(30);  // up to tick 90031: not yet passed
    EXPECT_EQ(h.flaps_check_armed, 1);
    EXPECT_EQ(h.flaps_moving, 0);
    EXPECT_EQ(h.red_pressure, 2500);
    host().frame();
    EXPECT_EQ(h.flaps_check_armed, 0);
    EXPECT_EQ(h.flaps_moving, 1);
    EXPECT_EQ(h.red_pressure, 2450) << "the moving flaps take the pressure down towards 1000";
    EXPECT_EQ(h.red_pump_state, 2);

    // The flaps now at rest: the next check, 31 ticks on, finds them still.
    host().frame(31);
    EXPECT_EQ(h.flaps_check_armed, 1);
    EXPECT_EQ(h.flaps_moving, 1);
    EXPECT_EQ(h.red_pressure, 1000);
    host().frame();
    EXPECT_EQ(h.flaps_moving, 0);
    EXPECT_EQ(h.red_pump_state, 1) << "charging back to 2500";

    h.emergency_flaps_lever = 0;
    host().frame();
    EXPECT_EQ(h.flaps_check_armed, 0);
}

// ---- Pressure gauges -------------------------------------------------------------------

class PressureGauges : public testing::TestBed {
protected:
    PressureGauges() {
        for (const char* g : {"hydrau_press_green_k1", "hydrau_press_blue_k1", "hydrau_press_yellow_k1",
                              "hydrau_press_red_k1", "hydrau_lum1_k1", "hydrau_lum5_k1"})
            place(g);
    }
    double needle(const char* gauge) { return host().element_value(gauge, 1)->v[0]; }
    Hyd& h = g_state.hyd;
};

TEST_F(PressureGauges, NeedlesShowTheSystemPressures) {
    host().frame();
    EXPECT_EQ(needle("hydrau_press_red_k1"), 2500);
    EXPECT_EQ(needle("hydrau_press_green_k1"), 0);
    h.green_pressure = 2550;
    h.blue_pressure = 1400;
    h.yellow_pressure = 500;
    host().frame();
    EXPECT_EQ(needle("hydrau_press_green_k1"), 2550);
    EXPECT_EQ(needle("hydrau_press_blue_k1"), 1400);
    EXPECT_EQ(needle("hydrau_press_yellow_k1"), 500);
    EXPECT_FALSE(host().element_value("hydrau_lum1_k1", 0)) << "a label plate has nothing to show";
}

TEST_F(PressureGauges, NeedlesClampToTheirDialsAndStoreItBack) {
    h.green_pressure = 6000;
    h.blue_pressure = 3001;
    h.yellow_pressure = 5000;
    h.red_pressure = 65535;
    host().frame();
    EXPECT_EQ(needle("hydrau_press_green_k1"), 5000);
    EXPECT_EQ(needle("hydrau_press_blue_k1"), 3000);
    EXPECT_EQ(needle("hydrau_press_yellow_k1"), 5000);
    EXPECT_EQ(needle("hydrau_press_red_k1"), 5000);
    EXPECT_EQ(h.green_pressure, 5000);
    EXPECT_EQ(h.blue_pressure, 3000);
    EXPECT_EQ(h.red_pressure, 5000);
}

}  // namespace
}  // namespace acpx
