// tarvek fuel_heat_k1, fuel_temp_left_k1, fuel_temp_right_k1, fuelheat_test_k1: the fuel
// heating. The heater panel carries each side's heater lever (on, off, and momentary
// open and close positions that spring back), its high-temperature lamp and the reset
// of its tests; the two temperature indicators take each side's fuel temperature from
// its engine's oil temperature and show it, by day or by night; the test panel's four
// buttons set the test flags the fuel temperature warning reads.
// Display state: each indicator's shown temperature. Owns: fuel.temp_left/right,
// heat_switch_left/right, temp_test_left1/2, temp_test_right1/2.
// Reads: elec.dc_bus_powered, panel.night_lighting; the engines' oil temperatures.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/fuel/heating.h"

namespace acpx {

namespace {

// ---- tarvek fuel_heat_k1: the heater levers and lamps ---------------------------------

enum HeaterPanel : std::size_t {
    kLeftOn = 1,
    kLeftOff,
    kLeftHeldClosed,
    kLeftHeldOpen,
    kRightOn,
    kRightOff,
    kRightHeldClosed,
    kRightHeldOpen,
    kLeftLamp,
    kRightLamp,
};

// Where a lever's pictures sit: on 12 × 22, off 12 × 15, held closed and open 16 × 19.
constexpr auto heater_lever(HeaterPanel on, std::int32_t x) {
    return chain(icon(on, 20592, {x, 49}, hidden(img::day)),                        // on
                 icon(HeaterPanel(on + 1), 20528, {x, 58}, img::day),               // off
                 icon(HeaterPanel(on + 2), 21776, {x - 7, 63}, hidden(img::day)),   // held closed
                 icon(HeaterPanel(on + 3), 21792, {x + 2, 63}, hidden(img::day)));  // held open
}

// Face 188 × 180; lamps 512.
constinit ElementTree heater_tree{
    chain(face(21600, {0, 0}, img::face), heater_lever(kLeftOn, 41), heater_lever(kRightOn, 144),
          icon(kLeftLamp, 512, {59, 150}, hidden(img::night)), icon(kRightLamp, 512, {119, 150}, hidden(img::night)))};

template <Side S>
void heater_open() {
    hold_heater_open(g_state.fuel.heat_switch[S]);
}
template <Side S>
void heater_closed() {
    hold_heater_closed(g_state.fuel.heat_switch[S]);
}
template <Side S>
void reset_tests() {
    reset_temp_tests(g_state.fuel, S);
}

// A lever's areas, the right lever's 103 pixels to the right of the left one's.
template <Side S>
constexpr auto heater_areas(std::int32_t dx) {
    return std::array{
        area({48 + dx, 76, 37, 20}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<heater_open<S>>),
        area({11 + dx, 76, 37, 20}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<heater_closed<S>>),
        area({29 + dx, 56, 37, 20}, CURSOR_HAND, CLICK_LEFT, switch_to<&Fuel::heat_switch, S, kHeaterOff>),
        area({41 + dx, 36, 37, 20}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::heat_switch, S, kHeaterOn>),
    };
}
constexpr auto kLeftLever = heater_areas<Side::left>(0);
constexpr auto kRightLever = heater_areas<Side::right>(103);

constinit auto heater_mouse =
    areas_of(parent({0, 0, 0, 0}), kLeftLever[0], kLeftLever[1], kLeftLever[2], kLeftLever[3],
             area({14, 145, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<reset_tests<Side::left>>), kRightLever[0],
             kRightLever[1], kRightLever[2], kRightLever[3],
             area({158, 145, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<reset_tests<Side::right>>));

// Each lever's pictures by HeaterPicture, and each side's lamp.
constexpr Pair<std::array<HeaterPanel, 4>> kLeverPictures =
    pair(std::array{kLeftOff, kLeftOn, kLeftHeldOpen, kLeftHeldClosed},
         std::array{kRightOff, kRightOn, kRightHeldOpen, kRightHeldClosed});
constexpr Pair<HeaterPanel> kLamp = pair(kLeftLamp, kRightLamp);

void heater_update() {
    Fuel& f = g_state.fuel;
    for (Side side : kSides) {
        spring_back_heater(f.heat_switch[side]);
        show_switch(heater_tree, static_cast<std::size_t>(heater_picture(f.heat_switch[side])), kLeverPictures[side]);
        heater_tree.show(kLamp[side], heater_lamp_lit(f, side, g_state.elec));
    }
}

// ---- tarvek fuel_temp_left_k1, fuel_temp_right_k1: the temperature indicators ---------

Pair<double> shown_temp = pair(kFuelTempAtLoad, kFuelTempAtLoad);

// -70 to 50 °C. Face 114 × 114, needle 28 × 9.
constexpr std::array<NONLINEARITY, 8> kTempScale = {{{{36, 105}, -70},
                                                     {{19, 93}, -60},
                                                     {{5, 56}, -40},
                                                     {{20, 20}, -20},
                                                     {{56, 4}, 0},
                                                     {{93, 20}, 20},
                                                     {{108, 57}, 40},
                                                     {{104, 76}, 50}}};
constexpr NeedleGeometry kTemp = geometry({54, 54}, {-10, 6}, kTempScale, TOKEN_NONE, 6);

template <Side S>
double FSAPI temp_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(shown_temp[S], kFuelTempLow, kFuelTempHigh);
}

enum TempIndicator : std::size_t { kTempNeedle = 1, kTempNightFace, kTempNightNeedle };

template <Side S>
constinit ElementTree temp_tree{
    chain(face(21632, {0, 0}, img::day), needle(kTempNeedle, dial_needle_spec(kTemp, 21616, img::day, temp_needle<S>)),
          icon(kTempNightFace, 29552, {0, 0}, hidden(img::night)),
          needle(kTempNightNeedle, dial_needle_spec(kTemp, 29536, hidden(img::night), temp_needle<S>)))};

// Each engine's oil temperature, degrees Rankine.
constexpr Pair<std::uint32_t> kOilTempToken = pair<std::uint32_t>(561, 571);

template <Side S>
void temp_reset() {
    shown_temp[S] = kFuelTempAtLoad;
}

template <Side S>
void temp_update() {
    show_night_images(temp_tree<S>, {kTempNightFace, kTempNightNeedle});
    Fuel& f = g_state.fuel;
    f.temp[S] = fuel_temperature(token<kOilTempToken[S]>());
    shown_temp[S] = step_fuel_temp_shown(shown_temp[S], f.temp[S], g_state.elec.dc_bus_powered == 1);
}

template <Side S>
constexpr GAUGEHDR temp_gauge(const char* name) {
    return gauge_header(name, temp_tree<S>.element_list(), 114, nullptr,
                        on_install_and_pre_update<temp_reset<S>, temp_update<S>>);
}

// ---- tarvek fuelheat_test_k1: the test buttons ----------------------------------------

constinit ElementTree test_tree{face(21824, {0, 0}, img::face)};  // 142 × 79

template <Side S>
void test1() {
    press_temp_test1(g_state.fuel, S);
}
template <Side S>
void test2() {
    press_temp_test2(g_state.fuel, S);
}

constinit auto test_mouse =
    areas_of(parent({0, 0, 0, 0}), area({5, 52, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<test1<Side::left>>),
             area({40, 52, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<test2<Side::left>>),
             area({76, 52, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<test1<Side::right>>),
             area({112, 52, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<test2<Side::right>>));

void test_update() { run_down_temp_tests(g_state.fuel); }

}  // namespace

GAUGEHDR gauge_fuel_heat_k1 = gauge_header("tarvek fuel_heat_k1", heater_tree.element_list(), 188, heater_mouse.data(),
                                           on_pre_update<heater_update>);
GAUGEHDR gauge_fuel_temp_left_k1 = temp_gauge<Side::left>("tarvek fuel_temp_left_k1");
GAUGEHDR gauge_fuel_temp_right_k1 = temp_gauge<Side::right>("tarvek fuel_temp_right_k1");
GAUGEHDR gauge_fuelheat_test_k1 = gauge_header("tarvek fuelheat_test_k1", test_tree.element_list(), 142,
                                               test_mouse.data(), on_pre_update<test_update>);

}  // namespace acpx
