// The pictures of the attitude director indicator: the face with its bank scale and the
// aircraft-symbol knob, by day and by night (the night face leaves the instrument's inside
// open, for it is drawn over the moving parts); the sphere, sky over earth with its pitch
// ladder; the bank pointer on its ring, which masks the sphere's edge as it turns; the
// aircraft symbol; the striped flight-director ("FD") and gyro flags with their plain
// shutters; the two command bars with their windows, and the knob's index.
#include <cmath>
#include <numbers>
#include <string>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Point kCentre{162, 147};  // the instrument's centre on the face
constexpr double kBezel = 120;
constexpr double kDial = 106;
constexpr double kScaleInner = 86;  // the bank scale, outside the pointer's ring
constexpr double kScaleOuter = 99;
constexpr double kRing = 84;    // the bank pointer's ring reaches this far out
constexpr double kWindow = 44;  // the sphere's window in the ring
constexpr double kSphereScale = 0.33;

void set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
Rgb lit(const Canvas& c, Rgb day) { return c.night() ? Rgb{day.r * 0.75, day.g * 0.68, day.b * 0.55} : day; }
Rgb ring_grey(const Canvas& c) { return lit(c, {0.13, 0.13, 0.14}); }
Rgb sky(const Canvas& c) { return lit(c, {0.22, 0.48, 0.75}); }
Rgb earth(const Canvas& c) { return lit(c, {0.45, 0.29, 0.14}); }
Rgb bar_yellow(const Canvas& c) { return lit(c, {1.0, 0.75, 0.1}); }

void adi_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    panel_plate(c, true);
    const Point o = kCentre;
    disc(cr, o.x, o.y, kBezel);
    set(cr, lit(c, {0.2, 0.2, 0.21}));
    cairo_fill(cr);
    disc(cr, o.x, o.y, kDial);
    set(cr, dial_black(c));
    cairo_fill(cr);
    // Behind the sphere, where a steep pitch uncovers it: the horizon as it stands level.
    cairo_rectangle(cr, o.x - kWindow, o.y - kWindow, 2 * kWindow, kWindow);
    set(cr, sky(c));
    cairo_fill(cr);
    cairo_rectangle(cr, o.x - kWindow, o.y, 2 * kWindow, kWindow);
    set(cr, earth(c));
    cairo_fill(cr);
    // The bank scale: 10, 20, 30, 45 and 60 degrees either side of the zero.
    set(cr, marking(c));
    for (int deg : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
        const double a = (deg - 90) * kPi / 180, outer = std::abs(deg) % 30 == 0 ? kScaleOuter : kScaleOuter - 5;
        cairo_move_to(cr, o.x + kScaleInner * std::cos(a), o.y + kScaleInner * std::sin(a));
        cairo_line_to(cr, o.x + outer * std::cos(a), o.y + outer * std::sin(a));
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, o.x, o.y - kScaleInner);  // the zero: a triangle pointing down
    cairo_line_to(cr, o.x - 7, o.y - kScaleOuter);
    cairo_line_to(cr, o.x + 7, o.y - kScaleOuter);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The aircraft-symbol knob at the lower right, with its arrows.
    knurled_knob(c, {276, 258}, 19);
    label(c, "-", {246, 290}, 12);
    label(c, "+", {306, 290}, 12);
    if (c.night()) {
        // Drawn over the moving parts: open over the ring and everything inside it.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        disc(cr, o.x, o.y, kRing + 1);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
}

// The sphere at a third of its size: its centre on the picture's point that lies under the
// instrument's centre; ten degrees of pitch are ten pixels on the face.
void sphere(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double mx = 163, my = 146, r = 145, deg = 1 / kSphereScale;
    cairo_save(cr);
    disc(cr, mx, my, r);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, c.w(), my);
    set(cr, sky(c));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, my, c.w(), c.h() - my);
    set(cr, earth(c));
    cairo_fill(cr);
    set(cr, lit(c, {0.97, 0.97, 0.95}));
    cairo_rectangle(cr, 0, my - 3, c.w(), 6);  // the horizon
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    for (int p : {-40, -30, -20, -10, 10, 20, 30, 40}) {
        const double y = my + p * deg, half = p % 20 == 0 ? 60 : 36;
        cairo_move_to(cr, mx - half, y);
        cairo_line_to(cr, mx + half, y);
        if (p % 20 == 0) {
            cairo_stroke(cr);
            label(c, std::to_string(std::abs(p)), {mx - half - 20, y + 8}, 22);
            label(c, std::to_string(std::abs(p)), {mx + half + 20, y + 8}, 22);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The ring the bank pointer sits on: it covers the sphere's edge all round its window.
void bank_pointer(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double mx = 161, my = 148;
    disc(cr, mx, my, kRing);
    disc(cr, mx, my, kWindow);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set(cr, ring_grey(c));
    cairo_fill(cr);
    cairo_move_to(cr, mx, my - kRing + 1);  // the pointer, under the scale's zero
    cairo_line_to(cr, mx - 8, my - kRing + 15);
    cairo_line_to(cr, mx + 8, my - kRing + 15);
    cairo_close_path(cr);
    set(cr, marking(c));
    cairo_fill(cr);
}

// The fixed aircraft, its wings and centre dot on the symbol's strip at 120 pixels down.
void aircraft_symbol(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double mx = 136, y = 120;
    set(cr, lit(c, {1.0, 0.55, 0.1}));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, mx - 36, y);
    cairo_line_to(cr, mx - 14, y);
    cairo_line_to(cr, mx - 7, y + 6);
    cairo_move_to(cr, mx + 36, y);
    cairo_line_to(cr, mx + 14, y);
    cairo_line_to(cr, mx + 7, y + 6);
    cairo_stroke(cr);
    disc(cr, mx, y, 3);
    cairo_fill(cr);
}

// A flag on its arm: the arm from the pivot, the flag at its end; `axis` is the arm's row.
void flag(Canvas& c, double axis, bool striped, const std::string& word) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, axis - 2, 70, 4);
    set(cr, ring_grey(c));
    cairo_fill(cr);
    if (striped)
        striped_flag(c, 66, axis - 14, c.w() - 66, 28, word);
    else {
        cairo_rectangle(cr, 66, axis - 14, c.w() - 66, 28);
        cairo_fill(cr);
    }
}

// A window the bars are seen through: open only within `opaque` (x, y, w, h).
Draw window(double x, double y, double w, double h) {
    return [=](Canvas& c, const Uses&) {
        cairo_rectangle(c.cr(), x, y, w, h);
        set(c.cr(), {1, 1, 1});
        cairo_fill(c.cr());
    };
}

}  // namespace

ACPX_ART_AREA(attitude_director) {
    return {
        face(5488, {320, 303}, adi_face),
        night(8288, 5488),
        picture(5504, {326, 292}, sphere),
        picture(5632, {320, 303}, bank_pointer),
        picture(5648, {268, 240}, aircraft_symbol),
        mask_art(5649, {268, 200}),
        picture(5664, {105, 38}, [](Canvas& c, const Uses&) { flag(c, 19, true, "FD"); }),
        picture(26912, {105, 38}, [](Canvas& c, const Uses&) { flag(c, 19, false, ""); }),
        picture(5680, {105, 98}, [](Canvas& c, const Uses&) { flag(c, 49, true, ""); }),
        picture(26928, {105, 98}, [](Canvas& c, const Uses&) { flag(c, 49, false, ""); }),
        // The horizontal bar travels 8 pixels a unit and rises with its value; its window
        // is open from unit 1 to unit 11, so that the stops and beyond are out of view.
        picture(5696, {190, 286},
                [](Canvas& c, const Uses&) {
                    cairo_rectangle(c.cr(), 95, 180, 80, 5);
                    set(c.cr(), bar_yellow(c));
                    cairo_fill(c.cr());
                }),
        picture(5697, {190, 190}, window(0, 89, 190, 91)),
        // The vertical bar, the same on its side: it moves to the left with its value.
        picture(5712, {286, 190},
                [](Canvas& c, const Uses&) {
                    cairo_rectangle(c.cr(), 181, 94, 5, 80);
                    set(c.cr(), bar_yellow(c));
                    cairo_fill(c.cr());
                }),
        picture(5713, {190, 190}, window(90, 0, 91, 190)),
        needle_art(5728, {28, 7}),
        night(8304, 5728),
    };
}

}  // namespace acpx::bitmaps
