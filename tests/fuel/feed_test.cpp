// The fuel feed as a function of its inputs: which tank each engine is fed from, the
// pumps and their low-pressure lamps, the feed pressures, the host tank-selector mirror
// and the host fuel valves.
#include "systems/fuel/feed.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

constexpr Side kLeft = Side::left, kRight = Side::right;

// ---- Feed selection --------------------------------------------------------------

struct FeedCase {
    // The generator lambda turns this into the last part of the test's name, so it must be unique
    // within the suite and hold only letters, digits and underscores.
    const char* name;
    Side engine;
    // Edits the settled state that the test body builds first, so a case lists only its departures
    // from it. An empty lambda means the settled aircraft itself.
    std::function<void(Fuel&, Elec&)> set;
    // These two matter once the engine's own pressure is below 50. Suction needs N2 of at least 20
    // (19.9 gives no tank) and an altitude strictly under the engine's ceiling: engine 1 still
    // draws at 16999 ft but is starved at 17000, while engine 2 still draws there.
    double altitude, n2;
    std::uint8_t expected;
};

class FeedSelection : public ::testing::TestWithParam<FeedCase> {};

// The cases fix an order of choice. With the engine's own valve open and 50 or more of pressure,
// the side's pumps decide; under 50, suction is tried next, and the crossfeed comes last. So with
// the crossfeed open and pressure at 40, engine 1 gets its own auxiliary tank at 10000 ft but the
// right main tank at 30000 ft. A closed own valve rules out suction too, leaving the crossfeed or
// no tank.
TEST_P(FeedSelection, PicksTheTankTheAircraftWouldFeedFrom) {
    const FeedCase& c = GetParam();
    Fuel f{};
    Elec e{};
    // Crossfeeding depends on DC power, so the bus must be live here; CrossfeedNeedsDc takes it
    // away again and expects no tank.
    e.dc_bus_powered = 1;
    e.standby_bus_powered = 1;
    // A settled aircraft: both sides pumped, each engine on its own main tank.
    f.pressure[kLeft] = f.pressure[kRight] = 250;
    // Pump B alone is enough for the main tank. Its flag does not override the pressure: the
    // suction cases leave it on, set the pressure to 49 and still expect the auxiliary tank.
    f.pump_b_on[kLeft] = f.pump_b_on[kRight] = 1;
    // The crossfeed cases read the other engine's entry as an input. Engine 1 takes over engine
    // 2's tank only if that tank is on the right side; if engine 2 itself burns from the left main
    // tank, or from none, engine 1 gets kTankOff.
    f.engine_tank[kEngine1] = kTankLeftMain;
    f.engine_tank[kEngine2] = kTankRightMain;
    // Must come after the defaults above, which would otherwise overwrite the case's own
    // pressures, pump flags and tanks.
    c.set(f, e);
    EXPECT_EQ(feed_tank(f, e, c.engine, c.altitude, c.n2), c.expected);
}

// Clears B and C on both sides, since either one selects the main tank. Pump A can then be shown
// to select the auxiliary tank by itself: that case runs at 30000 ft with pressure still at 250,
// so suction cannot explain the result.
void no_main_pumps(Fuel& f) { f.pump_b_on[kLeft] = f.pump_c_on[kLeft] = f.pump_b_on[kRight] = f.pump_c_on[kRight] = 0; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FeedSelection, ::testing::Values(
    FeedCase{"OwnMainWithPumpB", kEngine1, [](Fuel&, Elec&) {}, 30000, 60, kTankLeftMain},
    FeedCase{"OwnMainWithPumpC", kEngine2, [](Fuel& f, Elec&) { f.pump_b_on[kRight] = 0; f.pump_c_on[kRight] = 1; },
             30000, 60, kTankRightMain},
    FeedCase{"OnlyPumpAFeedsTheAuxiliaryTank", kEngine1,
             [](Fuel& f, Elec&) { no_main_pumps(f); f.pump_a_on[kLeft] = 1; },
             30000, 60, kTankLeftAux},
    FeedCase{"PressureAtFiftyStillPumped", kEngine1,
             [](Fuel& f, Elec&) { f.pressure[kLeft] = 50; }, 30000, 60, kTankLeftMain},
    // Suction feed from the auxiliary tank: below 17000 ft for engine 1, 20000 ft for engine 2.
    FeedCase{"Engine1SuctionBelow17000", kEngine1,
             [](Fuel& f, Elec&) { f.pressure[kLeft] = 49; }, 16999, 60, kTankLeftAux},
    FeedCase{"Engine1StarvedAt17000", kEngine1, [](Fuel& f, Elec&) { f.pressure[kLeft] = 49; }, 17000, 60, kTankOff},
    FeedCase{"Engine2SuctionAt17000", kEngine2,
             [](Fuel& f, Elec&) { f.pressure[kRight] = 49; }, 17000, 60, kTankRightAux},
    FeedCase{"Engine2SuctionBelow20000", kEngine2,
             [](Fuel& f, Elec&) { f.pressure[kRight] = 0; }, 19999, 60, kTankRightAux},
    FeedCase{"Engine2StarvedAt20000", kEngine2, [](Fuel& f, Elec&) { f.pressure[kRight] = 49; }, 20000, 60, kTankOff},
    FeedCase{"SuctionNeedsTwentyPercentN2", kEngine1,
             [](Fuel& f, Elec&) { f.pressure[kLeft] = 0; }, 5000, 19.9, kTankOff},
    FeedCase{"SuctionAtTwentyPercentN2", kEngine1,
             [](Fuel& f, Elec&) { f.pressure[kLeft] = 0; }, 5000, 20, kTankLeftAux},
    FeedCase{"NaNReadingsGiveNoSuction", kEngine1, [](Fuel& f, Elec&) { f.pressure[kLeft] = 0; }, kNaN, kNaN, kTankOff},
    FeedCase{"ValveClosedCrossfeedClosed", kEngine1, [](Fuel& f, Elec&) { f.valve[kLeft] = 0; }, 5000, 60, kTankOff},
    // Crossfeed: the engine burns from whichever tank of the other side the other engine uses.
    FeedCase{"CrossfeedToOtherMain", kEngine1, [](Fuel& f, Elec&) { f.valve[kLeft] = 0; f.crossfeed_open = 1; },
             30000, 60, kTankRightMain},
    FeedCase{"CrossfeedToOtherAuxiliary", kEngine1,
             [](Fuel& f, Elec&) { f.valve[kLeft] = 0; f.crossfeed_open = 1; f.engine_tank[kEngine2] = kTankRightAux; },
             30000, 60, kTankRightAux},
    FeedCase{"Engine2CrossfeedToLeftMain", kEngine2, [](Fuel& f, Elec&) { f.valve[kRight] = 0; f.crossfeed_open = 1; },
             30000, 60, kTankLeftMain},
    FeedCase{"CrossfeedOtherEngineOnThisSidesTank", kEngine1,
             [](Fuel& f, Elec&) { f.valve[kLeft] = 0; f.crossfeed_open = 1; f.engine_tank[kEngine2] = kTankLeftMain; },
             30000, 60, kTankOff},
    FeedCase{"CrossfeedOtherEngineStarved", kEngine1,
             [](Fuel& f, Elec&) { f.valve[kLeft] = 0; f.crossfeed_open = 1; f.engine_tank[kEngine2] = kTankOff; },
             30000, 60, kTankOff},
    FeedCase{"CrossfeedOtherPressureLow", kEngine1,
             [](Fuel& f, Elec&) { f.valve[kLeft] = 0; f.crossfeed_open = 1; f.pressure[kRight] = 49; },
             30000, 60, kTankOff},
    FeedCase{"CrossfeedOtherValveClosed", kEngine1,
             [](Fuel& f, Elec&) { f.valve[kLeft] = 0; f.crossfeed_open = 1; f.valve[kRight] = 0; },
             30000, 60, kTankOff},
    FeedCase{"CrossfeedNeedsDc", kEngine1,
             [](Fuel& f, Elec& e) { f.valve[kLeft] = 0; f.crossfeed_open = 1; e.dc_bus_powered = 0; },
             30000, 60, kTankOff},
    FeedCase{"CrossfeedWhenUnpumpedAloft", kEngine1,
             [](Fuel& f, Elec&) { f.crossfeed_open = 1; f.pressure[kLeft] = 40; }, 30000, 60, kTankRightMain},
    FeedCase{"SuctionRatherThanCrossfeed", kEngine1,
             [](Fuel& f, Elec&) { f.crossfeed_open = 1; f.pressure[kLeft] = 40; }, 10000, 60, kTankLeftAux},
    FeedCase{"OpenCrossfeedLeavesAPumpedSideAlone", kEngine1, [](Fuel& f, Elec&) { f.crossfeed_open = 1; },
             30000, 60, kTankLeftMain}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---- Pumps and lamps ---------------------------------------------------------------

struct PumpCase {
    const char* name;
    // Sets switches, quantity and buses before the update. What it leaves alone keeps the value a
    // new Fuel has, which for the pump B selector is neither 0 (off) nor 1 (on) but the automatic
    // position.
    std::function<void(Fuel&, Elec&)> set;
    // One flag for each pump of the left side, compared exactly, so a running pump must read 1 and
    // not just some nonzero value.
    int a, b, c, d;  // running afterwards
};

class Pumps : public ::testing::TestWithParam<PumpCase> {};

// Pumps A and C need the DC bus, B and D the standby bus, so losing DC stops A and C while D keeps
// running. In automatic, B starts only below 200 kg in the main tank: 199.9 runs it, 200 does not.
// With its selector at 0 it stays off even with an empty tank.
TEST_P(Pumps, RunFromTheirSwitchesAndSupplies) {
    Fuel f{};
    Elec e{};
    // Both buses start live so that a case can cut one of them and show which pumps go with it.
    e.dc_bus_powered = e.standby_bus_powered = 1;
    GetParam().set(f, e);
    // Only the left side is updated, and only left-side flags are checked.
    update_pumps(f, Side::left, e);
    EXPECT_EQ(f.pump_a_on[kLeft], GetParam().a);
    EXPECT_EQ(f.pump_b_on[kLeft], GetParam().b);
    EXPECT_EQ(f.pump_c_on[kLeft], GetParam().c);
    EXPECT_EQ(f.pump_d_on[kLeft], GetParam().d);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Switches, Pumps, ::testing::Values(
    //       name                         set                                                              A  B  C  D
    PumpCase{"AtLoad",                    [](Fuel&, Elec&) {},                                             1, 0, 0, 1},
    PumpCase{"AutomaticBBelow200Kg",      [](Fuel& f, Elec&) { f.main_quantity[kLeft] = 199.9; },          1, 1, 0, 1},
    PumpCase{"AutomaticBAt200Kg",         [](Fuel& f, Elec&) { f.main_quantity[kLeft] = 200; },            1, 0, 0, 1},
    PumpCase{"AutomaticBNeedsStandbyBus",
             [](Fuel& f, Elec& e) { f.main_quantity[kLeft] = 10; e.standby_bus_powered = 0; },             1, 0, 0, 0},
    PumpCase{"BOnRunsOnStandbyBus",
             [](Fuel& f, Elec& e) { f.pump_b_selector[kLeft] = 1; e.dc_bus_powered = 0; },                 0, 1, 0, 1},
    PumpCase{"BOff",
             [](Fuel& f, Elec&) { f.pump_b_selector[kLeft] = 0; f.main_quantity[kLeft] = 0; },             1, 0, 0, 1},
    PumpCase{"CAndAOnDcBus",
             [](Fuel& f, Elec& e) { f.pump_c_switch[kLeft] = 1; e.dc_bus_powered = 0; },                   0, 0, 0, 1},
    PumpCase{"COn",                       [](Fuel& f, Elec&) { f.pump_c_switch[kLeft] = 1; },              1, 0, 1, 1},
    PumpCase{"AAnyValueButZeroIsOn",      [](Fuel& f, Elec&) { f.pump_a_switch[kLeft] = 1; },              1, 0, 0, 1},
    PumpCase{"AOff",                      [](Fuel& f, Elec&) { f.pump_a_switch[kLeft] = 0; },              0, 0, 0, 1},
    PumpCase{"DOff",                      [](Fuel& f, Elec&) { f.pump_d_switch[kLeft] = 0; },              1, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct LowPressureCase {
    const char* name;
    std::int16_t pressure;
    // The switch is what the update acts on; the other two are left over from the update before,
    // and the lamp's result can depend on them.
    std::uint8_t d_switch, d_was_running, was_lit;
    std::uint8_t lit;
};

class LowPressure : public ::testing::TestWithParam<LowPressureCase> {};

// At 110 or less the lamp lights whatever pump D does. At 111 it goes out if D is switched off or
// was already running, but while D is switched on and not yet running the lamp keeps its former
// state, lit or out.
TEST_P(LowPressure, LightsAtOrBelow110) {
    const LowPressureCase& c = GetParam();
    Fuel f{};
    Elec e{};
    e.dc_bus_powered = e.standby_bus_powered = 1;
    f.pressure[kLeft] = c.pressure;
    f.pump_d_switch[kLeft] = c.d_switch;
    // The lamp has to be judged by D's state from before this update. With the switch on and the
    // standby bus live the same call starts D, so judging by the new state would put the lamp out
    // at 111 one update too early.
    f.pump_d_on[kLeft] = c.d_was_running;
    f.low_pressure[kLeft] = c.was_lit;
    update_pumps(f, Side::left, e);
    EXPECT_EQ(f.low_pressure[kLeft], c.lit);
    // Both buses are live, so the lit lamp must agree with the stored flag; the supplies are
    // tested separately below.
    EXPECT_EQ(low_pressure_lamp_lit(f, Side::left, e), c.lit == 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Threshold, LowPressure, ::testing::Values(
    //              name                           P    D  Dran was lit
    LowPressureCase{"At110Lit",                   110,  1, 1,   0,  1},
    LowPressureCase{"At111WithDRunningOut",       111,  1, 1,   1,  0},
    LowPressureCase{"At111DNotYetRunningStaysLit", 111, 1, 0,   1,  1},
    LowPressureCase{"At111DNotYetRunningStaysOut", 111, 1, 0,   0,  0},
    LowPressureCase{"DOffAt110Lit",               110,  0, 1,   0,  1},
    LowPressureCase{"DOffAt111Out",               111,  0, 0,   1,  0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(FuelLamps, NeedTheirSupplies) {
    Fuel f{};
    // A new Elec has neither bus powered, which is why both lamps are dark at first although each
    // has its reason to light.
    Elec e{};
    f.low_pressure[kLeft] = 1;
    // Under the 200 kg limit, so from here on only the missing supply keeps the low-level lamp
    // dark.
    f.main_quantity[kLeft] = 150;
    EXPECT_FALSE(low_pressure_lamp_lit(f, Side::left, e));
    EXPECT_FALSE(low_level_lamp_lit(f, Side::left, e));
    // The standby bus alone is enough for the low-pressure lamp.
    e.standby_bus_powered = 1;
    EXPECT_TRUE(low_pressure_lamp_lit(f, Side::left, e));
    EXPECT_FALSE(low_level_lamp_lit(f, Side::left, e)) << "the low-level lamp is on the essential DC supply";
    e.dc_bus_powered = 1;
    EXPECT_TRUE(low_level_lamp_lit(f, Side::left, e));
    // The limit itself counts as enough fuel: the lamp goes out at exactly 200, the same boundary
    // at which automatic pump B stays off.
    f.main_quantity[kLeft] = 200;
    EXPECT_FALSE(low_level_lamp_lit(f, Side::left, e));
}

// ---- Pressures -----------------------------------------------------------------------

struct PressureCase {
    const char* name;
    std::function<void(Fuel&)> set;
    // N2 of engines 1 and 2. The cases use 0 for no fuel draw and 60 for draw.
    double n2_1, n2_2;
    // Most cases leave the right side at its starting 200 with no pump and no draw, so its
    // expected 197 is simply one bleed of 3.
    std::int16_t left, right;  // after one update
};

class Pressures : public ::testing::TestWithParam<PressureCase> {};

// One update moves a side by a fixed step. Unpumped, or with its valve closed, it loses 3, or 10
// with engine draw, and stops at 0. Pumped, it rises by 10, or by only 5 when pump C runs, even
// beside pump A, and does not pass 250. Above 250 it falls by the same 3 or 10 but no lower than
// 250, so 255 gives 252 and 252 gives 250, not 249.
TEST_P(Pressures, FollowPumpsValvesAndDraw) {
    Fuel f{};
    // Pump D has to be stopped explicitly, or the cases without pumps would not be unpumped.
    f.pump_d_on[kLeft] = f.pump_d_on[kRight] = 0;
    GetParam().set(f);
    // The left side is worked out before the right. With the crossfeed open and only the left
    // pumped, 100 rises to 110 and the unpumped right takes that new 110, not the old 100. The
    // copy needs the other side's valve open; otherwise each side bleeds by itself.
    update_feed_pressures(f, pair<double>(GetParam().n2_1, GetParam().n2_2));
    EXPECT_EQ(f.pressure[kLeft], GetParam().left);
    EXPECT_EQ(f.pressure[kRight], GetParam().right);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Model, Pressures, ::testing::Values(
    //           name, set                                                                    N2: 1,  2, left, right
    PressureCase{"NoPumpsNoDrawBleed3",
                 [](Fuel&) {},                                                                       0,  0, 197, 197},
    PressureCase{"NoPumpsEngineDrawBleeds10",
                 [](Fuel&) {},                                                                      60,  0, 190, 197},
    PressureCase{"DrawOfOneEngineBothSidesThroughCrossfeed",
                 [](Fuel& f) { f.crossfeed_open = 1; f.pump_a_on[kLeft] = f.pump_a_on[kRight] = 1;
                               // Starting above 250 makes the draw visible on pumped sides: engine
                               // 1 alone draws, yet both sides fall by 10 to 260, where a side
                               // without draw would fall by 3 to 267.
                               f.pressure[kLeft] = f.pressure[kRight] = 270; },                     60,  0, 260, 260},
    PressureCase{"BleedStopsAtZero",
                 [](Fuel& f) { f.pressure[kLeft] = 9; f.pressure[kRight] = 2; },                    60,  0,   0,   0},
    PressureCase{"PumpARises10",
                 [](Fuel& f) { f.pump_a_on[kLeft] = 1; },                                            0,  0, 210, 197},
    PressureCase{"PumpAt240RisesTo250",
                 [](Fuel& f) { f.pump_a_on[kLeft] = 1; f.pressure[kLeft] = 240; },                   0,  0, 250, 197},
    PressureCase{"PumpedAbove250FallsBack3",
                 [](Fuel& f) { f.pump_d_on[kLeft] = 1; f.pressure[kLeft] = 255; },                   0,  0, 252, 197},
    PressureCase{"PumpedAt252SettlesAt250",
                 [](Fuel& f) { f.pump_d_on[kLeft] = 1; f.pressure[kLeft] = 252; },                   0,  0, 250, 197},
    PressureCase{"PumpedWithDrawFallsBack10",
                 [](Fuel& f) { f.pump_b_on[kLeft] = 1; f.pressure[kLeft] = 275; },                  60,  0, 265, 197},
    PressureCase{"PumpCRisesOnly5",
                 [](Fuel& f) { f.pump_c_on[kLeft] = f.pump_a_on[kLeft] = 1; },                       0,  0, 205, 197},
    PressureCase{"PumpCAt245HoldsAt250",
                 [](Fuel& f) { f.pump_c_on[kLeft] = 1; f.pressure[kLeft] = 245; },                  60,  0, 250, 197},
    PressureCase{"ClosedValveBleedsDespitePumps",
                 [](Fuel& f) { f.valve[kLeft] = 0; f.pump_c_on[kLeft] = 1; },                       60,  0, 190, 197},
    PressureCase{"UnpumpedSideTakesTheOthersThroughCrossfeed",
                 [](Fuel& f) { f.crossfeed_open = 1; f.pump_a_on[kRight] = 1; f.pressure[kRight] = 250; },
                                                                                                     0,  0, 250, 250},
    PressureCase{"RightCopiesTheLeftJustComputed",
                 [](Fuel& f) { f.crossfeed_open = 1; f.pump_a_on[kLeft] = 1; f.pressure[kLeft] = 100; },
                                                                                                     0,  0, 110, 110},
    PressureCase{"NoCopyThroughAClosedOtherValve",
                 [](Fuel& f) { f.crossfeed_open = 1; f.valve[kRight] = 0; f.pump_a_on[kRight] = 1; },
                                                                                                     0,  0, 197, 197}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(FuelPressure, EngineDrawFollowsN2AndTheCrossfeed) {
    Fuel f{};
    // Exactly 20 is not yet draw, while 20.5 is. Suction feed differs at this boundary, since it
    // is allowed at exactly 20.
    update_feed_pressures(f, pair<double>(20, 20.5));
    EXPECT_EQ(f.engine_draw[kLeft], 0);
    EXPECT_EQ(f.engine_draw[kRight], 1);
    // With the crossfeed open one drawing engine counts for both sides, so the left flag turns to
    // 1 although its own N2 is still 20.
    f.crossfeed_open = 1;
    update_feed_pressures(f, pair<double>(20, 20.5));
    EXPECT_EQ(f.engine_draw[kLeft], 1);
    // An infinite N2 counts as draw. It also sets the left flag through the open crossfeed,
    // whatever the left engine's NaN gives.
    update_feed_pressures(f, pair<double>(kNaN, kInf));
    EXPECT_EQ(f.engine_draw[kLeft], 1);
    EXPECT_EQ(f.engine_draw[kRight], 1);
}

// Runs the model over many updates, with engine 1 drawing, to show that the pressure settles
// instead of swinging around 250.
TEST(FuelPressure, AnyPumpBringsItTo250AndHoldsIt) {
    Fuel f{};
    f.pump_d_on[kLeft] = 0;
    f.pump_a_on[kLeft] = 1;
    f.pressure[kLeft] = 0;
    // At 10 an update, 0 reaches 250 after 25 updates; the other five show that it stays there.
    for (int i = 0; i < 30; ++i) update_feed_pressures(f, pair<double>(60, 0));
    EXPECT_EQ(f.pressure[kLeft], 250);
    f.pump_a_on[kLeft] = 0;
    // Pump C takes over from A at 250 and must hold that value against the draw.
    f.pump_c_on[kLeft] = 1;
    for (int i = 0; i < 30; ++i) update_feed_pressures(f, pair<double>(60, 0));
    EXPECT_EQ(f.pressure[kLeft], 250);
}

// ---- Host selectors and valves -------------------------------------------------------

TEST(TankMirror, KeepsTheHostsTanksAndMarksAnythingElse) {
    // These five values pass through unchanged.
    for (double t : {0.0, 2.0, 3.0, 4.0, 5.0}) EXPECT_EQ(mirror_tank(t), t);
    // Negative zero compares equal to zero, so it has to read as off and not as an unknown tank.
    EXPECT_EQ(mirror_tank(-0.0), kTankOff);
    // 1 and 6 are whole numbers but not among the tanks kept, and 2.5 must not be rounded or cut
    // to 2. The huge, infinite and NaN values have no integer counterpart, so they need to be
    // caught before any narrowing.
    for (double t : {1.0, 6.0, 2.5, -2.0, 1e300, kNaN, kInf, -kInf}) EXPECT_EQ(mirror_tank(t), kTankOther) << t;
}

struct ValveCase {
    const char* name;
    std::uint8_t valve, crossfeed, dc;
    // The host's valve readings for this engine and the other one: 0.0 is closed, 1.0 is open, and
    // anything between is neither.
    double own_host, other_host;
    // True when the host's valve must change state. A toggle carries no direction, so it is right
    // only when the present position is known and differs from the wanted one.
    bool toggle;
};

class HostValve : public ::testing::TestWithParam<ValveCase> {};

// The host's valve should be open if the aircraft's own valve is, or if the crossfeed is open and
// the other host valve is open too. With the own valve closed, the crossfeed open and the other
// host valve shut, an open host valve must therefore be closed. Without DC nothing moves, and a
// reading of 0.5 or NaN asks for no toggle.
TEST_P(HostValve, FollowsTheAircraftsValve) {
    const ValveCase& c = GetParam();
    Fuel f{};
    Elec e{};
    // The cases are for engine 2, so own_host belongs to the right side and other_host to the
    // left.
    f.valve[kRight] = c.valve;
    f.crossfeed_open = c.crossfeed;
    e.dc_bus_powered = c.dc;
    EXPECT_EQ(host_valve_needs_toggle(f, e, Side::right, c.own_host, c.other_host), c.toggle);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Engine2, HostValve, ::testing::Values(
    //        name                               valve xf dc own  other toggle
    ValveCase{"OpenValveOpensTheHosts",            1,  0, 1,  0.0, 0.0, true},
    ValveCase{"OpenValveHostAlreadyOpen",          1,  0, 1,  1.0, 0.0, false},
    ValveCase{"ClosedValveClosesTheHosts",         0,  0, 1,  1.0, 1.0, true},
    ValveCase{"ClosedValveHostAlreadyClosed",      0,  0, 1,  0.0, 1.0, false},
    ValveCase{"CrossfeedKeepsTheHostsOpen",        0,  1, 1,  1.0, 1.0, false},
    ValveCase{"CrossfeedOpensTheHosts",            0,  1, 1,  0.0, 1.0, true},
    ValveCase{"CrossfeedWithOtherHostShut",        0,  1, 1,  1.0, 0.0, true},
    ValveCase{"NothingWithoutDc",                  1,  0, 0,  0.0, 0.0, false},
    ValveCase{"HostValveHalfwayIsLeftAlone",       1,  0, 1,  0.5, 0.0, false},
    ValveCase{"NaNHostValveIsLeftAlone",           0,  0, 1,  kNaN, kNaN, false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace acpx
