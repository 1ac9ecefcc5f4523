// The DC network as plain functions over SystemsState: the batteries and their two clocks,
// the generators, the generators and battery buses, the distribution panels, the radio
// supplies, the essential DC supply, the DC voltmeter and the ground power unit. The
// gauges of the electrical panel call them in this order on every update; tests call
// them directly.
#pragma once

#include "module/state.h"

namespace acpx {

// What the DC network reads of the host in one update.
struct DcHostReadings {
    double on_ground = 0;       // token 60: exactly 1.0 on the ground, 0.0 in flight
    double generators_off = 0;  // token 279: the integer 1 takes both generators off line
    double velocity_x = 0;      // token 551
    double velocity_z = 0;      // token 552
    double time = 0;            // token 604, seconds
    double radio_altitude = 0;  // token 614, metres
    double n2_left = 0;         // token 625, percent
    double n2_right = 0;        // token 644, percent
};

DcHostReadings read_dc_host();

// ---- Ground power, run by the master switch gauge ------------------------------------

// Permission, connection (a request that cannot be met is dropped) and DC ground power.
void update_ground_power(SystemsState& s, const DcHostReadings& host);
// Tells other aircraft components through "airport_extpwr_connected" whether a ground
// power unit is connected; only while parked or within 2 m of the ground.
void ground_power_handshake(const SystemsState& s, const DcHostReadings& host);

// ---- The network, run by the battery bus gauge ---------------------------------------

// Battery connection, capacity, current and charge, and the battery ammeters.
void update_batteries(SystemsState& s, double host_time);
// Everything after the batteries: generators, ammeters, buses, panels, radios, essential
// DC and the voltmeter. Reads the battery state written by update_batteries.
void update_dc_supplies(SystemsState& s, const DcHostReadings& host);

inline void update_dc_network(SystemsState& s, const DcHostReadings& host) {
    update_batteries(s, host.time);
    update_dc_supplies(s, host);
}

// Brings the host's own battery, gyro-platform and generator switches in line with the
// aircraft's, once after loading; once all five read 1.0 they are never touched again.
void push_host_switches(SystemsState& s);

}  // namespace acpx
