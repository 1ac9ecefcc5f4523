// tarvek fuel_pumps_lh_k1 and fuel_pumps_rh_k1: the four pump switches of each side (A,
// selector B with its automatic position, C, D), drawn by day or by night, with the
// low-level and low-pressure lamps, dim while the navigation lights are on. Each panel's
// update runs its side's pumps and the feed selection of its engine; the left one also
// mirrors both engines' host tank selectors. The right panel mirrors the left.
// Owns: fuel.pump_a_switch, pump_b_selector, pump_c_switch, pump_d_switch, engine_tank
// (and, through feed.cpp, the pumps running and the low-pressure conditions).
// Reads: panel.night_lighting, elec.dc_bus_powered, standby_bus_powered, the feed
// pressures, valves and crossfeed, fuel.main_quantity; each engine's N2.
#include <array>
#include <cstddef>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/fuel/feed.h"

namespace acpx {

namespace {

enum PumpPicture : std::size_t {
    kADown = 1,
    kAMiddle,  // never shown
    kAUp,
    kBDown,
    kBMiddle,
    kBUp,
    kCDown,
    kCUp,
    kDDown,
    kDUp,
    kADownNight,
    kAMiddleNight,  // never shown
    kAUpNight,
    kBDownNight,
    kBMiddleNight,
    kBUpNight,
    kCDownNight,
    kCUpNight,
    kDDownNight,
    kDUpNight,
    kLowLevelBright,
    kLowPressureBright,
    kLowLevelDim,
    kLowPressureDim,
};

constexpr std::uint32_t kLeverUp = 12624, kLeverMiddle = 4976, kLeverDown = 12608;
constexpr std::uint32_t kLeverUpNight = 12928, kLeverMiddleNight = 12896, kLeverDownNight = 12912;

// Where one panel's switch images and lamps sit: switches A and D share a column, B and
// C the other (the right panel swaps them); each switch's mouse areas start 7 pixels to
// the left of its images.
struct PumpPanelLayout {
    std::int32_t a_and_d, b_and_c;  // columns of the switch images
    PIXPOINT low_level, low_pressure;
};
constexpr Pair<PumpPanelLayout> kLayout =
    pair(PumpPanelLayout{.a_and_d = 44, .b_and_c = 13, .low_level = {12, 96}, .low_pressure = {46, 96}},
         PumpPanelLayout{.a_and_d = 13, .b_and_c = 44, .low_level = {44, 96}, .low_pressure = {10, 96}});
constexpr std::int32_t kAreaInset = 7;

constexpr auto pump_panel(const PumpPanelLayout& l) {
    const std::int32_t ad = l.a_and_d, bc = l.b_and_c;
    const std::uint32_t day = img::day, hidden_day = hidden(img::day), night = hidden(img::night);
    return chain(face(12880, {0, 0}, img::plate),                          //
                 icon(kADown, kLeverDown, {ad, 21}, day),                  // A down (off)
                 icon(kAMiddle, kLeverMiddle, {ad, 15}, hidden_day),       //
                 icon(kAUp, kLeverUp, {ad, 3}, hidden_day),                // A up (on)
                 icon(kBDown, kLeverDown, {bc, 65}, day),                  // B down (automatic)
                 icon(kBMiddle, kLeverMiddle, {bc, 59}, hidden_day),       // B middle (off)
                 icon(kBUp, kLeverUp, {bc, 48}, hidden_day),               // B up (on)
                 icon(kCDown, kLeverDown, {bc, 21}, hidden_day),           // C down (off)
                 icon(kCUp, kLeverUp, {bc, 3}, day),                       // C up (on)
                 icon(kDDown, kLeverDown, {ad, 65}, hidden_day),           // D down (off)
                 icon(kDUp, kLeverUp, {ad, 48}, day),                      // D up (on)
                 icon(kADownNight, kLeverDownNight, {ad, 21}, night),      // the same ten, night
                 icon(kAMiddleNight, kLeverMiddleNight, {ad, 15}, night),  //
                 icon(kAUpNight, kLeverUpNight, {ad, 3}, night),           //
                 icon(kBDownNight, kLeverDownNight, {bc, 65}, night),      //
                 icon(kBMiddleNight, kLeverMiddleNight, {bc, 59}, night),  //
                 icon(kBUpNight, kLeverUpNight, {bc, 48}, night),          //
                 icon(kCDownNight, kLeverDownNight, {bc, 21}, night),      //
                 icon(kCUpNight, kLeverUpNight, {bc, 3}, night),           //
                 icon(kDDownNight, kLeverDownNight, {ad, 65}, night),      //
                 icon(kDUpNight, kLeverUpNight, {ad, 48}, night),          //
                 icon(kLowLevelBright, 4880, l.low_level, night),          // low-level lamp, bright
                 icon(kLowPressureBright, 4912, l.low_pressure, night),    // low-pressure lamp, bright
                 icon(kLowLevelDim, 13056, l.low_level, night),            // low-level lamp, dim
                 icon(kLowPressureDim, 13072, l.low_pressure, night));     // low-pressure lamp, dim
}

template <Side S>
constinit ElementTree pump_tree{pump_panel(kLayout[S])};

template <Side S>
constexpr auto pump_areas() {
    constexpr std::int32_t ad = kLayout[S].a_and_d - kAreaInset, bc = kLayout[S].b_and_c - kAreaInset;
    return areas_of(
        parent({0, 0, 0, 0}), area({ad, 1, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::pump_a_switch, S, 1>),
        area({ad, 22, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::pump_a_switch, S, 0>),
        area({bc, 45, 27, 14}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::pump_b_selector, S, kPumpBOn>),
        area({bc, 59, 27, 14}, CURSOR_HAND, CLICK_LEFT, switch_to<&Fuel::pump_b_selector, S, kPumpBOff>),
        area({bc, 73, 27, 14}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::pump_b_selector, S, kPumpBAutomatic>),
        area({bc, 1, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::pump_c_switch, S, 1>),
        area({bc, 22, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::pump_c_switch, S, 0>),
        area({ad, 45, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::pump_d_switch, S, 1>),
        area({ad, 66, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::pump_d_switch, S, 0>));
}

template <Side S>
constinit auto pump_mouse = pump_areas<S>();

using PumpTree = decltype(pump_tree<Side::left>);
using Pictures = DayNight<PumpTree::Index>;

// Each switch's pictures by the position it is read at: A and C off (0) or on (1), D the
// same, selector B by its value (off, on, automatic).
constexpr std::array<Pictures, 2> kSwitchA = {{{kADown, kADownNight}, {kAUp, kAUpNight}}};
constexpr std::array<Pictures, 3> kSelectorB = {{{kBMiddle, kBMiddleNight}, {kBUp, kBUpNight}, {kBDown, kBDownNight}}};
constexpr std::array<Pictures, 2> kSwitchC = {{{kCDown, kCDownNight}, {kCUp, kCUpNight}}};
constexpr std::array<Pictures, 2> kSwitchD = {{{kDDown, kDDownNight}, {kDUp, kDUpNight}}};
// Each lamp, bright or dim.
constexpr Pictures kLowPressureLamp{kLowPressureBright, kLowPressureDim};
constexpr Pictures kLowLevelLamp{kLowLevelBright, kLowLevelDim};

void update_panel(PumpTree& tree, Side side) {
    SystemsState& s = g_state;
    Fuel& f = s.fuel;
    // Token 619, the navigation lights, dims the lamps only at exactly 1.0.
    const bool dimmed = is_exactly_one(token<619>());
    const bool night = s.panel.night_lighting != 0;

    // Each lever shows the position the pumps read: A is on at any value but 0, C and D
    // only at 1, and selector B is off at any value but on and automatic.
    const std::uint8_t b = f.pump_b_selector[side];
    show_switch(tree, f.pump_a_switch[side] != 0, night, kSwitchA);
    show_switch(tree, b == kPumpBOn || b == kPumpBAutomatic ? b : kPumpBOff, night, kSelectorB);
    show_switch(tree, f.pump_c_switch[side] == 1, night, kSwitchC);
    show_switch(tree, f.pump_d_switch[side] == 1, night, kSwitchD);
    update_pumps(f, side, s.elec);

    show_lamp(tree, low_pressure_lamp_lit(f, side, s.elec), dimmed, kLowPressureLamp);
    show_lamp(tree, low_level_lamp_lit(f, side, s.elec), dimmed, kLowLevelLamp);

    // The left panel mirrors both engines' host selectors (tokens 307 and 906).
    if (side == Side::left) {
        f.engine_tank[kEngine1] = mirror_tank(token<307>());
        f.engine_tank[kEngine2] = mirror_tank(token<906>());
    }
    select_tank(f, side, feed_tank(f, s.elec, side, token<74>(), engine_n2(side)));
}

template <Side S>
void update() {
    update_panel(pump_tree<S>, S);
}

}  // namespace

GAUGEHDR gauge_fuel_pumps_lh_k1 = gauge_header("tarvek fuel_pumps_lh_k1", pump_tree<Side::left>.element_list(), 70,
                                               pump_mouse<Side::left>.data(), on_pre_update<update<Side::left>>);
GAUGEHDR gauge_fuel_pumps_rh_k1 = gauge_header("tarvek fuel_pumps_rh_k1", pump_tree<Side::right>.element_list(), 70,
                                               pump_mouse<Side::right>.data(), on_pre_update<update<Side::right>>);

}  // namespace acpx
