// The generator protection rules as plain functions over the electrical record: the two
// main circuit breakers with their "OVERHEAT" lamps, and the spring-loaded "RESET" switch
// with the two "TRIPPED" lamps. Both panels raise and clear elec.gen_fault, the electrical
// failure warning. The breaker panel's gauges (breaker_panel.cpp) call them on every
// update; tests call them directly.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- Main circuit breakers ---------------------------------------------------------

// A breaker at any value but 1 is "OFF" (the generator stays off line, dc_network.cpp).
constexpr bool breaker_on(const Elec& e, Side side) { return e.gen_switch[side] == 1; }

// One update of the breaker panel. A breaker "OFF" turns its generator's failure from 1
// into 2 (switched off, it stays off line), cancels its lamp test and clears the fault
// flag; then each "OVERHEAT" lamp lights on essential DC while its test is latched or
// its generator has failed, and sets the fault flag. Returns the lamps lit.
Pair<bool> update_breakers(Elec& e, Failures& failures);

// ---- "RESET" and the "TRIPPED" lamps ---------------------------------------------------

// Where the RESET lever stands: held to the left, centred, held to the right.
enum class ResetLever : std::uint8_t { left, centre, right };

constexpr ResetLever reset_lever(std::int8_t reset_switch) {
    return reset_switch < 0 ? ResetLever::left : reset_switch > 0 ? ResetLever::right : ResetLever::centre;
}

// A click or a repeat on one side of the RESET switch (-1 left, +1 right): from the centre
// it jumps to 10 that side; then, while it lies from 1 to 10 that side, it goes 2 further.
// Held, it thus stays between 10 and 12 from the centre; let go, updates spring it back.
void hold_reset_switch(std::int8_t& reset_switch, int direction);

// One update of the reset panel: the switch springs back one step; held to a side, it
// cancels that side's lamp test and "TRIPPED" latch and clears the fault flag; then each
// "TRIPPED" lamp, on essential DC, lights for its latched test, or for its generator's
// failure (latching it and setting the fault flag), or for its latch. Returns the lamps
// lit.
Pair<bool> update_reset_panel(Elec& e, const Failures& failures);

}  // namespace acpx
