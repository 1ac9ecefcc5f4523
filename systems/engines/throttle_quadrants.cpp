// The two throttle quadrants of the pedestal (tarvek thr_hpbp_left_k1 for engine 1,
// tarvek thr_hpbp_right_k1 for engine 2): the throttle lever moved through the host's
// throttle events and drawn where the host has it, the HP cock in the lever's cut-off
// gate, the LP cock lever, each by day or by night; the left quadrant also repeats the
// start selector and start master switch. Neither makes a sound.
// Owns, through throttles.cpp: eng.hp_cock1/2, lp_cock1/2, lever_position1/2.
// Reads: panel.night_lighting; eng.start_selector, start_master; warn.engine1_fire,
// engine2_fire.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/engines/throttles.h"

namespace acpx {

namespace {

constexpr std::uint32_t kDay = 0x3, kDayHidden = 0x40000003, kNightHidden = 0x40000007;

template <int Engine>
double FSAPI lever_travel(ELEMENT_MOVING_IMAGE*) {
    return Engine == 0 ? g_state.eng.lever_position1 : g_state.eng.lever_position2;
}

// One part of a throttle lever; all parts of both lighting sets travel together, from
// full forward (0) to the cut-off gate.
template <int Engine>
constexpr MovingImageSpec lever(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags) {
    return vertical_strip(bitmap, position, flags, kLeverCutOff, lever_travel<Engine>);
}

// Where a quadrant's lever and LP cock images sit in its tree: five lever parts from
// `lever`, by day and by night.
struct QuadrantImages {
    std::size_t day_lever, lp_closed_day, lp_open_day, night_lever, lp_closed_night, lp_open_night;
};

// ---- tarvek thr_hpbp_left_k1 -------------------------------------------------------

enum : std::size_t {
    kSelectorEngine1Day = 1,
    kSelectorOffDay,
    kSelectorEngine2Day,
    kMasterUpDay,
    kMasterDownDay,
    kSelectorEngine1Night,
    kSelectorOffNight,
    kSelectorEngine2Night,
    kMasterUpNight,
    kMasterDownNight,
};
constexpr QuadrantImages kLeftImages = {11, 16, 17, 18, 23, 24};

// clang-format off
constinit ElementTree left_tree{face(13680, {0, 0}, 0x1,
    icon(29776, {57, 51}, kDayHidden,     // start selector on engine 1, day
    icon(12624, {64, 49}, kDayHidden,     // off
    icon(29792, {68, 51}, kDayHidden,     // on engine 2
    icon(12624, {47, 91}, kDayHidden,     // start master up, day
    icon(4976, {47, 106}, kDayHidden,     // down
    icon(25904, {57, 51}, 0x40000007,     // start selector on engine 1, night
    icon(25888, {64, 49}, 0x40000007,     // off
    icon(25920, {68, 51}, 0x40000007,     // on engine 2
    icon(25888, {47, 91}, 0x40000007,     // start master up, night
    icon(25872, {47, 106}, 0x40000007,    // down
    moving_image(lever<0>(13936, {80, 125}, kDay),  // throttle lever, day
    moving_image(lever<0>(13904, {62, 88}, kDay),
    moving_image(lever<0>(13872, {50, 76}, kDay),
    moving_image(lever<0>(13840, {50, 77}, kDay),
    moving_image(lever<0>(13696, {50, 65}, kDay),
    icon(14080, {0, 234}, kDayHidden,     // LP cock closed, day
    icon(14112, {0, 0}, kDay,             // LP cock open, day
    moving_image(lever<0>(13952, {80, 125}, kNightHidden),  // throttle lever, night
    moving_image(lever<0>(13920, {62, 88}, kNightHidden),
    moving_image(lever<0>(13888, {50, 76}, kNightHidden),
    moving_image(lever<0>(13856, {50, 77}, kNightHidden),
    moving_image(lever<0>(13824, {50, 65}, kNightHidden),
    icon(14096, {0, 234}, kNightHidden,   // LP cock closed, night
    icon(14128, {0, 0}, kNightHidden)))))))))))))))))))))))))};  // LP cock open, night
// clang-format on

// ---- tarvek thr_hpbp_right_k1 ------------------------------------------------------

constexpr QuadrantImages kRightImages = {3, 8, 9, 10, 15, 16};

// clang-format off
constinit ElementTree right_tree{face(13680, {0, 0}, 0x1,
    icon(25728, {37, 136}, kNightHidden,  // never shown
    icon(25728, {84, 136}, kNightHidden,  // never shown
    moving_image(lever<1>(14384, {9, 125}, kDay),  // throttle lever, day
    moving_image(lever<1>(14352, {4, 88}, kDay),
    moving_image(lever<1>(14208, {0, 76}, kDay),
    moving_image(lever<1>(14176, {0, 77}, kDay),
    moving_image(lever<1>(14144, {0, 65}, kDay),
    icon(14416, {44, 234}, kDayHidden,    // LP cock closed, day
    icon(14448, {45, 0}, kDay,            // LP cock open, day
    moving_image(lever<1>(14400, {9, 125}, kNightHidden),  // throttle lever, night
    moving_image(lever<1>(14368, {4, 88}, kNightHidden),
    moving_image(lever<1>(14336, {0, 76}, kNightHidden),
    moving_image(lever<1>(14192, {0, 77}, kNightHidden),
    moving_image(lever<1>(14160, {0, 65}, kNightHidden),
    icon(14432, {44, 234}, kNightHidden,  // LP cock closed, night
    icon(14464, {45, 0}, kNightHidden)))))))))))))))))};  // LP cock open, night
// clang-format on

// ---- Mouse areas ---------------------------------------------------------------------

double throttle_token(int engine) { return engine == 0 ? token<558>() : token<568>(); }

template <int Engine>
void throttle_up() {
    if ((Engine == 0 ? g_state.eng.hp_cock1 : g_state.eng.hp_cock2) == 1)
        send_key_event(kThrottleEvents[Engine].increase);
}
template <int Engine>
void throttle_down() {
    if ((Engine == 0 ? g_state.eng.hp_cock1 : g_state.eng.hp_cock2) == 1)
        send_key_event(kThrottleEvents[Engine].decrease);
}
template <int Engine>
void hp_cock_open() {
    open_hp_cock(g_state, Engine);
}
template <int Engine>
void hp_cock_pull() {
    if (pull_hp_cock(g_state, Engine, throttle_token(Engine))) send_key_event(kThrottleEvents[Engine].cut);
}
template <int Engine>
void lp_cock_open() {
    open_lp_cock(g_state, Engine);
}
template <int Engine>
void lp_cock_close() {
    close_lp_cock(g_state, Engine);
}

// The same areas on both quadrants, the throttle half at `lever_x` and the LP cock at
// `cock_x`.
template <int Engine>
constexpr auto quadrant_areas(std::int32_t lever_x, std::int32_t cock_x) {
    return areas_of(parent({0, 0, 0, 0}),
                    area({lever_x, 64, 50, 86}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<throttle_up<Engine>>),
                    area({lever_x, 150, 50, 86}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<throttle_down<Engine>>),
                    area({lever_x, 236, 50, 37}, CURSOR_UPARROW, CLICK_LEFT, on_click<hp_cock_open<Engine>>),
                    area({lever_x, 273, 50, 37}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<hp_cock_pull<Engine>>),
                    area({cock_x, 236, 55, 51}, CURSOR_HAND, CLICK_LEFT, on_click<lp_cock_open<Engine>>),
                    area({cock_x, 0, 55, 51}, CURSOR_HAND, CLICK_LEFT, on_click<lp_cock_close<Engine>>));
}

constinit auto left_areas = quadrant_areas<0>(50, 0);
constinit auto right_areas = quadrant_areas<1>(0, 50);

// ---- Updates ---------------------------------------------------------------------

template <class Tree>
void update_quadrant_images(Tree& tree, const QuadrantImages& img, bool night, bool lp_open) {
    for (std::size_t part = 0; part < 5; ++part) {
        tree.show(img.day_lever + part, !night);
        tree.show(img.night_lever + part, night);
    }
    tree.show(img.lp_open_day, lp_open && !night);
    tree.show(img.lp_open_night, lp_open && night);
    tree.show(img.lp_closed_day, !lp_open && !night);
    tree.show(img.lp_closed_night, !lp_open && night);
}

template <int Engine>
bool run_quadrant() {
    SystemsState& s = g_state;
    const MixtureCommands mixture = update_quadrant(s, Engine, read_quadrant_host(Engine));
    for (int i = 0; i < mixture.rich; ++i) send_key_event(kThrottleEvents[Engine].rich);
    for (int i = 0; i < mixture.lean; ++i) send_key_event(kThrottleEvents[Engine].lean);
    return (Engine == 0 ? s.eng.lp_cock1 : s.eng.lp_cock2) == 1;
}

void left_update() {
    const SystemsState& s = g_state;
    const bool lp_open = run_quadrant<0>();
    const bool night = s.panel.night_lighting == 1;
    update_quadrant_images(left_tree, kLeftImages, night, lp_open);

    // Start selector 0 off, 1 engine 1, 2 engine 2; master 0 down, 1 up. The master shows
    // no picture at all in any other position.
    show_switch(left_tree, s.eng.start_selector, night,
                std::array<DayNight<std::size_t>, 3>{{{kSelectorOffDay, kSelectorOffNight},
                                                      {kSelectorEngine1Day, kSelectorEngine1Night},
                                                      {kSelectorEngine2Day, kSelectorEngine2Night}}});
    show_switch(
        left_tree, s.eng.start_master, night,
        std::array<DayNight<std::size_t>, 2>{{{kMasterDownDay, kMasterDownNight}, {kMasterUpDay, kMasterUpNight}}});
}

void right_update() {
    const bool lp_open = run_quadrant<1>();
    update_quadrant_images(right_tree, kRightImages, g_state.panel.night_lighting == 1, lp_open);
}

}  // namespace

GAUGEHDR gauge_thr_hpbp_left_k1 = gauge_header("tarvek thr_hpbp_left_k1", left_tree.element_list(), 100,
                                               left_areas.data(), on_pre_update<left_update>);
GAUGEHDR gauge_thr_hpbp_right_k1 = gauge_header("tarvek thr_hpbp_right_k1", right_tree.element_list(), 100,
                                                right_areas.data(), on_pre_update<right_update>);

}  // namespace acpx
