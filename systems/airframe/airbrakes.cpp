// tarvek spdbrk_lev_k1, airbrakes_ind_k1, airbrakes_warn_k1: the airbrake lever of the
// pedestal and the airbrake lamps. The lever follows the host's airbrake command and
// sends the host's airbrake events only while the green system is above 1750; moved out
// without it, it stays out on the panel alone. The position lamps show each airbrake
// partly or fully out; the warning lamp lights for airbrakes out with a throttle pushed up.
// Owns: airframe.airbrake_lever, airframe.airbrake_extended_threshold.
// Reads: hyd.green_pressure, elec.dc_bus_powered, panel.night_lighting.
#include "systems/airframe/airbrakes.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

bool airbrakes_commandable(const Hyd& hyd) { return hyd.green_pressure > 1750; }

std::uint8_t airbrake_lever_follow(std::uint8_t lever, double host_command) {
    if (host_command > 0) return 1;
    return lever == 1 ? 0 : lever;
}

LeverMove airbrake_lever_in(const Hyd& hyd) { return {0, airbrakes_commandable(hyd) ? kAirbrakesIn : 0}; }

LeverMove airbrake_lever_out(const Hyd& hyd) {
    if (airbrakes_commandable(hyd)) return {1, kAirbrakesOut};
    return {2, 0};
}

std::uint16_t airbrake_extended_threshold(const Hyd& hyd) { return airbrakes_commandable(hyd) ? 1000 : 2000; }

AirbrakeLamp airbrake_lamp(double position, std::uint16_t threshold) {
    if (position >= kAirbrakesFull) return AirbrakeLamp::full;
    if (position > threshold) return AirbrakeLamp::partial;
    return AirbrakeLamp::none;  // at or below the threshold, or not a number
}

bool airbrake_warning(bool dc_powered, double left, double right, double throttle1, double throttle2) {
    return dc_powered && (left > 1000 || right > 1000) && (throttle1 > 0.95 || throttle2 > 0.95);
}

namespace {

// ---- tarvek spdbrk_lev_k1: the airbrake lever -------------------------------------------

enum Lever : std::size_t { kOutDay = 1, kInDay, kOutNight, kInNight };

constinit ElementTree lever_tree{
    chain(face(16672, {0, 0}, img::plate),  //
          icon(kOutDay, 16720, {0, 96}, hidden(img::day)), icon(kInDay, 16688, {0, 0}, img::day),
          icon(kOutNight, 16736, {0, 96}, hidden(img::night)), icon(kInNight, 16704, {0, 0}, hidden(img::night)))};

void apply(LeverMove move) {
    g_state.airframe.airbrake_lever = move.lever;
    if (move.event != 0) send_key_event(move.event);
}

void lever_in() { apply(airbrake_lever_in(g_state.hyd)); }
void lever_out() { apply(airbrake_lever_out(g_state.hyd)); }

constinit auto lever_areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 48, 72}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<lever_in>),
             area({0, 72, 48, 72}, CURSOR_UPARROW, CLICK_LEFT, on_click<lever_out>));

// In, and out (the lever at 1, commanded, or 2, not).
constexpr std::array<DayNight<decltype(lever_tree)::Index>, 2> kLeverPictures = {
    {{kInDay, kInNight}, {kOutDay, kOutNight}}};

void lever_update() {
    auto& lever = g_state.airframe.airbrake_lever;
    lever = airbrake_lever_follow(lever, token<325>());
    show_switch(lever_tree, lever == 0 ? 0 : 1, night_lighting(), kLeverPictures);
}

// ---- tarvek airbrakes_ind_k1: the position lamps ---------------------------------------

enum Lamps : std::size_t { kLeftPartial = 1, kRightPartial, kLeftFull, kRightFull };

constinit ElementTree lamps_tree{chain(
    face(10576, {0, 0}, img::plate),  //
    icon(kLeftPartial, 4912, {12, 53}, hidden(img::night)), icon(kRightPartial, 4912, {48, 53}, hidden(img::night)),
    icon(kLeftFull, 4880, {12, 17}, hidden(img::night)), icon(kRightFull, 4880, {48, 17}, hidden(img::night)))};

void show_side(AirbrakeLamp lamp, Lamps partial, Lamps full) {
    lamps_tree.show(partial, lamp == AirbrakeLamp::partial);
    lamps_tree.show(full, lamp == AirbrakeLamp::full);
}

void lamps_update() {
    const double left = token<326>(), right = token<327>();
    const std::uint16_t threshold = airbrake_extended_threshold(g_state.hyd);
    g_state.airframe.airbrake_extended_threshold = threshold;
    const bool dc = g_state.elec.dc_bus_powered == 1;
    show_side(dc ? airbrake_lamp(left, threshold) : AirbrakeLamp::none, kLeftPartial, kLeftFull);
    show_side(dc ? airbrake_lamp(right, threshold) : AirbrakeLamp::none, kRightPartial, kRightFull);
}

// ---- tarvek airbrakes_warn_k1: the warning lamp ----------------------------------------

enum Warning : std::size_t { kWarningLamp = 0 };

constinit ElementTree warning_tree{face(kWarningLamp, 10592, {0, 0}, hidden(img::night))};

void warning_update() {
    warning_tree.show(kWarningLamp, airbrake_warning(g_state.elec.dc_bus_powered == 1, token<326>(), token<327>(),
                                                     engine_throttle(kEngine1), engine_throttle(kEngine2)));
}

}  // namespace

GAUGEHDR gauge_spdbrk_lev_k1 = gauge_header("tarvek spdbrk_lev_k1", lever_tree.element_list(), 48, lever_areas.data(),
                                            on_pre_update<lever_update>);
GAUGEHDR gauge_airbrakes_ind_k1 =
    gauge_header("tarvek airbrakes_ind_k1", lamps_tree.element_list(), 76, nullptr, on_pre_update<lamps_update>);
GAUGEHDR gauge_airbrakes_warn_k1 =
    gauge_header("tarvek airbrakes_warn_k1", warning_tree.element_list(), 35, nullptr, on_pre_update<warning_update>);

}  // namespace acpx
