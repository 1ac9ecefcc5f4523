// tarvek surf_elev_k1, surf_ail_k1, surf_rud_k1: the three pop-up control-surface
// indicators, elevator ("UP", "DN") with the stabiliser trim tape, ailerons and rudder,
// drawn by day or by night. A click on any of them puts all three up or away; they are
// away at load. The needles show the host's control positions on AC gauge power and hold
// while the controls are frozen; the trim tape follows the host's trim throughout.
// Owns: hyd.surfaces_shown, elevator_shown, aileron_shown, rudder_shown, trim_shown.
// Reads: elec.ac_gauges_powered; hyd.controls_frozen; panel.night_lighting; tokens 313,
// 316, 317, 318; the named variable "TRIM_CORR".
#include <array>
#include <cstddef>
#include <initializer_list>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/hydraulics/servo_controls.h"

namespace acpx {

namespace {

constexpr double kElevatorDown = -12000, kElevatorUp = 30000;
constexpr double kSurfaceStop = 25000;  // ailerons and rudder, either way
constexpr double kTrimTapeTop = 16;

// clang-format off
constexpr std::array<NONLINEARITY, 10> kElevatorScale = {{{{79, 112}, 30000}, {{50, 114}, 25000}, {{24, 102}, 20000},
                                                          {{7, 78}, 15000}, {{25, 42}, 10000}, {{20, 16}, 5000},
                                                          {{60, 3}, 0}, {{96, 17}, -5000}, {{112, 42}, -10000},
                                                          {{116, 60}, -12000}}};
constexpr std::array<NONLINEARITY, 11> kAileronScale = {{{{43, 113}, -25000}, {{26, 102}, -20000}, {{8, 78}, -15000},
                                                         {{7, 42}, -10000}, {{26, 15}, -5000}, {{60, 6}, 0},
                                                         {{96, 17}, 5000}, {{112, 43}, 10000}, {{112, 77}, 15000},
                                                         {{95, 103}, 20000}, {{79, 112}, 25000}}};
constexpr std::array<NONLINEARITY, 11> kRudderScale = {{{{29, 106}, -25000}, {{10, 84}, -20000}, {{5, 60}, -15000},
                                                        {{12, 32}, -10000}, {{31, 12}, -5000}, {{60, 3}, 0},
                                                        {{88, 11}, 5000}, {{108, 32}, 10000}, {{116, 60}, 15000},
                                                        {{110, 85}, 20000}, {{90, 107}, 25000}}};
// clang-format on

constexpr NeedleGeometry kElevator = geometry({60, 60}, {8, 4}, kElevatorScale);
constexpr NeedleGeometry kAileron = geometry({60, 60}, {8, 4}, kAileronScale);
constexpr NeedleGeometry kRudder = geometry({60, 60}, {8, 4}, kRudderScale);
constexpr std::uint32_t kDayNeedleBitmap = 24640, kNightNeedleBitmap = 24656;

template <double Hyd::*Shown, double Low, double High>
double FSAPI surface_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.hyd.*Shown, Low, High);
}
constexpr NEEDLE_UPDATE_CALLBACK kElevatorNeedle = surface_needle<&Hyd::elevator_shown, kElevatorDown, kElevatorUp>;
constexpr NEEDLE_UPDATE_CALLBACK kAileronNeedle = surface_needle<&Hyd::aileron_shown, -kSurfaceStop, kSurfaceStop>;
constexpr NEEDLE_UPDATE_CALLBACK kRudderNeedle = surface_needle<&Hyd::rudder_shown, -kSurfaceStop, kSurfaceStop>;

double FSAPI trim_tape(ELEMENT_MOVING_IMAGE*) { return g_state.hyd.trim_shown; }

// The trim tape: a vertical strip marked 8 to 0 to 8, no window mask; it does not move
// sideways (its horizontal range is 0 to 0).
constexpr MovingImageSpec tape(std::uint32_t bitmap, std::uint32_t flags) {
    return MovingImageSpec{.bitmap = bitmap,
                           .mask = 0,
                           .position = {78, 65},
                           .flags = flags,
                           .x_min = 0,
                           .x_max = 0,
                           .update_x = no_sideways,
                           .y_min = 0,
                           .y_max = kTrimTapeTop,
                           .update_y = trim_tape};
}

// ---- tarvek surf_elev_k1 ----

enum Elevator : std::size_t {
    kElevDayFace = 0,
    kElevDayTape,
    kElevDayNeedle,
    kElevNightFace,
    kElevNightTape,
    kElevNightNeedle
};

constinit ElementTree elevator_tree{chain(
    face(kElevDayFace, 24608, {0, 0}, img::day), moving_image(kElevDayTape, tape(24704, img::day)),
    needle(kElevDayNeedle, dial_needle_spec(kElevator, kDayNeedleBitmap, img::day, kElevatorNeedle)),
    icon(kElevNightFace, 24624, {0, 0}, hidden(img::night)),
    moving_image(kElevNightTape, tape(24848, hidden(img::night))),
    needle(kElevNightNeedle, dial_needle_spec(kElevator, kNightNeedleBitmap, hidden(img::night), kElevatorNeedle)))};

// ---- tarvek surf_ail_k1 and tarvek surf_rud_k1 ----

enum Surface : std::size_t { kDayFace = 0, kDayNeedle, kNightFace, kNightNeedle };

constexpr auto surface_indicator(std::uint32_t day_face, std::uint32_t night_face, const NeedleGeometry& g,
                                 NEEDLE_UPDATE_CALLBACK update) {
    return chain(face(kDayFace, day_face, {0, 0}, img::day),
                 needle(kDayNeedle, dial_needle_spec(g, kDayNeedleBitmap, img::day, update)),
                 icon(kNightFace, night_face, {0, 0}, hidden(img::night)),
                 needle(kNightNeedle, dial_needle_spec(g, kNightNeedleBitmap, hidden(img::night), update)));
}

constinit ElementTree aileron_tree{surface_indicator(24576, 24592, kAileron, kAileronNeedle)};
constinit ElementTree rudder_tree{surface_indicator(24672, 24688, kRudder, kRudderNeedle)};

// ---- All three ----

void toggle_surfaces() {
    std::uint8_t& shown = g_state.hyd.surfaces_shown;
    shown = shown == 1 ? 0 : 1;
}

constexpr std::uint32_t kHelpSurfaces = 43575;
constinit auto elevator_areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, kHelpSurfaces),
                                         area({0, 0, 121, 121}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_surfaces>));
constinit auto aileron_areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, kHelpSurfaces),
                                        area({0, 0, 121, 121}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_surfaces>));
constinit auto rudder_areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, kHelpSurfaces),
                                       area({0, 0, 121, 121}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_surfaces>));

// Up, by night the night pictures over the day ones (which keep what they showed), by
// day the day ones alone; away, none.
template <class Tree>
void show_indicator(Tree& tree, std::initializer_list<typename Tree::Index> day,
                    std::initializer_list<typename Tree::Index> night) {
    const bool up = g_state.hyd.surfaces_shown == 1;
    if (up && night_lighting()) {
        for (auto i : night) tree.show(i);
        return;
    }
    for (auto i : day) tree.show(i, up);
    for (auto i : night) tree.hide(i);
}

// The surface's shown position from the host's, while the surfaces follow.
void follow(double& shown, double position) {
    if (surfaces_follow(g_state.hyd, g_state.elec)) shown = position;
}

constinit NamedVariable trim_correction{"TRIM_CORR"};

void elevator_update() {
    Hyd& h = g_state.hyd;
    show_indicator(elevator_tree, {kElevDayFace, kElevDayTape, kElevDayNeedle},
                   {kElevNightFace, kElevNightTape, kElevNightNeedle});
    follow(h.elevator_shown, elevator_position(token<317>()));
    const double trim = token<318>();
    h.trim_shown = trim_position(trim, trim_correction.get());
}

void aileron_update() {
    show_indicator(aileron_tree, {kDayFace, kDayNeedle}, {kNightFace, kNightNeedle});
    follow(g_state.hyd.aileron_shown, aileron_position(token<313>()));
}

void rudder_update() {
    show_indicator(rudder_tree, {kDayFace, kDayNeedle}, {kNightFace, kNightNeedle});
    follow(g_state.hyd.rudder_shown, rudder_position(token<316>()));
}

}  // namespace

GAUGEHDR gauge_surf_elev_k1 = gauge_header("tarvek surf_elev_k1", elevator_tree.element_list(), 121,
                                           elevator_areas.data(), on_pre_update<elevator_update>);
GAUGEHDR gauge_surf_ail_k1 = gauge_header("tarvek surf_ail_k1", aileron_tree.element_list(), 121, aileron_areas.data(),
                                          on_pre_update<aileron_update>);
GAUGEHDR gauge_surf_rud_k1 = gauge_header("tarvek surf_rud_k1", rudder_tree.element_list(), 121, rudder_areas.data(),
                                          on_pre_update<rudder_update>);

}  // namespace acpx
