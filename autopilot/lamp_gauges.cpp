// tarvek ap_off_light_k1 and mda_light_k1: the red autopilot disconnect lamp and the amber
// "MDA" lamp, one picture each, hidden at load. Neither has a mouse area.
// Owns, through lamps.cpp: ap.glide_press_mark, ap.disconnect_chime; writes
// ap.engaged_latch, ap.glide_latch and releases warn.chime_lock 9.
// Display state: the disconnect warning's lamp and timer.
// Reads: ap.glide_mode, fltinst.ralt_dh_alert, elec.dc_bus_powered, elec.ac_main1_powered.
#include "autopilot/lamps.h"
#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Lamp : std::size_t { kLamp = 0 };

// ---- tarvek ap_off_light_k1 ----------------------------------------------------------

constinit ElementTree disconnect_tree{face(kLamp, 30208, {0, 0}, hidden(img::night))};
DisconnectWarning disconnect;

void reset_disconnect() { disconnect = DisconnectWarning{}; }

// Host autopilot master: token 103.
void update_disconnect() {
    SystemsState& s = g_state;
    disconnect_tree.show(kLamp,
                         update_disconnect_warning(disconnect, s.ap, s.warn, s.elec, token<103>(), current_tick()));
}

// ---- tarvek mda_light_k1 -------------------------------------------------------------

constinit ElementTree mda_tree{face(kLamp, 30560, {0, 0}, hidden(img::night))};

void update_mda() { mda_tree.show(kLamp, mda_lamp_lit(g_state.fltinst, g_state.elec, flap_angle())); }

}  // namespace

GAUGEHDR gauge_ap_off_light_k1 = gauge_header("tarvek ap_off_light_k1", disconnect_tree.element_list(), 25, nullptr,
                                              on_install_and_pre_update<reset_disconnect, update_disconnect>);
GAUGEHDR gauge_mda_light_k1 =
    gauge_header("tarvek mda_light_k1", mda_tree.element_list(), 28, nullptr, on_pre_update<update_mda>);

}  // namespace acpx
