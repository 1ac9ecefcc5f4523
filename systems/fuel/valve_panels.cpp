// tarvek fuel_valves_lh_k1, fuel_valves_rh_k1 and fuel_crossfeed_k1: the two fuel valve
// switches of each side (always moved together) with their position indicators, and the
// crossfeed valve switch with its indicator. The valve panels keep the host's fuel valve
// of their engine in step with the aircraft's; an engine whose valve is shut keeps its
// host valve open while it can run on the other side through the crossfeed.
// Owns: fuel.left_valve_a, left_valve, right_valve_a, right_valve, crossfeed_open.
// Reads: elec.dc_bus_powered.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/fuel/feed.h"

namespace acpx {

namespace {

constexpr std::uint32_t kSwitchDown = 13120, kSwitchUp = 13136;
constexpr std::uint32_t kIndicatorClosed = 13168, kIndicatorOpen = 13152;
constexpr std::uint32_t kShown = 0x3, kHidden = 0x40000003;

// Host fuel valves: tokens 895 and 896 (1.0 open), toggled by these key events.
constexpr std::uint32_t kToggleEngine1Valve = 0x103BE, kToggleEngine2Valve = 0x103BF;

// ---- The valve panels ---------------------------------------------------------------

enum : std::size_t {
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

// clang-format off
constexpr auto valve_panel(const ValvePanelLayout& l) {
    return face(13104, {0, 0}, 0x1,
        icon(kSwitchDown, l.first_down, kHidden,
        icon(kSwitchUp, l.first_up, kShown,
        icon(kSwitchDown, l.second_down, kHidden,
        icon(kSwitchUp, l.second_up, kShown,
        icon(kIndicatorClosed, {0, 0}, kHidden,
        icon(kIndicatorOpen, {0, 0}, kHidden,
        icon(kIndicatorClosed, {38, 0}, kHidden,
        icon(kIndicatorOpen, {38, 0}, kHidden)))))))));
}
// clang-format on

constinit ElementTree left_tree{valve_panel({{4, 66}, {5, 45}, {40, 66}, {41, 45}})};
constinit ElementTree right_tree{valve_panel({{9, 66}, {10, 45}, {45, 66}, {45, 45}})};
using ValveTree = decltype(left_tree);

// Either switch of a side moves both; the area acts only when its own switch moves.
template <auto Own, auto Other, std::uint8_t Position>
std::int32_t FSAPI move_valve(PIXPOINT*, std::uint32_t) {
    if (move_switch(field<Own>(), Position)) field<Other>() = Position;
    return 0;
}

template <auto First, auto Second>
constexpr auto valve_areas() {
    return areas_of(parent({0, 0, 0, 0}),
                    area({0, 26, 28, 41}, CURSOR_UPARROW, CLICK_LEFT, move_valve<First, Second, 1>),
                    area({0, 67, 28, 41}, CURSOR_DOWNARROW, CLICK_LEFT, move_valve<First, Second, 0>),
                    area({38, 26, 28, 41}, CURSOR_UPARROW, CLICK_LEFT, move_valve<Second, First, 1>),
                    area({38, 67, 28, 41}, CURSOR_DOWNARROW, CLICK_LEFT, move_valve<Second, First, 0>));
}

constinit auto left_areas = valve_areas<&Fuel::left_valve_a, &Fuel::left_valve>();
constinit auto right_areas = valve_areas<&Fuel::right_valve_a, &Fuel::right_valve>();

void update_valve_panel(ValveTree& tree, const FeedSide& side, double own_host_valve, double other_host_valve,
                        std::uint32_t toggle_key) {
    const SystemsState& s = g_state;
    const Fuel& f = s.fuel;
    tree.show_only(f.*side.valve_a == 1 ? kFirstUp : kFirstDown, {kFirstUp, kFirstDown});
    tree.show_only(f.*side.valve == 1 ? kSecondUp : kSecondDown, {kSecondUp, kSecondDown});

    if (host_valve_needs_toggle(f, s.elec, side, own_host_valve, other_host_valve)) send_key_event(toggle_key, 0);

    const bool dc = s.elec.dc_bus_powered == 1;
    const bool open = is_exactly_one(own_host_valve) && f.*side.valve == 1;
    for (std::size_t closed_image : {kFirstClosed, kSecondClosed}) {
        tree.show(closed_image, dc && !open);
        tree.show(closed_image + 1, dc && open);
    }
}

void left_update() {
    const double engine1 = token<895>(), engine2 = token<896>();
    update_valve_panel(left_tree, kLeftFeed, engine1, engine2, kToggleEngine1Valve);
}
void right_update() {
    const double engine1 = token<895>(), engine2 = token<896>();
    update_valve_panel(right_tree, kRightFeed, engine2, engine1, kToggleEngine2Valve);
}

// ---- The crossfeed panel ------------------------------------------------------------

enum : std::size_t { kCrossDown = 1, kCrossUp, kCrossClosed, kCrossOpen };

// clang-format off
constinit ElementTree crossfeed_tree{face(13088, {0, 0}, 0x1,
    icon(kSwitchDown, {5, 39}, kShown,                 // closed
    icon(kSwitchUp, {6, 19}, kHidden,                  // open
    icon(kIndicatorClosed, {0, 79}, kHidden,
    icon(kIndicatorOpen, {0, 79}, kHidden)))))};

constinit auto crossfeed_areas = areas_of(parent({0, 0, 0, 0}),
    area({0, 0, 28, 41}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::crossfeed_open, 1>),
    area({0, 41, 28, 41}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::crossfeed_open, 0>));
// clang-format on

void crossfeed_update() {
    const SystemsState& s = g_state;
    const bool open = s.fuel.crossfeed_open == 1;
    const bool dc = s.elec.dc_bus_powered == 1;
    crossfeed_tree.show_only(open ? kCrossUp : kCrossDown, {kCrossUp, kCrossDown});
    crossfeed_tree.show(kCrossClosed, dc && !open);
    crossfeed_tree.show(kCrossOpen, dc && open);
}

}  // namespace

GAUGEHDR gauge_fuel_valves_lh_k1 = gauge_header("tarvek fuel_valves_lh_k1", left_tree.element_list(), 66,
                                                left_areas.data(), on_pre_update<left_update>);
GAUGEHDR gauge_fuel_valves_rh_k1 = gauge_header("tarvek fuel_valves_rh_k1", right_tree.element_list(), 66,
                                                right_areas.data(), on_pre_update<right_update>);
GAUGEHDR gauge_fuel_crossfeed_k1 = gauge_header("tarvek fuel_crossfeed_k1", crossfeed_tree.element_list(), 28,
                                                crossfeed_areas.data(), on_pre_update<crossfeed_update>);

}  // namespace acpx
