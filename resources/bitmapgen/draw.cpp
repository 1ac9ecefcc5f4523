/*
 * Draws the shared parts of the panel pictures with cairo: plates, labels, lamps, switches, knobs,
 * dials, needles and drums. The functions paint straight onto the canvas's one context, so a later
 * shape covers an earlier one. They also share its path, line cap and clip, which must be left
 * clean, because some shapes begin with a line_to and expect an empty path. Common colours that
 * change with the look come from plate(), marking(), dial_black() and metal(). The dial functions
 * read the needle's own table through at_value(), so marks, figures and bands lie where the needle
 * points.
 */
#include "resources/bitmapgen/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;

void set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
Rgb rgb(unsigned hex) { return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0}; }
// Runs from a at t = 0 to b at t = 1; t is not clamped, so callers keep it in that range.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a fresh sub-path cairo_arc would join the current point, if there is one, to the
    // start of the circle with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corner arcs cannot overlap: a 10 x 4
    // box asked for 3 gets 2.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

Rgb lamp_colour(Role role) {
    switch (role) {
        case Role::warning:
            return rgb(0xFF3020);
        case Role::caution:
            return rgb(0xFFB000);
        case Role::green:
            return rgb(0x30F060);
        case Role::blue:
            return rgb(0x40A0FF);
        case Role::white:
            return rgb(0xF8F8F0);
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return rgb(0xFFFFFF);
}

Rgb glow_colour(Role role, Glow glow) {
    const Rgb lit = lamp_colour(role);
    if (glow == Glow::lit) return lit;
    // An unlit lens keeps a trace of its colour: 55% of it over near-black when dim, 22% for any
    // glow other than lit and dim.
    return mix(rgb(0x181818), lit, glow == Glow::dim ? 0.55 : 0.22);
}

// The angle (screen radians, y down) from the pivot to a table point.
double point_angle(const ELEMENT_NEEDLE& n, const NONLINEARITY& p) {
    // With y running down, angles grow clockwise on the screen, as cairo's do by default, so they
    // go into cos and sin without a change of sign.
    return std::atan2(p.point.y - n.header.position.y, p.point.x - n.header.position.x);
}
double point_radius(const ELEMENT_NEEDLE& n, const NONLINEARITY& p) {
    return std::hypot(p.point.x - n.header.position.x, p.point.y - n.header.position.y);
}
// The shorter turn from a to b.
double turn(double a, double b) {
    // std::remainder gives a result from -pi to pi, so crossing the zero direction is no jump:
    // from 350 to 10 degrees is +20, not -340. Neighbouring table points must therefore lie less
    // than half a turn apart, or the scale would run round the other way.
    double d = std::remainder(b - a, 2 * kPi);
    return d;
}

}  // namespace

Rgb plate(const Canvas& c) { return c.night() ? rgb(0x2B3034) : rgb(0x687078); }
Rgb marking(const Canvas& c) { return c.night() ? rgb(0xFFE2A8) : rgb(0xF2F2EE); }
Rgb dial_black(const Canvas& c) { return c.night() ? rgb(0x101010) : rgb(0x161616); }
Rgb metal(const Canvas& c) { return c.night() ? rgb(0x8A8478) : rgb(0xC8CCD0); }

// ---- Plates and labels ----------------------------------------------------------------

void panel_plate(Canvas& c, bool screws) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    rounded(cr, 0, 0, w, h, 3);
    set(cr, plate(c));
    // Keeps the path, so the darker edge is stroked along the same outline. The outline lies on
    // the picture's border, so only the inner half of that line is seen.
    cairo_fill_preserve(cr);
    set(cr, mix(plate(c), rgb(0x000000), 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Below 40 pixels either way the plate stays bare.
    if (!screws || w < 40 || h < 40) return;
    for (Point p : {Point{5, 5}, Point{w - 5, 5}, Point{5, h - 5}, Point{w - 5, h - 5}}) {
        circle(cr, p.x, p.y, 2.2);
        set(cr, mix(plate(c), rgb(0xFFFFFF), 0.25));
        cairo_fill(cr);
        cairo_move_to(cr, p.x - 1.6, p.y + 1.6);
        cairo_line_to(cr, p.x + 1.6, p.y - 1.6);
        set(cr, mix(plate(c), rgb(0x000000), 0.5));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void label(Canvas& c, const std::string& text, Point at, double size, Align align) {
    cairo_t* cr = c.cr();
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Extents are measured from the pen's origin, and x_bearing is the gap from there to the ink.
    // Subtracting it aligns the ink itself: centred on x = 50, a text 20 wide with bearing 1
    // starts at 39 and inks 40 to 60.
    double x = at.x - e.x_bearing;
    if (align == Align::centre) x = at.x - e.width / 2 - e.x_bearing;
    if (align == Align::right) x = at.x - e.width - e.x_bearing;
    cairo_move_to(cr, x, at.y);
    set(cr, marking(c));
    cairo_show_text(cr, text.c_str());
    // cairo_show_text leaves a current point behind the text; clearing it keeps the next shape
    // from being joined to the label.
    cairo_new_path(cr);
}

void painted_line(Canvas& c, Point from, Point to, double width) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    set(cr, marking(c));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void painted_box(Canvas& c, double x, double y, double w, double h, double width) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x, y, w, h);
    set(cr, marking(c));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- Lamps, switches, guards -------------------------------------------------------------

void lamp(Canvas& c, Role role, Glow glow) {
    // Fills the picture: centred, with half the shorter side as its radius.
    lamp(c, role, glow, {c.w() / 2.0, c.h() / 2.0}, std::min(c.w(), c.h()) / 2.0);
}

void lamp(Canvas& c, Role role, Glow glow, Point centre, double r) {
    cairo_t* cr = c.cr();
    const double cx = centre.x, cy = centre.y;
    circle(cr, cx, cy, r);
    set(cr, rgb(0x202020));
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.78);
    const Rgb lens = glow_colour(role, glow);
    // The bright spot sits up and to the left. Its small circle lies wholly inside the outer one,
    // so the gradient gives a colour to the whole lens, which at 0.78 r also stays within the
    // outer circle.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.25, r * 0.1, cx, cy, r * 0.8);
    const Rgb hi = mix(lens, rgb(0xFFFFFF), glow == Glow::lit ? 0.55 : 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lens.r, lens.g, lens.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference while the pattern is its source; this drops only the one
    // made here.
    cairo_pattern_destroy(p);
}

void legend_lamp(Canvas& c, Role role, Glow glow, const std::string& legend) {
    cairo_t* cr = c.cr();
    rounded(cr, 0, 0, c.w(), c.h(), 2);
    set(cr, rgb(0x202020));
    cairo_fill(cr);
    rounded(cr, 2, 2, c.w() - 4, c.h() - 4, 1.5);
    set(cr, glow_colour(role, glow));
    cairo_fill(cr);
    if (legend.empty()) return;
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = c.h() * 0.45;
    cairo_text_extents_t e;
    // Shrinks the legend until it leaves 3 pixels free on either side, or gives up once the size
    // is under 4. A 20-pixel lamp starts at 9 and tries 8.5, 8 and so on, to 3.5 at the least. The
    // extents of the last size tried stay in `e` and centre the text below.
    for (;; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, legend.c_str(), &e);
        if (e.width <= c.w() - 6 || size < 4) break;
    }
    // y_bearing is negative for ink above the baseline, so subtracting it moves the baseline down
    // until the ink, not the line of text, is centred.
    cairo_move_to(cr, c.w() / 2.0 - e.width / 2 - e.x_bearing, c.h() / 2.0 - e.height / 2 - e.y_bearing);
    set(cr, glow == Glow::lit ? rgb(0x101010) : mix(glow_colour(role, glow), rgb(0x000000), 0.5));
    cairo_show_text(cr, legend.c_str());
    cairo_new_path(cr);
}

void toggle(Canvas& c, Lever lever) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    // Radius of the nut, which the positions below are measured by. In a 20 x 40 picture it is
    // 8.4: with the lever up the nut sits at y = 31.6 and the tip at 6.72, so the tip's disc of
    // radius 6 just stays inside the picture.
    const double nut = std::min(w, h) * 0.42;
    // Where the nut sits and where the bat's tip ends, by position.
    Point base{w / 2, h / 2}, tip{w / 2, h / 2};
    switch (lever) {
        case Lever::up:
            base = {w / 2, h - nut}, tip = {w / 2, nut * 0.8};
            break;
        case Lever::down:
            base = {w / 2, nut}, tip = {w / 2, h - nut * 0.8};
            break;
        case Lever::centre:
            // Nut and tip nearly coincide here, with the tip a little above, so the bat shows as a
            // short stub over the nut.
            base = {w / 2, h / 2 + nut * 0.2}, tip = {w / 2, h / 2 - nut * 0.25};
            break;
        case Lever::left:
            base = {w - nut, h / 2}, tip = {nut * 0.8, h / 2};
            break;
        case Lever::right:
            base = {nut, h / 2}, tip = {w - nut * 0.8, h / 2};
            break;
        case Lever::up_left:
            base = {w - nut, h - nut}, tip = {nut * 0.8, nut * 0.8};
            break;
        case Lever::up_right:
            base = {nut, h - nut}, tip = {w - nut * 0.8, nut * 0.8};
            break;
    }
    // The nut: a hexagon ring.
    cairo_new_path(cr);
    // On the empty path the first line_to only sets the starting point. Corners fall at 30, 90,
    // 150 degrees and so on, so the hexagon stands on a point.
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 6 + i * kPi / 3;
        cairo_line_to(cr, base.x + nut * std::cos(a), base.y + nut * std::sin(a));
    }
    cairo_close_path(cr);
    set(cr, mix(metal(c), rgb(0x000000), 0.35));
    cairo_fill(cr);
    circle(cr, base.x, base.y, nut * 0.6);
    set(cr, mix(metal(c), rgb(0x000000), 0.6));
    cairo_fill(cr);
    // The bat: tapering from the nut to a rounded tip.
    const double tip_r = std::min(w, h) * 0.3;
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, tip.x, tip.y);
    set(cr, metal(c));
    cairo_set_line_width(cr, tip_r * 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, tip.x, tip.y, tip_r);
    cairo_pattern_t* p = cairo_pattern_create_radial(tip.x - tip_r / 3, tip.y - tip_r / 3, 0, tip.x, tip.y, tip_r);
    const Rgb hi = mix(metal(c), rgb(0xFFFFFF), 0.6);
    const Rgb lo = mix(metal(c), rgb(0x000000), 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Back to cairo's default cap, because later strokes on this context, such as scale marks,
    // would otherwise grow round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void guard(Canvas& c, bool closed, double gx, double gy, double w, double h) {
    cairo_t* cr = c.cr();
    // From here to the matching restore, coordinates are relative to the guard's own top left
    // corner, so a guard can sit anywhere in a larger picture.
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    const Rgb red = c.night() ? rgb(0x8A2018) : rgb(0xC02818);
    rounded(cr, 1, 1, w - 2, h - 2, closed ? 4 : 2);
    set(cr, red);
    cairo_fill_preserve(cr);
    set(cr, mix(red, rgb(0x000000), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Diagonal stripes mark the cover.
    cairo_save(cr);
    rounded(cr, 2, 2, w - 4, h - 4, 3);
    // A clip can only be narrowed, never widened, so it has a save of its own: the restore after
    // the stripes lifts it and keeps the translation for the hinge.
    cairo_clip(cr);
    set(cr, mix(red, rgb(0xFFFFFF), 0.35));
    cairo_set_line_width(cr, 2);
    // Each stripe climbs h pixels while moving h to the right, so the first starts at -h to reach
    // the top left corner. For h = 24 it runs from (-24, 24) to (0, 0).
    for (double x = -h; x < w; x += 8) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    if (closed) {
        // The hinge along the top.
        cairo_rectangle(cr, 2, 1, w - 4, std::min(4.0, h / 6));
        set(cr, metal(c));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void push_button(Canvas& c, bool pressed) {
    push_button(c, pressed, {c.w() / 2.0, c.h() / 2.0}, std::min(c.w(), c.h()) / 2.0);
}

void push_button(Canvas& c, bool pressed, Point centre, double r) {
    cairo_t* cr = c.cr();
    const double cx = centre.x, cy = centre.y;
    circle(cr, cx, cy, r);
    set(cr, mix(metal(c), rgb(0x000000), 0.5));
    cairo_fill(cr);
    // A pressed cap is drawn smaller and half a pixel lower, and the gradient below is darker, so
    // it looks sunk into its rim.
    circle(cr, cx, cy + (pressed ? 0.5 : 0), r * (pressed ? 0.62 : 0.75));
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, 0, cx, cy, r);
    const Rgb hi = mix(metal(c), rgb(0xFFFFFF), pressed ? 0.1 : 0.5);
    const Rgb lo = mix(metal(c), rgb(0x000000), pressed ? 0.45 : 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void flow_indicator(Canvas& c, bool open, bool vertical_line) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0, r = std::min(c.w(), c.h()) / 2.0;
    circle(cr, cx, cy, r);
    set(cr, mix(metal(c), rgb(0x000000), 0.4));
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.82);
    set(cr, dial_black(c));
    cairo_fill(cr);
    // The bar lies along the pipe when open and across it when closed. On a vertical line open
    // gives a vertical bar; on a horizontal line it is closed that does.
    const bool bar_vertical = open == vertical_line;
    const double l = r * 0.62;
    // One of the two offsets is zero at each end, so the same pair of calls draws either bar.
    cairo_move_to(cr, cx - (bar_vertical ? 0 : l), cy - (bar_vertical ? l : 0));
    cairo_line_to(cr, cx + (bar_vertical ? 0 : l), cy + (bar_vertical ? l : 0));
    set(cr, marking(c));
    cairo_set_line_width(cr, std::max(2.0, r * 0.3));
    cairo_stroke(cr);
}

void hub_cover(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    const double cx = centre.x, cy = centre.y;
    circle(cr, cx, cy, r);
    set(cr, rgb(0x2A2A2A));
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.45);
    set(cr, rgb(0x444444));
    cairo_fill(cr);
}

void knurled_knob(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    const double cx = centre.x, cy = centre.y;
    // The knurled skirt: a ring of small teeth round the cap.
    const int teeth = std::max(12, static_cast<int>(r * 1.6));
    cairo_new_path(cr);
    for (int i = 0; i < 2 * teeth; ++i) {
        // Two corners a tooth: even ones on the full radius, odd ones at nine tenths of it.
        const double a = i * kPi / teeth, rr = i % 2 == 0 ? r : r * 0.9;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    set(cr, rgb(0x262626));
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.8);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, 0, cx, cy, r);
    const Rgb hi = c.night() ? rgb(0x3A3A3A) : rgb(0x5A5A5A), lo = rgb(0x141414);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void rotary_knob(Canvas& c, Point centre, double r, double angle, const std::string& legend) {
    cairo_t* cr = c.cr();
    const double cx = centre.x, cy = centre.y;
    // The knob goes first, as its cap would cover the pointer line. The angle is in radians,
    // clockwise from the right, so -pi / 2 points up.
    knurled_knob(c, centre, r);
    cairo_move_to(cr, cx + r * 0.2 * std::cos(angle), cy + r * 0.2 * std::sin(angle));
    cairo_line_to(cr, cx + r * 0.95 * std::cos(angle), cy + r * 0.95 * std::sin(angle));
    set(cr, marking(c));
    cairo_set_line_width(cr, std::max(1.5, r * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (!legend.empty()) label(c, legend, {cx, cy + r * 0.55}, r * 0.45);
}

void striped_flag(Canvas& c, double x, double y, double w, double h, const std::string& word) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The slanted bands reach past the box on either side; the clip cuts them off and lasts until
    // the final restore.
    cairo_clip(cr);
    set(cr, c.night() ? rgb(0x9A2418) : rgb(0xD82A1A));
    cairo_paint(cr);
    set(cr, c.night() ? rgb(0xB8B0A0) : rgb(0xF4F4F0));
    const double band = std::max(3.0, h / 3);
    // A band and a gap of the same width make one step. With h = 12 the bands are 4 wide and 8
    // apart, and start 12 pixels left of the box because they lean right by their height.
    for (double s = x - h; s < x + w; s += 2 * band) {
        cairo_move_to(cr, s, y + h);
        cairo_line_to(cr, s + band, y + h);
        cairo_line_to(cr, s + band + h, y);
        cairo_line_to(cr, s + h, y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    if (!word.empty()) {
        cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, h * 0.7);
        cairo_text_extents_t e;
        cairo_text_extents(cr, word.c_str(), &e);
        // A light patch 2 pixels wider than the word on either side hides the stripes behind it
        // and keeps it readable.
        cairo_rectangle(cr, x + w / 2 - e.width / 2 - 2, y + 1, e.width + 4, h - 2);
        set(cr, rgb(0xF4F4F0));
        cairo_fill(cr);
        cairo_move_to(cr, x + w / 2 - e.width / 2 - e.x_bearing, y + h / 2 - e.height / 2 - e.y_bearing);
        set(cr, rgb(0x101010));
        cairo_show_text(cr, word.c_str());
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

// ---- Round dials --------------------------------------------------------------------------

void dial_face(Canvas& c, const Scale& scale, double figure_size) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0, r = std::min(c.w(), c.h()) / 2.0;
    circle(cr, cx, cy, r);
    set(cr, c.night() ? rgb(0x242424) : rgb(0x3A3C3E));
    cairo_fill(cr);
    circle(cr, cx, cy, r - 2.5);
    set(cr, dial_black(c));
    cairo_fill(cr);
    // A scale without a needle gives a blank face, so callers can draw one with no table at hand.
    if (scale.needle != nullptr) dial_scale(c, scale, figure_size);
}

namespace {

// A scale position in picture pixels: the direction and distance of a value from the pivot.
struct Polar {
    double angle, radius;
};

// A table may run up or down (a battery ammeter lists charge first).
Polar at_value(const ELEMENT_NEEDLE& n, double value) {
    const NONLINEARITY* t = n.nonlinearity;
    const std::uint32_t count = n.nonlinearity_count;
    const bool descending = t[count - 1].value < t[0].value;
    // Means "not past this point" in the table's own direction, so a single search serves rising
    // and falling tables.
    const auto up_to = [descending](double v, double point) { return descending ? v >= point : v <= point; };
    if (up_to(value, t[0].value)) return {point_angle(n, t[0]), point_radius(n, t[0])};
    for (std::uint32_t i = 1; i < count; ++i) {
        if (up_to(value, t[i].value)) {
            // Between 0 at 150 degrees and 10 at 210, the value 2.5 has share 0.25 and lies at
            // 165. Two equal neighbours cannot cause a division by zero: the value would already
            // have matched the first of them.
            const double share = (value - t[i - 1].value) / (t[i].value - t[i - 1].value);
            const double a0 = point_angle(n, t[i - 1]);
            return {a0 + turn(a0, point_angle(n, t[i])) * share,
                    point_radius(n, t[i - 1]) + (point_radius(n, t[i]) - point_radius(n, t[i - 1])) * share};
        }
    }
    return {point_angle(n, t[count - 1]), point_radius(n, t[count - 1])};
}

std::string figure(double value, double divisor) {
    char text[32];
    // %g drops trailing zeros: 1500 over 100 prints 15, and 50 over 100 prints 0.5. The divisor
    // must not be zero.
    std::snprintf(text, sizeof text, "%g", value / divisor);
    return text;
}

}  // namespace

void dial_scale(Canvas& c, const Scale& s, double figure_size) {
    cairo_t* cr = c.cr();
    const ELEMENT_NEEDLE& n = *s.needle;
    // The table is in gauge pixels and the canvas starts at the picture's own corner, so the
    // origin is taken off: a pivot at 150 in a picture at 100 is drawn at 50. It may well fall
    // outside the picture.
    const double px = n.header.position.x - s.origin.x, py = n.header.position.y - s.origin.y;
    set(cr, marking(c));
    for (std::uint32_t i = 0; i < n.nonlinearity_count; ++i) {
        const NONLINEARITY& p = n.nonlinearity[i];
        const Polar major = at_value(n, p.value);
        const double r = major.radius - s.inset;
        cairo_move_to(cr, px + (r - 7) * std::cos(major.angle), py + (r - 7) * std::sin(major.angle));
        cairo_line_to(cr, px + r * std::cos(major.angle), py + r * std::sin(major.angle));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // A table that closes the circle names its first value once.
        const bool repeats = i > 0 && p.point.x == n.nonlinearity[0].point.x && p.point.y == n.nonlinearity[0].point.y;
        if (!repeats && s.figures) {
            // Centre of the figure, inside the 7-pixel mark and clear of it by an amount that
            // grows with the type: r = 50 and size 9 give 35.25.
            const double fr = r - 8 - figure_size * 0.75;
            const std::string text = figure(p.value, s.figure_divisor);
            cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, figure_size);
            cairo_text_extents_t e;
            cairo_text_extents(cr, text.c_str(), &e);
            cairo_move_to(cr, px + fr * std::cos(major.angle) - e.width / 2 - e.x_bearing,
                          py + fr * std::sin(major.angle) - e.height / 2 - e.y_bearing);
            cairo_show_text(cr, text.c_str());
            cairo_new_path(cr);
        }
        // The last point opens no interval, and the code below would read past the end of the
        // table.
        if (i + 1 == n.nonlinearity_count) break;
        for (int k = 1; k < s.minor; ++k) {
            // Steps are even in value, not in angle, and at_value() places them. From 0 to 10 with
            // minor = 5 they fall at 2, 4, 6 and 8; with minor = 1 there are none.
            const double v = p.value + (n.nonlinearity[i + 1].value - p.value) * k / s.minor;
            const Polar minor = at_value(n, v);
            const double mr = minor.radius - s.inset;
            // An even division has a mark exactly halfway, which is drawn longer: the second of
            // the three marks when minor is 4.
            const double len = (s.minor % 2 == 0 && k == s.minor / 2) ? 5 : 3.5;
            cairo_move_to(cr, px + (mr - len) * std::cos(minor.angle), py + (mr - len) * std::sin(minor.angle));
            cairo_line_to(cr, px + mr * std::cos(minor.angle), py + mr * std::sin(minor.angle));
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    }
}

void dial_band(Canvas& c, const Scale& s, double from, double to, Rgb colour, double width) {
    cairo_t* cr = c.cr();
    const ELEMENT_NEEDLE& n = *s.needle;
    const double px = n.header.position.x - s.origin.x, py = n.header.position.y - s.origin.y;
    const int steps = 24;
    // 25 points joined by straight lines stand in for the curve, since the radius may change along
    // the scale. The first line_to starts the band, which relies on an empty path.
    for (int k = 0; k <= steps; ++k) {
        const Polar p = at_value(n, from + (to - from) * k / steps);
        // Half the width is taken off so that the band's outer edge, not its middle, follows the
        // line where the marks end.
        const double r = p.radius - s.inset - width / 2;
        cairo_line_to(cr, px + r * std::cos(p.angle), py + r * std::sin(p.angle));
    }
    set(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void needle(Canvas& c, PIXPOINT centre, Rgb colour) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    // The centre names a pixel; adding a half moves to its middle, so a shaft about row 4 of a
    // 9-pixel picture is symmetrical at 4.5.
    const double cy = centre.y + 0.5, cx = centre.x + 0.5;
    // Measured from the nearer edge, so an off-centre pivot row still keeps the shaft inside the
    // picture. With cy = 4.5 and h = 9 it is 2.475; very thin needles keep at least 1.
    const double half = std::max(1.0, std::min(cy, h - cy) * 0.55);
    // The tail reaches up to 12 pixels behind the pivot but not past the left edge: cx = 20.5
    // starts it at 8.5, cx = 5.5 at 0. A pivot left of the picture also gives 0.
    const double start = std::max(0.0, cx - std::min(12.0, std::max(0.0, cx)));
    // Shaft: full width from the tail to two thirds, then a taper to the tip.
    cairo_move_to(cr, start, cy - half);
    cairo_line_to(cr, start + (w - start) * 0.7, cy - half * 0.8);
    cairo_line_to(cr, w, cy);
    cairo_line_to(cr, start + (w - start) * 0.7, cy + half * 0.8);
    cairo_line_to(cr, start, cy + half);
    cairo_close_path(cr);
    set(cr, colour);
    cairo_fill(cr);
    // A needle whose pivot lies outside its picture gets no hub disc.
    if (cx >= 0 && cx < w) {
        circle(cr, cx, cy, std::min(h / 2.0, half * 2.2));
        set(cr, rgb(0x303030));
        cairo_fill(cr);
    }
}

// ---- Drums and strips -----------------------------------------------------------------

void digit_drum(Canvas& c, int first, int last, double window) {
    std::vector<std::string> glyphs;
    // The second + 10 and % 10 keep the digit positive below zero: -1 gives 9, where % alone would
    // give -1.
    for (int v = first; v <= last; ++v) glyphs.push_back(std::to_string(((v % 10) + 10) % 10));
    glyph_drum(c, glyphs, window);
}

void glyph_drum(Canvas& c, const std::vector<std::string>& glyphs, double window) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    set(cr, dial_black(c));
    cairo_fill(cr);
    // Counted in double, so an empty list gives -1 rather than wrapping; the floor of 1 then
    // avoids dividing by zero for none or one glyph.
    const double steps = std::max<double>(1, static_cast<double>(glyphs.size()) - 1);
    // Leaves half a window above the first glyph's middle and below the last one's. A drum 242
    // high with a 22-pixel window and eleven glyphs has a pitch of 22, with middles from 11 to
    // 231.
    const double pitch = (c.h() - window) / steps;
    cairo_select_font_face(cr, "B612 Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Bounded by width as well as window, so a narrow drum shrinks its glyphs: 15 wide with a
    // window of 22 takes 17.6, the smaller of 17.6 and 18.75.
    cairo_set_font_size(cr, std::min(window * 0.8, c.w() * 1.25));
    set(cr, marking(c));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, glyphs[i].c_str(), &e);
        const double middle = static_cast<double>(i) * pitch + window / 2;
        cairo_move_to(cr, c.w() / 2.0 - e.width / 2 - e.x_bearing, middle - e.height / 2 - e.y_bearing);
        cairo_show_text(cr, glyphs[i].c_str());
        cairo_new_path(cr);
    }
}

void window_mask(Canvas& c, bool round) {
    cairo_t* cr = c.cr();
    // Pixels outside the disc are never painted, so bmp() writes them as the transparent colour;
    // the rectangle leaves none.
    if (round)
        circle(cr, c.w() / 2.0, c.h() / 2.0, std::min(c.w(), c.h()) / 2.0);
    else
        cairo_rectangle(cr, 0, 0, c.w(), c.h());
    set(cr, rgb(0xFFFFFF));
    cairo_fill(cr);
}

}  // namespace acpx::bitmaps
