// tarvek radio_tsp_k1: the transponder control box ("ATC") on the pedestal. It shows the
// host's code on four octal drums ("CODE"), sends the host's digit events from a pair of
// areas over each drum, and carries the mode selector "OFF" / "STBY" / "ON" / "LO SENS",
// the "TEST" button with its light and the "ALT RPTG" / "OFF" - "IDENT" lever, which act
// only on the box's own display. Only the lever clicks.
// Owns: radio.xpdr_mode, xpdr_alt_lever, xpdr_test.
// Display state: the four drum targets and positions.
// Reads: elec.dc_bus_powered.
#include <array>
#include <cstddef>

#include "module/dials.h"
#include "module/drums.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "radios/transponder.h"

namespace acpx {

namespace {

// The chain of elements, the face at 0.
enum Box : std::size_t { kLeverUp = 1, kLeverDown, kTestLight, kModeSelector, kUnitsDrum };

// Drums in code order: thousands, hundreds, tens, units.
struct BoxDisplay {
    CodeDrums target{};
    std::array<double, 4> position{};
};
BoxDisplay box;

template <std::size_t Digit>
double FSAPI roll(ELEMENT_MOVING_IMAGE*) {
    return roll_drum(box.position[Digit], box.target[Digit], kOctalGlyphs);
}

double FSAPI mode_selector(ELEMENT_NEEDLE*) { return g_state.radio.xpdr_mode; }

constexpr std::array<NONLINEARITY, 4> kModeTable = {{{{16, 23}, 0}, {{33, 10}, 1}, {{56, 11}, 2}, {{68, 19}, 3}}};
constexpr std::uint32_t kPointerFlags = 0x83;
constexpr std::uint32_t kStrip = 20496, kWindow = 20497;

constinit ElementTree tree{
    chain(face(18784, {0, 0}, img::face), icon(kLeverUp, 20480, {201, 9}, img::day),
          icon(kLeverDown, 18816, {201, 26}, hidden(img::day)), icon(kTestLight, 20512, {116, 50}, hidden(img::night)),
          needle(kModeSelector,
                 dial_needle_spec(geometry({44, 30}, {15, 11}, kModeTable), 18800, kPointerFlags, mode_selector)),
          moving_image(kUnitsDrum, vertical_strip(kStrip, {133, 22}, img::layer, 8, roll<3>, kWindow)),
          moving_image(vertical_strip(kStrip, {121, 22}, img::layer, 8, roll<2>, kWindow)),
          moving_image(vertical_strip(kStrip, {109, 22}, img::layer, 8, roll<1>, kWindow)),
          moving_image(vertical_strip(kStrip, {97, 22}, img::layer, 8, roll<0>, kWindow)))};

template <int Direction>
void mode_step() {
    step_knob(g_state.radio.xpdr_mode, Direction, std::uint8_t{0}, std::uint8_t{3}, false);
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({47, 35, 29, 24}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<0x10073>),
             area({47, 59, 29, 24}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<0x10397>),
             area({76, 35, 29, 24}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<0x10074>),
             area({76, 59, 29, 24}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<0x10398>),
             area({137, 35, 29, 24}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<0x10075>),
             area({137, 59, 29, 24}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<0x10399>),
             area({166, 35, 29, 24}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<0x10076>),
             area({166, 59, 29, 24}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<0x1039A>),
             area({17, 4, 29, 31}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<mode_step<-1>>),
             area({46, 4, 29, 31}, CURSOR_UPARROW, CLICK_LEFT, on_click<mode_step<+1>>),
             area({195, 7, 25, 20}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::xpdr_alt_lever, 0>),
             area({195, 27, 25, 20}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::xpdr_alt_lever, 1>),
             area({113, 66, 18, 18}, CURSOR_HAND, CLICK_LEFT_REPEAT, hold_to_press<&Radio::xpdr_test>));

void reset() { box = BoxDisplay{}; }

void update() {
    Radio& radio = g_state.radio;
    run_down_hold_button(radio.xpdr_test);
    tree.show(kTestLight, transponder_test_lit(radio, g_state.elec));
    tree.show_only(radio.xpdr_alt_lever == 0 ? kLeverUp : kLeverDown, {kLeverUp, kLeverDown});
    box.target = code_drum_targets(token_bcd<38>());
}

}  // namespace

GAUGEHDR gauge_radio_tsp_k1 = gauge_header("tarvek radio_tsp_k1", tree.element_list(), 243, areas.data(),
                                           on_install_and_pre_update<reset, update>);

}  // namespace acpx
