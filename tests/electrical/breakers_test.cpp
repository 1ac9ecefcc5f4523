// The generator protection rules as functions of their inputs: what a breaker at "OFF"
// does to its generator's failure, when the "OVERHEAT" and "TRIPPED" lamps light, what
// the "RESET" switch clears on each side, and how the switch moves when held.
#include "systems/electrical/breakers.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

using P8 = Pair<std::uint8_t>;
// The first value of a pair is the left side, the second the right.
constexpr P8 kNone = pair<std::uint8_t>(0, 0);
constexpr P8 kLh = pair<std::uint8_t>(1, 0);
constexpr P8 kRh = pair<std::uint8_t>(0, 1);
constexpr P8 kBoth = pair<std::uint8_t>(1, 1);

// ---- Breakers and "OVERHEAT" ---------------------------------------------------------

struct BreakerCase {
    const char* name;
    // For breakers 1 is ON; for failures 0 is none, 1 is live and 2 is switched off by the
    // breaker. A case named after one breaker being OFF therefore carries the other side's
    // constant, as kRh for LH OFF.
    P8 breakers, tests, failed;
    std::uint8_t dc, fault;
    // After one update:
    Pair<bool> lamps;
    P8 failed_after, tests_after;
    std::uint8_t fault_after;
};

class Breakers : public ::testing::TestWithParam<BreakerCase> {};

// Each case runs one update on fresh local structures, so nothing carries over between cases. The
// table also fixes the order inside the update: with RH OFF, LH failed and the flag at 1, the OFF
// breaker clears the flag and the lit LH lamp raises it again, so it ends at 1. Raising before
// clearing would end at 0.
TEST_P(Breakers, DecideTheFailureTheLampsAndTheFaultFlag) {
    const BreakerCase& c = GetParam();
    Elec e;
    Failures f;
    e.gen_switch = c.breakers;
    e.overheat_test = c.tests;
    f.gen_failed = c.failed;
    e.dc_bus_powered = c.dc;
    e.gen_fault = c.fault;
    // This comparison performs the update, so it must stay ahead of the checks on the state.
    EXPECT_EQ(update_breakers(e, f), c.lamps);
    EXPECT_EQ(f.gen_failed, c.failed_after);
    EXPECT_EQ(e.overheat_test, c.tests_after);
    EXPECT_EQ(e.gen_fault, c.fault_after);
}

constexpr Pair<bool> kDark = pair(false, false), kLhLit = pair(true, false), kRhLit = pair(false, true);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Breakers, ::testing::Values(
    //            name                                               breakers tests  failed dc fault  lamps   failed  tests  fault
    BreakerCase{"both on and quiet: dark",                            kBoth, kNone, kNone, 1, 0,     kDark,  kNone, kNone, 0},
    BreakerCase{"both on: a fault flag raised elsewhere stays",       kBoth, kNone, kNone, 1, 1,     kDark,  kNone, kNone, 1},
    BreakerCase{"LH failed: its OVERHEAT lights and raises the flag", kBoth, kNone, kLh,   1, 0,     kLhLit, kLh,   kNone, 1},
    BreakerCase{"RH failed: its OVERHEAT lights",                     kBoth, kNone, kRh,   1, 0,     kRhLit, kRh,   kNone, 1},
    BreakerCase{"LH failed without essential DC: dark, no flag",      kBoth, kNone, kLh,   0, 0,     kDark,  kLh,   kNone, 0},
    BreakerCase{"LH failed, its breaker OFF: switched off, cleared",  kRh,   kNone, kLh,   1, 1,     kDark,  pair<std::uint8_t>(2, 0), kNone, 0},
    BreakerCase{"breaker OFF without DC still switches it off",       kRh,   kNone, kLh,   0, 0,     kDark,  pair<std::uint8_t>(2, 0), kNone, 0},
    BreakerCase{"a failure switched off (2) lights nothing",          kBoth, kNone, pair<std::uint8_t>(2, 0), 1, 0, kDark, pair<std::uint8_t>(2, 0), kNone, 0},
    BreakerCase{"LH test latched: lit, the flag raised",              kBoth, kLh,   kNone, 1, 0,     kLhLit, kNone, kLh,   1},
    BreakerCase{"LH test without DC: dark, kept latched",             kBoth, kLh,   kNone, 0, 0,     kDark,  kNone, kLh,   0},
    BreakerCase{"LH test cancelled by its breaker OFF",               kRh,   kLh,   kNone, 1, 1,     kDark,  kNone, kNone, 0},
    BreakerCase{"RH OFF cancels only the RH test",                    kLh,   kBoth, kNone, 1, 0,     kLhLit, kNone, kLh,   1},
    BreakerCase{"RH OFF clears the flag; a LH failure raises it",     kLh,   kNone, kLh,   1, 1,     kLhLit, kLh,   kNone, 1},
    BreakerCase{"RH OFF clears a flag the RESET panel raised",        kLh,   kNone, kNone, 1, 1,     kDark,  kNone, kNone, 0},
    BreakerCase{"both failed, LH OFF: RH still lit",                  kRh,   kNone, kBoth, 1, 1,     kRhLit, pair<std::uint8_t>(2, 1), kNone, 1},
    BreakerCase{"a breaker at any value but 1 is OFF",                pair<std::uint8_t>(7, 1), kNone, kLh, 1, 1, kDark, pair<std::uint8_t>(2, 0), kNone, 0}));
// clang-format on

// ---- "RESET" and "TRIPPED" -------------------------------------------------------------

struct ResetCase {
    const char* name;
    // A signed count: negative is held left, positive held right, and its size is the number of
    // updates left until the switch is centred.
    std::int8_t reset;
    P8 tests, tripped, failed;
    std::uint8_t dc, fault;
    // After one update:
    std::int8_t reset_after;
    // The lever follows the count after the step, not before it: -1 becomes 0 and is already
    // centred, so that update clears nothing.
    ResetLever lever;
    Pair<bool> lamps;
    P8 tests_after, tripped_after;
    // The flag follows a failure being latched, not a lamp being lit. Held left from -12 with both
    // sides latched and both failures at 2, the flag drops to 0 although the RH lamp stays lit;
    // over a live LH failure the latch is cleared, set again in the same update, and the flag ends
    // at 1.
    std::uint8_t fault_after;
};

class ResetPanel : public ::testing::TestWithParam<ResetCase> {};

// The update steps the switch, clears the side still held and only then looks at the failures,
// which is why a live failure is latched again at once. A lit test lamp also keeps a new failure
// from being latched: with the LH test on and the LH failure at 1, the latch stays at 0.
TEST_P(ResetPanel, SpringsBackClearsTheSideHeldAndLightsTheTrippedLamps) {
    const ResetCase& c = GetParam();
    Elec e;
    Failures f;
    e.breaker_reset_switch = c.reset;
    e.tripped_test = c.tests;
    e.gen_tripped = c.tripped;
    f.gen_failed = c.failed;
    e.dc_bus_powered = c.dc;
    e.gen_fault = c.fault;
    // A copy taken before the update, for the check that the failures come out unchanged.
    const Failures before = f;
    EXPECT_EQ(update_reset_panel(e, f), c.lamps);
    EXPECT_EQ(e.breaker_reset_switch, c.reset_after);
    // Worked out from the switch as the update left it, so the lever picture and the cleared side
    // rest on the same count.
    EXPECT_EQ(reset_lever(e.breaker_reset_switch), c.lever);
    EXPECT_EQ(e.tripped_test, c.tests_after);
    EXPECT_EQ(e.gen_tripped, c.tripped_after);
    EXPECT_EQ(e.gen_fault, c.fault_after);
    EXPECT_EQ(f.gen_failed, before.gen_failed) << "the reset panel only reads the failures";
}

// 2 means latched in the tripped column. The same constants also fill the failed column, where 2
// means a failure switched off by its breaker.
constexpr P8 kLatchedLh = pair<std::uint8_t>(2, 0), kLatchedRh = pair<std::uint8_t>(0, 2),
             kLatchedBoth = pair<std::uint8_t>(2, 2);
constexpr ResetLever kLeft = ResetLever::left, kCentre = ResetLever::centre, kRight = ResetLever::right;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, ResetPanel, ::testing::Values(
    //          name                                                reset tests  tripped      failed        dc fault  after lever    lamps   tests  tripped      fault
    ResetCase{"centred and quiet: dark",                             0,   kNone, kNone,       kNone,        1, 0,     0,   kCentre, kDark,  kNone, kNone,       0},
    ResetCase{"LH failure: TRIPPED lit, latched, flag raised",       0,   kNone, kNone,       kLh,          1, 0,     0,   kCentre, kLhLit, kNone, kLatchedLh,  1},
    ResetCase{"RH failure: TRIPPED lit, latched",                    0,   kNone, kNone,       kRh,          1, 0,     0,   kCentre, kRhLit, kNone, kLatchedRh,  1},
    ResetCase{"a failure without essential DC is not latched",       0,   kNone, kNone,       kLh,          0, 0,     0,   kCentre, kDark,  kNone, kNone,       0},
    ResetCase{"the latch outlives the breaker OFF (failure 2)",      0,   kNone, kLatchedLh,  kLatchedLh,   1, 0,     0,   kCentre, kLhLit, kNone, kLatchedLh,  0},
    ResetCase{"a latch without DC is dark but kept",                 0,   kNone, kLatchedLh,  kLatchedLh,   0, 0,     0,   kCentre, kDark,  kNone, kLatchedLh,  0},
    ResetCase{"LH test latched: lit",                                0,   kLh,   kNone,       kNone,        1, 0,     0,   kCentre, kLhLit, kLh,   kNone,       0},
    ResetCase{"a test lit first leaves a failure unlatched",         0,   kLh,   kNone,       kLh,          1, 0,     0,   kCentre, kLhLit, kLh,   kNone,       0},
    ResetCase{"held left: the LH latch, test and flag cleared",      -12, kBoth, kLatchedBoth, kLatchedBoth, 1, 1,     -11, kLeft,   kRhLit, kRh,   kLatchedRh,  0},
    ResetCase{"held right: only the RH side cleared",                12,  kBoth, kLatchedBoth, kLatchedBoth, 1, 1,     11,  kRight,  kLhLit, kLh,   kLatchedLh,  0},
    ResetCase{"held left over a live failure: latched again",        -5,  kNone, kLatchedLh,  kLh,          1, 0,     -4,  kLeft,   kLhLit, kNone, kLatchedLh,  1},
    ResetCase{"its last step back is centred: nothing cleared",      -1,  kLh,   kLatchedLh,  kNone,        1, 0,     0,   kCentre, kLhLit, kLh,   kLatchedLh,  0},
    ResetCase{"held right clears the flag the LH lamp does not",     3,   kNone, kLatchedLh,  kLatchedLh,   1, 1,     2,   kRight,  kLhLit, kNone, kLatchedLh,  0}));
// clang-format on

// ---- Holding "RESET" ---------------------------------------------------------------------

struct HoldCase {
    const char* name;
    std::int8_t before;
    // -1 pushes to the left, +1 to the right.
    int direction;
    std::int8_t after;
};

class HoldReset : public ::testing::TestWithParam<HoldCase> {};

// From the centre the switch jumps to 10 and is pushed 2 further in the same call, giving 12. Off
// the centre there is no jump, only the push of 2, and that only up to 10: -10 goes to -12 while
// -11 stays. With one push between updates a held switch thus goes -12, -11, -10 and back to -12,
// and never springs home.
TEST_P(HoldReset, JumpsToTenThenPushesTwoFurther) {
    const HoldCase& c = GetParam();
    std::int8_t reset = c.before;
    // The switch is passed by reference and changed in place, hence the local copy of the case's
    // value.
    hold_reset_switch(reset, c.direction);
    EXPECT_EQ(reset, c.after);
}

// A push against the side being held does nothing, so the switch has to spring back to the centre
// before it can go the other way. At -1 a push left gives -3 and not -12, since the jump belongs
// to the centre alone. The -128 case checks that a value already past the limit is left as it is,
// where subtracting 2 would not fit in a signed byte.
INSTANTIATE_TEST_SUITE_P(Moves, HoldReset,
                         ::testing::Values(HoldCase{"left from the centre", 0, -1, -12},
                                           HoldCase{"right from the centre", 0, +1, 12},
                                           HoldCase{"left at 10: 2 further", -10, -1, -12},
                                           HoldCase{"left beyond 10: held there", -11, -1, -11},
                                           HoldCase{"right at its furthest", 12, +1, 12},
                                           HoldCase{"left while springing back", -1, -1, -3},
                                           HoldCase{"left while held right: nothing", 5, -1, 5},
                                           HoldCase{"right while held left: nothing", -12, +1, -12},
                                           HoldCase{"the furthest a signed byte holds", -128, -1, -128}));

}  // namespace
}  // namespace acpx
