// Engines: throttles, cocks, start, instruments and ancillary controls state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_ENG_FIELDS(F, P, Q)                                                                               \
    /* Throttles and cocks */                                                                                  \
    P(std::uint8_t, hp_cock, hp_cock1, hp_cock2, 1) /* HP cock open (1) or closed (0) */                       \
    P(std::uint8_t, lp_cock, lp_cock1, lp_cock2, 1) /* LP cock open (1) or closed (0) */                       \
    /* lever drawn at: 0 full forward, 100 idle, 110 cut-off gate */                                           \
    P(std::uint32_t, lever_position, lever_position1, lever_position2, 0)                                      \
    /* Engine start */                                                                                         \
    P(std::uint8_t, starter_running, starter_running1, starter_running2, 0) /* starter cycle running */        \
    F(std::uint8_t, start_selector, 0) /* 0 off (middle), 1 engine 1, 2 engine 2 */                            \
    F(std::uint8_t, start_master, 0)   /* start master switch: 1 on (up), 0 off (down) */                      \
    P(std::uint8_t, start_request, start_request1, start_request2, 0)             /* asked for, not ended */   \
    P(std::uint8_t, start_timer_armed, start_timer_armed1, start_timer_armed2, 0) /* cycle timer runs */       \
    P(std::uint32_t, start_end_tick, start_end_tick1, start_end_tick2, 0)         /* tick the cycle ends at */ \
    F(std::uint8_t, start_voltage, 0) /* supply to the start circuit, start voltmeter units 0 to 130 */        \
    P(std::uint8_t, relight_press, relight_press1, relight_press2, 0) /* hold counter; above 0 held */         \
    P(std::uint8_t, relight_guard_closed, relight_guard_closed1, relight_guard_closed2, 0) /* guard */         \
    /* Ancillary controls */                                                                                   \
    F(std::uint8_t, synch_selector, 90)      /* synchroscope knob, its angle: 150 left, 90 off, 20 right */    \
    F(std::uint8_t, synch_switch, 0)         /* synchroniser switch: 1 on (right), 0 off (left) */             \
    F(std::uint8_t, jpt_regulator_switch, 1) /* jet pipe temperature regulator switch: 1 up, 0 down */         \
    F(std::uint8_t, marker_audio_switch, 1)  /* marker audio switch: 1 up (on), 0 down (off) */

ACPX_RECORD(Eng, ACPX_ENG_FIELDS)

}  // namespace acpx
