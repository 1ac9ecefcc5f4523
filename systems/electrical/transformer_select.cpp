// tarvek elec_ac_sw_k1: the transformer selector, "SYST. 1" / "SYST. 2" under
// "TRANSF. SELECT". A two-position switch whose position is only displayed.
// Owns: elec.transformer_select.
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"

namespace acpx {

namespace {

enum : std::size_t { kLeverSyst1 = 1, kLeverSyst2 = 2 };

constinit ElementTree tree{face(528, {0, 0}, 0x4001,                       //
                                icon(1056, {40, 58}, 0x3,                  // lever at SYST. 1
                                     icon(1072, {55, 58}, 0x40000003)))};  // lever at SYST. 2

constinit auto areas = areas_of(
    parent({0, 0, 0, 0}), area({14, 43, 45, 37}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::transformer_select, 1>),
    area({59, 43, 45, 37}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::transformer_select, 2>));

void update() {
    tree.show_only(g_state.elec.transformer_select == 1 ? kLeverSyst1 : kLeverSyst2, {kLeverSyst1, kLeverSyst2});
}

}  // namespace

GAUGEHDR gauge_elec_ac_sw_k1 =
    gauge_header("tarvek elec_ac_sw_k1", tree.element_list(), 121, areas.data(), on_pre_update<update>);

}  // namespace acpx
