// tarvek th_val_k1: the throttle position display of the pedestal. Both throttles in
// percent on digit drums, lit for 2 s after either moves by a whole percent or after a
// click; a click from the normal state runs the 2 s test pattern instead, after which the
// display stays dark until the next click. No sound.
// Owns only its display state (throttles.h).
// Reads: warn.engine1_fire, engine1_extinguished; the tick and each engine's throttle.
#include <array>
#include <cstddef>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/engines/throttles.h"

namespace acpx {

namespace {

ThrottleDisplay display;

// Drum `Digit` (0 units, 1 tens, 2 hundreds) of the engine.
template <Side S, int Digit>
double FSAPI digit(ELEMENT_MOVING_IMAGE*) {
    return display.digits[S][2 - Digit];
}

// The strip holds the digits 0 to 9 over 0 to 10.
template <Side S, int Digit>
constexpr MovingImageSpec drum(PIXPOINT position) {
    return vertical_strip(25392, position, hidden(img::layer), 10, digit<S, Digit>);
}

enum Display : std::size_t {
    kUnits1 = 1,
    kTens1,
    kHundreds1,
    kUnits2,
    kTens2,
    kHundreds2,
    kTestPattern,
};
constexpr std::array<Display, 6> kDrums = {kUnits1, kTens1, kHundreds1, kUnits2, kTens2, kHundreds2};

constinit ElementTree tree{chain(face(25360, {0, 0}, img::face),                        //
                                 moving_image(kUnits1, drum<kEngine1, 0>({24, 0})),     // engine 1
                                 moving_image(kTens1, drum<kEngine1, 1>({12, 0})),      //
                                 moving_image(kHundreds1, drum<kEngine1, 2>({0, 0})),   //
                                 moving_image(kUnits2, drum<kEngine2, 0>({111, 0})),    // engine 2
                                 moving_image(kTens2, drum<kEngine2, 1>({99, 0})),      //
                                 moving_image(kHundreds2, drum<kEngine2, 2>({87, 0})),  //
                                 icon(kTestPattern, 25376, {36, 0}, hidden(img::layer)))};

void click() { click_throttle_display(display); }

constinit auto areas = areas_of(parent({0, 0, 0, 0}), area({0, 0, 123, 16}, CURSOR_HAND, CLICK_LEFT, on_click<click>));

void reset() { display = ThrottleDisplay{}; }

void update() {
    const ThrottleDisplayReadings host{.throttle = pair(engine_throttle(kEngine1), engine_throttle(kEngine2)),
                                       .tick = current_tick()};
    update_throttle_display(display, g_state.warn, host);
    for (Display drum : kDrums) tree.show(drum, display.drums_shown);
    tree.show(kTestPattern, display.test_shown);
}

}  // namespace

GAUGEHDR gauge_th_val_k1 =
    gauge_header("tarvek th_val_k1", tree.element_list(), 123, areas.data(), on_install_and_pre_update<reset, update>);

}  // namespace acpx
