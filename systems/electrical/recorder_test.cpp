// tarvek elec_recorder_k1: the flight recorder's "RECORDER" test lamp and its hold-to-press
// test button; the lamp burns on essential DC while the button is held.
// Owns: elec.recorder_test.
// Reads: elec.dc_bus_powered.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Recorder : std::size_t { kTestLamp = 1 };

constinit ElementTree tree{chain(face(896, {0, 0}, img::face),                          //
                                 icon(kTestLamp, 368, {57, 31}, hidden(img::night)))};  // test lamp

constinit auto areas = areas_of(
    parent({0, 0, 0, 0}), area({4, 23, 30, 30}, CURSOR_HAND, CLICK_LEFT_REPEAT, hold_to_press<&Elec::recorder_test>));

void update() {
    Elec& e = g_state.elec;
    run_down_hold_button(e.recorder_test);
    tree.show(kTestLamp, e.dc_bus_powered == 1 && hold_button_pressed(e.recorder_test));
}

}  // namespace

GAUGEHDR gauge_elec_recorder_k1 =
    gauge_header("tarvek elec_recorder_k1", tree.element_list(), 116, areas.data(), on_pre_update<update>);

}  // namespace acpx
