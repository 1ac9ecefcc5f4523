// The two throttle quadrants of the pedestal (tarvek thr_hpbp_left_k1 for engine 1,
// tarvek thr_hpbp_right_k1 for engine 2): the throttle lever moved through the host's
// throttle events and drawn where the host has it, the HP cock in the lever's cut-off
// gate, the LP cock lever, each by day or by night; the left quadrant also repeats the
// start selector and start master switch. Neither makes a sound.
// Owns, through throttles.cpp: eng.hp_cock1/2, lp_cock1/2, lever_position1/2.
// Reads: panel.night_lighting; eng.start_selector, start_master; warn.engine1_fire,
// engine2_fire; each engine's throttle.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/engines/start.h"
#include "systems/engines/throttles.h"

namespace acpx {

namespace {

// Each engine's mixture lever, 0 lean (cut-off) to 1 rich.
constexpr Pair<std::uint32_t> kMixtureToken = pair<std::uint32_t>(560, 570);

template <Side S>
double FSAPI lever_travel(ELEMENT_MOVING_IMAGE*) {
    return g_state.eng.lever_position[S];
}

// ---- The lever and the LP cock, alike on both quadrants --------------------------------

// The five parts of a throttle lever, day and night bitmaps at one place each, and the LP
// cock's pictures: what the two quadrants' tables differ in.
struct LeverPart {
    std::uint32_t day, night;
    PIXPOINT at;
};
struct QuadrantLayout {
    std::array<LeverPart, 5> lever;
    DayNight<std::uint32_t> lp_closed, lp_open;
    PIXPOINT lp_closed_at, lp_open_at;
};

// Where a quadrant's lever and LP cock pictures sit in its tree.
template <class Names>
struct QuadrantPictures {
    std::array<Names, 5> day_lever, night_lever;
    DayNight<Names> lp_closed, lp_open;
};

// The lever parts by day, the LP cock by day, then the same by night: the end of each
// quadrant's chain. All ten lever parts travel together, from full forward (0) to the
// cut-off gate.
template <Side S, class Names, std::size_t... Part>
constexpr auto lever_and_lp_cock(const QuadrantLayout& l, const QuadrantPictures<Names>& p,
                                 std::index_sequence<Part...>) {
    constexpr auto lever_part = [](Names name, std::uint32_t bitmap, PIXPOINT at, std::uint32_t flags) {
        return moving_image(name, vertical_strip(bitmap, at, flags, kLeverCutOff, lever_travel<S>));
    };
    return chain(lever_part(p.day_lever[Part], l.lever[Part].day, l.lever[Part].at, img::day)...,
                 icon(p.lp_closed.day, l.lp_closed.day, l.lp_closed_at, hidden(img::day)),
                 icon(p.lp_open.day, l.lp_open.day, l.lp_open_at, img::day),
                 lever_part(p.night_lever[Part], l.lever[Part].night, l.lever[Part].at, hidden(img::night))...,
                 icon(p.lp_closed.night, l.lp_closed.night, l.lp_closed_at, hidden(img::night)),
                 icon(p.lp_open.night, l.lp_open.night, l.lp_open_at, hidden(img::night)));
}
template <Side S, class Names>
constexpr auto lever_and_lp_cock(const QuadrantLayout& l, const QuadrantPictures<Names>& p) {
    return lever_and_lp_cock<S>(l, p, std::make_index_sequence<5>{});
}

// ---- tarvek thr_hpbp_left_k1 -------------------------------------------------------

enum Left : std::size_t {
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
    kLeftDayLever1,
    kLeftDayLever2,
    kLeftDayLever3,
    kLeftDayLever4,
    kLeftDayLever5,
    kLeftLpClosedDay,
    kLeftLpOpenDay,
    kLeftNightLever1,
    kLeftNightLever2,
    kLeftNightLever3,
    kLeftNightLever4,
    kLeftNightLever5,
    kLeftLpClosedNight,
    kLeftLpOpenNight
};

constexpr QuadrantLayout kLeftLayout{.lever = {{{.day = 13936, .night = 13952, .at = {80, 125}},
                                                {.day = 13904, .night = 13920, .at = {62, 88}},
                                                {.day = 13872, .night = 13888, .at = {50, 76}},
                                                {.day = 13840, .night = 13856, .at = {50, 77}},
                                                {.day = 13696, .night = 13824, .at = {50, 65}}}},
                                     .lp_closed = {.day = 14080, .night = 14096},
                                     .lp_open = {.day = 14112, .night = 14128},
                                     .lp_closed_at = {0, 234},
                                     .lp_open_at = {0, 0}};
constexpr QuadrantPictures<Left> kLeftPictures{
    .day_lever = {kLeftDayLever1, kLeftDayLever2, kLeftDayLever3, kLeftDayLever4, kLeftDayLever5},
    .night_lever = {kLeftNightLever1, kLeftNightLever2, kLeftNightLever3, kLeftNightLever4, kLeftNightLever5},
    .lp_closed = {.day = kLeftLpClosedDay, .night = kLeftLpClosedNight},
    .lp_open = {.day = kLeftLpOpenDay, .night = kLeftLpOpenNight}};

constinit ElementTree left_tree{chain(face(13680, {0, 0}, img::plate),
                                      icon(kSelectorEngine1Day, 29776, {57, 51}, hidden(img::day)),  // selector
                                      icon(kSelectorOffDay, 12624, {64, 49}, hidden(img::day)),
                                      icon(kSelectorEngine2Day, 29792, {68, 51}, hidden(img::day)),
                                      icon(kMasterUpDay, 12624, {47, 91}, hidden(img::day)),  // start master
                                      icon(kMasterDownDay, 4976, {47, 106}, hidden(img::day)),
                                      icon(kSelectorEngine1Night, 25904, {57, 51}, hidden(img::night)),
                                      icon(kSelectorOffNight, 25888, {64, 49}, hidden(img::night)),
                                      icon(kSelectorEngine2Night, 25920, {68, 51}, hidden(img::night)),
                                      icon(kMasterUpNight, 25888, {47, 91}, hidden(img::night)),
                                      icon(kMasterDownNight, 25872, {47, 106}, hidden(img::night)),
                                      lever_and_lp_cock<kEngine1>(kLeftLayout, kLeftPictures))};

// Selector 0 off, 1 engine 1, 2 engine 2; master 0 down, 1 up.
constexpr std::array<DayNight<Left>, 3> kSelectorPictures = {{{kSelectorOffDay, kSelectorOffNight},
                                                              {kSelectorEngine1Day, kSelectorEngine1Night},
                                                              {kSelectorEngine2Day, kSelectorEngine2Night}}};
constexpr std::array<DayNight<Left>, 2> kMasterPictures = {
    {{kMasterDownDay, kMasterDownNight}, {kMasterUpDay, kMasterUpNight}}};

// ---- tarvek thr_hpbp_right_k1 ------------------------------------------------------

enum Right : std::size_t {
    kRightDayLever1 = 3,
    kRightDayLever2,
    kRightDayLever3,
    kRightDayLever4,
    kRightDayLever5,
    kRightLpClosedDay,
    kRightLpOpenDay,
    kRightNightLever1,
    kRightNightLever2,
    kRightNightLever3,
    kRightNightLever4,
    kRightNightLever5,
    kRightLpClosedNight,
    kRightLpOpenNight
};

constexpr QuadrantLayout kRightLayout{.lever = {{{.day = 14384, .night = 14400, .at = {9, 125}},
                                                 {.day = 14352, .night = 14368, .at = {4, 88}},
                                                 {.day = 14208, .night = 14336, .at = {0, 76}},
                                                 {.day = 14176, .night = 14192, .at = {0, 77}},
                                                 {.day = 14144, .night = 14160, .at = {0, 65}}}},
                                      .lp_closed = {.day = 14416, .night = 14432},
                                      .lp_open = {.day = 14448, .night = 14464},
                                      .lp_closed_at = {44, 234},
                                      .lp_open_at = {45, 0}};
constexpr QuadrantPictures<Right> kRightPictures{
    .day_lever = {kRightDayLever1, kRightDayLever2, kRightDayLever3, kRightDayLever4, kRightDayLever5},
    .night_lever = {kRightNightLever1, kRightNightLever2, kRightNightLever3, kRightNightLever4, kRightNightLever5},
    .lp_closed = {.day = kRightLpClosedDay, .night = kRightLpClosedNight},
    .lp_open = {.day = kRightLpOpenDay, .night = kRightLpOpenNight}};

constinit ElementTree right_tree{chain(face(13680, {0, 0}, img::plate),
                                       icon(25728, {37, 136}, hidden(img::night)),  // never shown
                                       icon(25728, {84, 136}, hidden(img::night)),  // never shown
                                       lever_and_lp_cock<kEngine2>(kRightLayout, kRightPictures))};

// ---- Mouse areas ---------------------------------------------------------------------

template <Side S>
void throttle_up() {
    if (g_state.eng.hp_cock[S] == 1) send_key_event(kThrottleEvents[S].increase);
}
template <Side S>
void throttle_down() {
    if (g_state.eng.hp_cock[S] == 1) send_key_event(kThrottleEvents[S].decrease);
}
template <Side S>
void hp_cock_open() {
    open_hp_cock(g_state.eng, S);
}
template <Side S>
void hp_cock_pull() {
    if (pull_hp_cock(g_state.eng, g_state.warn, S, engine_throttle(S))) send_key_event(kThrottleEvents[S].cut);
}
template <Side S>
void lp_cock_open() {
    open_lp_cock(g_state.eng, S);
}
template <Side S>
void lp_cock_close() {
    close_lp_cock(g_state.eng, S);
}

// The same areas on both quadrants: the throttle half at `lever_x`, the LP cock's open
// and closed areas at their own x.
struct QuadrantAreas {
    std::int32_t lever_x, lp_open_x, lp_close_x;
};

template <Side S>
constexpr auto quadrant_areas(const QuadrantAreas& a) {
    return areas_of(parent({0, 0, 0, 0}),
                    area({a.lever_x, 64, 50, 86}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<throttle_up<S>>),
                    area({a.lever_x, 150, 50, 86}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<throttle_down<S>>),
                    area({a.lever_x, 236, 50, 37}, CURSOR_UPARROW, CLICK_LEFT, on_click<hp_cock_open<S>>),
                    area({a.lever_x, 273, 50, 37}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<hp_cock_pull<S>>),
                    area({a.lp_open_x, 236, 55, 51}, CURSOR_HAND, CLICK_LEFT, on_click<lp_cock_open<S>>),
                    area({a.lp_close_x, 0, 55, 51}, CURSOR_HAND, CLICK_LEFT, on_click<lp_cock_close<S>>));
}

constinit auto left_areas = quadrant_areas<kEngine1>({.lever_x = 50, .lp_open_x = 0, .lp_close_x = 0});
constinit auto right_areas = quadrant_areas<kEngine2>({.lever_x = 0, .lp_open_x = 50, .lp_close_x = 45});

// ---- Updates ---------------------------------------------------------------------

// The engine's lever and mixture for this update; true while its LP cock is open.
template <Side S>
bool run_quadrant() {
    const QuadrantReadings host{.throttle = engine_throttle(S),
                                .mixture = token<kMixtureToken[S]>(),
                                .other_throttle = engine_throttle(other(S))};
    const MixtureCommands mixture = update_quadrant(g_state.eng, g_state.warn, S, host);
    for (int i = 0; i < mixture.rich; ++i) send_key_event(kThrottleEvents[S].rich);
    for (int i = 0; i < mixture.lean; ++i) send_key_event(kThrottleEvents[S].lean);
    return g_state.eng.lp_cock[S] == 1;
}

// The lever parts of the lighting, and the LP cock's picture for its position.
template <class Tree, class Names>
void show_quadrant(Tree& tree, const QuadrantPictures<Names>& p, bool night, bool lp_open) {
    for (Names part : p.day_lever) tree.show(part, !night);
    for (Names part : p.night_lever) tree.show(part, night);
    show_switch(tree, lp_open ? 1 : 0, night, std::array{p.lp_closed, p.lp_open});
}

void left_update() {
    const bool lp_open = run_quadrant<kEngine1>();
    const bool night = night_lighting();
    show_quadrant(left_tree, kLeftPictures, night, lp_open);
    // The selector shows off in a position beyond its three, as on the start panel; the
    // master shows no picture at all in a position other than up or down.
    show_switch(left_tree, start_selector_shown(g_state.eng.start_selector), night, kSelectorPictures);
    show_switch(left_tree, g_state.eng.start_master, night, kMasterPictures);
}

void right_update() {
    const bool lp_open = run_quadrant<kEngine2>();
    show_quadrant(right_tree, kRightPictures, night_lighting(), lp_open);
}

}  // namespace

GAUGEHDR gauge_thr_hpbp_left_k1 = gauge_header("tarvek thr_hpbp_left_k1", left_tree.element_list(), 100,
                                               left_areas.data(), on_pre_update<left_update>);
GAUGEHDR gauge_thr_hpbp_right_k1 = gauge_header("tarvek thr_hpbp_right_k1", right_tree.element_list(), 100,
                                                right_areas.data(), on_pre_update<right_update>);

}  // namespace acpx
