// tarvek fuel_press_k1: the dual feed pressure indicator, drawn by day or by night. Its
// update runs the pressure model of both sides; the needles follow the pressures only
// while the AC gauge supply is live and otherwise stand where they were.
// Owns (through feed.cpp): fuel.engine_draw, pressure. Display state: the two pressures
// shown.
// Reads: the pumps running, valves and crossfeed, elec.ac_gauges_powered,
// panel.night_lighting; each engine's N2.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/view.h"
#include "systems/fuel/feed.h"

namespace acpx {

namespace {

enum PressurePicture : std::size_t { kLeftNeedle = 1, kRightNeedle, kNightFace, kLeftNeedleNight, kRightNeedleNight };

// The pressures the needles show, in dial units.
Pair<std::int16_t> shown{};

// The dial's scale, 0 to 500.
constexpr std::array<NONLINEARITY, 6> kDial = {
    {{{27, 99}, 0}, {{0, 53}, 100}, {{28, 7}, 200}, {{80, 8}, 300}, {{107, 53}, 400}, {{80, 98}, 500}}};
constexpr NeedleGeometry kNeedle = geometry({54, 53}, {33, 7}, kDial, TOKEN_NONE, 6);

template <Side S>
double FSAPI pressure_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial<std::int16_t>(shown[S], 0, 500);
}

constinit ElementTree tree{chain(
    face(12848, {0, 0}, img::day),
    needle(kLeftNeedle, dial_needle_spec(kNeedle, 12672, img::day, pressure_needle<Side::left>)),
    needle(kRightNeedle, dial_needle_spec(kNeedle, 12816, img::day, pressure_needle<Side::right>)),
    icon(kNightFace, 12864, {0, 0}, hidden(img::night)),
    needle(kLeftNeedleNight, dial_needle_spec(kNeedle, 12800, hidden(img::night), pressure_needle<Side::left>)),
    needle(kRightNeedleNight, dial_needle_spec(kNeedle, 12832, hidden(img::night), pressure_needle<Side::right>)))};

constinit auto areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43854));

void reset() { shown = Pair<std::int16_t>{}; }

void update() {
    SystemsState& s = g_state;
    update_feed_pressures(s.fuel, pair(engine_n2(kEngine1), engine_n2(kEngine2)));
    if (s.elec.ac_gauges_powered == 1) shown = s.fuel.pressure;
    show_night_images(tree, {kNightFace, kLeftNeedleNight, kRightNeedleNight});
}

}  // namespace

GAUGEHDR gauge_fuel_press_k1 = gauge_header("tarvek fuel_press_k1", tree.element_list(), 108, areas.data(),
                                            on_install_and_pre_update<reset, update>);

}  // namespace acpx
