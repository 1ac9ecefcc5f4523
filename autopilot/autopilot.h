// The autopilot: its ready switch, its control panel's buttons, knob and wheel, and the
// computer behind them that drives the host's own autopilot through key events (master,
// heading, vertical speed and altitude values, heading, navigation and approach holds,
// wing leveller), flies the bank to the turn knob on the ailerons and keeps the ball
// centred on the rudder. The single-channel copy of the panel carries the same buttons
// and lamps; only the main panel's update runs the computer.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// The host's autopilot key events (value 0 unless a value is given).
namespace ap_key {
constexpr std::uint32_t master_on = 0x10100;
constexpr std::uint32_t master_off = 0x100FF;
constexpr std::uint32_t pitch_takeover = 0x100BE;
constexpr std::uint32_t heading = 0x101FA;         // whole degrees
constexpr std::uint32_t vertical_speed = 0x101F4;  // feet per minute
constexpr std::uint32_t altitude = 0x1024C;        // feet
constexpr std::uint32_t heading_hold = 0x1010F;
constexpr std::uint32_t heading_hold_off = 0x10117;
constexpr std::uint32_t nav_hold = 0x10113;
constexpr std::uint32_t localizer_approach = 0x1010D;
constexpr std::uint32_t nav_hold_off = 0x1011B;
constexpr std::uint32_t nav_hold_released = 0x10115;  // follows nav_hold_off
constexpr std::uint32_t approach_off = 0x10116;
constexpr std::uint32_t wing_leveller = 0x10111;
constexpr std::uint32_t wing_leveller_off = 0x10119;
constexpr std::uint32_t ailerons = 0x1009F;       // position, -8000..8000 used
constexpr std::uint32_t rudder = 0x100A0;         // position
constexpr std::uint32_t elevator_trim = 0x1009E;  // position
constexpr std::uint32_t trim_down = 0x10048;
constexpr std::uint32_t trim_up = 0x10050;
constexpr std::uint32_t ready_off = 0x1022E;
constexpr std::uint32_t auto_coordination_on = 0x101A1;
constexpr std::uint32_t auto_coordination_off = 0x101A0;
}  // namespace ap_key

// What the autopilot reads of the host in one update.
struct ApHost {
    std::uint32_t tick = 0;
    double on_ground = 0;          // token 60: exactly 1.0 on the ground, 0.0 airborne
    double vertical_speed = 0;     // token 65: metres per second x 256
    double ball = 0;               // token 69: turn coordinator ball deflection
    double altitude = 0;           // token 74: feet
    double pitch = 0;              // token 78: degrees, nose up negative
    double bank_360 = 0;           // token 79: degrees 0 to 360
    double bank = 0;               // token 80: degrees
    double master = 0;             // token 103: host autopilot master, 1.0 on, 0.0 off
    double wing_leveller = 0;      // token 104
    double nav_hold = 0;           // token 105
    double heading_hold = 0;       // token 106
    double altitude_hold = 0;      // token 108
    double approach_hold = 0;      // token 111
    double approach_hold2 = 0;     // token 112
    double no_go_around = 0;       // token 115: not 0.0, throttles forward start no go-around
    double elevator_trim = 0;      // token 317
    double throttle_left = 0;      // token 558, 0 to 1
    double throttle_right = 0;     // token 568
    double radio_altitude = 0;     // token 614: metres
    double host_navigation = 0;    // token 848: 1.0, leave navigation to the host's hold
    double glide_deviation = 0;    // token 41
    double auto_coordination = 0;  // "(A:AUTO COORDINATION,bool)"
};

ApHost read_ap_host();

// The six lamps of a panel: the last state the update left them in (the vertical lamps
// are only touched by the vertical mode that applies).
struct PanelLamps {
    bool engage = false, hdg_sel = false, loc_vor = false, glide = false, altitude = false, soft = false;
    friend constexpr bool operator==(const PanelLamps&, const PanelLamps&) = default;
};

// The pitch wheel's turned picture, shown for 3 ticks after a click.
enum class WheelPicture : std::uint8_t { rest, down, up };
struct WheelAnimation {
    std::uint8_t down = 0, up = 0;  // a click to show
    std::uint8_t running = 0;
    std::uint32_t end_tick = 0;
};
WheelPicture animate_wheel(WheelAnimation& w, std::uint32_t now);

enum class RudderState : std::uint8_t { idle, coordinating, centring };

// The computer's own state, in the main panel.
struct ApComputer {
    std::int32_t vs_command = 0;       // feet per minute
    std::int32_t altitude_target = 0;  // feet
    std::uint8_t vs_latch = 0;         // pitch hold: the command kept while on the reference
    std::int32_t aileron_bias = 0;
    std::int32_t bank = 0;  // the knob-measured bank, degrees, left +
    std::int32_t rudder_command = 0;
    RudderState rudder_state = RudderState::idle;
};

// ---- The ready switch ----------------------------------------------------------------

// Ready switch on, PP.42, both main AC buses and the gyro platform supplied, and GREEN or
// BLUE above 1400 psi.
bool autopilot_available(const Ap& ap, const Elec& elec, const Hyd& hyd);
// A click: off releases the host's autopilot at once when its master is on.
void click_ready_switch(Ap& ap, double master);
// The green lamp: ready to engage (available, master off).
bool ready_lamp_lit(const Ap& ap, double master);

// ---- The panel's controls (both copies) -----------------------------------------------

// The single-channel copy's ENGAGE also switches the host's own rudder coordination and
// leaves the module's alone; its GLIDE P. leaves the disconnect warning's mark.
enum class PanelCopy : std::uint8_t { main, single_channel };

void press_engage(SystemsState& s, PanelCopy copy, double master);
void press_hdg_sel(Ap& ap, double master);
void press_loc_vor(SystemsState& s, double master, double host_navigation);
void press_glide(Ap& ap, PanelCopy copy, double master);
void press_altitude(SystemsState& s, double master);
void press_soft(SystemsState& s, double master);
// direction -1 DN, +1 UP.
void turn_pitch_wheel(Ap& ap, WheelAnimation& wheel, int direction, double master);
// direction -1 left, +1 right, 0 centre.
void turn_knob(Ap& ap, int direction, double master);

// ---- The computer ---------------------------------------------------------------------

// The host's holds released: master, wing leveller, heading, navigation, approach, each
// only when the host has it on.
void send_release_list(const ApHost& h);

// One update of the main panel, in the aircraft's order; sends the key events and leaves
// the lamps and the wheel's picture.
WheelPicture run_autopilot(SystemsState& s, ApComputer& c, PanelLamps& lamps, WheelAnimation& wheel, const ApHost& h);

// The single-channel copy's lamps, under the main panel's conditions, changing nothing.
void show_panel_lamps(PanelLamps& lamps, const Ap& ap, const ApHost& h);

// The command the host's vertical speed is set to in GLIDE P.: a descent whose last two
// digits are 50 to 99 goes to the next lower hundred.
std::int32_t glide_command_sent(std::int32_t command);

// The aileron bias of the turn knob's bank, 0 for the knob centred (then kept).
std::int32_t aileron_bias(std::int32_t knob, std::int32_t bias);

}  // namespace acpx
