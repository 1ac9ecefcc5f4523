// tarvek hydrau_lowflow_g_k1 and tarvek hydrau_lowflow_b_k1: the "PUMP FLOW" lamps of the
// GREEN and BLUE engine pumps, one plate per system, lit on essential DC while a pump
// gives less than 1400 psi. The third lamp of each plate ("TANK OVERHEAT" on the blue
// one) is never lit.
// Reads: hyd.pump_pressure; elec.dc_bus_powered.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/state.h"
#include "module/view.h"
#include "systems/hydraulics/engine_pumps.h"

namespace acpx {

namespace {

enum Lamp : std::size_t { kLhLamp = 1, kRhLamp };
constexpr Pair<Lamp> kLamps = pair(kLhLamp, kRhLamp);

// One lamp plate: its face and the LH, RH and never-lit lamps, each a single picture.
constexpr auto lamp_plate(std::uint32_t face_bitmap, PIXPOINT lh, PIXPOINT rh, PIXPOINT third) {
    return chain(face(face_bitmap, {0, 0}, img::layer), icon(kLhLamp, 512, lh, hidden(img::night)),
                 icon(kRhLamp, 512, rh, hidden(img::night)), icon(512, third, hidden(img::night)));
}

constinit ElementTree green_tree{lamp_plate(1792, {0, 52}, {71, 60}, {42, 0})};
constinit ElementTree blue_tree{lamp_plate(1664, {41, 59}, {116, 68}, {86, 5})};

template <auto& Tree, EngineSystem System>
void update() {
    for (Side side : kSides) Tree.show(kLamps[side], low_flow(g_state.hyd, g_state.elec, System, side));
}

}  // namespace

GAUGEHDR gauge_hydrau_lowflow_g_k1 = gauge_header("tarvek hydrau_lowflow_g_k1", green_tree.element_list(), 105, nullptr,
                                                  on_pre_update<update<green_tree, kGreenSystem>>);
GAUGEHDR gauge_hydrau_lowflow_b_k1 = gauge_header("tarvek hydrau_lowflow_b_k1", blue_tree.element_list(), 142, nullptr,
                                                  on_pre_update<update<blue_tree, kBlueSystem>>);

}  // namespace acpx
