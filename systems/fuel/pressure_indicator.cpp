// tarvek fuel_press_k1: the dual feed pressure indicator, drawn by day or by night. Its
// update runs the pressure model of both sides; the needles follow the pressures only
// while the AC gauge supply is live and otherwise stand where they were.
// Owns (through feed.cpp): fuel.engine_draw_left, engine_draw_right, pressure_left,
// pressure_right. Display state: the two pressures shown.
// Reads: the pumps running, valves and crossfeed, elec.ac_gauges_powered,
// panel.night_lighting.
#include <algorithm>
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/fuel/feed.h"

namespace acpx {

namespace {

enum : std::size_t { kLeftNeedle = 1, kRightNeedle, kNightFace, kLeftNeedleNight, kRightNeedleNight };

// The pressures the needles show, in dial units.
struct Shown {
    std::int16_t left = 0, right = 0;
};
Shown shown;

// The dial's scale, 0 to 500.
constexpr std::array<NONLINEARITY, 6> kDial = {
    {{{27, 99}, 0}, {{0, 53}, 100}, {{28, 7}, 200}, {{80, 8}, 300}, {{107, 53}, 400}, {{80, 98}, 500}}};

double clamp_to_dial(std::int16_t& value) {
    value = std::clamp<std::int16_t>(value, 0, 500);
    return value;
}
double FSAPI left_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(shown.left); }
double FSAPI right_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(shown.right); }

constexpr NeedleSpec pressure_needle(std::uint32_t bitmap, std::uint32_t flags, NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = {54, 53},
                      .centre = {33, 7},
                      .flags = flags,
                      .update = update,
                      .table = kDial.data(),
                      .table_size = kDial.size(),
                      .max_degrees_per_update = 6};
}

constexpr std::uint32_t kDay = 0x3, kNightHidden = 0x40000007;

// clang-format off
constinit ElementTree tree{face(12848, {0, 0}, 0x3,
    needle(pressure_needle(12672, kDay, left_needle),
    needle(pressure_needle(12816, kDay, right_needle),
    icon(12864, {0, 0}, kNightHidden,
    needle(pressure_needle(12800, kNightHidden, left_needle),
    needle(pressure_needle(12832, kNightHidden, right_needle)))))))};
// clang-format on

constinit auto areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43854));

void reset() { shown = Shown{}; }

void update() {
    SystemsState& s = g_state;
    update_feed_pressures(s.fuel, token<625>(), token<644>());
    if (s.elec.ac_gauges_powered == 1) shown = {s.fuel.pressure_left, s.fuel.pressure_right};
    show_night_images(tree, {kNightFace, kLeftNeedleNight, kRightNeedleNight});
}

}  // namespace

GAUGEHDR gauge_fuel_press_k1 = gauge_header("tarvek fuel_press_k1", tree.element_list(), 108, areas.data(),
                                            on_install_and_pre_update<reset, update>);

}  // namespace acpx
