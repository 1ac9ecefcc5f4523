// The DC network as a function of its inputs: which buses, distribution panels and radio
// supplies are live, the generators and their ammeters, the voltmeter, and ground power.
#include "systems/electrical/dc_network.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// Runs the DC network on hand-made inputs and checks what it leaves in the electrical state. A
// test writes switches and sources into e and the aircraft's readings into host, calls settle() or
// update_ground_power(), then reads the results back from e. The parameterised classes below
// derive from this fixture, so each table row becomes a test of its own, while the TEST_F cases
// use it directly where a sequence of steps matters. The state under test is the global g_state,
// so it has to be reset before each test.
class DcNetwork : public ::testing::Test {
protected:
    // g_state outlives a test, so it goes back to its defaults here; otherwise switches and
    // latches would leak from one test into the next. It is assigned in place, which keeps s and
    // e, bound before this body runs, valid. The aircraft starts on the ground, and rows that need
    // it in flight change host.
    DcNetwork() {
        g_state = SystemsState{};
        host.on_ground = 1.0;
    }
    // Runs the network twice, as two frames: the battery current uses the generators of
    // the update before.
    void settle() {
        // Ground power is decided first in each pass, so the network that follows works from the
        // connection of the same frame. host is not touched in between: no time goes by, and the
        // second pass differs only through the state the first one left behind.
        update_ground_power(e, host);
        update_dc_network(s, host);
        update_ground_power(e, host);
        update_dc_network(s, host);
    }
    // A battery run flat long ago: the discharge clock started at 0, the host is far on.
    void empty_battery() {
        // The charge is set together with its clock. With the clock running since 0 and host.time
        // at 1e6, the battery has been discharging for 1e6 units of time, so the updates in
        // settle() must leave it empty; Buses asserts that they do.
        e.battery_charge = 0;
        e.discharge_clock_running = 1;
        e.charge_clock_start = 0;
        host.time = 1e6;
    }
    SystemsState& s = g_state;
    Elec& e = g_state.elec;
    DcHostReadings host;
};

// ---- Buses, panels and radios ----------------------------------------------------

struct Supplies {
    // The table rows and the value built in Buses fill these fields by position, so their order
    // must stay in step with both. pp21_22 holds one expected value for two panels.
    int gen_bus, norm_bus, standby_bus, dc, pp31, pp32, pp41, pp42, pp21_22, radio1, radio2;
    // Compares field by field, so a field added above joins the check by itself, while operator<<
    // has to be extended by hand.
    bool operator==(const Supplies&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both sides of a failed comparison
// with it. The radio digits stand side by side: "radios 10" means the first is live and the second
// is not.
std::ostream& operator<<(std::ostream& os, const Supplies& v) {
    return os << "gen " << v.gen_bus << " norm " << v.norm_bus << " stby " << v.standby_bus << " dc " << v.dc
              << " pp31 " << v.pp31 << " pp32 " << v.pp32 << " pp41 " << v.pp41 << " pp42 " << v.pp42 << " pp21/22 "
              << v.pp21_22 << " radios " << v.radio1 << v.radio2;
}

// battery_selector is 0 in the middle and 2 when down; bus_selector is 1 for the normal bus and 2
// for the alternate one. In SelectorMiddleAltBus, essential DC is therefore dead although the
// normal battery bus is live: it is taken from the stand-by bus, which has no batteries on it.
struct SupplyCase {
    const char* name;
    std::uint8_t master, battery_selector, bus_selector;
    double n2_left, n2_right;
    bool ground_power, airborne;
    // Only zero or not zero counts. Zero calls empty_battery(); 1800 is not copied into the state,
    // which then keeps its default charge.
    std::int16_t charge;
    Supplies expected;
};

// The parameter interface is mixed in here and not in DcNetwork, so the TEST_F cases can use that
// fixture without a parameter.
class Buses : public DcNetwork, public ::testing::WithParamInterface<SupplyCase> {};

// pp32 is the column that tells the sources apart: two generators light it in flight but not when
// parked, one generator in flight does not, and a DC ground unit lights it on the ground. On
// batteries alone the first radio can be live, but the second cannot.
TEST_P(Buses, FollowTheirSources) {
    const SupplyCase& c = GetParam();
    e.master_switch = c.master;
    e.battery_selector = c.battery_selector;
    e.battery_bus_selector = c.bus_selector;
    if (c.charge == 0) empty_battery();
    host.n2 = pair(c.n2_left, c.n2_right);
    e.ground_power_requested = c.ground_power ? 1 : 0;
    // Both readings have to change. The GroundPower table accepts a radio altitude of 2 with the
    // ground flag clear, so clearing the flag alone would not be sure to make the aircraft
    // airborne.
    if (c.airborne) {
        host.on_ground = 0.0;
        host.radio_altitude = 1000;
    }
    settle();
    // Checks the set-up after the two passes. It is an ASSERT because, with the battery in the
    // wrong state, the bus comparison below would blame the wrong thing.
    ASSERT_EQ(e.battery_charge > 0, c.charge > 0);
    const Supplies got{e.gen_bus_powered,
                       e.norm_batt_bus_powered,
                       e.standby_bus_powered,
                       e.dc_bus_powered,
                       e.pp31_powered,
                       e.pp32_powered,
                       e.pp4_powered[Side::left],
                       e.pp4_powered[Side::right],
                       e.pp2_powered[Side::left],
                       e.radio_powered[Side::left],
                       e.radio_powered[Side::right]};
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(e.pp2_powered[Side::left], e.pp2_powered[Side::right]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Combinations, Buses, ::testing::Values(
    //         name                          mstr sel bus  n2L  n2R  gpu    air    charge  gen nrm sby dc 31 32 41 42 21 r1 r2
    SupplyCase{"AtLoadOnBatteries",            2,  1,  1,   0,   0, false, false, 1800, {0,  1,  1,  1, 0, 0, 0, 0, 1, 1, 0}},
    SupplyCase{"MasterOff",                    0,  1,  1,   0,   0, false, false, 1800, {0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0}},
    SupplyCase{"MasterAtGroundPowerNoUnit",    1,  1,  1,   0,   0, false, false, 1800, {0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0}},
    SupplyCase{"SelectorMiddleNormBus",        2,  0,  1,   0,   0, false, false, 1800, {0,  1,  0,  1, 0, 0, 0, 0, 0, 0, 0}},
    SupplyCase{"SelectorMiddleAltBus",         2,  0,  2,   0,   0, false, false, 1800, {0,  1,  0,  0, 0, 0, 0, 0, 0, 0, 0}},
    SupplyCase{"SelectorDownNoStandby",        2,  2,  2,   0,   0, false, false, 1800, {0,  1,  0,  0, 0, 0, 0, 0, 0, 0, 0}},
    SupplyCase{"BatteryEmpty",                 2,  1,  1,   0,   0, false, false,    0, {0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0}},
    SupplyCase{"BothGeneratorsParked",         2,  1,  1,  60,  60, false, false, 1800, {1,  1,  1,  1, 1, 0, 1, 1, 1, 1, 1}},
    SupplyCase{"BothGeneratorsInFlight",       2,  1,  1,  60,  60, false, true,  1800, {1,  1,  1,  1, 1, 1, 1, 1, 1, 1, 1}},
    SupplyCase{"OneGeneratorInFlight",         2,  1,  1,  60,  10, false, true,  1800, {1,  1,  1,  1, 1, 0, 1, 1, 1, 1, 1}},
    SupplyCase{"GeneratorsFeedWithMasterOff",  0,  1,  1,  60,  60, false, true,     0, {1,  1,  1,  1, 1, 1, 1, 1, 1, 1, 1}},
    SupplyCase{"GeneratorsWithEmptyBattery",   2,  0,  2,  30,  30, false, false,    0, {1,  1,  1,  1, 1, 0, 1, 1, 1, 1, 1}},
    SupplyCase{"DcGroundPowerParked",          1,  1,  1,   0,   0, true,  false, 1800, {1,  1,  1,  1, 1, 1, 1, 1, 1, 1, 1}},
    SupplyCase{"DcGroundPowerKeepsGensOff",    1,  1,  1,  30,  30, true,  false, 1800, {1,  1,  1,  1, 1, 1, 1, 1, 1, 1, 1}},
    SupplyCase{"GroundUnitWithMasterOnBatt",   2,  1,  1,   0,   0, true,  false, 1800, {0,  1,  1,  1, 0, 0, 0, 0, 1, 1, 0}},
    SupplyCase{"N2AtTwentyIsNotEnough",        2,  1,  1,  20,  20, false, true,  1800, {0,  1,  1,  1, 0, 0, 0, 0, 1, 1, 0}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(DcNetwork, DcGroundPowerHoldsBothGeneratorsOffLine) {
    host.n2 = pair(30.0, 30.0);  // running, below the 40 % that refuses the unit
    e.master_switch = 1;
    e.ground_power_requested = 1;
    settle();
    EXPECT_EQ(e.ext_power_on, 1);
    // At N2 30 the generators would come on line without the unit, as the
    // GeneratorsWithEmptyBattery row shows, so these zeros are the unit's doing. The
    // DcGroundPowerKeepsGensOff row has the same inputs but compares only buses, not the
    // generators themselves.
    EXPECT_EQ(e.gen_online[Side::left], 0);
    EXPECT_EQ(e.gen_online[Side::right], 0);
}

TEST_F(DcNetwork, DcPowerSeenStaysSetOnceEssentialDcWasLive) {
    settle();
    // The latch can be tested only after essential DC has really been live, so the test stops here
    // if it was not. Master off then kills the bus, as no generator runs, and dc_power_seen has to
    // outlast it.
    ASSERT_EQ(e.dc_bus_powered, 1);
    e.master_switch = 0;
    settle();
    EXPECT_EQ(e.dc_bus_powered, 0);
    EXPECT_EQ(e.dc_power_seen, 1);
}

// ---- Generators --------------------------------------------------------------------

struct GeneratorCase {
    const char* name;
    // Changes the inputs that the row is about, starting from a state with both generators on
    // line. A plain function pointer is enough because the lambdas in the table capture nothing;
    // one with captures would not convert.
    void (*set)(SystemsState&, DcHostReadings&);
    int gen1, gen2;
};

class Generators : public DcNetwork, public ::testing::WithParamInterface<GeneratorCase> {};

// N2 must be above 20: 20 keeps a generator off and 20.001 brings it on. generators_off is cut to
// a whole number and holds them off only when that is 1, so 1.9 counts as 1, while 2 and NaN have
// no effect. A failure value of 1 or 2 takes out its own side only. N2 of NaN or minus infinity
// counts as not running.
TEST_P(Generators, ComeOnLineOnlyWhenEveryConditionHolds) {
    // The common N2 comes before the row's own change. The other way round it would overwrite rows
    // such as LeftN2AtTwenty, and their generators would come on line.
    host.n2 = pair(60.0, 60.0);
    GetParam().set(s, host);
    settle();
    EXPECT_EQ(e.gen_online[Side::left], GetParam().gen1);
    EXPECT_EQ(e.gen_online[Side::right], GetParam().gen2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conditions, Generators, ::testing::Values(
    GeneratorCase{"AllConditionsHold",     [](SystemsState&, DcHostReadings&) {}, 1, 1},
    GeneratorCase{"LeftN2AtTwenty",        [](SystemsState&, DcHostReadings& h) { h.n2[kEngine1] = 20; }, 0, 1},
    GeneratorCase{"RightN2JustAbove",      [](SystemsState&, DcHostReadings& h) { h.n2[kEngine2] = 20.001; }, 1, 1},
    GeneratorCase{"Token279IsOne",         [](SystemsState&, DcHostReadings& h) { h.generators_off = 1; }, 0, 0},
    GeneratorCase{"Token279TruncatesToOne",[](SystemsState&, DcHostReadings& h) { h.generators_off = 1.9; }, 0, 0},
    GeneratorCase{"Token279IsTwo",         [](SystemsState&, DcHostReadings& h) { h.generators_off = 2; }, 1, 1},
    GeneratorCase{"Token279NaN",           [](SystemsState&, DcHostReadings& h) { h.generators_off = kNaN; }, 1, 1},
    GeneratorCase{"LeftFailed",            [](SystemsState& s, DcHostReadings&) { s.failures.gen_failed[Side::left] = 1; }, 0, 1},
    GeneratorCase{"RightFailedSwitchedOff",[](SystemsState& s, DcHostReadings&) { s.failures.gen_failed[Side::right] = 2; }, 1, 0},
    GeneratorCase{"LeftBreakerOff",        [](SystemsState& s, DcHostReadings&) { s.elec.gen_switch[Side::left] = 0; }, 0, 1},
    GeneratorCase{"RightHpCockClosed",     [](SystemsState& s, DcHostReadings&) { s.eng.hp_cock2 = 0; }, 1, 0},
    GeneratorCase{"N2NaN",                 [](SystemsState&, DcHostReadings& h) { h.n2 = pair(kNaN, kNaN); }, 0, 0},
    GeneratorCase{"N2Infinite",            [](SystemsState&, DcHostReadings& h) { h.n2 = pair(kInf, -kInf); }, 1, 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct AmmeterCase {
    const char* name;
    double n2_left, n2_right;
    std::uint16_t line_current;
    std::uint8_t tadg_powered;
    int gen1, gen2;
};

class GeneratorAmmeters : public DcNetwork, public ::testing::WithParamInterface<AmmeterCase> {};

// The share is not a plain half. With no line load a lone generator reads 45 with the platform on
// and 40 without, but two read 25 each and 22 each. A line load comes first and hides the
// platform: 24 alone or 12 each, with tadg_powered at 0 or 1.
TEST_P(GeneratorAmmeters, ReadTheLoadShare) {
    const AmmeterCase& c = GetParam();
    host.n2 = pair(c.n2_left, c.n2_right);
    // Only the right line current is set, yet it decides the reading on both sides: 90 here gives
    // 12 on the left ammeter as well.
    e.line_current[Side::right] = c.line_current;
    // Written straight into the state as an input. BothPlatform and BothNoPlatform differ only in
    // this and expect 25 and 22, so settle() must leave it alone.
    e.tadg_powered = c.tadg_powered;
    settle();
    EXPECT_EQ(e.gen_current[Side::left], c.gen1);
    EXPECT_EQ(e.gen_current[Side::right], c.gen2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LoadTable, GeneratorAmmeters, ::testing::Values(
    //          name                     n2L n2R line tadg  g1  g2
    AmmeterCase{"BothLineLoad",              60, 60, 90,  1,    12, 12},
    AmmeterCase{"BothLineLoadNoPlatform",    60, 60, 90,  0,    12, 12},
    AmmeterCase{"BothPlatform",              60, 60,  0,  1,    25, 25},
    AmmeterCase{"BothNoPlatform",            60, 60,  0,  0,    22, 22},
    AmmeterCase{"LeftLineLoad",              60,  0, 90,  1,    24,  0},
    AmmeterCase{"LeftPlatform",              60,  0,  0,  1,    45,  0},
    AmmeterCase{"LeftNoPlatform",            60,  0,  0,  0,    40,  0},
    AmmeterCase{"RightLineLoad",              0, 60, 90,  0,     0, 24},
    AmmeterCase{"RightPlatform",              0, 60,  0,  1,     0, 45},
    AmmeterCase{"RightNoPlatform",            0, 60,  0,  0,     0, 40},
    AmmeterCase{"NoneLineLoad",               0,  0, 90,  1,     0,  0},
    AmmeterCase{"None",                       0,  0,  0,  1,     0,  0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---- Later-series sources with the generators bus dead ------------------------------

struct LaterSeriesCase {
    const char* name;
    std::uint8_t alt1, alt2, line1, line2, tr1, tr2, ac_ground;
    int pp41, pp42, dc;
};

class LaterSeries : public DcNetwork, public ::testing::WithParamInterface<LaterSeriesCase> {};

// The feeds cross over. An alternator by itself lights the lower panel of the other side, and its
// own panel needs its transformer-rectifier too: Alt1WithoutTr1 gives pp41 dead and pp42 live.
// Essential DC follows pp41 in these rows, so Alt2WithoutTr2 has it and Alt1WithoutTr1 does not.
// With its line switch off an alternator feeds neither panel.
TEST_P(LaterSeries, FeedTheLowerPanelsAndEssentialDc) {
    const LaterSeriesCase& c = GetParam();
    e.master_switch = 0;  // no batteries either
    e.alt_online = pair(c.alt1, c.alt2);
    e.alt_line_switch = pair(c.line1, c.line2);
    e.tr_on = pair(c.tr1, c.tr2);
    e.ac_ground_power_on = c.ac_ground;
    settle();
    // The same for each row: these sources reach the lower panels and essential DC but must not
    // feed back into the generators bus or the upper panels.
    EXPECT_EQ(e.gen_bus_powered, 0);
    EXPECT_EQ(e.pp31_powered, 0);
    EXPECT_EQ(e.pp32_powered, 0);
    EXPECT_EQ(e.pp4_powered[Side::left], c.pp41);
    EXPECT_EQ(e.pp4_powered[Side::right], c.pp42);
    EXPECT_EQ(e.dc_bus_powered, c.dc);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sources, LaterSeries, ::testing::Values(
    //              name                 a1 a2 l1 l2 t1 t2 acg  41 42 dc
    LaterSeriesCase{"Nothing",            0, 0, 1, 1, 0, 0, 0,   0, 0, 0},
    LaterSeriesCase{"AcGroundPower",      0, 0, 1, 1, 0, 0, 1,   1, 1, 1},
    LaterSeriesCase{"Alt1WithTr1",        1, 0, 1, 1, 1, 0, 0,   1, 1, 1},
    LaterSeriesCase{"Alt1WithoutTr1",     1, 0, 1, 1, 0, 0, 0,   0, 1, 0},
    LaterSeriesCase{"Alt1LineSwitchOff",  1, 0, 0, 1, 1, 0, 0,   0, 0, 0},
    LaterSeriesCase{"Alt2WithoutTr2",     0, 1, 1, 1, 0, 0, 0,   1, 0, 1},
    LaterSeriesCase{"Alt2WithTr2",        0, 1, 1, 1, 0, 1, 0,   1, 1, 1},
    LaterSeriesCase{"Alt2LineSwitchOff",  0, 1, 1, 0, 0, 1, 0,   0, 0, 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(DcNetwork, Pp32ParkedNeedsBothAlternatorsOrAcGroundPower) {
    host.n2 = pair(60.0, 60.0);
    settle();
    ASSERT_EQ(e.pp32_powered, 0);
    // The type is spelled out because the literals would otherwise make a pair of int, not of the
    // bytes that alt_online holds.
    e.alt_online = pair<std::uint8_t>(1, 1);
    settle();
    EXPECT_EQ(e.pp32_powered, 1);
    // Both alternators stay on line, so the loss of pp32 comes from this one line switch.
    e.alt_line_switch[Side::right] = 0;
    settle();
    EXPECT_EQ(e.pp32_powered, 0);
    // The line switch is still off, which shows that AC ground power lights pp32 in place of the
    // alternators and not in addition to them.
    e.ac_ground_power_on = 1;
    settle();
    EXPECT_EQ(e.pp32_powered, 1);
}

// ---- DC voltmeter --------------------------------------------------------------------

struct VoltmeterCase {
    const char* name;
    std::uint8_t selector;
    bool generators;  // left generator only
    std::uint8_t master, battery_selector;
    std::int16_t charge;
    int volts;
};

class DcVoltmeter : public DcNetwork, public ::testing::WithParamInterface<VoltmeterCase> {};

// A live generator source reads 28, batteries read 24 and a dead source 0. The dial has positions
// 0 to 5; 6 must read 0 even with a generator running. Each row is read twice, the second time
// with the test button held, which must pull 28 or 24 down to 0.
TEST_P(DcVoltmeter, ReadsTheSelectedSource) {
    const VoltmeterCase& c = GetParam();
    e.dc_volt_selector = c.selector;
    e.master_switch = c.master;
    e.battery_selector = c.battery_selector;
    if (c.charge == 0) empty_battery();
    // The right engine is left alone, so Generator2Off reads 0 while the left generator keeps the
    // bus live.
    host.n2[kEngine1] = c.generators ? 60 : 0;
    settle();
    EXPECT_EQ(e.dc_voltmeter, c.volts);
    e.dc_volt_test = 5;  // test button held
    settle();
    EXPECT_EQ(e.dc_voltmeter, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, DcVoltmeter, ::testing::Values(
    //            name                     sel  gen    mstr bsel charge volts
    VoltmeterCase{"GeneratorsBus",         0,   true,  2,   1,   1800,  28},
    VoltmeterCase{"GeneratorsBusDead",     0,   false, 2,   1,   1800,   0},
    VoltmeterCase{"Generator1",            1,   true,  2,   1,   1800,  28},
    VoltmeterCase{"Generator2Off",         2,   true,  2,   1,   1800,   0},
    VoltmeterCase{"StandbyBatteries",      3,   false, 2,   1,   1800,  24},
    VoltmeterCase{"StandbyBatteriesEmpty", 4,   false, 2,   1,      0,   0},
    VoltmeterCase{"StandbyBatteriesOff",   4,   false, 2,   0,   1800,   0},
    VoltmeterCase{"MasterBattery",         5,   false, 2,   0,   1800,  24},
    VoltmeterCase{"MasterOff",             5,   false, 0,   1,   1800,   0},
    VoltmeterCase{"BeyondTheDial",         6,   true,  2,   1,   1800,   0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---- Ground power --------------------------------------------------------------------

struct GroundPowerCase {
    const char* name;
    double on_ground, radio_altitude, n2_left, n2_right, velocity_x, velocity_z;
    int permitted;
};

class GroundPower : public DcNetwork, public ::testing::WithParamInterface<GroundPowerCase> {};

TEST_P(GroundPower, ConnectsOnlyWhenParked) {
    const GroundPowerCase& c = GetParam();
    // Replaces the whole of host, including the ground flag set by the fixture, so the row alone
    // decides whether the aircraft is parked. The designators must keep the order in which
    // DcHostReadings declares its members.
    host = DcHostReadings{.on_ground = c.on_ground,
                          .velocity_x = c.velocity_x,
                          .velocity_z = c.velocity_z,
                          .radio_altitude = c.radio_altitude,
                          .n2 = pair(c.n2_left, c.n2_right)};
    // With the master at 1, ext_power_on follows the connection, so one expected value serves all
    // four checks below. At 0 or 2 it would stay 0 even when connected.
    e.master_switch = 1;
    e.ground_power_requested = 1;
    update_ground_power(e, host);
    EXPECT_EQ(e.ground_power_permitted, c.permitted);
    EXPECT_EQ(e.ground_power_connected, c.permitted);
    EXPECT_EQ(e.ext_power_on, c.permitted);
    EXPECT_EQ(e.ground_power_requested, c.permitted) << "a request that cannot be met is dropped";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conditions, GroundPower, ::testing::Values(
    //              name                  gnd   ralt  n2L  n2R  vx    vz   ok
    GroundPowerCase{"Parked",              1.0,  0,     0,   0,  0,    0,   1},
    GroundPowerCase{"ParkedOneEngineRuns", 1.0,  0,    80,  39,  0,    0,   1},
    GroundPowerCase{"BothEnginesAbove40",  1.0,  0,    40,  40,  0,    0,   0},
    GroundPowerCase{"RollingSlowly",       1.0,  0,     0,   0,  1.5,  0.5, 1},
    GroundPowerCase{"RollingTooFast",      1.0,  0,     0,   0,  1.5,  0.6, 0},
    GroundPowerCase{"ComponentsCancel",    1.0,  0,     0,   0,  30,  -29,  1},
    GroundPowerCase{"BackingTooFast",      1.0,  0,     0,   0, -2.5,  0,   0},
    GroundPowerCase{"GroundFlagNotExact",  0.999999, 5, 0,   0,  0,    0,   0},
    GroundPowerCase{"LowEnoughWithoutFlag",0.0,  2,     0,   0,  0,    0,   1},
    GroundPowerCase{"Airborne",            0.0, 300,    0,   0,  0,    0,   0},
    GroundPowerCase{"VelocityNaN",         1.0,  0,     0,   0,  kNaN, 0,   0},
    GroundPowerCase{"VelocitiesInfinite",  1.0,  0,     0,   0,  kInf, -kInf, 0},
    GroundPowerCase{"N2NaN",               1.0,  0,  kNaN, kNaN, 0,    0,   0},
    GroundPowerCase{"AltitudeNaNOnGround", 1.0, kNaN,   0,   0,  0,    0,   1}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(DcNetwork, RefusedGroundPowerRequestMustBePressedAgain) {
    e.ground_power_requested = 1;
    // Above the limit of 2, so the request is cleared in this update and not kept waiting for the
    // aircraft to stop.
    host.velocity_x = 5;  // taxiing
    update_ground_power(e, host);
    EXPECT_EQ(e.ground_power_requested, 0);
    host.velocity_x = 0;  // stopped: the old request does not come back
    update_ground_power(e, host);
    EXPECT_EQ(e.ground_power_connected, 0);
    e.ground_power_requested = 1;
    update_ground_power(e, host);
    EXPECT_EQ(e.ground_power_connected, 1);
}

TEST_F(DcNetwork, GroundPowerFeedsTheAircraftOnlyWithTheMasterAtDcGroundPower) {
    e.ground_power_requested = 1;
    // The remaining two master positions. The request is made once, before the loop, and is still
    // honoured in the second round because the aircraft stays parked.
    for (std::uint8_t master : {std::uint8_t{0}, std::uint8_t{2}}) {
        e.master_switch = master;
        update_ground_power(e, host);
        EXPECT_EQ(e.ground_power_connected, 1);
        EXPECT_EQ(e.ext_power_on, 0);
    }
}

}  // namespace
}  // namespace acpx
