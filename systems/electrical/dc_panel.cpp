// The DC network's four gauges on the electrical panel: the battery master switch with
// the inverter phase selector and the ground-power lamp, the battery bus synoptic (whose
// update runs the whole DC network), the generators bus synoptic with the ground-power
// button, and the battery selector. The network itself is in battery.cpp and
// dc_network.cpp; these gauges read the switches into it and show its contactors.
// Owns: elec.master_switch, inverter_phase_selector, battery_bus_selector,
// battery_selector, ground_power_requested.
// Reads: the network's supply flags for the contactor images; elec.ac_instr1_powered and
// ac_instr2_powered for the inverter voltmeter.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/electrical/ac_network.h"
#include "systems/electrical/dc_network.h"

namespace acpx {

namespace {

// ---- tarvek elec_mas_sw_k1: "OFF" / "DC.GND POWER" / "PLANE BATT" -------------------

enum Master : std::size_t { kMasterDcGround = 1, kMasterOff, kMasterPlaneBatt, kPhaseA, kPhaseC, kGroundPowerLamp };

constinit ElementTree master_tree{
    chain(face(848, {0, 0}, img::face),                                 //
          icon(kMasterDcGround, 1072, {33, 25}, hidden(img::day)),      // master lever at "DC.GND POWER"
          icon(kMasterOff, 1024, {28, 25}, img::day),                   // at "OFF"
          icon(kMasterPlaneBatt, 1056, {17, 25}, hidden(img::day)),     // at "PLANE BATT"
          icon(kPhaseA, 1056, {47, 106}, img::day),                     // phase selector at "PH.A."
          icon(kPhaseC, 1072, {62, 106}, hidden(img::day)),             // at "PH.C."
          icon(kGroundPowerLamp, 384, {91, 23}, hidden(img::night)))};  // ground power connected lamp

constinit auto master_areas =
    areas_of(parent({0, 0, 0, 0}), area({47, 5, 23, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::master_switch, 1>),
             area({24, 5, 23, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::master_switch, 0>),
             area({1, 5, 23, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::master_switch, 2>),
             area({47, 106, 32, 35}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::inverter_phase_selector, 1>),
             area({62, 106, 32, 35}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::inverter_phase_selector, 2>));

// The master lever by position: 0 "OFF", 1 "DC.GND POWER", 2 "PLANE BATT".
constexpr std::array kMasterLever = {kMasterOff, kMasterDcGround, kMasterPlaneBatt};

// The phase selector shows "PH.C." for any position but 1.
void master_update() {
    Elec& e = g_state.elec;
    show_switch(master_tree, e.master_switch, kMasterLever);
    master_tree.show_only(e.inverter_phase_selector == 1 ? kPhaseA : kPhaseC, {kPhaseA, kPhaseC});
    update_inverter_voltage(e);
    const DcHostReadings host = read_dc_host();
    update_ground_power(e, host);
    master_tree.show(kGroundPowerLamp, e.ground_power_connected == 1);
    ground_power_handshake(e, host);
}

// ---- tarvek elec_bus_bat_k1: the battery buses, "NORM" / "ALT" ---------------------

enum BatteryBus : std::size_t {
    kSelectorNorm = 1,
    kSelectorAlt,
    kBatteryBusLink,
    kGeneratorBusLink,
    kNormBatteryContactor,
    kStandby1Contactor,
    kStandby2Contactor,
    kPp22Contactor,
    kPp21Contactor,
};

constinit ElementTree battery_tree{
    chain(face(800, {0, 0}, img::face),                                      //
          icon(kSelectorNorm, 1056, {21, 85}, img::day),                     // selector at "NORM"
          icon(kSelectorAlt, 1072, {38, 85}, hidden(img::day)),              // at "ALT"
          icon(kBatteryBusLink, 1280, {75, 123}, hidden(img::layer)),        // link between the two battery buses
          icon(kGeneratorBusLink, 1280, {235, 123}, hidden(img::layer)),     // link to the generators bus
          icon(kNormBatteryContactor, 1136, {27, 156}, hidden(img::layer)),  // "NORM.BATTERY" contactor
          icon(kStandby1Contactor, 1136, {123, 156}, hidden(img::layer)),    // "STAND-BY BATTERY" 1
          icon(kStandby2Contactor, 1136, {184, 156}, hidden(img::layer)),    // "STAND-BY BATTERY" 2
          icon(kPp22Contactor, 1136, {183, 48}, hidden(img::layer)),         // "PP.22"
          icon(kPp21Contactor, 1136, {123, 48}, hidden(img::layer)))};       // "PP.21"

constinit auto battery_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 63, 41, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::battery_bus_selector, 1>),
    area({41, 63, 41, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::battery_bus_selector, 2>));

constexpr Pair<BatteryBus> kPp2Contactor = pair(kPp21Contactor, kPp22Contactor);

// The selector shows "ALT" for any position but 1.
void battery_update() {
    SystemsState& s = g_state;
    const Elec& e = s.elec;
    battery_tree.show_only(e.battery_bus_selector == 1 ? kSelectorNorm : kSelectorAlt, {kSelectorNorm, kSelectorAlt});
    update_dc_network(s, read_dc_host());

    battery_tree.show(kBatteryBusLink, e.gen_bus_powered == 1 && e.standby_bus_powered == 1);
    battery_tree.show(kGeneratorBusLink, e.gen_bus_powered == 1);
    battery_tree.show(kNormBatteryContactor, e.master_switch == 2 && e.norm_batt_bus_powered == 1);
    const bool standby = e.standby_batteries_on == 1 && e.standby_bus_powered == 1;
    battery_tree.show(kStandby1Contactor, standby);
    battery_tree.show(kStandby2Contactor, standby);
    for (Side side : kSides) battery_tree.show(kPp2Contactor[side], e.pp2_powered[side] == 1);

    push_host_switches(s.elec, read_host_switches());
}

// ---- tarvek elec_bus_gen_k1: the generators bus and "GROUND POWER" -----------------

enum GeneratorBus : std::size_t {
    kGroundPowerContactor = 1,
    kGenerator2Contactor,
    kGenerator1Contactor,
    kPp32Contactor,
    kPp31Contactor
};

constinit ElementTree generator_tree{
    chain(face(816, {0, 0}, img::face),                                       //
          icon(kGroundPowerContactor, 1136, {261, 156}, hidden(img::layer)),  // "GROUND POWER" contactor
          icon(kGenerator2Contactor, 1136, {140, 156}, hidden(img::layer)),   // right generator
          icon(kGenerator1Contactor, 1136, {15, 156}, hidden(img::layer)),    // left generator
          icon(kPp32Contactor, 1136, {140, 48}, hidden(img::layer)),          // "PP.32"
          icon(kPp31Contactor, 1136, {15, 48}, hidden(img::layer)))};         // "PP.31"

// The ground-power button asks for the unit or sends it away; it makes no sound.
void toggle_ground_power_request() {
    Elec& e = g_state.elec;
    e.ground_power_requested = e.ground_power_requested == 0 ? 1 : 0;
}

constinit auto generator_areas =
    areas_of(parent({0, 0, 0, 0}), tooltip("ask to connect/disconnect ground power unit"),
             area({255, 181, 39, 39}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_ground_power_request>));

constexpr Pair<GeneratorBus> kGeneratorContactor = pair(kGenerator1Contactor, kGenerator2Contactor);

void generator_update() {
    const Elec& e = g_state.elec;
    generator_tree.show(kGroundPowerContactor, e.ground_power_connected == 1 && e.master_switch == 1);
    for (Side side : kSides)
        generator_tree.show(kGeneratorContactor[side], e.gen_online[side] == 1 && e.norm_batt_bus_powered == 1);
    generator_tree.show(kPp32Contactor, e.pp32_powered == 1);
    generator_tree.show(kPp31Contactor, e.pp31_powered == 1);
}

// ---- tarvek commut_batt_k1: the battery selector, up / middle / down ---------------

enum BatterySelector : std::size_t { kBatteryLeverDown = 1, kBatteryLeverMiddle, kBatteryLeverUp };

constinit ElementTree selector_tree{chain(face(1536, {0, 0}, img::face),                                 //
                                          icon(kBatteryLeverDown, 1552, {49, 291}, hidden(img::day)),    // lever down
                                          icon(kBatteryLeverMiddle, 1552, {34, 146}, hidden(img::day)),  // middle
                                          icon(kBatteryLeverUp, 1552, {49, 0}, img::day))};              // up

// The lever by position: 0 middle, 1 up, 2 down.
constexpr std::array kBatteryLever = {kBatteryLeverMiddle, kBatteryLeverUp, kBatteryLeverDown};

// The lever always passes through the middle, and moves without a sound.
template <std::uint8_t Position>
void move_battery_selector() {
    std::uint8_t& selector = g_state.elec.battery_selector;
    if (Position == 0 || selector == 0) selector = Position;
}

constinit auto selector_areas =
    areas_of(parent({0, 0, 0, 0}), area({28, 0, 69, 88}, CURSOR_HAND, CLICK_LEFT, on_click<move_battery_selector<1>>),
             area({17, 125, 78, 88}, CURSOR_HAND, CLICK_LEFT, on_click<move_battery_selector<0>>),
             area({28, 251, 69, 88}, CURSOR_HAND, CLICK_LEFT, on_click<move_battery_selector<2>>));

void selector_update() { show_switch(selector_tree, g_state.elec.battery_selector, kBatteryLever); }

}  // namespace

GAUGEHDR gauge_elec_mas_sw_k1 = gauge_header("tarvek elec_mas_sw_k1", master_tree.element_list(), 128,
                                             master_areas.data(), on_pre_update<master_update>);
GAUGEHDR gauge_elec_bus_bat_k1 = gauge_header("tarvek elec_bus_bat_k1", battery_tree.element_list(), 268,
                                              battery_areas.data(), on_pre_update<battery_update>);
GAUGEHDR gauge_elec_bus_gen_k1 = gauge_header("tarvek elec_bus_gen_k1", generator_tree.element_list(), 319,
                                              generator_areas.data(), on_pre_update<generator_update>);
GAUGEHDR gauge_commut_batt_k1 = gauge_header("tarvek commut_batt_k1", selector_tree.element_list(), 97,
                                             selector_areas.data(), on_pre_update<selector_update>);

}  // namespace acpx
