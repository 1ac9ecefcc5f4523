// Warning lights, fire protection and failures state. The warning lamps own the warn
// fields but the lock (the chime sequencer's); the failures panel owns the failures fields.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_WARN_FIELDS(F, P, Q)                                                                                     \
    P(std::uint8_t, engine_fire, engine1_fire, engine2_fire, 0) /* engine fire active */                              \
    F(std::uint8_t, overspeed, 0)                               /* overspeed warning active; sounds the gear horn */  \
    F(std::uint8_t, engine1_extinguished, 0)                    /* extinguisher fired on that engine */               \
    /* The other lamps' warnings, each 1 while active */                                                              \
    F(std::uint8_t, stall, 0)                 /* the host's stall warning */                                          \
    P(std::uint8_t, servo, servo1, servo2, 0) /* yellow pump: 0 clear, 1 warning, 2 pressure good */                  \
    P(std::uint8_t, oil_press, oil_press_left, oil_press_right, 0)             /* oil low pressure */                 \
    P(std::uint8_t, fuel_press, fuel_press_left, fuel_press_right, 0)          /* fuel low pressure */                \
    P(std::uint8_t, fuel_temp, fuel_temp_left, fuel_temp_right, 0)             /* fuel temperature out of range */    \
    F(std::uint8_t, ice, 0)                                                    /* engine ice warning */               \
    F(std::uint8_t, red_brake, 0)                                              /* red brake warning */                \
    P(std::uint8_t, engine_fire_lamp, engine1_fire_lamp, engine2_fire_lamp, 0) /* fire lamp lit */                    \
    F(std::uint8_t, engine2_extinguished, 0) /* engine 2's extinguisher fired; cleared with its fire */               \
    /* Chime requests, each 0 idle, 1 requested, 2 chimed; the chime's number in brackets */                          \
    F(std::uint8_t, servo_chime, 0)                                                     /* servo-control pumps (2) */ \
    F(std::uint8_t, electrical_chime, 0)                                                /* electrical failure (3) */  \
    P(std::uint8_t, fuel_temp_chime, fuel_temp_left_chime, fuel_temp_right_chime, 0)    /* fuel temperature (4) */    \
    P(std::uint8_t, oil_press_chime, oil_press_left_chime, oil_press_right_chime, 0)    /* oil pressure (5, 6) */     \
    F(std::uint8_t, red_brake_chime, 0)                                                 /* red brake (7) */           \
    F(std::uint8_t, ice_chime, 0)                                                       /* ice (8) */                 \
    F(std::uint8_t, hydraulic_level_chime, 0)                                           /* hydraulic level (10) */    \
    P(std::uint8_t, fuel_press_chime, fuel_press_left_chime, fuel_press_right_chime, 0) /* fuel pressure (11, 12) */  \
    F(std::uint8_t, fire_bell, 0)  /* fire bell request, same protocol */                                             \
    F(std::uint8_t, chime_lock, 0) /* number of the chime last sounded; 0 free */
#define ACPX_FAILURES_FIELDS(F, P, Q)                                                                          \
    /* Failure flags read by the systems */                                                                    \
    P(std::uint8_t, gen_failed, gen1_failed, gen2_failed, 0)     /* 0 none, 1 failed, 2 and its breaker off */ \
    F(std::uint8_t, engine1_fire, 0)                             /* 0 none, 1 burning, 3 put out */            \
    F(std::uint8_t, green_loss, 0)                               /* 1 green contents lost */                   \
    F(std::uint8_t, green_leak, 0)                               /* 1 green leak running */                    \
    P(std::uint8_t, green_pump, green_pump_lh, green_pump_rh, 0) /* 1 engine pump failed; never cleared */     \
    /* Row states of the panel: 0 off, 2 selected (waiting for VALID), 1 active */                             \
    F(std::uint8_t, easy_start_row, 0)                             /* EASY START */                            \
    F(std::uint8_t, cold_start_row, 0)                             /* COLD START */                            \
    F(std::uint8_t, engine1_fail_row, 0)                           /* ENGINE 1 fail */                         \
    F(std::uint8_t, engine1_fire_row, 0)                           /* ENGINE 1 fire */                         \
    F(std::uint8_t, engine2_fail_row, 0)                           /* ENGINE 2 fail */                         \
    P(std::uint8_t, gen_fail_row, gen1_fail_row, gen2_fail_row, 0) /* ELEC gen 1 fail, gen 2 fail */           \
    F(std::uint8_t, green_fail_row, 0)                             /* HYDRAU green circuit fail */             \
    F(std::uint8_t, typical_events1_row, 0)                        /* TYPICAL FAILURES EVENTS 1 */             \
    F(std::uint8_t, typical_events2_row, 0)                        /* TYPICAL FAILURES EVENTS 2 */             \
    F(std::uint8_t, random_row, 0)                                 /* RANDOM FAILURES */                       \
    F(std::uint8_t, cancel_all_row, 0)                             /* CANCEL ALL FAILURES */                   \
    F(std::uint8_t, engines_autostart_row, 0)                      /* engines autostart */                     \
    F(std::uint8_t, elec_auto_row, 0)                              /* elec auto. */                            \
    F(std::uint8_t, hydr_air_auto_row, 0)                          /* hydr./air auto. */                       \
    /* Delays (minutes, 0 to 255) and speeds (knots, 0 to 255) set with the arrows */                          \
    F(std::uint8_t, engine1_fail_minutes, 0)                                                                   \
    F(std::uint8_t, engine1_fail_knots, 0)                                                                     \
    F(std::uint8_t, engine1_fire_minutes, 0)                                                                   \
    F(std::uint8_t, engine1_fire_knots, 0)                                                                     \
    F(std::uint8_t, engine2_fail_minutes, 0)                                                                   \
    F(std::uint8_t, engine2_fail_knots, 0)                                                                     \
    P(std::uint8_t, gen_fail_minutes, gen1_fail_minutes, gen2_fail_minutes, 0)                                 \
    F(std::uint8_t, green_fail_minutes, 0)                                                                     \
    /* Host seconds (token 604, whole) at which VALID made each delayed row active */                          \
    F(std::uint32_t, engine1_fail_start, 0)                                                                    \
    F(std::uint32_t, engine1_fire_start, 0)                                                                    \
    F(std::uint32_t, engine2_fail_start, 0)                                                                    \
    P(std::uint32_t, gen_fail_start, gen1_fail_start, gen2_fail_start, 0)                                      \
    F(std::uint32_t, green_fail_start, 0)                                                                      \
    /* Minutes shown: the delay left while the row is active, else the setting */                              \
    F(std::uint8_t, engine1_fail_minutes_shown, 0)                                                             \
    F(std::uint8_t, engine1_fire_minutes_shown, 0)                                                             \
    F(std::uint8_t, engine2_fail_minutes_shown, 0)                                                             \
    P(std::uint8_t, gen_fail_minutes_shown, gen1_fail_minutes_shown, gen2_fail_minutes_shown, 0)               \
    F(std::uint8_t, green_fail_minutes_shown, 0)                                                               \
    /* The selection waiting for VALID */                                                                      \
    F(std::uint8_t, selection_sum, 0)    /* sum of the fifteen row states, every update */                     \
    F(std::uint8_t, validated_sum, 0)    /* that sum at the last VALID */                                      \
    F(std::uint8_t, validate_pending, 0) /* 2 while a selection waits (VALID lit), else 0 */                   \
    /* Random schedule: a pick every 1080 s of host time from 56 s */                                          \
    F(std::uint8_t, random_counter, 0)      /* 1 to 9, a step an update; 0 while the row is off */             \
    F(std::uint8_t, random_pick, 0)         /* failure last picked, 1 to 9 */                                  \
    F(std::uint8_t, random_phase, 0)        /* 0 or 1, alternating at each pick */                             \
    F(std::uint32_t, random_next_time, 56)  /* host seconds of the next pick */                                \
    F(std::uint8_t, typical2_fire_armed, 0) /* the second scenario has armed the engine 1 fire */

ACPX_RECORD(Warn, ACPX_WARN_FIELDS)
ACPX_RECORD(Failures, ACPX_FAILURES_FIELDS)

}  // namespace acpx
