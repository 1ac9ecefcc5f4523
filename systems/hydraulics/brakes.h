// The brake circuits: the normal brakes on GREEN and the stand-by brakes on RED. Each
// circuit shows its supply and the left and right brake pressures, which follow the
// host's pedals, or its parking brake while that is set, on the ground with their supply
// up; in the air, or with the parking brake forced for lack of pressure, they read 0, and
// without their bus they hold. The normal gauge also plays the wheel-brake noise.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// What the brake gauges read of the host in one update.
struct BrakesHost {
    double on_ground = 0;      // exactly 1.0 on the ground, exactly 0.0 airborne
    double airspeed = 0;       // indicated, knots
    Pair<double> pedal{};      // tokens 320 and 321: brake pedal pressure, host units
    double parking_brake = 0;  // token 323: parking brake, host units
};

BrakesHost read_brakes_host();

// A host brake value in psi: a twentieth of it, in whole psi, held to 0..65535 (a value
// that is not a number gives 0).
std::uint16_t brake_psi(double host_value);

// One update of each circuit.
void update_normal_brakes(Hyd& h, const Elec& e, const BrakesHost& host);
void update_standby_brakes(Hyd& h, const Elec& e, const Airframe& a, const BrakesHost& host);

// The wheel-brake noise: rolling at 30 kt or more on the ground, the parking brake fully
// off, more than 1000 on either pedal.
bool brake_noise(const BrakesHost& host);

}  // namespace acpx
