// tarvek deice_wing_sw_k1, deice_wing_valves_k1, deice_wing_ctrl_k1,
// deice_wing_ductemp_k1, deice_wing_temp_k1, deice_ductwarn_k1: the wing leading-edge
// anti-icing. The valve gauge opens the wing valves in flight and holds the host's
// structural de-icing on while one is fully open; the airfoil capacity switch and the
// leading-edge control act only on their pictures; the duct and wing temperatures follow
// the hot air or the outside; the "DUCT" light warns of a duct out of range.
// Owns: air.wing_capacity, wing_antiice_switch_left/right, wing_antiice_valve_left/right,
// leading_edge_mode, wing_duct_temp, wing_temp.
// Reads: air.master_valve_left/right, air.bleed_available_left/right,
// elec.dc_bus_powered, standby_bus_powered, pp21_powered, pp22_powered, ac_main2_powered.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "sound/player.h"
#include "systems/air/ice_protection.h"

namespace acpx {

namespace {

// ---- tarvek deice_wing_sw_k1: "AIRFOIL DE ICING" ------------------------------------------

enum WingCapacity : std::size_t { kHalfUp = 1, kFullDown, kWingCapacityLight };

constinit ElementTree wing_capacity_tree{chain(face(21552, {0, 0}, img::face), icon(kHalfUp, 20592, {70, 33}, img::day),
                                               icon(kFullDown, 20544, {70, 47}, hidden(img::day)),
                                               icon(kWingCapacityLight, 368, {14, 43}, hidden(img::night)))};

constinit auto wing_capacity_areas = areas_of(
    parent({0, 0, 0, 0}), area({58, 20, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::wing_capacity, 1>),
    area({58, 49, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::wing_capacity, 2>));

// Each lever picture is tied to one exact value, so a capacity other than 1 or 2 would leave the
// panel without a lever.
void wing_capacity_update() {
    const Air& air = g_state.air;
    wing_capacity_tree.show(kHalfUp, air.wing_capacity == 1);
    wing_capacity_tree.show(kFullDown, air.wing_capacity == 2);
    wing_capacity_tree.show(kWingCapacityLight, wing_capacity_light(air, g_state.elec));
}

// ---- tarvek deice_wing_valves_k1: the wing valves ------------------------------------------

enum WingValves : std::size_t {
    kLeftDown = 1,
    kLeftUp,
    kRightDown,
    kRightUp,
    kLeftClosed,
    kLeftOpen,
    kRightClosed,
    kRightOpen
};

// The closed and open pictures of a side share one spot, so at most one of them may be shown at a
// time. Both start hidden until the first update has looked at the supply and the valve.
constinit ElementTree wing_valves_tree{chain(
    face(21568, {0, 0}, img::face),  //
    icon(kLeftDown, 20544, {23, 35}, img::day), icon(kLeftUp, 20592, {23, 21}, hidden(img::day)),
    icon(kRightDown, 20544, {70, 35}, img::day), icon(kRightUp, 20592, {70, 21}, hidden(img::day)),
    icon(kLeftClosed, 22032, {15, 84}, hidden(img::layer)), icon(kLeftOpen, 22016, {15, 84}, hidden(img::layer)),
    icon(kRightClosed, 22032, {66, 84}, hidden(img::layer)), icon(kRightOpen, 22016, {66, 84}, hidden(img::layer)))};

// A click only writes the side's switch, 0 from the lower area and 1 from the upper one; the valve
// itself is left to the update. The two areas of a side meet at y = 37 without overlapping.
constinit auto wing_valves_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({5, 37, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::wing_antiice_switch, Side::left, 0>),
             area({5, 8, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::wing_antiice_switch, Side::left, 1>),
             area({52, 37, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::wing_antiice_switch, Side::right, 0>),
             area({52, 8, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::wing_antiice_switch, Side::right, 1>));

struct WingSidePictures {
    WingValves down, up, closed, open;
};
// Indexed by Side, so the left set must stay first; swapped entries would show each valve on the
// other side's indicator.
constexpr Pair<WingSidePictures> kWingSides = {
    {{{kLeftDown, kLeftUp, kLeftClosed, kLeftOpen}, {kRightDown, kRightUp, kRightClosed, kRightOpen}}}};

// Both valves are stepped in one call before the pictures are chosen, so the panel shows this
// update's positions. The call also returns whether the host's structural de-icing is wanted,
// which is used only after the loop.
void wing_valves_update() {
    Air& air = g_state.air;
    const Elec& elec = g_state.elec;
    const bool wanted = step_wing_valves(air, elec, on_ground());
    for (Side side : kSides) {
        const WingSidePictures& p = kWingSides[side];
        const bool on = air.wing_antiice_switch[side] != 0;
        wing_valves_tree.show(p.down, !on);
        wing_valves_tree.show(p.up, on);
        const bool supplied = wing_valve_supplied(elec, side);
        // A valve in travel matches neither end and shows no picture, and neither does a side
        // without supply. The lever pictures above do not depend on the supply.
        wing_valves_tree.show(p.closed, supplied && air.wing_antiice_valve[side] == 0);
        wing_valves_tree.show(p.open, supplied && air.wing_antiice_valve[side] == kValveFullyOpen);
    }
    // The wish is passed together with the host's own reading, and the answer is the event to
    // send, if there is one. Event 0 means nothing is sent in this update.
    const HostEvent e = structural_deicing(wanted, token<905>());
    if (e.event != 0) send_key_event(e.event, e.value);
}

// ---- tarvek deice_wing_ctrl_k1: "LEAD EDGE" --------------------------------------------------

enum LeadingEdge : std::size_t { kAuto = 1, kOff, kCold, kHot };

constinit ElementTree leading_edge_tree{chain(face(21536, {0, 0}, img::face), icon(kAuto, 20592, {31, 32}, img::day),
                                              icon(kOff, 20528, {31, 42}, hidden(img::day)),
                                              icon(kCold, 21776, {24, 47}, hidden(img::day)),
                                              icon(kHot, 21792, {33, 47}, hidden(img::day)))};

// The repeating click calls this again and again while the button is held, with Direction -1 from
// the left area and +1 from the right. The sound plays only for calls where hold_leading_edge
// returns true, not for every repeat.
template <int Direction>
std::int32_t FSAPI hold_leading_edge_switch(PIXPOINT*, std::uint32_t) {
    if (hold_leading_edge(g_state.air, Direction)) play_once(SoundId::click);
    return 0;
}

// Auto and off are set by a single click and need no holding. The bottom row is split at x = 38
// into the two held directions, which therefore use CLICK_LEFT_REPEAT.
constinit auto leading_edge_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({19, 19, 37, 20}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::leading_edge_mode, kLeadingEdgeAuto>),
             area({19, 39, 37, 20}, CURSOR_HAND, CLICK_LEFT, switch_to<&Air::leading_edge_mode, kLeadingEdgeOff>),
             area({1, 59, 37, 20}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, hold_leading_edge_switch<-1>),
             area({38, 59, 37, 20}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, hold_leading_edge_switch<+1>));

void leading_edge_update() {
    Air& air = g_state.air;
    // Runs before the mode is copied, so the pictures show the mode as this call leaves it.
    spring_leading_edge(air);
    const std::int8_t mode = air.leading_edge_mode;
    leading_edge_tree.show(kAuto, mode == kLeadingEdgeAuto);
    leading_edge_tree.show(kOff, mode == kLeadingEdgeOff);
    leading_edge_tree.show(kCold, mode < 0);
    // The sign of the mode picks cold or hot. Auto is excluded by name, so that it cannot show the
    // hot picture together with its own.
    leading_edge_tree.show(kHot, mode > 0 && mode != kLeadingEdgeAuto);
}

// ---- tarvek deice_wing_ductemp_k1, deice_wing_temp_k1: the temperature indicators ------------

// What the needles show, deg C: the duct in whole degrees.
struct Shown {
    double duct = -20;
    double wing = -50;
};
// Kept apart from the temperatures in g_state: the updates write it and the needle callbacks read
// it. What a needle shows can thus differ from the stored temperature without disturbing it.
Shown shown;

enum Thermometer : std::size_t { kThermometerNeedle = 1, kCover };

// The callbacks only hand over the value the last update left; stepping a temperature here would
// tie its pace to how often the needle is asked for.
double FSAPI duct_needle(ELEMENT_NEEDLE*) { return shown.duct; }
double FSAPI wing_needle(ELEMENT_NEEDLE*) { return shown.wing; }

// Each entry pairs a point on the face with its temperature, and the needle is interpolated
// between neighbours: 75 deg C lies between the entries for 50 and 100. The steps are uneven, so
// the dial is not linear.
constexpr std::array<NONLINEARITY, 8> kDuctTable = {{
    {{0, 47}, -20},
    {{5, 38}, 0},
    {{25, 27}, 50},
    {{44, 21}, 100},
    {{64, 22}, 150},
    {{84, 27}, 200},
    {{103, 38}, 250},
    {{107, 47}, 270},
}};
constexpr std::array<NONLINEARITY, 6> kWingTable = {{
    {{0, 45}, -70},
    {{9, 38}, -50},
    {{32, 26}, 0},
    {{58, 23}, 50},
    {{83, 29}, 100},
    {{107, 46}, 150},
}};

// The length N is a parameter because the duct table has 8 points and the wing table 6. Pivot,
// needle and cover are shared, so a change here moves both instruments.
template <std::size_t N>
constexpr auto thermometer_chain(std::uint32_t face_bitmap, const std::array<NONLINEARITY, N>& table,
                                 NEEDLE_UPDATE_CALLBACK update) {
    return chain(face(face_bitmap, {0, 0}, img::face),
                 needle(kThermometerNeedle, dial_needle_spec(geometry({54, 80}, {-20, 4}, table, TOKEN_NONE, 6), 21760,
                                                             img::layer, update)),
                 icon(kCover, 21888, {3, 57}, img::day));
}

constinit ElementTree duct_temp_tree{thermometer_chain(21584, kDuctTable, duct_needle)};
constinit ElementTree wing_temp_tree{thermometer_chain(20848, kWingTable, wing_needle)};

// Each reset takes its value from the defaults in Shown and touches only its own needle, as the
// two gauges are installed separately. The temperature in g_state is kept.
void duct_temp_reset() { shown.duct = Shown{}.duct; }
void wing_temp_reset() { shown.wing = Shown{}.wing; }

// The temperature is stepped with or without the standby bus; the bus only affects what the needle
// shows. The stored value must keep moving because the "DUCT" light reads it too.
void duct_temp_update() {
    Air& air = g_state.air;
    const Elec& elec = g_state.elec;
    air.wing_duct_temp = step_wing_duct_temp(air.wing_duct_temp, wing_duct_heated(air, elec), token<341>());
    shown.duct = shown_wing_duct_temp(air.wing_duct_temp, elec.standby_bus_powered == 1);
}

void wing_temp_update() {
    Air& air = g_state.air;
    const Elec& elec = g_state.elec;
    // The outside reading is scaled by 256 before the step, so 0.25 goes in as 64; the duct's
    // token 341 goes in unscaled.
    air.wing_temp = step_wing_temp(air.wing_temp, wing_heated(air, elec), token<350>() * 256);
    shown.wing = shown_wing_temp(air.wing_temp, elec.standby_bus_powered == 1);
}

// ---- tarvek deice_ductwarn_k1: "DUCT" --------------------------------------------------------

enum DuctWarning : std::size_t { kDuctLight = 1 };

constinit ElementTree duct_warning_tree{
    chain(face(22128, {0, 0}, img::face), icon(kDuctLight, 512, {4, 0}, hidden(img::night)))};

// Tests the stored duct temperature, not shown.duct, so a needle without its bus does not decide
// the warning. The value is as fresh as the last update of the duct temperature gauge.
void duct_warning_update() {
    duct_warning_tree.show(kDuctLight, duct_warning(g_state.elec, g_state.air.wing_duct_temp));
}

}  // namespace

GAUGEHDR gauge_deice_wing_sw_k1 = gauge_header("tarvek deice_wing_sw_k1", wing_capacity_tree.element_list(), 119,
                                               wing_capacity_areas.data(), on_pre_update<wing_capacity_update>);
GAUGEHDR gauge_deice_wing_valves_k1 = gauge_header("tarvek deice_wing_valves_k1", wing_valves_tree.element_list(), 108,
                                                   wing_valves_areas.data(), on_pre_update<wing_valves_update>);
GAUGEHDR gauge_deice_wing_ctrl_k1 = gauge_header("tarvek deice_wing_ctrl_k1", leading_edge_tree.element_list(), 139,
                                                 leading_edge_areas.data(), on_pre_update<leading_edge_update>);
// The install callback puts the needle at its starting value, so it has a defined position before
// the first update. There are no mouse areas, hence the nullptr.
GAUGEHDR gauge_deice_wing_ductemp_k1 =
    gauge_header("tarvek deice_wing_ductemp_k1", duct_temp_tree.element_list(), 108, nullptr,
                 on_install_and_pre_update<duct_temp_reset, duct_temp_update>);
GAUGEHDR gauge_deice_wing_temp_k1 = gauge_header("tarvek deice_wing_temp_k1", wing_temp_tree.element_list(), 108,
                                                 nullptr, on_install_and_pre_update<wing_temp_reset, wing_temp_update>);
GAUGEHDR gauge_deice_ductwarn_k1 = gauge_header("tarvek deice_ductwarn_k1", duct_warning_tree.element_list(), 26,
                                                nullptr, on_pre_update<duct_warning_update>);

}  // namespace acpx
