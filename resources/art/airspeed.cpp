// The airspeed indicator's and the Mach meter's pictures: the airspeed dial graduated in
// hundreds of knots with its tens tape, the plain airspeed needle and the striped
// maximum-speed needle, by day and by night; the speed card's labels and digits; the Mach
// dial from .3 to 1.0 with its needle.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;

void fill(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
}
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// A round instrument in its case: metal-grey rim, black face.
void instrument_case(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    disc(cr, centre.x, centre.y, r);
    fill(cr, c.night() ? Rgb{0.14, 0.14, 0.14} : Rgb{0.23, 0.235, 0.24});
    disc(cr, centre.x, centre.y, r - 3);
    fill(cr, dial_black(c));
}

// A scale over the points of `needle`'s table from `first` on: ticks at every point,
// figures (value / divisor) at the points listed.
void scale_from(Canvas& c, const Uses& uses, std::uint32_t needle, std::uint32_t first, int minor, double divisor,
                std::vector<NONLINEARITY> figures, double figure_size) {
    Scale s = needle_of(uses, needle);
    ELEMENT_NEEDLE ticks = *s.needle;
    ticks.nonlinearity += first;
    ticks.nonlinearity_count -= first;
    s.needle = &ticks;
    s.minor = minor;
    s.figures = false;
    s.inset = 3;
    dial_scale(c, s, figure_size);
    ELEMENT_NEEDLE numbers = ticks;
    numbers.nonlinearity = figures.data();
    numbers.nonlinearity_count = static_cast<std::uint32_t>(figures.size());
    Scale f = s;
    f.needle = &numbers;
    f.figures = true;
    f.minor = 1;
    f.figure_divisor = divisor;
    dial_scale(c, f, figure_size);
}

// ---- Airspeed indicator ----------------------------------------------------------------

void airspeed_face(Canvas& c, const Uses& uses) {
    instrument_case(c, {103, 101}, 102);
    // From 40 knots on (below it the needle rests at the top), 10 knots a tick.
    scale_from(c, uses, 5424, 2, 5, 100, {{{185, 76}, 100}, {{128, 185}, 200}, {{17, 120}, 300}, {{77, 18}, 400}}, 16);
    // The take-off and approach range, white from 100 to 200 knots.
    Scale band = needle_of(uses, 5424);
    band.inset = 1;
    dial_band(c, band, 100, 200, marking(c), 2.5);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 67, 53, 28, 20);  // the tens tape's window
    fill(cr, Rgb{0.3, 0.3, 0.3});
    label(c, "AIR SPEED", {103, 128}, 9);
    label(c, "KNOTS", {103, 142}, 7);
    label(c, "x 10", {81, 86}, 6);
}

// The tens tape: the tens digit of the speed within the hundred, 0 at the left end to the
// next hundred's 0 at the right, one step of the tape's range a tens digit.
constexpr int kTapeWindow = 24;
void tens_tape(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fill(cr, dial_black(c));
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    const Rgb m = marking(c);
    for (int k = 0; k <= 10; ++k) {
        const std::string text = std::to_string(k % 10);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        cairo_move_to(cr, k * kTapeWindow + kTapeWindow / 2.0 - e.width / 2 - e.x_bearing,
                      c.h() / 2.0 - e.height / 2 - e.y_bearing);
        cairo_set_source_rgb(cr, m.r, m.g, m.b);
        cairo_show_text(cr, text.c_str());
        cairo_new_path(cr);
    }
}

// The maximum-speed needle: a barber pole, red and white stripes, from its centre out.
void striped_needle(Canvas& c, const Uses& uses) {
    cairo_t* cr = c.cr();
    const PIXPOINT centre = uses.front().element->offset;
    const double cy = centre.y + 0.5, start = centre.x, w = c.w();
    const bool night = c.night();
    for (double x = start; x < w - 2; x += 6) {
        cairo_rectangle(cr, x, cy - 2.5, std::min(6.0, w - 2 - x), 5);
        const bool red = static_cast<int>((x - start) / 6) % 2 == 0;
        fill(cr, red ? (night ? Rgb{0.7, 0.1, 0.08} : Rgb{0.85, 0.1, 0.08}) : marking(c));
    }
    disc(cr, centre.x + 0.5, cy, 5);
    fill(cr, Rgb{0.1, 0.1, 0.1});
}

// The speed card folded out over the dial's upper right: VRF on the upper row, Vr (on the
// ground) or Vapp (in flight) on the lower, the digits in their windows.
Draw card(const char* lower) {
    return [lower](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 40, 4, 122, 66);
        fill(cr, Rgb{0.12, 0.12, 0.13});
        painted_box(c, 41, 5, 120, 64, 1.2);
        label(c, "VRF :", {98, 28}, 11, Align::right);
        label(c, lower, {98, 60}, 11, Align::right);
        for (double y : {10.0, 42.0}) {
            cairo_rectangle(cr, 100, y, 56, 24);
            fill(cr, Rgb{0.3, 0.3, 0.3});
        }
    };
}

// ---- Mach meter --------------------------------------------------------------------------

void mach_face(Canvas& c, const Uses& uses) {
    instrument_case(c, {93, 90}, 91);
    scale_from(c, uses, 9840, 1, 10, 1000,
               {{{127, 9}, 300},
                {{176, 57}, 400},
                {{175, 125}, 500},
                {{126, 172}, 600},
                {{59, 173}, 700},
                {{11, 124}, 800},
                {{10, 57}, 900},
                {{59, 8}, 1000}},
               12);
    label(c, "MACH", {93, 112}, 9);
    label(c, "NUMBER", {93, 124}, 7);
}

}  // namespace

ACPX_ART_AREA(airspeed) {
    return {
        // tarvek ias_k1: the airspeed indicator.
        face(5392, 206, airspeed_face),
        night(26944, 5392),
        picture(30240, {kTapeWindow + 10 * kTapeWindow, 18}, tens_tape),
        mask_art(30241, {kTapeWindow, 18}),
        night(30256, 30240),
        mask_art(30257, {kTapeWindow, 18}),
        needle_art(5424),
        night(26976, 5424),
        picture(5408, {29 + 84, 20}, striped_needle),
        night(26960, 5408),
        picture(30848, {206, 206}, card("Vr :")),
        picture(30976, {206, 206}, card("Vapp :")),
        // The card's digits are the course drums of the deviation indicator (6176, 6177).

        // tarvek mach_k1: the Mach meter.
        face(9984, 185, mach_face),
        needle_art(9840),
    };
}

}  // namespace acpx::bitmaps
