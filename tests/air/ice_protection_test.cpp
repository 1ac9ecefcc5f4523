// The ice protection's rules, case by case: the host's pitot heat against heater switch 1,
// the windshield lights, the engine anti-icing valves' travel and the host's engine
// anti-ice, the ice detector and its chime, the wing valves and the host's structural
// de-icing, the leading-edge control's spring and the temperatures.
#include "systems/air/ice_protection.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/cases.h"

namespace acpx {
namespace {

// Gives every supply that these tests take away one at a time, so a case that clears one field can
// put the changed result down to that supply alone.
Elec powered() {
    Elec elec;
    elec.dc_bus_powered = 1;
    elec.gen_bus_powered = 1;
    elec.standby_bus_powered = 1;
    elec.pp2_powered = {{1, 1}};
    elec.pp4_powered = {{1, 1}};
    elec.pp31_powered = 1;
    elec.ac_main_powered = {{1, 1}};
    return elec;
}

// Both bleed master valves fully open with bleed available.
Air with_bleed() {
    // 100 is fully open. A master valve at 99 already stops a wing valve from opening, so both
    // sides get the full figure.
    Air air;
    air.master_valve = {{100, 100}};
    air.bleed_available = {{1, 1}};
    return air;
}

// ---- The host's pitot heat ------------------------------------------------------------------

struct PitotCase {
    // The host's pitot heat state and its failure come in as doubles, and an event of 0 means that
    // nothing is to be sent.
    const char* name;
    std::uint8_t switch1;
    bool dc;
    double host, failure;
    std::uint32_t event;
    bool lights;
};

class Pitot : public ::testing::TestWithParam<PitotCase> {};

// Checks the event and the lamps from the same call, because the lamps depend on the host's state
// as well as on the switch.
TEST_P(Pitot, HostFollowsSwitchOne) {
    const PitotCase& c = GetParam();
    Air air;
    air.heater_switch1 = c.switch1;
    Elec elec = powered();
    elec.dc_bus_powered = flag(c.dc);
    const PitotHeat p = pitot_heat(air, elec, c.host, c.failure);
    EXPECT_EQ(p.send.event, c.event);
    EXPECT_EQ(p.captain_lights, c.lights);
}

// An event goes out only when switch and host disagree: switch on with the host at 0.0 sends on,
// and with the host at 1.0 sends nothing. The lamps need the switch, the DC supply and a host that
// already reports heat, so they are still dark on the update that asks for it. A failure blocks
// the event in both directions, and a NaN state counts as neither on nor off.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pitot,
    ::testing::Values(PitotCase{"switched_on_turns_the_host_on_lights_still_dark", 1, true, 0.0, 0, kPitotHeatOn,
                                false},
                      PitotCase{"host_on_lights_the_lamps", 1, true, 1.0, 0, 0, true},
                      PitotCase{"switched_off_turns_the_host_off", 0, true, 1.0, 0, kPitotHeatOff, false},
                      PitotCase{"dc_lost_turns_the_host_off", 1, false, 1.0, 0, kPitotHeatOff, false},
                      PitotCase{"off_and_host_off_nothing", 0, true, 0.0, 0, 0, false},
                      PitotCase{"host_failure_nothing_on", 1, true, 0.0, 1, 0, false},
                      PitotCase{"host_failure_nothing_off", 0, true, 1.0, 1, 0, false},
                      PitotCase{"host_not_a_number_left_alone", 0, true, kNaN, 0, 0, false}),
    [](const auto& info) { return info.param.name; });

// Switch positions 1 and 2 both light the lamps, and losing either supply alone puts them out.
TEST(Windshield, LightsNeedTheGeneratorsBusAndTheSecondAcSupply) {
    Elec elec = powered();
    EXPECT_FALSE(windshield_lights(0, elec));
    EXPECT_TRUE(windshield_lights(1, elec));
    EXPECT_TRUE(windshield_lights(2, elec));
    elec.ac_main_powered[Side::right] = 0;
    EXPECT_FALSE(windshield_lights(2, elec));
    // Starts again from full power, so that the generators' bus is the only supply missing in the
    // last check.
    elec = powered();
    elec.gen_bus_powered = 0;
    EXPECT_FALSE(windshield_lights(1, elec));
}

// ---- Engine nacelle anti-icing -----------------------------------------------------------------

TEST(EngineAntiIce, OpensInAHundredUpdatesThenTurnsTheHostOnOnce) {
    Air air = with_bleed();
    air.engine_antiice_switch[Side::right] = 1;
    const Elec elec = powered();
    // The valve opens by one an update, so the hundredth call takes it from 99 to 100. That call
    // still sends nothing; the event comes with the next one.
    for (int i = 0; i < 100; ++i) {
        const HostEvent e = step_engine_anti_ice(air, elec, Side::right, 0.0);
        ASSERT_EQ(e.event, 0u) << "nothing before the valve is fully open, update " << i;
    }
    EXPECT_EQ(air.engine_antiice_valve[Side::right], 100);
    const HostEvent on = step_engine_anti_ice(air, elec, Side::right, 0.0);
    // The right engine has event 0x103B9 and the left 0x103B8. The value carries the state wanted,
    // 1 for on and 0 for off, so this is a set and not a toggle.
    EXPECT_EQ(on.event, 0x103B9u);
    EXPECT_EQ(on.value, 1u);
    EXPECT_EQ(step_engine_anti_ice(air, elec, Side::right, 1.0).event, 0u) << "the host has followed";
}

TEST(EngineAntiIce, ClosesInFiftyUpdatesAndTurnsTheHostOff) {
    Air air = with_bleed();
    air.engine_antiice_valve[Side::left] = 100;
    const Elec elec = powered();
    // The host is turned off on the first update after the switch, while the valve has only begun
    // to close; it does not wait for the valve to shut.
    const HostEvent off = step_engine_anti_ice(air, elec, Side::left, 1.0);
    EXPECT_EQ(off.event, 0x103B8u);
    EXPECT_EQ(off.value, 0u);
    // Starts at 1 because the call above was the first of the fifty: 50 updates of two each take
    // the valve from 100 to 0.
    for (int i = 1; i < 50; ++i) step_engine_anti_ice(air, elec, Side::left, 0.0);
    EXPECT_EQ(air.engine_antiice_valve[Side::left], 0);
}

// One update of the left engine: the switch, valve, supplies and host state before it, then the
// valve position and the event expected after it.
struct ValveCase {
    const char* name;
    std::uint8_t switch_on;
    std::uint8_t valve;
    bool dc;
    std::uint8_t master;
    std::uint8_t bleed;
    double host;
    std::uint8_t valve_after;
    std::uint32_t event;
    std::uint32_t value;
};

class EngineValve : public ::testing::TestWithParam<ValveCase> {};

TEST_P(EngineValve, TravelAndHostEvent) {
    const ValveCase& c = GetParam();
    Air air;
    air.engine_antiice_switch[Side::left] = c.switch_on;
    air.engine_antiice_valve[Side::left] = c.valve;
    air.master_valve[Side::left] = c.master;
    air.bleed_available[Side::left] = c.bleed;
    Elec elec = powered();
    elec.dc_bus_powered = flag(c.dc);
    const HostEvent e = step_engine_anti_ice(air, elec, Side::left, c.host);
    EXPECT_EQ(air.engine_antiice_valve[Side::left], c.valve_after);
    EXPECT_EQ(e.event, c.event);
    EXPECT_EQ(e.value, c.value);
}

// Turning the host on takes a valve that is already at 100, a fully open master valve, bleed air
// and DC. Losing the master valve or the bleed leaves the valve where it is but turns the host
// off; losing DC also freezes the valve, as at 40. Closing takes two a step and stops at 0, so
// from 1 the position must not pass below zero. The off event needs a host state of exactly 1.0,
// and 0.99 sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineValve,
    ::testing::Values(ValveCase{"opening_one_a_step", 1, 40, true, 100, 1, 0.0, 41, 0, 0},
                      ValveCase{"at_99_the_last_step_sends_nothing_yet", 1, 99, true, 100, 1, 0.0, 100, 0, 0},
                      ValveCase{"open_with_master_closed_host_stays_off", 1, 100, true, 0, 1, 0.0, 100, 0, 0},
                      ValveCase{"open_with_master_closed_host_on_is_turned_off", 1, 100, true, 0, 1, 1.0, 100, 0x103B8,
                                0},
                      ValveCase{"open_without_bleed_host_off", 1, 100, true, 100, 0, 1.0, 100, 0x103B8, 0},
                      ValveCase{"no_dc_valve_frozen_host_off", 1, 40, false, 100, 1, 1.0, 40, 0x103B8, 0},
                      ValveCase{"switch_off_no_dc_valve_frozen", 0, 40, false, 100, 1, 0.0, 40, 0, 0},
                      ValveCase{"closing_two_a_step", 0, 40, true, 100, 1, 0.0, 38, 0, 0},
                      ValveCase{"closing_from_one_to_the_stop", 0, 1, true, 100, 1, 0.0, 0, 0, 0},
                      ValveCase{"host_not_exactly_one_not_turned_off", 0, 0, true, 100, 1, 0.99, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(EngineAntiIce, HalfCapacityLightAndItsTest) {
    Air air;
    const Elec elec = powered();
    air.engine_antiice_valve[Side::left] = 100;
    // With the valve fully open, a capacity of 2 lights the lamp only above 0.95 throttle, while a
    // capacity of 1 lights it at 0.5 too.
    air.engine_antiice_capacity = 2;
    EXPECT_FALSE(half_capacity_light(air, elec, Side::left, 0.5)) << "FULL and throttle back";
    EXPECT_TRUE(half_capacity_light(air, elec, Side::left, 0.96)) << "throttle above 0.95";
    air.engine_antiice_capacity = 1;
    EXPECT_TRUE(half_capacity_light(air, elec, Side::left, 0.5));
    // One short of fully open, the valve no longer lights the lamp, so the test count is the only
    // thing left that can.
    air.engine_antiice_valve[Side::left] = 99;
    // The call itself runs this count down, which is why two identical calls give different
    // answers: a count of 2 gives one lit update, and the next is dark. A caller must therefore
    // ask once an update for each side.
    air.half_capacity_test[Side::left] = 2;
    EXPECT_TRUE(half_capacity_light(air, elec, Side::left, 0.5)) << "tested";
    EXPECT_FALSE(half_capacity_light(air, elec, Side::left, 0.5)) << "the test has run down";
}

TEST(EngineAntiIce, CapacityLightNeedsHalfAndAHundredOfOpening) {
    Air air;
    const Elec elec = powered();
    // The two openings are added: 60 + 39 = 99 stays dark and 60 + 40 = 100 lights, though neither
    // valve is fully open. The capacity is left at its default, which counts as half here.
    air.engine_antiice_valve = {{60, 39}};
    EXPECT_FALSE(engine_capacity_light(air, elec));
    air.engine_antiice_valve = {{60, 40}};
    EXPECT_TRUE(engine_capacity_light(air, elec));
    air.engine_antiice_capacity = 2;
    EXPECT_FALSE(engine_capacity_light(air, elec));
}

// ---- The ice detector ------------------------------------------------------------------------

constexpr double kTat(double celsius) { return celsius / 256; }
// The temperature token is degrees Celsius divided by 256. This baseline lies inside all the
// limits, so a case can move one value out and leave the rest alone.
constexpr IceOutside kIcing{.tat_token = kTat(0), .altitude = 3000, .on_ground = 0.0};

struct IcingCase {
    const char* name;
    IceOutside outside;
    bool icing;
};

class Icing : public ::testing::TestWithParam<IcingCase> {};

TEST_P(Icing, Conditions) { EXPECT_EQ(icing_conditions(GetParam().outside), GetParam().icing); }

// Icing means above -5 and up to and including 2 degrees, strictly between 500 and 5000 in
// altitude, and off the ground. Dividing by 256 is exact in binary floating point, so the cases at
// 2 and -5 fall right on their limits. A NaN temperature must count as no icing.
INSTANTIATE_TEST_SUITE_P(Cases, Icing,
                         ::testing::Values(IcingCase{"zero_degrees_at_3000", kIcing, true},
                                           IcingCase{"tat_exactly_2_is_icing", {kTat(2), 3000, 0.0}, true},
                                           IcingCase{"tat_exactly_minus_5_is_not", {kTat(-5), 3000, 0.0}, false},
                                           IcingCase{"altitude_exactly_500_is_not", {kTat(0), 500, 0.0}, false},
                                           IcingCase{"altitude_exactly_5000_is_not", {kTat(0), 5000, 0.0}, false},
                                           IcingCase{"on_the_ground_is_not", {kTat(0), 3000, 1.0}, false},
                                           IcingCase{"tat_not_a_number_is_not", {kNaN, 3000, 0.0}, false}),
                         [](const auto& info) { return info.param.name; });

// The request for a chime goes through warn.ice_chime: the detector sets 1 to ask, and 2 marks it
// as done. While the detection lasts, the detector must leave the 2 alone, or the chime would
// sound again.
TEST(IceDetector, LightsWithAValveClosedAndChimesOnceForASwitchOff) {
    Air air;
    Warn warn;
    const Elec elec = powered();
    EXPECT_TRUE(run_ice_detector(air, warn, elec, kIcing, 0));
    EXPECT_EQ(air.engine_ice_detected, 1);
    EXPECT_EQ(warn.ice_chime, 1);
    warn.ice_chime = 2;  // the sequencer has chimed
    EXPECT_TRUE(run_ice_detector(air, warn, elec, kIcing, 1));
    EXPECT_EQ(warn.ice_chime, 2) << "one chime";
    // Only the switches change here and the valves are still shut, so the detection goes by the
    // switches. The lamp goes by the valves, as the next test shows.
    air.engine_antiice_switch = {{1, 1}};
    run_ice_detector(air, warn, elec, kIcing, 2);
    EXPECT_EQ(air.engine_ice_detected, 0) << "both switches on";
}

TEST(IceDetector, LampGoesOut400TicksAfterAValveIsFullyOpen) {
    Air air;
    Warn warn;
    const Elec elec = powered();
    // Lights the lamp first, with both valves shut, so that the rest of the test can watch it go
    // out.
    run_ice_detector(air, warn, elec, kIcing, 0);
    air.engine_antiice_switch = {{1, 1}};
    air.engine_antiice_valve = {{100, 0}};  // the right one still closed: the lamp stays lit...
    // This update arms the timer, with only the left valve fully open. The 400 ticks count from
    // here: 1000 + 400 = 1400, not from tick 1399, when both valves are first seen open.
    EXPECT_TRUE(run_ice_detector(air, warn, elec, kIcing, 1000));
    EXPECT_EQ(air.ice_light_armed, 1);
    air.engine_antiice_valve = {{100, 100}};
    EXPECT_TRUE(run_ice_detector(air, warn, elec, kIcing, 1399));
    // The update that reaches the deadline clears ice_light but still returns true, so a caller
    // sees the lamp dark one update later, at 1401.
    EXPECT_TRUE(run_ice_detector(air, warn, elec, kIcing, 1400)) << "... until its timer runs out";
    EXPECT_EQ(air.ice_light, 0);
    EXPECT_FALSE(run_ice_detector(air, warn, elec, kIcing, 1401));
}

TEST(IceDetector, WarmerAirOrTheGroundPutsTheLampOut) {
    Air air;
    Warn warn;
    const Elec elec = powered();
    run_ice_detector(air, warn, elec, kIcing, 0);
    // Between 2 and 3 degrees a lit lamp stays lit although the conditions no longer count as
    // icing. The gap keeps it from flickering when the temperature hovers around 2.
    EXPECT_TRUE(run_ice_detector(air, warn, elec, {kTat(2.5), 3000, 0.0}, 1)) << "not icing, not yet 3 degrees";
    EXPECT_FALSE(run_ice_detector(air, warn, elec, {kTat(3), 3000, 0.0}, 2));
    // Lights the lamp again, since the ground check below would prove nothing with a lamp that the
    // warm air had already put out.
    run_ice_detector(air, warn, elec, kIcing, 3);
    EXPECT_FALSE(run_ice_detector(air, warn, elec, {kTat(0), 3000, 1.0}, 4));
    EXPECT_EQ(air.engine_ice_detected, 0);
}

TEST(IceDetector, ASwitchTurnedOffWithTheLampOutAsksForNoChime) {
    // One switch just off, its valve still closing, the lamp already out: the detection
    // does not survive the update, so no chime may be asked for (the "ICE" warning would
    // withdraw it at once and the sequencer chime again every update).
    Air air;
    Warn warn;
    // The right valve at 96 is two closing steps below fully open: no longer open, and far from
    // the shut position that lights the lamp from dark.
    air.engine_antiice_switch = {{1, 0}};
    air.engine_antiice_valve = {{100, 96}};
    air.ice_light = 0;
    // Ten updates in a row, because a request that is raised and withdrawn again shows itself only
    // over several of them.
    for (std::uint32_t tick = 0; tick < 10; ++tick) {
        run_ice_detector(air, warn, powered(), kIcing, tick);
        EXPECT_EQ(air.engine_ice_detected, 0);
        EXPECT_EQ(warn.ice_chime, 0) << "tick " << tick;
    }
}

TEST(IceDetector, WithoutTheIceWarningsSupplyAsksForNoChime) {
    // The "ICE" warning lights on PP.31 only and withdraws a request it cannot show; a
    // request raised without that supply would be withdrawn and chimed again every update.
    Air air;
    Warn warn;
    Elec elec = powered();
    elec.pp31_powered = 0;
    for (std::uint32_t tick = 0; tick < 10; ++tick) {
        run_ice_detector(air, warn, elec, kIcing, tick);
        // The detection itself does not need PP.31; only the request for the chime is held back.
        EXPECT_EQ(air.engine_ice_detected, 1);
        EXPECT_EQ(warn.ice_chime, 0) << "tick " << tick;
    }
    elec.pp31_powered = 1;
    // The ice was detected long before this update, so the request depends on the supply being
    // there and not on the moment of detection.
    run_ice_detector(air, warn, elec, kIcing, 10);
    EXPECT_EQ(warn.ice_chime, 1) << "the supply back: one request";
}

// ---- Wing anti-icing ---------------------------------------------------------------------------

TEST(WingValves, OpenOnlyInFlightAndCloseAnywhere) {
    Air air = with_bleed();
    air.wing_antiice_switch = {{1, 1}};
    const Elec elec = powered();
    // 150 updates are more than the 100 a full opening takes, so a valve that moved at all on the
    // ground would show it.
    for (int i = 0; i < 150; ++i) EXPECT_FALSE(step_wing_valves(air, elec, 1.0));
    EXPECT_EQ(air.wing_antiice_valve[Side::left], 0) << "never on the ground";
    bool wanted = false;
    // Keeps only the last answer. It is already true on the update that brings the valves to 100,
    // whereas the engine event waits for the update after.
    for (int i = 0; i < 100; ++i) wanted = step_wing_valves(air, elec, 0.0);
    EXPECT_TRUE(wanted);
    EXPECT_EQ(air.wing_antiice_valve[Side::right], 100);
    air.wing_antiice_switch = {{0, 1}};
    // Fifty updates of two shut the left valve. The right one keeps its switch on and stays at
    // 100, so being on the ground prevents opening but does not close an open valve.
    for (int i = 0; i < 50; ++i) step_wing_valves(air, elec, 1.0);
    EXPECT_EQ(air.wing_antiice_valve[Side::left], 0) << "closes on the ground too";
    EXPECT_EQ(air.wing_antiice_valve[Side::right], 100);
}

// What the left wing valve has to work with in flight, and where one update must leave it.
struct WingCase {
    const char* name;
    std::uint8_t master, bleed, pp21;
    std::uint8_t valve_after;
};

class WingValve : public ::testing::TestWithParam<WingCase> {};

TEST_P(WingValve, OpensInFlightWithMasterBleedAndSupply) {
    const WingCase& c = GetParam();
    Air air;
    air.wing_antiice_switch[Side::left] = 1;
    // Starting halfway tells the outcomes apart: 51 has opened, 50 has held, and anything lower
    // has closed.
    air.wing_antiice_valve[Side::left] = 50;
    air.master_valve[Side::left] = c.master;
    air.bleed_available[Side::left] = c.bleed;
    Elec elec = powered();
    elec.pp2_powered[Side::left] = c.pp21;
    step_wing_valves(air, elec, 0.0);
    EXPECT_EQ(air.wing_antiice_valve[Side::left], c.valve_after);
}

// Each case after the first takes away one condition, and the valve then holds at 50 instead of
// closing. Only its switch closes it.
INSTANTIATE_TEST_SUITE_P(Cases, WingValve,
                         ::testing::Values(WingCase{"all_there_opens", 100, 1, 1, 51},
                                           WingCase{"master_not_fully_open_holds", 99, 1, 1, 50},
                                           WingCase{"no_bleed_holds", 100, 0, 1, 50},
                                           WingCase{"no_pp21_freezes", 100, 1, 0, 50}),
                         [](const auto& info) { return info.param.name; });

// The event is a toggle, so it may be sent only when the host disagrees with what is wanted; a
// second one would undo the first. With de-icing unwanted, a host state of 0.5 already counts as
// on, while NaN sends nothing.
TEST(WingValves, StructuralDeicingFollowsTheValves) {
    EXPECT_EQ(structural_deicing(true, 0.0).event, kStructuralDeicingToggle);
    EXPECT_EQ(structural_deicing(true, 1.0).event, 0u);
    EXPECT_EQ(structural_deicing(false, 0.5).event, kStructuralDeicingToggle);
    EXPECT_EQ(structural_deicing(false, 0.0).event, 0u);
    EXPECT_EQ(structural_deicing(false, kNaN).event, 0u);
    Air air;
    air.wing_antiice_switch[Side::right] = 1;
    air.wing_antiice_valve[Side::right] = 100;
    Elec elec = powered();
    // One wing is enough: the left valve is shut and its switch is off.
    EXPECT_TRUE(step_wing_valves(air, elec, 0.0));
    elec.pp2_powered[Side::right] = 0;
    EXPECT_FALSE(step_wing_valves(air, elec, 0.0)) << "an open valve without its supply";
}

// The mode holds the direction in its sign and the updates left in its size. A click to cold sets
// -12, each spring update moves it one towards 0, and 0 is OFF. AUTO is a separate state, not 0.
TEST(LeadingEdge, ColdAndHotSpringBackToOffTwelveUpdatesAfterTheLastClick) {
    Air air;
    EXPECT_TRUE(hold_leading_edge(air, -1)) << "out of AUTO: a click";
    EXPECT_EQ(air.leading_edge_mode, -12);
    for (int i = 0; i < 11; ++i) spring_leading_edge(air);
    EXPECT_EQ(air.leading_edge_mode, -1);
    spring_leading_edge(air);
    EXPECT_EQ(air.leading_edge_mode, 0);
    spring_leading_edge(air);
    EXPECT_EQ(air.leading_edge_mode, 0) << "OFF stays";
    EXPECT_TRUE(hold_leading_edge(air, +1));
    // Takes the count from 12 to 11. The second hold leaves it at 11 and does not wind it back, so
    // the spring runs from the click.
    spring_leading_edge(air);
    EXPECT_FALSE(hold_leading_edge(air, +1)) << "held: no second click";
    EXPECT_EQ(air.leading_edge_mode, 11);
}

// ---- Temperatures ---------------------------------------------------------------------------

TEST(WingDuct, HeatsTo200AndStaysThere) {
    float t = 15;
    // 800 updates must cover the 185 degrees from 15 to 200, an average of at least 185 / 800 =
    // 0.23 an update.
    for (int i = 0; i < 800; ++i) t = step_wing_duct_temp(t, true, -30);
    // Compared exactly, because heating has to stop on 200 itself and not swing around it.
    EXPECT_EQ(t, 200.0f);
    t = step_wing_duct_temp(t, true, -30);
    EXPECT_EQ(t, 200.0f);
    t = step_wing_duct_temp(t, false, -30);
    // With the heat off the duct cools by 0.01 an update towards the colder outside air, far more
    // slowly than it warmed.
    EXPECT_NEAR(t, 199.99f, 1e-4);
}

TEST(WingDuct, ShownTruncatedOnItsScale) {
    // The fraction is cut off, not rounded, and the result is kept between -20 and 270. Without
    // its supply the pointer rests at -20 whatever the temperature. NaN has to be caught before
    // any conversion, since C++ does not define turning it into an integer.
    EXPECT_EQ(shown_wing_duct_temp(123.9f, true), 123);
    EXPECT_EQ(shown_wing_duct_temp(-35.0f, true), -20);
    EXPECT_EQ(shown_wing_duct_temp(300.0f, true), 270);
    EXPECT_EQ(shown_wing_duct_temp(100.0f, false), -20);
    EXPECT_EQ(shown_wing_duct_temp(std::numeric_limits<float>::quiet_NaN(), true), -20);
}

TEST(WingTemp, MovesTowards50HeatedAndTheTatOtherwise) {
    // Heating adds 0.005 an update, while cooling towards the air temperature takes off only
    // 0.001.
    EXPECT_NEAR(step_wing_temp(15, true, -10), 15.005f, 1e-5);
    EXPECT_NEAR(step_wing_temp(15, false, -10), 14.999f, 1e-5);
    // Within one step of the target the temperature lands on exactly 50, so rounding in the float
    // cannot make it hunt around the value.
    EXPECT_EQ(step_wing_temp(50.005f, true, -10), 50.0f);
    // The scale begins at -50, which is also where the pointer rests without its supply. Unlike
    // the duct's reading, this one keeps its fraction.
    EXPECT_EQ(shown_wing_temp(-60, true), -50.0f);
    EXPECT_EQ(shown_wing_temp(12.5f, true), 12.5f);
    EXPECT_EQ(shown_wing_temp(12.5f, false), -50.0f);
}

TEST(DuctWarning, OutsideMinus50To230WithDc) {
    const Elec elec = powered();
    EXPECT_FALSE(duct_warning(elec, 200));
    EXPECT_TRUE(duct_warning(elec, 230.5f));
    EXPECT_TRUE(duct_warning(elec, -51));
    // -51 would warn with power, so only the missing supply can explain the silence.
    EXPECT_FALSE(duct_warning(Elec{}, -51));
}

}  // namespace
}  // namespace acpx
