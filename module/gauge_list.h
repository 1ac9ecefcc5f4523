// The module's gauges in gauge-table order. A gauge joins the list when it works; the
// list ends as the table's 226.
#pragma once

#include <cstddef>

// Keeps the gauge identifiers in one macro that applies whatever macro is passed as G to each of
// them in turn, so code expanded from it follows the same order and a new entry reaches every
// expansion. Moving an entry shifts the position of those after it. Each line but the last needs
// its trailing backslash, and a // comment before one would swallow the rest of the list.
#define ACPX_GAUGES(G)          \
    G(testgauge2k)              \
    G(toggle_pan_start)         \
    G(elec_mas_sw_k1)           \
    G(elec_bus_bat_k1)          \
    G(elec_bus_gen_k1)          \
    G(elec_ac_sw_k1)            \
    G(commut_batt_k1)           \
    G(tadg_sw_k1)               \
    G(hydrau_level_k1)          \
    G(hydrau_gbvalves_k1)       \
    G(hydrau_lowflow_g_k1)      \
    G(hydrau_lowflow_b_k1)      \
    G(hydrau_pump_yellow_k1)    \
    G(hydrau_pump_red_k1)       \
    G(hydrau_lum1_k1)           \
    G(hydrau_lum2_k1)           \
    G(hydrau_lum3_k1)           \
    G(hydrau_lum4_k1)           \
    G(hydrau_lum5_k1)           \
    G(hydrau_press_green_k1)    \
    G(hydrau_press_blue_k1)     \
    G(hydrau_press_yellow_k1)   \
    G(hydrau_press_red_k1)      \
    G(elec_conv_k1)             \
    G(rpm_1_k1)                 \
    G(rpm_2_k1)                 \
    G(nozzle_1_k1)              \
    G(nozzle_2_k1)              \
    G(engtemp_1_k1)             \
    G(engtemp_2_k1)             \
    G(fuelflow_1_k1)            \
    G(fuelflow_2_k1)            \
    G(oilpress_1_k1)            \
    G(oilpress_2_k1)            \
    G(oiltemp_1_k1)             \
    G(oiltemp_2_k1)             \
    G(tat_k1)                   \
    G(fuel_press_k1)            \
    G(fuel_valves_lh_k1)        \
    G(fuel_valves_rh_k1)        \
    G(fuel_crossfeed_k1)        \
    G(fuel_pumps_lh_k1)         \
    G(fuel_pumps_rh_k1)         \
    G(fuel_qtty_main_left_k1)   \
    G(fuel_qtty_main_right_k1)  \
    G(fuel_qtty_aux_left_k1)    \
    G(fuel_qtty_aux_right_k1)   \
    G(fuel_testsw_main_left_k1) \
    G(fuel_testsw_aux_left_k1)  \
    G(fuel_testsw_aux_right_k1) \
    G(fuelused_1_k1)            \
    G(fuelused_2_k1)            \
    G(thr_hpbp_left_k1)         \
    G(thr_hpbp_right_k1)        \
    G(engstart_k1)              \
    G(engstart_lights_k1)       \
    G(eng_relight_k1)           \
    G(engstart_volt_k1)         \
    G(th_val_k1)

namespace acpx {
// Ignores the identifier and yields a signed one, so neighbouring expansions join into a sum
// without separators.
#define ACPX_COUNT_GAUGE(id) +1
// The leading 0 keeps the expression valid for an empty list; three entries would give 0 +1 +1 +1
// = 3. As a compile-time constant it can size an array or serve as a template argument.
inline constexpr std::size_t kGaugeCount = 0 ACPX_GAUGES(ACPX_COUNT_GAUGE);
#undef ACPX_COUNT_GAUGE
}  // namespace acpx
