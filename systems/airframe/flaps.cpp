// tarvek flaps_lev_k1, flapsind_k1: the pedestal's flap lever and the flap position
// indicator. The lever sends the host's flap steps while the green system is above 1750
// and then follows the host's flap handle; without it the lever moves on the panel alone,
// and on the red system the gauge switches the host's hydraulic supply off and on so that
// the flaps move at a reduced rate. The indicator shows both flaps' angles as the TAT
// indicator publishes them.
// Owns: airframe.flap_lever, airframe.flap_supply_phase.
// Reads: hyd.green_pressure, hyd.red_pressure, airframe.flap_shown1, flap_shown2,
// panel.night_lighting; the engines' N1.
#include "systems/airframe/flaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

bool flaps_commandable(const Hyd& hyd) { return hyd.green_pressure > 1750; }

float flap_lever_from_handle(float lever, double handle) {
    if (std::isnan(handle)) return lever;
    return to_float(handle * 5 / 16000);
}

FlapLeverMove flap_lever_click(const Hyd& hyd, float lever, int direction) {
    if (flaps_commandable(hyd)) return {lever, direction > 0 ? kFlapsExtend : kFlapsRetract};
    // From a fractional position (the lever left where the host's handle was) a notch
    // would carry it past its stops.
    if (direction > 0) return {lever < kFlapLeverTop ? std::min(lever + 1, kFlapLeverTop) : kFlapLeverTop, 0};
    return {lever > 0 ? std::max(lever - 1, 0.0f) : 0.0f, 0};
}

std::optional<std::size_t> flap_lever_picture(float lever) {
    // The bands' bounds in the lever's own precision: a lever at 1.95 notches is within
    // the first band.
    if (lever <= 0.95f) return 0;
    if (lever <= 1.95f) return 1;
    if (lever <= 2.95f) return 2;
    return std::nullopt;  // further extended, or not a number: no lever picture
}

FlapSupplyStep regulate_flap_supply(const Hyd& hyd, std::uint8_t phase, double level, double n1_sum) {
    if (flaps_commandable(hyd)) {
        bool toggle = false;
        if (level < 0.09 && phase != kSupplyRestored) {
            toggle = true;
            phase = kSupplyRestored;
        }
        if (level > 0.7 && phase != kSupplyIdle) phase = kSupplyIdle;
        return {phase, toggle};
    }
    if (hyd.red_pressure <= 950) return {phase, false};
    if (n1_sum >= 20) {
        // A supply restored under green pressure that green has left again before it
        // was full is on, as when idle: the regulation starts from it.
        const bool on = phase == kSupplyIdle || phase == kSupplyRestored;
        if (level >= 0.7 && on) return {kSupplyJustOff, true};
        if (level < 0.7 && phase == kSupplyJustOff) phase = kSupplyFalling;
        if (level <= 0.1 && phase == kSupplyFalling) return {kSupplyRising, true};
        if (level >= 0.2 && phase == kSupplyRising) return {kSupplyFalling, true};
        return {phase, false};
    }
    if (n1_sum < 20 && (phase == kSupplyJustOff || phase == kSupplyFalling)) return {kSupplyIdle, true};
    return {phase, false};
}

namespace {

// ---- tarvek flaps_lev_k1: the flap lever ------------------------------------------------

enum Lever : std::size_t { kNotch2Day = 1, kNotch1Day, kNotch0Day, kNotch2Night, kNotch1Night, kNotch0Night };

constinit ElementTree lever_tree{chain(face(14672, {0, 0}, img::plate),                          //
                                       icon(kNotch2Day, 14624, {0, 217}, hidden(img::day)),      //
                                       icon(kNotch1Day, 14592, {0, 137}, hidden(img::day)),      //
                                       icon(kNotch0Day, 14688, {0, 0}, img::day),                //
                                       icon(kNotch2Night, 14656, {0, 217}, hidden(img::night)),  //
                                       icon(kNotch1Night, 14608, {0, 137}, hidden(img::night)),  //
                                       icon(kNotch0Night, 14704, {0, 0}, hidden(img::night)))};

constexpr std::array<DayNight<decltype(lever_tree)::Index>, 3> kLeverPictures = {
    {{kNotch0Day, kNotch0Night}, {kNotch1Day, kNotch1Night}, {kNotch2Day, kNotch2Night}}};

template <int Direction>
void move_lever() {
    const FlapLeverMove move = flap_lever_click(g_state.hyd, g_state.airframe.flap_lever, Direction);
    g_state.airframe.flap_lever = move.lever;
    if (move.event != 0) send_key_event(move.event);
}

constinit auto lever_areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 134, 65, 134}, CURSOR_UPARROW, CLICK_LEFT, on_click<move_lever<1>>),
             area({0, 0, 65, 134}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<move_lever<-1>>));

void lever_update() {
    SystemsState& s = g_state;
    Airframe& a = s.airframe;
    if (flaps_commandable(s.hyd)) a.flap_lever = flap_lever_from_handle(a.flap_lever, token<328>());
    const FlapSupplyStep step =
        regulate_flap_supply(s.hyd, a.flap_supply_phase, token<824>(), engine_n1(kEngine1) + engine_n1(kEngine2));
    a.flap_supply_phase = step.phase;
    if (step.toggle) send_key_event(kHydraulicSupplyToggle);
    show_switch(lever_tree, flap_lever_picture(a.flap_lever).value_or(kLeverPictures.size()), night_lighting(),
                kLeverPictures);
}

// ---- tarvek flapsind_k1: the flap position indicator --------------------------------------

// Flaps, 0 to 35 degrees; the TAT indicator's flap display is the same dial.
constexpr std::array<NONLINEARITY, 5> kFlapScale = {
    {{{12, 113}, 0}, {{109, 11}, 5}, {{167, 64}, 10}, {{151, 152}, 20}, {{71, 172}, 35}}};
constexpr NeedleGeometry kFlapDial = geometry({90, 90}, {-13, 7}, kFlapScale);

// The angles as they were published, unclamped.
template <Side S>
double FSAPI flap_needle(ELEMENT_NEEDLE*) {
    return g_state.airframe.flap_shown[S];
}

enum Indicator : std::size_t { kNightFace = 3, kNightSecond, kNightFirst };

constinit ElementTree indicator_tree{
    chain(face(9744, {0, 0}, img::day), needle(dial_needle_spec(kFlapDial, 9600, img::day, flap_needle<Side::right>)),
          needle(dial_needle_spec(kFlapDial, 9568, img::day, flap_needle<Side::left>)),
          icon(kNightFace, 22784, {0, 0}, hidden(img::night)),
          needle(kNightSecond, dial_needle_spec(kFlapDial, 22656, hidden(img::night), flap_needle<Side::right>)),
          needle(kNightFirst, dial_needle_spec(kFlapDial, 22640, hidden(img::night), flap_needle<Side::left>)))};

void indicator_update() { show_night_images(indicator_tree, {kNightFace, kNightSecond, kNightFirst}); }

}  // namespace

GAUGEHDR gauge_flaps_lev_k1 =
    gauge_header("tarvek flaps_lev_k1", lever_tree.element_list(), 65, lever_areas.data(), on_pre_update<lever_update>);
GAUGEHDR gauge_flapsind_k1 =
    gauge_header("tarvek flapsind_k1", indicator_tree.element_list(), 181, nullptr, on_pre_update<indicator_update>);

}  // namespace acpx
