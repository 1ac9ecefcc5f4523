// Flight instrument state: the secondary instruments' readings that other gauges show, and
// the radio altimeter's decision height, test and flags, and what the deviation indicator
// publishes about the station tuned on nav receiver 1.
#pragma once

#include <cstdint>

#include "module/state_table.h"

namespace acpx {

#define ACPX_FLTINST_FIELDS(F, P, Q)                                                                   \
    F(double, vertical_speed, 0.0)    /* feet per minute, as the vertical speed indicator shows it */  \
    F(std::uint8_t, ralt_dh_alert, 0) /* 1: radio height at or below the decision height (or the radio \
                                         altimeter's test); the MDA lamp and the gear warning read it */

#define ACPX_NAV_FIELDS(F, P, Q)                                                        \
    F(std::uint8_t, glide_slope_available, 0) /* the station tuned has a glide slope */ \
    F(std::uint8_t, localizer_tuned, 0)       /* the station tuned is a localizer */

ACPX_RECORD(Fltinst, ACPX_FLTINST_FIELDS)
ACPX_RECORD(Nav, ACPX_NAV_FIELDS)

// The radio altimeter (tarvek ralt_k1); its repeater also starts the test and turns the
// decision-height knob.
#define ACPX_RALT_FIELDS(F, P, Q)                                                                     \
    F(std::uint32_t, decision_height, 50) /* feet, 0 to 2500, set by the knob */                      \
    F(double, height_shown, 0.0)          /* feet, where the radio height needle stands, 0 to 3000 */ \
    F(std::uint8_t, test_active, 0)       /* 1: self-test asked for or running */                     \
    F(std::uint8_t, dh_lamp, 0)           /* 1: amber decision-height lamp lit */                     \
    F(std::uint8_t, off_flag, 0)          /* 1: red failure flag out (no supply) */                   \
    F(std::uint16_t, knob_angle, 45)      /* degrees 0 to 359, the knob's turn as drawn */

ACPX_RECORD(Ralt, ACPX_RALT_FIELDS)

// The airspeed indicator (tarvek ias_k1); its repeater shows the same two needles.
#define ACPX_IAS_FIELDS(F, P, Q)                                                            \
    F(double, airspeed_shown, 40.0) /* knots, where the airspeed needle stands, 0 to 400 */ \
    F(double, max_speed, 40.0)      /* knots, the maximum allowed speed (striped needle) */

ACPX_RECORD(Ias, ACPX_IAS_FIELDS)

// The attitude director indicator (tarvek fdadi_k1): its sphere, aircraft symbol and flags,
// which its repeater draws as they are.
#define ACPX_ADI_FIELDS(F, P, Q)                                                                          \
    F(float, symbol_knob, 0.0f)   /* aircraft-symbol knob, -10..+10 in steps of 0.5 */                    \
    F(double, symbol_offset, 5.0) /* the symbol's height in its window, 10 - knob / 2 */                  \
    F(double, bank_shown, 0.0)    /* degrees, the sphere's bank as the gyro shows it; + left wing down */ \
    F(double, pitch_shown, 0.0)   /* degrees, the sphere's pitch; + nose down, drawn within -43..+43 */   \
    F(std::uint8_t, fd_flag, 0)   /* 1: flight-director flag in view */                                   \
    F(std::uint8_t, gyro_flag, 0) /* 1: attitude gyro flag in view */

ACPX_RECORD(Adi, ACPX_ADI_FIELDS)

}  // namespace acpx
