// Normal and stand-by brake circuits.
// Owns: hyd.norm_brake_accumulator, norm_brake_pressure, standby_brake_accumulator,
// standby_brake_pressure.
// Reads: hyd.green_pressure, red_pressure, parking_brake_forced; elec.dc_bus_powered,
// standby_bus_powered; airframe.parking_brake_lever; on the ground, the airspeed; tokens
// 320, 321, 323.
#include "systems/hydraulics/brakes.h"

#include "module/aircraft.h"
#include "module/host.h"

namespace acpx {

namespace {

constexpr double kParkingBrakeSet = 0.1;         // token 323 above this: the parking brake holds
constexpr std::uint16_t kBrakesSupplied = 1400;  // GREEN above this works the normal brakes
constexpr std::uint16_t kRedSupplies = 1400;     // RED above this works the stand-by brakes
constexpr double kNoiseSpeed = 30, kNoisePedal = 1000;

bool airborne(const BrakesHost& host) { return host.on_ground == 0.0; }

void set_both(Pair<std::uint16_t>& pressure, std::uint16_t value) {
    for (Side side : kSides) pressure[side] = value;
}

void follow_pedals(Pair<std::uint16_t>& pressure, const BrakesHost& host) {
    for (Side side : kSides) pressure[side] = brake_psi(host.pedal[side]);
}

// Parking brake set: both sides at its pressure. Returns whether it was.
bool hold_parking_brake(Pair<std::uint16_t>& pressure, const BrakesHost& host) {
    if (!(host.parking_brake > kParkingBrakeSet)) return false;
    set_both(pressure, brake_psi(host.parking_brake));
    return true;
}

}  // namespace

BrakesHost read_brakes_host() {
    return {.on_ground = on_ground(),
            .airspeed = indicated_airspeed(),
            .pedal = pair(token<320>(), token<321>()),
            .parking_brake = token<323>()};
}

std::uint16_t brake_psi(double host_value) { return to_int<std::uint16_t>(host_value / 20.0); }

void update_normal_brakes(Hyd& h, const Elec& e, const BrakesHost& host) {
    h.norm_brake_accumulator = h.green_pressure;
    Pair<std::uint16_t>& pressure = h.norm_brake_pressure;
    if (airborne(host) || h.parking_brake_forced == 1) {
        set_both(pressure, 0);
    } else if (is_exactly_one(host.on_ground) && e.dc_bus_powered == 1) {
        if (h.green_pressure <= kBrakesSupplied)
            set_both(pressure, 0);
        else if (!hold_parking_brake(pressure, host))
            follow_pedals(pressure, host);
    }
}

void update_standby_brakes(Hyd& h, const Elec& e, const Airframe& a, const BrakesHost& host) {
    h.standby_brake_accumulator = h.red_pressure;
    Pair<std::uint16_t>& pressure = h.standby_brake_pressure;
    if (airborne(host) || h.parking_brake_forced == 1) {
        set_both(pressure, 0);
    } else if (is_exactly_one(host.on_ground) && e.standby_bus_powered == 1) {
        if (hold_parking_brake(pressure, host)) return;
        // The pedals work the stand-by brakes with RED up, when the parking brake lever is
        // out of its released notch or GREEN is too low for the normal brakes (at 1400 or
        // less, so that one circuit or the other always answers the pedals).
        if (h.red_pressure > kRedSupplies && (a.parking_brake_lever >= 1 || h.green_pressure <= kBrakesSupplied))
            follow_pedals(pressure, host);
        else
            set_both(pressure, 0);
    }
}

bool brake_noise(const BrakesHost& host) {
    return is_exactly_one(host.on_ground) && host.parking_brake == 0.0 && host.airspeed >= kNoiseSpeed &&
           (host.pedal[Side::left] > kNoisePedal || host.pedal[Side::right] > kNoisePedal);
}

}  // namespace acpx
