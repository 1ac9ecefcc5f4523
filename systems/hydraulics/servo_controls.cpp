// Servo selectors, servo lamps, yellow pump commands and the surfaces shown.
// Owns: hyd.yellow_pump_on, yellow_pump_check (and, through the panel's areas, the
// selectors and test latches).
// Reads: hyd.servo_selector, low-pressure test latches; elec.standby_bus_powered,
// ac_gauges_powered; hyd.controls_frozen.
#include "systems/hydraulics/servo_controls.h"

#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint16_t kLowPressure = 1400;  // at or below
// The yellow selector's "ON" that runs each pump: lower "ON" pump 1, upper "ON" pump 2.
constexpr Pair<std::uint8_t> kRunningSelector = pair<std::uint8_t>(4, 2);

constexpr std::uint8_t kPumpOff = 0, kPumpRunning = 1, kPumpWaiting = 3;

bool standby_live(const Elec& e) { return e.standby_bus_powered == 1; }

}  // namespace

void move_selector(std::uint8_t& selector, const SelectorMove& move) {
    if (selector == move.from[0] || selector == move.from[1]) selector = move.to;
}

bool servo_low_pressure_lamp(Hyd& h, const Elec& e, Side pump, std::uint16_t pressure) {
    if (h.low_pressure_test[pump] == 1 && standby_live(e)) return true;
    const bool low = pressure <= kLowPressure && standby_live(e);
    h.yellow_pump_check[pump] = low ? 1 : 0;
    return low;
}

void command_yellow_pump(Hyd& h, const Elec& e, Side pump) {
    std::uint8_t& on = h.yellow_pump_on[pump];
    if (h.servo_selector != kRunningSelector[pump]) {
        on = kPumpOff;
    } else if (standby_live(e) && on == kPumpWaiting) {
        on = kPumpRunning;
    } else if (on == kPumpOff || !standby_live(e)) {
        on = kPumpWaiting;
    }
}

bool surfaces_follow(const Hyd& h, const Elec& e) { return e.ac_gauges_powered == 1 && h.controls_frozen == 0; }

double elevator_position(double elevator) { return elevator < 0 ? elevator * 0.75 : elevator * 1.875; }
double aileron_position(double aileron) { return aileron * 1.375; }
double rudder_position(double rudder) { return rudder * 1.5625; }

double trim_position(double trim, double trim_correction) {
    const double centred = trim / 2000 + 8;
    if (!is_exactly_one(trim_correction)) return centred;
    const double corrected = centred + 1.5;
    return corrected >= 15 ? 15.0 : corrected;
}

}  // namespace acpx
