// tarvek elec_ac_sw_k1: the transformer selector, "SYST. 1" / "SYST. 2" under
// "TRANSF. SELECT". A two-position switch whose position is only displayed.
// Owns: elec.transformer_select.
#include <array>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Lever : std::size_t { kLeverSyst1 = 1, kLeverSyst2 };

constinit ElementTree tree{chain(face(528, {0, 0}, img::face),                           //
                                 icon(kLeverSyst1, 1056, {40, 58}, img::day),            // lever at SYST. 1
                                 icon(kLeverSyst2, 1072, {55, 58}, hidden(img::day)))};  // at SYST. 2

constinit auto areas = areas_of(
    parent({0, 0, 0, 0}), area({14, 43, 45, 37}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::transformer_select, 1>),
    area({59, 43, 45, 37}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::transformer_select, 2>));

// The lever shows SYST. 2 for any position but 1.
void update() {
    tree.show_only(g_state.elec.transformer_select == 1 ? kLeverSyst1 : kLeverSyst2, {kLeverSyst1, kLeverSyst2});
}

}  // namespace

GAUGEHDR gauge_elec_ac_sw_k1 =
    gauge_header("tarvek elec_ac_sw_k1", tree.element_list(), 121, areas.data(), on_pre_update<update>);

}  // namespace acpx
