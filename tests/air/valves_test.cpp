// The air supply's rules, case by case: each engine's bleed, the master valves' travel and
// their guarded switches, the pack valves' automatic closing and ground state, and the
// excess-temperature warning with its chime request.
#include "systems/air/valves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

constexpr Side kLeft = Side::left, kRight = Side::right;

// ---- Bleed ----------------------------------------------------------------------------

struct BleedCase {
    // N2 is a double so that NaN and the infinities can be tried next to the threshold.
    const char* name;
    double n2;
    std::uint8_t available;
};

class Bleed : public ::testing::TestWithParam<BleedCase> {};

// The right engine is stepped and the left one's bleed must stay 0, since each engine feeds only
// its own entry.
TEST_P(Bleed, FromTheEnginesN2) {
    Air air;
    step_bleed_available(air, kRight, GetParam().n2);
    EXPECT_EQ(air.bleed_available[kRight], GetParam().available);
    EXPECT_EQ(air.bleed_available[kLeft], 0);
}

// Bleed starts at 30 inclusive: 29.99 gives none, 30 gives it. NaN compares false and so gives
// none, which keeps a bad engine value from counting as supply.
INSTANTIATE_TEST_SUITE_P(Cases, Bleed,
                         ::testing::Values(BleedCase{"stopped", 0, 0}, BleedCase{"just_below_30", 29.99, 0},
                                           BleedCase{"at_30", 30, 1}, BleedCase{"idle", 58, 1},
                                           BleedCase{"not_a_number_gives_none", kNaN, 0},
                                           BleedCase{"infinite", kInf, 1}, BleedCase{"minus_infinite", -kInf, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- Master valves -------------------------------------------------------------------

struct MasterCase {
    // The valve runs from 0, closed, to 100, open, and the switch is 1 for open and 0 for closed.
    const char* name;
    std::uint8_t switch_position;
    std::uint8_t valve;
    bool dc;
    std::uint8_t expected;
};

class MasterValve : public ::testing::TestWithParam<MasterCase> {};

// One update from a chosen position shows both the size of the step and the stop at either end.
TEST_P(MasterValve, OneUpdate) {
    const MasterCase& c = GetParam();
    Air air;
    air.master_switch[kLeft] = c.switch_position;
    air.master_valve[kLeft] = c.valve;
    step_master_valve(air, kLeft, c.dc);
    EXPECT_EQ(air.master_valve[kLeft], c.expected);
}

// Closing takes 2 off, so from 1 the step must stop at 0: the valve is an unsigned byte and would
// otherwise wrap to 255. Without DC the valve keeps its place, whichever way the switch asks it to
// go.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterValve,
    ::testing::Values(MasterCase{"opens_by_1", 1, 0, true, 1}, MasterCase{"opens_to_100", 1, 99, true, 100},
                      MasterCase{"open_stays", 1, 100, true, 100}, MasterCase{"closes_by_2", 0, 100, true, 98},
                      MasterCase{"closes_to_0_from_2", 0, 2, true, 0}, MasterCase{"closes_to_0_from_1", 0, 1, true, 0},
                      MasterCase{"closed_stays", 0, 0, true, 0},
                      MasterCase{"frozen_without_dc_opening", 1, 40, false, 40},
                      MasterCase{"frozen_without_dc_closing", 0, 40, false, 40}),
    [](const auto& info) { return info.param.name; });

TEST(MasterValve, OpensInAHundredUpdatesAndClosesInFifty) {
    Air air;
    // The switch is not set first because it starts at open and the valve at 0. The bound of 1000
    // in the loops ends the test if the valve never arrives.
    int updates = 0;
    while (air.master_valve[kRight] < 100 && updates < 1000) step_master_valve(air, kRight, true), ++updates;
    EXPECT_EQ(updates, 100);
    air.master_switch[kRight] = 0;
    updates = 0;
    while (air.master_valve[kRight] > 0 && updates < 1000) step_master_valve(air, kRight, true), ++updates;
    // 100 / 2 = 50, half the opening time.
    EXPECT_EQ(updates, 50);
}

// A valve in travel and a dead bus both show none, so the indicator alone does not tell the two
// apart.
TEST(MasterFlowIndicator, ShownOnlyAtTheEndsOnTheDcBus) {
    Air air;
    EXPECT_EQ(master_flow(air, kLeft, true), Flow::closed);
    EXPECT_EQ(master_flow(air, kLeft, false), Flow::none);
    air.master_valve[kLeft] = 50;
    EXPECT_EQ(master_flow(air, kLeft, true), Flow::none);
    air.master_valve[kLeft] = 100;
    EXPECT_EQ(master_flow(air, kLeft, true), Flow::open);
    EXPECT_EQ(master_flow(air, kLeft, false), Flow::none);
}

// The guarded switch, click by click: which clicks lift, close, open and lower.
struct GuardCase {
    // The guard is 1 when lifted. Each case gives the state before and after one click, because
    // what a click does depends on both the guard and the switch.
    const char* name;
    std::uint8_t guard, switch_position;
    bool upper;  // the upper area, else the lower one
    std::uint8_t guard_after, switch_after;
};

class MasterGuard : public ::testing::TestWithParam<GuardCase> {};

// The right side must keep its initial state, guard lowered and switch open, so a click acts on
// its own side only.
TEST_P(MasterGuard, OneClick) {
    const GuardCase& c = GetParam();
    Air air;
    air.master_guard[kLeft] = c.guard;
    air.master_switch[kLeft] = c.switch_position;
    if (c.upper)
        press_master_upper(air, kLeft);
    else
        press_master_lower(air, kLeft);
    EXPECT_EQ(air.master_guard[kLeft], c.guard_after);
    EXPECT_EQ(air.master_switch[kLeft], c.switch_after);
    EXPECT_EQ(air.master_guard[kRight], 0);
    EXPECT_EQ(air.master_switch[kRight], 1);
}

// Closing from a lowered guard takes two lower clicks: the first lifts the guard and the second
// moves the switch. The upper area opens a closed switch first; only when the switch is already
// open does it lower the guard.
INSTANTIATE_TEST_SUITE_P(Cases, MasterGuard,
                         ::testing::Values(GuardCase{"lower_on_lowered_guard_only_lifts_it", 0, 1, false, 1, 1},
                                           GuardCase{"lower_on_lifted_guard_closes", 1, 1, false, 1, 0},
                                           GuardCase{"lower_closed_stays_closed", 1, 0, false, 1, 0},
                                           GuardCase{"upper_opens_under_lifted_guard", 1, 0, true, 1, 1},
                                           GuardCase{"upper_on_open_lowers_the_guard", 1, 1, true, 0, 1},
                                           GuardCase{"upper_on_open_lowered_changes_nothing", 0, 1, true, 0, 1},
                                           // Not reachable by clicks, but the switch may be closed
                                           // under a lowered guard by the start-up sequence.
                                           GuardCase{"upper_opens_without_lifting", 0, 0, true, 0, 1}),
                         [](const auto& info) { return info.param.name; });

// ---- Pack valves -----------------------------------------------------------------------

struct PackCase {
    // The pack valve runs from 0 to 255. The ground state is 0 for normal ground running, 1 for
    // airborne and 2 for landed and still fast. A start-up step of 11 means the sequence is
    // finished.
    const char* name;
    Side side;
    double on_ground, airspeed, throttle;
    std::uint8_t switch_position, hp_cock;
    bool dc;
    std::uint8_t startup_step;
    std::uint8_t state, valve;
    std::uint8_t expected_valve, expected_state;
};

// The ground is compared with exactly 1, as the 0.999 case shows, so anything else takes the
// flight rules.
constexpr double kGround = 1.0, kFlight = 0.0;

class PackValve : public ::testing::TestWithParam<PackCase> {};

// pack_switch returns a reference to the side's switch, which is why it can be assigned. The other
// side's valve must stay at its initial 0.
TEST_P(PackValve, OneUpdate) {
    const PackCase& c = GetParam();
    Air air;
    Eng eng;
    Elec elec;
    elec.dc_bus_powered = flag(c.dc);
    eng.hp_cock[c.side] = c.hp_cock;
    pack_switch(air, c.side) = c.switch_position;
    air.pack_ground_state = c.state;
    air.pack_valve[c.side] = c.valve;
    step_pack_valve(air, c.side, eng, elec, c.startup_step,
                    {.on_ground = c.on_ground, .airspeed = c.airspeed, .throttle = c.throttle});
    EXPECT_EQ(air.pack_valve[c.side], c.expected_valve);
    EXPECT_EQ(air.pack_ground_state, c.expected_state);
    EXPECT_EQ(air.pack_valve[other(c.side)], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ground, PackValve,
    ::testing::Values(
        PackCase{"opens_by_5", kLeft, kGround, 0, 0, 1, 1, true, 11, 0, 0, 5, 0},
        PackCase{"opens_to_255_from_250", kLeft, kGround, 0, 0, 1, 1, true, 11, 0, 250, 255, 0},
        PackCase{"opens_to_255_from_251", kRight, kGround, 0, 0, 1, 1, true, 11, 0, 251, 255, 0},
        PackCase{"switch_closed_closes_by_5", kLeft, kGround, 0, 0, 0, 1, true, 11, 0, 255, 250, 0},
        PackCase{"closes_to_0_from_5", kLeft, kGround, 0, 0, 0, 1, true, 11, 0, 5, 0, 0},
        PackCase{"closes_to_0_from_3", kRight, kGround, 0, 0, 0, 1, true, 11, 0, 3, 0, 0},
        PackCase{"take_off_power_closes", kLeft, kGround, 0, 0.96, 1, 1, true, 11, 0, 255, 250, 0},
        PackCase{"throttle_at_095_stays_open", kRight, kGround, 0, 0.95, 1, 1, true, 11, 0, 255, 255, 0},
        PackCase{"hp_cock_shut_closes", kRight, kGround, 0, 0, 1, 0, true, 11, 0, 255, 250, 0},
        PackCase{"not_a_number_throttle_is_no_take_off", kLeft, kGround, 0, kNaN, 1, 1, true, 11, 0, 100, 105, 0},
        PackCase{"before_the_start_up_sequence_too", kLeft, kGround, 0, 0, 1, 1, true, 0, 0, 0, 5, 0},
        // The first update on the ground after flight only decides how fast it landed.
        PackCase{"touchdown_fast_marks_landed", kLeft, kGround, 120, 0, 1, 1, true, 11, 1, 255, 255, 2},
        PackCase{"touchdown_slow_is_normal", kLeft, kGround, 20, 0, 1, 1, true, 11, 1, 200, 205, 0},
        PackCase{"landed_closes_by_5", kLeft, kGround, 80, 0, 1, 1, true, 11, 2, 255, 250, 2},
        PackCase{"landed_ends_below_25_knots", kLeft, kGround, 24.9, 0, 1, 1, true, 11, 2, 100, 105, 0},
        PackCase{"landed_at_25_knots_still_closes", kLeft, kGround, 25, 0, 1, 1, true, 11, 2, 100, 95, 2},
        PackCase{"not_a_number_speed_keeps_landed", kLeft, kGround, kNaN, 0, 1, 1, true, 11, 2, 100, 95, 2},
        // The right gauge reads the state the left one keeps.
        PackCase{"right_waits_while_airborne_state", kRight, kGround, 0, 0, 1, 1, true, 11, 1, 100, 100, 1},
        PackCase{"right_landed_closes_whatever_the_speed", kRight, kGround, 0, 0, 1, 1, true, 11, 2, 100, 95, 2},
        PackCase{"ground_is_exactly_1", kLeft, 0.999, 0, 0, 1, 1, true, 0, 0, 100, 100, 1},
        // Without the DC bus nothing moves, and the left gauge counts it as flight.
        PackCase{"unpowered_freezes", kLeft, kGround, 0, 0, 1, 1, false, 11, 0, 100, 100, 1},
        PackCase{"unpowered_right_keeps_the_state", kRight, kGround, 0, 0, 1, 1, false, 11, 0, 100, 100, 0}),
    [](const auto& info) { return info.param.name; });

// In flight the switch moves the valve by 1 an update, a full stroke in 255, but take-off power or
// a shut HP cock closes it by 5. At step 10 the valve still waits, although on the ground it opens
// even at step 0. The left gauge alone writes the airborne state, so the right one leaves 0 as it
// found it.
INSTANTIATE_TEST_SUITE_P(
    Flight, PackValve,
    ::testing::Values(
        PackCase{"opens_by_1", kLeft, kFlight, 250, 0.8, 1, 1, true, 11, 1, 100, 101, 1},
        PackCase{"open_stays", kLeft, kFlight, 250, 0.8, 1, 1, true, 11, 1, 255, 255, 1},
        PackCase{"switch_closed_closes_by_1", kRight, kFlight, 250, 0.8, 0, 1, true, 11, 1, 255, 254, 1},
        PackCase{"closed_stays", kRight, kFlight, 250, 0.8, 0, 1, true, 11, 1, 0, 0, 1},
        PackCase{"take_off_power_closes_by_5", kLeft, kFlight, 160, 1.0, 1, 1, true, 11, 1, 255, 250, 1},
        PackCase{"engine_shut_down_closes_by_5", kRight, kFlight, 250, 0, 1, 0, true, 11, 1, 4, 0, 1},
        PackCase{"still_before_start_up_finishes", kLeft, kFlight, 250, 0.8, 1, 1, true, 10, 1, 100, 100, 1},
        PackCase{"taking_off_sets_airborne", kLeft, kFlight, 160, 0.8, 1, 1, true, 11, 0, 255, 255, 1},
        PackCase{"right_does_not_set_airborne", kRight, kFlight, 160, 0.8, 1, 1, true, 11, 0, 255, 255, 0},
        PackCase{"unpowered_freezes", kLeft, kFlight, 250, 0.8, 0, 1, false, 11, 0, 100, 100, 1}),
    [](const auto& info) { return info.param.name; });

// ---- Excess temperature -----------------------------------------------------------------

// One update of both pack panels' warning steps, left then right, as the gauges run them.
void warning_update(Air& air, Warn& warn, bool dc) {
    // For each side the clearing comes before the light, so a switch just closed puts its light
    // out in the same update.
    for (Side side : kSides) {
        clear_excess_on_closed_switch(air, side);
        step_excess_light(air, side, dc);
    }
    // The chime comes after both sides, so it is decided on the final state of the lights and not
    // on the left side alone.
    step_excess_temp_chime(air, warn, dc);
}

TEST(ExcessTemperature, OneChimeUntilTheSwitchIsClosed) {
    Air air;
    Warn warn;
    // The right switch starts closed, and a closed switch would clear the warning before it could
    // light.
    air.pack_switch_right = 1;
    press_excess_temp(air, kRight);
    warning_update(air, warn, true);
    // The light step is called once more just to read its result for the right side.
    EXPECT_TRUE(step_excess_light(air, kRight, true));
    EXPECT_EQ(air.excess_temp_lit, 1);
    EXPECT_EQ(air.excess_temp_chime, 1);
    // The sequencer chimes and locks; the light stays, no second request.
    air.excess_temp_chime = 2;
    warn.chime_lock = 15;
    // Pressing again while the warning is lit must not take the chime field from 2 back to 1, or
    // it would sound twice for one warning.
    press_excess_temp(air, kRight);
    warning_update(air, warn, true);
    EXPECT_EQ(air.excess_temp_chime, 2);
    // The switch closed: the light goes out, the request and the lock are released.
    air.pack_switch_right = 0;
    warning_update(air, warn, true);
    EXPECT_EQ(air.excess_temp[kRight], 0);
    EXPECT_EQ(air.excess_temp_lit, 0);
    EXPECT_EQ(air.excess_temp_chime, 0);
    // The lock of 15 set above belongs to this warning, so ending the warning has to release it;
    // otherwise it would stay set with nothing left to clear it here.
    EXPECT_EQ(warn.chime_lock, 0);
}

// The lock's number tells whose it is: 13 is not this warning's, so an update with no excess
// temperature must not reset it.
TEST(ExcessTemperature, AnotherSourcesLockIsLeftAlone) {
    Air air;
    Warn warn;
    warn.chime_lock = 13;
    warning_update(air, warn, true);
    EXPECT_EQ(warn.chime_lock, 13);
}

TEST(ExcessTemperature, NoRequestWithoutTheDcBus) {
    Air air;
    Warn warn;
    // The press is remembered without power; only the light and the chime request wait for the
    // bus. The left switch starts open, so nothing clears the warning in the meantime.
    press_excess_temp(air, kLeft);
    warning_update(air, warn, false);
    EXPECT_FALSE(step_excess_light(air, kLeft, false));
    EXPECT_EQ(air.excess_temp_chime, 0);
    // Power back: the light lights and the chime is requested.
    warning_update(air, warn, true);
    EXPECT_EQ(air.excess_temp_chime, 1);
}

// A left excess temperature chimes while the right pack is closed (its switch starts at
// closed): the closed right switch puts out only its own side's warning.
TEST(ExcessTemperature, LeftWarningChimesWithTheRightPackClosed) {
    Air air;
    Warn warn;
    // The test depends on this initial state; if the right switch started open, the closed right
    // side would not be tried at all.
    ASSERT_EQ(air.pack_switch_right, 0);
    press_excess_temp(air, kLeft);
    warning_update(air, warn, true);
    EXPECT_EQ(air.excess_temp_lit, 1);
    EXPECT_EQ(air.excess_temp_chime, 1);
    // Either switch closed on a lit side still ends it.
    air.pack_switch_left = 0;
    warning_update(air, warn, true);
    EXPECT_EQ(air.excess_temp_lit, 0);
    EXPECT_EQ(air.excess_temp_chime, 0);
}

}  // namespace
}  // namespace acpx
