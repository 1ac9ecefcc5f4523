// YELLOW and RED: the electric pumps. The two yellow pumps run when the servo panel
// commands them and charge their system to 2500 psi; with GREEN low they cycle between
// 2000 and their peak, and a stopped pump whose selector is at its "OFF" keeps 500 psi.
// The red emergency pump's motor spins up on the stand-by bus; it recharges after heavy
// braking and holds 1500 psi while the emergency gear runs, 1000 while the emergency
// flaps move, 2500 otherwise. The pump gauges run these in order every update; tests call
// them directly.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- YELLOW ------------------------------------------------------------------------

// One yellow pump for one update, pump 1 on the left.
void ramp_yellow_pump(Hyd& h, Side pump);
// Both pumps, then hyd.yellow_pressure.
void update_yellow_pumps(Hyd& h);
// The yellow pump lamp: a pump still charging the system, on the stand-by bus.
bool yellow_pump_lamp(const Hyd& h, const Elec& e);

// ---- RED ---------------------------------------------------------------------------

// What the red pump reads of the host in one update.
struct RedPumpHost {
    double on_ground = 0;      // exactly 1.0 on the ground
    double brake_pedal = 0;    // token 320: brake pressure
    double parking_brake = 0;  // token 323
    double flaps = 0;          // flap angle, degrees
    double gear = 0;           // token 333: landing-gear position, 0 to 16383
    std::uint32_t tick = 0;    // the host's tick counter
};

RedPumpHost read_red_pump_host();

// Motor speed: up 1 a step to 30 with the switch on and the stand-by bus live, held
// without the bus, down 1 a step to 0 with the switch at "OFF".
void spin_red_pump(Hyd& h, const Elec& e);
// Heavy braking on the ground without the parking brake: one pressure drop per pedal
// application.
void detect_brake_demand(Hyd& h, const RedPumpHost& host);
// Whether the emergency flaps move: two samples of the flap angle 30 ticks apart while
// the emergency flap lever is out of "HOLD", at tick `now`. Runs only while the pump runs.
void check_emergency_flaps(Hyd& h, double flaps, std::uint32_t now);
// The pump's pressure and state for one update, the flap check included.
void ramp_red_pump(Hyd& h, const RedPumpHost& host);
// The red pump lamp: the pump switched on and short of its pressure.
bool red_pump_lamp(const Hyd& h, const Elec& e);

// Motor speed, brake demand, then the ramp.
void update_red_pump(Hyd& h, const Elec& e, const RedPumpHost& host);

}  // namespace acpx
