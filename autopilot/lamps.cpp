/*
 * Turns the host's autopilot signal into a timed lamp and a chime request through state kept
 * between updates, which the sequencer in chimes.cpp then serves; the MDA test keeps no state.
 */
#include "autopilot/lamps.h"

#include "autopilot/chimes.h"
#include "module/host.h"
#include "module/timers.h"

namespace acpx {

bool update_disconnect_warning(DisconnectWarning& w, Ap& ap, Warn& warn, const Elec& elec, double host_autopilot,
                               std::uint32_t now) {
    const bool dc = elec.dc_bus_powered == 1;

    if (ap.engaged_latch == 1 && host_autopilot == 0.0) w.disconnected = 1;
    if (is_exactly_one(host_autopilot)) {
        ap.engaged_latch = 1;
        w.disconnected = 0;
        // Engaged again before the warning ended: the warning is over, so that the lamp
        // does not stay lit over an engaged autopilot and the next disconnect starts afresh.
        w.timer_running = 0;
        w.end_tick = 0;
        w.lamp_lit = 0;
    }

    // Without DC a running warning is frozen, not ended: its end tick stands, and the lamp returns
    // or expires once power is back.
    if (w.disconnected == 1 && dc) {
        if (w.timer_running == 0) {
            w.end_tick = end_tick(now, kDisconnectLampTicks);
            w.timer_running = 1;
        }
        if (timer_running(now, w.end_tick)) {
            w.lamp_lit = 1;
        } else {
            w.lamp_lit = 0;
            w.end_tick = 0;
            w.timer_running = 0;
            w.disconnected = 0;
            ap.glide_press_mark = ap.glide_mode == 1 ? 2 : 0;
            // With the latch left set and the host still at 0, the next update would start the
            // warning again.
            ap.engaged_latch = 0;
            ap.glide_latch = 0;
        }
    }

    const bool shown = w.lamp_lit == 1 && dc;
    if (shown && ap.disconnect_chime == 0 && ap.glide_press_mark == 0) ap.disconnect_chime = 1;
    // A request still at 1 outlives the lamp, so a chime held up by another source's lock still
    // sounds.
    if (ap.disconnect_chime == 2 && w.lamp_lit == 0) ap.disconnect_chime = 0;
    if (w.lamp_lit == 0 && warn.chime_lock == kDisconnectChime) warn.chime_lock = 0;
    return shown;
}

bool mda_lamp_lit(const Fltinst& fltinst, const Elec& elec, double flap_angle) {
    return flap_angle >= 19.9 && fltinst.ralt_dh_alert == 1 && elec.ac_main_powered[Side::left] == 1;
}

}  // namespace acpx
