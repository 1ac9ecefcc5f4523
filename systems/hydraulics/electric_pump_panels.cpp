// tarvek hydrau_pump_yellow_k1 and tarvek hydrau_pump_red_k1: the "YELLOW PUMP" selector
// (a picture only: the servo panel runs the pumps) with the yellow pump lamp, and the
// "RED PUMP" switch with its lamp. Their updates run the electric pumps.
// Owns: hyd.yellow_pump_selector, red_pump_switch (and, through electric_pumps.cpp, the
// yellow and red pump pressures).
// Reads: elec.standby_bus_powered.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/hydraulics/electric_pumps.h"

namespace acpx {

namespace {

// ---- tarvek hydrau_pump_yellow_k1 --------------------------------------------------

enum Yellow : std::size_t { kYellowAt1 = 1, kYellowAt2, kYellowLamp };

constinit ElementTree yellow_tree{chain(face(2080, {0, 0}, img::layer),                           //
                                        icon(kYellowAt1, 2112, {22, 33}, img::day),               // selector at 1
                                        icon(kYellowAt2, 2128, {39, 35}, hidden(img::day)),       // at 2
                                        icon(kYellowLamp, 384, {101, 43}, hidden(img::night)))};  // pump lamp

constinit auto yellow_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 12, 42, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::yellow_pump_selector, 1>),
    area({42, 12, 42, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::yellow_pump_selector, 2>));

// The selector's pictures for positions 1 and 2; it shows 1 at any value but 2.
constexpr std::array<Yellow, 2> kYellowPictures = {kYellowAt1, kYellowAt2};

void yellow_update() {
    Hyd& h = g_state.hyd;
    show_switch(yellow_tree, h.yellow_pump_selector == 2 ? 1 : 0, kYellowPictures);
    update_yellow_pumps(h);
    yellow_tree.show(kYellowLamp, yellow_pump_lamp(h, g_state.elec));
}

// ---- tarvek hydrau_pump_red_k1: "RED PUMP" 1 / "OFF" / 2 ----------------------------

enum Red : std::size_t { kRedAt1 = 1, kRedAtOff, kRedAt2, kRedLamp };

constinit ElementTree red_tree{chain(face(2064, {0, 0}, img::layer),                       //
                                     icon(kRedAt1, 2112, {76, 125}, hidden(img::day)),     // switch at 1
                                     icon(kRedAtOff, 1024, {87, 128}, img::day),           // at "OFF"
                                     icon(kRedAt2, 2128, {93, 128}, hidden(img::day)),     // at 2
                                     icon(kRedLamp, 384, {92, 60}, hidden(img::night)))};  // pump lamp

constinit auto red_areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({54, 107, 26, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::red_pump_switch, 1>),
             area({82, 107, 26, 50}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Hyd::red_pump_switch, 0>),
             area({108, 107, 26, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Hyd::red_pump_switch, 2>));

// The switch's pictures by position (0 "OFF", 1, 2); a value beyond them shows "OFF".
constexpr std::array<Red, 3> kRedPictures = {kRedAtOff, kRedAt1, kRedAt2};

void red_update() {
    Hyd& h = g_state.hyd;
    const std::uint8_t position = h.red_pump_switch;
    show_switch(red_tree, position < kRedPictures.size() ? position : 0, kRedPictures);
    update_red_pump(h, g_state.elec, read_red_pump_host());
    red_tree.show(kRedLamp, red_pump_lamp(h, g_state.elec));
}

}  // namespace

GAUGEHDR gauge_hydrau_pump_yellow_k1 = gauge_header("tarvek hydrau_pump_yellow_k1", yellow_tree.element_list(), 130,
                                                    yellow_areas.data(), on_pre_update<yellow_update>);
GAUGEHDR gauge_hydrau_pump_red_k1 = gauge_header("tarvek hydrau_pump_red_k1", red_tree.element_list(), 147,
                                                 red_areas.data(), on_pre_update<red_update>);

}  // namespace acpx
