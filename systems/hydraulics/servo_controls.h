// The "SERVO CONTROL" panel and the control-surface indicators. The "YELLOW SELECTOR"
// moves in a gate (centre, the upper and lower "OFF", each "ON" beyond its "OFF") and at
// an "ON" runs one yellow pump once the stand-by bus is live: upper "ON" pump 2, lower
// "ON" pump 1. The low-pressure lamps light with GREEN or BLUE at 1400 psi or less and
// then arm the servo warning for the yellow pump that backs that system; their test
// buttons light them without arming it. The surface indicators show the host's control
// positions on AC gauge power and hold while the controls are frozen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- Selectors -----------------------------------------------------------------------

// One move of a selector: to `to` from either of `from`.
struct SelectorMove {
    std::uint8_t to;
    std::array<std::uint8_t, 2> from;
};
// Moves the selector when it stands at one of the move's positions; no sound.
void move_selector(std::uint8_t& selector, const SelectorMove& move);

// The yellow selector's five areas, in the panel's order: upper "ON", upper "OFF",
// centre, lower "OFF", lower "ON".
constexpr std::array<SelectorMove, 5> kYellowGate = {{
    {2, {1, 1}},  // upper "ON" from upper "OFF"
    {1, {2, 0}},  // upper "OFF" from upper "ON" or the centre
    {0, {1, 3}},  // centre from either "OFF"
    {3, {0, 4}},  // lower "OFF" from the centre or lower "ON"
    {4, {3, 3}},  // lower "ON" from lower "OFF"
}};

// ---- Lamps and the yellow pumps -----------------------------------------------------

// Yellow pump 1 (left) backs GREEN, pump 2 (right) BLUE.
// The low-pressure lamp of the system that yellow pump backs, given that system's
// pressure: lit by its test (the check flag kept) or by the pressure at 1400 or less,
// which sets the pump's check flag; dark, it clears the flag. Stand-by bus only.
bool servo_low_pressure_lamp(Hyd& h, const Elec& e, Side pump, std::uint16_t pressure);

// The pump's command from the selector: at the pump's "ON" it waits (3) for the stand-by
// bus and then runs (1); anywhere else it is off (0).
void command_yellow_pump(Hyd& h, const Elec& e, Side pump);

// ---- Surface indicators ---------------------------------------------------------------

// The surfaces shown follow the host on AC gauge power while the controls are free.
bool surfaces_follow(const Hyd& h, const Elec& e);
// Host control positions (tokens 317, 313, 316) in indicator units.
double elevator_position(double elevator);
double aileron_position(double aileron);
double rudder_position(double rudder);
// The trim tape's position from the host's elevator trim (token 318), with the trim
// correction when the named variable "TRIM_CORR" is exactly 1.0.
double trim_position(double trim, double trim_correction);

}  // namespace acpx
