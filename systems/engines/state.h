// Engines: throttles, cocks, start and instruments state.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_ENG_FIELDS(F, P, Q)                                                                          \
    /* Throttles and cocks */                                                                             \
    F(std::uint8_t, hp_cock1, 1) /* HP cock open (1) or closed (0) */                                     \
    F(std::uint8_t, hp_cock2, 1)                                                                          \
    F(std::uint8_t, lp_cock1, 1) /* LP cock open (1) or closed (0) */                                     \
    F(std::uint8_t, lp_cock2, 1)                                                                          \
    F(std::uint32_t, lever_position1, 0) /* lever drawn at: 0 full forward, 100 idle, 110 cut-off gate */ \
    F(std::uint32_t, lever_position2, 0)                                                                  \
    /* Engine start */                                                                                    \
    F(std::uint8_t, starter_running1, 0) /* the engine's starter cycle is in progress */                  \
    F(std::uint8_t, starter_running2, 0)                                                                  \
    F(std::uint8_t, start_selector, 0) /* 0 off (middle), 1 engine 1, 2 engine 2 */                       \
    F(std::uint8_t, start_master, 0)   /* start master switch: 1 on (up), 0 off (down) */                 \
    F(std::uint8_t, start_request1, 0) /* a start asked for with the start button, not ended */           \
    F(std::uint8_t, start_request2, 0)                                                                    \
    F(std::uint8_t, start_timer_armed1, 0) /* the starter cycle timer runs */                             \
    F(std::uint8_t, start_timer_armed2, 0)                                                                \
    F(std::uint32_t, start_end_tick1, 0) /* host tick at which the starter cycle ends */                  \
    F(std::uint32_t, start_end_tick2, 0)                                                                  \
    F(std::uint8_t, start_voltage, 0)  /* supply to the start circuit, start voltmeter units 0 to 130 */  \
    F(std::uint8_t, relight_press1, 0) /* relight control hold counter; above 0 = held */                 \
    F(std::uint8_t, relight_press2, 0)                                                                    \
    F(std::uint8_t, relight_guard_closed1, 0) /* guard over the relight switch closed */                  \
    F(std::uint8_t, relight_guard_closed2, 0)

ACPX_RECORD(Eng, ACPX_ENG_FIELDS)

}  // namespace acpx
