// tarvek servos_k1: the "SERVO CONTROL" panel, with the "PRINCIPAL SELECTOR" ("BLUE ON",
// "BLUE AND GREEN", "ON GREEN"), the "YELLOW SELECTOR" in its gate, the "ARTIFICIAL FEEL
// SELECTOR" and the four failure and low-pressure lamps with their test buttons. Its
// update lights the lamps, arms the servo warning and commands the yellow pumps
// (servo_controls.cpp). Its areas make no sound.
// Owns: hyd.principal_selector, servo_selector, feel_selector, green_failure_test,
// blue_failure_test, low_pressure_test (and, through servo_controls.cpp, yellow_pump_on
// and yellow_pump_check).
// Reads: elec.standby_bus_powered; hyd.green_pressure, blue_pressure.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/hydraulics/servo_controls.h"

namespace acpx {

namespace {

enum Servo : std::size_t {
    kGreenFailureLamp = 1,
    kBlueLowPressureLamp,
    kBlueFailureLamp,
    kGreenLowPressureLamp,
    kPrincipalUp,
    kPrincipalCentre,
    kPrincipalDown,
    kYellowUpperOn,
    kYellowUpperOff,
    kYellowCentre,
    kYellowLowerOff,
    kYellowLowerOn,
    kFeelUp,
    kFeelDown,
};

// clang-format off
constinit ElementTree tree{chain(face(4176, {0, 0}, img::guard),
                                 icon(kGreenFailureLamp, 4368, {22, 2}, hidden(img::night)),       // "GREEN FAILURE"
                                 icon(kBlueLowPressureLamp, 4352, {126, 2}, hidden(img::night)),   // "BLUE LOW PRESSURE"
                                 icon(kBlueFailureLamp, 4224, {22, 471}, hidden(img::night)),      // "BLUE FAILURE"
                                 icon(kGreenLowPressureLamp, 4384, {126, 471}, hidden(img::night)),// "GREEN LOW PRESSURE"
                                 icon(kPrincipalUp, 4416, {38, 47}, hidden(img::guard)),           // "BLUE ON"
                                 icon(kPrincipalCentre, 4400, {38, 197}, img::guard),              // "BLUE AND GREEN"
                                 icon(kPrincipalDown, 4432, {34, 346}, hidden(img::guard)),        // "ON GREEN"
                                 icon(kYellowUpperOn, 4480, {114, 45}, hidden(img::guard)),
                                 icon(kYellowUpperOff, 4464, {191, 45}, hidden(img::guard)),
                                 icon(kYellowCentre, 4448, {209, 197}, img::guard),
                                 icon(kYellowLowerOff, 4608, {178, 346}, hidden(img::day)),
                                 icon(kYellowLowerOn, 4624, {97, 346}, hidden(img::day)),
                                 icon(kFeelUp, 4208, {302, 47}, img::day),
                                 icon(kFeelDown, 4192, {302, 346}, hidden(img::day)))};
// clang-format on

// Selector areas: the selector moves to `To` from either `From`.
template <std::uint8_t Hyd::*Selector, std::uint8_t To, std::uint8_t From1, std::uint8_t From2 = From1>
void move_to() {
    move_selector(g_state.hyd.*Selector, SelectorMove{To, {From1, From2}});
}
template <std::uint8_t Hyd::*Selector, std::uint8_t To>
void set_selector() {
    g_state.hyd.*Selector = To;
}
template <std::size_t Area>
void yellow_select() {
    move_selector(g_state.hyd.servo_selector, kYellowGate[Area]);
}
// The lamp test buttons latch: each press toggles its test.
void toggle(std::uint8_t& latch) { latch = latch == 1 ? 0 : 1; }
void green_failure_test() { toggle(g_state.hyd.green_failure_test); }
void blue_failure_test() { toggle(g_state.hyd.blue_failure_test); }
void green_low_pressure_test() { toggle(g_state.hyd.low_pressure_test[Side::left]); }
void blue_low_pressure_test() { toggle(g_state.hyd.low_pressure_test[Side::right]); }

constexpr PIXBOX kUpper{0, 39, 77, 125}, kCentre{0, 170, 77, 125}, kLower{0, 303, 77, 125};
constexpr PIXBOX column(PIXBOX box, std::int32_t x) { return {x, box.y, box.w, box.h}; }

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}),
             area(column(kUpper, 36), CURSOR_HAND, CLICK_LEFT, on_click<move_to<&Hyd::principal_selector, 1, 0>>),
             area(column(kCentre, 36), CURSOR_HAND, CLICK_LEFT, on_click<set_selector<&Hyd::principal_selector, 0>>),
             area(column(kLower, 36), CURSOR_HAND, CLICK_LEFT, on_click<move_to<&Hyd::principal_selector, 2, 0>>),
             area(column(kUpper, 309), CURSOR_HAND, CLICK_LEFT, on_click<move_to<&Hyd::feel_selector, 1, 0>>),
             area(column(kLower, 309), CURSOR_HAND, CLICK_LEFT, on_click<set_selector<&Hyd::feel_selector, 0>>),
             area(column(kUpper, 131), CURSOR_HAND, CLICK_LEFT, on_click<yellow_select<0>>),
             area({208, 59, 77, 105}, CURSOR_HAND, CLICK_LEFT, on_click<yellow_select<1>>),
             area(column(kCentre, 208), CURSOR_HAND, CLICK_LEFT, on_click<yellow_select<2>>),
             area(column(kLower, 208), CURSOR_HAND, CLICK_LEFT, on_click<yellow_select<3>>),
             area(column(kLower, 131), CURSOR_HAND, CLICK_LEFT, on_click<yellow_select<4>>),
             area({222, 28, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<green_failure_test>),
             area({255, 28, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<blue_low_pressure_test>),
             area({247, 489, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<blue_failure_test>),
             area({311, 489, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<green_low_pressure_test>));

// Pictures by position. The principal selector shows its centre at any value but 1 and 2,
// the yellow selector at any value but 1 to 4, the feel selector down at any value but 1.
constexpr std::array<Servo, 3> kPrincipalPictures = {kPrincipalCentre, kPrincipalUp, kPrincipalDown};
constexpr std::array<Servo, 5> kYellowPictures = {kYellowCentre, kYellowUpperOff, kYellowUpperOn, kYellowLowerOff,
                                                  kYellowLowerOn};

void update() {
    Hyd& h = g_state.hyd;
    const Elec& e = g_state.elec;
    const std::uint8_t principal = h.principal_selector, yellow = h.servo_selector;
    show_switch(tree, principal < kPrincipalPictures.size() ? principal : 0, kPrincipalPictures);
    show_switch(tree, yellow < kYellowPictures.size() ? yellow : 0, kYellowPictures);
    tree.show_only(h.feel_selector == 1 ? kFeelUp : kFeelDown, {kFeelUp, kFeelDown});

    const bool standby = e.standby_bus_powered == 1;
    tree.show(kGreenFailureLamp, h.green_failure_test == 1 && standby);
    tree.show(kBlueLowPressureLamp, servo_low_pressure_lamp(h, e, Side::right, h.blue_pressure));
    tree.show(kBlueFailureLamp, h.blue_failure_test == 1 && standby);
    tree.show(kGreenLowPressureLamp, servo_low_pressure_lamp(h, e, Side::left, h.green_pressure));

    for (Side pump : {Side::right, Side::left}) command_yellow_pump(h, e, pump);
}

}  // namespace

GAUGEHDR gauge_servos_k1 =
    gauge_header("tarvek servos_k1", tree.element_list(), 411, areas.data(), on_pre_update<update>);

}  // namespace acpx
