// tarvek pdi_k1: the pictorial deviation indicator of nav receiver 1. The course plate
// turns with the selected course against the heading and carries the deviation bar, the
// striped flag and the VOR / localizer window; the glide-slope bar, its "OFF" flag, the
// course drums, the middle-marker lamp, the 1 and 10 degree course knobs ("SET") and the
// reverse button, by day or by night. No sound.
// Owns: nav.glide_slope_available, nav.localizer_tuned; the instrument's own state.
// Reads: elec.ac_instr1_powered, tadg_powered, radio1_powered, dc_bus_powered;
// radio.nav1_selector; panel.night_lighting.
#include <cstddef>
#include <cstdint>

#include "instruments/deviation.h"
#include "module/drums.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Pdi : std::size_t {
    kPlate = 1,
    kNavFlag,
    kVorWindow,
    kLocalizerWindow,
    kDeviationBar,
    kGlideBar,
    kGlideFlag,
    kUnitsDrum,
    kTensDrum,
    kHundredsDrum,
    kMarker,
    kKnobDay,
    kReverseDay,
    kKnobNight,
    kReverseNight,
};

// Drawing options of the plate's parts and of the knobs.
constexpr std::uint32_t kOnPlate = 0x4083, kKnob = 0x83, kKnobAtNight = 0x87;
constexpr PIXPOINT kPlateCentre{111, 115};
constexpr std::uint32_t kCourseEvent = 0x100B4;  // the host's course of receiver 1, 0..359

DeviationIndicator pdi;

// ---- Element values ----------------------------------------------------------------

double FSAPI card_angle_of_sprite(ELEMENT_SPRITE*) { return pdi.card_angle; }
double FSAPI card_angle_of_needle(ELEMENT_NEEDLE*) { return pdi.card_angle; }
double FSAPI deviation_shown(ELEMENT_SPRITE*) {
    const Elec& e = g_state.elec;
    return e.ac_instr_powered[Side::left] == 1 && e.tadg_powered == 1 ? pdi.deviation : 0.0;
}
double FSAPI glide_bar(ELEMENT_MOVING_IMAGE*) { return pdi.glide_bar; }
double FSAPI knob_angle(ELEMENT_NEEDLE*) { return pdi.knob_angle; }
double FSAPI reverse_angle(ELEMENT_NEEDLE*) { return pdi.reverse; }

// Course drums: hundreds (0 to 3), tens and units.
enum : std::size_t { kHundreds, kTens, kUnits };
template <std::size_t Drum, int Glyphs>
double FSAPI course_drum(ELEMENT_MOVING_IMAGE*) {
    return roll_drum(pdi.drum_position[Drum], pdi.drum_target[Drum], Glyphs);
}

// A needle on the plate's centre, turning with the card.
constexpr NeedleSpec on_plate(std::uint32_t bitmap, std::uint32_t flags) {
    return NeedleSpec{
        .bitmap = bitmap, .pivot = kPlateCentre, .centre = {22, 35}, .flags = flags, .update = card_angle_of_needle};
}
constexpr NeedleSpec knob(std::uint32_t bitmap, PIXPOINT at, std::uint32_t flags, NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = bitmap, .pivot = at, .centre = {18, 18}, .flags = flags, .update = update};
}

// clang-format off
constinit ElementTree tree{chain(
    face(5744, {0, 0}, img::face),
    sprite(kPlate, SpriteSpec{.bitmap = 5760, .position = {44, 46}, .centre = kPlateCentre, .flags = kOnPlate,
                              .update_angle = card_angle_of_sprite, .value_scale_angle = -1.0}),
    needle(kNavFlag, on_plate(5936, kOnPlate)),                   // striped navigation flag
    needle(kVorWindow, on_plate(5952, hidden(kOnPlate))),         // window lettered VOR
    needle(kLocalizerWindow, on_plate(5920, hidden(kOnPlate))),   // localizer, blue and yellow
    sprite(kDeviationBar, SpriteSpec{.bitmap = 5888, .position = {44, 49}, .centre = kPlateCentre,
                                     .flags = kOnPlate, .update_x = deviation_shown,
                                     .update_angle = card_angle_of_sprite, .token_angle = 45,
                                     .value_scale_x = -0.35, .value_scale_angle = -1.0}),
    moving_image(kGlideBar, vertical_strip(5968, {44, 56}, img::layer, 12, glide_bar, 5969)),
    icon(kGlideFlag, 5904, {34, 76}, hidden(img::layer)),         // glide-slope flag, OFF
    moving_image(kUnitsDrum, vertical_strip(6176, {125, 15}, img::layer, 10, course_drum<kUnits, 10>, 6177)),
    moving_image(kTensDrum, vertical_strip(6176, {103, 15}, img::layer, 10, course_drum<kTens, 10>, 6177)),
    moving_image(kHundredsDrum, vertical_strip(6160, {80, 15}, img::layer, 4, course_drum<kHundreds, 4>, 6161)),
    icon(kMarker, 6192, {23, 13}, hidden(img::night)),            // middle marker, amber
    needle(kKnobDay, knob(6016, {35, 171}, kKnob, knob_angle)),   // course knob, SET
    needle(kReverseDay, knob(5984, {186, 21}, kKnob, reverse_angle)),
    needle(kKnobNight, knob(6144, {35, 171}, hidden(kKnobAtNight), knob_angle)),
    needle(kReverseNight, knob(6000, {186, 21}, hidden(kKnobAtNight), reverse_angle)))};
// clang-format on

// ---- Course knobs and reverse button ------------------------------------------------

template <int Step>
void step() {
    send_key_event(kCourseEvent, step_course(pdi, Step));
}
void reverse() { send_key_event(kCourseEvent, reverse_course(pdi)); }

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 141, 35, 31}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<step<-1>>),
             area({35, 141, 35, 31}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<step<+1>>),
             area({0, 172, 35, 31}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<step<-10>>),
             area({35, 172, 35, 31}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<step<+10>>),
             area({161, 0, 51, 51}, CURSOR_HAND, CLICK_LEFT, on_click<reverse>));

// ---- Update ----------------------------------------------------------------------------

void reset() { pdi = DeviationIndicator{}; }

void update() {
    SystemsState& s = g_state;
    const Nav1Readings in{
        .lateral_deviation = token<40>(),
        .glide_deviation = token<41>(),
        .to_from = to_int<std::int32_t>(token<43>()),
        .glide_valid = token<44>(),
        .course = token<45>(),
        .has_glide_slope = token_bit_test<46>(0x40) == 1,
        .is_localizer = token_bit_test<46>(0x80) == 1,
        .signal = token<49>(),
        .heading = token<84>(),
        .failure = to_int<std::int32_t>(token<279>()),
        .plate_failure = to_int<std::int32_t>(token<282>()),
    };
    update_deviation_indicator(pdi, s.nav, s.elec, s.radio, in);

    // The window: the striped flag over it, else the localizer or the VOR picture.
    const auto window = pdi.nav_flag == 1                       ? kNavFlag
                        : in.has_glide_slope || in.is_localizer ? kLocalizerWindow
                                                                : kVorWindow;
    tree.show_only(window, {kNavFlag, kVorWindow, kLocalizerWindow});
    tree.show(kGlideFlag, pdi.glide_flag == 1);
    tree.show(kMarker, s.elec.dc_bus_powered == 1 && token<354>() == 2.0);  // 2: middle marker

    const bool night = night_lighting();
    tree.show_only(night ? kKnobNight : kKnobDay, {kKnobDay, kKnobNight});
    tree.show_only(night ? kReverseNight : kReverseDay, {kReverseDay, kReverseNight});
}

}  // namespace

GAUGEHDR gauge_pdi_k1 =
    gauge_header("tarvek pdi_k1", tree.element_list(), 225, areas.data(), on_install_and_pre_update<reset, update>);

}  // namespace acpx
