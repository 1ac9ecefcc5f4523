// Radio state: the knobs and levers of the nav/com boxes of radio sets 1 and 2. The
// frequencies themselves live in the host.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state_table.h"

namespace acpx {

// Radio set 1 (and nav receiver 1) is the left of a pair, set 2 the right.
constexpr Side kRadioSet1 = Side::left;
constexpr Side kRadioSet2 = Side::right;

#define ACPX_RADIO_FIELDS(F, P, Q)                                                                                \
    P(std::uint8_t, com_selector, com1_selector, com2_selector, 1)             /* com selector: 0 off, 1 on */    \
    P(std::uint8_t, nav_selector, nav1_selector, nav2_selector, 3)             /* 0 off, 2 on; 1 or more is on */ \
    P(std::uint8_t, nav_ident_switch, nav1_ident_switch, nav2_ident_switch, 0) /* 0 "DC", 1 "SC" (ident on) */    \
    P(std::uint8_t, adf_mode, adf1_mode, adf2_mode, 1) /* 0 OFF, 1 ADF, 2 ANT, 3 LOOP; 1 or more: bearing shown */

ACPX_RECORD(Radio, ACPX_RADIO_FIELDS)

// The nav receiver of a set counts as on at any selector value of 1 or more.
constexpr bool nav_receiver_on(const Radio& r, Side set) { return r.nav_selector[set] >= 1; }

}  // namespace acpx
