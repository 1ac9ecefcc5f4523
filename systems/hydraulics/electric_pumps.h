// YELLOW and RED: the electric pumps. The two yellow pumps run when the servo panel
// commands them and charge their system to 2500 psi; with GREEN low they cycle between
// 2000 and their peak, and a stopped pump whose selector is at its "OFF" keeps 500 psi.
// The red emergency pump's motor spins up on the stand-by bus; it recharges after heavy
// braking and holds 1500 psi while the emergency gear runs, 1000 while the emergency
// flaps move, 2500 otherwise. The pump gauges run these in order every update; tests call
// them directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state.h"

namespace acpx {

// ---- YELLOW ------------------------------------------------------------------------

struct YellowPumpFields {
    std::uint8_t Hyd::*on;  // the servo panel's command: runs at 1 only
    std::uint16_t Hyd::*contents;
    std::uint16_t Hyd::*pressure;
    std::uint8_t Hyd::*state;  // 0 stopped, 1 running, 2 bleeding down
    std::uint8_t Hyd::*settled;
    std::uint8_t holding_selector;  // hyd.servo_selector at this pump's "OFF"
};

inline constexpr std::array<YellowPumpFields, 2> kYellowPumps = {{
    {&Hyd::yellow_pump1_on, &Hyd::yellow1_level, &Hyd::yellow_pump1_pressure, &Hyd::yellow_pump1_state,
     &Hyd::yellow_pump1_settled, 3},
    {&Hyd::yellow_pump2_on, &Hyd::yellow2_level, &Hyd::yellow_pump2_pressure, &Hyd::yellow_pump2_state,
     &Hyd::yellow_pump2_settled, 1},
}};

// One yellow pump for one update.
void ramp_yellow_pump(SystemsState& s, const YellowPumpFields& pump);
// Both pumps, then hyd.yellow_pressure.
void update_yellow_pumps(SystemsState& s);
// The yellow pump lamp: a pump still charging the system, on the stand-by bus.
bool yellow_pump_lamp(const SystemsState& s);

// ---- RED ---------------------------------------------------------------------------

// What the red pump reads of the host in one update.
struct RedPumpHost {
    double on_ground = 0;      // token 60: exactly 1.0 on the ground
    double brake_pedal = 0;    // token 320: brake pressure
    double parking_brake = 0;  // token 323
    double flaps = 0;          // token 907: flap angle, degrees
    double gear = 0;           // token 333: landing-gear position, 0 to 16383
};

RedPumpHost read_red_pump_host();

// Motor speed: up 1 a step to 30 with the switch on and the stand-by bus live, held
// without the bus, down 1 a step to 0 with the switch at "OFF".
void spin_red_pump(SystemsState& s);
// Heavy braking on the ground without the parking brake: one pressure drop per pedal
// application.
void detect_brake_demand(Hyd& h, const RedPumpHost& host);
// Whether the emergency flaps move: two samples of the flap angle 30 ticks apart while
// the emergency flap lever is out of "HOLD". Runs only while the pump runs.
void check_emergency_flaps(Hyd& h, double flaps);
// The pump's pressure and state for one update, the flap check included.
void ramp_red_pump(SystemsState& s, const RedPumpHost& host);
// The red pump lamp: the pump switched on and short of its pressure.
bool red_pump_lamp(const SystemsState& s);

// Motor speed, brake demand, then the ramp.
void update_red_pump(SystemsState& s, const RedPumpHost& host);

}  // namespace acpx
