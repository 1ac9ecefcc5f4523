// The shared gauge patterns: switches, knobs, hold-to-press buttons, time bases and host
// values, through the test bed's host.
#include <limits>

#include "module/host.h"
#include "module/switches.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::SoundChange;
using host::SoundChangeKind;

// Fixture for the shared helpers, which need a running host more than a gauge. The icon gauge is
// placed because it loads the sounds, and the frame gives the clock its first step.
class Runtime : public testing::TestBed {
protected:
    Runtime() {
        place("toggle_pan_start");
        host().frame();
    }
    // Counts the CLICK entries since the last call. Reading the log empties it, so successive
    // calls count separate stretches of a test.
    std::size_t clicks() {
        std::size_t n = 0;
        for (const auto& s : host().take_sounds()) n += s.name == "CLICK";
        return n;
    }
};

TEST_F(Runtime, SwitchClicksOnlyWhenItMoves) {
    std::uint8_t sw = 1;
    EXPECT_FALSE(move_switch(sw, 1));
    EXPECT_EQ(clicks(), 0u);
    EXPECT_TRUE(move_switch(sw, 2));
    EXPECT_EQ(sw, 2);
    EXPECT_EQ(clicks(), 1u);
}

// From 1 the first step down reaches 0 and clicks; the second is refused, where an unchecked 8-bit
// value would wrap to 255.
TEST_F(Runtime, KnobStopsAtItsEndsWithoutClicking) {
    std::uint8_t knob = 1;
    EXPECT_TRUE(step_knob<std::uint8_t>(knob, -1, 0, 3));
    EXPECT_FALSE(step_knob<std::uint8_t>(knob, -1, 0, 3));
    EXPECT_EQ(knob, 0);
    EXPECT_EQ(clicks(), 1u);
    // Five steps up from 0 move three times and are refused twice. The last argument turns the
    // click off, so even the real moves are silent.
    for (int i = 0; i < 5; ++i) step_knob<std::uint8_t>(knob, +1, 0, 3, false);
    EXPECT_EQ(knob, 3);
    EXPECT_EQ(clicks(), 0u);
}

// The loop ends only because each run-down brings the counter nearer to released; the count is the
// length of one press.
TEST_F(Runtime, OneClickHoldsAButtonForTwelveUpdates) {
    std::uint8_t counter = 0;
    press_hold_button(counter, MOUSE_LEFTSINGLE);
    int updates = 0;
    while (hold_button_pressed(counter)) {
        run_down_hold_button(counter);
        ++updates;
    }
    EXPECT_EQ(updates, 12);
}

// Repeats top the counter up but must not pile up: over 100 frames it stays above released and
// never passes 12. ASSERT stops at the first bad frame instead of reporting all that follow.
TEST_F(Runtime, HeldButtonStaysPressedWhileRepeatsArriveAndAClickDoesNotRestartIt) {
    std::uint8_t counter = 0;
    press_hold_button(counter, MOUSE_LEFTSINGLE);
    for (int frame = 0; frame < 100; ++frame) {
        press_hold_button(counter, MOUSE_DOWN_REPEAT);
        run_down_hold_button(counter);
        ASSERT_TRUE(hold_button_pressed(counter));
        ASSERT_LE(counter, 12);
    }
    std::uint8_t idle = 0;
    press_hold_button(idle, MOUSE_DOWN_REPEAT);
    EXPECT_EQ(idle, 0) << "a repeat alone does not press the button";
}

// The target is 181 + 5 = 186. Five frames bring the counter to 186, which is not yet past it; the
// sixth makes it 187 and ends the timer.
TEST_F(Runtime, TickTimerEndsWhenTheCounterPassesItsTarget) {
    host().set_time(10.0);
    host().frame();  // tick 180 + 1
    const std::uint32_t now = current_tick();
    EXPECT_EQ(now, 181u);
    const std::uint32_t target = tick_after(5);
    host().frame(5);
    EXPECT_FALSE(tick_passed(target));
    host().frame();
    EXPECT_TRUE(tick_passed(target));
}

// Added to a counter that is already running, the largest delay would wrap to a small target that
// has long passed, ending the timer at once.
TEST_F(Runtime, TickTargetNearTheCounterEndSaturates) {
    EXPECT_EQ(tick_after(std::numeric_limits<std::uint32_t>::max()), std::numeric_limits<std::uint32_t>::max());
}

// The frame moves the clock a little beyond 12 s, so there is a fraction to drop.
TEST_F(Runtime, HostSecondsAreTruncated) {
    host().set_time(12.0);
    host().frame();
    EXPECT_EQ(host_seconds(), 12);
}

// A token value, the mask laid over it and the expected answer, which is 1 or 0 and not the masked
// bits: 5 & 4 gives 1, not 4.
struct BitCase {
    double value;
    std::uint32_t mask;
    int result;
};

TEST_F(Runtime, TokenBitTestTakesTheValueAsAnInteger) {
    // 5.9 is cut to 5, whose lowest bit is set; rounded to 6 it would be clear. -1 has its top bit
    // set. NaN and infinity have no defined conversion to an integer, so they must read as 0.
    const BitCase cases[] = {
        {5.0, 0x4, 1},
        {5.0, 0x2, 0},
        {5.9, 0x1, 1},
        {0.0, 0xFFFFFFFF, 0},
        {-1.0, 0x80000000, 1},
        {std::numeric_limits<double>::quiet_NaN(), 0xFFFFFFFF, 0},
        {std::numeric_limits<double>::infinity(), 0x80000000, 0},
    };
    for (const auto& c : cases) {
        host().set_token(700, c.value);
        EXPECT_EQ(token_bit_test<700>(c.mask), c.result) << c.value << " & " << c.mask;
    }
}

// The digits stay packed: 0x1095 comes back as the same bits, not as decimal 1095.
TEST_F(Runtime, BcdTokensReadAsTheHostStoresThem) {
    host().set_token(23, 0x1095);
    EXPECT_EQ(token_bcd<23>(), 0x1095u);
}

// Checked in both directions, because a copy kept on either side would pass one and fail the
// other.
TEST_F(Runtime, NamedVariableIsSharedWithTheHost) {
    NamedVariable extpwr{"airport_extpwr_connected"};
    EXPECT_EQ(extpwr.get(), 0.0);
    extpwr.set(1.0);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 1.0);
    host().set_named("airport_extpwr_connected", 0.5);
    EXPECT_EQ(extpwr.get(), 0.5);
}

TEST_F(Runtime, CalculatorResultIsZeroWhenTheHostKnowsNoValue) {
    EXPECT_EQ(calculate("(A:TOTAL WEIGHT,kilogram)"), 0.0);
    host().set_calc("(A:TOTAL WEIGHT,kilogram)", 41000);
    EXPECT_EQ(calculate("(A:TOTAL WEIGHT,kilogram)"), 41000.0);
}

// A host that fails an expression without writing its result: the reading is 0 (an
// airspeed indicator then shows its card's lowest speeds), never what the double held.
std::int32_t FSAPI failing_calculator(const char*, double*, std::int32_t*, const char**) { return 0; }
TEST_F(Runtime, CalculatorResultIsZeroWhenTheHostFailsWithoutWritingIt) {
    // A copy of the real table with one entry replaced, so every other service still works.
    PANELS failing = *ImportTable.panels.services;
    failing.execute_calculator_code = failing_calculator;
    PANELS* const real = ImportTable.panels.services;
    ImportTable.panels.services = &failing;
    const double weight = calculate("(A:TOTAL WEIGHT,kilogram)");
    // Restored before the check, since the copy is a local that must not be left in the import
    // table when the test ends.
    ImportTable.panels.services = real;
    EXPECT_EQ(weight, 0.0);
}

}  // namespace
}  // namespace acpx
