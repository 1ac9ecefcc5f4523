/*
 * Turns button, knob and wheel clicks into mode flags in Ap, and on each update turns those flags
 * into key events for the host's autopilot. The press and turn functions set flags and send the
 * events a change needs at once; run_autopilot then works from one ApHost snapshot through the
 * vertical modes, heading, radio navigation, glide path, wing leveller, ailerons and rudder. Its
 * steps depend on their order, because an early step can clear a flag that a later one tests.
 * ApComputer carries commands and latches from one update to the next. The lamp conditions are
 * small shared functions, so show_panel_lamps decides as the computer does without sending events.
 */
#include "autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "module/aircraft.h"
#include "module/host.h"
#include "module/switches.h"
#include "module/timers.h"
#include "sound/player.h"

namespace acpx {

namespace {

// A foot a minute is 0.00508 metres per second, and 0.00508 x 256 = 1.30048, so dividing a reading
// by this gives feet a minute.
constexpr double kFeetPerMinute = 1.30048;  // token 65 and fd.vs_target per foot a minute
constexpr double kFeetPerMetre = 3.281;
constexpr std::uint16_t kHydraulicsNeeded = 1400;  // psi, GREEN or BLUE above it
constexpr double kGoAroundThrottle = 0.95;
constexpr std::int32_t kKnobStop = 30;

bool on(double host_value) { return is_exactly_one(host_value); }

// Values go to the host as 32-bit words, read back as signed.
void send(std::uint32_t event, std::int32_t value = 0) { send_key_event(event, static_cast<std::uint32_t>(value)); }

// Callers add in 64 bits and narrow here, so a sum past the 32-bit range stops at the limit
// instead of overflowing.
std::int32_t saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A vertical speed command in whole feet a minute, truncated; a value that misses a whole
// number only by the rounding of the unit conversion counts as that number, so that a
// climb of 800 with the nose 1.3 degrees high asks for -500, not -499.
std::int32_t feet_per_minute(double v) {
    const double whole = std::round(v);
    return to_int<std::int32_t>(std::fabs(v - whole) < 1e-6 ? whole : v);
}

// One lever at 0.95 or more is enough to count as forward, while throttles_back needs both below
// it. A go-around therefore lasts until the second lever is back too.
bool throttle_forward(const ApHost& h) {
    return h.throttle_left >= kGoAroundThrottle || h.throttle_right >= kGoAroundThrottle;
}
bool throttles_back(const ApHost& h) {
    return h.throttle_left < kGoAroundThrottle && h.throttle_right < kGoAroundThrottle;
}

// The lateral modes a turn of the knob or ENGAGE drops in the host.
void send_holds_off() {
    send(ap_key::nav_hold_off);
    send(ap_key::approach_off);
}

// ---- The lamps' conditions, shared by both copies ----------------------------------

bool master_on(const ApHost& h) { return on(h.master); }
// Not the plain opposite of master_on: a reading that is neither 1.0 nor 0.0 satisfies neither
// test, and then the modes are neither run nor cleared.
bool master_off(const ApHost& h) { return h.master == 0.0; }
bool available(const Ap& ap) { return ap.available == 1; }
bool airborne(const ApHost& h) { return h.on_ground == 0.0; }

// The pitch channel takes over on the first update airborne, outside GLIDE P.
bool takeover_due(const Ap& ap, const ApHost& h) {
    // True for one update per engagement, since run_autopilot sets pitch_engaged in response and
    // clears it again only when the master reads 0.0.
    return master_on(h) && ap.pitch_engaged == 0 && available(ap) && airborne(h) && ap.glide_mode == 0;
}

enum class Vertical : std::uint8_t { none, pitch_hold, soft, altitude };
// Picks at most one mode. Pitch hold is what remains when SOFT, ALTITUDE and GLIDE P. are all off;
// SOFT is tested before ALTITUDE, so it would win if both flags were set.
Vertical vertical_mode(const Ap& ap, const ApHost& h) {
    if (ap.pitch_engaged == 1 && ap.soft_mode == 0 && ap.alt_mode == 0 && ap.glide_mode == 0 && available(ap) &&
        airborne(h))
        return Vertical::pitch_hold;
    if (ap.soft_mode == 1 && available(ap)) return Vertical::soft;
    if (ap.alt_mode == 1 && available(ap)) return Vertical::altitude;
    return Vertical::none;
}

// Lamps of modes that do not apply are left as they were, which is why settle_vertical_lamps has
// to follow: going from SOFT to ALTITUDE lights one lamp here and puts the other out there.
void vertical_lamps(PanelLamps& l, Vertical mode) {
    switch (mode) {
        case Vertical::pitch_hold:
            l.altitude = l.soft = false;
            break;
        case Vertical::soft:
            l.soft = true;
            break;
        case Vertical::altitude:
            l.altitude = true;
            break;
        case Vertical::none:
            break;
    }
}
// A mode no longer selected puts its lamp out; so does the host's altitude hold off.
void settle_vertical_lamps(PanelLamps& l, const Ap& ap, const ApHost& h) {
    if (ap.alt_mode == 0) l.altitude = false;
    if (ap.soft_mode == 0) l.soft = false;
    if (h.altitude_hold == 0.0) l.altitude = l.soft = false;
}
bool hdg_sel_active(const Ap& ap, const ApHost& h) { return master_on(h) && ap.hdg_sel == 1 && available(ap); }
bool loc_vor_active(const Ap& ap, const ApHost& h) { return master_on(h) && ap.nav_mode != 0 && available(ap); }
bool glide_active(const Ap& ap, const ApHost& h) { return master_on(h) && ap.glide_mode == 1 && available(ap); }
// Goes last among the lamp steps, because with the master off it clears all six lamps, whatever
// the earlier steps have lit.
void engage_lamp(PanelLamps& l, const Ap& ap, const ApHost& h) {
    if (master_on(h) && available(ap)) l.engage = true;
    if (master_off(h)) l = PanelLamps{};
}

// ---- The computer's steps ----------------------------------------------------------

// Pitch hold: the vertical speed corrected by the error from the reference, with a gain
// by its size; on the reference the vertical speed found there is kept.
void pitch_hold(ApComputer& c, const Ap& ap, const ApHost& h, double pitch, double vs) {
    const double error = pitch - ap.pitch_reference;
    const double size = std::fabs(error);
    // Leaving the 0.1 degree band clears the latch, so the next return to the reference stores a
    // fresh vertical speed.
    if (size >= 0.1) {
        c.vs_latch = 0;
        const double gain = size >= 1.5 ? 1500 : size >= 1 ? 1000 : size >= 0.5 ? 500 : 100;
        c.vs_command = feet_per_minute(vs - error * gain);
    } else if (size < 0.1 && c.vs_latch == 0) {
        // Stored on the first update inside the band and then left alone; taking the reading every
        // time would let the command drift along with the aircraft.
        c.vs_command = feet_per_minute(vs);
        c.vs_latch = 1;
    }
    // The altitude the host's vertical speed runs towards: out of reach either way.
    if (vs > 0)
        send(ap_key::altitude, 69000);
    else if (vs < 0)
        send(ap_key::altitude, 0);
    else if (vs == 0)
        send(ap_key::altitude, to_int<std::int32_t>(h.altitude));
    send(ap_key::vertical_speed, c.vs_command);
}

// SOFT and ALTITUDE: the altitude at selection is captured and held within `window` feet.
void altitude_capture(ApComputer& c, Ap& ap, const ApHost& h, double pitch, double window) {
    if (ap.alt_capture == 0) {
        // The target is cut to whole feet. From 5000.7 the target is 5000 and the gap 0.7, so SOFT
        // with its 1.5 foot window reaches state 2 in this same update, while ALTITUDE with 0.5
        // stays in state 1 and keeps sending.
        c.altitude_target = to_int<std::int32_t>(h.altitude);
        c.vs_command = 0;
        send(ap_key::vertical_speed, 0);
        ap.alt_capture = 1;
    }
    // The reference follows the present attitude, so that pitch hold takes over without a jump
    // when the mode is dropped. The cleared latch makes it store the vertical speed of that
    // moment.
    ap.pitch_reference = pitch;
    c.vs_latch = 0;
    if (ap.alt_capture == 1) {
        send(ap_key::altitude, c.altitude_target);
        if (std::fabs(h.altitude - c.altitude_target) < window) ap.alt_capture = 2;
    }
}

// The go-around's pitch-up: slow at first, faster through the middle, to 10 degrees.
double raised_pitch_reference(double r) {
    if (r < 2) return r + 0.001;
    if (r < 7.5) return r + 0.01;
    if (r < 10) return r + 0.001;
    if (r >= 10) return 10;
    return r;
}

// Repeats on every update while ap.go_around is set, so a radio or glide mode selected with a
// throttle forward is dropped again. It moves only the reference; pitch_hold does the flying on
// the next update.
void go_around(SystemsState& s, const ApHost& h, double vs) {
    Ap& ap = s.ap;
    if (ap.go_around != 1 || !available(ap)) return;
    if (throttle_forward(h)) {
        if (on(h.wing_leveller)) send(ap_key::wing_leveller_off);
        if (on(h.nav_hold)) {
            send(ap_key::nav_hold_off);
            send(ap_key::nav_hold_released);
        }
        if (on(h.approach_hold) || on(h.approach_hold2)) send(ap_key::approach_off);
        ap.nav_mode = 0;
        if (on(h.heading_hold)) send(ap_key::heading_hold);
        ap.glide_mode = 0;
        ap.glide_latch = 0;
        // The reference stops rising while the climb is 2000 feet a minute or more, and goes on
        // from the same value when the climb falls below that.
        if (vs < 2000) ap.pitch_reference = raised_pitch_reference(ap.pitch_reference);
    }
    if (throttles_back(h)) ap.go_around = 0;
}

// Chooses the mode anew on every update, so retuning a radio changes it without another press: 2
// is the host's own navigation hold, 3 the localizer approach, 1 a VOR flown by heading.
void radio_mode(SystemsState& s, const ApHost& h) {
    Ap& ap = s.ap;
    if (on(h.host_navigation)) {
        send(ap_key::nav_hold);
        ap.nav_mode = 2;
    } else if (s.nav.localizer_tuned == 1 || s.nav.glide_slope_available == 1) {
        // A no_go_around reading other than 0.0 keeps the approach going even with the throttles
        // forward.
        if (throttles_back(h) || h.no_go_around != 0.0) {
            send(ap_key::nav_hold_off);
            send(ap_key::localizer_approach);
            ap.nav_mode = 3;
        } else {
            // Throttles forward on the approach: go around on the selected heading.
            ap.go_around = 1;
            send(ap_key::nav_hold_off);
            send(ap_key::nav_hold_released);
            send(ap_key::approach_off);
            // Clearing nav_mode keeps this branch from running again on the next update, when
            // go_around takes over. Clearing glide_mode also keeps glide_path from running later
            // in this one.
            ap.nav_mode = 0;
            ap.hdg_sel = 1;
            send(ap_key::heading_hold);
            send(ap_key::wing_leveller_off);
            ap.glide_mode = 0;
            ap.glide_latch = 0;
        }
    } else {
        send(ap_key::nav_hold_off);
        ap.nav_mode = 1;
    }
    // A VOR: the host's heading hold on the flight director's intercept heading once its
    // steering asks for a turn.
    if (ap.nav_mode == 1 && s.fd.lateral_active == 1) {
        ap.hdg_sel = 0;
        send(ap_key::heading, static_cast<std::int32_t>(s.fd.intercept_heading));
        send(ap_key::heading_hold);
    }
}

// Runs after the vertical modes in the update, so its altitude and vertical speed events are the
// later ones. The command depends on radio height: the target alone up to 100 feet, corrected by
// the deviation up to 500, and chased in steps above that.
void glide_path(ApComputer& c, SystemsState& s, const ApHost& h, double vs) {
    Ap& ap = s.ap;
    if (s.fd.glide_state != 0) ap.soft_mode = ap.alt_mode = 0;
    const double height = h.radio_altitude * kFeetPerMetre;
    const double target = s.fd.vs_target / kFeetPerMinute;
    if (height <= 100) {
        c.vs_command = feet_per_minute(target);
        // h.pitch keeps the host's sign, nose up negative. A nose 1.2 degrees up or more is
        // trimmed down, one 0.3 up or less is trimmed up, and the trim position is set to 0 in
        // between.
        if (h.pitch <= -1.2)
            send(ap_key::trim_down);
        else if (h.pitch >= -0.3)
            send(ap_key::trim_up);
        else
            send(ap_key::elevator_trim, 0);
    } else if (height <= 500) {
        c.vs_command = feet_per_minute(target - 10 * h.glide_deviation);
    } else if (height > 500) {
        // Overshoots by 100 to close a gap of more than 20. With a target of -700 and a vertical
        // speed of -650, which is above -680, the command is -800; from -690 it is -700.
        if (vs > target + 20)
            c.vs_command = feet_per_minute(target - 100);
        else if (vs < target - 20)
            c.vs_command = feet_per_minute(target + 100);
        else
            c.vs_command = feet_per_minute(target);
    }
    send(ap_key::altitude, 0);
    send(ap_key::vertical_speed, glide_command_sent(c.vs_command));
    if (on(h.on_ground)) {
        const std::int32_t trim = to_int<std::int32_t>(h.elevator_trim);
        // On the ground the trim sent is never below 3000: a reading of 2500 gives 3000, and 3050
        // gives 3150.
        send(ap_key::elevator_trim, trim > 3000 ? saturate(std::int64_t{trim} + 100) : 3000);
    }
}

// The knob-measured bank, left positive; a reading off the card leaves it.
void measure_bank(ApComputer& c, double bank_360) {
    if (bank_360 >= 180 && bank_360 < 360)
        c.bank = to_int<std::int32_t>(360 - bank_360);
    else if (bank_360 >= 0 && bank_360 < 180)
        c.bank = to_int<std::int32_t>(-bank_360);
}

// The ailerons to the knob's bank: hard over far from it, the bias and a step by the
// distance near it.
std::int32_t aileron_command(std::int32_t bank, std::int32_t knob, std::int32_t bias) {
    const std::int64_t b = bank, k = knob, base = bias;
    if (b >= k + 15) return 8000;
    if (b <= k - 15) return -8000;
    if (b >= k + 10) return saturate(base + 6000);
    if (b <= k - 10) return saturate(base - 6000);
    if (b >= k + 5) return saturate(base + 3000);
    if (b <= k - 5) return saturate(base - 3000);
    if (b >= k + 1) return saturate(base + 1000);
    if (b <= k - 1) return saturate(base - 1000);
    return saturate(base - 30);
}

// Anything within 100 of zero goes straight to 0, as in 250, 150, 50, 0. Without that the command
// could step across zero, and centring, which waits for exactly 0, might not end.
std::int32_t towards_zero(std::int32_t r) {
    if (r > 100) return r - 100;
    if (r < -100) return r + 100;
    return 0;
}

// The rudder against the ball while banked, centred again once the wings are level.
void coordinate_rudder(ApComputer& c, const Ap& ap, const ApHost& h) {
    std::int32_t& r = c.rudder_command;
    if (ap.rudder_coordination == 1 && !on(h.auto_coordination)) {
        c.rudder_state = RudderState::coordinating;
        const double bank = std::fabs(h.bank);
        if (bank >= 5) {
            const double d = h.ball;
            if (d < -20) {
                // The limit is tested before the step: 12000 still passes and becomes 12100, the
                // largest value reached. In the next band the growth ends at 5100, and a larger
                // command built up earlier is held rather than reduced.
                if (r < 12001) r += 100;
            } else if (d < -5) {
                if (r < 5001) r += 100;
            } else if (d <= 5) {
                r = towards_zero(r);
            } else if (d <= 20) {
                if (r > -5001) r -= 100;
            } else if (d > 20) {
                if (r > -12001) r -= 100;
            }
            send(ap_key::rudder, r);
        } else if (bank < 5) {
            c.rudder_state = RudderState::centring;
        }
    }
    // Tested separately from the coordination above, so the rudder still returns to 0 after
    // coordination has been switched off. It also runs in the same update that finds the wings
    // level.
    if (c.rudder_state == RudderState::centring) {
        r = towards_zero(r);
        send(ap_key::rudder, r);
        if (r == 0) c.rudder_state = RudderState::idle;
    }
}

}  // namespace

// One snapshot serves a whole update: events sent during it do not change these values, so the
// effect on the host is seen at the next read. The designated initializers must keep the order of
// the members in ApHost.
ApHost read_ap_host() {
    return ApHost{.tick = current_tick(),
                  .on_ground = on_ground(),
                  .vertical_speed = token<65>(),
                  .ball = token<69>(),
                  .altitude = token<74>(),
                  .pitch = token<78>(),
                  .bank_360 = token<79>(),
                  .bank = token<80>(),
                  .master = token<103>(),
                  .wing_leveller = token<104>(),
                  .nav_hold = token<105>(),
                  .heading_hold = token<106>(),
                  .altitude_hold = token<108>(),
                  .approach_hold = token<111>(),
                  .approach_hold2 = token<112>(),
                  .no_go_around = token<115>(),
                  .elevator_trim = token<317>(),
                  .throttle_left = engine_throttle(kEngine1),
                  .throttle_right = engine_throttle(kEngine2),
                  .radio_altitude = token<614>(),
                  .host_navigation = token<848>(),
                  .glide_deviation = token<41>(),
                  .auto_coordination = calculate("(A:AUTO COORDINATION,bool)")};
}

// A click's mark starts the timer and stays until the timer ends, so another click the same way
// meanwhile does not lengthen the display.
WheelPicture animate_wheel(WheelAnimation& w, std::uint32_t now) {
    WheelPicture shown = WheelPicture::rest;
    const auto turn = [&](std::uint8_t& mark, WheelPicture turned) {
        if (w.running == 0 && mark == 1) {
            w.end_tick = end_tick(now, 3);
            w.running = 1;
        }
        if (w.running == 1 && mark == 1) {
            if (timer_running(now, w.end_tick)) {
                shown = turned;
            } else {
                shown = WheelPicture::rest;
                mark = 0;
                w.running = 0;
            }
        }
    };
    // Both directions share one timer. With both marked, the down picture is shown because it is
    // written second; when the timer ends the up mark is cleared first, and down then starts a
    // timer of its own.
    turn(w.up, WheelPicture::up);
    turn(w.down, WheelPicture::down);
    return shown;
}

// ---- The ready switch ----------------------------------------------------------------

bool autopilot_available(const Ap& ap, const Elec& elec, const Hyd& hyd) {
    return elec.pp4_powered[Side::right] == 1 && elec.ac_main_powered[Side::left] == 1 &&
           elec.ac_main_powered[Side::right] == 1 && elec.tadg_powered == 1 &&
           (hyd.green_pressure > kHydraulicsNeeded || hyd.blue_pressure > kHydraulicsNeeded) && ap.ready_switch == 1;
}

// Sends the releases without looking at which holds are on, unlike send_release_list. The mode
// flags stay until run_autopilot sees the master at 0.0, and engaged_latch is left as it is.
void click_ready_switch(Ap& ap, double master) {
    if (ap.ready_switch == 1) {
        move_switch(ap.ready_switch, 0);
        if (on(master)) {
            send(ap_key::master_off);
            send(ap_key::wing_leveller_off);
            send(ap_key::heading_hold_off);
            send(ap_key::nav_hold_off);
            send(ap_key::nav_hold_released);
            send(ap_key::approach_off);
            send(ap_key::ready_off);
        }
    } else {
        move_switch(ap.ready_switch, 1);
    }
}

bool ready_lamp_lit(const Ap& ap, double master) { return ap.ready_switch == 1 && available(ap) && master == 0.0; }

// ---- The panel's controls ------------------------------------------------------------

void press_engage(SystemsState& s, PanelCopy copy, double master) {
    Ap& ap = s.ap;
    const bool single = copy == PanelCopy::single_channel;
    if (master == 0.0 && available(ap)) {
        send(ap_key::master_on);
        if (single)
            send(ap_key::auto_coordination_on);
        else
            ap.rudder_coordination = 1;
        ap.engaged_latch = 1;
    } else if (on(master)) {
        // The pilot's disconnect: the latch cleared first, so that no warning follows.
        send(ap_key::master_off);
        if (single)
            send(ap_key::auto_coordination_off);
        else
            ap.rudder_coordination = 0;
        send(ap_key::heading, static_cast<std::int32_t>(s.fd.selected_heading));
        ap.engaged_latch = 0;
        ap.hdg_sel = ap.nav_mode = ap.soft_mode = ap.alt_mode = ap.glide_mode = ap.turn_knob_active = 0;
        ap.turn_knob = 0;
        send(ap_key::wing_leveller_off);
        send(ap_key::heading_hold_off);
        send(ap_key::nav_hold_off);
        send(ap_key::nav_hold_released);
        send(ap_key::approach_off);
    }
}

// An active turn knob blocks selection until it is centred, but does not block dropping the mode.
// The flag lasts only while the host reports heading hold, because run_autopilot clears it when
// that reads 0.0.
void press_hdg_sel(Ap& ap, double master) {
    if (on(master) && ap.hdg_sel == 0 && available(ap) && ap.turn_knob_active == 0) {
        ap.hdg_sel = 1;
        send(ap_key::heading_hold);
        send(ap_key::wing_leveller_off);
        ap.glide_mode = 0;
    } else if (on(master) && ap.hdg_sel == 1 && available(ap)) {
        ap.hdg_sel = 0;
        send(ap_key::wing_leveller);
    }
}

// Makes the first choice of mode with the same tests as radio_mode, which repeats them on later
// updates.
void press_loc_vor(SystemsState& s, double master, double host_navigation) {
    Ap& ap = s.ap;
    if (on(master) && ap.nav_mode == 0 && available(ap) && ap.turn_knob_active == 0) {
        if (on(host_navigation)) {
            ap.nav_mode = 2;
            send(ap_key::nav_hold);
            send(ap_key::wing_leveller_off);
        } else if (s.nav.localizer_tuned == 1 || s.nav.glide_slope_available == 1) {
            ap.nav_mode = 3;
            send(ap_key::localizer_approach);
            send(ap_key::wing_leveller_off);
        } else {
            ap.nav_mode = 1;
            // With HDG SEL on, the selected heading stays in command until the flight director's
            // steering becomes active, so the intercept heading is not sent yet.
            if (ap.hdg_sel != 1) send(ap_key::heading, static_cast<std::int32_t>(s.fd.intercept_heading));
            send(ap_key::heading_hold);
            send(ap_key::wing_leveller_off);
        }
    } else if (on(master) && ap.nav_mode != 0) {
        ap.nav_mode = 0;
        ap.glide_mode = 0;
        send(ap_key::nav_hold_off);
        send(ap_key::nav_hold_released);
        // HDG SEL uses the same heading hold in the host, so the hold is released only when that
        // mode is off.
        if (ap.hdg_sel != 1) send(ap_key::heading_hold_off);
    }
}

void press_glide(Ap& ap, PanelCopy copy, double master) {
    // Cleared by any press on the main panel, even one that selects nothing because the master is
    // off.
    if (copy == PanelCopy::main) ap.glide_press_mark = 0;
    if (on(master) && ap.glide_mode == 0 && available(ap) && ap.turn_knob_active == 0) {
        ap.glide_mode = 1;
        send(ap_key::wing_leveller_off);
        ap.glide_latch = 1;
        // Selecting the glide path brings the radio mode with it: nav_mode 3 makes run_autopilot
        // call radio_mode, which sends the approach events. Dropping GLIDE P. leaves nav_mode as
        // it is.
        ap.nav_mode = 3;
    } else if (on(master) && ap.glide_mode == 1) {
        ap.glide_mode = 0;
        ap.glide_latch = 0;
    }
}

void press_altitude(SystemsState& s, double master) {
    Ap& ap = s.ap;
    if (on(master) && ap.alt_mode == 0 && available(ap)) {
        // alt_capture is not reset here, so ALTITUDE pressed while SOFT holds carries on with the
        // altitude SOFT captured. press_soft resets it and so captures afresh.
        ap.soft_mode = 0;
        ap.alt_mode = 1;
        if (s.fd.glide_state != 0) ap.glide_mode = 0;
    } else if (on(master) && ap.alt_mode == 1 && available(ap)) {
        ap.alt_capture = 0;
        ap.alt_mode = 0;
    }
}

void press_soft(SystemsState& s, double master) {
    Ap& ap = s.ap;
    if (on(master) && ap.soft_mode == 0 && available(ap)) {
        ap.alt_capture = 0;
        ap.alt_mode = 0;
        ap.soft_mode = 1;
        if (s.fd.glide_state != 0) ap.glide_mode = 0;
    } else if (on(master) && ap.soft_mode == 1 && available(ap)) {
        ap.soft_mode = 0;
    }
}

void turn_pitch_wheel(Ap& ap, WheelAnimation& wheel, int direction, double master) {
    (direction < 0 ? wheel.down : wheel.up) = 1;
    // The picture mark is set before this test, so the wheel visibly moves even with the autopilot
    // off.
    if (on(master) && ap.pitch_engaged == 1 && available(ap)) {
        ap.soft_mode = ap.alt_mode = 0;
        ap.alt_capture = 0;
        // From level flight on the reference, one click up makes an error of -0.4, gain 100, and
        // asks for 40 feet a minute; a second before the nose moves makes -0.8, gain 500, and asks
        // for 400.
        ap.pitch_reference += direction < 0 ? -0.4 : 0.4;
        ap.glide_mode = 0;
    }
}

void turn_knob(Ap& ap, int direction, double master) {
    if (!on(master) || !available(ap)) return;
    if (direction == 0) {
        send(ap_key::heading_hold_off);
        ap.hdg_sel = ap.nav_mode = ap.glide_mode = 0;
        send_holds_off();
        send(ap_key::wing_leveller);
        ap.turn_knob = 0;
        ap.turn_knob_active = 0;
        return;
    }
    send(ap_key::wing_leveller_off);
    send(ap_key::heading_hold_off);
    ap.hdg_sel = ap.nav_mode = ap.glide_mode = 0;
    send_holds_off();
    // Each click adds 5 and the stop at 30 is applied later in run_autopilot, so several clicks
    // between two updates may pass it for a moment.
    ap.turn_knob = saturate(std::int64_t{ap.turn_knob} + (direction < 0 ? -5 : 5));
    ap.turn_knob_active = 1;
}

// ---- The computer ---------------------------------------------------------------------

void send_release_list(const ApHost& h) {
    if (on(h.master)) send(ap_key::master_off);
    if (on(h.wing_leveller)) send(ap_key::wing_leveller_off);
    if (on(h.heading_hold)) send(ap_key::heading_hold_off);
    if (on(h.nav_hold)) {
        send(ap_key::nav_hold_off);
        send(ap_key::nav_hold_released);
    }
    if (on(h.approach_hold) || on(h.approach_hold2)) send(ap_key::approach_off);
}

std::int32_t glide_command_sent(std::int32_t command) {
    // Integer division cuts towards zero, so -750 gives -700 and, not being above -750, goes out
    // as -800. -749 is sent unchanged, and so is a climb such as 370.
    const std::int64_t hundreds = std::int64_t{command} / 100 * 100;
    return command > hundreds - 50 ? command : saturate(hundreds - 100);
}

// Grows with the knob's deflection and takes its sign: a knob at -12 falls in the band up to 15
// and gives -280. At 0 the previous bias is returned.
std::int32_t aileron_bias(std::int32_t knob, std::int32_t bias) {
    if (knob == 0) return bias;
    const std::int64_t size = knob < 0 ? -std::int64_t{knob} : knob;
    const std::int32_t step = size <= 5    ? 180
                              : size <= 10 ? 200
                              : size <= 15 ? 280
                              : size <= 20 ? 310
                              : size <= 25 ? 340
                                           : 370;
    return knob < 0 ? -step : step;
}

WheelPicture run_autopilot(SystemsState& s, ApComputer& c, PanelLamps& lamps, WheelAnimation& wheel, const ApHost& h) {
    Ap& ap = s.ap;
    const double pitch = -h.pitch;  // nose up positive
    const double vs = h.vertical_speed / kFeetPerMinute;

    // Done before the lamp and the heading event, so that a heading hold lost in the host also
    // ends HDG SEL in this update.
    if (h.heading_hold == 0.0) ap.hdg_sel = 0;

    // The pitch channel takes over at the attitude and vertical speed it finds.
    lamps.engage = takeover_due(ap, h);
    // Comes before vertical_mode so that pitch hold can start in this same update. The error is
    // then zero and the latch clear, so the first command is the vertical speed found.
    if (lamps.engage) {
        send(ap_key::pitch_takeover);
        c.vs_command = feet_per_minute(vs);
        ap.pitch_reference = pitch;
        c.vs_latch = 0;
        ap.pitch_engaged = 1;
        ap.rudder_coordination = 1;
    }

    const Vertical vertical = vertical_mode(ap, h);
    vertical_lamps(lamps, vertical);
    switch (vertical) {
        case Vertical::pitch_hold:
            pitch_hold(c, ap, h, pitch, vs);
            break;
        case Vertical::soft:
            altitude_capture(c, ap, h, pitch, 1.5);
            break;
        case Vertical::altitude:
            altitude_capture(c, ap, h, pitch, 0.5);
            break;
        case Vertical::none:
            break;
    }
    // Makes the next selection of SOFT or ALTITUDE capture the altitude of that moment rather than
    // reuse an old target.
    if (ap.alt_mode == 0 && ap.soft_mode == 0) ap.alt_capture = 0;
    settle_vertical_lamps(lamps, ap, h);

    // Has to precede the heading event below, otherwise the selected heading would be sent just
    // before radio_mode sends the intercept heading.
    if (s.fd.lateral_active == 1 && ap.nav_mode == 1) ap.hdg_sel = 0;

    lamps.hdg_sel = hdg_sel_active(ap, h);
    if (lamps.hdg_sel) send(ap_key::heading, static_cast<std::int32_t>(s.fd.selected_heading));

    // Runs before the radio and glide steps, so that the modes it clears are neither lit nor flown
    // in this update. A go-around that radio_mode starts below raises the pitch reference from the
    // next update on.
    go_around(s, h, vs);

    lamps.loc_vor = loc_vor_active(ap, h);
    if (lamps.loc_vor) radio_mode(s, h);

    lamps.glide = glide_active(ap, h);
    if (lamps.glide) glide_path(c, s, h, vs);

    engage_lamp(lamps, ap, h);

    if (!available(ap)) send_release_list(h);

    if (master_off(h)) {
        ap.pitch_engaged = ap.soft_mode = ap.alt_mode = ap.hdg_sel = ap.nav_mode = ap.glide_mode = 0;
        ap.turn_knob_active = 0;
        ap.turn_knob = 0;
        // A go-around ends with the autopilot: engaged again with the throttles still
        // forward, it would otherwise pitch up from the new attitude and drop the modes.
        ap.go_around = 0;
        // Drops pending clicks, so the wheel shows its rest picture while the master is off.
        wheel = WheelAnimation{.end_tick = wheel.end_tick};
        // Hands the rudder over to centring before rudder_coordination is cleared;
        // coordinate_rudder below then brings it back to 0 in steps.
        if (c.rudder_state == RudderState::coordinating) c.rudder_state = RudderState::centring;
        send_release_list(h);
        ap.rudder_coordination = 0;
    }

    measure_bank(c, h.bank_360);

    // With no lateral mode the host's wing leveller holds the wings level; with one, it is off.
    if (master_on(h) && ap.turn_knob_active == 0 && available(ap)) {
        if (h.heading_hold == 0.0 && h.nav_hold == 0.0 && h.approach_hold == 0.0) {
            // The knob is zeroed in both branches, so an inactive knob shows centred. The next
            // turn then starts from 0.
            send(ap_key::wing_leveller);
            ap.turn_knob = 0;
        } else if (on(h.heading_hold) || on(h.nav_hold) || on(h.approach_hold)) {
            send(ap_key::wing_leveller_off);
            ap.turn_knob = 0;
        }
    }

    // Clamped before the bias and the ailerons are worked out from it: a seventh click the same
    // way gives 35, which becomes 30 again.
    ap.turn_knob = std::clamp(ap.turn_knob, -kKnobStop, kKnobStop);
    c.aileron_bias = aileron_bias(ap.turn_knob, c.aileron_bias);
    if (ap.turn_knob_active == 1 && master_on(h))
        send(ap_key::ailerons, aileron_command(c.bank, ap.turn_knob, c.aileron_bias));

    const WheelPicture picture = animate_wheel(wheel, h.tick);
    coordinate_rudder(c, ap, h);
    return picture;
}

// Reads only on_ground, master and altitude_hold from h. A condition that needs another reading
// must also have it filled in by the caller in update_copy.
void show_panel_lamps(PanelLamps& lamps, const Ap& ap, const ApHost& h) {
    lamps.engage = takeover_due(ap, h);
    vertical_lamps(lamps, vertical_mode(ap, h));
    settle_vertical_lamps(lamps, ap, h);
    lamps.hdg_sel = hdg_sel_active(ap, h);
    lamps.loc_vor = loc_vor_active(ap, h);
    lamps.glide = glide_active(ap, h);
    engage_lamp(lamps, ap, h);
}

}  // namespace acpx
