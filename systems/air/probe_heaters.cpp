// tarvek deice_pitotsw_k1, deice_pitotlights_k1, deice_stall_k1, deice_win_in_k1,
// deice_win_out_k1, deice_watersep_k1: the probe and windshield heaters. "HEATERS" holds
// four switches; the lights gauge keeps the host's pitot heat in step with switch 1 and
// lights the heaters' lamps; the windshield switches and the water separator lever act
// only on their own pictures.
// Owns: air.heater_switch1..4, air.windshield_inboard, air.windshield_outboard,
// air.water_separator.
// Reads: elec.dc_bus_powered, gen_bus_powered, pp42_powered, ac_main2_powered.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/air/ice_protection.h"

namespace acpx {

namespace {

// An event of 0 means there is nothing to send. heater_lights_update passes its result through
// here on every update, so this test is what keeps an empty request away from send_key_event.
void send(const HostEvent& e) {
    if (e.event != 0) send_key_event(e.event, e.value);
}

// ---- tarvek deice_pitotsw_k1: "HEATERS" ---------------------------------------------------

enum HeaterSwitches : std::size_t { kDown1 = 1, kUp1, kDown2, kUp2, kDown3, kUp3, kDown4, kUp4 };

// Each switch has two pictures, of which one shows at a time. The down pictures start visible and
// the up ones hidden, which agrees with the switch fields' starting value of 0 until
// heaters_update first runs. The enumerators start at 1 because the face comes first in the chain.
constinit ElementTree heaters_tree{
    chain(face(21312, {0, 0}, img::face),  //
          icon(kDown1, 20544, {36, 68}, img::day), icon(kUp1, 20592, {36, 53}, hidden(img::day)),
          icon(kDown2, 20544, {108, 68}, img::day), icon(kUp2, 20592, {108, 53}, hidden(img::day)),
          icon(kDown3, 20544, {164, 68}, img::day), icon(kUp3, 20592, {164, 53}, hidden(img::day)),
          icon(kDown4, 20544, {206, 68}, img::day), icon(kUp4, 20592, {206, 53}, hidden(img::day)))};

// Each switch has two touching halves 37 pixels wide: for the first, y 44 to 70 sets 1 and y 70 to
// 96 sets 0. A half always asks for its own fixed position instead of toggling, so clicking the
// half already selected asks for the value the field holds.
constinit auto heaters_areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({24, 70, 37, 26}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::heater_switch1, 0>),
             area({24, 44, 37, 26}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::heater_switch1, 1>),
             area({96, 70, 37, 26}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::heater_switch2, 0>),
             area({96, 44, 37, 26}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::heater_switch2, 1>),
             area({150, 70, 37, 26}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::heater_switch3, 0>),
             area({150, 44, 37, 26}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::heater_switch3, 1>),
             area({192, 70, 37, 26}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::heater_switch4, 0>),
             area({192, 44, 37, 26}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::heater_switch4, 1>));

using HeaterPictures = std::array<decltype(heaters_tree)::Index, 2>;

// The switch value picks the picture from its pair, so the down picture has to stand first: 0
// shows kDown1, 1 shows kUp1. Only pictures change here; the host event and the lamps that follow
// from the same switches are handled in heater_lights_update.
void heaters_update() {
    const Air& air = g_state.air;
    show_switch(heaters_tree, air.heater_switch1, HeaterPictures{kDown1, kUp1});
    show_switch(heaters_tree, air.heater_switch2, HeaterPictures{kDown2, kUp2});
    show_switch(heaters_tree, air.heater_switch3, HeaterPictures{kDown3, kUp3});
    show_switch(heaters_tree, air.heater_switch4, HeaterPictures{kDown4, kUp4});
}

// ---- tarvek deice_pitotlights_k1: the heaters' lamps --------------------------------------

enum HeaterLights : std::size_t { kArtfeelCaptain = 1, kCaptain, kFirstOfficer, kArtfeelFirstOfficer, kDetect };

// All lamps start hidden, and heater_lights_update then sets each of them on every update, so no
// lamp keeps a stale state when a switch or a supply changes.
constinit ElementTree heater_lights_tree{chain(
    face(21296, {0, 0}, img::face), icon(kArtfeelCaptain, 368, {12, 25}, hidden(img::night)),
    icon(kCaptain, 368, {46, 25}, hidden(img::night)), icon(kFirstOfficer, 368, {82, 25}, hidden(img::night)),
    icon(kArtfeelFirstOfficer, 368, {117, 25}, hidden(img::night)), icon(kDetect, 368, {153, 25}, hidden(img::night)))};

// One call to pitot_heat gives both the event for the host and the state of the captain's lamps,
// so the two come from the same reading of the switch, the supplies and the host's values. Since
// the event leaves from this update, the host's pitot heat is kept in step by this gauge and not
// by the switch panel.
void heater_lights_update() {
    const Air& air = g_state.air;
    const Elec& elec = g_state.elec;
    const PitotHeat pitot = pitot_heat(air, elec, token<13>(), token<286>());
    send(pitot.send);
    heater_lights_tree.show(kArtfeelCaptain, pitot.captain_lights);
    heater_lights_tree.show(kCaptain, pitot.captain_lights);
    // Worked out once and shown on two lamps, so the first officer's pitot and feel lamps cannot
    // disagree, just as the captain's two share one result above.
    const bool first_officer = first_officer_heater_lights(air, elec);
    heater_lights_tree.show(kFirstOfficer, first_officer);
    heater_lights_tree.show(kArtfeelFirstOfficer, first_officer);
    heater_lights_tree.show(kDetect, detector_heater_lit(air, elec));
}

// ---- tarvek deice_stall_k1: the detector heater's lamp -----------------------------------

enum StallLamp : std::size_t { kStallLamp = 0 };

// The lamp is the whole gauge: its picture serves as the root element, hence index 0 where the
// other enumerations start at 1.
constinit ElementTree stall_tree{face(kStallLamp, 368, {0, 0}, hidden(img::night))};

// Uses the same test as the kDetect lamp on the lights gauge, so both show the same state of the
// detector heater. A change to the condition belongs in detector_heater_lit, where it reaches
// both.
void stall_update() { stall_tree.show(kStallLamp, detector_heater_lit(g_state.air, g_state.elec)); }

// ---- tarvek deice_win_in_k1, deice_win_out_k1: windshield heat ------------------------------

enum Windshield : std::size_t { kWinUp = 1, kWinCentre, kWinDown, kWinCaptain, kWinFirstOfficer };

// What differs between the inboard and outboard panels: the face picture and where the lever and
// lamps sit on it. Everything else, the element indices included, is common, which lets
// show_windshield serve both trees.
struct WindshieldLayout {
    std::uint32_t face;
    PIXPOINT up, centre, down, captain, first_officer;
};
constexpr WindshieldLayout kInboard{21504, {100, 20}, {101, 30}, {100, 34}, {29, 30}, {63, 30}};
constexpr WindshieldLayout kOutboard{21520, {24, 20}, {24, 31}, {24, 34}, {57, 30}, {92, 30}};

// Must stay constexpr, as the two trees built from it are constinit and need a constant
// initialiser. The centred lever is the one visible at the start, matching the fields' starting
// value of 0, "OFF".
constexpr auto windshield_chain(const WindshieldLayout& l) {
    return chain(face(l.face, {0, 0}, img::face), icon(kWinUp, 20592, l.up, hidden(img::day)),
                 icon(kWinCentre, 20528, l.centre, img::day), icon(kWinDown, 20544, l.down, hidden(img::day)),
                 icon(kWinCaptain, 384, l.captain, hidden(img::night)),
                 icon(kWinFirstOfficer, 384, l.first_officer, hidden(img::night)));
}

constinit ElementTree win_in_tree{windshield_chain(kInboard)};
constinit ElementTree win_out_tree{windshield_chain(kOutboard)};

// Three bands of 20 pixels stacked from y 6 to 66, with X as their left edge. They follow the
// lever's places from top to bottom and not the stored values: the top band sets 2, the middle 0
// and the bottom 1.
template <std::int16_t X>
constexpr auto windshield_areas(auto to_full, auto to_off, auto to_norm) {
    return areas_of(parent({0, 0, 0, 0}), area({X, 6, 37, 20}, CURSOR_UPARROW, CLICK_LEFT, to_full),
                    area({X, 26, 37, 20}, CURSOR_DOWNARROW, CLICK_LEFT, to_off),
                    area({X, 46, 37, 20}, CURSOR_UPARROW, CLICK_LEFT, to_norm));
}
// The arguments go in the order full, off, norm, so the values read 2, 0, 1. The parameters are
// plain auto, so a swapped pair would still compile and only show up as a lever moving to the
// wrong place.
constinit auto win_in_areas =
    windshield_areas<87>(switch_to<&Air::windshield_inboard, 2>, switch_to<&Air::windshield_inboard, 0>,
                         switch_to<&Air::windshield_inboard, 1>);
constinit auto win_out_areas =
    windshield_areas<12>(switch_to<&Air::windshield_outboard, 2>, switch_to<&Air::windshield_outboard, 0>,
                         switch_to<&Air::windshield_outboard, 1>);

// "OFF" centred, "NORM" down, "FULL" up; anything else centred.
template <class Tree>
void show_windshield(Tree& tree, std::uint8_t position) {
    // Keeps the index inside the three-picture array: 1 gives kWinDown, 2 gives kWinUp, and a
    // stored 7, say, becomes 0 and gives kWinCentre.
    const std::size_t shown = position == 1 || position == 2 ? position : 0;
    show_switch(tree, shown, std::array<typename Tree::Index, 3>{kWinCentre, kWinDown, kWinUp});
    // The lamps depend on the stored position together with the electrical supplies, so a lever
    // can stand at "NORM" or "FULL" without this being the only condition for light. Both lamps
    // share the one result.
    const bool lit = windshield_lights(position, g_state.elec);
    tree.show(kWinCaptain, lit);
    tree.show(kWinFirstOfficer, lit);
}

void win_in_update() { show_windshield(win_in_tree, g_state.air.windshield_inboard); }
void win_out_update() { show_windshield(win_out_tree, g_state.air.windshield_outboard); }

// ---- tarvek deice_watersep_k1: "DRAIN SEPAR." ------------------------------------------------

enum WaterSeparator : std::size_t { kSepUp = 1, kSepDown };

// Here 0 is the upper position, the reverse of the heater switches, so the up picture starts
// visible and stands first in the pair that watersep_update indexes.
constinit ElementTree watersep_tree{chain(face(21840, {0, 0}, img::face), icon(kSepUp, 20592, {36, 29}, img::day),
                                          icon(kSepDown, 20544, {36, 43}, hidden(img::day)))};

// The upper half, y 18 to 47, sets 0 and the lower, y 47 to 76, sets 1, in line with the lever's
// reversed values.
constinit auto watersep_areas = areas_of(
    parent({0, 0, 0, 0}), area({23, 18, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::water_separator, 0>),
    area({23, 47, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::water_separator, 1>));

void watersep_update() {
    show_switch(watersep_tree, g_state.air.water_separator,
                std::array<decltype(watersep_tree)::Index, 2>{kSepUp, kSepDown});
}

}  // namespace

GAUGEHDR gauge_deice_pitotsw_k1 = gauge_header("tarvek deice_pitotsw_k1", heaters_tree.element_list(), 239,
                                               heaters_areas.data(), on_pre_update<heaters_update>);
// The null pointer stands where other gauges pass their mouse areas: the lamps take no clicks.
GAUGEHDR gauge_deice_pitotlights_k1 = gauge_header("tarvek deice_pitotlights_k1", heater_lights_tree.element_list(),
                                                   180, nullptr, on_pre_update<heater_lights_update>);
GAUGEHDR gauge_deice_stall_k1 =
    gauge_header("tarvek deice_stall_k1", stall_tree.element_list(), 16, nullptr, on_pre_update<stall_update>);
GAUGEHDR gauge_deice_win_in_k1 = gauge_header("tarvek deice_win_in_k1", win_in_tree.element_list(), 141,
                                              win_in_areas.data(), on_pre_update<win_in_update>);
GAUGEHDR gauge_deice_win_out_k1 = gauge_header("tarvek deice_win_out_k1", win_out_tree.element_list(), 127,
                                               win_out_areas.data(), on_pre_update<win_out_update>);
GAUGEHDR gauge_deice_watersep_k1 = gauge_header("tarvek deice_watersep_k1", watersep_tree.element_list(), 84,
                                                watersep_areas.data(), on_pre_update<watersep_update>);

}  // namespace acpx
