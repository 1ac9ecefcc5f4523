// The AC network as a function of its inputs: inverters, the stand-by inverter's take-over
// and hold, the AC supplies, the fault and "MASTER NAV" lamps, the inverter voltmeter and
// the gyro-platform supply.
#include "systems/electrical/ac_network.h"

#include <gtest/gtest.h>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

class AcNetwork : public ::testing::Test {
protected:
    // The global state is overwritten in place, so the reference e, bound before this body runs,
    // stays valid and each test starts from default switches.
    AcNetwork() { g_state = SystemsState{}; }
    // Sets the two supplies directly as flags, without running the DC network, so that
    // combinations such as a live generators bus without essential DC can be tried.
    void power(bool generators_bus, bool essential_dc) {
        e.gen_bus_powered = generators_bus ? 1 : 0;
        e.dc_bus_powered = essential_dc ? 1 : 0;
    }
    Elec& e = g_state.elec;
};

struct InverterCase {
    const char* name;
    std::uint8_t selector, inverter2_lever, standby_lever;
    bool generators_bus, essential_dc;
    // The running fields hold more than on and off. Inverter 2 reads 1 on its own lever and 2 when
    // it stands in for inverter 1, and the stand-by inverter reads 1 after taking over and 2 when
    // forced on.
    int inverter1, inverter2, standby, main_ac, instrument_ac, fault, master_nav;
};

class Inverters : public AcNetwork, public ::testing::WithParamInterface<InverterCase> {};

TEST_P(Inverters, RunFromTheirSourcesAndLightTheLamps) {
    const InverterCase& c = GetParam();
    // Selector 1 lets inverter 1 feed the main supply and 2 puts inverter 2 in its place, even
    // with inverter 2's lever down. At 0 neither feeds it: inverter 2 may run, but main AC stays
    // dead.
    e.inverter_selector = c.selector;
    e.inverter2_switch = c.inverter2_lever;
    e.standby_inverter_switch = c.standby_lever;
    power(c.generators_bus, c.essential_dc);
    // The lamps below are worked out from the fields this call writes, so it has to come first.
    update_inverters(e);
    EXPECT_EQ(e.inverter1_running, c.inverter1);
    EXPECT_EQ(e.inverter2_running, c.inverter2);
    EXPECT_EQ(e.standby_inverter_running, c.standby);
    EXPECT_EQ(e.ac_main_powered[Side::left], c.main_ac);
    EXPECT_EQ(e.ac_main_powered[Side::right], c.main_ac);
    EXPECT_EQ(e.ac_gauges_powered, c.main_ac);
    EXPECT_EQ(e.ac_instr_powered[Side::left], c.instrument_ac);
    EXPECT_EQ(e.ac_instr_powered[Side::right], c.instrument_ac);
    // In the table the fault is lit exactly where essential DC is live and the generators bus is
    // dead. Without DC it stays dark, as in NoPowerAtAll.
    EXPECT_EQ(inverter_fault(e), c.fault == 1);
    // This lamp needs essential DC and no inverter running. In SelectorMiddleInverter2Only the
    // instruments are dead, yet inverter 2 runs and the lamp is dark.
    EXPECT_EQ(master_nav_warning(e), c.master_nav == 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Combinations, Inverters, ::testing::Values(
    //           name                          sel inv2 stby  gen    dc     i1 i2 sb main ins flt nav
    InverterCase{"AtLoadOnGenerators",          1,  1,   1,   true,  true,   1, 1, 0,  1,   1,  0,  0},
    InverterCase{"OnBatteriesStandbyTakesOver", 1,  1,   1,   false, true,   0, 0, 1,  0,   1,  1,  0},
    InverterCase{"OnBatteriesStandbyOff",       1,  1,   0,   false, true,   0, 0, 0,  0,   0,  1,  1},
    InverterCase{"NoPowerAtAll",                1,  1,   1,   false, false,  0, 0, 0,  0,   0,  0,  0},
    InverterCase{"Inverter2LeverDown",          1,  0,   1,   true,  true,   1, 0, 0,  1,   1,  0,  0},
    InverterCase{"Inverter2InPlaceLeverDown",   2,  0,   1,   true,  true,   0, 2, 0,  1,   1,  0,  0},
    InverterCase{"Inverter2InPlaceNoGenerators",2,  1,   1,   false, true,   0, 0, 1,  0,   1,  1,  0},
    InverterCase{"SelectorMiddleInverter2Only", 0,  1,   0,   true,  true,   0, 1, 0,  0,   0,  0,  0},
    InverterCase{"SelectorMiddleNothingRuns",   0,  0,   0,   true,  true,   0, 0, 0,  0,   0,  0,  1},
    InverterCase{"SelectorMiddleNoGenerators",  0,  1,   0,   false, true,   0, 0, 0,  0,   0,  1,  1},
    InverterCase{"StandbyForcedOn",             1,  1,   2,   true,  true,   1, 1, 2,  1,   1,  0,  0},
    InverterCase{"StandbyForcedWithoutDc",      1,  1,   2,   true,  false,  1, 1, 0,  1,   1,  0,  0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST_F(AcNetwork, StandbyInverterHoldsAfterTakingOverUntilAMainInverterFeeds) {
    power(false, true);
    update_inverters(e);
    ASSERT_EQ(e.standby_inverter_running, 1);
    // The result now depends on history: the stand-by inverter stays on only because the field
    // from the previous update still says it runs. Resetting the state between the calls would
    // lose the case.
    e.inverter_selector = 0;  // neither take-over nor release condition
    power(true, true);
    update_inverters(e);
    EXPECT_EQ(e.inverter2_running, 1);
    EXPECT_EQ(e.standby_inverter_running, 1) << "holds";
    EXPECT_EQ(e.ac_main_powered[Side::left], 0);
    // Inverter 2 runs but feeds nothing with the selector at 0, so the instruments are live from
    // the stand-by inverter alone.
    EXPECT_EQ(e.ac_instr_powered[Side::left], 1);
    e.inverter_selector = 1;  // inverter 1 feeds the main supply again
    update_inverters(e);
    EXPECT_EQ(e.standby_inverter_running, 0);
}

TEST_F(AcNetwork, StandbyInverterStopsWhenEssentialDcIsLost) {
    power(false, true);
    update_inverters(e);
    ASSERT_EQ(e.standby_inverter_running, 1);
    // The hold does not outlast its supply. Essential DC must be tested even when the inverter is
    // already running, or the instruments would seem powered with no source left.
    power(false, false);
    update_inverters(e);
    EXPECT_EQ(e.standby_inverter_running, 0);
    EXPECT_EQ(e.ac_instr_powered[Side::left], 0);
}

TEST_F(AcNetwork, LosingTheGeneratorsBusKeepsInstrumentsOnTheStandbyInverter) {
    power(true, true);
    update_inverters(e);
    ASSERT_EQ(e.ac_main_powered[Side::left], 1);
    power(false, true);  // generators lost, essential DC on batteries
    // A single call has to settle everything, so the loss of inverter 1 must be known before the
    // stand-by inverter is decided. The other order would leave the instruments dead for one
    // update.
    update_inverters(e);
    EXPECT_EQ(e.inverter1_running, 0);
    EXPECT_EQ(e.standby_inverter_running, 1) << "takes over at the same update";
    EXPECT_EQ(e.ac_main_powered[Side::left], 0);
    EXPECT_EQ(e.ac_main_powered[Side::right], 0);
    EXPECT_EQ(e.ac_instr_powered[Side::left], 1);
    EXPECT_EQ(e.ac_instr_powered[Side::right], 1);
}

TEST_F(AcNetwork, InverterVoltmeterReadsTheSelectedPhase) {
    struct Case {
        std::uint8_t phase, instruments;
        int volts;
    };
    for (const Case c : {Case{1, 1, 115}, Case{1, 0, 0}, Case{2, 1, 115}, Case{2, 0, 0}}) {
        e.inverter_phase_selector = c.phase;
        e.ac_instr_powered[Side::left] = e.ac_instr_powered[Side::right] = c.instruments;
        update_inverter_voltage(e);
        // The phase is a uint8_t, which a stream would print as a character, so it is widened to
        // int for the message.
        EXPECT_EQ(e.inverter_voltage, c.volts) << "phase " << int{c.phase};
    }
    // The loop gave both sides the same supply and could not tell them apart. With only the left
    // side live, phase 1 reads 115 and phase 2 reads 0, which ties phase 1 to the left and phase 2
    // to the right.
    e.inverter_phase_selector = 1;
    e.ac_instr_powered[Side::left] = 1;
    e.ac_instr_powered[Side::right] = 0;
    update_inverter_voltage(e);
    EXPECT_EQ(e.inverter_voltage, 115);
    e.inverter_phase_selector = 2;
    update_inverter_voltage(e);
    EXPECT_EQ(e.inverter_voltage, 0);
}

TEST_F(AcNetwork, GyroPlatformNeedsItsSwitchAndDcOrInstrumentAc) {
    struct Case {
        std::uint8_t sw, dc, instr1, instr2;
        int powered, lamp;
    };
    // With the switch on, one of the three sources is enough. The lamp reports the switch and not
    // the supply: it is dark in the row with the switch on and no source, and lit with the switch
    // off as long as DC is there to light it.
    for (const Case c : {Case{1, 1, 0, 0, 1, 0}, Case{1, 0, 1, 0, 1, 0}, Case{1, 0, 0, 1, 1, 0}, Case{1, 0, 0, 0, 0, 0},
                         Case{0, 1, 1, 1, 0, 1}, Case{0, 0, 1, 1, 0, 0}}) {
        e.tadg_switch = c.sw;
        e.dc_bus_powered = c.dc;
        e.ac_instr_powered[Side::left] = c.instr1;
        e.ac_instr_powered[Side::right] = c.instr2;
        update_gyro_platform_supply(e);
        EXPECT_EQ(e.tadg_powered, c.powered);
        EXPECT_EQ(gyro_platform_power_off_lamp(e), c.lamp == 1);
    }
}

}  // namespace
}  // namespace acpx
