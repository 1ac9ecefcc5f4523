// Engine start and relight logic. Owns: eng.start_voltage, start_request1/2,
// start_timer_armed1/2, start_end_tick1/2, starter_running1/2.
// Reads: eng.start_selector, start_master, relight_press1/2; elec.ext_power_on,
// battery_selector, battery_charge, dc_bus_powered; fuel.engine1_tank, engine2_tank;
// the tick, each engine's N2 and the airspeed.
#include "systems/engines/start.h"

#include "module/aircraft.h"
#include "module/host.h"
#include "module/timers.h"

namespace acpx {

namespace {

void end_start(Eng& e, Side engine) {
    e.start_request[engine] = 0;
    e.start_timer_armed[engine] = 0;
    e.starter_running[engine] = 0;
}

}  // namespace

StartHostReadings read_start_host() {
    return {
        .tick = current_tick(), .n2 = pair(engine_n2(kEngine1), engine_n2(kEngine2)), .airspeed = indicated_airspeed()};
}

void update_start_voltage(Eng& e, const Elec& elec) {
    if (elec.ext_power_on == 1)
        e.start_voltage = kStartVoltageGroundPower;
    else if (elec.battery_selector == 2 && elec.battery_charge > 0)
        e.start_voltage = kStartVoltageBatteries;
    else
        e.start_voltage = 0;
}

void press_start_button(Eng& e) {
    for (Side engine : kSides)
        if (e.start_selector == engine_number(engine)) e.start_request[engine] = 1;
}

bool run_start_cycle(Eng& e, const Elec& elec, const Fuel& fuel, Side engine, const StartHostReadings& host) {
    const bool conditions = e.start_voltage >= kStartVoltageGroundPower && elec.dc_bus_powered == 1 &&
                            e.start_request[engine] == 1 && e.start_master == 1;
    if (!conditions) {
        end_start(e, engine);
        return false;
    }
    if (e.start_timer_armed[engine] == 0) {
        e.start_end_tick[engine] = end_tick(host.tick, kStarterCycleTicks);
        e.start_timer_armed[engine] = 1;
        e.starter_running[engine] = 1;
    }
    const bool cycle_left = timer_running(host.tick, e.start_end_tick[engine]);
    // The starter turns on the update that armed the cycle too, and on the one N2 passes 40.
    const bool engage = fuel.engine_tank[engine] != 0 && cycle_left;
    if (engage) e.starter_running[engine] = 1;
    if (!cycle_left) end_start(e, engine);
    if (host.n2[engine] > kSelfSustainingN2) end_start(e, engine);
    return engage;
}

bool relight_engaged(const Eng& e, const Elec& elec, Side engine, const StartHostReadings& host) {
    if (!(host.airspeed >= kRelightAirspeed) || elec.dc_bus_powered != 1) return false;
    return e.relight_press[engine] >= 1 && host.n2[engine] >= kRelightWindmillN2 &&
           host.n2[other(engine)] >= kRelightOtherN2;
}

}  // namespace acpx
