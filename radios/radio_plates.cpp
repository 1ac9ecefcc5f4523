// tarvek radio_selcal_k1, radio_tadg1_k1 and hfbox_k1: the selcal and "PA
// LEVEL" panel, the "TEST" plate and the "HF" radio box of the radio area,
// pictures only: a face each, no mouse area, and nothing to update.
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/view.h"

namespace acpx {

namespace {

constinit ElementTree selcal_tree{face(18752, {0, 0}, img::face)};
constinit ElementTree tadg1_tree{face(18544, {0, 0}, img::face)};
constinit ElementTree hf_tree{face(28944, {0, 0}, img::face)};

void FSAPI no_update(GAUGEHDR*, std::int32_t, std::uintptr_t) {}

}  // namespace

GAUGEHDR gauge_radio_selcal_k1 =
    gauge_header("tarvek radio_selcal_k1", selcal_tree.element_list(), 243, nullptr, no_update);
GAUGEHDR gauge_radio_tadg1_k1 =
    gauge_header("tarvek radio_tadg1_k1", tadg1_tree.element_list(), 243, nullptr, no_update);
GAUGEHDR gauge_hfbox_k1 = gauge_header("tarvek hfbox_k1", hf_tree.element_list(), 243, nullptr, nullptr);

}  // namespace acpx
