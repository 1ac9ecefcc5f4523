// tarvek fuelused_1_k1 and fuelused_2_k1: the fuel-used counters of engines 1 and 2, a
// five-drum odometer in kilograms with a reset button, drawn by day or by night. With
// the generators bus and AC main 2 live each counter adds its engine's fuel flow once a
// sample (0.25 s of host time and a frame).
// Owns: fuel.used1, used2, used1_reset, used2_reset.
// Display state: each counter's sample timer, drum values and button-press counter.
// Reads: elec.gen_bus_powered, ac_main2_powered, panel.night_lighting.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "systems/fuel/contents.h"

namespace acpx {

namespace {

enum : std::size_t {
    kDrums = 1,  // units to ten-thousands
    kPressed = kDrums + 5,
    kReleased,
    kNightFace,
    kNightDrums,
    kPressedNight = kNightDrums + 5,
    kReleasedNight,
};

struct Counter {
    SampleTimer timer;
    std::array<double, 5> drums{};
    std::uint8_t press = 0;  // updates the button stays pressed
};
Counter counter1, counter2;

template <Counter& C, std::size_t Drum>
double FSAPI drum_position(ELEMENT_MOVING_IMAGE*) {
    return odometer_drum(Drum, C.drums[Drum]);
}
// The drum strip: glyphs 0 to 9 and 0 again, 0 to 10 top to bottom.
constexpr MovingImageSpec drum(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags,
                               MOVING_IMAGE_UPDATE_CALLBACK update) {
    return vertical_strip(bitmap, position, flags, 10, update);
}

constexpr std::uint32_t kDay = 0x3, kDayHidden = 0x40000003, kNightHidden = 0x40000007;
constexpr PIXPOINT kUnits{78, 43}, kTens{62, 43}, kHundreds{46, 43}, kThousands{30, 43}, kTenThousands{14, 43};
constexpr PIXPOINT kButtonPressed{48, 75}, kButtonReleased{48, 66};

// clang-format off
template <Counter& C>
constexpr auto counter_face(std::uint32_t night_face) {
    return face(13408, {0, 0}, 0x3,
        moving_image(drum(13632, kUnits, kDay, drum_position<C, 0>),
        moving_image(drum(13632, kTens, kDay, drum_position<C, 1>),
        moving_image(drum(13632, kHundreds, kDay, drum_position<C, 2>),
        moving_image(drum(13632, kThousands, kDay, drum_position<C, 3>),
        moving_image(drum(13632, kTenThousands, kDay, drum_position<C, 4>),
        icon(13568, kButtonPressed, kDayHidden,
        icon(13600, kButtonReleased, kDay,
        icon(night_face, {0, 0}, kNightHidden,
        moving_image(drum(13648, kUnits, kNightHidden, drum_position<C, 0>),
        moving_image(drum(13648, kTens, kNightHidden, drum_position<C, 1>),
        moving_image(drum(13648, kHundreds, kNightHidden, drum_position<C, 2>),
        moving_image(drum(13648, kThousands, kNightHidden, drum_position<C, 3>),
        moving_image(drum(13648, kTenThousands, kNightHidden, drum_position<C, 4>),
        icon(13584, kButtonPressed, kNightHidden,
        icon(13616, kButtonReleased, kNightHidden))))))))))))))));
}
// clang-format on

constinit ElementTree tree1{counter_face<counter1>(13424)};
constinit ElementTree tree2{counter_face<counter2>(13440)};

// The reset button: the counter goes to 0 on the next update; no sound.
template <Counter& C, auto ResetFlag>
std::int32_t FSAPI press_reset(PIXPOINT*, std::uint32_t) {
    g_state.fuel.*ResetFlag = 1;
    C.press = 10;
    return 0;
}

template <Counter& C, auto ResetFlag>
constexpr auto counter_areas() {
    return areas_of(parent({0, 0, 0, 0}), area({38, 65, 31, 31}, CURSOR_HAND, CLICK_LEFT, press_reset<C, ResetFlag>));
}
constinit auto areas1 = counter_areas<counter1, &Fuel::used1_reset>();
constinit auto areas2 = counter_areas<counter2, &Fuel::used2_reset>();

template <class Tree>
void update_counter(Tree& tree, Counter& c, double& used, std::uint8_t& reset, double pounds_per_hour) {
    const SystemsState& s = g_state;
    const double now = token<607>();
    if (s.elec.gen_bus_powered == 1 && s.elec.ac_main_powered[Side::right] == 1)
        sample_fuel_used(used, c.timer, now, pounds_per_hour);
    if (reset == 1) {
        used = 0;
        reset = 0;
    }
    c.drums = odometer_values(used);

    const bool night = s.panel.night_lighting == 1;
    const bool pressed = c.press > 0;
    if (pressed) --c.press;
    tree.show_only(pressed ? (night ? kPressedNight : kPressed) : (night ? kReleasedNight : kReleased),
                   {kPressed, kReleased, kPressedNight, kReleasedNight});

    tree.show(kNightFace, night);
    for (std::size_t i = 0; i < 5; ++i) tree.show(kNightDrums + i, night);
}

// Engine fuel flow, pounds per hour: tokens 638 and 657.
void update1() { update_counter(tree1, counter1, g_state.fuel.used1, g_state.fuel.used1_reset, token<638>()); }
void update2() { update_counter(tree2, counter2, g_state.fuel.used2, g_state.fuel.used2_reset, token<657>()); }

template <Counter& C>
void reset_display() {
    C = Counter{};
}

}  // namespace

GAUGEHDR gauge_fuelused_1_k1 = gauge_header("tarvek fuelused_1_k1", tree1.element_list(), 108, areas1.data(),
                                            on_install_and_pre_update<reset_display<counter1>, update1>);
GAUGEHDR gauge_fuelused_2_k1 = gauge_header("tarvek fuelused_2_k1", tree2.element_list(), 108, areas2.data(),
                                            on_install_and_pre_update<reset_display<counter2>, update2>);

}  // namespace acpx
