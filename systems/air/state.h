// Air conditioning, pressurisation and ice protection state, a section each.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

// Air conditioning and ventilation: bleed master valves, packs, zone temperatures.
#define ACPX_AIRCOND_FIELDS(F, P, Q)                                                                              \
    P(std::uint8_t, bleed_available, bleed_available_left, bleed_available_right, 0) /* engine N2 >= 30 % */      \
    P(std::uint8_t, master_switch, master_switch_left, master_switch_right, 1)       /* 0 closed, 1 open */       \
    P(std::uint8_t, master_guard, master_guard_left, master_guard_right, 0)          /* 0 down, 1 lifted */       \
    P(std::uint8_t, master_valve, master_valve_left, master_valve_right, 0)          /* opening 0..100 */         \
    F(std::uint8_t, pack_switch_left, 1)                                             /* 0 closed, 1 open */       \
    F(std::uint8_t, pack_switch_right, 0)                                            /* 0 closed, 1 open */       \
    P(std::uint8_t, pack_valve, pack_valve_left, pack_valve_right, 0)                /* opening 0..255 */         \
    F(std::uint8_t, pack_ground_state, 0) /* 0 normal, 1 airborne or unpowered, 2 landed and still fast */        \
    P(std::uint8_t, excess_temp, excess_temp_left, excess_temp_right, 0) /* 0 none, 2 excess temperature */       \
    F(std::uint8_t, excess_temp_lit, 0)          /* an excess-temperature light lit, its switch not yet closed */ \
    F(std::uint8_t, excess_temp_chime, 0)        /* chime request 15: 0 idle, 1 requested, 2 chimed */            \
    F(std::uint8_t, temp_selector_cockpit, 30)   /* 0..80, the knob's marks 0 to 8 */                             \
    F(std::uint8_t, temp_selector_cabin, 30)     /* 0..80 */                                                      \
    F(std::uint8_t, temp_mode_cockpit, 100)      /* 100 AUTO, 0 OFF, 1..12 COLD or HOT held */                    \
    F(std::uint8_t, temp_mode_cabin, 100)        /* 100 AUTO, 0 OFF, 1..12 COLD or HOT held */                    \
    F(std::uint8_t, manual_direction_cockpit, 2) /* 2 cold, 3 hot: the cockpit's last COLD or HOT */              \
    F(std::uint8_t, manual_direction_cabin, 4)   /* 4 cold, 5 hot: the cabin's last COLD or HOT */                \
    F(std::uint8_t, last_manual_click, 0)        /* 2, 3 cockpit COLD, HOT; 4, 5 cabin COLD, HOT */               \
    F(float, cockpit_temp, 15.0f)                /* zone air, degrees C */                                        \
    F(float, cabin_temp, 15.0f)                  /* zone air, degrees C */                                        \
    F(float, cockpit_duct_temp, 15.0f)           /* air blown into the zone, degrees C */                         \
    F(float, cabin_duct_temp, 15.0f)             /* air blown into the zone, degrees C */                         \
    F(std::uint8_t, defog_fan, 0)                /* "DEFOG FAN": 0 off, 1 on */                                   \
    F(std::uint8_t, aircond_noise_state, 0)      /* 0 silent, 1 starting, 2 start-up noise, 3 running loop */     \
    F(std::uint32_t, aircond_noise_deadline, 0)  /* tick the running loop starts at */

// Cabin pressurisation: the controller's settings, the cabin rate and its limiter, the
// cabin altitude, the low-pressure warning and the ground depressurisation valve.
#define ACPX_PRESSU_FIELDS(F, P, Q)                                                                              \
    F(std::int16_t, cabin_alt_setting, 0)        /* wanted cabin altitude, feet, -1000..10000 by 100 */          \
    F(std::int16_t, cabin_rate_setting, 500)     /* wanted cabin rate, ft/min, 50..2000 by 50 */                 \
    F(float, cabin_altitude, 0.0f)               /* cabin pressure altitude, feet */                             \
    F(std::int16_t, cabin_rate, 0)               /* ft/min at which the cabin altitude moves */                  \
    F(float, diff_pressure, 0.0f)                /* cabin differential pressure, psi */                          \
    F(std::uint8_t, cabin_pressurised, 0)        /* pressurised (or last so) and not yet equalised outside */    \
    F(std::uint8_t, diff_limit_mode, 0)          /* 0 normal, 1 too high, 2 at the limit, 3 too low */           \
    F(std::uint32_t, diff_limit_deadline, 0)     /* tick the limiter's timer ends at */                          \
    F(std::uint8_t, diff_limit_armed, 0)         /* the limiter's timer runs */                                  \
    F(std::uint8_t, cabin_low_pressure, 0)       /* DC live and cabin above 10,500 ft */                         \
    F(std::uint8_t, cabin_low_pressure_chime, 0) /* chime request 13: 0 idle, 1 requested, 2 chimed */           \
    F(std::uint8_t, ground_depress_valve, 0)     /* ground depressurisation valve: 0 closed, 1 open, 2 moving */ \
    F(std::uint32_t, ground_depress_deadline, 0) /* tick the valve's travel ends at */                           \
    F(std::uint8_t, ground_depress_armed, 0)     /* the valve is travelling */

// Ice protection: probe and windshield heaters, engine and wing anti-icing, ice detector.
#define ACPX_ICE_FIELDS(F, P, Q)                                                                                       \
    F(std::uint8_t, heater_switch1, 0)      /* captain's pitot and feel heaters; the host's pitot heat */              \
    F(std::uint8_t, heater_switch2, 0)      /* first officer's pitot and feel heaters */                               \
    F(std::uint8_t, heater_switch3, 0)      /* the ice detector heater */                                              \
    F(std::uint8_t, heater_switch4, 0)      /* static heaters */                                                       \
    F(std::uint8_t, windshield_inboard, 0)  /* 0 "OFF" (centred), 1 "NORM" (down), 2 "FULL" (up) */                    \
    F(std::uint8_t, windshield_outboard, 0) /* the same, outboard */                                                   \
    F(std::uint8_t, water_separator, 0)     /* drain lever: 0 up, 1 down */                                            \
    P(std::uint8_t, engine_antiice_switch, engine_antiice_switch1, engine_antiice_switch2, 0) /* 0 off, 1 on */        \
    P(std::uint8_t, engine_antiice_valve, engine_antiice_valve1, engine_antiice_valve2, 0)    /* opening 0..100 */     \
    F(std::uint8_t, engine_antiice_capacity, 1)                                               /* 1 "HALF", 2 "FULL" */ \
    P(std::uint8_t, half_capacity_test, half_capacity_test1, half_capacity_test2, 0) /* test buttons' counters */      \
    F(std::uint8_t, icing_conditions, 0)    /* the detector sees icing conditions */                                   \
    F(std::uint8_t, ice_light, 0)           /* the ice detector lamp is on */                                          \
    F(std::uint32_t, ice_light_deadline, 0) /* tick the lamp goes out at */                                            \
    F(std::uint8_t, ice_light_armed, 0)     /* the lamp's extinguishing timer runs */                                  \
    F(std::uint8_t, engine_ice_detected, 0) /* ice detected with an engine anti-ice switch off */                      \
    F(std::uint8_t, wing_capacity, 1)       /* airfoil de-icing: 1 "HALF", 2 "FULL" */                                 \
    P(std::uint8_t, wing_antiice_switch, wing_antiice_switch_left, wing_antiice_switch_right, 0) /* 0 off, 1 on */     \
    P(std::uint8_t, wing_antiice_valve, wing_antiice_valve_left, wing_antiice_valve_right, 0)    /* 0..100 */          \
    F(std::int8_t, leading_edge_mode, 100) /* 100 "AUTO", 0 "OFF", -12..-1 "COLD" held, 1..12 "HOT" held */            \
    F(float, wing_duct_temp, 15.0f)        /* wing anti-ice duct, deg C */                                             \
    F(float, wing_temp, 15.0f)             /* wing leading edge, deg C */

#define ACPX_AIR_FIELDS(F, P, Q) ACPX_AIRCOND_FIELDS(F, P, Q) ACPX_PRESSU_FIELDS(F, P, Q) ACPX_ICE_FIELDS(F, P, Q)

ACPX_RECORD(Air, ACPX_AIR_FIELDS)

// Air for the cabin and the anti-icing: at least one side delivers it, its pack valve and
// its bleed master valve fully open with engine bleed available.
constexpr bool air_supply_established(const Air& air) {
    for (Side s : kSides)
        if (air.pack_valve[s] == 255 && air.master_valve[s] == 100 && air.bleed_available[s] == 1) return true;
    return false;
}

}  // namespace acpx
