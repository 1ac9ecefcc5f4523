// The autopilot and flight-director pictures: the flight-director mode selector with its
// pitch-reference thumbwheel, by day and night, the autopilot disconnect lamp (described
// with the inverter fault lamp it shares), the "MDA" lamp and the chime panel's red lamp;
// the autopilot control panel with its lit push-buttons, turn knob and pitch wheel, and
// its ready switch with the green lamp.
#include <array>
#include <cmath>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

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

// ---- The autopilot control panel ---------------------------------------------------

// The push-buttons' places on the panel (the lamps' positions), 18 x 14 each.
constexpr std::array<Point, 6> kButtons = {{{27, 18}, {27, 48}, {56, 78}, {85, 78}, {147, 78}, {178, 78}}};
constexpr Size kButton{18, 14};
constexpr Point kKnobPivot{108, 23};
constexpr double kWheelX = 174, kWheelW = 18, kWheelTop = 14, kWheelBottom = 63;

void rounded_box(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kHalfPi, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kHalfPi);
    cairo_arc(cr, x + r, y + h - r, r, kHalfPi, 2 * kHalfPi);
    cairo_arc(cr, x + r, y + r, r, 2 * kHalfPi, 3 * kHalfPi);
    cairo_close_path(cr);
}

// A square push-button's lens, dark or lit, its frame round it.
void push_lens(Canvas& c, Point at, bool lit) {
    cairo_t* cr = c.cr();
    rounded_box(cr, at.x, at.y, kButton.w, kButton.h, 2);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_fill(cr);
    rounded_box(cr, at.x + 2, at.y + 2, kButton.w - 4, kButton.h - 4, 1.5);
    if (lit)
        cairo_set_source_rgb(cr, 1.0, 0.93, 0.72);  // a warm white glow
    else
        cairo_set_source_rgb(cr, 0.42, 0.40, 0.36);  // the milky lens, unlit
    cairo_fill(cr);
    if (lit) {
        rounded_box(cr, at.x + 4, at.y + 4, kButton.w - 8, kButton.h - 8, 1);
        cairo_set_source_rgb(cr, 1.0, 1.0, 0.92);
        cairo_fill(cr);
    }
}

// The ribbed pitch wheel in its slot, from `top` (gauge pixels) to the slot's bottom, its
// ribs moved by `phase` pixels.
void wheel_ribs(Canvas& c, double top, double phase) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kWheelW, kWheelBottom - top);
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.07);
    cairo_fill(cr);
    for (double y = kWheelTop + 1 + phase; y < kWheelBottom - 1; y += 4) {
        if (y < top) continue;
        // Ribs brighter at the wheel's crown, as it bulges out of the slot.
        const double middle = (kWheelTop + kWheelBottom) / 2;
        const double shade = 0.62 - 0.4 * std::fabs(y - middle) / (middle - kWheelTop);
        cairo_rectangle(cr, 2, y - top, kWheelW - 4, 2.2);
        cairo_set_source_rgb(cr, shade, shade, shade);
        cairo_fill(cr);
    }
}
Draw wheel_at(double top, double phase) {
    return [top, phase](Canvas& c, const Uses&) { wheel_ribs(c, top, phase); };
}

void autopilot_face(Canvas& c, const Uses&) {
    panel_plate(c, true);
    cairo_t* cr = c.cr();
    for (const Point& b : kButtons) push_lens(c, b, false);
    // The turn knob's index marks, every 5 degrees of bank to 25 either way.
    for (int i = -5; i <= 5; ++i) {
        const double a = -kHalfPi + i * 0.16;
        const double r0 = i == 0 ? 15.5 : 17, r1 = 21.5;
        painted_line(c, {kKnobPivot.x + r0 * std::cos(a), kKnobPivot.y + r0 * std::sin(a)},
                     {kKnobPivot.x + r1 * std::cos(a), kKnobPivot.y + r1 * std::sin(a)}, i == 0 ? 1.6 : 1.0);
    }
    // The pitch wheel's slot, and the wheel at rest in it.
    cairo_rectangle(cr, kWheelX - 2, kWheelTop - 2, kWheelW + 4, kWheelBottom - kWheelTop + 4);
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.03);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kWheelX, kWheelTop);
    wheel_ribs(c, kWheelTop, 0);
    cairo_restore(cr);
}

// The painted lettering, drawn over the day or night face.
void autopilot_lettering(Canvas& c, const Uses&) {
    label(c, "AUTOPILOT", {36, 11}, 7);
    label(c, "ENGAGE", {36, 42}, 5.5);
    label(c, "HDG SEL", {36, 72}, 5.5);
    label(c, "LOC-VOR", {65, 101}, 5.5);
    label(c, "GLIDE P.", {94, 101}, 5.5);
    label(c, "ALTITUDE", {172, 74}, 5.5);
    painted_line(c, {145, 72}, {151, 72}, 0.8);
    painted_line(c, {193, 72}, {199, 72}, 0.8);
    label(c, "CAPT.", {156, 98}, 5);
    label(c, "HOLD", {156, 104}, 5);
    label(c, "HOLD", {187, 98}, 5);
    label(c, "SOFT", {187, 104}, 5);
    label(c, "DN", {205, 24}, 6);
    label(c, "UP", {205, 58}, 6);
    label(c, "L", {84, 12}, 6);
    label(c, "R", {132, 12}, 6);
}

// The turn knob, drawn pointing right from its centre: a knurled cap with a pointer bar.
void turn_knob_art(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const Point centre{23, 28};
    cairo_move_to(cr, centre.x, centre.y - 5);
    cairo_line_to(cr, c.w() - 2, centre.y - 2.5);
    cairo_line_to(cr, c.w() - 2, centre.y + 2.5);
    cairo_line_to(cr, centre.x, centre.y + 5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
    knurled_knob(c, centre, 13);
    painted_line(c, {centre.x + 4, centre.y}, {static_cast<double>(c.w() - 3), centre.y}, 1.4);
}

// ---- The ready switch ----------------------------------------------------------------

void ready_face(Canvas& c, const Uses&) {
    panel_plate(c, true);
    label(c, "ON", {35, 11}, 6);
    label(c, "OFF", {35, 50}, 6);
    label(c, "A/P READY", {84, 42}, 5);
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

        // tarvek ap_k1 and apseul_k1: the panel by day and night, its lettering, the pitch
        // wheel turned down, at rest and turned up, the turn knob, the lit push-button.
        face(17280, {216, 105}, autopilot_face),
        night(17504, 17280),
        picture(17408, {216, 105}, autopilot_lettering),
        picture(17424, {18, static_cast<int>(kWheelBottom - 14)}, wheel_at(14, 2)),
        picture(17440, {18, static_cast<int>(kWheelBottom - 18)}, wheel_at(18, 0)),
        picture(17456, {18, static_cast<int>(kWheelBottom - 33)}, wheel_at(33, -2)),
        night(17520, 17424),
        night(17536, 17440),
        night(17664, 17456),
        picture(17472, {47, 56}, turn_knob_art),
        night(17680, 17472),
        picture(17488, kButton,
                [](Canvas& c, const Uses&) {
                    push_lens(c, {0, 0}, true);
                }),

        // tarvek ap_ready_k1: the ready switch on and off, the green lamp.
        face(17168, {99, 51}, ready_face),
        lamp_art(17248, {30, 30}, Role::green),
        night(17264, 17248),
        lever(17216, {22, 24}, Lever::up),
        night(17232, 17216),
        lever(17184, {24, 24}, Lever::down),
        night(17200, 17184),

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
