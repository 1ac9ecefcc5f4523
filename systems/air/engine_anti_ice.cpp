// tarvek deice_eng_sw1_k1, deice_eng_sw2_k1, deice_eng_vm1_k1, deice_eng_vm2_k1,
// deice_eng_fort_k1, deice_eng_half1_k1, deice_eng_half2_k1, deice_eng_light_k1: the
// engine nacelle anti-icing. Each engine's switch runs its valve and keeps the host's
// anti-ice of that engine in step; the flow indicators show the valves; the capacity
// selector and the "HALF CAPACITY" lights with their tests; the ice detector lamp runs the
// ice detection and asks for the "ICE" chime.
// Owns: air.engine_antiice_switch1/2, engine_antiice_valve1/2, engine_antiice_capacity,
// half_capacity_test1/2, icing_conditions, ice_light(_deadline, _armed),
// engine_ice_detected; raises warn.ice_chime.
// Reads: air.master_valve_left/right, air.bleed_available_left/right,
// elec.dc_bus_powered.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/air/ice_protection.h"

namespace acpx {

namespace {

// ---- tarvek deice_eng_sw1_k1, deice_eng_sw2_k1: "ENGINE NACELLE" ----------------------------

enum EngineSwitch : std::size_t { kSwitchUp = 1, kSwitchDown };

// Both engines share this layout and differ only in face bitmap and lever positions. The up lever
// starts visible and the down lever hidden, until engine_switch_update picks one from the state.
constexpr auto engine_switch_chain(std::uint32_t face_bitmap, PIXPOINT up, PIXPOINT down) {
    return chain(face(face_bitmap, {0, 0}, img::face), icon(kSwitchUp, 21248, up, img::day),
                 icon(kSwitchDown, 21264, down, hidden(img::day)));
}

constinit ElementTree switch1_tree{engine_switch_chain(21104, {16, 45}, {17, 57})};
constinit ElementTree switch2_tree{engine_switch_chain(21120, {26, 45}, {26, 57})};

// The two areas meet at y = 63 (34 + 29) without overlapping. The lower one selects position 0,
// which is drawn as the down lever, and the upper one position 1.
template <Side S, std::int16_t X>
constexpr auto engine_switch_areas() {
    return areas_of(parent({0, 0, 0, 0}),
                    area({X, 63, 77, 29}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::engine_antiice_switch, S, 0>),
                    area({X, 34, 77, 29}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::engine_antiice_switch, S, 1>));
}
constinit auto switch1_areas = engine_switch_areas<kEngine1, 4>();
constinit auto switch2_areas = engine_switch_areas<kEngine2, 14>();

// One update of an engine's switch gauge: draws the lever, then lets step_engine_anti_ice move the
// valve and decide what the host must be told. The valve moves by a fixed amount a call, so
// calling this more than once an update would speed it up.
template <class Tree>
void engine_switch_update(Tree& tree, Side side, double host_anti_ice) {
    Air& air = g_state.air;
    // Position 0 must pick entry 1 of the list, the down lever, hence the inversion.
    show_switch(tree, air.engine_antiice_switch[side] == 0 ? 1 : 0,
                std::array<typename Tree::Index, 2>{kSwitchUp, kSwitchDown});
    const HostEvent e = step_engine_anti_ice(air, g_state.elec, side, host_anti_ice);
    // An event of 0 means the host already agrees or the valve is still opening, so nothing is
    // sent.
    if (e.event != 0) send_key_event(e.event, e.value);
}

// The token must belong to the same engine as the side: step_engine_anti_ice compares this reading
// with the switch and answers with that side's event. A mixed pair would make one engine's state
// drive the other's event.
void switch1_update() { engine_switch_update(switch1_tree, kEngine1, token<883>()); }
void switch2_update() { engine_switch_update(switch2_tree, kEngine2, token<884>()); }

// ---- tarvek deice_eng_vm1_k1, deice_eng_vm2_k1: the flow indicators --------------------------

enum FlowIndicators : std::size_t { kFirstClosed = 1, kFirstOpen, kSecondClosed, kSecondOpen };

// Closed and open icons share a position in each of the two windows, at x = 9 and x = 51, so at
// most one of each pair may be visible. All start hidden.
constexpr auto flow_indicators_chain() {
    return chain(face(21280, {0, 0}, img::face), icon(kFirstClosed, 22032, {9, 9}, hidden(img::layer)),
                 icon(kFirstOpen, 22016, {9, 9}, hidden(img::layer)),
                 icon(kSecondClosed, 22032, {51, 9}, hidden(img::layer)),
                 icon(kSecondOpen, 22016, {51, 9}, hidden(img::layer)));
}
constinit ElementTree flow1_tree{flow_indicators_chain()};
constinit ElementTree flow2_tree{flow_indicators_chain()};

// Both windows repeat the one valve of this side. While the valve travels between its stops, or
// without DC power, neither icon is shown and the windows stay blank.
template <class Tree>
void flow_indicators_update(Tree& tree, Side side) {
    const bool dc = g_state.elec.dc_bus_powered == 1;
    const std::uint8_t valve = g_state.air.engine_antiice_valve[side];
    for (auto closed : {kFirstClosed, kSecondClosed}) tree.show(closed, dc && valve == 0);
    for (auto open : {kFirstOpen, kSecondOpen}) tree.show(open, dc && valve == kValveFullyOpen);
}

void flow1_update() { flow_indicators_update(flow1_tree, kEngine1); }
void flow2_update() { flow_indicators_update(flow2_tree, kEngine2); }

// ---- tarvek deice_eng_fort_k1: the capacity selector ------------------------------------------

enum Capacity : std::size_t { kHalfLever = 1, kFullLever, kCapacityLight };

// The half lever is the one visible before the first update; capacity_update then follows the
// stored position.
constinit ElementTree capacity_tree{chain(face(21056, {0, 0}, img::face), icon(kHalfLever, 29760, {21, 44}, img::day),
                                          icon(kFullLever, 29744, {21, 33}, hidden(img::day)),
                                          icon(kCapacityLight, 368, {97, 43}, hidden(img::night)))};

// The upper area, y 20 to 48, selects 2 and the lower, y 49 to 77, selects 1, matching the full
// lever drawn above the half lever.
constinit auto capacity_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({7, 20, 75, 29}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::engine_antiice_capacity, 2>),
             area({7, 49, 75, 29}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::engine_antiice_capacity, 1>));

// Each lever has its own test, so a stored value other than 1 or 2 would show no lever at all. The
// light adds the openings of both engine valves and can come on only in position 1.
void capacity_update() {
    const Air& air = g_state.air;
    capacity_tree.show(kHalfLever, air.engine_antiice_capacity == 1);
    capacity_tree.show(kFullLever, air.engine_antiice_capacity == 2);
    capacity_tree.show(kCapacityLight, engine_capacity_light(air, g_state.elec));
}

// ---- tarvek deice_eng_half1_k1, deice_eng_half2_k1: "HALF CAPACITY" ---------------------------

enum HalfCapacity : std::size_t { kHalfLight = 1 };

constinit ElementTree half1_tree{
    chain(face(21072, {0, 0}, img::face), icon(kHalfLight, 368, {53, 22}, hidden(img::night)))};
constinit ElementTree half2_tree{
    chain(face(29728, {0, 0}, img::face), icon(kHalfLight, 368, {28, 22}, hidden(img::night)))};

// The press works on the test counter alone and lights nothing itself. half_capacity_light counts
// that counter down once an update and keeps the lamp on while it is at least 1, and the repeating
// click lets a held button keep acting on it.
template <Side S>
std::int32_t FSAPI half_capacity_test(PIXPOINT*, std::uint32_t event) {
    press_hold_button(g_state.air.half_capacity_test[S], event);  // no sound
    return 0;
}
constinit auto half1_areas =
    areas_of(parent({0, 0, 0, 0}), area({7, 18, 24, 24}, CURSOR_HAND, CLICK_LEFT_REPEAT, half_capacity_test<kEngine1>));
constinit auto half2_areas = areas_of(
    parent({0, 0, 0, 0}), area({64, 18, 24, 24}, CURSOR_HAND, CLICK_LEFT_REPEAT, half_capacity_test<kEngine2>));

// half_capacity_light is more than a query: it also counts the test down. It must run once an
// update for each side, or the test would end early.
void half1_update() {
    half1_tree.show(kHalfLight, half_capacity_light(g_state.air, g_state.elec, kEngine1, engine_throttle(kEngine1)));
}
void half2_update() {
    half2_tree.show(kHalfLight, half_capacity_light(g_state.air, g_state.elec, kEngine2, engine_throttle(kEngine2)));
}

// ---- tarvek deice_eng_light_k1: the ice detector -----------------------------------------------

enum IceLamp : std::size_t { kIceLamp = 0 };

constinit ElementTree ice_lamp_tree{face(kIceLamp, 512, {0, 0}, hidden(img::night))};

// Runs the whole ice detection as well as the lamp: the call updates the icing flags, the light's
// timer and the chime request in the shared state, and its result is only the lamp.
void ice_lamp_update() {
    // The temperature goes in as the raw token value; the detector multiplies it by 256 itself, so
    // scaling it here would apply the factor twice.
    const IceOutside outside{.tat_token = token<350>(), .altitude = token<73>(), .on_ground = on_ground()};
    ice_lamp_tree.show(kIceLamp, run_ice_detector(g_state.air, g_state.warn, g_state.elec, outside, current_tick()));
}

}  // namespace

// The pre-update hook of the two switch gauges does more than prepare the drawing: it steps the
// engine valves that the flow indicators, the capacity lights and the ice detector read.
GAUGEHDR gauge_deice_eng_sw1_k1 = gauge_header("tarvek deice_eng_sw1_k1", switch1_tree.element_list(), 91,
                                               switch1_areas.data(), on_pre_update<switch1_update>);
GAUGEHDR gauge_deice_eng_sw2_k1 = gauge_header("tarvek deice_eng_sw2_k1", switch2_tree.element_list(), 94,
                                               switch2_areas.data(), on_pre_update<switch2_update>);
// The flow indicators take no clicks, so they have no mouse areas.
GAUGEHDR gauge_deice_eng_vm1_k1 =
    gauge_header("tarvek deice_eng_vm1_k1", flow1_tree.element_list(), 84, nullptr, on_pre_update<flow1_update>);
GAUGEHDR gauge_deice_eng_vm2_k1 =
    gauge_header("tarvek deice_eng_vm2_k1", flow2_tree.element_list(), 84, nullptr, on_pre_update<flow2_update>);
GAUGEHDR gauge_deice_eng_fort_k1 = gauge_header("tarvek deice_eng_fort_k1", capacity_tree.element_list(), 116,
                                                capacity_areas.data(), on_pre_update<capacity_update>);
GAUGEHDR gauge_deice_eng_half1_k1 = gauge_header("tarvek deice_eng_half1_k1", half1_tree.element_list(), 95,
                                                 half1_areas.data(), on_pre_update<half1_update>);
GAUGEHDR gauge_deice_eng_half2_k1 = gauge_header("tarvek deice_eng_half2_k1", half2_tree.element_list(), 95,
                                                 half2_areas.data(), on_pre_update<half2_update>);
// A display without mouse areas; its pre-update hook still changes the shared state through
// run_ice_detector.
GAUGEHDR gauge_deice_eng_light_k1 = gauge_header("tarvek deice_eng_light_k1", ice_lamp_tree.element_list(), 18, nullptr,
                                                 on_pre_update<ice_lamp_update>);

}  // namespace acpx
