/*
 * Works out, one update at a time, the heaters, anti-ice valves, ice detection, wing temperatures
 * and lights from the aircraft state and the host readings passed in. Nothing here sends to the
 * host: functions that want a change return an event for the caller to send, empty when the host
 * already agrees. The valve steps write the openings that the lights, the ice detector and the
 * wing heating tests then read, and those tests decide which way the temperature steps go. Rates
 * are per call, so each stepping function expects one call an update.
 */
#include "systems/air/ice_protection.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"
#include "module/timers.h"

namespace acpx {

namespace {

// Used together with is_exactly_one, so a host reading that is neither 0 nor 1 counts as neither
// off nor on and triggers no event in the tests that use the pair.
bool exactly_zero(double host_value) { return host_value == 0.0; }

// A valve closing by 2 an update, to its stop.
void close_by_two(std::uint8_t& valve) { valve = valve <= 2 ? 0 : static_cast<std::uint8_t>(valve - 2); }

// One update of a temperature towards its target: `step` while it lies more than `band`
// away, then onto the target.
float towards(float temp, double target, double step, double band) {
    // With target 10, step 0.01 and band 0.1, a temperature of 20 becomes 19.99, and one of 10.05
    // becomes 10. Callers here keep the step below the band, so it cannot overshoot. A NaN
    // temperature fails both comparisons and restarts at the target.
    if (temp < target - band) return to_float(temp + step);
    if (temp > target + band) return to_float(temp - step);
    return to_float(target);
}

}  // namespace

// ---- Probe and windshield heaters ------------------------------------------------------

PitotHeat pitot_heat(const Air& air, const Elec& elec, double host_pitot_heat, double host_failure) {
    // A failure reading other than 0 blocks both events and keeps the lights out.
    const bool failure_clear = exactly_zero(host_failure);
    if (air.heater_switch1 == 1 && elec.dc_bus_powered == 1 && failure_clear) {
        // The lights come on once the host reports its pitot heat on.
        if (exactly_zero(host_pitot_heat)) return {.send = {kPitotHeatOn, 0}, .captain_lights = false};
        return {.send = {}, .captain_lights = true};
    }
    if (is_exactly_one(host_pitot_heat) && failure_clear) return {.send = {kPitotHeatOff, 0}, .captain_lights = false};
    return {.send = {}, .captain_lights = false};
}

bool first_officer_heater_lights(const Air& air, const Elec& elec) {
    return air.heater_switch2 == 1 && elec.pp4_powered[Side::right] == 1;
}

bool detector_heater_lit(const Air& air, const Elec& elec) {
    return air.heater_switch3 == 1 && elec.gen_bus_powered == 1;
}

bool windshield_lights(std::uint8_t position, const Elec& elec) {
    return (position == 1 || position == 2) && elec.gen_bus_powered == 1 && elec.ac_main_powered[Side::right] == 1;
}

// ---- Engine nacelle anti-icing -----------------------------------------------------------

HostEvent step_engine_anti_ice(Air& air, const Elec& elec, Side side, double host_anti_ice) {
    // The valve opens by 1 a call and closes by 2. Closing needs DC power as well, but switching
    // the host off does not: a dead bus freezes the valve and still withdraws the host's anti-ice.
    std::uint8_t& valve = air.engine_antiice_valve[side];
    const bool dc = elec.dc_bus_powered == 1;
    const bool host_on = is_exactly_one(host_anti_ice);
    const HostEvent off{kEngineAntiIceEvent[side], 0};
    if (air.engine_antiice_switch[side] == 0) {
        if (dc) close_by_two(valve);
        return host_on ? off : HostEvent{};
    }
    if (!dc) return host_on ? off : HostEvent{};  // the valve stays where it is
    // No event goes out while the valve is opening, whatever the host reports. The host is
    // switched on at the earliest on the call after the valve reaches its stop.
    if (valve < kValveFullyOpen) {
        ++valve;
        return {};
    }
    // Losing the master valve or the bleed air leaves this valve open but switches the host off.
    if (air.master_valve[side] == 100 && air.bleed_available[side] == 1)
        return exactly_zero(host_anti_ice) ? HostEvent{kEngineAntiIceEvent[side], 1} : HostEvent{};
    return host_on ? off : HostEvent{};
}

bool engine_capacity_light(const Air& air, const Elec& elec) {
    // The openings are added as int, so two byte values cannot wrap. Valves at 60 and 40 are
    // enough for the light, as is one at 100 with the other closed.
    const int opening = air.engine_antiice_valve[Side::left] + air.engine_antiice_valve[Side::right];
    return air.engine_antiice_capacity == 1 && elec.dc_bus_powered == 1 && opening >= 100;
}

bool half_capacity_light(Air& air, const Elec& elec, Side side, double throttle) {
    std::uint8_t& test = air.half_capacity_test[side];
    // Counted down before it is tested, and without DC power too: a counter of 5 lights the lamp
    // for four calls, at 4, 3, 2 and 1.
    if (test > 0) --test;
    if (elec.dc_bus_powered != 1) return false;
    return test >= 1 ||
           (air.engine_antiice_valve[side] == kValveFullyOpen && (air.engine_antiice_capacity == 1 || throttle > 0.95));
}

// ---- Ice detector ------------------------------------------------------------------------

bool icing_conditions(const IceOutside& outside) {
    // A token of 0.0078125 gives 2, which still counts as icing, while exactly -5 does not. Both
    // altitude limits are exclusive.
    const double tat = outside.tat_token * 256;
    return tat > -5 && tat <= 2 && outside.altitude > 500 && outside.altitude < 5000 && exactly_zero(outside.on_ground);
}

bool run_ice_detector(Air& air, Warn& warn, const Elec& elec, const IceOutside& outside, std::uint32_t now) {
    const bool dc = elec.dc_bus_powered == 1;
    const auto& valve = air.engine_antiice_valve;
    const auto& sw = air.engine_antiice_switch;
    const bool icing = icing_conditions(outside);
    air.icing_conditions = flag(icing);
    if (icing && dc) {
        // The light needs a valve that is fully closed, whereas the detection flag needs only a
        // switch that is off.
        if (valve[Side::left] == 0 || valve[Side::right] == 0) air.ice_light = 1;
        air.engine_ice_detected = flag(sw[Side::left] == 0 || sw[Side::right] == 0);
    } else {
        air.engine_ice_detected = 0;
        // The light is set up to 2 degrees but cleared only from 3, or on the ground, so a
        // temperature hovering around the limit does not make it flicker.
        if (outside.tat_token * 256 >= 3 || is_exactly_one(outside.on_ground)) air.ice_light = 0;
    }
    if (air.ice_light == 0) air.engine_ice_detected = 0;
    // Taken before the timer below can clear the light, so the lamp goes out one update after the
    // deadline passes.
    const bool lamp = dc && air.ice_light == 1;

    // The armed flag lets the deadline be set once per lighting; without it each update would push
    // the deadline further away and the light would never time out.
    if (air.ice_light_armed == 0 && air.ice_light == 1 &&
        (valve[Side::left] == kValveFullyOpen || valve[Side::right] == kValveFullyOpen)) {
        air.ice_light_deadline = end_tick(now, kIceLightTicks);
        air.ice_light_armed = 1;
    }
    if (air.ice_light_armed == 1 && !timer_running(now, air.ice_light_deadline)) {
        air.ice_light = 0;
        air.ice_light_deadline = 0;
        air.ice_light_armed = 0;
    }
    // The chime is asked for only by a detection that still holds once the update is
    // done, and only while the "ICE" warning can light (its supply, PP.31): otherwise the
    // warning would withdraw the request at once and the sequencer chime again on the
    // next update, every update.
    if (air.engine_ice_detected == 1 && elec.pp31_powered == 1 && warn.ice_chime == 0) warn.ice_chime = 1;
    return lamp;
}

// ---- Wing anti-icing -------------------------------------------------------------------

bool wing_valve_supplied(const Elec& elec, Side side) { return elec.pp2_powered[side] == 1; }

// An open wing valve that loses its air, its supply or the airborne condition holds its position;
// it closes only with the switch at 0 and power present. The result is taken after both sides have
// moved, and one side fully open and supplied is enough.
bool step_wing_valves(Air& air, const Elec& elec, double on_ground) {
    const bool airborne = exactly_zero(on_ground);
    for (Side side : kSides) {
        std::uint8_t& valve = air.wing_antiice_valve[side];
        const bool supplied = wing_valve_supplied(elec, side);
        if (air.wing_antiice_switch[side] == 0) {
            if (supplied) close_by_two(valve);
        } else if (airborne && air.master_valve[side] == 100 && air.bleed_available[side] == 1 && supplied &&
                   valve < kValveFullyOpen) {
            ++valve;
        }
    }
    for (Side side : kSides)
        if (air.wing_antiice_valve[side] == kValveFullyOpen && wing_valve_supplied(elec, side)) return true;
    return false;
}

HostEvent structural_deicing(bool wanted, double host_deicing) {
    // The event is a toggle, so it may go out only while the host disagrees; sent again after
    // that, it would undo itself.
    const bool toggle = wanted ? exactly_zero(host_deicing) : host_deicing > 0;
    return toggle ? HostEvent{kStructuralDeicingToggle, 0} : HostEvent{};
}

bool wing_capacity_light(const Air& air, const Elec& elec) {
    return air.wing_capacity == 2 && elec.pp2_powered[Side::left] == 1;
}

// From off or auto, a positive direction sets 10 and then adds 2, giving 12. Further calls wait
// until spring_leading_edge has brought the mode back to 10 and then lift it to 12 again. A mode
// held the other way is left alone. The result is true only on leaving off or auto.
bool hold_leading_edge(Air& air, int direction) {
    std::int8_t& mode = air.leading_edge_mode;
    const int sign = direction < 0 ? -1 : 1;
    const bool moved = mode == kLeadingEdgeOff || mode == kLeadingEdgeAuto;
    if (moved) mode = static_cast<std::int8_t>(10 * sign);
    if (sign * mode >= 1 && sign * mode <= 10) mode = static_cast<std::int8_t>(mode + 2 * sign);
    return moved;
}

void spring_leading_edge(Air& air) {
    std::int8_t& mode = air.leading_edge_mode;
    if (mode == kLeadingEdgeOff || mode == kLeadingEdgeAuto) return;
    mode = static_cast<std::int8_t>(mode > 0 ? mode - 1 : mode + 1);
}

// Bleed air and a fully open valve must be on the same side; one from each does not heat the duct.
bool wing_duct_heated(const Air& air, const Elec& elec) {
    bool bleed_through = false;
    for (Side side : kSides)
        bleed_through |= air.bleed_available[side] == 1 && air.wing_antiice_valve[side] == kValveFullyOpen;
    return bleed_through && elec.standby_bus_powered == 1 && elec.ac_main_powered[Side::right] == 1;
}

float step_wing_duct_temp(float temp, bool heated, double oat) {
    // From 198.9 the duct goes to 199.15 and then straight to 200, where it stays while heated.
    if (heated) return temp < 199 ? temp + 0.25f : 200.0f;
    return towards(temp, oat, 0.01, 0.1);
}

std::int16_t shown_wing_duct_temp(float temp, bool standby_powered) {
    if (!standby_powered || std::isnan(temp)) return -20;
    return std::clamp(to_int<std::int16_t>(temp), std::int16_t{-20}, std::int16_t{270});
}

// Unlike the duct, this follows the left side alone.
bool wing_heated(const Air& air, const Elec& elec) {
    return elec.standby_bus_powered == 1 && elec.ac_main_powered[Side::right] == 1 &&
           air.bleed_available[Side::left] == 1 && air.wing_antiice_valve[Side::left] == kValveFullyOpen;
}

// Heating moves 0.005 a call towards 50, five times as fast as the cooling towards the outside
// temperature.
float step_wing_temp(float temp, bool heated, double tat) {
    if (heated) return towards(temp, 50, 0.005, 0.01);
    return towards(temp, tat, 0.001, 0.01);
}

float shown_wing_temp(float temp, bool standby_powered) {
    // NaN is tested first because std::clamp would hand it back unchanged.
    if (!standby_powered || std::isnan(temp)) return -50;
    return std::clamp(temp, -50.0f, 150.0f);
}

// Needs the stored temperature, not the shown one, which stops at -20 and could never meet the
// lower limit.
bool duct_warning(const Elec& elec, float duct_temp) {
    return elec.dc_bus_powered == 1 && (duct_temp > 230 || duct_temp < -50);
}

}  // namespace acpx
