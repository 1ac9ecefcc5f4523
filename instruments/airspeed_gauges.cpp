// tarvek ias_k1, mach_k1: the airspeed indicator and the Mach meter of the captain's panel.
// The airspeed indicator: the airspeed needle climbing at most 10 knots an update, the
// striped maximum-speed needle, the tens tape, the night dial, and the speed card a click
// folds out with VRF and VR (on the ground) or Vapp (in flight) from the total weight and
// the flaps; it calls out 80 knots, V1 and VR once each take-off run. The Mach meter: its
// needle slewing 10 an update, running down to 0 on the host's failure indication.
// Owns: ias.airspeed_shown, max_speed.
// Display state: the needle's hundreds and tape, the reference speeds, the card, the
// call-out marks; the Mach needle.
// Reads: airframe.airbrake_extended_threshold, panel.night_lighting.
#include <array>
#include <cstddef>
#include <cstdint>

#include "instruments/airspeed.h"
#include "instruments/dial_tables.h"
#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "sound/player.h"

namespace acpx {

namespace {

// ==== Airspeed indicator ================================================================

struct AirspeedIndicator {
    AirspeedNeedle needle;
    double tape = 7.5;
    bool card_shown = false;
    ReferenceSpeeds speeds;
    SpeedCard card;
    Callouts callouts;
};
AirspeedIndicator asi;

enum AsiElement : std::size_t {
    kNightDial = 4,
    kNightTape,
    kNightAirspeed,
    kNightMaxSpeed,
    kLabelsVr,
    kLabelsVapp,
    kLowerUnits,
    kLowerTens,
    kLowerHundreds,
    kUpperUnits,
    kUpperTens,
    kUpperHundreds,
};

double FSAPI airspeed_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(g_state.ias.airspeed_shown, 0.0, 400.0); }
double FSAPI max_speed_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(g_state.ias.max_speed, 0.0, 400.0); }
double FSAPI tape_position(ELEMENT_MOVING_IMAGE*) { return asi.tape; }
double FSAPI constant_one(ELEMENT_MOVING_IMAGE*) { return 1.0; }
double FSAPI lower_units(ELEMENT_MOVING_IMAGE*) { return asi.card.lower.units; }
double FSAPI lower_tens(ELEMENT_MOVING_IMAGE*) { return asi.card.lower.tens; }
double FSAPI upper_units(ELEMENT_MOVING_IMAGE*) { return asi.card.upper.units; }
double FSAPI upper_tens(ELEMENT_MOVING_IMAGE*) { return asi.card.upper.tens; }

constexpr NeedleSpec airspeed_spec(std::uint32_t bitmap, std::uint32_t flags, NEEDLE_UPDATE_CALLBACK update) {
    return {.bitmap = bitmap,
            .pivot = {103, 101},
            .centre = {29, 10},
            .flags = flags,
            .update = update,
            .table = kAirspeedTable.data(),
            .table_size = kAirspeedTable.size()};
}
// The tens tape runs sideways, from 10 at its left end (a hundred just begun) to 0.
constexpr MovingImageSpec tens_tape_spec(std::uint32_t bitmap, std::uint32_t flags) {
    return {.bitmap = bitmap,
            .mask = bitmap + 1,
            .position = {69, 55},
            .flags = flags,
            .x_min = 10,
            .x_max = 0,
            .update_x = tape_position,
            .y_min = 1,
            .y_max = 1,
            .update_y = constant_one};
}
// A card digit: digit d at y = d.
constexpr MovingImageSpec card_digit(PIXPOINT at, MOVING_IMAGE_UPDATE_CALLBACK y) {
    return {.bitmap = 6176,
            .mask = 6177,
            .position = at,
            .flags = hidden(img::layer),
            .x_min = 0,
            .x_max = 1,
            .update_x = constant_one,
            .y_min = 0,
            .y_max = 10,
            .update_y = y};
}

// clang-format off
constinit ElementTree asi_tree{chain(
    face(5392, {0, 0}, img::day),
    moving_image(tens_tape_spec(30240, img::day)),
    needle(airspeed_spec(5424, 0x83, airspeed_needle)),
    needle(airspeed_spec(5408, 0x83, max_speed_needle)),
    icon(kNightDial, 26944, {0, 0}, hidden(img::night)),
    moving_image(kNightTape, tens_tape_spec(30256, img::night)),
    needle(kNightAirspeed, airspeed_spec(26976, hidden(0x87), airspeed_needle)),
    needle(kNightMaxSpeed, airspeed_spec(26960, hidden(0x87), max_speed_needle)),
    icon(kLabelsVr, 30848, {0, 0}, hidden(img::layer)),
    icon(kLabelsVapp, 30976, {0, 0}, hidden(img::layer)),
    moving_image(kLowerUnits, card_digit({137, 43}, lower_units)),
    moving_image(kLowerTens, card_digit({119, 43}, lower_tens)),
    moving_image(kLowerHundreds, card_digit({101, 43}, constant_one)),
    moving_image(kUpperUnits, card_digit({137, 11}, upper_units)),
    moving_image(kUpperTens, card_digit({119, 11}, upper_tens)),
    moving_image(kUpperHundreds, card_digit({101, 11}, constant_one)))};
// clang-format on

void toggle_card() { asi.card_shown = !asi.card_shown; }

constinit auto asi_areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 206, 206}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_card>));

// The total weight, kilograms; 0 when the host cannot evaluate it.
constexpr const char* kTotalWeight = "(A:TOTAL WEIGHT,kilogram)";

void asi_update() {
    SystemsState& s = g_state;
    AirspeedIndicator& a = asi;
    const double airspeed = indicated_airspeed();
    update_airspeed_needle(s.ias, a.needle, airspeed);
    if (airspeed > 25) a.tape = tens_tape(a.needle);
    s.ias.max_speed = token<63>() / 128;

    const bool ground = is_exactly_one(on_ground());
    a.speeds =
        reference_speeds(calculate(kTotalWeight), flap_angle(), token<326>() > s.airframe.airbrake_extended_threshold);
    a.card = speed_card(a.speeds, ground);
    asi_tree.show(kLabelsVr, a.card_shown && a.card.lower_is_vr);
    asi_tree.show(kLabelsVapp, a.card_shown && !a.card.lower_is_vr);
    for (AsiElement digit : {kLowerUnits, kLowerTens, kLowerHundreds, kUpperUnits, kUpperTens, kUpperHundreds})
        asi_tree.show(digit, a.card_shown);

    const CalloutsDue due =
        step_callouts(a.callouts, a.speeds, airspeed, ground, engine_throttle(kEngine1), engine_throttle(kEngine2));
    if (due.v80) play_once(SoundId::callout_80kt);
    if (due.v1) play_once(SoundId::callout_v1);
    if (due.vr) play_once(SoundId::callout_vr);

    show_night_images(asi_tree, {kNightDial, kNightTape, kNightAirspeed, kNightMaxSpeed});
}
void asi_reset() { asi = AirspeedIndicator{}; }

// ==== Mach meter ==========================================================================

double mach_shown = 0;

constexpr std::array<NONLINEARITY, 9> kMachTable = {{{{93, 1}, 0},
                                                     {{127, 9}, 300},
                                                     {{176, 57}, 400},
                                                     {{175, 125}, 500},
                                                     {{126, 172}, 600},
                                                     {{59, 173}, 700},
                                                     {{11, 124}, 800},
                                                     {{10, 57}, 900},
                                                     {{59, 8}, 1000}}};

double FSAPI mach_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(mach_shown, 0.0, 1000.0); }

// clang-format off
constinit ElementTree mach_tree{chain(
    face(9984, {0, 0}, img::face),
    needle(NeedleSpec{.bitmap = 9840, .pivot = {93, 90}, .centre = {29, 10}, .flags = img::layer,
                      .update = mach_needle, .table = kMachTable.data(), .table_size = kMachTable.size()}))};
// clang-format on

void mach_update() { mach_shown = step_mach_needle(mach_shown, token<64>(), to_int<std::int32_t>(token<274>())); }
void mach_reset() { mach_shown = 0; }

}  // namespace

GAUGEHDR gauge_ias_k1 = gauge_header("tarvek ias_k1", asi_tree.element_list(), 206, asi_areas.data(),
                                     on_install_and_pre_update<asi_reset, asi_update>);
GAUGEHDR gauge_mach_k1 = gauge_header("tarvek mach_k1", mach_tree.element_list(), 185, nullptr,
                                      on_install_and_pre_update<mach_reset, mach_update>);

}  // namespace acpx
