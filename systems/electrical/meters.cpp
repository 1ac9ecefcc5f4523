// The electrical meters: tarvek elec_dcvolt_sel_k1, the "DC VOLTAGE" selector knob with
// its test button, and six meters of one shape (a dial, its needle, a cover plate over
// its lower half) showing what the networks compute: the NORM and stand-by battery
// ammeters, the LH and RH generator ammeters, the DC voltmeter and the inverter
// voltmeter. Each needle keeps its value on the dial and stores the clamped value back.
// The DC voltmeter reads the source the selector names (dc_network.cpp).
// Owns: elec.dc_volt_selector, dc_volt_test.
// Reads (and clamps): elec.norm_battery_ammeter, standby_battery_ammeter, gen1_current,
// gen2_current, dc_voltmeter, inverter_voltage.
#include <array>
#include <cstdint>
#include <type_traits>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"

namespace acpx {

namespace {

// ---- tarvek elec_dcvolt_sel_k1: "DC VOLTAGE" ------------------------------------------

// Positions: 0 "BUS BARS", 1 "LH GEN", 2 "RH GEN", 3 "STBY BATT 1", 4 "STBY BATT 2"
// (both "EMERG BATT"), 5 "NORM BATT".
constexpr std::uint8_t kBusBars = 0, kNormBatt = 5;

// clang-format off
constexpr std::array<NONLINEARITY, 6> kSelectorPositions = {{{{41, 180}, 0},
                                                             {{25, 140}, 1},
                                                             {{42, 107}, 2},
                                                             {{80, 107}, 3},
                                                             {{98, 140}, 4},
                                                             {{80, 180}, 5}}};
// clang-format on

double FSAPI selector_knob(ELEMENT_NEEDLE*) { return g_state.elec.dc_volt_selector; }

constinit ElementTree selector_tree{
    chain(face(1360, {0, 0}, img::face),
          needle(dial_needle_spec(geometry({59, 141}, {32, 31}, kSelectorPositions), 1376, img::day, selector_knob)))};

// The knob stops at its ends, silently.
template <int Direction>
void turn_selector() {
    step_knob(g_state.elec.dc_volt_selector, Direction, kBusBars, kNormBatt, false);
}

constinit auto selector_areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({2, 100, 57, 83}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<turn_selector<-1>>),
             area({59, 100, 57, 83}, CURSOR_UPARROW, CLICK_LEFT, on_click<turn_selector<+1>>),
             area({46, 22, 30, 30}, CURSOR_HAND, CLICK_LEFT_REPEAT, hold_to_press<&Elec::dc_volt_test>));

void selector_update() { run_down_hold_button(g_state.elec.dc_volt_test); }

// ---- The six meters ---------------------------------------------------------------------

// Where a meter's value lives: a field of the electrical record, or one side of a pair.
template <auto Member>
auto& meter_value() {
    return g_state.elec.*Member;
}
template <auto Member, Side S>
auto& paired_meter_value() {
    return (g_state.elec.*Member)[S];
}

// The needle callback: the value kept between the dial's ends, stored back.
template <auto Value, auto Low, auto High>
double FSAPI meter_needle(ELEMENT_NEEDLE*) {
    using T = std::remove_reference_t<decltype(Value())>;
    return clamp_to_dial(Value(), static_cast<T>(Low), static_cast<T>(High));
}

// Face, needle (turning at most 6 degrees an update), and the cover over the dial's
// lower half.
template <std::size_t N>
constexpr auto meter(std::uint32_t face_bitmap, std::uint32_t cover_bitmap, const std::array<NONLINEARITY, N>& scale,
                     NEEDLE_UPDATE_CALLBACK value) {
    return chain(face(face_bitmap, {0, 0}, img::face),
                 needle(dial_needle_spec(geometry({67, 83}, {-1, 3}, scale, TOKEN_NONE, 6), 544, img::layer, value)),
                 icon(cover_bitmap, {5, 75}, img::day));
}

// Battery ammeters: charge (positive) to the left, discharge to the right.
// clang-format off
constexpr std::array<NONLINEARITY, 5> kNormBatteryScale = {{{{9, 51}, 120},
                                                            {{34, 27}, 60},
                                                            {{67, 14}, 0},
                                                            {{102, 27}, -60},
                                                            {{126, 52}, -120}}};
constexpr std::array<NONLINEARITY, 3> kStandbyBatteryScale = {{{{8, 51}, 250},
                                                               {{67, 16}, 0},
                                                               {{126, 51}, -250}}};
constexpr std::array<NONLINEARITY, 5> kGeneratorScale = {{{{7, 50}, 0},
                                                          {{33, 26}, 15},
                                                          {{67, 16}, 30},
                                                          {{103, 27}, 45},
                                                          {{127, 51}, 60}}};
constexpr std::array<NONLINEARITY, 5> kDcVoltScale = {{{{9, 50}, 0},
                                                       {{37, 23}, 10},
                                                       {{77, 15}, 20},
                                                       {{114, 33}, 30},
                                                       {{127, 51}, 35}}};
constexpr std::array<NONLINEARITY, 4> kAcVoltScale = {{{{8, 50}, 0},
                                                       {{43, 17}, 50},
                                                       {{98, 20}, 100},
                                                       {{126, 42}, 130}}};
// clang-format on

constinit ElementTree norm_battery_tree{
    meter(576, 560, kNormBatteryScale, meter_needle<meter_value<&Elec::norm_battery_ammeter>, -120, 120>)};
constinit ElementTree standby_battery_tree{
    meter(608, 592, kStandbyBatteryScale, meter_needle<meter_value<&Elec::standby_battery_ammeter>, -250, 250>)};
constinit ElementTree gen1_tree{
    meter(640, 624, kGeneratorScale, meter_needle<paired_meter_value<&Elec::gen_current, kEngine1>, 0, 60>)};
constinit ElementTree gen2_tree{
    meter(640, 624, kGeneratorScale, meter_needle<paired_meter_value<&Elec::gen_current, kEngine2>, 0, 60>)};
constinit ElementTree dc_volt_tree{
    meter(1344, 1328, kDcVoltScale, meter_needle<meter_value<&Elec::dc_voltmeter>, 0, 35>)};
constinit ElementTree ac_volt_tree{
    meter(1312, 1296, kAcVoltScale, meter_needle<meter_value<&Elec::inverter_voltage>, 0, 130>)};

constinit auto norm_battery_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto standby_battery_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto gen1_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto gen2_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto dc_volt_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto ac_volt_areas = areas_of(parent({0, 0, 0, 0}));

}  // namespace

GAUGEHDR gauge_elec_dcvolt_sel_k1 = gauge_header("tarvek elec_dcvolt_sel_k1", selector_tree.element_list(), 122,
                                                 selector_areas.data(), on_pre_update<selector_update>);
GAUGEHDR gauge_elec_amp_batnorm_k1 = gauge_header("tarvek elec_amp_batnorm_k1", norm_battery_tree.element_list(), 137,
                                                  norm_battery_areas.data(), nullptr);
GAUGEHDR gauge_elec_amp_batstby_k1 = gauge_header("tarvek elec_amp_batstby_k1", standby_battery_tree.element_list(),
                                                  137, standby_battery_areas.data(), nullptr);
GAUGEHDR gauge_elec_amp_gen1_k1 =
    gauge_header("tarvek elec_amp_gen1_k1", gen1_tree.element_list(), 137, gen1_areas.data(), nullptr);
GAUGEHDR gauge_elec_amp_gen2_k1 =
    gauge_header("tarvek elec_amp_gen2_k1", gen2_tree.element_list(), 137, gen2_areas.data(), nullptr);
GAUGEHDR gauge_elec_volt_dc_k1 =
    gauge_header("tarvek elec_volt_dc_k1", dc_volt_tree.element_list(), 137, dc_volt_areas.data(), nullptr);
GAUGEHDR gauge_elec_volt_ac_k1 =
    gauge_header("tarvek elec_volt_ac_k1", ac_volt_tree.element_list(), 137, ac_volt_areas.data(), nullptr);

}  // namespace acpx
