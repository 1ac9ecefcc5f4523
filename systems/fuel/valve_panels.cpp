// tarvek fuel_valves_lh_k1, fuel_valves_rh_k1 and fuel_crossfeed_k1: the two fuel valve
// switches of each side (always moved together) with their position indicators, and the
// crossfeed valve switch with its indicator. The valve panels keep the host's fuel valve
// of their engine in step with the aircraft's; an engine whose valve is shut keeps its
// host valve open while it can run on the other side through the crossfeed.
// Owns: fuel.valve_a, valve, crossfeed_open.
// Reads: elec.dc_bus_powered.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/fuel/feed.h"

namespace acpx {

namespace {

constexpr std::uint32_t kSwitchDown = 13120, kSwitchUp = 13136;
constexpr std::uint32_t kIndicatorClosed = 13168, kIndicatorOpen = 13152;

// Toggles of the host's fuel valves, engine 1 and engine 2 (tokens 895 and 896, 1.0 open).
constexpr Pair<std::uint32_t> kToggleHostValve = pair<std::uint32_t>(0x103BE, 0x103BF);

// ---- The valve panels ---------------------------------------------------------------

enum ValvePicture : std::size_t {
    kFirstDown = 1,
    kFirstUp,
    kSecondDown,
    kSecondUp,
    kFirstClosed,
    kFirstOpen,
    kSecondClosed,
    kSecondOpen,
};

struct ValvePanelLayout {
    PIXPOINT first_down, first_up, second_down, second_up;
};

constexpr Pair<ValvePanelLayout> kLayout =
    pair(ValvePanelLayout{.first_down = {4, 66}, .first_up = {5, 45}, .second_down = {40, 66}, .second_up = {41, 45}},
         ValvePanelLayout{.first_down = {9, 66}, .first_up = {10, 45}, .second_down = {45, 66}, .second_up = {45, 45}});

constexpr auto valve_panel(const ValvePanelLayout& l) {
    return chain(face(13104, {0, 0}, img::plate),                                   //
                 icon(kFirstDown, kSwitchDown, l.first_down, hidden(img::day)),     //
                 icon(kFirstUp, kSwitchUp, l.first_up, img::day),                   //
                 icon(kSecondDown, kSwitchDown, l.second_down, hidden(img::day)),   //
                 icon(kSecondUp, kSwitchUp, l.second_up, img::day),                 //
                 icon(kFirstClosed, kIndicatorClosed, {0, 0}, hidden(img::day)),    //
                 icon(kFirstOpen, kIndicatorOpen, {0, 0}, hidden(img::day)),        //
                 icon(kSecondClosed, kIndicatorClosed, {38, 0}, hidden(img::day)),  //
                 icon(kSecondOpen, kIndicatorOpen, {38, 0}, hidden(img::day)));
}

template <Side S>
constinit ElementTree valve_tree{valve_panel(kLayout[S])};
using ValveIndex = decltype(valve_tree<Side::left>)::Index;

// Either switch of a side moves both; the area acts only when its own switch moves.
template <Side S, auto Own, auto Other, std::uint8_t Position>
std::int32_t FSAPI move_valve(PIXPOINT*, std::uint32_t) {
    Fuel& f = g_state.fuel;
    if (move_switch((f.*Own)[S], Position)) (f.*Other)[S] = Position;
    return 0;
}

template <Side S>
constinit auto valve_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({0, 26, 28, 41}, CURSOR_UPARROW, CLICK_LEFT, move_valve<S, &Fuel::valve_a, &Fuel::valve, 1>),
             area({0, 67, 28, 41}, CURSOR_DOWNARROW, CLICK_LEFT, move_valve<S, &Fuel::valve_a, &Fuel::valve, 0>),
             area({38, 26, 28, 41}, CURSOR_UPARROW, CLICK_LEFT, move_valve<S, &Fuel::valve, &Fuel::valve_a, 1>),
             area({38, 67, 28, 41}, CURSOR_DOWNARROW, CLICK_LEFT, move_valve<S, &Fuel::valve, &Fuel::valve_a, 0>));

// A switch is up (open) only at 1. The position indicators are lamps on DC, showing the
// valve closed, or open when the host's valve is open too.
constexpr std::array<ValveIndex, 2> kFirstSwitch = {kFirstDown, kFirstUp};
constexpr std::array<ValveIndex, 2> kSecondSwitch = {kSecondDown, kSecondUp};
constexpr DayNight<ValveIndex> kFirstIndicator{kFirstClosed, kFirstOpen};
constexpr DayNight<ValveIndex> kSecondIndicator{kSecondClosed, kSecondOpen};

template <Side S>
void update_valve_panel() {
    const SystemsState& s = g_state;
    const Fuel& f = s.fuel;
    auto& tree = valve_tree<S>;
    const Pair<double> host_valve = pair(token<895>(), token<896>());
    show_switch(tree, f.valve_a[S] == 1, kFirstSwitch);
    show_switch(tree, f.valve[S] == 1, kSecondSwitch);

    if (host_valve_needs_toggle(f, s.elec, S, host_valve[S], host_valve[other(S)]))
        send_key_event(kToggleHostValve[S], 0);

    const bool dc = s.elec.dc_bus_powered == 1;
    const bool open = is_exactly_one(host_valve[S]) && f.valve[S] == 1;
    show_lamp(tree, dc, open, kFirstIndicator);
    show_lamp(tree, dc, open, kSecondIndicator);
}

// ---- The crossfeed panel ------------------------------------------------------------

enum CrossfeedPicture : std::size_t { kCrossDown = 1, kCrossUp, kCrossClosed, kCrossOpen };

constinit ElementTree crossfeed_tree{chain(face(13088, {0, 0}, img::plate),                       //
                                           icon(kCrossDown, kSwitchDown, {5, 39}, img::day),      // closed
                                           icon(kCrossUp, kSwitchUp, {6, 19}, hidden(img::day)),  // open
                                           icon(kCrossClosed, kIndicatorClosed, {0, 79}, hidden(img::day)),
                                           icon(kCrossOpen, kIndicatorOpen, {0, 79}, hidden(img::day)))};

constinit auto crossfeed_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 0, 28, 41}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::crossfeed_open, 1>),
    area({0, 41, 28, 41}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::crossfeed_open, 0>));

using CrossfeedIndex = decltype(crossfeed_tree)::Index;
constexpr std::array<CrossfeedIndex, 2> kCrossfeedSwitch = {kCrossDown, kCrossUp};
constexpr DayNight<CrossfeedIndex> kCrossfeedIndicator{kCrossClosed, kCrossOpen};

void crossfeed_update() {
    const SystemsState& s = g_state;
    const bool open = s.fuel.crossfeed_open == 1;
    show_switch(crossfeed_tree, open, kCrossfeedSwitch);
    show_lamp(crossfeed_tree, s.elec.dc_bus_powered == 1, open, kCrossfeedIndicator);
}

}  // namespace

GAUGEHDR gauge_fuel_valves_lh_k1 =
    gauge_header("tarvek fuel_valves_lh_k1", valve_tree<Side::left>.element_list(), 66, valve_areas<Side::left>.data(),
                 on_pre_update<update_valve_panel<Side::left>>);
GAUGEHDR gauge_fuel_valves_rh_k1 =
    gauge_header("tarvek fuel_valves_rh_k1", valve_tree<Side::right>.element_list(), 66,
                 valve_areas<Side::right>.data(), on_pre_update<update_valve_panel<Side::right>>);
GAUGEHDR gauge_fuel_crossfeed_k1 = gauge_header("tarvek fuel_crossfeed_k1", crossfeed_tree.element_list(), 28,
                                                crossfeed_areas.data(), on_pre_update<crossfeed_update>);

}  // namespace acpx
