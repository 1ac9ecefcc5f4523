// YELLOW and RED electric pumps.
// Owns: hyd.yellow_pump_pressure, yellow_pump_state, yellow_pump_settled,
// yellow_pressure; red_pump_spin, red_pressure, red_pump_state, red_pump_settled,
// brake_demand, flaps_moving and the flap check.
// Reads: hyd.yellow_pump_on, servo_selector, yellow_level, red_level, red_pump_switch,
// green_pressure, emergency_gear_lever, emergency_flaps_lever; elec.standby_bus_powered;
// on the ground, the flap angle; the tick counter; tokens 320, 323, 333.
#include "systems/hydraulics/electric_pumps.h"

#include <cmath>

#include "module/aircraft.h"
#include "module/host.h"
#include "module/timers.h"
#include "systems/hydraulics/pressure_steps.h"

namespace acpx {

namespace {

// Moves the yellow and red pressures by small fixed steps, one per update, so the rates depend on
// how often the gauges update. Everything that lasts between updates is kept in Hyd: a state byte
// per pump (0 stopped, 1 charging, 2 letting pressure fall) and a settled latch that ends the
// first climb. The two yellow pumps are ramped separately and then merged into one system
// pressure. The red pump runs in a fixed order, motor speed, brake demand, then ramp, because the
// ramp reads what the first two have just set. The lamps are worked out from the resulting state
// and pressure.
constexpr std::uint16_t kMinimumContents = 20;
constexpr std::uint16_t kGreenAvailable = 1750;  // GREEN at or above this takes the load

bool standby_live(const Elec& e) { return e.standby_bus_powered == 1; }

// ---- YELLOW ----

constexpr std::uint16_t kYellowClimbLimit = 2470, kYellowRegulated = 2500;
constexpr std::uint16_t kYellowCutIn = 2005, kYellowCutInPressure = 2000;
constexpr std::uint16_t kAccumulatorHold = 500, kAccumulatorBand = 15;  // 485..515 rounds to 500
constexpr int kYellowClimb = 30, kYellowBleedDown = 5, kYellowDecay = 15;
// The servo selector's position at each pump's "OFF", where a stopped pump keeps 500 psi.
constexpr Pair<std::uint8_t> kHoldingSelector = pair<std::uint8_t>(3, 1);

// ---- RED ----

constexpr std::uint8_t kMotorFull = 30, kMotorDelivers = 25;
constexpr double kHeavyBraking = 8000;
constexpr std::uint32_t kFlapSampleTicks = 30;
constexpr double kFlapsMovedDegrees = 0.1;
// The last climbing step starts at 2470 or below, so it ends no higher than 2500, the pressure
// kStandbyHold keeps.
constexpr std::uint16_t kRedClimbLimit = 2470;
constexpr int kRedClimb = 30, kBrakeDrop = 50;
constexpr double kGearUp = 10, kGearDown = 16100;  // between them the gear is travelling

// Where the red pump keeps its pressure, and how it gets back there: at or above `high`
// it goes to `high_state` and gives `down` a step, at or below `low` it charges (state 1)
// `up` a step, and in between it is set to `target` (and the state to `target_state`,
// unless that is kKeepState).
constexpr int kKeepState = -1;
struct PressureHold {
    std::uint16_t target;
    std::uint16_t high;
    std::uint8_t high_state;
    int down;
    std::uint16_t low;
    int up;
    // An int, so that kKeepState (-1) lies outside the values a state byte can hold.
    int target_state;
};
// Each `high` less its `down` is the target: 1550 - 50 = 1500. From 1470 one step up gives 1485,
// inside the band, and the next update sets 1500. The state is kept there, so the lamp stays lit
// at this reduced pressure.
constexpr PressureHold kEmergencyGearHold{1500, 1550, 2, 50, 1470, 15, kKeepState};
constexpr PressureHold kEmergencyFlapsHold{1000, 1050, 2, 50, 985, 15, kKeepState};
// State 0 at the target puts the lamp out once 2500 is reached.
constexpr PressureHold kStandbyHold{2500, 2515, 0, 15, 2485, 15, 0};

void hold_pressure(Hyd& h, const PressureHold& hold) {
    if (h.red_pressure >= hold.high) {
        h.red_pump_state = hold.high_state;
        lower_pressure(h.red_pressure, hold.down);
    } else if (h.red_pressure <= hold.low) {
        h.red_pump_state = 1;
        raise_pressure(h.red_pressure, hold.up);
    } else {
        h.red_pressure = hold.target;
        if (hold.target_state != kKeepState) h.red_pump_state = static_cast<std::uint8_t>(hold.target_state);
    }
}

// A heavy brake application takes its toll of the red pressure once.
void absorb_brake_demand(Hyd& h) {
    lower_pressure(h.red_pressure, kBrakeDrop);
    // 2 means the drop has been taken. A new demand needs 0, so holding the pedal down costs no
    // second drop.
    h.brake_demand = 2;
}

}  // namespace

// ---- YELLOW ----------------------------------------------------------------------------

void ramp_yellow_pump(Hyd& h, Side pump) {
    std::uint16_t& pressure = h.yellow_pump_pressure[pump];
    std::uint8_t& state = h.yellow_pump_state[pump];
    std::uint8_t& settled = h.yellow_pump_settled[pump];
    const bool green_low = h.green_pressure < kGreenAvailable;

    if (h.yellow_pump_on[pump] == 1 && h.yellow_level[pump] >= kMinimumContents) {
        // The latch tells climbing from falling at the same pressure: with GREEN low, 2200 rises
        // while settled is 0 and falls while it is 1.
        if (pressure <= kYellowClimbLimit && settled == 0) {
            state = 1;
            raise_pressure(pressure, kYellowClimb);
        } else if (!green_low) {
            // With GREEN available, a pump past its climb goes straight to 2500; its state and
            // latch are left as they were.
            pressure = kYellowRegulated;
        } else if (pressure >= kYellowCutIn) {
            state = 2;
            settled = 1;
            lower_pressure(pressure, kYellowBleedDown);
        } else {
            // Clearing the latch restarts the cycle: 2000 climbs by 30 to 2480, falls by 5 a step
            // back to 2000, then comes here again.
            state = 1;
            pressure = kYellowCutInPressure;
            settled = 0;
        }
        return;
    }

    state = 0;
    // While GREEN is available, a stopped pump's pressure stays where it is.
    if (!green_low) return;
    if (h.servo_selector == kHoldingSelector[pump]) {
        // From 530 the pressure goes to 515, then 500, and stays. Below 485 it drops to 0 instead.
        if (pressure >= kAccumulatorHold + kAccumulatorBand) {
            lower_pressure(pressure, kYellowDecay);
        } else {
            pressure = pressure < kAccumulatorHold - kAccumulatorBand ? 0 : kAccumulatorHold;
            settled = 0;
        }
    } else {
        lower_pressure(pressure, kYellowDecay);
        if (pressure == 0) settled = 0;
    }
}

void update_yellow_pumps(Hyd& h) {
    for (Side pump : kSides) ramp_yellow_pump(h, pump);
    const Pair<std::uint16_t>& p = h.yellow_pump_pressure;
    // The right pump's pressure is used whenever it is not 0, even if the left one is higher; the
    // two are never added.
    h.yellow_pressure = p[Side::right] != 0 ? p[Side::right] : p[Side::left];
}

bool yellow_pump_lamp(const Hyd& h, const Elec& e) {
    return standby_live(e) && h.yellow_pressure < kYellowRegulated &&
           (h.yellow_pump_state[Side::left] == 1 || h.yellow_pump_state[Side::right] == 1);
}

// ---- RED -------------------------------------------------------------------------------

RedPumpHost read_red_pump_host() {
    return {.on_ground = on_ground(),
            .brake_pedal = token<320>(),
            .parking_brake = token<323>(),
            .flaps = flap_angle(),
            .gear = token<333>(),
            .tick = current_tick()};
}

void spin_red_pump(Hyd& h, const Elec& e) {
    if (h.red_pump_switch == 1 || h.red_pump_switch == 2) {
        // From rest the pump delivers on the 25th step. Switched off at full speed, it still
        // delivers for five updates, at 29 down to 25, and stops at 24.
        if (standby_live(e) && h.red_pump_spin < kMotorFull) ++h.red_pump_spin;
    } else if (h.red_pump_switch == 0 && h.red_pump_spin > 0) {
        --h.red_pump_spin;
    }
}

void detect_brake_demand(Hyd& h, const RedPumpHost& host) {
    if (is_exactly_one(host.on_ground) && host.brake_pedal > kHeavyBraking && h.brake_demand == 0 &&
        host.parking_brake == 0)
        h.brake_demand = 1;
    // Easing the pedal to 8000 or less rearms the detector, and also drops a demand that was not
    // yet absorbed.
    if (host.brake_pedal <= kHeavyBraking) h.brake_demand = 0;
}

void check_emergency_flaps(Hyd& h, double flaps, std::uint32_t now) {
    if (h.emergency_flaps_lever != 1 && h.emergency_flaps_lever != 2) {
        h.flaps_moving = 0;
        h.flaps_check_armed = 0;
        return;
    }
    // One update takes the first sample, and a later one, past the tick, compares and disarms.
    // Until then flaps_moving keeps its last result.
    if (h.flaps_check_armed == 0) {
        h.flaps_check_armed = 1;
        h.flaps_check_tick = end_tick(now, kFlapSampleTicks);
        h.flaps_check_position = flaps;
    } else if (timer_passed(now, h.flaps_check_tick)) {
        h.flaps_moving = std::fabs(flaps - h.flaps_check_position) > kFlapsMovedDegrees ? 1 : 0;
        h.flaps_check_armed = 0;
    }
}

void ramp_red_pump(Hyd& h, const RedPumpHost& host) {
    const bool runs = h.red_pump_spin >= kMotorDelivers && h.red_level >= kMinimumContents;
    if (!runs) {
        h.red_pump_state = 0;
        h.red_pump_settled = 0;
        // A stopped pump keeps its pressure, except that heavy braking still costs 50 psi when
        // GREEN is too low to take the load.
        if (h.brake_demand == 1 && h.green_pressure < kGreenAvailable) absorb_brake_demand(h);
        return;
    }
    // This must come before the choice of hold below, which reads flaps_moving.
    check_emergency_flaps(h, host.flaps, host.tick);
    if (h.brake_demand == 1) {
        // No charging happens in this update. A settled pump at 2500 falls to 2450, then recovers
        // through 2465, 2480 and 2495 to 2500.
        absorb_brake_demand(h);
    } else if (h.red_pressure <= kRedClimbLimit && h.red_pump_settled == 0 && h.brake_demand == 0) {
        h.red_pump_state = 1;
        raise_pressure(h.red_pressure, kRedClimb);
    } else {
        // Also reached below 2470 while a braking demand is at 2; charging then goes by 15 a step
        // instead of 30. The latch stays set until the pump stops.
        h.red_pump_settled = 1;
        const bool gear_travelling = host.gear > kGearUp && host.gear < kGearDown;
        // The gear is tested first, so its 1500 psi wins over the flaps' 1000 when both are
        // moving.
        if (gear_travelling && h.emergency_gear_lever == 1) {
            hold_pressure(h, kEmergencyGearHold);
        } else if (h.flaps_moving == 1) {
            hold_pressure(h, kEmergencyFlapsHold);
        } else {
            hold_pressure(h, kStandbyHold);
        }
    }
}

bool red_pump_lamp(const Hyd& h, const Elec& e) {
    if (!standby_live(e) || h.red_pump_switch == 0) return false;
    // When the pump eases down from 2500 to a lower target, the lamp stays dark until the pressure
    // is below 2000; while charging it is lit up to 2500.
    return (h.red_pump_state == 2 && h.red_pressure < 2000) || (h.red_pump_state == 1 && h.red_pressure < 2500);
}

void update_red_pump(Hyd& h, const Elec& e, const RedPumpHost& host) {
    spin_red_pump(h, e);
    detect_brake_demand(h, host);
    ramp_red_pump(h, host);
}

}  // namespace acpx
