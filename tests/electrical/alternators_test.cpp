// The later series' electrics as functions of their inputs: when an alternator comes on
// line, its lamps and the generator fault, the guarded switches, the rectifiers, AC
// ground power, which AC lines are live with what they read, the TR synoptic's contactors
// and cross-feed, and the alternator voltmeter; with the DC network, the extra sources
// and loads the later series brings; the meters' clamps through the test bed.
#include "systems/electrical/alternators.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "module/state.h"
#include "systems/electrical/dc_network.h"
#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

class AltElectrics : public ::testing::Test {
protected:
    AltElectrics() { g_state = SystemsState{}; }
    // Both references name the global state that the gauges also use, so a reset through g_state
    // is seen through s and e at once.
    SystemsState& s = g_state;
    Elec& e = g_state.elec;
};

// ---- Alternators on line ---------------------------------------------------------------

struct OnlineCase {
    const char* name;
    // N2 must be above 20, not equal to it, and NaN fails that test. The host's "off" value counts
    // by its whole part: 1 and 1.5 take the alternator off line, while 0, 2, NaN and infinity
    // leave it on.
    double n2, generators_off;
    // The line switch is an input here only to show that it has no effect. It matters later, when
    // the lines are fed.
    std::uint8_t hp_cock, drive, line, ext_power;
    int online;
};

class AlternatorOnline : public AltElectrics, public ::testing::WithParamInterface<OnlineCase> {};

TEST_P(AlternatorOnline, FollowsEngineDriveAndHost) {
    const OnlineCase& c = GetParam();
    for (Side side : kSides) {
        e.alt_drive_switch[side] = c.drive;
        e.alt_line_switch[side] = c.line;
        e.ext_power_on = c.ext_power;
        // The inputs that come from the host are passed by name, while the switches and ground
        // power are read from the state, so both have to be set before the call.
        update_alternator_online(e, side, {.n2 = c.n2, .generators_off = c.generators_off, .hp_cock = c.hp_cock});
        EXPECT_EQ(e.alt_online[side], c.online);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conditions, AlternatorOnline, ::testing::Values(
    //         name                       n2      279   hp  drv line ext  online
    OnlineCase{"EngineRunning",            60,     0,   1,  1,  1,  0,   1},
    OnlineCase{"N2AtTwenty",               20,     0,   1,  1,  1,  0,   0},
    OnlineCase{"N2JustAboveTwenty",        20.001, 0,   1,  1,  1,  0,   1},
    OnlineCase{"DriveDisengaged",          60,     0,   1,  0,  1,  0,   0},
    OnlineCase{"LineSwitchTakesNoPart",    60,     0,   1,  1,  0,  0,   1},
    OnlineCase{"HpCockClosed",             60,     0,   0,  1,  1,  0,   0},
    OnlineCase{"DcGroundPowerOn",          60,     0,   1,  1,  1,  1,   0},
    OnlineCase{"Token279One",              60,     1,   1,  1,  1,  0,   0},
    OnlineCase{"Token279OnePointFive",     60,     1.5, 1,  1,  1,  0,   0},
    OnlineCase{"Token279Two",              60,     2,   1,  1,  1,  0,   1},
    OnlineCase{"Token279NaN",              60,     kNaN, 1, 1,  1,  0,   1},
    OnlineCase{"Token279Infinite",         60,     kInf, 1, 1,  1,  0,   1},
    OnlineCase{"N2NaN",                    kNaN,   0,   1,  1,  1,  0,   0},
    OnlineCase{"N2Infinite",               kInf,   0,   1,  1,  1,  0,   1},
    OnlineCase{"N2MinusInfinite",          -kInf,  0,   1,  1,  1,  0,   0}));
// clang-format on

// ---- Lamps and the generator fault -----------------------------------------------------

struct LampCase {
    const char* name;
    // A generator failure counts only at the value 1; 2 means a failure switched off and lights
    // nothing.
    std::uint8_t dc, drive, line, overheat_test, tripped_test, failed_own, failed_other, fault_before;
    bool overheat, tripped;
    // The update may also clear the tests. A disengaged drive clears the overheat test and a line
    // switch at 0 clears the tripped test, but without DC both keep their values.
    int overheat_test_after, tripped_test_after, fault;
};

class AlternatorLampTable : public AltElectrics, public ::testing::WithParamInterface<LampCase> {};

TEST_P(AlternatorLampTable, LightAndRaiseTheFault) {
    const LampCase& c = GetParam();
    for (Side side : kSides) {
        // The generator fault is one flag shared by both sides. Without this reset the fault left
        // by the left side's pass would be carried into the right side's.
        g_state = SystemsState{};
        e.dc_bus_powered = c.dc;
        e.alt_drive_switch[side] = c.drive;
        e.alt_line_switch[side] = c.line;
        e.alt_overheat_test[side] = c.overheat_test;
        e.alt_tripped_test[side] = c.tripped_test;
        s.failures.gen_failed[side] = c.failed_own;
        // The other side's failure is set too, to show that it neither lights this side's lamp nor
        // raises the fault through it.
        s.failures.gen_failed[other(side)] = c.failed_other;
        e.gen_fault = c.fault_before;
        const AlternatorLamps lamps = update_alternator_lamps(e, s.failures, side);
        EXPECT_EQ(lamps.overheat, c.overheat);
        EXPECT_EQ(lamps.tripped, c.tripped);
        EXPECT_EQ(e.alt_overheat_test[side], c.overheat_test_after);
        EXPECT_EQ(e.alt_tripped_test[side], c.tripped_test_after);
        // A lit lamp sets the fault, and clearing a test resets it unless a lamp is still lit.
        // Dark lamps with nothing to clear leave it alone, since the fault may come from
        // elsewhere: DarkLampsKeepAnotherFault goes in with 1 and comes out with 1.
        EXPECT_EQ(e.gen_fault, c.fault);
        // A side's lamps never touch the other side's tests.
        EXPECT_EQ(e.alt_overheat_test[other(side)], 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, AlternatorLampTable, ::testing::Values(
    //       name                            dc drv line oht trt own oth flt  overheat tripped  oht trt fault
    LampCase{"AllDark",                       1,  1,  1,  0,  0,  0,  0,  0,  false,   false,   0,  0,  0},
    LampCase{"OverheatTestLatches",           1,  1,  1,  1,  0,  0,  0,  0,  true,    false,   1,  0,  1},
    LampCase{"TrippedTestLatches",            1,  1,  1,  0,  1,  0,  0,  0,  false,   true,    0,  1,  1},
    LampCase{"OwnGeneratorFailed",            1,  1,  1,  0,  0,  1,  0,  0,  false,   true,    0,  0,  1},
    LampCase{"OtherGeneratorFailed",          1,  1,  1,  0,  0,  0,  1,  0,  false,   false,   0,  0,  0},
    LampCase{"FailureSwitchedOffIsDark",      1,  1,  1,  0,  0,  2,  0,  0,  false,   false,   0,  0,  0},
    LampCase{"NoDcNoLampNoFault",             0,  1,  1,  1,  1,  1,  0,  0,  false,   false,   1,  1,  0},
    LampCase{"DriveDisenClearsOverheat",      1,  0,  1,  1,  0,  0,  0,  1,  false,   false,   0,  0,  0},
    LampCase{"OffResetClearsTripped",         1,  1,  0,  0,  1,  0,  0,  1,  false,   false,   0,  0,  0},
    LampCase{"OffResetLeavesFailureLit",      1,  1,  0,  0,  1,  1,  0,  1,  false,   true,    0,  0,  1},
    LampCase{"DarkLampsKeepAnotherFault",     1,  1,  1,  0,  0,  0,  0,  1,  false,   false,   0,  0,  1}));
// clang-format on

// ---- Guarded switches ------------------------------------------------------------------

TEST_F(AltElectrics, AGuardedSwitchMovesOnlyUnderItsLiftedGuard) {
    // Position 1 is normal and 0 is off. Each click moves either the guard or the lever, never
    // both, so getting from guarded normal to off takes two clicks.
    std::uint8_t position = 1, guard = 0;
    guarded_switch_down(position, guard);  // lifts the guard only
    EXPECT_EQ(position, 1);
    EXPECT_EQ(guard, 1);
    guarded_switch_down(position, guard);
    EXPECT_EQ(position, 0);
    // A further click down must not close the guard over a lever that is off.
    guarded_switch_down(position, guard);  // already down
    EXPECT_EQ(position, 0);
    EXPECT_EQ(guard, 1);
    guarded_switch_up(position, guard);  // back to normal, the guard still up
    EXPECT_EQ(position, 1);
    EXPECT_EQ(guard, 1);
    guarded_switch_up(position, guard);  // closes the guard
    EXPECT_EQ(position, 1);
    EXPECT_EQ(guard, 0);
    // With the lever at normal, clicking up toggles the guard: the click before closed it and this
    // one opens it again, with no effect on the lever.
    guarded_switch_up(position, guard);  // a closed guard only lifts
    EXPECT_EQ(guard, 1);
}

TEST_F(AltElectrics, AGuardedSwitchShowsOnePictureOfLeverAndGuard) {
    struct Expect {
        std::uint8_t position, guard;
        GuardedSwitchView view;
    };
    // A lever that is not at normal is drawn as off with the guard lifted, even if the stored
    // guard is 0. The row with position 7 applies the same rule to a value the switch never takes
    // by clicks, so there is always one picture of the lever.
    for (const Expect& x : {Expect{1, 0, {true, false, false, false}}, Expect{1, 1, {false, true, true, false}},
                            Expect{0, 1, {false, true, false, true}}, Expect{0, 0, {false, true, false, true}},
                            Expect{7, 0, {false, true, false, true}}}) {
        const GuardedSwitchView v = guarded_switch_view(x.position, x.guard);
        SCOPED_TRACE(::testing::Message() << "position " << int{x.position} << " guard " << int{x.guard});
        EXPECT_EQ(v.tip_under_guard, x.view.tip_under_guard);
        EXPECT_EQ(v.guard_lifted, x.view.guard_lifted);
        EXPECT_EQ(v.lever_normal, x.view.lever_normal);
        EXPECT_EQ(v.lever_off, x.view.lever_off);
    }
}

// ---- Rectifiers and AC ground power ----------------------------------------------------

TEST_F(AltElectrics, ARectifierRunsOnEssentialDcAtNorm) {
    // Going through all four combinations with one state also checks that the rectifier switches
    // off again, since the last combination without DC or switch must overwrite an earlier 1.
    for (std::uint8_t dc : {std::uint8_t{0}, std::uint8_t{1}})
        for (std::uint8_t sw : {std::uint8_t{0}, std::uint8_t{1}}) {
            e.dc_bus_powered = dc;
            e.tr_switch[Side::right] = sw;
            update_transformer_rectifier(e, Side::right);
            EXPECT_EQ(e.tr_on[Side::right], dc == 1 && sw == 1 ? 1 : 0) << "dc " << int{dc} << " switch " << int{sw};
            // Updating one side must leave the other untouched, because the callers handle the
            // sides one after the other.
            EXPECT_EQ(e.tr_on[Side::left], 0);
        }
}

TEST_F(AltElectrics, AcGroundPowerNeedsItsSwitchAndAUnit) {
    // The switch has three positions and only 1 connects the unit. Position 2 with a unit present
    // must give 0, so testing for a nonzero switch would be wrong.
    for (std::uint8_t sw : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}})
        for (std::uint8_t unit : {std::uint8_t{0}, std::uint8_t{1}}) {
            e.ac_ground_power_switch = sw;
            e.ground_power_connected = unit;
            update_ac_ground_power(e);
            EXPECT_EQ(e.ac_ground_power_on, sw == 1 && unit == 1 ? 1 : 0)
                << "switch " << int{sw} << " unit " << int{unit};
        }
}

// ---- Lines and the TR synoptic ---------------------------------------------------------

struct LineCase {
    const char* name;
    // These are the results of the earlier steps, set directly, so any mix of sources can be
    // tried. An alternator counts as a feed only with its line switch at 1: in
    // LeftOffResetRightAlone both are on line, yet the left line is cross-fed.
    std::uint8_t alt1, alt2, line1, line2, tr1, tr2, ground, tadg;
    // The left line carries the gyro platform: 120 A without it and 170 A with it. The right line
    // reads 90 A whenever it is live, and a dead line reads 0 for both values.
    int volts1, amps1, volts2, amps2;
    // A flag belongs to the line that receives the feed, so cross1 is set when the left line is
    // fed from the other side or, on ground power, when its own rectifier is off.
    bool cross1, cross2;
};

class Lines : public AltElectrics, public ::testing::WithParamInterface<LineCase> {};

// An alternator reaches its own line through its own rectifier, but still feeds the other line
// when that rectifier is off. In LeftAloneWithoutItsTr the left line is dead at 0 V while the
// right one has 28 V and 90 A.
TEST_P(Lines, LiveFromTheirSources) {
    const LineCase& c = GetParam();
    e.alt_online = pair(c.alt1, c.alt2);
    e.alt_line_switch = pair(c.line1, c.line2);
    e.tr_on = pair(c.tr1, c.tr2);
    e.ac_ground_power_on = c.ground;
    e.tadg_powered = c.tadg;
    // The synoptic's ground power contactor closes only with essential DC, so the bus is made live
    // for the comparison at the end.
    e.dc_bus_powered = 1;
    update_lines(e);
    EXPECT_EQ(e.line_voltage[Side::left], c.volts1);
    EXPECT_EQ(e.line_current[Side::left], c.amps1);
    EXPECT_EQ(e.line_voltage[Side::right], c.volts2);
    EXPECT_EQ(e.line_current[Side::right], c.amps2);
    const TrSynoptic view = tr_synoptic(e);
    EXPECT_EQ(view.cross_feed[Side::left], c.cross1);
    EXPECT_EQ(view.cross_feed[Side::right], c.cross2);
    EXPECT_EQ(view.ground_power, c.ground == 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sources, Lines, ::testing::Values(
    //       name                         a1 a2 l1 l2 t1 t2 gnd tadg  V1  A1  V2  A2  x1     x2
    LineCase{"NothingFeeds",               0, 0, 1, 1, 1, 1, 0,  1,    0,  0,  0,  0, false, false},
    LineCase{"BothAlternators",            1, 1, 1, 1, 1, 1, 0,  1,   28, 170, 28, 90, false, false},
    LineCase{"BothWithoutGyroPlatform",    1, 1, 1, 1, 1, 1, 0,  0,   28, 120, 28, 90, false, false},
    LineCase{"LeftAloneFeedsBoth",         1, 0, 1, 1, 1, 1, 0,  1,   28, 170, 28, 90, false, true},
    LineCase{"RightAloneFeedsBoth",        0, 1, 1, 1, 1, 1, 0,  1,   28, 170, 28, 90, true,  false},
    LineCase{"LeftAloneWithoutItsTr",      1, 0, 1, 1, 0, 1, 0,  1,    0,  0, 28, 90, false, true},
    LineCase{"RightAloneWithoutItsTr",     0, 1, 1, 1, 1, 0, 0,  1,   28, 170, 0,  0, true,  false},
    LineCase{"LeftOffResetRightAlone",     1, 1, 0, 1, 1, 1, 0,  1,   28, 170, 28, 90, true,  false},
    LineCase{"BothOffReset",               1, 1, 0, 0, 1, 1, 0,  1,    0,  0,  0,  0, false, false},
    LineCase{"GroundPowerAlone",           0, 0, 1, 1, 1, 1, 1,  1,   28, 170, 28, 90, false, false},
    LineCase{"GroundPowerTr1Off",          0, 0, 1, 1, 0, 1, 1,  1,   28, 170, 28, 90, true,  false},
    LineCase{"GroundPowerBothTrOff",       1, 1, 1, 1, 0, 0, 1,  0,   28, 120, 28, 90, true,  true}));
// clang-format on

TEST_F(AltElectrics, TheSynopticContactorsNeedEssentialDcForTheFeeds) {
    // The element type is written out because plain literals are int, while these fields hold
    // uint8_t.
    e.alt_online = pair<std::uint8_t>(1, 1);
    e.tr_on = pair<std::uint8_t>(1, 0);
    e.ac_ground_power_on = 1;
    e.dc_bus_powered = 0;
    TrSynoptic view = tr_synoptic(e);
    EXPECT_FALSE(view.alternator[Side::left]);
    EXPECT_FALSE(view.ground_power);
    // The rectifier contactors follow tr_on alone, so they show closed here with the bus dead,
    // unlike the alternator and ground power contactors.
    EXPECT_TRUE(view.rectifier[Side::left]);
    EXPECT_FALSE(view.rectifier[Side::right]);
    e.dc_bus_powered = 1;
    view = tr_synoptic(e);
    EXPECT_TRUE(view.alternator[Side::left]);
    EXPECT_TRUE(view.alternator[Side::right]);
    EXPECT_TRUE(view.ground_power);
}

TEST_F(AltElectrics, TheVoltmeterReadsTheSelectedAlternator) {
    struct Expect {
        std::uint8_t selector, alt1, alt2;
        int volts;
    };
    // Only selector 1 reads alternator 1. Selector 0 reads alternator 2, and 9 gives 0 although
    // alternator 1 is on line, so a stray value never picks alternator 1.
    for (const Expect& x : {Expect{1, 1, 0, 115}, Expect{1, 0, 1, 0}, Expect{2, 0, 1, 115}, Expect{2, 1, 0, 0},
                            Expect{0, 0, 1, 115}, Expect{9, 1, 0, 0}}) {
        e.alt_volt_selector = x.selector;
        e.alt_online = pair(x.alt1, x.alt2);
        update_alternator_voltmeter(e);
        EXPECT_EQ(e.alt_voltmeter, x.volts) << "selector " << int{x.selector};
    }
}

// ---- With the DC network: the later series' sources and loads ----------------------------

// The later-series logic and the DC network in the order the later-series panel runs them,
// as frames, until they settle.
class WithDcNetwork : public AltElectrics {
protected:
    WithDcNetwork() { host.on_ground = 1.0; }
    // More than one frame is needed because the steps feed each other in a ring: the DC network
    // runs before the lines are updated and sees their result only in the next frame. AC ground
    // power switched on in frame one can bring the bus alive in frame two at the earliest, and the
    // rectifiers follow from there.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            update_ground_power(e, host);
            update_dc_network(s, host);
            for (Side side : kSides) {
                // The HP cock is held open and the "off" value left at its default, so here engine
                // speed, the drive switch and DC ground power decide whether an alternator is on
                // line.
                update_alternator_online(e, side, {.n2 = host.n2[side], .hp_cock = 1});
                update_transformer_rectifier(e, side);
            }
            update_ac_ground_power(e);
            // Last, because it uses the alternators, rectifiers and ground power settled just
            // above in this frame.
            update_lines(e);
        }
    }
    DcHostReadings host;
};

struct SourceCase {
    const char* name;
    std::uint8_t master;
    double n2_left, n2_right;
    std::uint8_t drive1, drive2, line1, line2, ac_ground_switch;
    bool unit;
    // PP32 is live only in the row where both alternators feed their own lines; one line switch at
    // 0 is enough to lose it. Generator 1 is relieved by the alternators: 25 A with both drives
    // disengaged, 12 A with both working.
    int dc, pp41, pp42, pp32, line1_amps, gen1_amps;
};

class LaterSources : public WithDcNetwork, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(LaterSources, FeedTheDcNetwork) {
    const SourceCase& c = GetParam();
    e.master_switch = c.master;
    host.n2 = pair(c.n2_left, c.n2_right);
    e.alt_drive_switch = pair(c.drive1, c.drive2);
    e.alt_line_switch = pair(c.line1, c.line2);
    e.ac_ground_power_switch = c.ac_ground_switch;
    // Only the request is set here. The frames turn it into a connected unit, so the case goes
    // through the same steps as the panel.
    e.ground_power_requested = c.unit ? 1 : 0;
    frames();
    EXPECT_EQ(e.dc_bus_powered, c.dc);
    EXPECT_EQ(e.pp4_powered[Side::left], c.pp41);
    EXPECT_EQ(e.pp4_powered[Side::right], c.pp42);
    EXPECT_EQ(e.pp32_powered, c.pp32);
    EXPECT_EQ(e.line_current[Side::left], c.line1_amps);
    EXPECT_EQ(e.gen_current[Side::left], c.gen1_amps);
}

// The generators turn with the alternators here (both are engine-driven); with both
// engines stopped and the batteries off only AC ground power can bring the aircraft alive.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Combinations, LaterSources, ::testing::Values(
    //         name                               mstr n2L n2R  d1 d2 l1 l2 acgnd unit   dc 41 42 32 line1 gen1
    SourceCase{"BatteriesOffNothing",               0,   0,  0,  1, 1, 1, 1, 0, false,   0, 0, 0, 0,   0,  0},
    SourceCase{"BatteriesOffAcGroundPower",         0,   0,  0,  1, 1, 1, 1, 1, true,    1, 1, 1, 0, 170,  0},
    SourceCase{"AcGroundSwitchWithoutUnit",         0,   0,  0,  1, 1, 1, 1, 1, false,   0, 0, 0, 0,   0,  0},
    SourceCase{"UnitWithSwitchAtPlaneAlt",          0,   0,  0,  1, 1, 1, 1, 2, true,    0, 0, 0, 0,   0,  0},
    SourceCase{"OnBatteries",                       2,   0,  0,  1, 1, 1, 1, 0, false,   1, 0, 0, 0,   0,  0},
    SourceCase{"BothEnginesLineLoadOnGenerators",   2,  60, 60,  1, 1, 1, 1, 0, false,   1, 1, 1, 1, 170, 12},
    SourceCase{"BothEnginesOneLineOffReset",        2,  60, 60,  1, 1, 0, 1, 0, false,   1, 1, 1, 0, 170, 12},
    SourceCase{"BothDrivesDisengaged",              2,  60, 60,  0, 0, 1, 1, 0, false,   1, 1, 1, 0,   0, 25},
    SourceCase{"LeftEngineAlone",                   2,  60,  0,  1, 1, 1, 1, 0, false,   1, 1, 1, 0, 170, 24}));
// clang-format on

TEST_F(WithDcNetwork, TheAlternatorsKeepEssentialDcWithoutBatteriesOrGenerators) {
    // Generators off by their breakers, batteries off: essential DC from alternator 2
    // alone, then from alternator 1 through TR 1, which runs on what it feeds.
    e.master_switch = 0;
    // Both generators are off and the engines still turn, so the alternators are the only source
    // left. They come on line from engine speed and drive alone and need no live bus to start.
    e.gen_switch = pair<std::uint8_t>(0, 0);
    host.n2 = pair(60.0, 60.0);
    frames();
    EXPECT_EQ(e.dc_bus_powered, 1);
    EXPECT_EQ(e.pp4_powered[Side::left], 1);
    EXPECT_EQ(e.pp4_powered[Side::right], 1);
    // The state carries on from the frames before, and that matters: rectifier 1 runs on the very
    // bus it supplies, so it has to be running already when alternator 2 drops out.
    e.alt_drive_switch[Side::right] = 0;
    frames();
    EXPECT_EQ(e.dc_bus_powered, 1);  // alternator 1 through TR 1
    // This breaks the ring. The left line and essential DC die, while the right PP4 bus lives on
    // through the cross-feed, matching LeftAloneWithoutItsTr in the line table.
    e.tr_switch[Side::left] = 0;
    frames();
    EXPECT_EQ(e.dc_bus_powered, 0);
    EXPECT_EQ(e.pp4_powered[Side::left], 0);
    EXPECT_EQ(e.pp4_powered[Side::right], 1);  // alternator 1 feeds the other side
}

// ---- The meters clamp their fields -----------------------------------------------------

class LaterMeters : public testing::TestBed {
protected:
    LaterMeters() {
        for (const char* g : {"elec_volt_alt_k2", "elec_ampvolt_line1_k2", "elec_ampvolt_line2_k2"}) place(g);
    }
    // Calls the needle's own update, as drawing would, because that is where the limit is applied.
    // The index must be that of a needle, since the cast does not check the element's kind.
    double needle(const char* gauge, std::size_t index) {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(host().element(gauge, index));
        return n->update(n);
    }
};

TEST_F(LaterMeters, NeedlesKeepTheirFieldsOnTheDial) {
    Elec& e = g_state.elec;
    e.alt_voltmeter = 200;
    // Left takes a value somewhat too high and right the largest its type can hold, so the limit
    // is tried near the edge and at the extreme.
    e.line_current = pair<std::uint16_t>(400, 65535);
    e.line_voltage = pair<std::uint8_t>(36, 255);
    EXPECT_EQ(needle("elec_volt_alt_k2", 1), 145);
    // The limited value is also written back to the state, so code that reads the field after the
    // gauge sees 145 and not 200.
    EXPECT_EQ(e.alt_voltmeter, 145);
    EXPECT_EQ(needle("elec_ampvolt_line1_k2", 1), 250);
    EXPECT_EQ(needle("elec_ampvolt_line1_k2", 2), 35);
    EXPECT_EQ(needle("elec_ampvolt_line2_k2", 1), 250);
    EXPECT_EQ(needle("elec_ampvolt_line2_k2", 2), 35);
    EXPECT_EQ(e.line_current[Side::left], 250);
    EXPECT_EQ(e.line_current[Side::right], 250);
    EXPECT_EQ(e.line_voltage[Side::left], 35);
    EXPECT_EQ(e.line_voltage[Side::right], 35);
    // A value within the dial must pass through unchanged, which shows that the needle limits the
    // field and does not simply set it to the maximum.
    e.line_voltage[Side::left] = 28;
    EXPECT_EQ(needle("elec_ampvolt_line1_k2", 2), 28);
}

}  // namespace
}  // namespace acpx
