// tarvek hydrau_lowflow_g_k1 and tarvek hydrau_lowflow_b_k1: the "PUMP FLOW" lamps of the
// GREEN and BLUE engine pumps, lit on essential DC while a pump gives less than 1400 psi.
// The third lamp of each plate ("TANK OVERHEAT" on the blue one) is never lit.
// Reads: hyd.green_pump_lh_pressure, green_pump_rh_pressure, blue_pump_lh_pressure,
// blue_pump_rh_pressure; elec.dc_bus_powered.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/state.h"

namespace acpx {

namespace {

enum : std::size_t { kLhLamp = 1, kRhLamp };
constexpr std::uint32_t kLamp = 0x40000007;
constexpr std::uint16_t kLowFlow = 1400;

bool low_flow(std::uint16_t pump_pressure) { return pump_pressure < kLowFlow && g_state.elec.dc_bus_powered == 1; }

// clang-format off
constinit ElementTree green_tree{face(1792, {0, 0}, 0x4003,
    icon(512, {0, 52}, kLamp,               // LH
    icon(512, {71, 60}, kLamp,              // RH
    icon(512, {42, 0}, kLamp))))};          // never lit
constinit ElementTree blue_tree{face(1664, {0, 0}, 0x4003,
    icon(512, {41, 59}, kLamp,
    icon(512, {116, 68}, kLamp,
    icon(512, {86, 5}, kLamp))))};
// clang-format on

void green_update() {
    green_tree.show(kLhLamp, low_flow(g_state.hyd.green_pump_lh_pressure));
    green_tree.show(kRhLamp, low_flow(g_state.hyd.green_pump_rh_pressure));
}

void blue_update() {
    blue_tree.show(kLhLamp, low_flow(g_state.hyd.blue_pump_lh_pressure));
    blue_tree.show(kRhLamp, low_flow(g_state.hyd.blue_pump_rh_pressure));
}

}  // namespace

GAUGEHDR gauge_hydrau_lowflow_g_k1 =
    gauge_header("tarvek hydrau_lowflow_g_k1", green_tree.element_list(), 105, nullptr, on_pre_update<green_update>);
GAUGEHDR gauge_hydrau_lowflow_b_k1 =
    gauge_header("tarvek hydrau_lowflow_b_k1", blue_tree.element_list(), 142, nullptr, on_pre_update<blue_update>);

}  // namespace acpx
