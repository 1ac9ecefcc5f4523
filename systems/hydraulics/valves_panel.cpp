// tarvek hydrau_gbvalves_k1: "HYDRAU SHUT-OFF VALVES", the four GREEN and BLUE engine-pump
// valves under one guard, with a flow indicator per valve. Its update moves the valves
// and runs the engine pumps.
// Owns: hyd.green_valve_lh, green_valve_rh, blue_valve_lh, blue_valve_rh,
// valves_guard_open (and, through engine_pumps.cpp, the travels and pump pressures).
// Reads: elec.dc_bus_powered.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/hydraulics/engine_pumps.h"

namespace acpx {

namespace {

// Per valve, in panel order: flow indicator closed and open, then (after the four
// indicators) switch down and up; the guard last.
constexpr std::size_t flow_closed(std::size_t valve) { return 1 + 2 * valve; }
constexpr std::size_t flow_open(std::size_t valve) { return 2 + 2 * valve; }
constexpr std::size_t switch_down(std::size_t valve) { return 9 + 2 * valve; }
constexpr std::size_t switch_up(std::size_t valve) { return 10 + 2 * valve; }
enum : std::size_t { kGuardLifted = 17, kGuardClosed = 18 };

constexpr std::uint32_t kIndicator = 0x40004003;
constexpr std::uint32_t kLeverDown = 0x40000003, kLeverUp = 0x3;

// clang-format off
constinit ElementTree tree{face(2160, {0, 0}, 0x4001,
    icon(2320, {43, 120}, kIndicator,       // green LH flow: closed
    icon(2336, {43, 120}, kIndicator,       //   open
    icon(2320, {121, 116}, kIndicator,      // green RH
    icon(2336, {121, 116}, kIndicator,
    icon(2320, {200, 113}, kIndicator,      // blue LH
    icon(2336, {200, 113}, kIndicator,
    icon(2320, {282, 108}, kIndicator,      // blue RH
    icon(2336, {282, 108}, kIndicator,
    icon(2096, {37, 56}, kLeverDown,        // green LH switch at "CLOSED"
    icon(2144, {32, 39}, kLeverUp,          //   at "OPEN"
    icon(2096, {111, 51}, kLeverDown,       // green RH
    icon(2144, {106, 34}, kLeverUp,
    icon(2096, {189, 48}, kLeverDown,       // blue LH
    icon(2144, {185, 31}, kLeverUp,
    icon(2096, {268, 44}, kLeverDown,       // blue RH
    icon(2144, {263, 26}, kLeverUp,
    icon(2304, {3, 82}, 0x40000003,         // guard lifted
    icon(2176, {0, 45}, 0x40000003)))))))))))))))))))};  // guard closed over the switches
// clang-format on

// Up: a closed valve opens whatever the guard; on an open valve, a lifted guard drops.
template <std::size_t Valve>
void press_up() {
    Hyd& h = g_state.hyd;
    std::uint8_t& valve = h.*kEngineValveFields[Valve].open_switch;
    if (valve == 0) {
        move_switch(valve, 1);
    } else if (h.valves_guard_open == 1) {
        play_once(SoundId::guard);
        h.valves_guard_open = 0;
    }
}

// Down: the first press lifts the guard; under a lifted guard it closes the valve.
template <std::size_t Valve>
void press_down() {
    Hyd& h = g_state.hyd;
    std::uint8_t& valve = h.*kEngineValveFields[Valve].open_switch;
    if (h.valves_guard_open == 0) {
        h.valves_guard_open = 1;
    } else if (valve == 1) {
        move_switch(valve, 0);
    }
}

template <std::size_t Valve>
constexpr MOUSERECT up_area(std::int32_t x, std::int32_t y) {
    return area({x, y, 50, 45}, CURSOR_UPARROW, CLICK_LEFT, on_click<press_up<Valve>>);
}
template <std::size_t Valve>
constexpr MOUSERECT down_area(std::int32_t x, std::int32_t y) {
    return area({x, y, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<press_down<Valve>>);
}

// clang-format off
constinit auto areas = areas_of(parent({0, 0, 0, 0}),
                                up_area<kGreenLh>(21, 15), down_area<kGreenLh>(21, 60),
                                up_area<kGreenRh>(90, 10), down_area<kGreenRh>(90, 55),
                                up_area<kBlueLh>(167, 4), down_area<kBlueLh>(167, 49),
                                up_area<kBlueRh>(248, 0), down_area<kBlueRh>(248, 45));
// clang-format on

void update() {
    SystemsState& s = g_state;
    tree.show_only(s.hyd.valves_guard_open == 1 ? kGuardLifted : kGuardClosed, {kGuardLifted, kGuardClosed});
    for (std::size_t v = 0; v < kEngineValveCount; ++v) {
        const bool open = s.hyd.*kEngineValveFields[v].open_switch == 1;
        tree.show(switch_up(v), open);
        tree.show(switch_down(v), !open);
    }
    move_valves(s);
    update_engine_pumps(s, read_engine_pump_host());
    for (std::size_t v = 0; v < kEngineValveCount; ++v) {
        const FlowIndicator flow = flow_indicator(s, static_cast<EngineValve>(v));
        tree.show(flow_closed(v), flow == FlowIndicator::closed);
        tree.show(flow_open(v), flow == FlowIndicator::open);
    }
}

}  // namespace

GAUGEHDR gauge_hydrau_gbvalves_k1 =
    gauge_header("tarvek hydrau_gbvalves_k1", tree.element_list(), 317, areas.data(), on_pre_update<update>);

}  // namespace acpx
