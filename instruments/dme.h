// The DME distance readouts: which distance a readout shows, and its three digit drums
// turning like an odometer. The hundreds drum rolls to the next digit while the distance
// passes the last mile of its hundred (100k + 99 to 100k + 100), the tens drum while the
// units pass from 9 to 10, and the units drum shows the miles and their tenths.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// What a readout shows: the distance of its receiver, or none (the dark bar).
struct DmeReading {
    double distance = 0;
    bool no_signal = false;
};

// A distance is shown when the host gives one (0 or more, and finite: an infinite distance
// is none), the receiver is supplied with its selector at 2 or more, and the gyro platform
// is supplied.
DmeReading dme_reading(double host_distance, const Elec& elec, const Radio& radio, Side receiver);

// The readout's drums: the parts of the distance the drums turn from, and the drum values
// between two whole digits (kept while the instruments are unsupplied).
struct DmeDrums {
    double hundreds_part = 0, tens_part = 0, units = 0;  // D / 100, the tens with their fraction, the units
    double hundreds = 0, tens = 0;                       // the drums while rolling
};

// The drums set to a distance (only while instrument AC and the gyro platform are supplied).
void set_dme_drums(DmeDrums& drums, double distance);

// The drum values drawn: 0 to 10, 10 being the second 0 of the strip.
double dme_hundreds_drum(const DmeDrums& drums);
double dme_tens_drum(const DmeDrums& drums);
double dme_units_drum(const DmeDrums& drums);

}  // namespace acpx
