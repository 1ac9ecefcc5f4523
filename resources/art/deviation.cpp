// The pictures of the pictorial deviation indicator of nav receiver 1,
// with its turning course plate, the deviation and glide-slope bars, the flags and the
// VOR and localizer windows, the course drums, the marker lamp, the course knob ("SET")
// and the reverse button.
#include <cmath>
#include <numbers>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// ---- tarvek pdi_k1 ---------------------------------------------------------------------

// Everything on the plate turns about the instrument's centre; each picture's own place
// in the gauge gives that centre in its pixels.
constexpr double kPi = std::numbers::pi;
constexpr Point kCentre{111, 115};
constexpr double kDial = 76;        // the black dial's radius
constexpr double kDot = 22;         // one dot of deviation, in pixels
constexpr double kArrowInner = 28;  // the course arrow stops short of the centre
constexpr double kArrowOuter = 60;
constexpr int kCourseWindow = 22;       // the course drums' window
constexpr Size kGlideWindow{134, 118};  // the glide-slope bar's round window, centred on the plate's centre

Point local(Point gauge, Point picture_at) { return {gauge.x - picture_at.x, gauge.y - picture_at.y}; }

Rgb bar_colour(const Canvas& c) { return c.night() ? Rgb{0.85, 0.62, 0.16} : Rgb{1.0, 0.78, 0.12}; }

void fill(Canvas& c, Rgb colour) { cairo_set_source_rgb(c.cr(), colour.r, colour.g, colour.b); }

void pdi_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    panel_plate(c, false);
    // Bezel and dial.
    cairo_arc(cr, kCentre.x, kCentre.y, kDial + 7, 0, 2 * kPi);
    fill(c, {0.2, 0.2, 0.21});
    cairo_fill(cr);
    cairo_arc(cr, kCentre.x, kCentre.y, kDial, 0, 2 * kPi);
    fill(c, dial_black(c));
    cairo_fill(cr);
    // The fixed ring: a mark every 10 degrees, longer every 30.
    const Rgb m = marking(c);
    for (int deg = 0; deg < 360; deg += 10) {
        const double a = deg * kPi / 180, inner = kDial - (deg % 30 == 0 ? 9 : 5);
        cairo_move_to(cr, kCentre.x + inner * std::cos(a), kCentre.y + inner * std::sin(a));
        cairo_line_to(cr, kCentre.x + (kDial - 1) * std::cos(a), kCentre.y + (kDial - 1) * std::sin(a));
    }
    fill(c, m);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The lubber index at the top.
    cairo_move_to(cr, kCentre.x, kCentre.y - kDial + 11);
    cairo_line_to(cr, kCentre.x - 5, kCentre.y - kDial + 1);
    cairo_line_to(cr, kCentre.x + 5, kCentre.y - kDial + 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The fixed aircraft at the centre.
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, kCentre.x, kCentre.y - 10);
    cairo_line_to(cr, kCentre.x, kCentre.y + 12);
    cairo_move_to(cr, kCentre.x - 15, kCentre.y - 1);
    cairo_line_to(cr, kCentre.x + 15, kCentre.y - 1);
    cairo_move_to(cr, kCentre.x - 6, kCentre.y + 11);
    cairo_line_to(cr, kCentre.x + 6, kCentre.y + 11);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The course read-out's window over the top of the bezel.
    cairo_rectangle(cr, 76, 12, 71, kCourseWindow + 6);
    fill(c, {0.2, 0.2, 0.21});
    cairo_fill(cr);
    cairo_rectangle(cr, 79, 14, 65, kCourseWindow + 2);
    fill(c, dial_black(c));
    cairo_fill(cr);
    // Seats of the marker lamp, the reverse button and the course knob.
    for (auto [at, r] :
         {std::pair{Point{32, 22}, 12.0}, std::pair{Point{186, 21}, 20.0}, std::pair{Point{35, 171}, 20.0}}) {
        cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
        fill(c, {0.14, 0.14, 0.15});
        cairo_fill(cr);
    }
}

// The course plate: the course arrow's head and tail and the deviation dots either side,
// on a transparent card, so that the dial and the aircraft show between them.
void course_plate(Canvas& c, const Uses& uses) {
    cairo_t* cr = c.cr();
    const PIXPOINT at = uses.front().element->position;
    const Point o = local(kCentre, {static_cast<double>(at.x), static_cast<double>(at.y)});
    fill(c, bar_colour(c));
    cairo_move_to(cr, o.x, o.y - kArrowOuter);  // the head
    cairo_line_to(cr, o.x - 8, o.y - kArrowOuter + 14);
    cairo_line_to(cr, o.x + 8, o.y - kArrowOuter + 14);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, o.x - 2, o.y - kArrowOuter + 13, 4, kArrowOuter - 13 - kArrowInner);
    cairo_rectangle(cr, o.x - 2, o.y + kArrowInner, 4, kArrowOuter - 6 - kArrowInner);  // the tail
    cairo_fill(cr);
    cairo_move_to(cr, o.x - 6, o.y + kArrowOuter);
    cairo_line_to(cr, o.x, o.y + kArrowOuter - 8);
    cairo_line_to(cr, o.x + 6, o.y + kArrowOuter);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    fill(c, marking(c));
    cairo_set_line_width(cr, 1.6);
    for (double dx : {-2 * kDot, -kDot, kDot, 2 * kDot}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, o.x + dx, o.y, 3.2, 0, 2 * kPi);
    }
    cairo_stroke(cr);
}

// The deviation bar: the middle of the course arrow, moved across the plate.
void deviation_bar(Canvas& c, const Uses& uses) {
    const PIXPOINT at = uses.front().element->position;
    const Point o = local(kCentre, {static_cast<double>(at.x), static_cast<double>(at.y)});
    cairo_rectangle(c.cr(), o.x - 2.5, o.y - kArrowInner + 3, 5, 2 * kArrowInner - 6);
    fill(c, bar_colour(c));
    cairo_fill(c.cr());
}

// The glide-slope bar across the strip, placed so that at 6 (on the beam) it crosses the
// centre of its round window and at 12 (no glide slope) it has left it at the top.
void glide_bar(Canvas& c, const Uses&) {
    const double window = kGlideWindow.h, travel = c.h() - window;
    const double y = window / 2 + travel / 2;
    cairo_rectangle(c.cr(), c.w() / 2.0 - 38, y - 2, 76, 4);
    fill(c, bar_colour(c));
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), c.w() / 2.0 - 2, y - 5, 4, 10);
    cairo_fill(c.cr());
}

// The plate's window below the centre, 44 x 70 pictures turned about (22,35).
constexpr double kWinX = 6, kWinY = 46, kWinW = 32, kWinH = 14;

void window_frame(Canvas& c) {
    cairo_rectangle(c.cr(), kWinX - 1.5, kWinY - 1.5, kWinW + 3, kWinH + 3);
    fill(c, {0.3, 0.3, 0.32});
    cairo_fill(c.cr());
}

void vor_window(Canvas& c, const Uses&) {
    window_frame(c);
    cairo_rectangle(c.cr(), kWinX, kWinY, kWinW, kWinH);
    fill(c, {0.05, 0.05, 0.05});
    cairo_fill(c.cr());
    label(c, "VOR", {22, kWinY + 11}, 9);
}

void localizer_window(Canvas& c, const Uses&) {
    window_frame(c);
    cairo_rectangle(c.cr(), kWinX, kWinY, kWinW / 2, kWinH);
    fill(c, c.night() ? Rgb{0.12, 0.3, 0.6} : Rgb{0.15, 0.4, 0.85});
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), kWinX + kWinW / 2, kWinY, kWinW / 2, kWinH);
    fill(c, bar_colour(c));
    cairo_fill(c.cr());
}

void nav_flag(Canvas& c, const Uses&) {
    window_frame(c);
    striped_flag(c, kWinX, kWinY, kWinW, kWinH);
}

// The reverse button: a push button with a turning arrow.
void reverse_button(Canvas& c, const Uses&) {
    push_button(c, false);
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0;
    cairo_arc(cr, cx, cy, 8, kPi * 0.9, kPi * 2.4);
    fill(c, {0.1, 0.1, 0.1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double ex = cx + 8 * std::cos(kPi * 2.4), ey = cy + 8 * std::sin(kPi * 2.4);
    cairo_move_to(cr, ex + 4, ey - 3);
    cairo_line_to(cr, ex, ey + 2);
    cairo_line_to(cr, ex - 4.5, ey - 2.5);
    cairo_stroke(cr);
}

}  // namespace

ACPX_ART_AREA(deviation) {
    return {
        face(5744, {225, 203}, pdi_face),
        picture(5760, {134, 138}, course_plate),
        picture(5888, {134, 132}, deviation_bar),
        picture(5936, {44, 70}, nav_flag),
        picture(5952, {44, 70}, vor_window),
        picture(5920, {44, 70}, localizer_window),
        picture(5968, {134, 240}, glide_bar),
        mask_art(5969, kGlideWindow, true),
        picture(5904, {26, 14}, [](Canvas& c, const Uses&) { striped_flag(c, 0, 0, c.w(), c.h(), "OFF"); }),
        drum(6176, {18, 222}, kCourseWindow),                             // units and tens: 0 to 9, then 0
        drum(6160, {18, 102}, kCourseWindow, {"0", "1", "2", "3", "0"}),  // hundreds
        mask_art(6177, {18, kCourseWindow}),
        mask_art(6161, {18, kCourseWindow}),
        lamp_art(6192, {18, 18}, Role::caution),  // middle marker
        picture(6016, {37, 37},
                [](Canvas& c, const Uses&) {
                    rotary_knob(c, {18.5, 18.5}, 17.5, 0, "SET");
                }),
        night(6144, 6016),
        picture(5984, {37, 37}, reverse_button),
        night(6000, 5984),
    };
}

}  // namespace acpx::bitmaps
