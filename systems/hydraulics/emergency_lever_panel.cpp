// tarvek emerg_lev_k1: the emergency lever panel, with the "L.G. EMERGENCY EXTENSION"
// lever ("NEUTRAL" or pulled), the "FLAPS EMERGENCY" lever ("HOLD", "RETRACTION" or
// extension) and the "NORMAL MOTOR EMERGENCY BY-PASS" handle ("NORMAL" or pulled). Its
// update makes the host's flap handle follow the flaps while the by-pass is in use.
// Owns (through emergency_levers.cpp): hyd.emergency_gear_lever, emergency_flaps_lever,
// emergency_flaps_armed.
// Reads: hyd.red_pressure, green_pressure; the flap angle; token 328.
#include <array>
#include <cstddef>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/hydraulics/emergency_levers.h"

namespace acpx {

namespace {

enum Lever : std::size_t {
    kGearNeutral = 1,
    kGearPulled,
    kFlapsRetraction,
    kFlapsHold,
    kFlapsExtension,
    kBypassPulled,
    kBypassNormal,
};

constinit ElementTree tree{
    chain(face(4640, {0, 0}, img::guard),                               //
          icon(kGearNeutral, 4864, {0, 68}, img::guard),                // gear lever at "NEUTRAL"
          icon(kGearPulled, 4736, {30, 314}, hidden(img::guard)),       // pulled
          icon(kFlapsRetraction, 4688, {112, 98}, hidden(img::guard)),  // flap lever at "RETRACTION"
          icon(kFlapsHold, 4672, {112, 98}, img::guard),                // at "HOLD"
          icon(kFlapsExtension, 4656, {117, 314}, hidden(img::guard)),  // at extension
          icon(kBypassPulled, 4720, {119, 14}, hidden(img::day)),       // by-pass handle pulled
          icon(kBypassNormal, 4704, {119, 216}, img::day))};            // at "NORMAL"

template <void (*Action)(Hyd&)>
void on_levers() {
    Action(g_state.hyd);
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({20, 103, 77, 125}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<emergency_gear_to_neutral>>),
             area({20, 273, 77, 91}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<pull_emergency_gear>>),
             area({116, 0, 218, 68}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<toggle_flaps_bypass>>),
             area({185, 220, 218, 68}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<toggle_flaps_bypass>>),
             area({116, 88, 69, 114}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<emergency_flaps_to_retraction>>),
             area({116, 220, 69, 68}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<emergency_flaps_handle>>),
             area({116, 302, 69, 62}, CURSOR_HAND, CLICK_LEFT, on_click<on_levers<emergency_flaps_to_extension>>));

// The flap lever's pictures by position (0 "HOLD", 1 "RETRACTION", 2 extension); a value
// beyond them shows "HOLD".
constexpr std::array<Lever, 3> kFlapPictures = {kFlapsHold, kFlapsRetraction, kFlapsExtension};

void update() {
    const Hyd& h = g_state.hyd;
    if (flaps_follow_up(h))
        if (const std::uint32_t event = flap_follow_up_event(flap_angle(), token<328>())) send_key_event(event, 0);

    tree.show_only(h.emergency_gear_lever == 1 ? kGearPulled : kGearNeutral, {kGearNeutral, kGearPulled});
    const std::uint8_t flaps = h.emergency_flaps_lever;
    show_switch(tree, flaps < kFlapPictures.size() ? flaps : 0, kFlapPictures);
    tree.show_only(h.emergency_flaps_armed == 1 ? kBypassPulled : kBypassNormal, {kBypassPulled, kBypassNormal});
}

}  // namespace

GAUGEHDR gauge_emerg_lev_k1 =
    gauge_header("tarvek emerg_lev_k1", tree.element_list(), 339, areas.data(), on_pre_update<update>);

}  // namespace acpx
