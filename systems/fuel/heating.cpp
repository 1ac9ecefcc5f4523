/*
 * Turns oil temperature into fuel temperature and a stepped indicator value, and keeps lever and
 * test states as small counters that the callers' updates run down. A held lever is pushed away
 * from 0 by each click repeat and drawn back by spring_back_heater, so it returns to off once the
 * repeats stop.
 */
#include "systems/fuel/heating.h"

#include "module/host.h"
#include "sound/player.h"
#include "systems/engines/instruments.h"

namespace acpx {

float fuel_temperature(double oil_rankine) { return to_float(rankine_to_celsius(oil_rankine) / 1.5); }

double step_fuel_temp_shown(double shown, float temperature, bool powered) {
    if (!powered) return shown;
    // From 15 towards 50 the value goes to 35, then to 50.
    return temperature - 20 > shown ? shown + 20 : temperature;
}

HeaterPicture heater_picture(std::int8_t lever) {
    // Tested first because on is 100, which the next line would take for held open.
    if (lever == kHeaterOn) return HeaterPicture::on;
    if (lever > 0) return HeaterPicture::held_open;
    if (lever < 0) return HeaterPicture::held_closed;
    return HeaterPicture::off;
}

namespace {

// A lever at rest (off or on) taken into a momentary position clicks once.
void take_to_momentary(std::int8_t& lever, std::int8_t start) {
    if (lever != kHeaterOff && lever != kHeaterOn) return;
    play_once(SoundId::click);
    lever = start;
}

}  // namespace

void hold_heater_open(std::int8_t& lever) {
    take_to_momentary(lever, 10);
    // Tops up only from 1 to 10, so the count never passes 12; a lever still returning from the
    // closed side is left alone until it reaches off.
    if (lever >= 1 && lever <= 10) lever = static_cast<std::int8_t>(lever + 2);
}

void hold_heater_closed(std::int8_t& lever) {
    take_to_momentary(lever, -10);
    if (lever >= -10 && lever <= -1) lever = static_cast<std::int8_t>(lever - 2);
}

void spring_back_heater(std::int8_t& lever) {
    if (lever == kHeaterOff || lever == kHeaterOn) return;
    lever = static_cast<std::int8_t>(lever > 0 ? lever - 1 : lever + 1);
}

bool heater_lamp_lit(const Fuel& f, Side side, const Elec& e) {
    return e.dc_bus_powered == 1 && (f.temp[side] >= kFuelTempLampAt || f.temp_test2[side] >= 1);
}

void reset_temp_tests(Fuel& f, Side side) { f.temp_test1[side] = f.temp_test2[side] = 0; }

void press_temp_test1(Fuel& f, Side side) {
    std::uint8_t& test = f.temp_test1[side];
    if (side == Side::left)
        test = test == 0 ? 1 : 0;
    else
        test = test == 0 ? 10 : 0;
}

void press_temp_test2(Fuel& f, Side side) { f.temp_test2[side] = 1; }

void run_down_temp_tests(Fuel& f) {
    // The count is unsigned, so without this check 0 would wrap to 255.
    if (f.temp_test1[Side::right] > 0) --f.temp_test1[Side::right];
}

}  // namespace acpx
