// tarvek fuel_qtty_main_left_k1, _main_right_k1, _aux_left_k1, _aux_right_k1: the four
// fuel quantity indicators, drawn by day or by night, and the push-to-test buttons of
// three of them (fuel_testsw_main_left_k1, _aux_left_k1, _aux_right_k1; the right main
// indicator has none). A main indicator shows the larger of its side's two host tanks in
// kilograms and publishes it for the pumps; an auxiliary one the smaller, or the centre
// tank's fill on an aircraft without auxiliary tanks. The needles move only with AC
// main 2 live.
// Owns: fuel.left_main_quantity, right_main_quantity, qty_test_main_left,
// qty_test_aux_left, qty_test_aux_right (and ends qty_test_main_right).
// Display state: each indicator's shown value and test phase, each auxiliary one's target.
// Reads: elec.ac_main2_powered, panel.night_lighting.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/fuel/contents.h"

namespace acpx {

namespace {

enum : std::size_t { kNeedle = 1, kNightFace, kNightNeedle };

struct Indicator {
    IndicatorDisplay display;
    double target = 0;  // auxiliary indicators: the target last computed
};
Indicator main_left, main_right, aux_left, aux_right;

constexpr std::array<NONLINEARITY, 8> kMainDial = {{{{39, 103}, 0},
                                                    {{9, 78}, 1000},
                                                    {{5, 39}, 2000},
                                                    {{39, 9}, 3000},
                                                    {{70, 14}, 4000},
                                                    {{101, 29}, 5000},
                                                    {{104, 70}, 6000},
                                                    {{78, 101}, 7000}}};
constexpr std::array<NONLINEARITY, 7> kAuxDial = {{{{37, 102}, 0},
                                                   {{5, 71}, 2000},
                                                   {{11, 26}, 4000},
                                                   {{49, 3}, 6000},
                                                   {{91, 17}, 8000},
                                                   {{105, 60}, 10000},
                                                   {{81, 98}, 12000}}};

template <Indicator& I, const IndicatorScale& Scale>
double FSAPI needle_value(ELEMENT_NEEDLE*) {
    return needle_on_dial(I.display, Scale);
}

template <std::size_t N>
constexpr NeedleSpec quantity_needle(std::uint32_t bitmap, std::uint32_t flags, const std::array<NONLINEARITY, N>& dial,
                                     NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = {54, 54},
                      .centre = {6, 3},
                      .flags = flags,
                      .update = update,
                      .table = dial.data(),
                      .table_size = N,
                      .max_degrees_per_update = 6};
}

template <std::size_t N>
constexpr auto indicator(std::uint32_t day_face, std::uint32_t night_face, const std::array<NONLINEARITY, N>& dial,
                         NEEDLE_UPDATE_CALLBACK update) {
    return face(day_face, {0, 0}, 0x3,
                needle(quantity_needle(13184, 0x3, dial, update),
                       icon(night_face, {0, 0}, 0x40000007, needle(quantity_needle(13312, 0x40000007, dial, update)))));
}

constinit ElementTree main_left_tree{indicator(13360, 13376, kMainDial, needle_value<main_left, kMainScale>)};
constinit ElementTree main_right_tree{indicator(13360, 13376, kMainDial, needle_value<main_right, kMainScale>)};
constinit ElementTree aux_left_tree{indicator(13328, 13344, kAuxDial, needle_value<aux_left, kAuxScale>)};
constinit ElementTree aux_right_tree{indicator(13328, 13344, kAuxDial, needle_value<aux_right, kAuxScale>)};

// Each indicator's mouse list: the parent and its help text, no areas.
constexpr auto indicator_areas() { return areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43814)); }
constinit auto main_left_areas = indicator_areas();
constinit auto main_right_areas = indicator_areas();
constinit auto aux_left_areas = indicator_areas();
constinit auto aux_right_areas = indicator_areas();

// Host tanks: left main 291/292, left auxiliary 293/294, right main 297/298, right
// auxiliary 299/300 (level, capacity); centre 289/290; fuel weight 306.
SideTanks left_tanks() { return {token<291>(), token<292>(), token<293>(), token<294>()}; }
SideTanks right_tanks() { return {token<297>(), token<298>(), token<299>(), token<300>()}; }

template <class Tree>
void show_night(Tree& tree) {
    const bool night = g_state.panel.night_lighting == 1;
    tree.show(kNightFace, night);
    tree.show(kNightNeedle, night);
}

template <class Tree>
void update_main(Tree& tree, Indicator& ind, const SideTanks& tanks, double& quantity, std::uint8_t& test) {
    quantity = main_indicator_kg(tanks, token<306>());
    if (g_state.elec.ac_main_powered[Side::right] == 1) step_indicator(ind.display, quantity, test, kMainScale);
    show_night(tree);
}

template <class Tree>
void update_aux(Tree& tree, Indicator& ind, const SideTanks& tanks, std::uint8_t& test) {
    ind.target = aux_indicator_target(tanks, token<289>(), token<290>(), token<306>(), ind.target);
    if (g_state.elec.ac_main_powered[Side::right] == 1) step_indicator(ind.display, ind.target, test, kAuxScale);
    show_night(tree);
}

void main_left_update() {
    Fuel& f = g_state.fuel;
    update_main(main_left_tree, main_left, left_tanks(), f.left_main_quantity, f.qty_test_main_left);
}
void main_right_update() {
    Fuel& f = g_state.fuel;
    update_main(main_right_tree, main_right, right_tanks(), f.right_main_quantity, f.qty_test_main_right);
}
void aux_left_update() { update_aux(aux_left_tree, aux_left, left_tanks(), g_state.fuel.qty_test_aux_left); }
void aux_right_update() { update_aux(aux_right_tree, aux_right, right_tanks(), g_state.fuel.qty_test_aux_right); }

template <Indicator& I>
void reset() {
    I = Indicator{};
}

// ---- The test buttons: a face and one area, no sound, no update --------------------

constinit ElementTree test_main_left_tree{face(13392, {0, 0}, 0x1)};
constinit ElementTree test_aux_left_tree{face(13392, {0, 0}, 0x1)};
constinit ElementTree test_aux_right_tree{face(13392, {0, 0}, 0x1)};

template <auto TestFlag>
std::int32_t FSAPI start_test(PIXPOINT*, std::uint32_t) {
    field<TestFlag>() = 1;
    return 0;
}

template <auto TestFlag>
constexpr auto test_button_areas() {
    return areas_of(parent({0, 0, 0, 0}), area({0, 0, 20, 20}, CURSOR_HAND, CLICK_LEFT, start_test<TestFlag>));
}

constinit auto test_main_left_areas = test_button_areas<&Fuel::qty_test_main_left>();
constinit auto test_aux_left_areas = test_button_areas<&Fuel::qty_test_aux_left>();
constinit auto test_aux_right_areas = test_button_areas<&Fuel::qty_test_aux_right>();

}  // namespace

GAUGEHDR gauge_fuel_qtty_main_left_k1 =
    gauge_header("tarvek fuel_qtty_main_left_k1", main_left_tree.element_list(), 110, main_left_areas.data(),
                 on_install_and_pre_update<reset<main_left>, main_left_update>);
GAUGEHDR gauge_fuel_qtty_main_right_k1 =
    gauge_header("tarvek fuel_qtty_main_right_k1", main_right_tree.element_list(), 110, main_right_areas.data(),
                 on_install_and_pre_update<reset<main_right>, main_right_update>);
GAUGEHDR gauge_fuel_qtty_aux_left_k1 =
    gauge_header("tarvek fuel_qtty_aux_left_k1", aux_left_tree.element_list(), 110, aux_left_areas.data(),
                 on_install_and_pre_update<reset<aux_left>, aux_left_update>);
GAUGEHDR gauge_fuel_qtty_aux_right_k1 =
    gauge_header("tarvek fuel_qtty_aux_right_k1", aux_right_tree.element_list(), 110, aux_right_areas.data(),
                 on_install_and_pre_update<reset<aux_right>, aux_right_update>);

GAUGEHDR gauge_fuel_testsw_main_left_k1 = gauge_header(
    "tarvek fuel_testsw_main_left_k1", test_main_left_tree.element_list(), 20, test_main_left_areas.data(), nullptr);
GAUGEHDR gauge_fuel_testsw_aux_left_k1 = gauge_header(
    "tarvek fuel_testsw_aux_left_k1", test_aux_left_tree.element_list(), 20, test_aux_left_areas.data(), nullptr);
GAUGEHDR gauge_fuel_testsw_aux_right_k1 = gauge_header(
    "tarvek fuel_testsw_aux_right_k1", test_aux_right_tree.element_list(), 20, test_aux_right_areas.data(), nullptr);

}  // namespace acpx
