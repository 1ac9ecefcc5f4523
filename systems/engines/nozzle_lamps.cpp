// tarvek nozzle_1_k1, nozzle_2_k1: the nozzle lamps, lit on the stand-by bus with the
// throttle at take-off (past 0.98). Under night lighting the host does not redraw a lamp
// that changes, so each change closes and reopens a window beside it: the clock window
// for engine 1, the autopilot window for engine 2.
// Display state: each lamp's state. Owns no SystemsState field.
// Reads: each engine's throttle, elec.standby_bus_powered, panel.night_lighting.
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/view.h"
#include "systems/engines/instruments.h"

namespace acpx {

namespace {

constexpr std::uint32_t kToggleWindow = 0x103CA;
constexpr Pair<std::uint32_t> kRedrawWindow = pair<std::uint32_t>(10130, 10050);

Pair<std::uint8_t> lamp_state{};

// The lamp is the gauge's only image, 16 × 16.
enum Lamp : std::size_t { kLamp = 0 };
template <Side S>
constinit ElementTree lamp_tree{face(kLamp, 384, {0, 0}, img::night)};

template <Side S>
void reset() {
    lamp_state[S] = 0;
}

template <Side S>
void update() {
    const NozzleLamp lamp =
        step_nozzle_lamp(lamp_state[S], g_state.elec.standby_bus_powered == 1, engine_throttle(S), night_lighting());
    lamp_tree<S>.show(kLamp, lamp.lit);
    for (int i = 0; i < lamp.window_toggles; ++i) send_key_event(kToggleWindow, kRedrawWindow[S]);
}

template <Side S>
constexpr GAUGEHDR nozzle_gauge(const char* name) {
    return gauge_header(name, lamp_tree<S>.element_list(), 15, nullptr, on_install_and_pre_update<reset<S>, update<S>>);
}

}  // namespace

GAUGEHDR gauge_nozzle_1_k1 = nozzle_gauge<kEngine1>("tarvek nozzle_1_k1");
GAUGEHDR gauge_nozzle_2_k1 = nozzle_gauge<kEngine2>("tarvek nozzle_2_k1");

}  // namespace acpx
