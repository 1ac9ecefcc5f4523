/*
 * Steps the cockpit's and the cabin's temperatures and switch states, one update at a time. Both
 * zones share the same code: zone_fields bundles references to a zone's fields, so a write through
 * the bundle lands in the Air record itself. A held switch is a countdown topped up by clicks, and
 * the direction it leaves behind steers the zone whenever the mode is not AUTO. Steps are per
 * call, not per second, so the pace depends on how often updates run.
 */
#include "systems/air/temperature.h"

#include <algorithm>

#include "module/host.h"
#include "sound/player.h"

namespace acpx {

ZoneFields zone_fields(Air& air, Zone zone) {
    if (zone == Zone::cockpit)
        return {air.temp_selector_cockpit,
                air.temp_mode_cockpit,
                air.manual_direction_cockpit,
                air.cockpit_temp,
                air.cockpit_duct_temp,
                2,
                3};
    return {air.temp_selector_cabin,
            air.temp_mode_cabin,
            air.manual_direction_cabin,
            air.cabin_temp,
            air.cabin_duct_temp,
            4,
            5};
}

// A first click from AUTO sets 10 and then adds 2, giving 12. Each update takes 1 off, so without
// a repeat the switch reaches OFF after 12 updates. A repeat at 9 gives 11, while at 11 or 12
// nothing is added, so a held mode stays within 1 to 12, clear of AUTO's 100.
void hold_temp_switch(Air& air, Zone zone, bool hot) {
    ZoneFields z = zone_fields(air, zone);
    if (z.mode == kTempOff || z.mode == kTempAuto) {
        play_once(SoundId::click);
        z.mode = 10;
    }
    if (z.mode >= 1 && z.mode <= 10) z.mode = static_cast<std::uint8_t>(z.mode + 2);
    air.last_manual_click = hot ? z.hot : z.cold;
    z.direction = air.last_manual_click;
}

// The OFF test also stops the unsigned value from wrapping from 0 to 255, and AUTO's 100 is a
// position, not a countdown.
void spring_back_temp_switch(std::uint8_t& mode) {
    if (mode != kTempOff && mode != kTempAuto) --mode;
}

TempSwitch temp_switch_picture(Air& air, Zone zone) {
    const ZoneFields z = zone_fields(air, zone);
    if (z.mode == kTempAuto) return TempSwitch::automatic;
    if (z.mode == kTempOff) return TempSwitch::off;
    return z.direction == z.cold ? TempSwitch::cold : TempSwitch::hot;
}

double selected_temperature(std::uint8_t selector) { return 16 + 0.2 * selector; }

namespace {

// A value settling on its target: a step while it lies more than `band` off, then onto it.
double settle(double value, double target, double step, double band) {
    // The band is wider than the step in each call here, so the value lands on the target instead
    // of swinging around it. With step 0.001 and band 0.1, a zone at 15 heading for 22 creeps to
    // about 21.9 and then jumps to 22.
    if (value < target - band) return value + step;
    if (value > target + band) return value - step;
    return target;
}

}  // namespace

void regulate_zone(Air& air, Zone zone) {
    ZoneFields z = zone_fields(air, zone);
    const double selected = selected_temperature(z.selector);
    double temp = z.temp, duct = z.duct_temp;
    if (z.mode == kTempAuto) {
        temp = settle(temp, selected, 0.001, 0.1);
        // Uses the zone temperature just stepped above. With 22 selected and the zone near 15, the
        // duct heads for about 42; once the zone reaches 22 it settles at 35.
        duct = settle(duct, selected - temp + 35, 0.5, 1);
    } else if (z.direction == z.cold) {
        temp -= 0.0025;
        duct = settle(duct, 15, 0.5, 1);
    } else {
        temp += 0.0025;
        duct = settle(duct, 55, 0.5, 1);
    }
    z.temp = to_float(temp);
    z.duct_temp = to_float(duct);
}

void drift_zone(Air& air, Zone zone, double outside) {
    ZoneFields z = zone_fields(air, zone);
    z.temp = to_float(settle(z.temp, outside, 0.001, 0.1));
}

void update_cabin_temperatures(Air& air, const Elec& elec, double outside) {
    const bool regulating =
        air_supply_established(air) && elec.dc_bus_powered == 1 && elec.ac_main_powered[Side::left] == 1;
    for (Zone zone : {Zone::cabin, Zone::cockpit}) {
        if (regulating)
            regulate_zone(air, zone);
        else
            drift_zone(air, zone, outside);
    }
}

int shown_temperature(float temp, int low, int high, bool powered) {
    if (!powered) return low;
    return std::clamp(to_int<int>(temp), low, high);
}

}  // namespace acpx
