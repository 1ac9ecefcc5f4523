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
    P(std::uint8_t, gen_failed, gen1_failed, gen2_failed, 0)     /* 0 none, 1 failed, 2 and its breaker off */ \
    F(std::uint8_t, engine1_fire, 0)                             /* 0 none, 1 burning, 3 put out */            \
    F(std::uint8_t, engine1_fail_row, 0)                         /* engine 1 failure row state */              \
    F(std::uint8_t, easy_start_row, 0)                           /* EASY START row state */                    \
    F(std::uint8_t, green_loss, 0)                               /* 1 green contents lost */                   \
    F(std::uint8_t, green_leak, 0)                               /* 1 green leak running */                    \
    P(std::uint8_t, green_pump, green_pump_lh, green_pump_rh, 0) /* 1 engine pump failed; never cleared */

ACPX_RECORD(Warn, ACPX_WARN_FIELDS)
ACPX_RECORD(Failures, ACPX_FAILURES_FIELDS)

}  // namespace acpx
