// The secondary flight instruments' rules: the standby horizon's own gyro, which topples
// to its rest position when a supply fails and re-erects when they all return; the turn
// needle sinking to the centre without its supplies, and the inclinometer ball; the
// vertical speed in feet per minute.
#pragma once

#include <cstdint>

namespace acpx {

// ---- Standby horizon -----------------------------------------------------------------

// Where the toppled gyro rests, degrees: banked 30 degrees right, 14.7 degrees nose up
// (the host's signs: negative is right wing down and nose up).
inline constexpr double kHorizonBankRest = -30.0;
inline constexpr double kHorizonPitchRest = -14.7;

struct StandbyHorizon {
    double bank = 0;   // shown bank, degrees
    double pitch = 0;  // shown pitch, degrees
    bool bank_erecting = false;
    bool pitch_erecting = false;
};

// One update of the shown bank towards (or, without supply, away from) the real one.
void step_horizon_bank(StandbyHorizon& h, bool supply_good, double bank);
// One update of the shown pitch.
void step_horizon_pitch(StandbyHorizon& h, bool supply_good, double pitch);

// The red flag: a supply lost, or the host's attitude source failed (276 or 288 at 1).
constexpr bool standby_horizon_failed(bool supply_good, bool attitude_source_failed) {
    return !supply_good || attitude_source_failed;
}

// ---- Turn indicator ------------------------------------------------------------------

// The turn value on one update: the host's rate of turn with both instrument supplies,
// else sinking to 0 by 100 an update.
double step_turn_value(double turn, bool powered, double rate_of_turn);

// The ball rises towards the ends of its curved tube: its height for a position.
double ball_height(double position);

// ---- Vertical speed indicator --------------------------------------------------------

// Feet per minute from the host's metres per second x 256.
double vertical_speed_fpm(double host_value);

}  // namespace acpx
