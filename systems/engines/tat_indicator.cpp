// tarvek tat_k1: the total air temperature indicator with its pop-up flap display, drawn
// by day or by night. The TAT needle follows on the normal battery bus; the flap needles
// show the flap angles while the AC gauges are supplied and the flaps can move. The flap
// display pops up as the flaps leave a detent; a click on the gauge puts it away or back.
// Owns: airframe.flap_shown1, flap_shown2, flap_overlay_shown.
// Display state: the TAT shown and the pop-up latches.
// Reads: elec.norm_batt_bus_powered, ac_gauges_powered; hyd.green_pressure, red_pressure,
// emergency_flaps_armed, emergency_flaps_lever; panel.night_lighting; the flap angles.
#include <array>
#include <cstddef>

#include "module/aircraft.h"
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
// The first flap's needle on the left of the pair, the second's on the right.
template <Side S>
double FSAPI flap_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.airframe.flap_shown[S], kFlapLow, kFlapHigh);
}

enum Tat : std::size_t {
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

constinit ElementTree tree{
    chain(face(10544, {0, 0}, img::day), needle(kTatNeedle, dial_needle_spec(kTat, 10512, img::day, tat_needle)),
          icon(kNightFace, 10560, {0, 0}, hidden(img::night)),
          needle(kNightTatNeedle, dial_needle_spec(kTat, 10528, hidden(img::night), tat_needle)),
          icon(kFlapFace, 9744, {0, 0}, hidden(img::day)),  // the flap display
          needle(kFlap2Needle, dial_needle_spec(kFlap, 9600, hidden(img::day), flap_needle<Side::right>)),
          needle(kFlap1Needle, dial_needle_spec(kFlap, 9568, img::day, flap_needle<Side::left>)),
          icon(kNightFlapFace, 9760, {0, 0}, hidden(img::night)),
          needle(kNightFlap2Needle, dial_needle_spec(kFlap, 9728, hidden(img::night), flap_needle<Side::right>)),
          needle(kNightFlap1Needle, dial_needle_spec(kFlap, 9584, hidden(img::night), flap_needle<Side::left>)))};

void toggle_flap_display() {
    std::uint8_t& shown = g_state.airframe.flap_overlay_shown;
    shown = shown == 1 ? 0 : 1;
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 181, 181}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_flap_display>));

constexpr std::array<Tat, 3> kDayFlapImages = {kFlapFace, kFlap2Needle, kFlap1Needle};
constexpr std::array<Tat, 3> kNightFlapImages = {kNightFlapFace, kNightFlap2Needle, kNightFlap1Needle};

void show_flap_display(bool shown, bool night) {
    if (!shown) {
        for (Tat i : kDayFlapImages) tree.hide(i);
        for (Tat i : kNightFlapImages) tree.hide(i);
        return;
    }
    // By night the day flap images stay as they were, under the night ones.
    for (Tat i : kNightFlapImages) tree.show(i, night);
    if (!night)
        for (Tat i : kDayFlapImages) tree.show(i);
}

void update() {
    SystemsState& s = g_state;
    tat = step_tat(tat, token<350>(), s.elec.norm_batt_bus_powered == 1);

    // The second flap angle is this gauge's own reading.
    const Pair<double> flap_angles = pair(flap_angle(), token<908>());
    copy_flap_angles(s.airframe, s.elec, s.hyd, flap_angles);
    pop_up_flap_display(pop_up, s.airframe.flap_overlay_shown, flap_angles[Side::left]);
    show_flap_display(s.airframe.flap_overlay_shown == 1, night_lighting());

    show_night_images(tree, {kNightFace, kNightTatNeedle});
}

}  // namespace

GAUGEHDR gauge_tat_k1 =
    gauge_header("tarvek tat_k1", tree.element_list(), 181, areas.data(), on_install_and_pre_update<reset, update>);

}  // namespace acpx
