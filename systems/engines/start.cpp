// Engine start and relight logic. Owns: eng.start_voltage, start_request1/2,
// start_timer_armed1/2, start_end_tick1/2, starter_running1/2.
// Reads: eng.start_selector, start_master, relight_press1/2; elec.ext_power_on,
// battery_selector, battery_charge, dc_bus_powered; fuel.engine1_tank, engine2_tank;
// tokens 1, 61, 625, 644.
#include "systems/engines/start.h"

#include "module/host.h"

namespace acpx {

namespace {

// The fields of one engine's start sequence.
struct StartFields {
    std::uint8_t Eng::*request;
    std::uint8_t Eng::*armed;
    // Holds a deadline only while the armed flag is 1; end_start leaves the old tick in place, and
    // the next start overwrites it.
    std::uint32_t Eng::*end_tick;
    std::uint8_t Eng::*running;
    Side engine;
};

constexpr std::array<StartFields, 2> kStart = {{
    {&Eng::start_request1, &Eng::start_timer_armed1, &Eng::start_end_tick1, &Eng::starter_running1, kEngine1},
    {&Eng::start_request2, &Eng::start_timer_armed2, &Eng::start_end_tick2, &Eng::starter_running2, kEngine2},
}};

void end_start(Eng& e, const StartFields& f) {
    e.*f.request = 0;
    e.*f.armed = 0;
    e.*f.running = 0;
}

}  // namespace

StartHostReadings read_start_host() {
    StartHostReadings r;
    r.tick = current_tick();
    r.n2 = {token<625>(), token<644>()};
    r.airspeed = token<61>();
    return r;
}

void update_start_voltage(SystemsState& s) {
    const Elec& e = s.elec;
    // Ground power takes precedence: with both sources on, the voltage is 112, not 130.
    if (e.ext_power_on == 1)
        s.eng.start_voltage = kStartVoltageGroundPower;
    else if (e.battery_selector == 2 && e.battery_charge > 0)
        s.eng.start_voltage = kStartVoltageBatteries;
    else
        s.eng.start_voltage = 0;
}

void press_start_button(SystemsState& s) {
    // The request latches until end_start clears it, so turning the selector afterwards does not
    // cancel a start.
    if (s.eng.start_selector == 1) s.eng.start_request1 = 1;
    if (s.eng.start_selector == 2) s.eng.start_request2 = 1;
}

bool run_start_cycle(SystemsState& s, int engine, const StartHostReadings& host) {
    const StartFields& f = kStart[engine == 0 ? 0 : 1];
    Eng& e = s.eng;
    const bool conditions = e.start_voltage >= kStartVoltageGroundPower && s.elec.dc_bus_powered == 1 &&
                            e.*f.request == 1 && e.start_master == 1;
    // This also drops the request, so a condition that comes back does not resume the start; the
    // button must be pressed again.
    if (!conditions) {
        end_start(e, f);
        return false;
    }
    // The deadline is set once per start: armed at tick 1000 it is 1990, so tick 1989 is the last
    // with cycle left. Adding in double keeps the sum from wrapping at 32 bits.
    if (e.*f.armed == 0) {
        e.*f.end_tick = to_int<std::uint32_t>(static_cast<double>(host.tick) + kStarterCycleTicks);
        e.*f.armed = 1;
        e.*f.running = 1;
    }
    const bool cycle_left = e.*f.end_tick > host.tick;
    // The starter turns on the update that armed the cycle too, and on the one N2 passes 40.
    const bool engage = s.fuel.engine_tank[f.engine] != 0 && cycle_left;
    if (engage) e.*f.running = 1;
    if (!cycle_left) end_start(e, f);
    // The engage result is already taken, so this update still returns it; the cleared request
    // stops the next one. Exactly 40 does not end the cycle.
    if (host.n2[engine == 0 ? 0 : 1] > kSelfSustainingN2) end_start(e, f);
    return engage;
}

bool relight_engaged(const SystemsState& s, int engine, const StartHostReadings& host) {
    // The negated comparison also refuses a NaN airspeed.
    if (!(host.airspeed >= kRelightAirspeed) || s.elec.dc_bus_powered != 1) return false;
    const int self = engine == 0 ? 0 : 1;
    const std::uint8_t press = self == 0 ? s.eng.relight_press1 : s.eng.relight_press2;
    // No timer or start request applies here: the relight lasts as long as the press counter and
    // both N2 limits hold.
    return press >= 1 && host.n2[self] >= kRelightWindmillN2 && host.n2[1 - self] >= kRelightOtherN2;
}

}  // namespace acpx
