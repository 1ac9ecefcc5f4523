// tarvek fuel_qtty_main_left_k1, _main_right_k1, _aux_left_k1, _aux_right_k1: the four
// fuel quantity indicators, drawn by day or by night, and the push-to-test buttons of
// three of them (fuel_testsw_main_left_k1, _aux_left_k1, _aux_right_k1; the right main
// indicator has none). A main indicator shows the larger of its side's two host tanks in
// kilograms and publishes it for the pumps; an auxiliary one the smaller, or the centre
// tank's fill on an aircraft without auxiliary tanks. The needles move only with AC
// main 2 live.
// Owns: fuel.main_quantity, qty_test (the buttons start a test, the indicators end it).
// Display state: each indicator's shown value and test phase, each auxiliary one's target.
// Reads: elec.ac_main2_powered, panel.night_lighting.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/view.h"
#include "systems/fuel/contents.h"

namespace acpx {

namespace {

enum IndicatorPicture : std::size_t { kNeedle = 1, kNightFace, kNightNeedle };

struct Indicator {
    IndicatorDisplay display;
    double target = 0;  // auxiliary indicators: the target last computed
};
// By QuantityIndicator, then side.
std::array<Pair<Indicator>, 2> indicators;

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

// What tells the two kinds of indicator apart.
struct IndicatorKind {
    std::uint32_t face, night_face;
    NeedleGeometry needle;
    IndicatorScale scale;
};
constexpr std::array<IndicatorKind, 2> kKinds = {{
    {.face = 13360,
     .night_face = 13376,
     .needle = geometry({54, 54}, {6, 3}, kMainDial, TOKEN_NONE, 6),
     .scale = kMainScale},
    {.face = 13328,
     .night_face = 13344,
     .needle = geometry({54, 54}, {6, 3}, kAuxDial, TOKEN_NONE, 6),
     .scale = kAuxScale},
}};

template <QuantityIndicator K, Side S>
double FSAPI needle_value(ELEMENT_NEEDLE*) {
    return needle_on_dial(indicators[K][S].display, kKinds[K].scale);
}

template <QuantityIndicator K, Side S>
constexpr auto indicator() {
    const IndicatorKind& k = kKinds[K];
    return chain(face(k.face, {0, 0}, img::day),
                 needle(kNeedle, dial_needle_spec(k.needle, 13184, img::day, needle_value<K, S>)),
                 icon(kNightFace, k.night_face, {0, 0}, hidden(img::night)),
                 needle(kNightNeedle, dial_needle_spec(k.needle, 13312, hidden(img::night), needle_value<K, S>)));
}

template <QuantityIndicator K, Side S>
constinit ElementTree indicator_tree{indicator<K, S>()};

// Each indicator's mouse list: the parent and its help text, no areas.
template <QuantityIndicator K, Side S>
constinit auto indicator_areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43814));

// Host tanks, level and capacity: main 291/292 left, 297/298 right, auxiliary the next
// two of each; centre 289/290; fuel weight 306.
constexpr Pair<std::uint32_t> kTankTokens = pair<std::uint32_t>(291, 297);

template <Side S>
SideTanks host_tanks() {
    constexpr std::uint32_t t = kTankTokens[S];
    return {token<t>(), token<t + 1>(), token<t + 2>(), token<t + 3>()};
}

template <QuantityIndicator K, Side S>
void update() {
    Fuel& f = g_state.fuel;
    Indicator& ind = indicators[K][S];
    std::uint8_t& test = f.qty_test[K][S];
    double target = 0;
    if constexpr (K == kMainIndicator) {
        target = f.main_quantity[S] = main_indicator_kg(host_tanks<S>(), token<306>());
    } else {
        target = ind.target =
            aux_indicator_target(host_tanks<S>(), token<289>(), token<290>(), token<306>(), ind.target);
    }
    if (g_state.elec.ac_main_powered[Side::right] == 1) step_indicator(ind.display, target, test, kKinds[K].scale);
    show_night_images(indicator_tree<K, S>, {kNightFace, kNightNeedle});
}

template <QuantityIndicator K, Side S>
void reset() {
    indicators[K][S] = Indicator{};
}

template <QuantityIndicator K, Side S>
constexpr GAUGEHDR indicator_header(const char* name) {
    return gauge_header(name, indicator_tree<K, S>.element_list(), 110, indicator_areas<K, S>.data(),
                        on_install_and_pre_update<reset<K, S>, update<K, S>>);
}

// ---- The test buttons: a face and one area, no sound, no update --------------------

template <QuantityIndicator K, Side S>
constinit ElementTree test_tree{face(13392, {0, 0}, img::plate)};

template <QuantityIndicator K, Side S>
std::int32_t FSAPI start_test(PIXPOINT*, std::uint32_t) {
    g_state.fuel.qty_test[K][S] = 1;
    return 0;
}

template <QuantityIndicator K, Side S>
constinit auto test_areas = areas_of(parent({0, 0, 0, 0}),
                                     area({0, 0, 20, 20}, CURSOR_HAND, CLICK_LEFT, start_test<K, S>));

template <QuantityIndicator K, Side S>
constexpr GAUGEHDR test_header(const char* name) {
    return gauge_header(name, test_tree<K, S>.element_list(), 20, test_areas<K, S>.data(), nullptr);
}

}  // namespace

GAUGEHDR gauge_fuel_qtty_main_left_k1 = indicator_header<kMainIndicator, Side::left>("tarvek fuel_qtty_main_left_k1");
GAUGEHDR gauge_fuel_qtty_main_right_k1 =
    indicator_header<kMainIndicator, Side::right>("tarvek fuel_qtty_main_right_k1");
GAUGEHDR gauge_fuel_qtty_aux_left_k1 = indicator_header<kAuxIndicator, Side::left>("tarvek fuel_qtty_aux_left_k1");
GAUGEHDR gauge_fuel_qtty_aux_right_k1 = indicator_header<kAuxIndicator, Side::right>("tarvek fuel_qtty_aux_right_k1");

GAUGEHDR gauge_fuel_testsw_main_left_k1 = test_header<kMainIndicator, Side::left>("tarvek fuel_testsw_main_left_k1");
GAUGEHDR gauge_fuel_testsw_aux_left_k1 = test_header<kAuxIndicator, Side::left>("tarvek fuel_testsw_aux_left_k1");
GAUGEHDR gauge_fuel_testsw_aux_right_k1 = test_header<kAuxIndicator, Side::right>("tarvek fuel_testsw_aux_right_k1");

}  // namespace acpx
