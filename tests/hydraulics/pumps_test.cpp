// The pump ramps as functions of their inputs: the engine pumps' overshoot and settling
// and what lets them deliver, the valves' travel, the yellow pumps' climb, bleed-down and
// held pressure, and the red pump's motor, brake demand and pressure holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "module/state.h"
#include "systems/hydraulics/electric_pumps.h"
#include "systems/hydraulics/engine_pumps.h"
#include "tests/cases.h"

namespace acpx {
namespace {

class HydraulicsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from default state
    // although g_state is global. The assignment happens in place, which keeps the references s
    // and h valid.
    HydraulicsTest() { g_state = SystemsState{}; }
    SystemsState& s = g_state;
    Hyd& h = g_state.hyd;
};

// ---- Engine pumps ----------------------------------------------------------------------

struct EngineRampCase {
    const char* name;
    std::uint16_t pressure;
    // 0 while the overshoot is still to come, 1 once the pump has peaked. The mark survives a stop
    // until the pressure has run out, so a pump restarted at 1000 goes straight to 2500.
    std::uint8_t settled;
    bool delivers;
    std::uint16_t expected_pressure;
    std::uint8_t expected_settled;
};

class EngineRamp : public ::testing::TestWithParam<EngineRampCase> {};

// The ramp changes both arguments in place. An unsettled pump gains 30 until it is at 2550 or
// more; the next update settles it and takes off 15. Because the limit is tested before the step,
// 2549 still climbs, to 2579. A settled pump loses 15 while above 2500 and is otherwise set to
// 2500. A stopped pump loses 15, and finding less than 15 it empties and clears the mark.
TEST_P(EngineRamp, OneUpdate) {
    const EngineRampCase& c = GetParam();
    std::uint16_t pressure = c.pressure;
    std::uint8_t settled = c.settled;
    ramp_engine_pump(pressure, settled, c.delivers);
    EXPECT_EQ(pressure, c.expected_pressure);
    EXPECT_EQ(settled, c.expected_settled);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRamp,
    ::testing::Values(EngineRampCase{"StartingPumpClimbs30", 0, 0, true, 30, 0},
                      EngineRampCase{"ClimbReachesThePeak", 2520, 0, true, 2550, 0},
                      EngineRampCase{"OddStartPeaksAt2579", 2549, 0, true, 2579, 0},
                      EngineRampCase{"AtThePeakItSettlesAndFalls15", 2550, 0, true, 2535, 1},
                      EngineRampCase{"SettledAbove2500Falls15", 2510, 1, true, 2495, 1},
                      EngineRampCase{"SettledAtOrBelow2500IsSetTo2500", 2495, 1, true, 2500, 1},
                      EngineRampCase{"RestartWithPressureLeftSkipsTheOvershoot", 1000, 1, true, 2500, 1},
                      EngineRampCase{"StoppedPumpBleeds15", 2500, 1, false, 2485, 1},
                      EngineRampCase{"BleedingTo0KeepsTheMarkForOneUpdate", 15, 1, false, 0, 1},
                      EngineRampCase{"Below15ItEmptiesAndRearmsTheOvershoot", 14, 1, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(EngineRampSequence, AStartingPumpReads2550OrMoreForOneUpdateThenSettlesAt2500) {
    std::uint16_t pressure = 0;
    std::uint8_t settled = 0;
    int updates_at_peak = 0;
    std::uint16_t highest = 0;
    // 200 updates are more than the ramp needs. 85 steps of 30 reach 2550, then 2535, 2520, 2505
    // and 2490 follow, and update 90 sets 2500, where it stays.
    for (int i = 0; i < 200; ++i) {
        ramp_engine_pump(pressure, settled, true);
        // Counts updates and not crossings, so a pump that lingered at its peak or overshot a
        // second time would give more than 1.
        if (pressure >= 2550) ++updates_at_peak;
        highest = std::max(highest, pressure);
    }
    EXPECT_EQ(updates_at_peak, 1);
    EXPECT_EQ(highest, 2550);
    EXPECT_EQ(pressure, 2500);
    EXPECT_EQ(settled, 1);
}

// Each case upsets one of the conditions for delivery and leaves the others good, so a failing
// case points at the condition concerned.
struct DeliveryCase {
    const char* name;
    EngineSystem system;
    Side side;
    // Full travel is 30. The pump delivers from 20 up, so a valve still moving can already feed
    // it.
    std::uint8_t travel;
    // 20 is enough and 19.99 is not. NaN fails the comparison and gives no delivery, while
    // infinity passes it.
    double n2;
    // Must be more than 20: a case with exactly 20 does not deliver, one with 21 does.
    std::uint16_t contents;
    // Just the value 1 counts as a failure; 2 leaves the pump delivering.
    std::uint8_t pump_failed;
    bool delivers;
};

class EnginePumpDelivery : public HydraulicsTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(EnginePumpDelivery, FollowsValveEngineContentsAndFailure) {
    const DeliveryCase& c = GetParam();
    h.valve_travel[c.system][c.side] = c.travel;
    // Both systems get the same contents, so a case need not say which reservoir its pump draws
    // from.
    h.green_level = h.blue_level = c.contents;
    // The green failure is set on both sides even in the blue cases, which is how they show that
    // blue pumps ignore it.
    s.failures.green_pump = pair(c.pump_failed, c.pump_failed);
    // Only the pump's own engine counts: the other one is given the opposite.
    EnginePumpHost host;
    host.n2[c.side] = c.n2;
    // With the other engine at 0, a delivering case fails if the N2 of the wrong side is read.
    host.n2[other(c.side)] = 0.0;
    EXPECT_EQ(engine_pump_delivers(h, s.failures, c.system, c.side, host), c.delivers);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EnginePumpDelivery,
    ::testing::Values(DeliveryCase{"AllGood", kGreenSystem, Side::left, 30, 60, 60, 0, true},
                      DeliveryCase{"ValveTwoThirdsOpen", kGreenSystem, Side::right, 20, 60, 60, 0, true},
                      DeliveryCase{"ValveJustShort", kGreenSystem, Side::right, 19, 60, 60, 0, false},
                      DeliveryCase{"N2At20", kBlueSystem, Side::left, 30, 20, 60, 0, true},
                      DeliveryCase{"N2Below20", kBlueSystem, Side::left, 30, 19.99, 60, 0, false},
                      DeliveryCase{"N2NaN", kBlueSystem, Side::right, 30, kNaN, 60, 0, false},
                      DeliveryCase{"N2Infinite", kBlueSystem, Side::right, 30, kInf, 60, 0, true},
                      DeliveryCase{"ContentsAt20", kGreenSystem, Side::left, 30, 60, 20, 0, false},
                      DeliveryCase{"ContentsAt21", kGreenSystem, Side::left, 30, 60, 21, 0, true},
                      DeliveryCase{"GreenPumpFailed", kGreenSystem, Side::right, 30, 60, 60, 1, false},
                      DeliveryCase{"FailureFlagOtherThan1", kGreenSystem, Side::left, 30, 60, 60, 2, true},
                      DeliveryCase{"BluePumpsIgnoreGreenFailures", kBlueSystem, Side::left, 30, 60, 60, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(HydraulicsTest, SystemPressureIsTheHigherOfItsTwoPumps) {
    // The higher pump is on the right in green and on the left in blue, so taking a fixed side
    // would fail one of the two checks. After the bleed of 15, 2400 gives 2385 and 2000 gives
    // 1985.
    h.pump_pressure = {pair<std::uint16_t>(1200, 2400), pair<std::uint16_t>(2000, 100)};
    h.pump_settled = {pair<std::uint8_t>(1, 1), pair<std::uint8_t>(1, 1)};
    update_engine_pumps(h, s.failures, {});  // engines stopped: every pump bleeds 15
    EXPECT_EQ(h.green_pressure, 2385);
    EXPECT_EQ(h.blue_pressure, 1985);
}

TEST_F(HydraulicsTest, ValvesTravelOneStepAnUpdateOnlyWithDcPower) {
    // 0 commands the valve closed and 1 open. The command and the travel are separate: the travel
    // starts at 30 and follows the command one step per update. The right valve keeps its open
    // command and serves as the control.
    h.valve[kGreenSystem][Side::left] = 0;
    move_valves(h, s.elec);
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::left], 30) << "no DC: the valve stays open";
    s.elec.dc_bus_powered = 1;
    // Ten steps bring 30 down to 20. There the indicator shows neither end position, although this
    // travel is still enough for the pump to deliver.
    for (int i = 0; i < 10; ++i) move_valves(h, s.elec);
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::left], 20);
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::right], 30);
    EXPECT_EQ(flow_indicator(h, s.elec, kGreenSystem, Side::left), FlowIndicator::none) << "travelling";
    // 20 steps would close the valve; the 5 extra ones check that the travel stops at 0.
    for (int i = 0; i < 25; ++i) move_valves(h, s.elec);
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::left], 0);
    EXPECT_EQ(flow_indicator(h, s.elec, kGreenSystem, Side::left), FlowIndicator::closed);
    EXPECT_EQ(flow_indicator(h, s.elec, kGreenSystem, Side::right), FlowIndicator::open);
    h.valve[kGreenSystem][Side::left] = 1;
    // Again more updates than the 30 needed, to check the stop at the open end.
    for (int i = 0; i < 40; ++i) move_valves(h, s.elec);
    EXPECT_EQ(h.valve_travel[kGreenSystem][Side::left], 30);
    // The valve is fully open at this point, so the missing DC alone accounts for the dark
    // indicator.
    s.elec.dc_bus_powered = 0;
    EXPECT_EQ(flow_indicator(h, s.elec, kGreenSystem, Side::left), FlowIndicator::none) << "indicators dark without DC";
}

struct LowFlowCase {
    const char* name;
    EngineSystem system;
    Side side;
    std::uint16_t pressure;
    // The lamp needs exactly 1 here: a flag of 2 leaves it dark even with no pressure.
    std::uint8_t dc;
    bool lit;
};

class LowFlowLamp : public HydraulicsTest, public ::testing::WithParamInterface<LowFlowCase> {};

TEST_P(LowFlowLamp, LitBelow1400OnDc) {
    const LowFlowCase& c = GetParam();
    // The other three pumps give nothing, so a lamp that read another pump would be lit.
    h.pump_pressure = {pair<std::uint16_t>(0, 0), pair<std::uint16_t>(0, 0)};
    // Written after the zeros, so the pump under test is the one that can hold its lamp dark.
    h.pump_pressure[c.system][c.side] = c.pressure;
    s.elec.dc_bus_powered = c.dc;
    EXPECT_EQ(low_flow(h, s.elec, c.system, c.side), c.lit);
}

// Each of the four pumps is tried just below and at 1400, which catches a mixed-up system or side
// as well as a shifted limit.
INSTANTIATE_TEST_SUITE_P(Cases, LowFlowLamp,
                         ::testing::Values(LowFlowCase{"GreenLhAt1399", kGreenSystem, Side::left, 1399, 1, true},
                                           LowFlowCase{"GreenLhAt1400", kGreenSystem, Side::left, 1400, 1, false},
                                           LowFlowCase{"GreenRhAt1399", kGreenSystem, Side::right, 1399, 1, true},
                                           LowFlowCase{"GreenRhAt1400", kGreenSystem, Side::right, 1400, 1, false},
                                           LowFlowCase{"BlueLhAt1399", kBlueSystem, Side::left, 1399, 1, true},
                                           LowFlowCase{"BlueLhAt1400", kBlueSystem, Side::left, 1400, 1, false},
                                           LowFlowCase{"BlueRhAt1399", kBlueSystem, Side::right, 1399, 1, true},
                                           LowFlowCase{"BlueRhAt1400", kBlueSystem, Side::right, 1400, 1, false},
                                           LowFlowCase{"StoppedPump", kGreenSystem, Side::left, 0, 1, true},
                                           LowFlowCase{"RegulatedPump", kBlueSystem, Side::right, 2500, 1, false},
                                           LowFlowCase{"NoDcNoLamp", kGreenSystem, Side::right, 1399, 0, false},
                                           LowFlowCase{"DcFlagOtherThan1", kBlueSystem, Side::left, 0, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- YELLOW ----------------------------------------------------------------------------

struct YellowCase {
    const char* name;
    Side pump;  // pump 1 on the left
    // 1 runs the pump. 3 is a pump waiting for power: it is treated as stopped, and its pressure
    // of 300 falls to 285.
    std::uint8_t on;
    std::uint16_t contents, pressure;
    // State 0 is stopped, 1 is charging or sitting at 2500, and 2 is bleeding down. Settled is set
    // when the bleed-down begins and cleared at the cut-in, which lets the pump climb again by 30.
    std::uint8_t state, settled;
    // Green decides what happens at the top of the climb and after a stop. With green up the pump
    // sits at 2500, or keeps its pressure when stopped (1750 is enough); with green low the
    // pressure falls.
    std::uint16_t green;
    // Each pump has its own off position: 3 for the left pump and 1 for the right. In that
    // position a stopped pump holds 500; in the other pump's position it bleeds on.
    std::uint8_t selector;
    std::uint16_t expected_pressure;
    std::uint8_t expected_state, expected_settled;
};

class YellowPump : public HydraulicsTest, public ::testing::WithParamInterface<YellowCase> {};

TEST_P(YellowPump, OneUpdate) {
    const YellowCase& c = GetParam();
    h.yellow_pump_on[c.pump] = c.on;
    h.yellow_level[c.pump] = c.contents;
    h.yellow_pump_pressure[c.pump] = c.pressure;
    h.yellow_pump_state[c.pump] = c.state;
    h.yellow_pump_settled[c.pump] = c.settled;
    h.green_pressure = c.green;
    h.servo_selector = c.selector;
    // With green low a running pump cycles: from 2490 the next 30 would pass 2500, so it drops 5
    // to 2485 in state 2. At 2000 it returns to state 1 with the pressure unchanged, and the
    // update after that gives 2030. A stopped pump at its off position loses 15 from 600, is set
    // to 500 from 514 or 485, and empties from 484.
    ramp_yellow_pump(h, c.pump);
    EXPECT_EQ(h.yellow_pump_pressure[c.pump], c.expected_pressure);
    EXPECT_EQ(h.yellow_pump_state[c.pump], c.expected_state);
    EXPECT_EQ(h.yellow_pump_settled[c.pump], c.expected_settled);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, YellowPump,
    ::testing::Values(
        YellowCase{"StartingPumpClimbs30", Side::left, 1, 40, 0, 0, 0, 0, 0, 30, 1, 0},
        YellowCase{"WaitingForPowerDoesNotRun", Side::left, 3, 40, 300, 1, 0, 0, 0, 285, 0, 0},
        YellowCase{"PastItsClimbWithGreenUpItSitsAt2500", Side::right, 1, 40, 2490, 1, 0, 2500, 0, 2500, 1, 0},
        YellowCase{"PastItsClimbWithGreenLowItBleedsDown5", Side::left, 1, 40, 2490, 1, 0, 1000, 0, 2485, 2, 1},
        YellowCase{"BledDownTo2000ItCutsIn", Side::left, 1, 40, 2000, 2, 1, 1000, 0, 2000, 1, 0},
        YellowCase{"AfterCuttingInItClimbsAgain", Side::left, 1, 40, 2000, 1, 0, 1000, 0, 2030, 1, 0},
        YellowCase{"ContentsBelow20StopIt", Side::right, 1, 19, 2500, 1, 1, 1000, 0, 2485, 0, 1},
        YellowCase{"StoppedWithGreenUpKeepsItsPressure", Side::left, 0, 40, 2500, 1, 1, 1750, 0, 2500, 0, 1},
        YellowCase{"StoppedAtItsOffItFallsTowards500", Side::left, 0, 40, 600, 0, 1, 0, 3, 585, 0, 1},
        YellowCase{"AtItsOffNear500ItHolds500", Side::left, 0, 40, 514, 0, 1, 0, 3, 500, 0, 0},
        YellowCase{"AtItsOffJustAbove485ItHolds500", Side::right, 0, 40, 485, 0, 1, 0, 1, 500, 0, 0},
        YellowCase{"AtItsOffBelow485ItEmpties", Side::right, 0, 40, 484, 0, 1, 0, 1, 0, 0, 0},
        YellowCase{"TheOtherPumpsOffHoldsNothing", Side::left, 0, 40, 500, 0, 1, 0, 1, 485, 0, 1},
        YellowCase{"StoppedItFallsTo0AndRearms", Side::right, 0, 40, 10, 0, 1, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(HydraulicsTest, YellowPressureIsPump2sUnlessItHasNone) {
    // Pump 2 is given the far lower pressure, so taking the higher of the two, as green and blue
    // do, would fail here.
    h.yellow_pump_pressure = pair<std::uint16_t>(700, 10);
    // With green low the stopped pumps would bleed 15 in this update: pump 2 would empty from 10,
    // and pump 1 would read 685.
    h.green_pressure = 2500;  // the stopped pumps keep their pressures
    update_yellow_pumps(h);
    EXPECT_EQ(h.yellow_pressure, 10);
    h.yellow_pump_pressure[Side::right] = 0;
    update_yellow_pumps(h);
    EXPECT_EQ(h.yellow_pressure, 700);
}

TEST_F(HydraulicsTest, YellowLampShowsAChargingPumpOnTheStandbyBus) {
    // State 1 is charging. The lamp also needs the stand-by bus and a yellow pressure short of
    // 2500; the checks below change one of these at a time.
    h.yellow_pump_state[Side::right] = 1;
    h.yellow_pressure = 2000;
    EXPECT_FALSE(yellow_pump_lamp(h, s.elec)) << "no stand-by bus";
    s.elec.standby_bus_powered = 1;
    EXPECT_TRUE(yellow_pump_lamp(h, s.elec));
    h.yellow_pressure = 2500;
    EXPECT_FALSE(yellow_pump_lamp(h, s.elec));
    h.yellow_pressure = 2000;
    // The pressure is back at 2000, where the lamp was lit a moment ago, so the state is what puts
    // it out.
    h.yellow_pump_state[Side::right] = 2;
    EXPECT_FALSE(yellow_pump_lamp(h, s.elec)) << "bleeding down is not charging";
}

// ---- RED -------------------------------------------------------------------------------

struct SpinCase {
    const char* name;
    // Switch positions 1 and 2 both spin the motor up by 1 an update, as far as 30, provided the
    // stand-by bus is powered. Off takes 1 away down to 0. Without the bus a switched-on motor
    // keeps its speed, so 20 stays 20.
    std::uint8_t pump_switch, spin, standby;
    std::uint8_t expected;
};

class RedPumpMotor : public HydraulicsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RedPumpMotor, OneUpdate) {
    const SpinCase& c = GetParam();
    h.red_pump_switch = c.pump_switch;
    h.red_pump_spin = c.spin;
    s.elec.standby_bus_powered = c.standby;
    spin_red_pump(h, s.elec);
    EXPECT_EQ(h.red_pump_spin, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RedPumpMotor,
                         ::testing::Values(SpinCase{"Position1SpinsUp", 1, 0, 1, 1},
                                           SpinCase{"Position2SpinsUp", 2, 24, 1, 25},
                                           SpinCase{"FullSpeedIs30", 2, 30, 1, 30},
                                           SpinCase{"WithoutTheBusItCoasts", 1, 20, 0, 20},
                                           SpinCase{"OffSpinsDown", 0, 20, 1, 19},
                                           SpinCase{"OffAndStopped", 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct BrakeDemandCase {
    const char* name;
    // The ground flag must be exactly 1.0; 0.9999999 does not count. The pedal must be above 8000,
    // and a set parking brake prevents a demand.
    double on_ground, pedal, parking_brake;
    // 0 is no demand, 1 a new one and 2 one the red pump has already served. Keeping 2 while the
    // pedals are held makes one long press cost pressure once; releasing them to 100 clears it for
    // the next press.
    std::uint8_t demand;
    std::uint8_t expected;
};

class BrakeDemand : public HydraulicsTest, public ::testing::WithParamInterface<BrakeDemandCase> {};

TEST_P(BrakeDemand, OneUpdate) {
    const BrakeDemandCase& c = GetParam();
    h.brake_demand = c.demand;
    // A NaN pedal leaves a demand of 2 in place, so it must neither raise nor clear one. Clearing
    // therefore has to be a test that NaN fails, and not simply the opposite of heavy braking.
    detect_brake_demand(
        h, RedPumpHost{.on_ground = c.on_ground, .brake_pedal = c.pedal, .parking_brake = c.parking_brake});
    EXPECT_EQ(h.brake_demand, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BrakeDemand,
    ::testing::Values(BrakeDemandCase{"HeavyBrakingOnTheGround", 1.0, 8001, 0, 0, 1},
                      BrakeDemandCase{"AtTheThresholdItIsNotHeavy", 1.0, 8000, 0, 0, 0},
                      BrakeDemandCase{"InFlight", 0.0, 9000, 0, 0, 0},
                      BrakeDemandCase{"GroundFlagNotExactlyOne", 0.9999999, 9000, 0, 0, 0},
                      BrakeDemandCase{"ParkingBrakeSet", 1.0, 9000, 1, 0, 0},
                      BrakeDemandCase{"HandledDemandStaysHandledWhileHeld", 1.0, 9000, 0, 2, 2},
                      BrakeDemandCase{"ReleasingThePedalsClearsIt", 1.0, 100, 0, 2, 0},
                      BrakeDemandCase{"NaNPedalChangesNothing", 1.0, kNaN, 0, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct RedRampCase {
    const char* name;
    // At 30 the pump runs. At 24 it counts as stopped, though the motor is still turning: the
    // pressure stays, while state and settled go to 0.
    std::uint8_t spin;
    std::uint16_t pressure;
    std::uint8_t settled, demand;
    // The gear hold needs the emergency lever out and the gear on its way: 8000 qualifies, 16100
    // counts as down and ends the hold. Gear at 8000 with the lever in gives no hold.
    double gear;
    std::uint8_t gear_lever, flaps_moving;
    // Matters here for a stopped pump with a new braking demand. At 1749 red serves it; at 1750
    // green does, and the demand stays at 1.
    std::uint16_t green;
    std::uint16_t expected_pressure;
    // An expected state of 7 means the ramp did not write the state at all, as when a hold is
    // reached or braking takes its share.
    std::uint8_t expected_state, expected_settled, expected_demand;
};

class RedPumpRamp : public HydraulicsTest, public ::testing::WithParamInterface<RedRampCase> {};

TEST_P(RedPumpRamp, OneUpdate) {
    const RedRampCase& c = GetParam();
    h.red_pump_spin = c.spin;
    h.red_pressure = c.pressure;
    h.red_pump_settled = c.settled;
    h.red_pump_state = 7;  // so that a state left alone shows
    h.brake_demand = c.demand;
    h.emergency_gear_lever = c.gear_lever;
    h.flaps_moving = c.flaps_moving;
    // With the emergency flap lever out, a flap check under way and not yet due.
    h.emergency_flaps_lever = c.flaps_moving;
    h.flaps_check_armed = 1;
    h.flaps_check_tick = std::numeric_limits<std::uint32_t>::max();
    h.green_pressure = c.green;
    // Unsettled, 2470 gains 30 and reaches 2500; from 2471 that would pass 2500, so the pump
    // settles and gains 15 instead, giving 2486. Settled, it moves by 15 and is set to 2500 when
    // closer than that. Under a hold it falls by 50 towards 1500 for gear or 1000 for flaps, and
    // recharges by 15 from below. A new braking demand takes 50 once; from 40 that stops at 0.
    ramp_red_pump(h, RedPumpHost{.gear = c.gear});
    EXPECT_EQ(h.red_pressure, c.expected_pressure);
    EXPECT_EQ(h.red_pump_state, c.expected_state);
    EXPECT_EQ(h.red_pump_settled, c.expected_settled);
    EXPECT_EQ(h.brake_demand, c.expected_demand);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RedPumpRamp,
    ::testing::Values(
        //          name                             spin  p     set dem gear  lev mov green   p    st set dem
        RedRampCase{"UnsettledPumpCharges30", 30, 2470, 0, 0, 0, 0, 0, 0, 2500, 1, 0, 0},
        RedRampCase{"PastItsClimbItSettlesAndHolds2500", 30, 2471, 0, 0, 0, 0, 0, 0, 2486, 1, 1, 0},
        RedRampCase{"Holds2500Within15", 30, 2490, 1, 0, 0, 0, 0, 0, 2500, 0, 1, 0},
        RedRampCase{"Above2515ItRelieves15", 30, 2530, 1, 0, 0, 0, 0, 0, 2515, 0, 1, 0},
        RedRampCase{"EmergencyGearRunningTakesItDownTo1500", 30, 2500, 1, 0, 8000, 1, 0, 0, 2450, 2, 1, 0},
        RedRampCase{"EmergencyGearHolds1500", 30, 1520, 1, 0, 8000, 1, 0, 0, 1500, 7, 1, 0},
        RedRampCase{"EmergencyGearRecharges15", 30, 1470, 1, 0, 8000, 1, 0, 0, 1485, 1, 1, 0},
        RedRampCase{"GearDownEndsTheGearHold", 30, 2400, 1, 0, 16100, 1, 0, 0, 2415, 1, 1, 0},
        RedRampCase{"GearLeverInWithGearMovingIsNoHold", 30, 2500, 1, 0, 8000, 0, 0, 0, 2500, 0, 1, 0},
        RedRampCase{"EmergencyFlapsTakeItDownTo1000", 30, 1050, 1, 0, 0, 0, 1, 0, 1000, 2, 1, 0},
        RedRampCase{"EmergencyFlapsHold1000", 30, 990, 1, 0, 0, 0, 1, 0, 1000, 7, 1, 0},
        RedRampCase{"EmergencyFlapsRecharge15", 30, 985, 1, 0, 0, 0, 1, 0, 1000, 1, 1, 0},
        RedRampCase{"HeavyBrakingTakes50Once", 30, 2500, 1, 1, 0, 0, 0, 0, 2450, 7, 1, 2},
        RedRampCase{"AHandledDemandDoesNotStopTheRecharge", 30, 2000, 0, 2, 0, 0, 0, 0, 2015, 1, 1, 2},
        RedRampCase{"StoppedPumpIdles", 24, 2500, 1, 0, 0, 0, 0, 0, 2500, 0, 0, 0},
        RedRampCase{"StoppedPumpTakesBrakingWithGreenLow", 0, 40, 1, 1, 0, 0, 0, 1749, 0, 0, 0, 2},
        RedRampCase{"StoppedPumpLeavesBrakingToGreen", 0, 2500, 1, 1, 0, 0, 0, 1750, 2500, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(HydraulicsTest, RedPumpNeedsContentsToRun) {
    h.red_pump_spin = 30;
    // The motor is at full speed, so the contents of 19 are what keep the pump from charging. The
    // pressure stays where it was, as with a stopped motor.
    h.red_level = 19;
    h.red_pressure = 1000;
    ramp_red_pump(h, {});
    EXPECT_EQ(h.red_pressure, 1000);
    EXPECT_EQ(h.red_pump_state, 0);
}

TEST_F(HydraulicsTest, RedLampShowsThePumpShortOfItsPressure) {
    s.elec.standby_bus_powered = 1;
    h.red_pump_switch = 1;
    h.red_pump_state = 1;
    h.red_pressure = 2499;
    EXPECT_TRUE(red_pump_lamp(h, s.elec));
    h.red_pressure = 2500;
    EXPECT_FALSE(red_pump_lamp(h, s.elec));
    // In state 2 the red lamp can still be lit, unlike the yellow one, which goes dark as soon as
    // its pump bleeds down.
    h.red_pump_state = 2;
    h.red_pressure = 1999;
    EXPECT_TRUE(red_pump_lamp(h, s.elec));
    // State and pressure still call for the lamp, so the switch alone puts it out.
    h.red_pump_switch = 0;
    EXPECT_FALSE(red_pump_lamp(h, s.elec)) << "switched off";
    h.red_pump_switch = 2;
    s.elec.standby_bus_powered = 0;
    EXPECT_FALSE(red_pump_lamp(h, s.elec)) << "no stand-by bus";
}

}  // namespace
}  // namespace acpx
