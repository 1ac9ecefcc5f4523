// tarvek callsigns_k1: the two cabin sign switches. The first sets "FASTEN
// BELTS" (up), "OFF" or "OPENING DOOR ALLOWED"; the second "NO SMOKING" or
// "OFF". Each move clicks, then sounds the cabin chime ("HI" for the belts,
// "LO" for no smoking) while the essential DC bus is powered; the door position
// only clicks. Owns: radio.cabin_sign_switch1, cabin_sign_switch2. Reads:
// elec.dc_bus_powered.
#include "radios/cabin_signs.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "sound/player.h"

namespace acpx {

namespace {

enum Signs : std::size_t { kFirstUp = 1, kFirstOff, kFirstDoor, kSecondUp, kSecondOff };

constinit ElementTree tree{
    chain(face(2352, {0, 0}, img::face), icon(kFirstUp, 2400, {53, 59}, hidden(img::day)),
          icon(kFirstOff, 2368, {51, 63}, hidden(img::day)), icon(kFirstDoor, 2384, {47, 64}, hidden(img::day)),
          icon(kSecondUp, 2400, {64, 96}, hidden(img::day)), icon(kSecondOff, 2384, {58, 101}, hidden(img::day)))};

template <CabinSign Sign, std::uint8_t Position>
void set_sign() {
    Radio& radio = g_state.radio;
    std::uint8_t& sw = Sign == CabinSign::first ? radio.cabin_sign_switch1 : radio.cabin_sign_switch2;
    if (!move_switch(sw, Position)) return;
    const CabinChime chime = cabin_sign_chime(Sign, Position, g_state.elec.dc_bus_powered == 1);
    if (chime.sounds) play_once(chime.tone);
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}),
             area({53, 38, 30, 24}, CURSOR_UPARROW, CLICK_LEFT, on_click<set_sign<CabinSign::first, kFastenBelts>>),
             area({46, 62, 30, 24}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<set_sign<CabinSign::first, kSignsOff>>),
             area({16, 69, 30, 24}, CURSOR_HAND, CLICK_LEFT, on_click<set_sign<CabinSign::first, kOpeningDoorAllowed>>),
             area({67, 92, 30, 24}, CURSOR_UPARROW, CLICK_LEFT, on_click<set_sign<CabinSign::second, 1>>),
             area({37, 103, 30, 24}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<set_sign<CabinSign::second, 0>>));

void update() {
    const Radio& radio = g_state.radio;
    const std::uint8_t first = radio.cabin_sign_switch1;
    tree.show_only(first == kFastenBelts          ? kFirstUp
                   : first == kOpeningDoorAllowed ? kFirstDoor
                                                  : kFirstOff,
                   {kFirstUp, kFirstOff, kFirstDoor});
    tree.show_only(radio.cabin_sign_switch2 == 1 ? kSecondUp : kSecondOff, {kSecondUp, kSecondOff});
}

}  // namespace

GAUGEHDR gauge_callsigns_k1 =
    gauge_header("tarvek callsigns_k1", tree.element_list(), 135, areas.data(), on_pre_update<update>);

}  // namespace acpx
