// Radio state: the knobs and levers of the nav/com and ADF boxes of radio sets 1 and 2 and
// of the transponder box. The frequencies and the code themselves live in the host.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state_table.h"

namespace acpx {

// Radio set 1 (and nav receiver 1) is the left of a pair, set 2 the right.
constexpr Side kRadioSet1 = Side::left;
constexpr Side kRadioSet2 = Side::right;

#define ACPX_RADIO_FIELDS(F, P, Q)                                                                                  \
    P(std::uint8_t, com_selector, com1_selector, com2_selector, 1)             /* com selector: 0 off, 1 on */      \
    P(std::uint8_t, nav_selector, nav1_selector, nav2_selector, 3)             /* 0 off, 2 on; 1 or more is on */   \
    P(std::uint8_t, nav_ident_switch, nav1_ident_switch, nav2_ident_switch, 0) /* 0 "DC", 1 "SC" (ident on) */      \
    P(std::uint8_t, adf_mode, adf1_mode, adf2_mode, 1)                         /* 0 OFF, 1 ADF, 2 ANT, 3 LOOP */    \
    P(std::uint8_t, adf_bfo, adf1_bfo, adf2_bfo, 0)                            /* 0 "OFF BFO", 1 "ON" */            \
    P(std::uint8_t, adf_selectivity, adf1_selectivity, adf2_selectivity, 1)    /* 1 "SHARP", 0 "BROAD" */           \
    P(std::int8_t, adf_loop, adf1_loop, adf2_loop, 0)                          /* "LOOP" knob, -30 to 30 */         \
    P(std::uint8_t, adf_tenths_mode, adf1_tenths_mode, adf2_tenths_mode, 0)    /* 1: the right knob tunes tenths */ \
    F(std::uint8_t, xpdr_mode, 2)          /* transponder 0 "OFF", 1 "STBY", 2 "ON", 3 "LO SENS" */                 \
    F(std::uint8_t, xpdr_alt_lever, 1)     /* 0 up "ALT RPTG", 1 down "OFF" / "IDENT" */                            \
    F(std::uint8_t, xpdr_test, 0)          /* "TEST" button, hold-to-press counter */                               \
    F(std::uint8_t, cabin_sign_switch1, 0) /* 0 "OFF", 1 "FASTEN BELTS", 2 "OPENING DOOR ALLOWED" */                \
    F(std::uint8_t, cabin_sign_switch2, 0) /* 0 "OFF", 1 "NO SMOKING" */                                            \
    F(std::uint8_t, radar_range, 0)        /* 0 "OFF", 1 "STBY", 2 "20", 3 "50", 4 "150" */                         \
    F(std::uint8_t, radar_contour, 0)      /* "CONTOUR" lever: 0 down, 1 up */                                      \
    F(std::uint8_t, radar_stab, 0)         /* "STAB" lever: 0 down, 1 up */

ACPX_RECORD(Radio, ACPX_RADIO_FIELDS)

// The nav receiver of a set counts as on at any selector value of 1 or more.
constexpr bool nav_receiver_on(const Radio& r, Side set) { return r.nav_selector[set] >= 1; }

// The ADF receiver of a set counts as on at ADF, ANT and LOOP; the bearing indicator reads it.
constexpr bool adf_receiver_on(const Radio& r, Side set) { return r.adf_mode[set] >= 1; }

}  // namespace acpx
