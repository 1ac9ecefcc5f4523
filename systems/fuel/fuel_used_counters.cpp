// tarvek fuelused_1_k1 and fuelused_2_k1: the fuel-used counters of engines 1 and 2, a
// five-drum odometer in kilograms with a reset button, drawn by day or by night. With
// the generators bus and AC main 2 live each counter adds its engine's fuel flow once a
// sample (0.25 s of host time and a frame).
// Owns: fuel.used, used_reset.
// Display state: each counter's sample timer, drum values and button-press counter.
// Reads: elec.gen_bus_powered, ac_main2_powered, panel.night_lighting.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/fuel/contents.h"

namespace acpx {

namespace {

enum CounterPicture : std::size_t {
    kUnits = 1,
    kTens,
    kHundreds,
    kThousands,
    kTenThousands,
    kPressed,
    kReleased,
    kNightFace,
    kUnitsNight,
    kTensNight,
    kHundredsNight,
    kThousandsNight,
    kTenThousandsNight,
    kPressedNight,
    kReleasedNight,
};

struct Counter {
    SampleTimer timer;
    std::array<double, 5> drums{};  // each drum's position, worked out once a frame for its day and night pictures
    std::uint8_t press = 0;         // updates the button stays pressed
};
Pair<Counter> counters{};

template <Side S, std::size_t Drum>
double FSAPI drum_position(ELEMENT_MOVING_IMAGE*) {
    return counters[S].drums[Drum];
}
// The drum strip: glyphs 0 to 9 and 0 again, 0 to 10 top to bottom.
constexpr MovingImageSpec drum(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags,
                               MOVING_IMAGE_UPDATE_CALLBACK update) {
    return vertical_strip(bitmap, position, flags, 10, update);
}

// Drums from the units to the ten-thousands, right to left.
constexpr std::array<PIXPOINT, 5> kDrumAt = {{{78, 43}, {62, 43}, {46, 43}, {30, 43}, {14, 43}}};
constexpr PIXPOINT kButtonPressed{48, 75}, kButtonReleased{48, 66};
// Each engine's night face, and its fuel flow in pounds per hour.
constexpr Pair<std::uint32_t> kNightFaceBitmap = pair<std::uint32_t>(13424, 13440);
constexpr Pair<std::uint32_t> kFuelFlowToken = pair<std::uint32_t>(638, 657);

template <Side S>
constexpr auto counter_face() {
    constexpr std::uint32_t day = 13632, night = 13648;
    return chain(
        face(13408, {0, 0}, img::day), moving_image(kUnits, drum(day, kDrumAt[0], img::day, drum_position<S, 0>)),
        moving_image(kTens, drum(day, kDrumAt[1], img::day, drum_position<S, 1>)),
        moving_image(kHundreds, drum(day, kDrumAt[2], img::day, drum_position<S, 2>)),
        moving_image(kThousands, drum(day, kDrumAt[3], img::day, drum_position<S, 3>)),
        moving_image(kTenThousands, drum(day, kDrumAt[4], img::day, drum_position<S, 4>)),
        icon(kPressed, 13568, kButtonPressed, hidden(img::day)), icon(kReleased, 13600, kButtonReleased, img::day),
        icon(kNightFace, kNightFaceBitmap[S], {0, 0}, hidden(img::night)),
        moving_image(kUnitsNight, drum(night, kDrumAt[0], hidden(img::night), drum_position<S, 0>)),
        moving_image(kTensNight, drum(night, kDrumAt[1], hidden(img::night), drum_position<S, 1>)),
        moving_image(kHundredsNight, drum(night, kDrumAt[2], hidden(img::night), drum_position<S, 2>)),
        moving_image(kThousandsNight, drum(night, kDrumAt[3], hidden(img::night), drum_position<S, 3>)),
        moving_image(kTenThousandsNight, drum(night, kDrumAt[4], hidden(img::night), drum_position<S, 4>)),
        icon(kPressedNight, 13584, kButtonPressed, hidden(img::night)),
        icon(kReleasedNight, 13616, kButtonReleased, hidden(img::night)));
}

template <Side S>
constinit ElementTree counter_tree{counter_face<S>()};
using CounterIndex = decltype(counter_tree<Side::left>)::Index;

// The reset button: the counter goes to 0 on the next update; no sound.
template <Side S>
std::int32_t FSAPI press_reset(PIXPOINT*, std::uint32_t) {
    g_state.fuel.used_reset[S] = 1;
    counters[S].press = 10;
    return 0;
}

template <Side S>
constinit auto counter_areas = areas_of(parent({0, 0, 0, 0}),
                                        area({38, 65, 31, 31}, CURSOR_HAND, CLICK_LEFT, press_reset<S>));

// The button's pictures, released or pressed, by day and by night.
constexpr std::array<DayNight<CounterIndex>, 2> kButton = {{{kReleased, kReleasedNight}, {kPressed, kPressedNight}}};

template <Side S>
void update() {
    Fuel& f = g_state.fuel;
    const Elec& e = g_state.elec;
    Counter& c = counters[S];
    const double now = token<607>();  // host time, seconds
    if (e.gen_bus_powered == 1 && e.ac_main_powered[Side::right] == 1)
        sample_fuel_used(f.used[S], c.timer, now, token<kFuelFlowToken[S]>());
    if (f.used_reset[S] == 1) {
        f.used[S] = 0;
        f.used_reset[S] = 0;
    }
    const std::array<double, 5> values = odometer_values(f.used[S]);
    for (std::size_t d = 0; d < values.size(); ++d) c.drums[d] = odometer_drum(d, values[d]);

    const bool pressed = hold_button_pressed(c.press);
    run_down_hold_button(c.press);
    show_switch(counter_tree<S>, pressed, night_lighting(), kButton);
    show_night_images(counter_tree<S>,
                      {kNightFace, kUnitsNight, kTensNight, kHundredsNight, kThousandsNight, kTenThousandsNight});
}

template <Side S>
void reset_display() {
    counters[S] = Counter{};
}

template <Side S>
constexpr GAUGEHDR counter_header(const char* name) {
    return gauge_header(name, counter_tree<S>.element_list(), 108, counter_areas<S>.data(),
                        on_install_and_pre_update<reset_display<S>, update<S>>);
}

}  // namespace

GAUGEHDR gauge_fuelused_1_k1 = counter_header<kEngine1>("tarvek fuelused_1_k1");
GAUGEHDR gauge_fuelused_2_k1 = counter_header<kEngine2>("tarvek fuelused_2_k1");

}  // namespace acpx
