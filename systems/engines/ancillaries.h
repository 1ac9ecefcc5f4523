// The engine ancillary controls' rules as plain functions: the synchroscope lamp, which
// blinks at a rate set by the difference between the two engines' N1 (slower as they
// come together), and the marker audio switch, which keeps the host's marker beacon
// audio in step with it. The gauges (ancillary_controls.cpp) call these.
#pragma once

#include <cstdint>
#include <optional>

#include "module/state.h"

namespace acpx {

// ---- Synchroscope -------------------------------------------------------------------

// The selector knob's positions, stored as the knob's angle in degrees.
constexpr std::uint8_t kSynchLeft = 150, kSynchOff = 90, kSynchRight = 20;

// The whole percent by which one engine's N1 leads the other's; 0 within 0.1 percent
// (and for values that are not numbers).
int synch_n1_difference(double n1_engine1, double n1_engine2);

// Half a blink in ticks: 23 at a difference of 1 percent, down to 4 at 20 percent and
// beyond.
std::uint8_t synch_half_period(int difference);

// The blink's own state. `phase` and `cycle` step through lit (1), dark (2) and lit
// again; `start` is the tick the current lit period began at.
struct SynchroscopeBlink {
    int difference = 0;
    std::uint8_t half_period = 0;
    std::uint8_t phase = 0;
    std::uint8_t cycle = 0;
    std::uint32_t start = 0;
};

// One update of the lamp, given whether it is shown now; returns whether it is shown
// after. Dark without the DC bus or with the knob at off; with the engines within one
// percent the blink stops and the lamp stays as it is.
bool step_synchroscope(SynchroscopeBlink& blink, bool lamp_shown, const Eng& e, const Elec& el, std::uint32_t tick,
                       double n1_engine1, double n1_engine2);

// ---- Marker audio -------------------------------------------------------------------

// Key event 0x103AE sets the host's marker beacon audio: value 1 on, 0 off.
constexpr std::uint32_t kMarkerAudioEvent = 0x103AE;

// The value to send the host, if any, given whether its marker audio is on (token 881 at
// exactly 1.0): on while the switch is up and the DC bus is live, off otherwise.
std::optional<std::uint32_t> marker_audio_command(const Eng& e, const Elec& el, bool host_audio_on);

}  // namespace acpx
