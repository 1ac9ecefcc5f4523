// The autopilot's lamps: the red disconnect lamp with its 77-tick warning and chime, and
// the amber "MDA" lamp of the decision height with the flaps out.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// How long the disconnect lamp stays lit, on the host's tick counter (about 4.3 s).
constexpr std::uint32_t kDisconnectLampTicks = 77;

// The disconnect lamp's own state.
struct DisconnectWarning {
    std::uint8_t disconnected = 0;  // the autopilot dropped out without ENGAGE
    std::uint8_t lamp_lit = 0;
    std::uint8_t timer_running = 0;
    std::uint32_t end_tick = 0;
    friend constexpr bool operator==(const DisconnectWarning&, const DisconnectWarning&) = default;
};

// One update of the disconnect warning, given the host's autopilot master (token 103)
// and the tick counter; returns whether the lamp is shown. An autopilot that goes off
// while the engagement latch is still set (the pilot did not press ENGAGE) lights the lamp
// for 77 ticks and requests one chime, unless a warning that ended in glide mode has not
// yet been acknowledged with GLIDE P. Engaged again, the autopilot puts the lamp out.
bool update_disconnect_warning(DisconnectWarning& w, Ap& ap, Warn& warn, const Elec& elec, double host_autopilot,
                               std::uint32_t now);

// The "MDA" lamp: decision-height alert with the flaps at 19.9 degrees or more, on AC
// main 1.
bool mda_lamp_lit(const Fltinst& fltinst, const Elec& elec, double flap_angle);

}  // namespace acpx
