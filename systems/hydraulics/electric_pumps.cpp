// YELLOW and RED electric pumps.
// Owns: hyd.yellow_pump1_pressure, yellow_pump2_pressure, their states and settled
// marks, yellow_pressure; red_pump_spin, red_pressure, red_pump_state, red_pump_settled,
// brake_demand, flaps_moving and the flap check.
// Reads: hyd.yellow_pump1_on, yellow_pump2_on, servo_selector, yellow1_level,
// yellow2_level, red_level, red_pump_switch, green_pressure, emergency_gear_lever,
// emergency_flaps_lever; elec.standby_bus_powered; tokens 1, 60, 320, 323, 333, 907.
#include "systems/hydraulics/electric_pumps.h"

#include <cmath>

#include "module/host.h"
#include "systems/hydraulics/pressure_steps.h"

namespace acpx {

namespace {

constexpr std::uint16_t kMinimumContents = 20;
constexpr std::uint16_t kGreenAvailable = 1750;  // GREEN at or above this takes the load

bool standby_live(const SystemsState& s) { return s.elec.standby_bus_powered == 1; }

// ---- YELLOW ----

constexpr std::uint16_t kYellowClimbLimit = 2470, kYellowRegulated = 2500;
constexpr std::uint16_t kYellowCutIn = 2005, kYellowCutInPressure = 2000;
constexpr std::uint16_t kAccumulatorHold = 500, kAccumulatorBand = 15;  // 485..515 rounds to 500
constexpr int kYellowClimb = 30, kYellowBleedDown = 5, kYellowDecay = 15;

// ---- RED ----

constexpr std::uint8_t kMotorFull = 30, kMotorDelivers = 25;
constexpr double kHeavyBraking = 8000;
constexpr std::uint32_t kFlapSampleTicks = 30;
constexpr double kFlapsMovedDegrees = 0.1;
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
    int target_state;
};
constexpr PressureHold kEmergencyGearHold{1500, 1550, 2, 50, 1470, 15, kKeepState};
constexpr PressureHold kEmergencyFlapsHold{1000, 1050, 2, 50, 985, 15, kKeepState};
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
    h.brake_demand = 2;
}

}  // namespace

// ---- YELLOW ----------------------------------------------------------------------------

void ramp_yellow_pump(SystemsState& s, const YellowPumpFields& pump) {
    Hyd& h = s.hyd;
    std::uint16_t& pressure = h.*pump.pressure;
    std::uint8_t& state = h.*pump.state;
    std::uint8_t& settled = h.*pump.settled;
    const bool green_low = h.green_pressure < kGreenAvailable;

    if (h.*pump.on == 1 && h.*pump.contents >= kMinimumContents) {
        if (pressure <= kYellowClimbLimit && settled == 0) {
            state = 1;
            raise_pressure(pressure, kYellowClimb);
        } else if (!green_low) {
            pressure = kYellowRegulated;
        } else if (pressure >= kYellowCutIn) {
            state = 2;
            settled = 1;
            lower_pressure(pressure, kYellowBleedDown);
        } else {
            state = 1;
            pressure = kYellowCutInPressure;
            settled = 0;
        }
        return;
    }

    state = 0;
    if (!green_low) return;
    if (h.servo_selector == pump.holding_selector) {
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

void update_yellow_pumps(SystemsState& s) {
    for (const YellowPumpFields& pump : kYellowPumps) ramp_yellow_pump(s, pump);
    Hyd& h = s.hyd;
    h.yellow_pressure = h.yellow_pump2_pressure != 0 ? h.yellow_pump2_pressure : h.yellow_pump1_pressure;
}

bool yellow_pump_lamp(const SystemsState& s) {
    const Hyd& h = s.hyd;
    return standby_live(s) && h.yellow_pressure < kYellowRegulated &&
           (h.yellow_pump1_state == 1 || h.yellow_pump2_state == 1);
}

// ---- RED -------------------------------------------------------------------------------

RedPumpHost read_red_pump_host() { return {token<60>(), token<320>(), token<323>(), token<907>(), token<333>()}; }

void spin_red_pump(SystemsState& s) {
    Hyd& h = s.hyd;
    if (h.red_pump_switch == 1 || h.red_pump_switch == 2) {
        if (standby_live(s) && h.red_pump_spin < kMotorFull) ++h.red_pump_spin;
    } else if (h.red_pump_switch == 0 && h.red_pump_spin > 0) {
        --h.red_pump_spin;
    }
}

void detect_brake_demand(Hyd& h, const RedPumpHost& host) {
    if (is_exactly_one(host.on_ground) && host.brake_pedal > kHeavyBraking && h.brake_demand == 0 &&
        host.parking_brake == 0)
        h.brake_demand = 1;
    if (host.brake_pedal <= kHeavyBraking) h.brake_demand = 0;
}

void check_emergency_flaps(Hyd& h, double flaps) {
    if (h.emergency_flaps_lever != 1 && h.emergency_flaps_lever != 2) {
        h.flaps_moving = 0;
        h.flaps_check_armed = 0;
        return;
    }
    if (h.flaps_check_armed == 0) {
        h.flaps_check_armed = 1;
        h.flaps_check_tick = tick_after(kFlapSampleTicks);
        h.flaps_check_position = flaps;
    } else if (tick_passed(h.flaps_check_tick)) {
        h.flaps_moving = std::fabs(flaps - h.flaps_check_position) > kFlapsMovedDegrees ? 1 : 0;
        h.flaps_check_armed = 0;
    }
}

void ramp_red_pump(SystemsState& s, const RedPumpHost& host) {
    Hyd& h = s.hyd;
    const bool runs = h.red_pump_spin >= kMotorDelivers && h.red_level >= kMinimumContents;
    if (!runs) {
        h.red_pump_state = 0;
        h.red_pump_settled = 0;
        if (h.brake_demand == 1 && h.green_pressure < kGreenAvailable) absorb_brake_demand(h);
        return;
    }
    check_emergency_flaps(h, host.flaps);
    if (h.brake_demand == 1) {
        absorb_brake_demand(h);
    } else if (h.red_pressure <= kRedClimbLimit && h.red_pump_settled == 0 && h.brake_demand == 0) {
        h.red_pump_state = 1;
        raise_pressure(h.red_pressure, kRedClimb);
    } else {
        h.red_pump_settled = 1;
        const bool gear_travelling = host.gear > kGearUp && host.gear < kGearDown;
        if (gear_travelling && h.emergency_gear_lever == 1) {
            hold_pressure(h, kEmergencyGearHold);
        } else if (h.flaps_moving == 1) {
            hold_pressure(h, kEmergencyFlapsHold);
        } else {
            hold_pressure(h, kStandbyHold);
        }
    }
}

bool red_pump_lamp(const SystemsState& s) {
    const Hyd& h = s.hyd;
    if (!standby_live(s) || h.red_pump_switch == 0) return false;
    return (h.red_pump_state == 2 && h.red_pressure < 2000) || (h.red_pump_state == 1 && h.red_pressure < 2500);
}

void update_red_pump(SystemsState& s, const RedPumpHost& host) {
    spin_red_pump(s);
    detect_brake_demand(s.hyd, host);
    ramp_red_pump(s, host);
}

}  // namespace acpx
