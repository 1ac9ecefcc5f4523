// tarvek nozzle_1_k1, nozzle_2_k1: the nozzle lamps, lit on the stand-by bus with the
// throttle at take-off (past 0.98). Under night lighting the host does not redraw a lamp
// that changes, so each change closes and reopens a window beside it: the clock window
// for engine 1, the autopilot window for engine 2.
// Display state: each lamp's state. Owns no SystemsState field.
// Reads: throttle lever positions (tokens 558, 568), elec.standby_bus_powered,
// panel.night_lighting.
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "systems/engines/instruments.h"

namespace acpx {

namespace {

constexpr std::uint32_t kToggleWindow = 0x103CA;

std::uint8_t lamp1, lamp2;

// The lamp is the gauge's only image, 16 × 16.
constinit ElementTree lamp1_tree{face(384, {0, 0}, 0x7)};
constinit ElementTree lamp2_tree{face(384, {0, 0}, 0x7)};

template <std::uint8_t& State>
void reset() {
    State = 0;
}

template <auto& Tree, std::uint8_t& State, std::uint32_t ThrottleToken, std::uint32_t Window>
void update() {
    const SystemsState& s = g_state;
    const NozzleLamp lamp =
        step_nozzle_lamp(State, s.elec.standby_bus_powered == 1, token<ThrottleToken>(), s.panel.night_lighting == 1);
    Tree.show(0, lamp.lit);
    for (int i = 0; i < lamp.window_toggles; ++i) send_key_event(kToggleWindow, Window);
}

}  // namespace

GAUGEHDR gauge_nozzle_1_k1 =
    gauge_header("tarvek nozzle_1_k1", lamp1_tree.element_list(), 15, nullptr,
                 on_install_and_pre_update<reset<lamp1>, update<lamp1_tree, lamp1, 558, 10130>>);
GAUGEHDR gauge_nozzle_2_k1 =
    gauge_header("tarvek nozzle_2_k1", lamp2_tree.element_list(), 15, nullptr,
                 on_install_and_pre_update<reset<lamp2>, update<lamp2_tree, lamp2, 568, 10050>>);

}  // namespace acpx
