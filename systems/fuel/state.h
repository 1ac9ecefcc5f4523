// Fuel state: the feed (pumps, valves, crossfeed, feed pressures and the engines' tank
// selection), the contents and the fuel-used counters, and the fuel heating.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FUEL_FIELDS(F, P, Q)                                                                        \
    /* Feed: pump switches; L engine 1's side, R engine 2's */                                           \
    F(std::uint8_t, left_pump_a_switch, 2) /* pump A: 0 off, any other value on */                       \
    F(std::uint8_t, right_pump_a_switch, 2)                                                              \
    F(std::uint8_t, left_pump_b_selector, 2) /* pump B: 1 on (up), 0 off (middle), 2 automatic (down) */ \
    F(std::uint8_t, right_pump_b_selector, 2)                                                            \
    F(std::uint8_t, left_pump_c_switch, 0) /* pump C: 1 on, 0 off */                                     \
    F(std::uint8_t, right_pump_c_switch, 0)                                                              \
    F(std::uint8_t, left_pump_d_switch, 1) /* pump D: 1 on, 0 off */                                     \
    F(std::uint8_t, right_pump_d_switch, 1)                                                              \
    /* Feed: pumps running */                                                                            \
    F(std::uint8_t, left_pump_a_on, 0)                                                                   \
    F(std::uint8_t, left_pump_b_on, 0)                                                                   \
    F(std::uint8_t, left_pump_c_on, 0)                                                                   \
    F(std::uint8_t, left_pump_d_on, 1)                                                                   \
    F(std::uint8_t, right_pump_a_on, 0)                                                                  \
    F(std::uint8_t, right_pump_b_on, 0)                                                                  \
    F(std::uint8_t, right_pump_c_on, 0)                                                                  \
    F(std::uint8_t, right_pump_d_on, 1)                                                                  \
    /* Feed: pressures, valves and the engines' tanks */                                                 \
    F(std::uint8_t, left_low_pressure, 0) /* low-pressure lamp condition */                              \
    F(std::uint8_t, right_low_pressure, 0)                                                               \
    F(std::int16_t, pressure_left, 200) /* feed pressure, dial units; 250 pumped */                      \
    F(std::int16_t, pressure_right, 200)                                                                 \
    F(std::uint8_t, engine_draw_left, 0) /* a running engine draws on the side */                        \
    F(std::uint8_t, engine_draw_right, 0)                                                                \
    F(std::uint8_t, crossfeed_open, 0) /* crossfeed valve switch: 1 open, 0 closed */                    \
    F(std::uint8_t, left_valve_a, 1)   /* first fuel valve switch, moved with the second */              \
    F(std::uint8_t, right_valve_a, 1)                                                                    \
    F(std::uint8_t, left_valve, 1) /* fuel valve of the side open (second switch) */                     \
    F(std::uint8_t, right_valve, 1)                                                                      \
    F(std::uint8_t, engine1_tank, 0) /* host tank selector: 0, 2 to 5 as reported, 6 other */            \
    F(std::uint8_t, engine2_tank, 0)                                                                     \
    /* Contents and fuel used */                                                                         \
    F(double, left_main_quantity, 200.0) /* kilograms in the tank the main indicator shows */            \
    F(double, right_main_quantity, 200.0)                                                                \
    F(std::uint8_t, qty_test_main_left, 0) /* indicator test requested or running */                     \
    F(std::uint8_t, qty_test_aux_left, 0)                                                                \
    F(std::uint8_t, qty_test_aux_right, 0)                                                               \
    F(std::uint8_t, qty_test_main_right, 0) /* no button: only set from outside the indicator */         \
    F(double, used1, 0.0)                   /* kilograms used by engine 1 */                             \
    F(double, used2, 0.0)                                                                                \
    F(std::uint8_t, used1_reset, 0) /* reset asked by the counter's button */                            \
    F(std::uint8_t, used2_reset, 0)

ACPX_RECORD(Fuel, ACPX_FUEL_FIELDS)

}  // namespace acpx
