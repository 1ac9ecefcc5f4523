// tarvek hydrau_level_k1: the GREEN and BLUE reservoir contents gauge, with the low-level
// lamps, the "ALARM" switches and the "LOW LEVEL TEST" buttons. Its update computes the
// green contents.
// Owns: hyd.green_alarm_switch, blue_alarm_switch, green_alarm_off, blue_alarm_off (set
// to 2 at "OFF"), green_level_test, blue_level_test (and, through reservoirs.cpp, the
// contents and lamps).
// Reads: the needles show hyd.green_level_shown and blue_level_shown.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/hydraulics/reservoirs.h"

namespace acpx {

namespace {

enum : std::size_t {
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

constexpr NeedleSpec contents_needle(PIXPOINT pivot, NEEDLE_UPDATE_CALLBACK update, const NONLINEARITY* table,
                                     std::uint32_t size) {
    return NeedleSpec{.bitmap = 1600,
                      .pivot = pivot,
                      .centre = {-10, 4},
                      .flags = 0x4003,
                      .update = update,
                      .table = table,
                      .table_size = size,
                      .max_degrees_per_update = 6};
}

// clang-format off
constinit ElementTree tree{face(1616, {0, 0}, 0x4001,
    icon(512, {56, 117}, 0x40000007,        // green low-level lamp
    icon(512, {261, 117}, 0x40000007,       // blue low-level lamp
    icon(4160, {52, 77}, 0x40000003,        // green alarm switch at "OFF"
    icon(4144, {52, 68}, 0x3,               //   at "NORM"
    icon(4160, {258, 77}, 0x40000003,       // blue alarm switch at "OFF"
    icon(4144, {258, 68}, 0x3,              //   at "NORM"
    needle(contents_needle({218, 82}, blue_contents, kBlueScale.data(), kBlueScale.size()),
    needle(contents_needle({112, 82}, green_contents, kGreenScale.data(), kGreenScale.size()),
    icon(1632, {108, 65}, 0x3,              // needle hub covers
    icon(1648, {201, 65}, 0x3)))))))))))};
// clang-format on

// "OFF" silences the system's low-level warning and cancels its latched test.
template <std::uint8_t Hyd::*Switch, std::uint8_t Hyd::*AlarmOff, std::uint8_t Hyd::*Test>
void alarm_off() {
    Hyd& h = g_state.hyd;
    move_switch(h.*Switch, kOff);
    h.*AlarmOff = 2;
    h.*Test = 0;
}

template <std::uint8_t Hyd::*Test>
void latch_test() {
    g_state.hyd.*Test = 1;
}

// clang-format off
constinit auto areas = areas_of(parent({0, 0, 0, 0}),
    area({40, 34, 50, 45}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Hyd::green_alarm_switch, kNorm>),
    area({40, 79, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT,
         on_click<alarm_off<&Hyd::green_alarm_switch, &Hyd::green_alarm_off, &Hyd::green_level_test>>),
    area({245, 34, 50, 45}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Hyd::blue_alarm_switch, kNorm>),
    area({245, 79, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT,
         on_click<alarm_off<&Hyd::blue_alarm_switch, &Hyd::blue_alarm_off, &Hyd::blue_level_test>>),
    area({51, 155, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_test<&Hyd::green_level_test>>),
    area({253, 155, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_test<&Hyd::blue_level_test>>));
// clang-format on

void update() {
    SystemsState& s = g_state;
    const Hyd& h = s.hyd;
    update_contents_shown(s);
    update_low_level_lamps(s);
    tree.show(kGreenLamp, h.green_low_level == 1);
    tree.show(kBlueLamp, h.blue_low_level == 1);
    tree.show_only(h.green_alarm_switch == kOff ? kGreenAlarmOff : kGreenAlarmNorm, {kGreenAlarmOff, kGreenAlarmNorm});
    tree.show_only(h.blue_alarm_switch == kOff ? kBlueAlarmOff : kBlueAlarmNorm, {kBlueAlarmOff, kBlueAlarmNorm});
    update_green_contents(s, read_reservoir_host());
}

}  // namespace

GAUGEHDR gauge_hydrau_level_k1 =
    gauge_header("tarvek hydrau_level_k1", tree.element_list(), 295, areas.data(), on_pre_update<update>);

}  // namespace acpx
