// tarvek vor_k1 and tarvek adf_k1: the bearing indicators. Each has a compass card turned
// by the heading (frozen without main AC 1 or the gyro platform) and two bearing needles,
// one a receiver, laid across the card when the receiver is not live. The ADF indicator
// also carries the heading marker, its red heading flag, and the knobs that set the
// selected heading, whose three-digit read-out comes into view while they are turned.
// No sound, no key events.
// Owns: fd.selected_heading (the flight director and the autopilot fly it).
// Reads: elec.ac_instr1/2_powered, ac_main1_powered, tadg_powered, radio1/2_powered;
// radio.nav1_selector, nav2_selector, adf1_mode, adf2_mode.
#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "instruments/bearing.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

constexpr PIXPOINT kCentre{100, 100};
constexpr std::uint32_t kOnCard = 0x4083;

// A bearing needle on the card's centre, turning at most 6 degrees an update.
constexpr NeedleSpec bearing_needle_spec(std::uint32_t bitmap, PIXPOINT centre, NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = kCentre,
                      .centre = centre,
                      .flags = kOnCard,
                      .update = update,
                      .max_degrees_per_update = 6};
}
constexpr SpriteSpec card_spec(std::uint32_t bitmap, SPRITE_UPDATE_CALLBACK update) {
    return SpriteSpec{.bitmap = bitmap,
                      .position = {0, 0},
                      .centre = kCentre,
                      .flags = kOnCard,
                      .scale_x = 1.3,
                      .scale_y = 1.3,
                      .update_angle = update};
}

bool heading_source_live(const Elec& e) { return e.ac_main_powered[Side::left] == 1 && e.tadg_powered == 1; }

// ---- tarvek vor_k1 -----------------------------------------------------------------------

struct VorIndicator {
    double card = 0;
    std::array<double, 2> needle = {90, 90};  // receivers 1 and 2
};
VorIndicator vor;

enum Vor : std::size_t { kVorCard = 1, kVorNeedle2, kVorNeedle1 };

double FSAPI vor_card(ELEMENT_SPRITE*) { return vor.card; }
double FSAPI vor_needle_1(ELEMENT_NEEDLE*) { return vor.needle[0]; }
double FSAPI vor_needle_2(ELEMENT_NEEDLE*) { return vor.needle[1]; }

constinit ElementTree vor_tree{chain(face(8528, {0, 0}, img::face),
                                     sprite(kVorCard, card_spec(18224, vor_card)),  // numbered 0 to 33
                                     needle(kVorNeedle2, bearing_needle_spec(29568, {85, 19}, vor_needle_2)),
                                     needle(kVorNeedle1, bearing_needle_spec(8576, {85, 10}, vor_needle_1)))};

void reset_vor() { vor = VorIndicator{}; }

void update_vor() {
    const SystemsState& s = g_state;
    const Elec& e = s.elec;
    if (heading_source_live(e)) vor.card = token<84>();
    const auto receiver = [&](Side side, std::uint8_t selector, double station, double bearing) {
        const bool live = e.ac_instr_powered[Side::left] == 1 && e.radio_powered[side] == 1 && selector >= 1;
        const bool localizer = bit_test(station, 0x80) == 1 || bit_test(station, 0x40) == 1;
        return vor_needle(live, localizer, bearing);
    };
    vor.needle[0] = receiver(Side::left, s.radio.nav_selector[Side::left], token<46>(), token<550>());
    vor.needle[1] = receiver(Side::right, s.radio.nav_selector[Side::right], token<55>(), token<59>());
}

// ---- tarvek adf_k1 -----------------------------------------------------------------------

struct AdfIndicator {
    double card = 0;
    double marker = 0;                        // heading marker
    std::array<double, 2> needle = {90, 90};  // ADF 1 and 2
    HeadingReadout readout;
    std::array<std::uint32_t, 3> digits = {0, 0, 0};  // hundreds, tens, units
};
AdfIndicator adf;

enum Adf : std::size_t { kAdfCard = 1, kMarker, kAdfNeedle2, kAdfNeedle1, kHeadingFlag, kUnits, kTens, kHundreds };

double FSAPI adf_card(ELEMENT_SPRITE*) { return adf.card; }
double FSAPI heading_marker(ELEMENT_NEEDLE*) { return adf.marker; }
double FSAPI adf_needle_1(ELEMENT_NEEDLE*) { return adf.needle[0]; }
double FSAPI adf_needle_2(ELEMENT_NEEDLE*) { return adf.needle[1]; }

// The drums show the digit the update worked out; one outside the drum keeps the last.
template <std::size_t Drum, std::uint32_t Last>
double FSAPI heading_drum(ELEMENT_MOVING_IMAGE*) {
    static std::uint32_t shown = 0;
    if (adf.digits[Drum] <= Last) shown = adf.digits[Drum];
    return shown;
}

// clang-format off
constinit ElementTree adf_tree{chain(
    face(8528, {0, 0}, img::face),
    sprite(kAdfCard, card_spec(8544, adf_card)),                                   // lettered N, E, S, W
    needle(kMarker, bearing_needle_spec(8496, {16, 91}, heading_marker)),
    needle(kAdfNeedle2, bearing_needle_spec(18256, {85, 19}, adf_needle_2)),       // double, green
    needle(kAdfNeedle1, bearing_needle_spec(18272, {85, 10}, adf_needle_1)),       // single, red
    icon(kHeadingFlag, 8512, {137, 127}, hidden(img::layer)),
    moving_image(kUnits, vertical_strip(6176, {34, 0}, hidden(img::layer), 10, heading_drum<2, 9>, 6177)),
    moving_image(kTens, vertical_strip(6176, {17, 0}, hidden(img::layer), 10, heading_drum<1, 9>, 6177)),
    moving_image(kHundreds, vertical_strip(6160, {0, 0}, hidden(img::layer), 4, heading_drum<0, 3>, 6161)))};
// clang-format on

// The knobs: each click steps the selected heading from its value at the click.
template <int Step>
void turn_heading_knob() {
    std::uint32_t& heading = g_state.fd.selected_heading;
    heading = step_selected_heading(heading, Step);
    adf.readout.knob_turned = true;
}

constinit auto adf_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 151, 22, 21}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_heading_knob<-1>>),
    area({22, 151, 22, 21}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_heading_knob<+1>>),
    area({0, 176, 22, 21}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_heading_knob<-10>>),
    area({22, 176, 22, 21}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_heading_knob<+10>>));

void reset_adf() { adf = AdfIndicator{}; }

void update_adf() {
    const SystemsState& s = g_state;
    const Elec& e = s.elec;
    const std::uint32_t selected = s.fd.selected_heading;
    if (e.ac_instr_powered[Side::left] == 1 && e.tadg_powered == 1) adf.marker = 360 - token<84>() + selected;

    step_heading_readout(adf.readout, token<1>());
    for (auto drum : {kUnits, kTens, kHundreds}) adf_tree.show(drum, adf.readout.visible);
    adf.digits = heading_digits(selected);

    const bool heading_failed = is_exactly_one(token<282>()) || e.ac_main_powered[Side::left] == 0 ||
                                is_exactly_one(token<279>()) || e.tadg_powered == 0;
    adf_tree.show(kHeadingFlag, heading_failed);
    if (heading_source_live(e)) adf.card = token<84>();

    const auto live = [&](Side side, std::uint8_t mode) {
        return e.ac_instr_powered[Side::right] == 1 && e.radio_powered[side] == 1 && mode >= 1;
    };
    adf.needle[0] = adf_needle(live(Side::left, s.radio.adf_mode[Side::left]), token<39>());
    const bool adf2_live = live(Side::right, s.radio.adf_mode[Side::right]);
    adf.needle[1] = adf2_live ? adf_needle(true, calculate("(A:ADF Radial:2,radians)") * 180 / std::numbers::pi) : 0.0;
}

}  // namespace

GAUGEHDR gauge_vor_k1 = gauge_header("tarvek vor_k1", vor_tree.element_list(), 201, nullptr,
                                     on_install_and_pre_update<reset_vor, update_vor>);
GAUGEHDR gauge_adf_k1 = gauge_header("tarvek adf_k1", adf_tree.element_list(), 201, adf_areas.data(),
                                     on_install_and_pre_update<reset_adf, update_adf>);

}  // namespace acpx
