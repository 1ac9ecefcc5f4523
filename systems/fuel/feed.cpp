// The fuel feed: pumps, feed pressures, the engines' tank selection and the host valves.
// Owns: fuel.pump_*_on, low_pressure, pressure, engine_draw (written by the gauges
// through these functions).
// Reads: the pump switches, valves and crossfeed, fuel.engine_tank, main_quantity;
// elec.dc_bus_powered and standby_bus_powered.
#include "systems/fuel/feed.h"

#include "module/host.h"

namespace acpx {

namespace {

// Judges by the running flags update_pumps leaves, not by the switches, so a pump switched on
// without its supply counts as stopped.
bool any_pump_running(const Fuel& f, Side side) {
    return f.pump_a_on[side] == 1 || f.pump_b_on[side] == 1 || f.pump_c_on[side] == 1 || f.pump_d_on[side] == 1;
}

// Stops at 0 instead of going negative: a pressure of 7 becomes 0 with draw and 4 without.
std::int16_t bleed_down(std::int16_t p, bool engine_draw) {
    const int step = engine_draw ? 10 : 3;
    return static_cast<std::int16_t>(p >= step ? p - step : 0);
}

// The side's pressure after one update, from the other side's latest.
std::int16_t next_pressure(const Fuel& f, Side own) {
    const Side far = other(own);
    const std::int16_t p = f.pressure[own];
    const bool draw = f.engine_draw[own] == 1;
    // With no pump of its own, an open crossfeed lets the side take the other's pressure.
    if (f.valve[far] == 1 && f.crossfeed_open == 1 && !any_pump_running(f, own)) return f.pressure[far];
    if (f.valve[own] != 1) return bleed_down(p, draw);
    // Pump C is tested before the others, so while it runs the pressure climbs by 5 whatever else
    // runs, and goes straight to 250 from 245 or above.
    if (f.pump_c_on[own] == 1) return static_cast<std::int16_t>(p < 245 ? p + 5 : 250);
    if (!any_pump_running(f, own)) return bleed_down(p, draw);
    if (p <= 240) return static_cast<std::int16_t>(p + 10);
    // Above 240 the pressure settles on 250 without overshoot: 245 goes straight there, while 300
    // comes down by 10, or by 3 without draw.
    if (draw) return static_cast<std::int16_t>(p >= 260 ? p - 10 : 250);
    return static_cast<std::int16_t>(p >= 253 ? p - 3 : 250);
}

}  // namespace

void update_pumps(Fuel& f, Side side, const Elec& e) {
    const bool dc = e.dc_bus_powered == 1;
    const bool standby = e.standby_bus_powered == 1;
    f.pump_a_on[side] = f.pump_a_switch[side] != 0 && dc ? 1 : 0;

    switch (f.pump_b_selector[side]) {
        case kPumpBOn:
            f.pump_b_on[side] = standby ? 1 : 0;
            break;
        case kPumpBAutomatic:
            f.pump_b_on[side] = f.main_quantity[side] < kLowLevelKg && standby ? 1 : 0;
            break;
        default:
            f.pump_b_on[side] = 0;
            break;
    }

    f.pump_c_on[side] = f.pump_c_switch[side] == 1 && dc ? 1 : 0;

    const bool low = f.pressure[side] <= kLowPressureThreshold;
    if (f.pump_d_switch[side] == 1) {
        if (low)
            f.low_pressure[side] = 1;
        else if (f.pump_d_on[side] == 1)
            f.low_pressure[side] = 0;
        // Set after the test above, which needs the previous update's state: at a pressure of 150
        // with pump D just switched on, the low-pressure condition stays as it was and can clear
        // only at the next update.
        f.pump_d_on[side] = standby ? 1 : 0;
    } else {
        f.pump_d_on[side] = 0;
        f.low_pressure[side] = low ? 1 : 0;
    }
}

bool low_pressure_lamp_lit(const Fuel& f, Side side, const Elec& e) {
    return f.low_pressure[side] == 1 && e.standby_bus_powered == 1;
}

bool low_level_lamp_lit(const Fuel& f, Side side, const Elec& e) {
    return f.main_quantity[side] < kLowLevelKg && e.dc_bus_powered == 1;
}

std::uint8_t mirror_tank(double selector) {
    // Only exact values match: 2.0 gives kTankLeftMain, while 1, 2.5 or NaN gives kTankOther,
    // which feed_tank refuses as a crossfeed source.
    for (std::uint8_t t : {kTankOff, kTankLeftMain, kTankRightMain, kTankLeftAux, kTankRightAux})
        if (selector == t) return t;
    return kTankOther;
}

std::uint8_t feed_tank(const Fuel& f, const Elec& e, Side engine, double altitude_ft, double n2) {
    const Side far = other(engine);
    const EngineFeed& own = kEngineFeed[engine];
    const std::int16_t own_pressure = f.pressure[engine];
    const bool own_valve_open = f.valve[engine] == 1;
    const bool suction = altitude_ft < own.suction_ceiling && n2 >= 20;

    // Suction keeps an engine on its own side: with its valve open and the pressure at 40, it
    // turns to the crossfeed only when suction is not available.
    if (f.crossfeed_open == 1 && e.dc_bus_powered == 1 &&
        (!own_valve_open || (own_pressure < kFeedPressureMin && !suction))) {
        if (f.valve[far] != 1 || f.pressure[far] < kFeedPressureMin) return kTankOff;
        // Burn from whichever of its tanks the other engine burns from.
        const std::uint8_t other_tank = f.engine_tank[far];
        // Accepts only the other side's tanks: if that engine is itself burning from this side,
        // the two would feed from each other, so this one gets none.
        if (other_tank == kEngineFeed[far].main_tank || other_tank == kEngineFeed[far].aux_tank) return other_tank;
        return kTankOff;
    }

    if (!own_valve_open) return kTankOff;
    if (own_pressure >= kFeedPressureMin) {
        const bool main_pump = f.pump_b_on[engine] + f.pump_c_on[engine] >= 1;
        return main_pump ? own.main_tank : own.aux_tank;
    }
    return suction ? own.aux_tank : kTankOff;
}

void select_tank(const Fuel& f, Side engine, std::uint8_t tank) {
    // Tank 2 for the left engine sends 0x101A3 + 2 = 0x101A5. The mirror is not written here, so
    // the event repeats on each call until engine_tank changes.
    if (f.engine_tank[engine] != tank) send_key_event(kEngineFeed[engine].select_key_base + tank, 0);
}

void update_feed_pressures(Fuel& f, const Pair<double>& n2) {
    const bool cross = f.crossfeed_open == 1;
    // Through an open crossfeed one engine above 20 % N2 makes both sides draw, so an unpumped
    // side bleeds by 10 instead of 3.
    for (Side s : kSides) f.engine_draw[s] = n2[s] > 20 || (cross && n2[other(s)] > 20) ? 1 : 0;
    // Left first: the right side, taking the left's pressure, takes the one just computed.
    for (Side s : kSides) f.pressure[s] = next_pressure(f, s);
}

bool host_valve_needs_toggle(const Fuel& f, const Elec& e, Side side, double own_host_valve, double other_host_valve) {
    if (e.dc_bus_powered != 1) return false;
    // A host valve part way, say 0.5, is neither open nor closed, so no toggle is sent that could
    // reverse it in mid travel.
    const bool host_open = is_exactly_one(own_host_valve);
    const bool host_closed = own_host_valve == 0.0;
    if (f.valve[side] == 1) return host_closed;
    if (f.valve[side] != 0) return false;
    if (f.crossfeed_open == 1 && is_exactly_one(other_host_valve)) return host_closed;
    return host_open;
}

}  // namespace acpx
