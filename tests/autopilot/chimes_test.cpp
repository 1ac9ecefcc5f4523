// The chime sequencer: which pending request it serves first, the lock that makes the
// others wait, and the fire bell, with and without the DC bus.
#include "autopilot/chimes.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// The request bytes the sequencer serves, as a test reaches them.
using Request = std::uint8_t& (*)(SystemsState&);

// clang-format off
std::uint8_t& servo(SystemsState& s) { return s.warn.servo_chime; }
// Each of these returns a reference into the state it is given, so a test can raise a request and
// later read through the same function what became of it: 1 is waiting, 2 has chimed.
std::uint8_t& electrical(SystemsState& s) { return s.warn.electrical_chime; }
// Left and right fuel temperature have separate request bytes but share lock number 4, unlike oil
// and fuel pressure, where each side has its own number.
std::uint8_t& fuel_temp_left(SystemsState& s) { return s.warn.fuel_temp_chime[Side::left]; }
std::uint8_t& fuel_temp_right(SystemsState& s) { return s.warn.fuel_temp_chime[Side::right]; }
std::uint8_t& oil_press_left(SystemsState& s) { return s.warn.oil_press_chime[Side::left]; }
std::uint8_t& oil_press_right(SystemsState& s) { return s.warn.oil_press_chime[Side::right]; }
std::uint8_t& red_brake(SystemsState& s) { return s.warn.red_brake_chime; }
std::uint8_t& ice(SystemsState& s) { return s.warn.ice_chime; }
// This request is kept with the autopilot's state and not with the warnings, one reason why the
// sequencer takes more than s.warn.
std::uint8_t& disconnect(SystemsState& s) { return s.ap.disconnect_chime; }
std::uint8_t& hydraulic_level(SystemsState& s) { return s.warn.hydraulic_level_chime; }
std::uint8_t& fuel_press_left(SystemsState& s) { return s.warn.fuel_press_chime[Side::left]; }
std::uint8_t& fuel_press_right(SystemsState& s) { return s.warn.fuel_press_chime[Side::right]; }
// This request and the next belong to the air system's state, so the sequencer must be handed that
// part too.
std::uint8_t& cabin_pressure(SystemsState& s) { return s.air.cabin_low_pressure_chime; }
std::uint8_t& excess_temp(SystemsState& s) { return s.air.excess_temp_chime; }
// clang-format on

SequencerSounds run(SystemsState& s) { return run_chime_sequencer(s.warn, s.ap, s.air, s.elec); }

// ---- Each source alone: its chime number --------------------------------------------

struct SourceCase {
    const char* name;
    Request request;
    // The value left in chime_lock once the request is served. It tells which warning holds the
    // lock, and being non-zero it makes the others wait.
    std::uint8_t number;
};

class ChimeSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ChimeSource, ChimesOnceAndLocksWithItsNumber) {
    const SourceCase& c = GetParam();
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    c.request(s) = 1;
    // The whole result is compared, so the bell is checked too: with the bus powered and no fire
    // request it must be told to stop.
    EXPECT_EQ(run(s), (SequencerSounds{.chime = true, .bell = Bell::stop}));
    // The sequencer marks the request as chimed rather than clearing it. The request therefore
    // still shows that its warning exists, and its source is left to set it back to 0.
    EXPECT_EQ(c.request(s), 2);
    EXPECT_EQ(s.warn.chime_lock, c.number);
    EXPECT_FALSE(run(s).chime) << "a chimed request is not served again";
}

INSTANTIATE_TEST_SUITE_P(Cases, ChimeSource,
                         ::testing::Values(SourceCase{"Servo", servo, 2}, SourceCase{"Electrical", electrical, 3},
                                           SourceCase{"FuelTempLeft", fuel_temp_left, 4},
                                           SourceCase{"FuelTempRight", fuel_temp_right, 4},
                                           SourceCase{"OilPressLeft", oil_press_left, 5},
                                           SourceCase{"OilPressRight", oil_press_right, 6},
                                           SourceCase{"RedBrake", red_brake, 7}, SourceCase{"Ice", ice, 8},
                                           SourceCase{"AutopilotDisconnect", disconnect, 9},
                                           SourceCase{"HydraulicLevel", hydraulic_level, 10},
                                           SourceCase{"FuelPressLeft", fuel_press_left, 11},
                                           SourceCase{"FuelPressRight", fuel_press_right, 12},
                                           SourceCase{"CabinLowPressure", cabin_pressure, 13},
                                           SourceCase{"ExcessTemperature", excess_temp, 15}));

// ---- Two sources at once: the order of priority -------------------------------------

struct PriorityCase {
    const char* name;
    Request first, second;  // `first` is the one served
    std::uint8_t lock;
};

class ChimePriority : public ::testing::TestWithParam<PriorityCase> {};

// Follows two requests through three updates: the higher one chimes, the lower one waits behind
// the lock, and it chimes once the lock is free.
TEST_P(ChimePriority, ServesTheHigherAndKeepsTheOtherWaitingUntilTheLockIsReleased) {
    const PriorityCase& c = GetParam();
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    // The lower request is raised first, yet the other is served first; what counts is the
    // sequencer's order and not which request came earlier.
    c.second(s) = 1;
    c.first(s) = 1;
    EXPECT_TRUE(run(s).chime);
    EXPECT_EQ(s.warn.chime_lock, c.lock);
    EXPECT_EQ(c.first(s), 2);
    EXPECT_EQ(c.second(s), 1);
    EXPECT_FALSE(run(s).chime) << "one chime at a time";
    EXPECT_EQ(c.second(s), 1);

    // The first warning clears: its source resets the request and releases its lock.
    c.first(s) = 0;
    // Clearing the request alone would not be enough: while chime_lock is not zero, a waiting
    // request stays at 1. The test does here what the warning's source has to do, both steps
    // before the next update.
    s.warn.chime_lock = 0;
    EXPECT_TRUE(run(s).chime);
    EXPECT_EQ(c.second(s), 2);
}

// In each row the request with the lower lock number wins. The autopilot disconnect, number 9,
// gives way to ice with 8 but goes ahead of the hydraulic level with 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChimePriority,
    ::testing::Values(PriorityCase{"ServoBeforeIce", servo, ice, 2},
                      PriorityCase{"ElectricalBeforeFuelTemperature", electrical, fuel_temp_right, 3},
                      PriorityCase{"LeftOilBeforeRightOil", oil_press_left, oil_press_right, 5},
                      PriorityCase{"IceBeforeAutopilotDisconnect", ice, disconnect, 8},
                      PriorityCase{"AutopilotDisconnectBeforeHydraulicLevel", disconnect, hydraulic_level, 9},
                      PriorityCase{"RightFuelPressureBeforeCabinPressure", fuel_press_right, cabin_pressure, 12},
                      PriorityCase{"CabinPressureBeforeExcessTemperature", cabin_pressure, excess_temp, 13}));

TEST(ChimeSequencer, BothFuelTemperatureRequestsChimeOnceTogether) {
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    // Both sides must be marked by the one chime. If the right one stayed at 1, it would chime a
    // second time for the same lock number as soon as the lock was released.
    fuel_temp_left(s) = fuel_temp_right(s) = 1;
    EXPECT_TRUE(run(s).chime);
    EXPECT_EQ(fuel_temp_left(s), 2);
    EXPECT_EQ(fuel_temp_right(s), 2);
    EXPECT_EQ(s.warn.chime_lock, 4);
}

TEST(ChimeSequencer, AHeldLockOrNoDcBusKeepsRequestsPending) {
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    // The lock belongs to another warning, and no request of that warning is raised here: the
    // number alone is enough to hold back even the servo request, which is otherwise the first of
    // the order.
    s.warn.chime_lock = 5;
    servo(s) = 1;
    EXPECT_FALSE(run(s).chime);
    EXPECT_EQ(servo(s), 1);

    s.warn.chime_lock = 0;
    // Without the bus no chime can sound, so neither the request nor the lock may change. Marking
    // the request as 2 here would lose the warning, as it would not chime when power returns.
    s.elec.dc_bus_powered = 0;
    EXPECT_FALSE(run(s).chime);
    EXPECT_EQ(servo(s), 1);
    EXPECT_EQ(s.warn.chime_lock, 0);

    s.elec.dc_bus_powered = 1;
    EXPECT_TRUE(run(s).chime) << "the request chimes when the bus returns";
}

// ---- The fire bell --------------------------------------------------------------------

struct BellCase {
    const char* name;
    std::uint8_t dc, request;
    Bell bell;
    // What the request byte holds after the update. It differs from the request in one case, a
    // request of 1 without DC, which is cancelled to 0.
    std::uint8_t request_after;
};

class FireBell : public ::testing::TestWithParam<BellCase> {};

// The bell treats lost power differently from the chimes: a chime request waits for the bus, a
// bell request is dropped and has to be raised again. With power on, 1 rings and stays set, and a
// 2 neither rings nor is altered.
TEST_P(FireBell, RingsWhileRequestedOnTheDcBus) {
    const BellCase& c = GetParam();
    SystemsState s{};
    s.elec.dc_bus_powered = c.dc;
    s.warn.fire_bell = c.request;
    EXPECT_EQ(run(s).bell, c.bell);
    EXPECT_EQ(s.warn.fire_bell, c.request_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, FireBell,
                         ::testing::Values(BellCase{"RequestedRings", 1, 1, Bell::ring, 1},
                                           BellCase{"IdleIsSilenced", 1, 0, Bell::stop, 0},
                                           BellCase{"NotRaisedByAnyOtherValue", 1, 2, Bell::stop, 2},
                                           BellCase{"NoDcCancelsTheRequest", 0, 1, Bell::stop, 0},
                                           // The fire lamps may have withdrawn the request already
                                           // for want of power: the bell still stops.
                                           BellCase{"NoDcSilencesAWithdrawnRequest", 0, 0, Bell::stop, 0}));

// The bell takes no part in the lock or the order of priority, so a chime and the bell can go out
// in the same update without either delaying the other.
TEST(ChimeSequencer, AChimeAndTheBellInOneUpdate) {
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    s.warn.fire_bell = 1;
    ice(s) = 1;
    EXPECT_EQ(run(s), (SequencerSounds{.chime = true, .bell = Bell::ring}));
}

}  // namespace
}  // namespace acpx
