/*
 * Moves the bleed master valves and pack valves a step per gauge update and keeps the
 * excess-temperature warning, on state the caller passes in. Clicks write switches and guards, and
 * later updates move the valves after them. The sides meet in pack_ground_state, written by the
 * left pack step and read by both, and in excess_temp_lit, which the light step sets, a closed
 * switch clears and the chime step reads. A side's clearing must run before its light step.
 */
#include "systems/air/valves.h"

#include "module/host.h"
#include "module/switches.h"
#include "sound/player.h"

namespace acpx {

void step_bleed_available(Air& air, Side side, double n2) { air.bleed_available[side] = flag(n2 >= kBleedN2); }

void step_master_valve(Air& air, Side side, bool dc_powered) {
    if (!dc_powered) return;
    std::uint8_t& valve = air.master_valve[side];
    // The test at 2 stops the unsigned value from wrapping below 0: 100 closes in 50 updates, and
    // 1 goes straight to 0.
    if (air.master_switch[side] == 0)
        valve = valve <= 2 ? 0 : static_cast<std::uint8_t>(valve - 2);
    else if (valve < kMasterOpen)
        ++valve;
}

void press_master_lower(Air& air, Side side) {
    if (air.master_guard[side] == 1)
        move_switch(air.master_switch[side], 0);
    else
        air.master_guard[side] = 1;
}

void press_master_upper(Air& air, Side side) {
    // A press that moves the switch ends here, so lowering the guard over it takes a second press.
    if (move_switch(air.master_switch[side], 1)) return;
    if (air.master_guard[side] != 1) return;
    air.master_guard[side] = 0;
    play_once(SoundId::guard);
}

Flow master_flow(const Air& air, Side side, bool dc_powered) {
    if (!dc_powered) return Flow::none;
    if (air.master_valve[side] == 0) return Flow::closed;
    if (air.master_valve[side] == kMasterOpen) return Flow::open;
    return Flow::none;
}

std::uint8_t& pack_switch(Air& air, Side side) {
    return side == Side::left ? air.pack_switch_left : air.pack_switch_right;
}
std::uint8_t pack_switch(const Air& air, Side side) {
    return side == Side::left ? air.pack_switch_left : air.pack_switch_right;
}

namespace {

// From 250 up the valve goes straight to 255, since 254 + 5 would overflow the byte.
void open_by_5(std::uint8_t& valve) { valve = valve < 250 ? static_cast<std::uint8_t>(valve + 5) : kPackOpen; }
void close_by_5(std::uint8_t& valve) { valve = valve > 5 ? static_cast<std::uint8_t>(valve - 5) : 0; }
void open_by_1(std::uint8_t& valve) {
    if (valve < kPackOpen) ++valve;
}
void close_by_1(std::uint8_t& valve) {
    if (valve > 0) --valve;
}

bool take_off_power(double throttle) { return throttle > kTakeOffThrottle; }

}  // namespace

void step_pack_valve(Air& air, Side side, const Eng& eng, const Elec& elec, std::uint8_t startup_step,
                     const PackReadings& host) {
    std::uint8_t& valve = air.pack_valve[side];
    const bool dc = elec.dc_bus_powered == 1;
    const bool cock_open = eng.hp_cock[side] == 1;
    const bool owns_state = side == Side::left;

    if (is_exactly_one(host.on_ground) && dc) {
        // Below 25 knots the state is normal before the tests below, so a slow arrival skips the
        // landing closing. At 120 knots the first update turns airborne into landed, and later
        // ones close by 5.
        if (owns_state && host.airspeed < kTaxiSpeed) air.pack_ground_state = kPackNormal;
        if (air.pack_ground_state == kPackAirborne) {
            // The first update on the ground after flight: the left gauge decides whether
            // the aircraft has landed fast; nothing moves yet.
            if (owns_state) air.pack_ground_state = kPackLanded;
        } else if (air.pack_ground_state == kPackLanded) {
            close_by_5(valve);
        } else if (pack_switch(air, side) == 1 && cock_open && !take_off_power(host.throttle)) {
            open_by_5(valve);
        } else {
            close_by_5(valve);
        }
        return;
    }

    // Also reached on the ground without DC: the state turns airborne, but the next line leaves
    // the valve where it is.
    if (owns_state) air.pack_ground_state = kPackAirborne;
    if (!dc || startup_step <= 10) return;
    if (!cock_open || take_off_power(host.throttle))
        close_by_5(valve);
    else if (pack_switch(air, side) == 0)
        close_by_1(valve);
    else
        open_by_1(valve);
}

void clear_excess_on_closed_switch(Air& air, Side side) {
    if (pack_switch(air, side) != 0) return;
    air.excess_temp[side] = 0;
    // The other side's light, still lit, keeps the warning standing.
    if (air.excess_temp[other(side)] == 0) air.excess_temp_lit = 0;
}

bool step_excess_light(Air& air, Side side, bool dc_powered) {
    const bool lit = dc_powered && air.excess_temp[side] >= 1;
    // Losing DC darkens the light but leaves this mark set, so the chime request stands.
    if (lit) air.excess_temp_lit = 1;
    return lit;
}

void press_excess_temp(Air& air, Side side) { air.excess_temp[side] = 2; }

void step_excess_temp_chime(Air& air, Warn& warn, bool dc_powered) {
    constexpr std::uint8_t kExcessTempChime = 15;
    if (air.excess_temp_lit == 1) {
        if (air.excess_temp_chime == 0 && dc_powered) air.excess_temp_chime = 1;
        return;
    }
    air.excess_temp_chime = 0;
    // Only this warning's own lock is released; another holder's number stays.
    if (warn.chime_lock == kExcessTempChime) warn.chime_lock = 0;
}

}  // namespace acpx
