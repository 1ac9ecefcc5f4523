// Autopilot and flight-director state: the flight-director selector and thumbwheel, what
// the flight-director computer publishes (the autopilot flies it) and its command bars,
// the autopilot's engagement latches and modes, and the disconnect warning's chime request.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FD_FIELDS(F, P, Q)                                                                                      \
    F(std::uint8_t, mode, 0)              /* selector: 0 SB, 1 BL, 2 FI, 3 VOR, 4 APP */                             \
    F(double, pitch_reference, 0.0)       /* thumbwheel, whole degrees -24..+24, nose up + */                        \
    F(std::uint32_t, selected_heading, 0) /* degrees 0..359, and 360 after +10 from 350; set on the ADF indicator */ \
    /* The flight-director computer's outputs that the autopilot follows */                                          \
    F(std::uint32_t, intercept_heading, 0) /* heading to fly in the radio modes, degrees */                          \
    F(std::uint8_t, lateral_active, 0)     /* radio steering asked for bank since signal */                          \
    F(std::uint8_t, glide_state, 0)        /* 0 not armed, 1 armed, 2 captured */                                    \
    F(double, vs_target, -850.0)           /* glide path vertical speed, m/s x 256 */                                \
    /* The attitude director's command bars and go-around */                                                         \
    F(double, lateral_bar, 6.0)   /* vertical command bar, 0..12 scale, 6 centred; 14 out of view */                 \
    F(double, pitch_bar, 6.0)     /* horizontal command bar, 0..12 scale, 6 centred; -4 out of view */               \
    F(std::uint8_t, go_around, 0) /* APP with a throttle at 0.75 or more: pitch 10 degrees up, fly the heading */

#define ACPX_AP_FIELDS(F, P, Q)                                                                          \
    /* The autopilot's own (its panel writes them) */                                                    \
    F(std::uint8_t, ready_switch, 0)        /* the ready switch: 1 on */                                 \
    F(std::uint8_t, available, 0)           /* ready switch on, supplies and GREEN or BLUE up */         \
    F(std::uint8_t, engaged_latch, 0)       /* set while the host's autopilot is on; ENGAGE clears it */ \
    F(std::uint8_t, glide_latch, 0)         /* GLIDE P. engaged and not yet dropped */                   \
    F(std::uint8_t, pitch_engaged, 0)       /* the pitch channel has taken over (pitch hold) */          \
    F(std::uint8_t, soft_mode, 0)           /* "HOLD SOFT" selected */                                   \
    F(std::uint8_t, alt_mode, 0)            /* ALTITUDE ("CAPT. HOLD") selected */                       \
    F(std::uint8_t, glide_mode, 0)          /* GLIDE P. mode selected */                                 \
    F(std::uint8_t, nav_mode, 0)            /* LOC-VOR: 0 off, 1 VOR, 2 host navigation, 3 localizer */  \
    F(std::uint8_t, hdg_sel, 0)             /* HDG SEL selected */                                       \
    F(std::uint8_t, turn_knob_active, 0)    /* the turn knob flies the bank */                           \
    F(std::int32_t, turn_knob, 0)           /* the turn knob's bank, degrees -30..30, right + */         \
    F(double, pitch_reference, 0.0)         /* pitch held, degrees, nose up + */                         \
    F(std::uint8_t, alt_capture, 0)         /* SOFT or ALTITUDE: 0 none, 1 capturing, 2 captured */      \
    F(std::uint8_t, go_around, 0)           /* a go-around from a localizer approach */                  \
    F(std::uint8_t, rudder_coordination, 0) /* the rudder follows the ball */                            \
    /* The disconnect warning's */                                                                       \
    F(std::uint8_t, glide_press_mark, 0) /* 2: a warning ended in glide mode; no chime until GLIDE P. */ \
    F(std::uint8_t, disconnect_chime, 0) /* chime request 9: 0 idle, 1 requested, 2 chimed */

ACPX_RECORD(Fd, ACPX_FD_FIELDS)
ACPX_RECORD(Ap, ACPX_AP_FIELDS)

}  // namespace acpx
