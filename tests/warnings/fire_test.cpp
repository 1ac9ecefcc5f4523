// Engine fire protection: engine 1's fire against the host, the fire lamps and the bell
// request, and the extinguishers, as tables of cases.
#include "warnings/fire.h"

#include <gtest/gtest.h>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// ---- Engine 1's fire and the host's engine -------------------------------------------

struct Engine1Case {
    // The failure is the value of engine1_fire: 0 none, 1 burning, 3 put out. The fail_row at 1
    // stands for an engine failure that the failures panel itself wants.
    const char* name;
    std::uint8_t failure, extinguished, fail_row;
    // In order: the host's engine failure, the engine value that a fire drives, and token 163,
    // from which the target is worked out.
    Engine1FireReadings host;
    std::uint8_t fire;
    // In order: whether to write the engine value, the value to write, and whether to send the
    // engine failure event. Empty braces mean that nothing is sent.
    Engine1FireCommands commands;
};

class Engine1Fire : public ::testing::TestWithParam<Engine1Case> {};

// While the fire burns, the engine value is driven towards 35 percent of token 163, cut to a whole
// number: 10001 gives 3500.35, hence 3500. A write goes out only when the value is more than 2
// away, so 3502 sends nothing and 3497.9 does. A reference that is not a number gives a target of
// 0, and a huge one the largest 32-bit integer.
TEST_P(Engine1Fire, FollowsTheFailureAndDrivesTheHost) {
    const Engine1Case& c = GetParam();
    SystemsState s{};
    s.failures.engine1_fire = c.failure;
    s.failures.engine1_fail_row = c.fail_row;
    s.warn.engine1_extinguished = c.extinguished;
    // The same command both fails and repairs the engine, so it may be sent only when the host's
    // state differs from the wanted one. An extinguished engine should be failed; any other
    // failure is repaired unless the failures panel's row asks for it. Sending it to an engine
    // already in the wanted state would reverse that state.
    EXPECT_EQ(update_engine1_fire(s.warn, s.failures, c.host), c.commands);
    EXPECT_EQ(s.warn.engine_fire[kEngine1], c.fire);
}

// Token 163 at 10000: the target is 3500.
INSTANTIATE_TEST_SUITE_P(
    Cases, Engine1Fire,
    ::testing::Values(Engine1Case{"BurningDrivesTheEngineValue", 1, 0, 0, {0, 1000, 10000}, 1, {true, 3500, false}},
                      Engine1Case{"BurningWithinTwoSendsNothing", 1, 0, 0, {0, 3502, 10000}, 1, {}},
                      Engine1Case{"BurningJustBelow", 1, 0, 0, {0, 3497.9, 10000}, 1, {true, 3500, false}},
                      Engine1Case{"BurningTargetTruncated", 1, 0, 0, {0, 0, 10001}, 1, {true, 3500, false}},
                      Engine1Case{"BurningNaNReference", 1, 0, 0, {0, 1000, kNaN}, 1, {true, 0, false}},
                      Engine1Case{"BurningHugeReference", 1, 0, 0, {0, 0, 1e300}, 1, {true, 2147483647, false}},
                      Engine1Case{"PutOutAndExtinguishedFailsTheEngine", 3, 1, 0, {0, 0, 0}, 0, {false, 0, true}},
                      Engine1Case{"ExtinguishedEngineAlreadyFailed", 3, 1, 0, {1.0, 0, 0}, 0, {}},
                      Engine1Case{"AFailureNoLongerAskedForIsRepaired", 0, 0, 0, {1.0, 0, 0}, 0, {false, 0, true}},
                      Engine1Case{"AFailureTheFailuresPanelAsksForStays", 0, 0, 1, {1.0, 0, 0}, 0, {}},
                      Engine1Case{"NoFireNoFailure", 0, 0, 0, {0, 0, 0}, 0, {}},
                      Engine1Case{"PutOutNotExtinguishedIsRepaired", 3, 0, 0, {1.0, 0, 0}, 0, {false, 0, true}}));

// ---- The fire lamps and the bell -----------------------------------------------------

struct LampCase {
    // The bell is given before and after because an earlier request must survive a lit lamp and be
    // dropped without one.
    const char* name;
    std::uint8_t fire, dc, bell_before;
    bool lit;
    std::uint8_t bell_after;
};

class FireLamp : public ::testing::TestWithParam<LampCase> {};

// A lamp needs both the fire and a live DC bus. With the bus dead, a burning engine shows no lamp,
// and a bell already ringing is withdrawn.
TEST_P(FireLamp, LitOnTheDcBusAndRaisesTheBell) {
    const LampCase& c = GetParam();
    // Each engine gets a fresh state, so the other engine's lamp is unlit and cannot keep the bell
    // on.
    for (Side engine : kSides) {
        SystemsState s{};
        s.warn.engine_fire[engine] = c.fire;
        s.elec.dc_bus_powered = c.dc;
        s.warn.fire_bell = c.bell_before;
        EXPECT_EQ(update_fire_lamp(s.warn, s.elec, engine), c.lit) << "engine " << engine_number(engine);
        EXPECT_EQ(s.warn.engine_fire_lamp[engine], flag(c.lit));
        // The lamp update only raises the bell; dropping it is left to this call, which therefore
        // has to come after the lamps have been updated.
        withdraw_fire_bell(s.warn);
        EXPECT_EQ(s.warn.fire_bell, c.bell_after);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FireLamp,
                         ::testing::Values(LampCase{"FireRaisesTheBell", 1, 1, 0, true, 1},
                                           LampCase{"ARingingBellStays", 1, 1, 1, true, 1},
                                           LampCase{"NoDcNoLampNoBell", 1, 0, 1, false, 0},
                                           LampCase{"NoFireWithdrawsTheBell", 0, 1, 1, false, 0}));

// Engine 2's lamp is updated first and engine 1's, which is unlit, second. If an unlit lamp
// dropped the bell itself, the second call would silence engine 2's fire.
TEST(FireBell, StaysWhileTheOtherLampIsLit) {
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    s.warn.engine_fire[kEngine2] = 1;
    update_fire_lamp(s.warn, s.elec, kEngine2);
    update_fire_lamp(s.warn, s.elec, kEngine1);
    withdraw_fire_bell(s.warn);
    EXPECT_EQ(s.warn.fire_bell, 1);
}

// ---- The extinguishers ---------------------------------------------------------------

struct PressCase {
    // The dc_seen value is the record that DC power has been live at some time since loading, not
    // the present state of the bus.
    const char* name;
    std::uint8_t fire, dc_seen, extinguished;
};

class ExtinguisherPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ExtinguisherPress, FiresOnABurningEngineOnceDcHasBeenLive) {
    const PressCase& c = GetParam();
    for (Side engine : kSides) {
        SystemsState s{};
        s.warn.engine_fire[engine] = c.fire;
        s.elec.dc_power_seen = c.dc_seen;
        press_extinguisher(s.warn, s.elec, engine);
        EXPECT_EQ(engine == kEngine1 ? s.warn.engine1_extinguished : s.warn.engine2_extinguished, c.extinguished)
            << "engine " << engine_number(engine);
        // The two extinguishers have separate fields rather than a pair, so this makes sure that a
        // press does not mark the other engine's.
        EXPECT_EQ(engine == kEngine1 ? s.warn.engine2_extinguished : s.warn.engine1_extinguished, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtinguisherPress,
                         ::testing::Values(PressCase{"Burning", 1, 1, 1}, PressCase{"NoFire", 0, 1, 0},
                                           PressCase{"DcNeverLiveSinceLoad", 1, 0, 0}));

// Shared by both extinguishers, but the fire is a different field in each: engine1_fire among the
// failures for engine 1, the warning system's engine_fire for engine 2.
struct PutOutCase {
    const char* name;
    std::uint8_t hp, lp, extinguished, fire, fire_after;
};

class Engine1Extinguisher : public ::testing::TestWithParam<PutOutCase> {};

// Engine 1's fire goes from 1 to 3, not to 0, and this needs the extinguisher fired and both cocks
// closed; one open cock keeps it burning. Where there is no fire the value stays 0, so a fired
// extinguisher does not record a fire as put out.
TEST_P(Engine1Extinguisher, PutsTheFireOutOnceBothCocksAreClosed) {
    const PutOutCase& c = GetParam();
    SystemsState s{};
    s.eng.hp_cock[kEngine1] = c.hp;
    s.eng.lp_cock[kEngine1] = c.lp;
    s.warn.engine1_extinguished = c.extinguished;
    s.failures.engine1_fire = c.fire;
    update_engine1_extinguisher(s.failures, s.warn, s.eng);
    EXPECT_EQ(s.failures.engine1_fire, c.fire_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Engine1Extinguisher,
                         ::testing::Values(PutOutCase{"CocksClosed", 0, 0, 1, 1, 3},
                                           PutOutCase{"HpCockOpen", 1, 0, 1, 1, 1},
                                           PutOutCase{"LpCockOpen", 0, 1, 1, 1, 1},
                                           PutOutCase{"NotFired", 0, 0, 0, 1, 1}, PutOutCase{"NoFire", 0, 0, 1, 0, 0}));

class Engine2Extinguisher : public ::testing::TestWithParam<PutOutCase> {};

// Engine 2 has no put-out value: its fire goes straight back to 0, and the extinguisher's mark is
// cleared with it.
TEST_P(Engine2Extinguisher, PutsTheFireOutAndIsSpentWithIt) {
    const PutOutCase& c = GetParam();
    SystemsState s{};
    s.eng.hp_cock[kEngine2] = c.hp;
    s.eng.lp_cock[kEngine2] = c.lp;
    s.warn.engine2_extinguished = c.extinguished;
    s.warn.engine_fire[kEngine2] = c.fire;
    update_engine2_extinguisher(s.warn, s.eng);
    EXPECT_EQ(s.warn.engine_fire[kEngine2], c.fire_after);
    // While the fire still burns the mark must stay, so that closing the cock later can put the
    // fire out. In each case that ends without a fire it is 0, including an extinguisher fired
    // with nothing burning.
    EXPECT_EQ(s.warn.engine2_extinguished, c.fire_after == 1 ? c.extinguished : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Engine2Extinguisher,
                         ::testing::Values(PutOutCase{"CocksClosed", 0, 0, 1, 1, 0},
                                           PutOutCase{"HpCockOpen", 1, 0, 1, 1, 1},
                                           PutOutCase{"NotFired", 0, 0, 0, 1, 1},
                                           PutOutCase{"FiredWithoutAFire", 0, 0, 1, 0, 0}));

}  // namespace
}  // namespace acpx
