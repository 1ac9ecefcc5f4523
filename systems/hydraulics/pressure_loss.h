// What lost hydraulic pressure does to the host aircraft: without GREEN the spoilers
// retract, nose-wheel steering is centred on the landing run, the parking brake is set
// once RED is gone too (and released when it returns), and with BLUE and YELLOW gone as
// well the flight controls are held at neutral. Run on every update by the start icon.
#pragma once

#include "module/state.h"

namespace acpx {

// What the effects read of the host in one update.
struct PressureLossHost {
    double parking_brake = 0;  // token 323
    double brake_pedal = 0;    // token 320
    double airbrake = 0;       // token 326: left airbrake position, 0 to 16383
    double airspeed = 0;       // indicated airspeed, knots
    double on_ground = 0;      // exactly 1.0 on the ground
    double aileron = 0;        // token 313
    double rudder = 0;         // token 316
    double elevator = 0;       // token 317
};

PressureLossHost read_pressure_loss_host();

// Sends the host's key events for one update and keeps hyd.parking_brake_forced and
// hyd.controls_frozen.
void apply_pressure_loss_effects(Hyd& h, const PressureLossHost& host);

inline void update_pressure_loss_effects(SystemsState& s) {
    apply_pressure_loss_effects(s.hyd, read_pressure_loss_host());
}

}  // namespace acpx
