// Hydraulic systems, brakes and servo controls state. Pressures in psi; contents in units
// of the contents gauge (0 to 70).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state_table.h"

namespace acpx {

// The two systems with engine pumps, GREEN and BLUE: the first index of their Q rows, the
// side (LH the left engine, RH the right) the second.
enum EngineSystem : std::size_t { kGreenSystem = 0, kBlueSystem = 1 };
constexpr std::array<EngineSystem, 2> kEngineSystems = {kGreenSystem, kBlueSystem};

#define ACPX_HYD_FIELDS(F, P, Q)                                                                           \
    /* Reservoir contents */                                                                               \
    F(std::uint16_t, green_level, 60) /* computed from the gear position and the failures */               \
    F(std::uint16_t, blue_level, 60)  /* fixed */                                                          \
    F(std::uint16_t, red_level, 40)   /* fixed */                                                          \
    P(std::uint16_t, yellow_level, yellow1_level, yellow2_level, 40) /* fixed */                           \
    /* GREEN and BLUE: shut-off valves and engine pumps, by system and side */                             \
    /* valve switch: 1 "OPEN", 0 "CLOSED" */                                                               \
    Q(std::uint8_t, valve, green_valve_lh, green_valve_rh, blue_valve_lh, blue_valve_rh, 1)                \
    F(std::uint8_t, valves_guard_open, 0) /* the guard over the four switches: 0 closed, 1 open */         \
    /* valve position, 0 closed to 30 open */                                                              \
    Q(std::uint8_t, valve_travel, green_valve_lh_travel, green_valve_rh_travel, blue_valve_lh_travel,      \
      blue_valve_rh_travel, 30)                                                                            \
    /* engine-driven pump pressures */                                                                     \
    Q(std::uint16_t, pump_pressure, green_pump_lh_pressure, green_pump_rh_pressure, blue_pump_lh_pressure, \
      blue_pump_rh_pressure, 0)                                                                            \
    /* the pump passed its overshoot peak */                                                               \
    Q(std::uint8_t, pump_settled, green_pump_lh_settled, green_pump_rh_settled, blue_pump_lh_settled,      \
      blue_pump_rh_settled, 0)                                                                             \
    F(std::uint16_t, green_pressure, 0) /* system pressure: the higher of its two pumps */                 \
    F(std::uint16_t, blue_pressure, 0)                                                                     \
    /* Reservoir contents display, alarms and the green leak */                                            \
    F(std::uint16_t, green_level_shown, 60) /* contents needles (held without their supply) */             \
    F(std::uint16_t, blue_level_shown, 60)                                                                 \
    F(std::uint8_t, green_alarm_switch, 0) /* "ALARM": 0 "NORM", 1 "OFF" */                                \
    F(std::uint8_t, blue_alarm_switch, 0)                                                                  \
    F(std::uint8_t, green_alarm_off, 0) /* 2 once the alarm switch was put to "OFF" */                     \
    F(std::uint8_t, blue_alarm_off, 0)                                                                     \
    F(std::uint8_t, green_level_test, 0) /* "LOW LEVEL TEST" latched */                                    \
    F(std::uint8_t, blue_level_test, 0)                                                                    \
    F(std::uint8_t, green_low_level, 0) /* low-level lamp lit */                                           \
    F(std::uint8_t, blue_low_level, 0)                                                                     \
    F(std::uint16_t, green_leak_level, 60) /* contents while a leak runs */                                \
    F(std::int32_t, leak_clock, 0)         /* whole degrees of flap angle at the last leak step */         \
    /* YELLOW: two electric pumps run from the servo panel, pump 1 on the left */                          \
    F(std::uint8_t, yellow_pump_selector, 1) /* "YELLOW PUMP" 1 or 2; display only */                      \
    P(std::uint16_t, yellow_pump_pressure, yellow_pump1_pressure, yellow_pump2_pressure, 0)                \
    /* 0 stopped, 1 running, 2 running and bleeding down */                                                \
    P(std::uint8_t, yellow_pump_state, yellow_pump1_state, yellow_pump2_state, 0)                          \
    /* the pump passed its peak */                                                                         \
    P(std::uint8_t, yellow_pump_settled, yellow_pump1_settled, yellow_pump2_settled, 0)                    \
    F(std::uint16_t, yellow_pressure, 0) /* pump 2's pressure when not 0, else pump 1's */                 \
    /* RED: the electric emergency pump (brakes, emergency gear and flaps) */                              \
    F(std::uint8_t, red_pump_switch, 0) /* "RED PUMP": 1, 0 "OFF", 2; 1 and 2 run the pump */              \
    F(std::uint8_t, red_pump_spin, 0)   /* motor speed 0 to 30; delivers from 25 */                        \
    F(std::uint16_t, red_pressure, 2500)                                                                   \
    F(std::uint8_t, red_pump_state, 0)    /* 0 idle, 1 charging, 2 consuming */                            \
    F(std::uint8_t, red_pump_settled, 0)  /* the pump reached its first peak */                            \
    F(std::uint8_t, brake_demand, 0)      /* 0 none, 1 heavy braking detected, 2 handled */                \
    F(std::uint8_t, flaps_moving, 0)      /* emergency flaps seen moving */                                \
    F(std::uint8_t, flaps_check_armed, 0) /* two-sample flap movement check under way */                   \
    F(std::uint32_t, flaps_check_tick, 0) /* tick at which the second sample is taken */                   \
    F(double, flaps_check_position, 0.0)  /* flap angle of the first sample, degrees */                    \
    /* Effects of lost pressure on the host aircraft */                                                    \
    F(std::uint8_t, parking_brake_forced, 0) /* 0; 1 parking brake set for lack of pressure; 2 held */     \
    F(std::uint8_t, controls_frozen, 0)      /* flight controls held for lack of pressure */               \
    /* Brakes and emergency levers */                                                                      \
    F(std::uint16_t, norm_brake_accumulator, 0) /* normal brakes supply shown: GREEN */                    \
    P(std::uint16_t, norm_brake_pressure, norm_brake_pressure_left, norm_brake_pressure_right, 0)          \
    F(std::uint16_t, standby_brake_accumulator, 0) /* stand-by brakes supply shown: RED */                 \
    P(std::uint16_t, standby_brake_pressure, standby_brake_pressure_left, standby_brake_pressure_right, 0) \
    F(std::uint8_t, emergency_gear_lever, 0)  /* 0 "NEUTRAL", 1 pulled */                                  \
    F(std::uint8_t, emergency_flaps_lever, 0) /* 0 "HOLD", 1 "RETRACTION", 2 extension */                  \
    F(std::uint8_t, emergency_flaps_armed, 0) /* by-pass handle: 0 "NORMAL", 1 pulled (by-pass) */         \
    /* Servo controls */                                                                                   \
    F(std::uint8_t, principal_selector, 0) /* 1 "BLUE ON", 0 "BLUE AND GREEN", 2 "ON GREEN"; display */    \
    F(std::uint8_t, servo_selector, 0)     /* "YELLOW SELECTOR": 0 centre, 1/2 upper, 3/4 lower */         \
    F(std::uint8_t, feel_selector, 1)      /* "ARTIFICIAL FEEL SELECTOR": 1 up, 0 down; display only */    \
    F(std::uint8_t, green_failure_test, 0) /* lamp test latches, toggled by their buttons */               \
    F(std::uint8_t, blue_failure_test, 0)                                                                  \
    /* the low-pressure lamp tests, by the yellow pump that backs the system (1 GREEN, 2 BLUE) */          \
    P(std::uint8_t, low_pressure_test, green_low_pressure_test, blue_low_pressure_test, 0)                 \
    /* 0 off, 3 waiting for power, 1 running */                                                            \
    P(std::uint8_t, yellow_pump_on, yellow_pump1_on, yellow_pump2_on, 0)                                   \
    /* GREEN (pump 1) or BLUE (pump 2) low: the servo warning watches that yellow pump */                  \
    P(std::uint8_t, yellow_pump_check, yellow_pump1_check, yellow_pump2_check, 0)                          \
    /* Control-surface indicators */                                                                       \
    F(std::uint8_t, surfaces_shown, 0) /* the three pop-up indicators are up */                            \
    F(double, elevator_shown, 0.0)     /* surface positions shown, indicator units */                      \
    F(double, aileron_shown, 0.0)                                                                          \
    F(double, rudder_shown, 0.0)                                                                           \
    F(double, trim_shown, 8.0) /* stabiliser trim tape, 0 to 16, its 0 at 8 */

ACPX_RECORD(Hyd, ACPX_HYD_FIELDS)

}  // namespace acpx
