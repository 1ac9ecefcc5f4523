// tarvek warn_lhengfire_k1, warn_rhengfire_k1, eng1_extinct_k1, eng2_extinct_k1: the
// engine fire lamps and the extinguisher buttons. Engine 1's lamp gauge also runs engine
// 1's fire against the host (tokens 564, 128 and 163, key events 0x1011C and 0x10309)
// and withdraws the bell when neither lamp is lit. Each extinguisher is a push area over
// the panel's own button; its face is never shown.
// Owns and reads: see warnings/fire.cpp.
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "warnings/fire.h"

namespace acpx {

namespace {

// ---- The fire lamps ------------------------------------------------------------------

enum Lamp : std::size_t { kLamp = 0 };
constexpr Pair<std::uint32_t> kLampFace = pair<std::uint32_t>(24928, 24944);
constexpr Pair<std::uint32_t> kLampWidth = pair<std::uint32_t>(139, 144);

template <Side S>
constinit ElementTree lamp_tree{face(kLamp, kLampFace[S], {0, 0}, hidden(img::night))};

template <Side S>
void show_lamp() {
    lamp_tree<S>.show(kLamp, update_fire_lamp(g_state.warn, g_state.elec, S));
}

// Engine 1's lamp gauge runs its fire first and withdraws the bell after its lamp.
void engine1_lamp_update() {
    SystemsState& s = g_state;
    const Engine1FireCommands out = update_engine1_fire(s.warn, s.failures, {token<564>(), token<128>(), token<163>()});
    if (out.drive) send_key_event(kDriveEngine1Event, static_cast<std::uint32_t>(out.drive_value));
    if (out.toggle_failure) send_key_event(kToggleEngine1FailureEvent);
    show_lamp<kEngine1>();
    withdraw_fire_bell(s.warn);
}

template <Side S, void (*Update)()>
constexpr GAUGEHDR fire_lamp(const char* name) {
    return gauge_header(name, lamp_tree<S>.element_list(), kLampWidth[S], nullptr, on_pre_update<Update>);
}

// ---- The extinguishers -----------------------------------------------------------------

enum Button : std::size_t { kButton = 0 };

template <Side S>
constinit ElementTree extinguisher_tree{face(kButton, 26720, {0, 0}, hidden(img::plate))};

template <Side S>
void press() {
    press_extinguisher(g_state.warn, g_state.elec, S);
}

template <Side S>
constinit auto extinguisher_areas = areas_of(parent({0, 0, 0, 0}),
                                             area({0, 0, 47, 45}, CURSOR_HAND, CLICK_LEFT, on_click<press<S>>));

void engine1_extinguisher() { update_engine1_extinguisher(g_state.failures, g_state.warn, g_state.eng); }
void engine2_extinguisher() { update_engine2_extinguisher(g_state.warn, g_state.eng); }

template <Side S, void (*Update)()>
constexpr GAUGEHDR extinguisher(const char* name) {
    return gauge_header(name, extinguisher_tree<S>.element_list(), 32, extinguisher_areas<S>.data(),
                        on_pre_update<Update>);
}

}  // namespace

GAUGEHDR gauge_warn_lhengfire_k1 = fire_lamp<kEngine1, engine1_lamp_update>("tarvek warn_lhengfire_k1");
GAUGEHDR gauge_warn_rhengfire_k1 = fire_lamp<kEngine2, show_lamp<kEngine2>>("tarvek warn_rhengfire_k1");
GAUGEHDR gauge_eng1_extinct_k1 = extinguisher<kEngine1, engine1_extinguisher>("tarvek eng1_extinct_k1");
GAUGEHDR gauge_eng2_extinct_k1 = extinguisher<kEngine2, engine2_extinguisher>("tarvek eng2_extinct_k1");

}  // namespace acpx
