// Panel management and lighting state: window icons, overview, start-up, night lighting.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_PANEL_FIELDS(F, P, Q)                                                                               \
    F(std::uint8_t, icons_visible, 0)         /* the window icons are shown */                                   \
    F(std::uint8_t, gear_doors_cycle, 0)      /* ground cycle of the gear/doors icon: 0, 1, 2 */                 \
    F(std::uint8_t, atc_window_open, 0)       /* the host's ATC window is shown */                               \
    F(std::uint8_t, startup_step, 0)          /* start-up sequence step, 0 to 11 (11 finished) */                \
    F(std::uint8_t, choice_highlight, 0)      /* start choice half under the pointer: 0 none, 1 left, 2 right */ \
    F(std::uint8_t, choice_window_present, 0) /* the start choice has run a pre-update */                        \
    /* 0 not chosen, 1 "COLD START", 2 "EASY START"; 3 to 15 counting down without a choice window */            \
    F(std::uint8_t, start_config, 0)                                                                             \
    F(std::uint8_t, light_knob, 180)       /* shown by all five light knobs: 180 off, 0 on */                    \
    F(std::uint8_t, lighting_mode, 0)      /* 0 off; 1, 2 switching off; 3 on, waiting for power; 4; 5 on */     \
    F(std::uint8_t, night_lighting, 0)     /* 1 while the night images are shown */                              \
    F(std::uint8_t, overview_mode, 0)      /* 0 closes after a choice, 1 stays open, 10 pinned */                \
    F(std::uint8_t, overview_highlight, 0) /* overview zone under the pointer, 0 to 8 */

ACPX_RECORD(Panel, ACPX_PANEL_FIELDS)

}  // namespace acpx
