// tarvek th_val_k1: the throttle position display of the pedestal. Both throttles in
// percent on digit drums, lit for 2 s after either moves by a whole percent or after a
// click; a click from the normal state runs the 2 s test pattern instead, after which the
// display stays dark until the next click. No sound.
// Owns only its display state (throttles.h).
// Reads: warn.engine1_fire, engine1_extinguished; tokens 1, 558, 568.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "systems/engines/throttles.h"

namespace acpx {

namespace {

ThrottleDisplay display;

enum : std::size_t { kFirstDrum = 1, kDrumCount = 6, kTestPattern = 7 };

// Drum `Digit` (0 units, 1 tens, 2 hundreds) of engine `Engine`.
template <int Engine, int Digit>
double FSAPI digit(ELEMENT_MOVING_IMAGE*) {
    return display.digits[Engine][2 - Digit];
}

// The strip holds the digits 0 to 9 over 0 to 10.
template <int Engine, int Digit>
constexpr MovingImageSpec drum(PIXPOINT position) {
    return vertical_strip(25392, position, 0x40004003, 10, digit<Engine, Digit>);
}

// clang-format off
constinit ElementTree tree{face(25360, {0, 0}, 0x4001,
    moving_image(drum<0, 0>({24, 0}),     // engine 1 units
    moving_image(drum<0, 1>({12, 0}),     // tens
    moving_image(drum<0, 2>({0, 0}),      // hundreds
    moving_image(drum<1, 0>({111, 0}),    // engine 2 units
    moving_image(drum<1, 1>({99, 0}),     // tens
    moving_image(drum<1, 2>({87, 0}),     // hundreds
    icon(25376, {36, 0}, 0x40004003))))))))};  // test pattern
// clang-format on

void click() { click_throttle_display(display); }

constinit auto areas = areas_of(parent({0, 0, 0, 0}), area({0, 0, 123, 16}, CURSOR_HAND, CLICK_LEFT, on_click<click>));

void reset() { display = ThrottleDisplay{}; }

void update() {
    const ThrottleDisplayReadings host{token<558>(), token<568>(), current_tick()};
    update_throttle_display(display, g_state.warn, host);
    for (std::size_t i = kFirstDrum; i < kFirstDrum + kDrumCount; ++i) tree.show(i, display.drums_shown);
    tree.show(kTestPattern, display.test_shown);
}

}  // namespace

GAUGEHDR gauge_th_val_k1 =
    gauge_header("tarvek th_val_k1", tree.element_list(), 123, areas.data(), on_install_and_pre_update<reset, update>);

}  // namespace acpx
