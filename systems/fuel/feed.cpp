// The fuel feed: pumps, feed pressures, the engines' tank selection and the host valves.
// Owns: fuel.*_pump_*_on, *_low_pressure, pressure_*, engine_draw_*, engine1_tank and
// engine2_tank (written by the gauges through these functions).
// Reads: the pump switches, valves and crossfeed, fuel.*_main_quantity,
// elec.dc_bus_powered and standby_bus_powered.
#include "systems/fuel/feed.h"

#include "module/host.h"

namespace acpx {

namespace {

bool any_pump_running(const Fuel& f, const FeedSide& side) {
    return f.*side.pump_a_on == 1 || f.*side.pump_b_on == 1 || f.*side.pump_c_on == 1 || f.*side.pump_d_on == 1;
}

std::int16_t bleed_down(std::int16_t p, bool engine_draw) {
    const int step = engine_draw ? 10 : 3;
    return static_cast<std::int16_t>(p >= step ? p - step : 0);
}

// The side's pressure after one update; `other_pressure` is the other side's latest.
std::int16_t next_pressure(const Fuel& f, const FeedSide& own, const FeedSide& other, std::int16_t other_pressure) {
    const std::int16_t p = f.*own.pressure;
    const bool draw = f.*own.engine_draw == 1;
    // With no pump of its own, an open crossfeed lets the side take the other's pressure.
    if (f.*other.valve == 1 && f.crossfeed_open == 1 && !any_pump_running(f, own)) return other_pressure;
    if (f.*own.valve != 1) return bleed_down(p, draw);
    if (f.*own.pump_c_on == 1) return static_cast<std::int16_t>(p < 245 ? p + 5 : 250);
    if (!any_pump_running(f, own)) return bleed_down(p, draw);
    if (p <= 240) return static_cast<std::int16_t>(p + 10);
    if (draw) return static_cast<std::int16_t>(p >= 260 ? p - 10 : 250);
    return static_cast<std::int16_t>(p >= 253 ? p - 3 : 250);
}

}  // namespace

void update_pumps(Fuel& f, const FeedSide& side, const Elec& e) {
    const bool dc = e.dc_bus_powered == 1;
    const bool standby = e.standby_bus_powered == 1;
    f.*side.pump_a_on = f.*side.pump_a_switch != 0 && dc ? 1 : 0;

    switch (f.*side.pump_b_selector) {
        case kPumpBOn:
            f.*side.pump_b_on = standby ? 1 : 0;
            break;
        case kPumpBAutomatic:
            f.*side.pump_b_on = f.*side.main_quantity < kLowLevelKg && standby ? 1 : 0;
            break;
        default:
            f.*side.pump_b_on = 0;
            break;
    }

    f.*side.pump_c_on = f.*side.pump_c_switch == 1 && dc ? 1 : 0;

    const bool low = f.*side.pressure <= kLowPressureThreshold;
    if (f.*side.pump_d_switch == 1) {
        if (low)
            f.*side.low_pressure = 1;
        else if (f.*side.pump_d_on == 1)
            f.*side.low_pressure = 0;
        f.*side.pump_d_on = standby ? 1 : 0;
    } else {
        f.*side.pump_d_on = 0;
        f.*side.low_pressure = low ? 1 : 0;
    }
}

bool low_pressure_lamp_lit(const Fuel& f, const FeedSide& side, const Elec& e) {
    return f.*side.low_pressure == 1 && e.standby_bus_powered == 1;
}

bool low_level_lamp_lit(const Fuel& f, const FeedSide& side, const Elec& e) {
    return f.*side.main_quantity < kLowLevelKg && e.dc_bus_powered == 1;
}

std::uint8_t mirror_tank(double selector) {
    for (std::uint8_t t : {kTankOff, kTankLeftMain, kTankRightMain, kTankLeftAux, kTankRightAux})
        if (selector == t) return t;
    return kTankOther;
}

std::uint8_t feed_tank(const Fuel& f, const Elec& e, const EngineFeed& engine, double altitude_ft, double n2) {
    const std::int16_t own_pressure = f.*engine.own.pressure;
    const bool own_valve_open = f.*engine.own.valve == 1;
    const bool suction = altitude_ft < engine.suction_ceiling && n2 >= 20;

    if (f.crossfeed_open == 1 && e.dc_bus_powered == 1 &&
        (!own_valve_open || (own_pressure < kFeedPressureMin && !suction))) {
        if (f.*engine.other.valve != 1 || f.*engine.other.pressure < kFeedPressureMin) return kTankOff;
        // Burn from whichever of its tanks the other engine burns from.
        const std::uint8_t other = f.*engine.other_tank;
        if (other == engine.other_main || other == engine.other_aux) return other;
        return kTankOff;
    }

    if (!own_valve_open) return kTankOff;
    if (own_pressure >= kFeedPressureMin) {
        const bool main_pump = f.*engine.own.pump_b_on + f.*engine.own.pump_c_on >= 1;
        return main_pump ? engine.own_main : engine.own_aux;
    }
    return suction ? engine.own_aux : kTankOff;
}

void select_tank(const Fuel& f, const EngineFeed& engine, std::uint8_t tank) {
    if (f.*engine.tank != tank) send_key_event(engine.select_key_base + tank, 0);
}

void update_feed_pressures(Fuel& f, double n2_engine1, double n2_engine2) {
    const bool cross = f.crossfeed_open == 1;
    f.engine_draw_left = n2_engine1 > 20 || (cross && n2_engine2 > 20) ? 1 : 0;
    f.engine_draw_right = n2_engine2 > 20 || (cross && n2_engine1 > 20) ? 1 : 0;
    f.pressure_left = next_pressure(f, kLeftFeed, kRightFeed, f.pressure_right);
    f.pressure_right = next_pressure(f, kRightFeed, kLeftFeed, f.pressure_left);
}

bool host_valve_needs_toggle(const Fuel& f, const Elec& e, const FeedSide& side, double own_host_valve,
                             double other_host_valve) {
    if (e.dc_bus_powered != 1) return false;
    const bool host_open = is_exactly_one(own_host_valve);
    const bool host_closed = own_host_valve == 0.0;
    if (f.*side.valve == 1) return host_closed;
    if (f.*side.valve != 0) return false;
    if (f.crossfeed_open == 1 && is_exactly_one(other_host_valve)) return host_closed;
    return host_open;
}

}  // namespace acpx
