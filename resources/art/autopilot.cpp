// The autopilot and flight-director pictures: the flight-director mode selector with its
// pitch-reference thumbwheel, by day and night, the autopilot disconnect lamp (described
// with the inverter fault lamp it shares), the "MDA" lamp and the chime panel's red lamp.
#include <array>
#include <cmath>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The selector's positions round its knob, SB to APP: where each word stands on the face.
constexpr Point kKnob{79, 41};      // the knob's centre on the face
constexpr Point kKnobIcon{53, 15};  // where its pictures sit
constexpr double kKnobRadius = 15;
struct Position {
    const char* word;
    Point at;  // the word's centre
};
constexpr std::array<Position, 5> kPositions = {{
    {"SB", {50, 33}},
    {"BL", {51, 16}},
    {"FI", {70, 13}},
    {"VOR", {89, 11}},
    {"APP", {108, 28}},
}};

void selector_face(Canvas& c, const Uses&) {
    panel_plate(c, false);
    for (const Position& p : kPositions) {
        label(c, p.word, {p.at.x, p.at.y + 3}, 7);
        // A short index from the knob's rim towards the word.
        const double a = std::atan2(p.at.y - kKnob.y, p.at.x - kKnob.x);
        painted_line(c, {kKnob.x + (kKnobRadius + 1) * std::cos(a), kKnob.y + (kKnobRadius + 1) * std::sin(a)},
                     {kKnob.x + (kKnobRadius + 4) * std::cos(a), kKnob.y + (kKnobRadius + 4) * std::sin(a)}, 1.2);
    }
    // The pitch-reference thumbwheel: a ribbed wheel standing out of its slot.
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 13, 3, 20, 55);
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
    cairo_fill(cr);
    for (int i = 0; i < 13; ++i) {
        const double y = 6 + i * 4.0;
        const double shade = 0.25 + 0.35 * std::sin((y - 3) / 55 * 3.14159);
        cairo_rectangle(cr, 16, y, 14, 2.4);
        cairo_set_source_rgb(cr, shade, shade, shade);
        cairo_fill(cr);
    }
    label(c, "PITCH", {23, 65}, 5);
    label(c, "MODE", {kKnob.x, 64}, 5);
}

// The selector knob turned to one position.
Draw selector_at(std::size_t mode) {
    return [mode](Canvas& c, const Uses&) {
        const Point centre{kKnob.x - kKnobIcon.x, kKnob.y - kKnobIcon.y};
        const Point word = kPositions[mode].at;
        rotary_knob(c, centre, kKnobRadius, std::atan2(word.y - kKnob.y, word.x - kKnob.x));
    };
}

}  // namespace

ACPX_ART_AREA(autopilot) {
    constexpr Size knob{52, 52};
    return {
        // tarvek fdsw_k2: the face, then the knob at SB, BL, FI, VOR and APP, by day and night.
        face(16928, {142, 67}, selector_face),
        night(16944, 16928),
        picture(16960, knob, selector_at(0)),
        picture(16992, knob, selector_at(1)),
        picture(16752, knob, selector_at(2)),
        picture(17024, knob, selector_at(3)),
        picture(16896, knob, selector_at(4)),
        night(16976, 16960),
        night(17008, 16992),
        night(16768, 16752),
        night(17152, 17024),
        night(16912, 16896),

        // tarvek mda_light_k1: the amber decision-height lamp.
        legend_art(30560, {28, 28}, Role::caution, Glow::lit, "MDA"),

        // tarvek decal_trimpa_k1: the red lamp in the lower part of its strip, lit.
        face(18208, {42, 75},
             [](Canvas& c, const Uses&) {
                 lamp(c, Role::warning, Glow::lit, {22, 49}, 17);
             }),
    };
}

}  // namespace acpx::bitmaps
