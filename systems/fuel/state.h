// Fuel state: the feed (pumps, valves, crossfeed, feed pressures and the engines' tank
// selection), the contents and the fuel-used counters, and the fuel heating. The pairs
// are indexed by side, the left being engine 1's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/state_table.h"

namespace acpx {

// The two kinds of quantity indicator, a left and a right one of each (`qty_test`).
enum QuantityIndicator : std::size_t { kMainIndicator, kAuxIndicator };

#define ACPX_FUEL_FIELDS(F, P, Q)                                                                                    \
    /* Feed: pump switches. A: 0 off, any other value on; B: 1 on (up), 0 off (middle), 2 automatic (down); */       \
    /* C and D: 1 on, 0 off */                                                                                       \
    P(std::uint8_t, pump_a_switch, left_pump_a_switch, right_pump_a_switch, 2)                                       \
    P(std::uint8_t, pump_b_selector, left_pump_b_selector, right_pump_b_selector, 2)                                 \
    P(std::uint8_t, pump_c_switch, left_pump_c_switch, right_pump_c_switch, 0)                                       \
    P(std::uint8_t, pump_d_switch, left_pump_d_switch, right_pump_d_switch, 1)                                       \
    /* Feed: pumps running */                                                                                        \
    P(std::uint8_t, pump_a_on, left_pump_a_on, right_pump_a_on, 0)                                                   \
    P(std::uint8_t, pump_b_on, left_pump_b_on, right_pump_b_on, 0)                                                   \
    P(std::uint8_t, pump_c_on, left_pump_c_on, right_pump_c_on, 0)                                                   \
    P(std::uint8_t, pump_d_on, left_pump_d_on, right_pump_d_on, 1)                                                   \
    /* Feed: pressures, valves and the engines' tanks */                                                             \
    P(std::uint8_t, low_pressure, left_low_pressure, right_low_pressure, 0) /* low-pressure lamp condition */        \
    P(std::int16_t, pressure, pressure_left, pressure_right, 200)        /* feed pressure, dial units; 250 pumped */ \
    P(std::uint8_t, engine_draw, engine_draw_left, engine_draw_right, 0) /* a running engine draws on it */          \
    F(std::uint8_t, crossfeed_open, 0)                       /* crossfeed valve switch: 1 open, 0 closed */          \
    P(std::uint8_t, valve_a, left_valve_a, right_valve_a, 1) /* first fuel valve switch, moved with the second */    \
    P(std::uint8_t, valve, left_valve, right_valve, 1)       /* fuel valve of the side open (second switch) */       \
    /* The engine's host tank selector as mirrored: 0, 2 to 5 as reported, 6 other */                                \
    P(std::uint8_t, engine_tank, engine1_tank, engine2_tank, 0)                                                      \
    /* Contents and fuel used */                                                                                     \
    /* Kilograms in the tank the main indicator shows */                                                             \
    P(double, main_quantity, left_main_quantity, right_main_quantity, 200.0)                                         \
    /* Indicator test requested or running, by QuantityIndicator and side; the right main has no button */           \
    Q(std::uint8_t, qty_test, qty_test_main_left, qty_test_main_right, qty_test_aux_left, qty_test_aux_right, 0)     \
    P(double, used, used1, used2, 0.0)                       /* kilograms used by the engine */                      \
    P(std::uint8_t, used_reset, used1_reset, used2_reset, 0) /* reset asked by the counter's button */               \
    /* Heating and temperature */                                                                                    \
    P(float, temp, temp_left, temp_right, 15.0f) /* fuel temperature, degrees Celsius, from the engine's oil */      \
    /* Heater lever: 100 on (latched up), 0 off, above 0 held open, below 0 held closed (springs back) */            \
    P(std::int8_t, heat_switch, heat_switch_left, heat_switch_right, 0)                                              \
    /* Test 1: left a flag toggled by button 1; right a counter of updates set by button 3 */                        \
    P(std::uint8_t, temp_test1, temp_test_left1, temp_test_right1, 0)                                                \
    P(std::uint8_t, temp_test2, temp_test_left2, temp_test_right2, 0) /* test 2 flag, set by buttons 2 and 4 */

ACPX_RECORD(Fuel, ACPX_FUEL_FIELDS)

}  // namespace acpx
