// tarvek tat_k1: the total air temperature indicator with its pop-up flap display, drawn
// by day or by night. The TAT needle follows on the normal battery bus; the flap needles
// show the flap angles while the AC gauges are supplied and the flaps can move. The flap
// display pops up as the flaps leave a detent; a click on the gauge puts it away or back.
// Owns: airframe.flap_shown1, flap_shown2, flap_overlay_shown.
// Display state: the TAT shown and the pop-up latches.
// Reads: elec.norm_batt_bus_powered, ac_gauges_powered; hyd.green_pressure, red_pressure,
// emergency_flaps_armed, emergency_flaps_lever; panel.night_lighting.
#include <array>
#include <cstddef>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/engines/instruments.h"

namespace acpx {

namespace {

double tat;
FlapPopUp pop_up;

void reset() {
    tat = 0;
    pop_up = FlapPopUp{};
}

// -70 to 50 °C. Face 181 × 181, needle 62 × 9. The needles name token 65, unused.
constexpr std::array<NONLINEARITY, 8> kTatScale = {{{{36, 146}, -70},
                                                    {{19, 121}, -60},
                                                    {{19, 61}, -40},
                                                    {{60, 18}, -20},
                                                    {{120, 17}, 0},
                                                    {{163, 59}, 20},
                                                    {{163, 120}, 40},
                                                    {{147, 145}, 50}}};
constexpr NeedleGeometry kTat = geometry({90, 90}, {-11, 5}, kTatScale, 65);

// Flaps, 0 to 35 degrees. Face 181 × 181, needles 57 × 13.
constexpr std::array<NONLINEARITY, 5> kFlapScale = {
    {{{12, 113}, 0}, {{109, 11}, 5}, {{167, 64}, 10}, {{151, 152}, 20}, {{71, 172}, 35}}};
constexpr NeedleGeometry kFlap = geometry({90, 90}, {-13, 7}, kFlapScale);

double FSAPI tat_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(tat, kTatLow, kTatHigh); }
double FSAPI flap1_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(g_state.airframe.flap_shown1, kFlapLow, kFlapHigh); }
double FSAPI flap2_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(g_state.airframe.flap_shown2, kFlapLow, kFlapHigh); }

enum : std::size_t {
    kTatNeedle = 1,
    kNightFace,
    kNightTatNeedle,
    kFlapFace,
    kFlap2Needle,
    kFlap1Needle,
    kNightFlapFace,
    kNightFlap2Needle,
    kNightFlap1Needle,
};

constexpr std::uint32_t kFlapHidden = 0x40000003;

// clang-format off
constinit ElementTree tree{face(10544, {0, 0}, img::day,
    needle(dial_needle_spec(kTat, 10512, img::day, tat_needle),
    icon(10560, {0, 0}, hidden(img::night),
    needle(dial_needle_spec(kTat, 10528, hidden(img::night), tat_needle),
    icon(9744, {0, 0}, kFlapHidden,                                       // flap display
    needle(dial_needle_spec(kFlap, 9600, kFlapHidden, flap2_needle),
    needle(dial_needle_spec(kFlap, 9568, img::day, flap1_needle),
    icon(9760, {0, 0}, hidden(img::night),
    needle(dial_needle_spec(kFlap, 9728, hidden(img::night), flap2_needle),
    needle(dial_needle_spec(kFlap, 9584, hidden(img::night), flap1_needle)))))))))))};
// clang-format on

void toggle_flap_display() {
    std::uint8_t& shown = g_state.airframe.flap_overlay_shown;
    shown = shown == 1 ? 0 : 1;
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 181, 181}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_flap_display>));

void show_flap_display(bool shown, bool night) {
    if (!shown) {
        for (std::size_t i :
             {kFlapFace, kFlap2Needle, kFlap1Needle, kNightFlapFace, kNightFlap2Needle, kNightFlap1Needle})
            tree.hide(i);
        return;
    }
    // By night the day flap images stay as they were, under the night ones.
    for (std::size_t i : {kNightFlapFace, kNightFlap2Needle, kNightFlap1Needle}) tree.show(i, night);
    if (!night)
        for (std::size_t i : {kFlapFace, kFlap2Needle, kFlap1Needle}) tree.show(i);
}

void update() {
    SystemsState& s = g_state;
    tat = step_tat(tat, token<350>(), s.elec.norm_batt_bus_powered == 1);

    const double flap1 = token<907>();
    copy_flap_angles(s, flap1, token<908>());
    pop_up_flap_display(pop_up, s.airframe.flap_overlay_shown, flap1);
    show_flap_display(s.airframe.flap_overlay_shown == 1, s.panel.night_lighting == 1);

    show_night_images(tree, {kNightFace, kNightTatNeedle});
}

}  // namespace

GAUGEHDR gauge_tat_k1 =
    gauge_header("tarvek tat_k1", tree.element_list(), 181, areas.data(), on_install_and_pre_update<reset, update>);

}  // namespace acpx
