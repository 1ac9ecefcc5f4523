// tarvek aircondtemp_ctrl_k1 and vent_fog_k1: the cabin climate controls. The "TEMP.
// SELECTOR" panel carries the cockpit's and the cabin's selector knobs and their AUTO /
// OFF / COLD / HOT switches, COLD and HOT held and springing back to OFF, and runs both
// zones' temperatures; the "DEFOG FAN" switch has no other effect.
// Owns: air.temp_selector_*, temp_mode_*, manual_direction_*, last_manual_click, the zone
// and duct temperatures, defog_fan.
// Reads: the air supply, elec.dc_bus_powered, elec.ac_main1_powered; the outside air
// temperature.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/air/temperature.h"

namespace acpx {

namespace {

constexpr std::uint32_t kLeverUp = 20592, kLeverDown = 20544;

// ---- tarvek aircondtemp_ctrl_k1: the temperature selector ---------------------------------

enum Selector : std::size_t {
    kCockpitAuto = 1,
    kCockpitOff,
    kCockpitCold,
    kCockpitHot,
    kCabinAuto,
    kCabinOff,
    kCabinCold,
    kCabinHot,
    kCockpitKnob,
    kCabinKnob,
};

// The knobs' pointers (51 × 33) turn from the mark 0 low on the left over the top to 8
// low on the right.
constexpr std::array<NONLINEARITY, 5> kCockpitScale = {
    {{{30, 99}, 0}, {{7, 48}, 20}, {{53, 12}, 40}, {{97, 49}, 60}, {{74, 100}, 80}}};
constexpr std::array<NONLINEARITY, 5> kCabinScale = {
    {{{142, 99}, 0}, {{120, 48}, 20}, {{165, 13}, 40}, {{209, 49}, 60}, {{186, 100}, 80}}};

double FSAPI cockpit_knob(ELEMENT_NEEDLE*) { return g_state.air.temp_selector_cockpit; }
double FSAPI cabin_knob(ELEMENT_NEEDLE*) { return g_state.air.temp_selector_cabin; }

constexpr NeedleSpec knob(PIXPOINT pivot, const std::array<NONLINEARITY, 5>& scale, NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = 20992,
                      .pivot = pivot,
                      .centre = {26, 17},
                      .flags = img::day,
                      .update = update,
                      .table = scale.data(),
                      .table_size = static_cast<std::uint32_t>(scale.size())};
}

// A zone's switch: at AUTO (12 × 22), OFF (12 × 15), COLD and HOT held (16 × 19).
constexpr auto zone_switch(Selector automatic, std::int32_t x, std::int32_t cold_x, std::int32_t hot_x) {
    return chain(icon(automatic, kLeverUp, {x, 164}, hidden(img::day)),
                 icon(Selector(automatic + 1), 20528, {x, 173}, img::day),
                 icon(Selector(automatic + 2), 21776, {cold_x, 177}, hidden(img::day)),
                 icon(Selector(automatic + 3), 21792, {hot_x, 177}, hidden(img::day)));
}

// Face 219 × 228.
constinit ElementTree selector_tree{chain(face(20864, {0, 0}, img::face), zone_switch(kCockpitAuto, 50, 45, 53),
                                          zone_switch(kCabinAuto, 159, 151, 161),
                                          needle(kCockpitKnob, knob({54, 60}, kCockpitScale, cockpit_knob)),
                                          needle(kCabinKnob, knob({165, 60}, kCabinScale, cabin_knob)))};

// Each zone's switch pictures by TempSwitch.
constexpr std::array<std::array<Selector, 4>, 2> kSwitchPictures = {
    {{kCockpitOff, kCockpitAuto, kCockpitCold, kCockpitHot}, {kCabinOff, kCabinAuto, kCabinCold, kCabinHot}}};

template <Zone Z, int Direction>
void turn_knob() {
    step_knob(zone_fields(g_state.air, Z).selector, Direction, std::uint8_t{0}, kSelectorTop, false);
}
template <Zone Z, std::uint8_t Mode>
void set_mode() {
    move_switch(zone_fields(g_state.air, Z).mode, Mode);
}
template <Zone Z, bool Hot>
void hold_switch() {
    hold_temp_switch(g_state.air, Z, Hot);
}

// The cabin's areas lie 111 pixels to the right of the cockpit's, its switch 109.
template <Zone Z>
constexpr auto zone_areas() {
    constexpr std::int32_t dx = Z == Zone::cockpit ? 0 : 109;
    return std::array{
        area({Z == Zone::cockpit ? 5 : 116, 15, 50, 87}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT,
             on_click<turn_knob<Z, -1>>),
        area({Z == Zone::cockpit ? 55 : 166, 15, 50, 87}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_knob<Z, 1>>),
        area({38 + dx, 150, 37, 20}, CURSOR_UPARROW, CLICK_LEFT, on_click<set_mode<Z, kTempAuto>>),
        area({38 + dx, 170, 37, 20}, CURSOR_HAND, CLICK_LEFT, on_click<set_mode<Z, kTempOff>>),
        area({20 + dx, 190, 37, 20}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<hold_switch<Z, false>>),
        area({57 + dx, 190, 37, 20}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<hold_switch<Z, true>>),
    };
}
constexpr auto kCockpitAreas = zone_areas<Zone::cockpit>();
constexpr auto kCabinAreas = zone_areas<Zone::cabin>();

constinit auto selector_areas =
    areas_of(parent({0, 0, 0, 0}), kCockpitAreas[0], kCockpitAreas[1], kCabinAreas[0], kCabinAreas[1], kCockpitAreas[2],
             kCockpitAreas[3], kCockpitAreas[4], kCockpitAreas[5], kCabinAreas[2], kCabinAreas[3], kCabinAreas[4],
             kCabinAreas[5]);

void selector_update() {
    Air& air = g_state.air;
    spring_back_temp_switch(air.temp_mode_cabin);
    spring_back_temp_switch(air.temp_mode_cockpit);
    for (Zone zone : {Zone::cockpit, Zone::cabin})
        show_switch(selector_tree, static_cast<std::size_t>(temp_switch_picture(air, zone)),
                    kSwitchPictures[static_cast<std::size_t>(zone)]);
    update_cabin_temperatures(air, g_state.elec, token<341>());
}

// ---- tarvek vent_fog_k1: the defog fan ----------------------------------------------

enum Defog : std::size_t { kDefogDown = 1, kDefogUp };

// Face 62 × 72.
constinit ElementTree defog_tree{chain(face(21808, {0, 0}, img::face), icon(kDefogDown, kLeverDown, {20, 34}, img::day),
                                       icon(kDefogUp, kLeverUp, {20, 20}, hidden(img::day)))};

constinit auto defog_areas =
    areas_of(parent({0, 0, 0, 0}), area({7, 37, 37, 26}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Air::defog_fan, 0>),
             area({7, 11, 37, 26}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Air::defog_fan, 1>));

void defog_update() { show_switch(defog_tree, g_state.air.defog_fan, std::array{kDefogDown, kDefogUp}); }

}  // namespace

GAUGEHDR gauge_aircondtemp_ctrl_k1 = gauge_header("tarvek aircondtemp_ctrl_k1", selector_tree.element_list(), 219,
                                                  selector_areas.data(), on_pre_update<selector_update>);
GAUGEHDR gauge_vent_fog_k1 =
    gauge_header("tarvek vent_fog_k1", defog_tree.element_list(), 62, defog_areas.data(), on_pre_update<defog_update>);

}  // namespace acpx
