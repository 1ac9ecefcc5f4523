// The warning lamps' conditions and their chime requests.
// Owns: warn.stall, overspeed, servo1/2, oil_press_*, fuel_press_*, fuel_temp_*, ice,
// red_brake and their chime requests; hyd.green_alarm_off and blue_alarm_off with the
// contents panel (which sets them to 2); frees warn.chime_lock for its own numbers.
// Reads: the supply flags, elec.gen_fault; hyd low levels, yellow pump checks and
// pressures, stand-by brake pressures, red pump switch; eng.hp_cock1/2; fuel pressures,
// temperatures and temperature tests; air.engine_ice_detected, cabin_low_pressure.
#include "warnings/warning_lamps.h"

#include "module/host.h"

namespace acpx {

void raise_request(std::uint8_t& request) {
    if (request == 0) request = 1;
}

// A request still at 1 waits for its chime; the sequencer serves it later and the next
// update resets it.
void reset_request(std::uint8_t& request, bool warning_gone) {
    if (warning_gone && request == 2) request = 0;
}

void release_lock(std::uint8_t& lock, std::uint8_t number, bool warnings_gone) {
    if (warnings_gone && lock == number) lock = 0;
}

namespace {

// A warning with one request: raised while on; reset, and the lock freed, once gone.
void follow_warning(Warn& w, std::uint8_t& request, std::uint8_t number, bool on) {
    if (on) raise_request(request);
    reset_request(request, !on);
    release_lock(w.chime_lock, number, !on);
}

// One yellow pump's servo warning: armed (1) by its check, then 2 once the pump's
// pressure is good and back to 1 when it falls; 0 without the check. Without the NORM
// battery bus an armed warning keeps its value.
std::uint8_t servo_source(std::uint8_t value, bool supplied, std::uint8_t check, std::uint16_t pressure) {
    if (check == 1 && supplied) {
        if (value == 0) return 1;
        return pressure > 1900 ? 2 : 1;
    }
    if (check == 0) return 0;
    return value;
}

// One system's alarm-off field: 1 while its low level stands, 2 (the alarm switch at
// "OFF") kept until the level clears; without the NORM battery bus it keeps its value.
std::uint8_t alarm_source(std::uint8_t alarm_off, bool supplied, std::uint8_t low_level) {
    if (supplied && low_level == 1) return alarm_off == 0 ? 1 : alarm_off;
    if (low_level == 0) return 0;
    return alarm_off;
}

bool fuel_temperature_source(const Fuel& f, const Elec& e, Side side) {
    const float t = f.temp[side];
    const bool out_of_range = t < 3.0f || t > 53.0f;  // not a number is in range
    return e.dc_bus_powered == 1 && (out_of_range || f.temp_test1[side] == 1 || f.temp_test2[side] == 1);
}

}  // namespace

bool update_stall_warning(Warn& w, const Elec& e, double host_stall_warning) {
    w.stall = flag(is_exactly_one(host_stall_warning));
    return w.stall == 1 && e.pp31_powered == 1;
}

bool update_overspeed_warning(Warn& w, const Elec& e, double airspeed, double mach) {
    w.overspeed = flag(e.dc_bus_powered == 1 && (airspeed >= 300 || mach >= 15600));
    return w.overspeed == 1;
}

bool update_oil_pressure_warning(Warn& w, const Eng& eng, const Elec& e, Side engine, double oil_pressure) {
    const bool on = e.norm_batt_bus_powered == 1 && eng.hp_cock[engine] == 1 && oil_pressure * 1.1 < 3000;
    w.oil_press[engine] = flag(on);
    follow_warning(w, w.oil_press_chime[engine], chime::kOilPressure[engine], on);
    return on;
}

bool update_fuel_pressure_warning(Warn& w, const Eng& eng, const Fuel& f, const Elec& e, Side engine) {
    const bool on = e.dc_bus_powered == 1 && eng.hp_cock[engine] == 1 && f.pressure[engine] < 50;
    w.fuel_press[engine] = flag(on);
    follow_warning(w, w.fuel_press_chime[engine], chime::kFuelPressure[engine], on);
    return on;
}

bool update_ice_warning(Warn& w, const Air& air, const Elec& e) {
    const bool on = e.pp31_powered == 1 && air.engine_ice_detected == 1;
    w.ice = flag(on);
    follow_warning(w, w.ice_chime, chime::kIce, on);
    return on;
}

bool update_red_brake_warning(Warn& w, const Hyd& h, const Elec& e) {
    const bool braking = h.standby_brake_pressure[Side::left] > 200 || h.standby_brake_pressure[Side::right] > 200;
    const bool on = e.standby_bus_powered == 1 && braking && h.red_pump_switch != 0;
    w.red_brake = flag(on);
    follow_warning(w, w.red_brake_chime, chime::kRedBrake, on);
    return on;
}

bool update_cabin_pressure_warning(Warn& w, const Air& air, const Elec& e) {
    release_lock(w.chime_lock, chime::kCabinLowPressure, air.cabin_low_pressure == 0);
    return air.cabin_low_pressure == 1 && e.dc_bus_powered == 1;
}

bool update_servo_warning(Warn& w, const Hyd& h, const Elec& e) {
    const bool supplied = e.norm_batt_bus_powered == 1;
    for (Side pump : kSides)
        w.servo[pump] = servo_source(w.servo[pump], supplied, h.yellow_pump_check[pump], h.yellow_pump_pressure[pump]);
    const bool on = w.servo[Side::left] == 1 || w.servo[Side::right] == 1;
    follow_warning(w, w.servo_chime, chime::kServo, on);
    return on && supplied;
}

bool update_hydraulic_level_warning(Warn& w, Hyd& h, const Elec& e) {
    const bool supplied = e.norm_batt_bus_powered == 1;
    h.green_alarm_off = alarm_source(h.green_alarm_off, supplied, h.green_low_level);
    h.blue_alarm_off = alarm_source(h.blue_alarm_off, supplied, h.blue_low_level);
    const bool on = h.green_alarm_off == 1 || h.blue_alarm_off == 1;
    follow_warning(w, w.hydraulic_level_chime, chime::kHydraulicLevel, on);
    return on && supplied;
}

bool update_fuel_temperature_warning(Warn& w, const Fuel& f, const Elec& e) {
    for (Side side : kSides) {
        const bool on = fuel_temperature_source(f, e, side);
        w.fuel_temp[side] = flag(on);
        if (on) raise_request(w.fuel_temp_chime[side]);
        reset_request(w.fuel_temp_chime[side], !on);
    }
    // The lock is freed at once: when neither request waits, though the warning may stand,
    // and also when one does. That one is the other side's, come on in the update its
    // partner chimed; behind the lamp's own lock it could never be served, and the lock
    // held for it would silence every chime of the cockpit for good.
    release_lock(w.chime_lock, chime::kFuelTemperature, true);
    const bool left = w.fuel_temp[Side::left] == 1 || f.temp_test1[Side::left] == 1 || f.temp_test2[Side::left] == 1;
    return left && e.norm_batt_bus_powered == 1;
}

bool update_electrical_warning(Warn& w, const Elec& e) {
    const bool on = e.norm_batt_bus_powered == 1 && e.gen_fault == 1;
    if (on) raise_request(w.electrical_chime);
    reset_request(w.electrical_chime, e.gen_fault == 0);
    release_lock(w.chime_lock, chime::kElectrical, e.gen_fault == 0);
    return on;
}

}  // namespace acpx
