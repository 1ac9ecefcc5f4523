// tarvek hydrau_level_k1: the GREEN and BLUE reservoir contents gauge, with the low-level
// lamps, the "ALARM" switches and the "LOW LEVEL TEST" buttons. Its update computes the
// green contents.
// Owns: hyd.green_alarm_switch, blue_alarm_switch, green_alarm_off, blue_alarm_off (set
// to 2 when the switch is put to "OFF"), green_level_test, blue_level_test (and, through
// reservoirs.cpp, the contents and lamps).
// Reads: the needles show hyd.green_level_shown and blue_level_shown.
#include <array>
#include <cstddef>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/hydraulics/reservoirs.h"

namespace acpx {

namespace {

enum Element : std::size_t {
    kGreenLamp = 1,
    kBlueLamp,
    kGreenAlarmOff,
    kGreenAlarmNorm,
    kBlueAlarmOff,
    kBlueAlarmNorm,
    kBlueNeedle,
    kGreenNeedle,
};

constexpr std::uint8_t kNorm = 0, kOff = 1;

double FSAPI green_contents(ELEMENT_NEEDLE*) { return g_state.hyd.green_level_shown; }
double FSAPI blue_contents(ELEMENT_NEEDLE*) { return g_state.hyd.blue_level_shown; }

// clang-format off
constexpr std::array<NONLINEARITY, 5> kBlueScale = {{{{189, 126}, 0},
                                                     {{171, 106}, 10},
                                                     {{167, 73}, 20},
                                                     {{176, 52}, 60},
                                                     {{188, 40}, 70}}};
constexpr std::array<NONLINEARITY, 6> kGreenScale = {{{{142, 40}, 70},
                                                      {{158, 50}, 60},
                                                      {{163, 63}, 50},
                                                      {{163, 73}, 20},
                                                      {{153, 114}, 10},
                                                      {{141, 126}, 0}}};
// clang-format on

constexpr NeedleGeometry kBlueGeometry = geometry({218, 82}, {-10, 4}, kBlueScale, TOKEN_NONE, 6);
constexpr NeedleGeometry kGreenGeometry = geometry({112, 82}, {-10, 4}, kGreenScale, TOKEN_NONE, 6);

constinit ElementTree tree{
    chain(face(1616, {0, 0}, img::face),                           //
          icon(kGreenLamp, 512, {56, 117}, hidden(img::night)),    // green low-level lamp
          icon(kBlueLamp, 512, {261, 117}, hidden(img::night)),    // blue low-level lamp
          icon(kGreenAlarmOff, 4160, {52, 77}, hidden(img::day)),  // green alarm at "OFF"
          icon(kGreenAlarmNorm, 4144, {52, 68}, img::day),         //   at "NORM"
          icon(kBlueAlarmOff, 4160, {258, 77}, hidden(img::day)),  // blue alarm at "OFF"
          icon(kBlueAlarmNorm, 4144, {258, 68}, img::day),         //   at "NORM"
          needle(kBlueNeedle, dial_needle_spec(kBlueGeometry, 1600, img::layer, blue_contents)),
          needle(kGreenNeedle, dial_needle_spec(kGreenGeometry, 1600, img::layer, green_contents)),
          icon(1632, {108, 65}, img::day),  // needle hub covers
          icon(1648, {201, 65}, img::day))};

// Each alarm switch's pictures by position (0 "NORM", 1 "OFF").
constexpr std::array<Element, 2> kGreenAlarmPictures = {kGreenAlarmNorm, kGreenAlarmOff};
constexpr std::array<Element, 2> kBlueAlarmPictures = {kBlueAlarmNorm, kBlueAlarmOff};

// "OFF" silences the system's low-level warning and cancels its latched test; a switch
// already at "OFF" does nothing.
template <std::uint8_t Hyd::*Switch, std::uint8_t Hyd::*AlarmOff, std::uint8_t Hyd::*Test>
void alarm_off() {
    Hyd& h = g_state.hyd;
    if (!move_switch(h.*Switch, kOff)) return;
    h.*AlarmOff = 2;
    h.*Test = 0;
}

template <std::uint8_t Hyd::*Test>
void latch_test() {
    g_state.hyd.*Test = 1;
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({40, 34, 50, 45}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Hyd::green_alarm_switch, kNorm>),
             area({40, 79, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT,
                  on_click<alarm_off<&Hyd::green_alarm_switch, &Hyd::green_alarm_off, &Hyd::green_level_test>>),
             area({245, 34, 50, 45}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Hyd::blue_alarm_switch, kNorm>),
             area({245, 79, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT,
                  on_click<alarm_off<&Hyd::blue_alarm_switch, &Hyd::blue_alarm_off, &Hyd::blue_level_test>>),
             area({51, 155, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_test<&Hyd::green_level_test>>),
             area({253, 155, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_test<&Hyd::blue_level_test>>));

// An alarm switch at any value but "OFF" shows "NORM".
constexpr std::size_t picture_of(std::uint8_t position) { return position == kOff ? kOff : kNorm; }

void update() {
    SystemsState& s = g_state;
    Hyd& h = s.hyd;
    update_contents_shown(h, s.elec);
    update_low_level_lamps(h, s.elec);
    tree.show(kGreenLamp, h.green_low_level == 1);
    tree.show(kBlueLamp, h.blue_low_level == 1);
    show_switch(tree, picture_of(h.green_alarm_switch), kGreenAlarmPictures);
    show_switch(tree, picture_of(h.blue_alarm_switch), kBlueAlarmPictures);
    update_green_contents(h, s.failures, read_reservoir_host());
}

}  // namespace

GAUGEHDR gauge_hydrau_level_k1 =
    gauge_header("tarvek hydrau_level_k1", tree.element_list(), 295, areas.data(), on_pre_update<update>);

}  // namespace acpx
