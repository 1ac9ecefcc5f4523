// The batteries over host time: the three discharge rates, charging with its taper, rate
// changes on a running clock, and the clocks' behaviour over long or backward host time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "module/state.h"
#include "systems/electrical/dc_network.h"
#include "tests/cases.h"

namespace acpx {
namespace {

class Battery : public ::testing::Test {
protected:
    Battery() {
        g_state = SystemsState{};
        host.on_ground = 1.0;
    }
    // One update of the DC network at host time t.
    void at(double t) {
        host.time = t;
        update_dc_network(s, host);
    }
    void generators_running() { host.n2 = pair(60.0, 60.0); }
    // Generators already on line at the first update, as after a running start.
    void generators_on_line() {
        generators_running();
        e.gen_online = pair<std::uint8_t>(1, 1);
    }
    // Generators on line and the charge clock started at t = 1 from `charge`.
    void charging_from(std::int16_t charge) {
        e.battery_charge = charge;
        generators_on_line();
        at(1);
    }
    void generators_stopped() { host.n2 = pair(0.0, 0.0); }

    SystemsState& s = g_state;
    Elec& e = g_state.elec;
    DcHostReadings host;
};

struct DischargeCase {
    const char* name;
    std::uint8_t battery_selector;
    std::uint8_t starter_running;
    std::uint8_t tadg_powered;
    int current;
    double empty_after;
};

class Discharge : public Battery, public ::testing::WithParamInterface<DischargeCase> {};

TEST_P(Discharge, EmptiesFromFullAtItsRate) {
    const DischargeCase& c = GetParam();
    e.battery_selector = c.battery_selector;
    s.eng.starter_running1 = c.starter_running;
    e.tadg_powered = c.tadg_powered;
    at(1000);
    EXPECT_EQ(e.battery_current, c.current);
    EXPECT_EQ(e.discharge_clock_running, 1);
    EXPECT_EQ(e.charge_clock_start, 1000u);
    EXPECT_EQ(e.battery_charge, 1800);

    at(1000 + c.empty_after / 2);
    EXPECT_EQ(e.battery_charge, 900);
    EXPECT_EQ(e.norm_batt_bus_powered, 1);
    at(1000 + c.empty_after - 3);
    EXPECT_GT(e.battery_charge, 0);
    EXPECT_EQ(e.dc_bus_powered, 1);

    at(1000 + c.empty_after);
    EXPECT_EQ(e.battery_charge, 0);
    EXPECT_EQ(e.charge_clock_elapsed, static_cast<std::uint32_t>(c.empty_after));
    EXPECT_EQ(e.norm_batt_bus_powered, 0);
    EXPECT_EQ(e.standby_bus_powered, 0);
    EXPECT_EQ(e.dc_bus_powered, 0);

    at(1000 + 10 * c.empty_after);
    EXPECT_EQ(e.battery_charge, 0) << "an empty battery stays at 0, never below";
}

INSTANTIATE_TEST_SUITE_P(Rates, Discharge,
                         ::testing::Values(DischargeCase{"StarterOnBatteries", 2, 1, 1, -120, 600},
                                           DischargeCase{"GyroPlatformSupplied", 1, 0, 1, -50, 1800},
                                           DischargeCase{"GyroPlatformOff", 1, 0, 0, -10, 5400}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Battery, StarterDrawsOnlyWithoutGroundPowerAndOnTheDownSelector) {
    s.eng.starter_running2 = 1;
    at(0);
    EXPECT_EQ(e.battery_current, -50) << "selector up: the starter load is not on these batteries";
    e.battery_selector = 2;
    at(1);
    EXPECT_EQ(e.battery_current, -120);
    e.ext_power_on = 1;  // DC ground power takes the starter
    at(2);
    EXPECT_EQ(e.battery_current, -50);
}

TEST_F(Battery, SwitchingRateKeepsTheClockAndJumpsTheCharge) {
    at(0);
    at(600);
    EXPECT_EQ(e.battery_charge, 1200);  // 600 s at 50 A
    e.tadg_powered = 0;
    at(600);
    EXPECT_EQ(e.battery_current, -10);
    EXPECT_EQ(e.charge_clock_start, 0u) << "the clock is not restarted";
    EXPECT_EQ(e.battery_charge, 1600);  // capacity - 600 / 3
    at(900);
    EXPECT_EQ(e.battery_charge, 1500);
}

TEST_F(Battery, ChargesOneUnitASecondThenTapersToFull) {
    charging_from(1000);
    at(100);
    EXPECT_EQ(e.battery_current, 50);
    EXPECT_EQ(e.charge_clock_running, 1);
    EXPECT_EQ(e.charge_at_clock_start, 1000);
    for (int t = 101; t <= 1000; ++t) {
        const int before = e.battery_charge;
        at(t);
        ASSERT_EQ(e.battery_current, before > 1750 ? 1800 - before : 50) << "at " << t;
        ASSERT_LE(e.battery_charge, 1800);
        if (before < 1800) {
            ASSERT_EQ(e.battery_charge, before + 1) << "at " << t;
        }
    }
    EXPECT_EQ(e.battery_charge, 1800);
    EXPECT_EQ(e.battery_current, 0);
    EXPECT_EQ(e.norm_battery_ammeter, 0);
}

TEST_F(Battery, NewDischargeRestartsFromTheCapacity) {
    at(0);
    at(900);
    EXPECT_EQ(e.battery_charge, 900);
    generators_running();
    at(901);  // the generators come on line: last second of discharge
    at(902);  // charging from 899
    at(1002);
    EXPECT_EQ(e.battery_charge, 999);
    generators_stopped();
    at(1003);  // the generators drop off line
    at(1004);
    EXPECT_EQ(e.battery_charge, 1800);
    at(1104);
    EXPECT_EQ(e.battery_charge, 1700) << "full capacity less 100 s at 50 A";
}

TEST_F(Battery, MasterOffHoldsTheChargeAndTheClocks) {
    at(0);
    at(300);
    ASSERT_EQ(e.battery_charge, 1500);
    e.master_switch = 0;
    for (double t : {301.0, 1000.0, 5000.0}) {
        at(t);
        EXPECT_EQ(e.battery_current, 0);
        EXPECT_EQ(e.battery_charge, 1500);
        EXPECT_EQ(e.discharge_clock_running, 1);
        EXPECT_EQ(e.charge_clock_start, 0u);
        EXPECT_EQ(e.norm_batt_bus_powered, 0);
        EXPECT_EQ(e.dc_bus_powered, 0);
    }
}

TEST_F(Battery, MiddleSelectorLeavesOneBatteryAndFreezesTheStandbyAmmeter) {
    at(0);
    EXPECT_EQ(e.standby_battery_ammeter, -50);
    e.battery_selector = 0;
    e.tadg_powered = 0;
    at(10);
    EXPECT_EQ(e.standby_batteries_on, 0);
    EXPECT_EQ(e.norm_battery_ammeter, -10);
    EXPECT_EQ(e.standby_battery_ammeter, -50) << "keeps its last reading";
    EXPECT_EQ(e.battery_capacity, 0u) << "reads 0 until the next update";
    EXPECT_EQ(e.battery_charge, 900 - 10 / 3);
    e.battery_selector = 2;
    at(20);
    EXPECT_EQ(e.battery_capacity, 1800u);
}

// ---- Long, backward and absurd host time -----------------------------------------

TEST_F(Battery, ChargeClockRunningOnPastFullNeverOverflowsTheCharge) {
    charging_from(1790);
    at(2);  // charging from 1790
    // The panel window stays closed for a day; the charge clock runs on.
    at(2 + 86400);
    EXPECT_EQ(e.battery_charge, 1800);
    at(3 + 86400);
    EXPECT_EQ(e.battery_current, 0);
    EXPECT_EQ(e.battery_charge, 1800);
}

TEST_F(Battery, ChargeClockAcrossALongMasterOffStopsAtFull) {
    charging_from(1000);
    at(2);
    e.master_switch = 0;
    at(3);
    at(40000);  // charge at start + elapsed would pass the 16-bit range
    e.master_switch = 2;
    at(40001);
    EXPECT_EQ(e.battery_charge, 1800);
    at(40002);
    EXPECT_EQ(e.battery_current, 0);
}

TEST_F(Battery, HostTimeSetBackCountsAsNoElapsedTime) {
    at(5000);
    at(5600);
    ASSERT_EQ(e.battery_charge, 1200);
    at(100);  // the host's clock goes back before the clock's start
    EXPECT_EQ(e.charge_clock_elapsed, 0u);
    EXPECT_GE(e.battery_charge, 0);
    EXPECT_LE(e.battery_charge, 1800);
}

TEST_F(Battery, DischargeAtTheStartersRateNeverGoesBelowEmpty) {
    e.battery_selector = 2;
    s.eng.starter_running1 = 1;
    at(0);
    at(601);  // 1800 - 3 * 601 is negative
    EXPECT_EQ(e.battery_charge, 0);
    at(4.0e9);  // elapsed near the 32-bit limit: 3 x elapsed must not wrap
    EXPECT_EQ(e.battery_charge, 0);
}

TEST_F(Battery, AbsurdHostTimesLeaveTheModelInRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (bool charging : {false, true}) {
        g_state = SystemsState{};
        e.battery_charge = 1000;
        if (charging) generators_on_line();
        at(0);
        for (double t : {nan, inf, -inf, 1e300, -1e300, 4294967296.0, -1.0, nan, 12.5}) {
            at(t);
            ASSERT_GE(e.battery_charge, 0) << t;
            ASSERT_LE(e.battery_charge, 1800) << t;
        }
    }
}

}  // namespace
}  // namespace acpx
