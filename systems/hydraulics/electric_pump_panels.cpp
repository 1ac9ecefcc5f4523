// tarvek hydrau_pump_yellow_k1 and tarvek hydrau_pump_red_k1: the "YELLOW PUMP" selector
// (a picture only: the servo panel runs the pumps) with the yellow pump lamp, and the
// "RED PUMP" switch with its lamp. Their updates run the electric pumps.
// Owns: hyd.yellow_pump_selector, red_pump_switch (and, through electric_pumps.cpp, the
// yellow and red pump pressures).
// Reads: elec.standby_bus_powered.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/hydraulics/electric_pumps.h"

namespace acpx {

namespace {

constexpr std::uint32_t kLamp = 0x40000007;

// ---- tarvek hydrau_pump_yellow_k1 --------------------------------------------------

enum : std::size_t { kYellowAt1 = 1, kYellowAt2, kYellowLamp };

// clang-format off
constinit ElementTree yellow_tree{face(2080, {0, 0}, 0x4003,
    icon(2112, {22, 33}, 0x3,               // selector at 1
    icon(2128, {39, 35}, 0x40000003,        // at 2
    icon(384, {101, 43}, kLamp))))};        // pump lamp

constinit auto yellow_areas = areas_of(parent({0, 0, 0, 0}),
    area({0, 12, 42, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::yellow_pump_selector, 1>),
    area({42, 12, 42, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::yellow_pump_selector, 2>));
// clang-format on

void yellow_update() {
    SystemsState& s = g_state;
    yellow_tree.show_only(s.hyd.yellow_pump_selector == 2 ? kYellowAt2 : kYellowAt1, {kYellowAt1, kYellowAt2});
    update_yellow_pumps(s);
    yellow_tree.show(kYellowLamp, yellow_pump_lamp(s));
}

// ---- tarvek hydrau_pump_red_k1: "RED PUMP" 1 / "OFF" / 2 ----------------------------

enum : std::size_t { kRedAt1 = 1, kRedAtOff, kRedAt2, kRedLamp };

// clang-format off
constinit ElementTree red_tree{face(2064, {0, 0}, 0x4003,
    icon(2112, {76, 125}, 0x40000003,       // switch at 1
    icon(1024, {87, 128}, 0x3,              // at "OFF"
    icon(2128, {93, 128}, 0x40000003,       // at 2
    icon(384, {92, 60}, kLamp)))))};        // pump lamp

constinit auto red_areas = areas_of(parent({0, 0, 0, 0}),
    area({54, 107, 26, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::red_pump_switch, 1>),
    area({82, 107, 26, 50}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Hyd::red_pump_switch, 0>),
    area({108, 107, 26, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::red_pump_switch, 2>));
// clang-format on

constexpr std::array<std::size_t, 3> kRedSwitchImages = {kRedAtOff, kRedAt1, kRedAt2};

void red_update() {
    SystemsState& s = g_state;
    const std::uint8_t position = s.hyd.red_pump_switch;
    red_tree.show_only(position < kRedSwitchImages.size() ? kRedSwitchImages[position] : kRedAtOff,
                       {kRedAt1, kRedAtOff, kRedAt2});
    update_red_pump(s, read_red_pump_host());
    red_tree.show(kRedLamp, red_pump_lamp(s));
}

}  // namespace

GAUGEHDR gauge_hydrau_pump_yellow_k1 = gauge_header("tarvek hydrau_pump_yellow_k1", yellow_tree.element_list(), 130,
                                                    yellow_areas.data(), on_pre_update<yellow_update>);
GAUGEHDR gauge_hydrau_pump_red_k1 = gauge_header("tarvek hydrau_pump_red_k1", red_tree.element_list(), 147,
                                                 red_areas.data(), on_pre_update<red_update>);

}  // namespace acpx
