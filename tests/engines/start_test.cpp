// Engine start and relight as functions of their inputs: the start circuit's supply, the
// start conditions of a ground start, the cycle's end at 40 % N2 and at its time-out,
// and the relight conditions.
#include "systems/engines/start.h"

#include <gtest/gtest.h>

#include <limits>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// These tests call the start and relight functions directly, with no gauges, on a global state
// that the fixture resets before each test. The start button only records a request for the
// selected engine; run_start_cycle then checks the conditions at each update, arms an end tick,
// and returns whether the starter turns. The start voltage is computed separately and stored, so
// it has to be up to date before a cycle runs. Relight is a plain condition on host readings, the
// DC bus and the press counter, independent of the start panel. Engines are passed as index 0 or
// 1, while the state fields are numbered 1 and 2.
class EngineStart : public ::testing::Test {
protected:
    EngineStart() { g_state = SystemsState{}; }
    // Ground power on a live DC bus, master on, fuel selected: every start condition.
    void ready_to_start() {
        s.elec.ext_power_on = 1;
        s.elec.dc_bus_powered = 1;
        s.eng.start_master = 1;
        s.fuel.engine_tank[kEngine1] = 2;
        s.fuel.engine_tank[kEngine2] = 3;
        // Comes after the supply is set because it derives the stored voltage from it, here 112
        // from ground power. The cycle reads the stored value, so a test that changes the supply
        // later keeps 112 unless it calls this again.
        update_start_voltage(s);
    }
    SystemsState& s = g_state;
    Eng& e = g_state.eng;
    // Starting well above zero lets the cases place an end tick at or just after the current one.
    StartHostReadings host{.tick = 1000};
};

// ---- Start voltage ----------------------------------------------------------------

struct VoltageCase {
    const char* name;
    std::uint8_t ext_power, battery_selector;
    // Signed, so that an overdrawn battery can be represented and tested.
    std::int16_t charge;
    std::uint8_t expected;
};

class StartVoltage : public EngineStart, public ::testing::WithParamInterface<VoltageCase> {};

TEST_P(StartVoltage, ComesFromGroundPowerOrTheBatteries) {
    const VoltageCase& c = GetParam();
    s.elec.ext_power_on = c.ext_power;
    s.elec.battery_selector = c.battery_selector;
    s.elec.battery_charge = c.charge;
    update_start_voltage(s);
    EXPECT_EQ(e.start_voltage, c.expected);
}

// Ground power wins over the batteries, giving 112 even with the selector at 2. Without it the
// batteries give 130, but only at position 2 and with a charge above zero: a charge of 1 is
// enough, 0 and -5 give nothing.
INSTANTIATE_TEST_SUITE_P(Cases, StartVoltage,
                         ::testing::Values(VoltageCase{"GroundPower", 1, 1, 1800, 112},
                                           VoltageCase{"GroundPowerOverBatteries", 1, 2, 1800, 112},
                                           VoltageCase{"BatteriesAtPosition2WithCharge", 0, 2, 1, 130},
                                           VoltageCase{"BatteriesAtPosition2Empty", 0, 2, 0, 0},
                                           VoltageCase{"BatteriesAtPosition2Overdrawn", 0, 2, -5, 0},
                                           VoltageCase{"BatteriesUp", 0, 1, 1800, 0},
                                           VoltageCase{"BatteriesMiddle", 0, 0, 1800, 0}));

// ---- The start button ------------------------------------------------------------

TEST_F(EngineStart, StartButtonAsksForTheSelectedEngineOnly) {
    // Values other than 1 and 2 must request nothing, including ones the selector never shows. No
    // master, supply or fuel is set, which shows that the button does not check them.
    for (int selector : {0, 3, 255}) {
        e.start_selector = static_cast<std::uint8_t>(selector);
        press_start_button(s);
        EXPECT_EQ(e.start_request1 + e.start_request2, 0) << "selector " << selector;
    }
    e.start_selector = 1;
    press_start_button(s);
    EXPECT_EQ(e.start_request1, 1);
    EXPECT_EQ(e.start_request2, 0);
    e.start_selector = 2;
    press_start_button(s);
    EXPECT_EQ(e.start_request2, 1);
}

// ---- One update of a ground start -------------------------------------------------

struct CycleCase {
    const char* name;
    // Changes one thing in an otherwise complete start, so the outcome can be put down to that
    // change.
    void (*setup)(SystemsState&, StartHostReadings&);
    // The return value of run_start_cycle: whether the starter turns in this update. It can differ
    // from the running flag, which follows the cycle.
    bool engaged;
    std::uint8_t request, armed, running;
};

class StartCycle : public EngineStart, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(StartCycle, OneUpdate) {
    const CycleCase& c = GetParam();
    ready_to_start();
    e.start_request1 = 1;
    // Must run after ready_to_start and the request, or those would overwrite what the case sets.
    c.setup(s, host);
    EXPECT_EQ(run_start_cycle(s, 0, host), c.engaged);
    EXPECT_EQ(e.start_request1, c.request);
    EXPECT_EQ(e.start_timer_armed1, c.armed);
    EXPECT_EQ(e.starter_running1, c.running);
    // All three fields of the second engine are added up, so a single check catches a write to the
    // wrong engine.
    EXPECT_EQ(e.start_request2 + e.start_timer_armed2 + e.starter_running2, 0) << "engine 2 untouched";
}

void nothing(SystemsState&, StartHostReadings&) {}
void master_off(SystemsState& s, StartHostReadings&) { s.eng.start_master = 0; }
void dc_dead(SystemsState& s, StartHostReadings&) { s.elec.dc_bus_powered = 0; }
void no_voltage(SystemsState& s, StartHostReadings&) { s.eng.start_voltage = 0; }
// One below the 112 that ground power supplies, which is the lowest voltage accepted.
void voltage_111(SystemsState& s, StartHostReadings&) { s.eng.start_voltage = 111; }
void no_request(SystemsState& s, StartHostReadings&) { s.eng.start_request1 = 0; }
void no_fuel(SystemsState& s, StartHostReadings&) { s.fuel.engine_tank[kEngine1] = 0; }
void n2_40(SystemsState&, StartHostReadings& h) { h.n2[0] = 40; }
void n2_above_40(SystemsState&, StartHostReadings& h) { h.n2[0] = 40.01; }
void other_engine_running(SystemsState&, StartHostReadings& h) { h.n2[1] = 95; }
// A comparison with NaN is false, so the test for more than 40 does not end the cycle.
void n2_nan(SystemsState&, StartHostReadings& h) { h.n2[0] = kNaN; }
void n2_inf(SystemsState&, StartHostReadings& h) { h.n2[0] = kInf; }
void running_one_tick_left(SystemsState& s, StartHostReadings& h) {
    s.eng.start_timer_armed1 = 1;
    s.eng.starter_running1 = 1;
    // The end tick is exclusive: at tick 1000 with an end of 1001 the cycle still runs.
    s.eng.start_end_tick1 = h.tick + 1;
}
void running_timed_out(SystemsState& s, StartHostReadings& h) {
    s.eng.start_timer_armed1 = 1;
    s.eng.starter_running1 = 1;
    // Here the current tick equals the end tick, which already counts as timed out.
    s.eng.start_end_tick1 = h.tick;
}
void running_master_off(SystemsState& s, StartHostReadings& h) {
    // Starts from a cycle that still has time left, so only the master can be what ends it.
    running_one_tick_left(s, h);
    s.eng.start_master = 0;
}

// The columns after the setup are the return value, then request, armed and running. A lost
// condition or a time-out returns false and clears all three at once. Passing 40 percent also
// clears them but returns true, as the starter turns in that last update. Without fuel the cycle
// stays armed and running while the return value is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartCycle,
    ::testing::Values(CycleCase{"AllConditionsArmAndEngage", nothing, true, 1, 1, 1},
                      CycleCase{"MasterOffDropsTheRequest", master_off, false, 0, 0, 0},
                      CycleCase{"DeadDcBusDropsTheRequest", dc_dead, false, 0, 0, 0},
                      CycleCase{"NoStartVoltageDropsTheRequest", no_voltage, false, 0, 0, 0},
                      CycleCase{"StartVoltageBelow112DropsTheRequest", voltage_111, false, 0, 0, 0},
                      CycleCase{"NoRequestNoCycle", no_request, false, 0, 0, 0},
                      CycleCase{"NoFuelRunsTheCycleWithoutTheStarter", no_fuel, false, 1, 1, 1},
                      CycleCase{"AtExactly40PercentTheStarterStaysOn", n2_40, true, 1, 1, 1},
                      CycleCase{"Above40PercentTheStarterLetsGoAfterItsLastTurn", n2_above_40, true, 0, 0, 0},
                      CycleCase{"TheOtherEnginesN2DoesNotEndIt", other_engine_running, true, 1, 1, 1},
                      CycleCase{"NaNN2DoesNotEndIt", n2_nan, true, 1, 1, 1},
                      CycleCase{"InfiniteN2EndsIt", n2_inf, true, 0, 0, 0},
                      CycleCase{"LastTickOfTheCycleStillTurns", running_one_tick_left, true, 1, 1, 1},
                      CycleCase{"TimedOutCycleEnds", running_timed_out, false, 0, 0, 0},
                      CycleCase{"MasterOffEndsARunningCycle", running_master_off, false, 0, 0, 0}));

TEST_F(EngineStart, CycleLasts990TicksThenEnds) {
    ready_to_start();
    e.start_selector = 2;
    press_start_button(s);
    int turns = 0;
    // The upper bound keeps the loop finite if the request were never cleared.
    for (std::uint32_t t = 0; t < 2000 && e.start_request2 == 1; ++t) {
        host.tick = 1000 + t;
        if (run_start_cycle(s, 1, host)) ++turns;
    }
    EXPECT_EQ(turns, 990);
    // Armed at tick 1000, the cycle ends at 1000 + 990 = 1990. The starter turns at ticks 1000 to
    // 1989, and the call at 1990 ends it.
    EXPECT_EQ(e.start_end_tick2, 1990u);
    EXPECT_EQ(e.starter_running2, 0);
}

TEST_F(EngineStart, MovingTheSelectorDoesNotEndACycle) {
    ready_to_start();
    e.start_selector = 1;
    press_start_button(s);
    ASSERT_TRUE(run_start_cycle(s, 0, host));
    // The selector counts when the button is pressed; after that the request alone carries the
    // cycle.
    e.start_selector = 0;
    ++host.tick;
    EXPECT_TRUE(run_start_cycle(s, 0, host));
    EXPECT_EQ(e.starter_running1, 1);
}

TEST_F(EngineStart, CycleArmedAtTheLastTicksSaturatesAndEndsAtOnce) {
    ready_to_start();
    e.start_request1 = 1;
    // Adding 990 here would wrap round to 979, an end tick far in the past. The sum is held at the
    // largest value instead, so the cycle ends when the tick reaches it, ten ticks later.
    host.tick = std::numeric_limits<std::uint32_t>::max() - 10;
    EXPECT_TRUE(run_start_cycle(s, 0, host));
    EXPECT_EQ(e.start_end_tick1, std::numeric_limits<std::uint32_t>::max());
    host.tick = std::numeric_limits<std::uint32_t>::max();
    EXPECT_FALSE(run_start_cycle(s, 0, host));
    EXPECT_EQ(e.start_request1, 0);
}

// ---- Relight ----------------------------------------------------------------------

struct RelightCase {
    const char* name;
    double airspeed, n2_self, n2_other;
    // The press is a counter, and any value above zero counts as held; 200 works as well as 1.
    std::uint8_t press, dc;
    bool engaged;
};

class Relight : public EngineStart, public ::testing::WithParamInterface<RelightCase> {};

TEST_P(Relight, NeedsAirspeedDcAWindmillingEngineAndTheOtherRunning) {
    const RelightCase& c = GetParam();
    s.elec.dc_bus_powered = c.dc;
    host.airspeed = c.airspeed;
    // Runs each case for both engines by swapping the readings. Both press counters are rewritten
    // in each pass, so nothing is left over from the first engine.
    for (int engine : {0, 1}) {
        host.n2[engine] = c.n2_self;
        host.n2[1 - engine] = c.n2_other;
        e.relight_press1 = engine == 0 ? c.press : 0;
        e.relight_press2 = engine == 1 ? c.press : 0;
        EXPECT_EQ(relight_engaged(s, engine, host), c.engaged) << "engine " << engine + 1;
        EXPECT_FALSE(relight_engaged(s, 1 - engine, host)) << "the other control is not held";
    }
}

// The first row sits exactly on all three limits: 150 airspeed, 12 for the own N2 and 80 for the
// other engine's. Later rows fall just short of one limit each. NaN fails because its comparisons
// are false, while an infinite airspeed passes like any high one.
INSTANTIATE_TEST_SUITE_P(Cases, Relight,
                         ::testing::Values(RelightCase{"At150Knots", 150, 12, 80, 1, 1, true},
                                           RelightCase{"At149Knots", 149.99, 12, 80, 1, 1, false},
                                           RelightCase{"ControlHeldLong", 300, 30, 95, 200, 1, true},
                                           RelightCase{"ControlNotHeld", 300, 30, 95, 0, 1, false},
                                           RelightCase{"NoDc", 300, 30, 95, 1, 0, false},
                                           RelightCase{"EngineBelowWindmillSpeed", 300, 11.99, 95, 1, 1, false},
                                           RelightCase{"OtherEngineBelow80", 300, 30, 79.99, 1, 1, false},
                                           RelightCase{"NaNAirspeed", kNaN, 30, 95, 1, 1, false},
                                           RelightCase{"InfiniteAirspeed", kInf, 30, 95, 1, 1, true},
                                           RelightCase{"NaNN2", 300, kNaN, 95, 1, 1, false}));

TEST_F(EngineStart, RelightIgnoresTheStartPanel) {
    // Selector off, master off, no start voltage, no fuel selected.
    s.elec.dc_bus_powered = 1;
    // Replaces the whole set of readings, including the tick, so nothing remains of the fixture's
    // values.
    host = {.tick = 5, .n2 = {20, 90}, .airspeed = 250};
    e.relight_press1 = 5;
    EXPECT_TRUE(relight_engaged(s, 0, host));
}

}  // namespace
}  // namespace acpx
