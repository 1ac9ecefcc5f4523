// The generator protection rules: breakers, "OVERHEAT" lamps, "RESET" and the "TRIPPED"
// lamps.
// Owns: elec.gen_fault, gen1_tripped, gen2_tripped (and clears overheat_test1/2,
// tripped_test1/2); failures.gen1_failed, gen2_failed from 1 to 2.
// Reads: elec.gen1_switch, gen2_switch, breaker_reset_switch, dc_bus_powered.
#include "systems/electrical/breakers.h"

namespace acpx {

Pair<bool> update_breakers(Elec& e, Failures& failures) {
    for (Side side : kSides) {
        if (breaker_on(e, side)) continue;
        if (failures.gen_failed[side] == 1) failures.gen_failed[side] = 2;
        e.overheat_test[side] = 0;
        e.gen_fault = 0;
    }
    Pair<bool> lit = pair(false, false);
    for (Side side : kSides) {
        lit[side] = e.dc_bus_powered == 1 && (e.overheat_test[side] == 1 || failures.gen_failed[side] == 1);
        if (lit[side]) e.gen_fault = 1;
    }
    return lit;
}

void hold_reset_switch(std::int8_t& reset_switch, int direction) {
    const int side = direction < 0 ? -1 : 1;
    if (reset_switch == 0) reset_switch = static_cast<std::int8_t>(10 * side);
    const int from_centre = reset_switch * side;
    if (from_centre >= 1 && from_centre <= 10) reset_switch = static_cast<std::int8_t>(reset_switch + 2 * side);
}

namespace {

// The side the RESET lever is held to, if any.
bool held_to(ResetLever lever, Side side) {
    return lever == (side == Side::left ? ResetLever::left : ResetLever::right);
}

bool tripped_lamp(Elec& e, const Failures& failures, Side side) {
    if (e.dc_bus_powered != 1) return false;
    if (e.tripped_test[side] == 1) return true;
    if (failures.gen_failed[side] == 1) {
        e.gen_fault = 1;
        e.gen_tripped[side] = 2;
        return true;
    }
    return e.gen_tripped[side] == 2;
}

}  // namespace

Pair<bool> update_reset_panel(Elec& e, const Failures& failures) {
    std::int8_t& reset_switch = e.breaker_reset_switch;
    if (reset_switch > 0) --reset_switch;
    if (reset_switch < 0) ++reset_switch;
    const ResetLever lever = reset_lever(reset_switch);
    for (Side side : kSides) {
        if (!held_to(lever, side)) continue;
        e.tripped_test[side] = 0;
        e.gen_tripped[side] = 0;
        e.gen_fault = 0;
    }
    Pair<bool> lit = pair(false, false);
    for (Side side : kSides) lit[side] = tripped_lamp(e, failures, side);
    return lit;
}

}  // namespace acpx
