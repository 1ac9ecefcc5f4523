// The DC network as plain functions over the electrical record: the batteries and their
// two clocks, the generators, the generators and battery buses, the distribution panels,
// the radio supplies, the essential DC supply, the DC voltmeter and the ground power
// unit. The gauges of the electrical panel call them in this order on every update; tests
// call them directly.
#pragma once

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// What the DC network reads of the host in one update.
struct DcHostReadings {
    double on_ground = 0;       // exactly 1.0 on the ground, 0.0 in flight
    double generators_off = 0;  // token 279: the integer 1 takes both generators off line
    double velocity_x = 0;      // token 551
    double velocity_z = 0;      // token 552
    double time = 0;            // token 604, seconds
    double radio_altitude = 0;  // token 614, metres
    Pair<double> n2 = {};       // each engine's N2, percent
};

DcHostReadings read_dc_host();

// ---- Ground power, run by the master switch gauge ------------------------------------

// Permission, connection (a request that cannot be met is dropped) and DC ground power.
void update_ground_power(Elec& e, const DcHostReadings& host);
// Tells other aircraft components through "airport_extpwr_connected" whether a ground
// power unit is connected; only while parked or within 2 m of the ground.
void ground_power_handshake(const Elec& e, const DcHostReadings& host);

// ---- The network, run by the battery bus gauge ---------------------------------------

// Battery connection, capacity, current and charge, and the battery ammeters; reads
// which starters run.
void update_batteries(Elec& e, const Eng& eng, double host_time);
// Everything after the batteries: generators, ammeters, buses, panels, radios, essential
// DC and the voltmeter. Reads the battery state written by update_batteries, each
// engine's HP cock and each generator's failure.
void update_dc_supplies(Elec& e, const Pair<std::uint8_t>& hp_cock, const Failures& failures,
                        const DcHostReadings& host);

// The whole network in the order of one update, each part given the records it reads.
void update_dc_network(SystemsState& s, const DcHostReadings& host);

// The host's own electrical switches, each 1.0 while on (tokens 364, 363, 740, 565, 575).
struct HostSwitches {
    double battery = 0, master = 0, gyro = 0;
    Pair<double> generator = {};
};

HostSwitches read_host_switches();

// Brings the host's own battery, gyro-platform and generator switches in line with the
// aircraft's, once after loading; once all five read 1.0 they are never touched again.
void push_host_switches(Elec& e, const HostSwitches& host);

}  // namespace acpx
