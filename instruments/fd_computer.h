// The flight-director computer behind the attitude director indicator, and the model of
// its attitude gyro. On every update it works out the steering of the heading mode (fly
// the selected heading) and of the radio modes (intercept and track a VOR radial or a
// localizer, with a drift correction and intercept angles that shrink as the needle
// centres), arms and captures the glide slope and sets the glide path's vertical-speed
// target, steers the pitch to the thumbwheel's reference (or 10 degrees up in a
// go-around), drives the two command bars of the selected mode, and raises the flags.
// The gyro topples to 60 degrees of bank and level pitch without its supply and
// re-erects, a degree an update, when the supply returns.
// Owns: fd.lateral_bar, pitch_bar, go_around, intercept_heading, lateral_active,
// glide_state, vs_target; adi.symbol_offset, bank_shown, pitch_shown, fd_flag, gyro_flag.
// Reads: fd.mode, pitch_reference, selected_heading; adi.symbol_knob;
// nav.glide_slope_available, localizer_tuned; elec.ac_instr1_powered, tadg_powered.
#pragma once

#include <array>
#include <cstdint>

#include "module/state.h"

namespace acpx {

// The host's readings, taken once an update by the gauge.
struct FdReadings {
    double tick = 0;                          // host tick counter, 18 a second
    double lateral_deviation = 0;             // + the selected course lies to the right
    double glide_deviation = 0;               // + the aircraft is above the glide path
    bool glide_slope_valid = false;           // the host's glide-slope flag at exactly 1.0
    double course = 0;                        // selected course, degrees
    double signal = 0;                        // navigation signal strength; 0 or less: none
    double airspeed = 0;                      // indicated, knots
    double vertical_speed = 0;                // metres per second x 256
    double pitch = 0;                         // degrees, + nose down
    double bank = 0;                          // degrees, + left wing down
    double heading = 0;                       // degrees 0..360
    bool attitude_failed = false;             // the host's attitude source has failed
    double forward_speed = 0;                 // velocity along the aircraft's axis
    double lateral_speed = 0;                 // velocity across it, + to the right of the nose
    std::array<double, 2> throttle = {0, 0};  // levers of engines 1 and 2, 0..1
    double radio_altitude = 0;                // metres
};

// Which lateral capture mark a mode uses.
enum LateralMark : std::size_t { kMarkBl, kMarkFi, kMarkVor, kMarkApp };
enum PitchMark : std::size_t { kMarkAttitude, kMarkGlide };

// The computer's own memory, kept by the gauge between updates.
struct FdComputer {
    // The intercept bands' two hysteresis states.
    std::uint8_t outer_band_state = 0, inner_band_state = 0;
    std::array<double, 3> vs_samples = {-850, -850, -850};  // taken at 240, 220, 202 m
    // The glide target's sampling deadlines (ticks) and which of them is pending.
    std::array<double, 2> deadlines = {0, 0};
    std::size_t pending_deadline = 0;
    double glide_pitch_command = 0;
    // Capture marks: 0 the bar comes in fast, 2 it slides across, 1 it is tracking.
    std::array<std::uint8_t, 4> lateral_marks = {0, 0, 0, 0};
    std::array<std::uint8_t, 2> pitch_marks = {0, 0};
    bool bank_erecting = false, pitch_erecting = false;

    // Worked out on the last update.
    double course = 0;            // drift-corrected course
    double heading_steering = 0;  // S1
    double radio_steering = 0;    // S2
    double attitude_pitch = 0;    // P
    double glide_pitch = 0;       // glide pitch value
    double intercept_angle = 0;
};

// ---- The rules the steps are made of ----------------------------------------------------

// The error to a target heading along the shorter arc, in (-180, +180]; 0 within the dead
// band, and 0 for a heading that is no number.
double heading_error(double target, double heading, double dead_band);

// Bank commands (degrees, + bank right) for a heading error: the heading mode's table and
// the gentler radio table.
double heading_bank_command(double error);
double radio_bank_command(double error);

// The selected course corrected for drift, in 0..360: the drift angle comes off the course
// when the aircraft slips right (lateral speed 1 or more), is added when it slips left, and
// is not worked out at all in between.
double drift_corrected_course(double course, double forward_speed, double lateral_speed);

// The band of deviation the intercept angles are spread over: 0 without a signal.
double intercept_band(bool glide_slope_available, bool localizer_tuned, double signal);

// The intercept angle for a deviation, moving the band edges with the hysteresis states.
double intercept_angle(FdComputer& c, double deviation, double band);

// The heading to fly to intercept: the course off by the angle towards the needle, or the
// current heading when the needle is centred or beyond the band; whole degrees.
std::uint32_t intercept_heading(double course, double deviation, double band, double angle, double heading);

// The aircraft flies towards the station: the heading strictly within 90 degrees of the
// course.
bool inbound(double heading, double course);

// The command bars' moves towards a target position Y under a capture mark K.
void precise_bar_step(double& bar, double target, std::uint8_t& mark);
void heading_bar_step(double& bar, double target, std::uint8_t& mark);
void pitch_bar_step(double& bar, double target, std::uint8_t& mark);

// A bar position for a steering value: 6 (centred) for 0, 20 units a division.
constexpr double bar_target(double steering) { return (steering + 120) / 20; }

// The gyro's shown bank and pitch on one update.
void step_sphere_bank(double& shown, bool& erecting, bool supply, double bank);
void step_sphere_pitch(double& shown, bool& erecting, bool supply, double pitch);

// The computer is powered with instrument AC 1 and the gyro platform.
constexpr bool fd_powered(const Elec& e) { return e.ac_instr_powered[Side::left] == 1 && e.tadg_powered == 1; }

// One pre-update of the whole computer, in the aircraft's order.
void step_fd_computer(FdComputer& c, Fd& fd, Adi& adi, const Nav& nav, const Elec& elec, const FdReadings& in);

}  // namespace acpx
