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
#include "module/switches.h"
#include "systems/electrical/ac_network.h"
#include "systems/electrical/dc_network.h"

namespace acpx {

namespace {

constexpr std::uint32_t kLever = 0x3;  // visible at start
constexpr std::uint32_t kLeverHidden = 0x40000003;
constexpr std::uint32_t kContactor = 0x40004003;  // hidden at start

// Index of the image for a switch position, or none for a position the switch lacks.
template <std::size_t N>
constexpr std::size_t image_of(std::uint8_t position, const std::array<std::size_t, N>& images) {
    return position < N ? images[position] : kNoElement;
}

// ---- tarvek elec_mas_sw_k1: "OFF" / "DC.GND POWER" / "PLANE BATT" -------------------

enum : std::size_t { kMasterDcGround = 1, kMasterOff, kMasterPlaneBatt, kPhaseA, kPhaseC, kGroundPowerLamp };

// clang-format off
constinit ElementTree master_tree{face(848, {0, 0}, 0x4001,
    icon(1072, {33, 25}, kLeverHidden,   // master lever at "DC.GND POWER"
    icon(1024, {28, 25}, kLever,         // at "OFF"
    icon(1056, {17, 25}, kLeverHidden,   // at "PLANE BATT"
    icon(1056, {47, 106}, kLever,        // phase selector at "PH.A."
    icon(1072, {62, 106}, kLeverHidden,  // at "PH.C."
    icon(384, {91, 23}, 0x40000007)))))))};  // ground power connected lamp

constinit auto master_areas = areas_of(parent({0, 0, 0, 0}),
    area({47, 5, 23, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::master_switch, 1>),
    area({24, 5, 23, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::master_switch, 0>),
    area({1, 5, 23, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::master_switch, 2>),
    area({47, 106, 32, 35}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::inverter_phase_selector, 1>),
    area({62, 106, 32, 35}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::inverter_phase_selector, 2>));
// clang-format on

constexpr std::array<std::size_t, 3> kMasterImages = {kMasterOff, kMasterDcGround, kMasterPlaneBatt};

void master_update() {
    SystemsState& s = g_state;
    master_tree.show_only(image_of(s.elec.master_switch, kMasterImages),
                          {kMasterDcGround, kMasterOff, kMasterPlaneBatt});
    master_tree.show_only(s.elec.inverter_phase_selector == 1 ? kPhaseA : kPhaseC, {kPhaseA, kPhaseC});
    update_inverter_voltage(s);
    const DcHostReadings host = read_dc_host();
    update_ground_power(s, host);
    master_tree.show(kGroundPowerLamp, s.elec.ground_power_connected == 1);
    ground_power_handshake(s, host);
}

// ---- tarvek elec_bus_bat_k1: the battery buses, "NORM" / "ALT" ---------------------

enum : std::size_t {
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

// clang-format off
constinit ElementTree battery_tree{face(800, {0, 0}, 0x4001,
    icon(1056, {21, 85}, kLever,          // selector at "NORM"
    icon(1072, {38, 85}, kLeverHidden,    // at "ALT"
    icon(1280, {75, 123}, kContactor,     // link between the two battery buses
    icon(1280, {235, 123}, kContactor,    // link to the generators bus
    icon(1136, {27, 156}, kContactor,     // "NORM.BATTERY" contactor
    icon(1136, {123, 156}, kContactor,    // "STAND-BY BATTERY" 1
    icon(1136, {184, 156}, kContactor,    // "STAND-BY BATTERY" 2
    icon(1136, {183, 48}, kContactor,     // "PP.22"
    icon(1136, {123, 48}, kContactor))))))))))};  // "PP.21"

constinit auto battery_areas = areas_of(parent({0, 0, 0, 0}),
    area({0, 63, 41, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::battery_bus_selector, 1>),
    area({41, 63, 41, 50}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::battery_bus_selector, 2>));
// clang-format on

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
    battery_tree.show(kPp22Contactor, e.pp22_powered == 1);
    battery_tree.show(kPp21Contactor, e.pp21_powered == 1);

    push_host_switches(s);
}

// ---- tarvek elec_bus_gen_k1: the generators bus and "GROUND POWER" -----------------

enum : std::size_t {
    kGroundPowerContactor = 1,
    kGenerator2Contactor,
    kGenerator1Contactor,
    kPp32Contactor,
    kPp31Contactor
};

// clang-format off
constinit ElementTree generator_tree{face(816, {0, 0}, 0x4001,
    icon(1136, {261, 156}, kContactor,  // "GROUND POWER" contactor
    icon(1136, {140, 156}, kContactor,  // right generator
    icon(1136, {15, 156}, kContactor,   // left generator
    icon(1136, {140, 48}, kContactor,   // "PP.32"
    icon(1136, {15, 48}, kContactor))))))};  // "PP.31"
// clang-format on

// The ground-power button asks for the unit or sends it away; it makes no sound.
void toggle_ground_power_request() {
    Elec& e = g_state.elec;
    e.ground_power_requested = e.ground_power_requested == 0 ? 1 : 0;
}

constinit auto generator_areas =
    areas_of(parent({0, 0, 0, 0}), tooltip("ask to connect/disconnect ground power unit"),
             area({255, 181, 39, 39}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_ground_power_request>));

void generator_update() {
    const Elec& e = g_state.elec;
    generator_tree.show(kGroundPowerContactor, e.ground_power_connected == 1 && e.master_switch == 1);
    generator_tree.show(kGenerator2Contactor, e.gen2_online == 1 && e.norm_batt_bus_powered == 1);
    generator_tree.show(kGenerator1Contactor, e.gen1_online == 1 && e.norm_batt_bus_powered == 1);
    generator_tree.show(kPp32Contactor, e.pp32_powered == 1);
    generator_tree.show(kPp31Contactor, e.pp31_powered == 1);
}

// ---- tarvek commut_batt_k1: the battery selector, up / middle / down ---------------

enum : std::size_t { kBatteryLeverDown = 1, kBatteryLeverMiddle, kBatteryLeverUp };

// clang-format off
constinit ElementTree selector_tree{face(1536, {0, 0}, 0x4001,
    icon(1552, {49, 291}, kLeverHidden,  // lever down
    icon(1552, {34, 146}, kLeverHidden,  // middle
    icon(1552, {49, 0}, kLever))))};     // up
// clang-format on

constexpr std::array<std::size_t, 3> kBatteryLeverImages = {kBatteryLeverMiddle, kBatteryLeverUp, kBatteryLeverDown};

// The lever always passes through the middle, and moves without a sound.
template <std::uint8_t Position>
void move_battery_selector() {
    std::uint8_t& selector = g_state.elec.battery_selector;
    if (Position == 0 || selector == 0) selector = Position;
}

// clang-format off
constinit auto selector_areas = areas_of(parent({0, 0, 0, 0}),
    area({28, 0, 69, 88}, CURSOR_HAND, CLICK_LEFT, on_click<move_battery_selector<1>>),
    area({17, 125, 78, 88}, CURSOR_HAND, CLICK_LEFT, on_click<move_battery_selector<0>>),
    area({28, 251, 69, 88}, CURSOR_HAND, CLICK_LEFT, on_click<move_battery_selector<2>>));
// clang-format on

void selector_update() {
    selector_tree.show_only(image_of(g_state.elec.battery_selector, kBatteryLeverImages),
                            {kBatteryLeverDown, kBatteryLeverMiddle, kBatteryLeverUp});
}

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
