// The pictures of the bearing indicators: the round face with its centre cap, the compass
// cards (numbered 0 to 33 for the VOR indicator, lettered N, E, S, W for the ADF one), the
// single and double bearing needles, the heading marker and the red heading flag.
#include <cmath>
#include <numbers>
#include <string>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;

void set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// The face: bezel and black dial, the lubber mark at the top, marks every 45 degrees.
void bearing_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    panel_plate(c, false);
    const double o = 100.5;
    cairo_arc(cr, o, o, 98, 0, 2 * kPi);
    set(cr, {0.2, 0.2, 0.21});
    cairo_fill(cr);
    cairo_arc(cr, o, o, 91, 0, 2 * kPi);
    set(cr, dial_black(c));
    cairo_fill(cr);
    set(cr, marking(c));
    cairo_set_line_width(cr, 2.5);
    for (int deg = 45; deg < 360; deg += 45) {
        const double a = (deg - 90) * kPi / 180;
        cairo_move_to(cr, o + 84 * std::cos(a), o + 84 * std::sin(a));
        cairo_line_to(cr, o + 91 * std::cos(a), o + 91 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, o, o - 80);
    cairo_line_to(cr, o - 5, o - 91);
    cairo_line_to(cr, o + 5, o - 91);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A compass card at the picture's centre (drawn 1.3 times larger): marks every 5 degrees,
// and a label every 30.
void compass_card(Canvas& c, bool lettered) {
    cairo_t* cr = c.cr();
    const double o = c.w() / 2.0, r = 62;
    set(cr, marking(c));
    cairo_set_line_width(cr, 1);
    for (int deg = 0; deg < 360; deg += 5) {
        const double a = (deg - 90) * kPi / 180, inner = deg % 10 == 0 ? r - 6 : r - 3;
        cairo_move_to(cr, o + inner * std::cos(a), o + inner * std::sin(a));
        cairo_line_to(cr, o + r * std::cos(a), o + r * std::sin(a));
    }
    cairo_stroke(cr);
    static const char* const kLetters[] = {"N", "", "", "E", "", "", "S", "", "", "W", "", ""};
    for (int i = 0; i < 12; ++i) {
        const std::string text = lettered ? kLetters[i] : std::to_string(i * 3);
        if (text.empty()) continue;
        const double a = (i * 30 - 90) * kPi / 180, rr = r - 13;
        cairo_save(cr);
        cairo_translate(cr, o + rr * std::cos(a), o + rr * std::sin(a));
        cairo_rotate(cr, i * 30 * kPi / 180);
        label(c, text, {0, 3.5}, lettered ? 10 : 8);
        cairo_restore(cr);
    }
}

// A bearing needle lying along the picture, its arrow at the right end; a double needle
// has two parallel shafts.
void bearing_needle(Canvas& c, PIXPOINT pivot, Rgb colour, bool twin) {
    cairo_t* cr = c.cr();
    const double w = c.w(), cy = pivot.y + 0.5;
    set(cr, colour);
    cairo_set_line_width(cr, 2.5);
    const double offsets[] = {twin ? -5.0 : 0.0, twin ? 5.0 : 0.0};
    for (double dy : offsets) {
        cairo_move_to(cr, 6, cy + dy);
        cairo_line_to(cr, w - 18, cy + dy);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, w - 1, cy);  // the arrow at the station's end
    cairo_line_to(cr, w - 20, cy - 9);
    cairo_line_to(cr, w - 20, cy + 9);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, pivot.x + 0.5, cy, 6, 0, 2 * kPi);  // the centre cap
    set(cr, {0.25, 0.25, 0.25});
    cairo_fill(cr);
}

Draw needle_picture(Rgb colour, bool twin) {
    return [=](Canvas& c, const Uses& uses) { bearing_needle(c, uses.front().element->offset, colour, twin); };
}

// The heading marker: a bug at the rim, on the line up from its pivot.
void heading_marker(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    set(cr, {1.0, 0.55, 0.1});
    cairo_rectangle(cr, 6, 0, c.w() - 12, 4);
    cairo_rectangle(cr, 6, 0, 5, 11);
    cairo_rectangle(cr, c.w() - 11, 0, 5, 11);
    cairo_fill(cr);
}

void heading_flag(Canvas& c, const Uses&) {
    cairo_rectangle(c.cr(), 0, 0, c.w(), c.h());
    set(c.cr(), {0.85, 0.1, 0.08});
    cairo_fill(c.cr());
    label(c, "HDG", {c.w() / 2.0, c.h() - 3.0}, 8);
}

}  // namespace

ACPX_ART_AREA(bearing_indicators) {
    return {
        face(8528, 201, bearing_face),
        picture(18224, {200, 200}, [](Canvas& c, const Uses&) { compass_card(c, false); }),
        picture(8544, {200, 200}, [](Canvas& c, const Uses&) { compass_card(c, true); }),
        picture(29568, {170, 38}, needle_picture({0.95, 0.95, 0.93}, true)),  // receiver 2
        picture(8576, {170, 20}, needle_picture({1.0, 0.8, 0.2}, false)),     // receiver 1
        picture(18256, {170, 38}, needle_picture({0.2, 0.8, 0.3}, true)),     // ADF 2, green
        picture(18272, {170, 20}, needle_picture({0.9, 0.2, 0.15}, false)),   // ADF 1, red
        picture(8496, {32, 95}, heading_marker),
        picture(8512, {26, 14}, heading_flag),
    };
}

}  // namespace acpx::bitmaps
