// GREEN and BLUE reservoir contents: the contents needles, the low-level lamps and their
// tests, and the green contents, which follow the landing-gear position and the leak and
// loss failures. The contents gauge runs these in order every update; tests call them
// directly.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// What the contents read of the host in one update.
struct ReservoirHost {
    double gear = 0;      // token 333: landing-gear position, 0 to 16383
    double flaps = 0;     // flap angle, degrees
    double airbrake = 0;  // token 326: left airbrake position, 0 to 16383
};

ReservoirHost read_reservoir_host();

// The needles follow the contents while their supplies are live (green on essential DC,
// blue on the AC gauges supply) and stay where they are otherwise.
void update_contents_shown(Hyd& h, const Elec& e);

// The low-level lamps, lit below 20 or while their test is latched, on essential DC.
void update_low_level_lamps(Hyd& h, const Elec& e);

// What the gear position adds to the green contents: 0 with the gear up (below 3000), 10
// with it down (above 12000), in proportion in between.
int gear_contents(double gear);

// Green contents for this update. A running leak takes 3 off its own level each time the
// flaps extend more than a degree beyond the angle of its last step; airbrakes out, or a
// leak level below 15, leave 15.
void update_green_contents(Hyd& h, const Failures& f, const ReservoirHost& host);

}  // namespace acpx
