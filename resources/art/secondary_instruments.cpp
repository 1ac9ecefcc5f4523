// The pictures of the secondary flight instruments: the standby horizon with its horizon
// bar, bank index, aircraft symbol and red flag, by day and by night; the turn indicator
// with its needle, ball and tube; the vertical speed indicator.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;

void set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
Rgb dim(const Canvas& c, Rgb day) { return c.night() ? Rgb{day.r * 0.75, day.g * 0.7, day.b * 0.6} : day; }

// A round instrument: the bezel and the black dial.
void bezel(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    disc(cr, centre.x, centre.y, r + 8);
    set(cr, {0.2, 0.2, 0.21});
    cairo_fill(cr);
    disc(cr, centre.x, centre.y, r);
    set(cr, dial_black(c));
    cairo_fill(cr);
}

// ---- tarvek horiz_sec_k1 ------------------------------------------------------------------

constexpr Point kHorizonCentre{169, 172};
constexpr double kHorizonWindow = 64;  // the sky-and-earth window behind the bar

void horizon_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    panel_plate(c, true);
    const Point o = kHorizonCentre;
    bezel(c, o, 150);
    // Sky above, earth below.
    cairo_save(cr);
    disc(cr, o.x, o.y, kHorizonWindow);
    cairo_clip(cr);
    cairo_rectangle(cr, o.x - kHorizonWindow, o.y - kHorizonWindow, 2 * kHorizonWindow, kHorizonWindow);
    set(cr, dim(c, {0.2, 0.42, 0.66}));
    cairo_fill(cr);
    cairo_rectangle(cr, o.x - kHorizonWindow, o.y, 2 * kHorizonWindow, kHorizonWindow);
    set(cr, dim(c, {0.36, 0.24, 0.13}));
    cairo_fill(cr);
    cairo_restore(cr);
    // The bank scale over the top: 10, 20, 30 and 60 degrees either side of the zero.
    set(cr, marking(c));
    for (int deg : {-60, -30, -20, -10, 10, 20, 30, 60}) {
        const double a = (deg - 90) * kPi / 180, inner = std::abs(deg) % 30 == 0 ? 112 : 118;
        cairo_move_to(cr, o.x + inner * std::cos(a), o.y + inner * std::sin(a));
        cairo_line_to(cr, o.x + 132 * std::cos(a), o.y + 132 * std::sin(a));
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, o.x, o.y - 112);  // the zero: a triangle pointing down
    cairo_line_to(cr, o.x - 9, o.y - 132);
    cairo_line_to(cr, o.x + 9, o.y - 132);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int deg : {-60, -30, 30, 60}) {
        const double a = (deg - 90) * kPi / 180;
        label(c, std::to_string(std::abs(deg)), {o.x + 96 * std::cos(a), o.y + 96 * std::sin(a) + 5}, 13);
    }
    // The window's frame.
    disc(cr, o.x, o.y, kHorizonWindow + 2);
    set(cr, {0.12, 0.12, 0.12});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The horizon bar at half size: a white bar with its pitch marks, its middle on the
// picture's point that lies under the instrument's centre.
void horizon_bar(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double mx = c.w() / 2.0, my = c.h() / 2.0;
    set(cr, marking(c));
    cairo_rectangle(cr, mx - 112, my - 4, 224, 8);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    for (double dy : {-40.0, -20.0, 20.0, 40.0}) {  // 10 and 20 degrees either way
        const double half = std::abs(dy) > 30 ? 24 : 14;
        cairo_move_to(cr, mx - half, my + dy);
        cairo_line_to(cr, mx + half, my + dy);
    }
    cairo_stroke(cr);
}

// The bank index: a pointer under the bank scale, turning with the bar.
void bank_index(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double mx = c.w() / 2.0, my = c.h() / 2.0;
    cairo_move_to(cr, mx, my - 111);
    cairo_line_to(cr, mx - 8, my - 95);
    cairo_line_to(cr, mx + 8, my - 95);
    cairo_close_path(cr);
    set(cr, dim(c, {1.0, 0.55, 0.1}));
    cairo_fill(cr);
}

// The fixed aircraft: wings either side of a centre dot. The strip stands 10 pixels up in
// its window, which reaches 34 pixels down to the instrument's centre line.
void aircraft_symbol(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double mx = c.w() / 2.0, y = 44;
    set(cr, dim(c, {1.0, 0.55, 0.1}));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, mx - 70, y);
    cairo_line_to(cr, mx - 22, y);
    cairo_line_to(cr, mx - 12, y + 4);
    cairo_move_to(cr, mx + 70, y);
    cairo_line_to(cr, mx + 22, y);
    cairo_line_to(cr, mx + 12, y + 4);
    cairo_stroke(cr);
    disc(cr, mx, y, 4);
    cairo_fill(cr);
}

void failure_flag(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    set(cr, dim(c, {0.85, 0.1, 0.08}));
    cairo_fill(cr);
    set(cr, dim(c, {0.97, 0.97, 0.95}));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, c.w() - 4, c.h() - 4);
    cairo_move_to(cr, c.w() - 4, 4);
    cairo_line_to(cr, 4, c.h() - 4);
    cairo_stroke(cr);
}

// ---- tarvek turn_k1 -----------------------------------------------------------------------

void turn_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    panel_plate(c, false);
    bezel(c, {90.5, 90.5}, 82);
    // The three marks at the top: the centre and a rate-one turn either side.
    set(cr, marking(c));
    cairo_set_line_width(cr, 3);
    for (Point p : {Point{67, 11}, Point{90, 7}, Point{113, 11}}) {
        const double dx = p.x - 90, dy = p.y - 154, len = std::hypot(dx, dy);
        cairo_move_to(cr, p.x + 0.5, p.y + 0.5);
        cairo_line_to(cr, p.x + 0.5 - 14 * dx / len, p.y + 0.5 - 14 * dy / len);
    }
    cairo_stroke(cr);
    label(c, "L", {44, 58}, 16);
    label(c, "R", {137, 58}, 16);
    label(c, "BANK", {90, 112}, 10);
    // The ball's tube, a glass bend with its ends a little higher.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 24);
    cairo_move_to(cr, 44, 128);
    cairo_curve_to(cr, 70, 136, 110, 136, 136, 128);
    set(cr, {0.55, 0.57, 0.5});
    cairo_stroke(cr);
    cairo_set_line_width(cr, 20);
    cairo_move_to(cr, 44, 128);
    cairo_curve_to(cr, 70, 136, 110, 136, 136, 128);
    set(cr, dim(c, {0.78, 0.8, 0.7}));
    cairo_stroke(cr);
}

void ball(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    disc(cr, c.w() / 2.0, c.h() / 2.0, c.w() / 2.0 - 1);
    set(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
}

void tube_marks(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    set(cr, {0.1, 0.1, 0.1});
    cairo_rectangle(cr, 0, 0, 2, c.h());
    cairo_rectangle(cr, c.w() - 2, 0, 2, c.h());
    cairo_fill(cr);
}

// ---- tarvek vsi_k1 ------------------------------------------------------------------------

// The figures 0 to 6, both ways, inside the scale's points; the climb side above.
void vsi_face(Canvas& c, const Uses& uses) {
    Scale s = needle_of(uses, 9024);
    s.minor = 2;
    s.figures = false;
    dial_face(c, s);
    const ELEMENT_NEEDLE& n = *s.needle;
    const Point pivot{static_cast<double>(n.header.position.x), static_cast<double>(n.header.position.y)};
    for (std::uint32_t i = 0; i < n.nonlinearity_count; ++i) {
        const NONLINEARITY& p = n.nonlinearity[i];
        if (std::abs(p.value) == 5000 || (std::abs(p.value) == 6000 && p.value > 0)) continue;  // no room
        const Point at{pivot.x + 0.72 * (p.point.x - pivot.x), pivot.y + 0.72 * (p.point.y - pivot.y) + 5};
        label(c, std::to_string(static_cast<int>(std::abs(p.value) / 1000)), at, 14);
    }
    label(c, "CLIMB", {96, 62}, 9);
    label(c, "UP", {60, 76}, 8);
    label(c, "DOWN", {60, 112}, 8);
    label(c, "1000 FT PER MIN", {108, 124}, 7);
}

}  // namespace

ACPX_ART_AREA(secondary_instruments) {
    return {
        face(8704, 345, horizon_face),
        night(8816, 8704),
        picture(8720, {232, 232}, horizon_bar),
        night(8832, 8720),
        picture(8736, {232, 232}, bank_index),
        night(8960, 8736),
        picture(8752, {154, 64}, aircraft_symbol),
        night(8976, 8752),
        mask_art(8753, {154, 44}),
        mask_art(8977, {154, 44}),
        picture(8768, {30, 22}, failure_flag),
        night(8992, 8768),
        face(9072, 181, turn_face),
        picture(9232, {20, 20}, ball),
        picture(9088, {24, 30}, tube_marks),
        needle_art(9216, {137, 11}),
        face(9008, 181, vsi_face),
        needle_art(9024),
    };
}

}  // namespace acpx::bitmaps
