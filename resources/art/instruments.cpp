// The flight instruments' pictures: the main altimeter with its thousands tape and
// pressure drums, the radio altimeter with its decision-height pointer, knob, lamp and
// flag, the standby altimeter with its turning pressure scale, and the panel clock with
// its chronograph, bezel and crown, by day and (where they have one) by night.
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
Rgb shade(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// Text centred on a point (not on its baseline), in B612 bold.
void centred_text(Canvas& c, const std::string& text, Point at, double size, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, at.x - e.width / 2 - e.x_bearing, at.y - e.height / 2 - e.y_bearing);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

// A point at `r` from `centre`, `degrees` clockwise from straight up.
Point polar(Point centre, double r, double degrees) {
    const double a = (degrees - 90) * kPi / 180;
    return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}
void radial_tick(Canvas& c, Point centre, double r0, double r1, double degrees, double width, Rgb colour) {
    const Point a = polar(centre, r0, degrees), b = polar(centre, r1, degrees);
    cairo_move_to(c.cr(), a.x, a.y);
    cairo_line_to(c.cr(), b.x, b.y);
    cairo_set_line_width(c.cr(), width);
    cairo_set_source_rgb(c.cr(), colour.r, colour.g, colour.b);
    cairo_stroke(c.cr());
}

// A round instrument in its case: metal-grey rim, black face.
void instrument_case(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    disc(cr, centre.x, centre.y, r);
    fill(cr, c.night() ? Rgb{0.14, 0.14, 0.14} : Rgb{0.23, 0.235, 0.24});
    disc(cr, centre.x, centre.y, r - 3);
    fill(cr, dial_black(c));
}

// A slim hand pointing right from its rotation centre to the end of the picture.
Draw hand(double half_width, Rgb colour, bool lit_tip = false) {
    return [=](Canvas& c, const Uses& uses) {
        cairo_t* cr = c.cr();
        const PIXPOINT centre = uses.front().element->offset;
        const double cy = centre.y + 0.5, start = std::max(0.0, static_cast<double>(centre.x));
        const double w = c.w();
        const Rgb col = c.night() ? shade(colour, 0.85) : colour;
        cairo_move_to(cr, start, cy - half_width);
        cairo_line_to(cr, start + (w - start) * 0.8, cy - half_width);
        cairo_line_to(cr, w, cy);
        cairo_line_to(cr, start + (w - start) * 0.8, cy + half_width);
        cairo_line_to(cr, start, cy + half_width);
        cairo_close_path(cr);
        fill(cr, col);
        if (lit_tip) {
            cairo_rectangle(cr, w - 8, cy - 0.8, 7, 1.6);
            fill(cr, Rgb{1.0, 0.55, 0.1});
        }
    };
}

// A ribbed setting knob seen from the front, in the box (x, y, w, h).
void setting_knob(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    disc(cr, centre.x, centre.y, r);
    fill(cr, Rgb{0.08, 0.08, 0.08});
    for (int k = 0; k < 24; ++k) radial_tick(c, centre, r - 3, r - 0.5, k * 15.0, 1.2, shade(metal(c), 0.55));
    disc(cr, centre.x, centre.y, r - 4);
    fill(cr, shade(metal(c), 0.3));
}

// ---- Main altimeter ------------------------------------------------------------------

void main_altimeter_face(Canvas& c, const Uses& uses) {
    const Point centre{94, 94};
    instrument_case(c, centre, 95.5);
    // Only the turn from 0 to 100: the table's negative half repeats its points.
    Scale s = needle_of(uses, 28960);
    ELEMENT_NEEDLE turn = *s.needle;
    while (turn.nonlinearity_count > 0 && turn.nonlinearity->value < 0) {
        ++turn.nonlinearity;
        --turn.nonlinearity_count;
    }
    s.needle = &turn;
    s.figure_divisor = 10;
    s.minor = 5;
    s.inset = 4;
    dial_scale(c, s, 15);
    cairo_t* cr = c.cr();
    // The drum and tape windows, cut in the face.
    for (double y : {37.0, 132.0}) {
        cairo_rectangle(cr, 73, y, 44, 18);
        fill(cr, Rgb{0.3, 0.3, 0.3});
    }
    cairo_rectangle(cr, 110, 58, 26, 20);
    fill(cr, Rgb{0.3, 0.3, 0.3});
    label(c, "MILLIBARS", {78, 64}, 5.5);
    label(c, "IN HG", {95, 128}, 6);
    label(c, "ALT", {62, 102}, 9);
    label(c, "RANGE 50000 FEET", {94, 118}, 4.5);
    label(c, "FEET", {123, 86}, 5);
    setting_knob(c, {20, 172}, 19);
}

// The thousands tape: 50 at its top down to 0, then -1, one step of its range a figure.
void thousands_tape(Canvas& c, const Uses&) {
    cairo_rectangle(c.cr(), 0, 0, c.w(), c.h());
    fill(c.cr(), dial_black(c));
    const double window = 16, pitch = (c.h() - window) / 51.0;
    for (int k = 0; k <= 51; ++k)
        centred_text(c, std::to_string(50 - k), {c.w() / 2.0, k * pitch + window / 2}, 12, marking(c));
}

Draw window_mask(Rgb colour) {
    return [colour](Canvas& c, const Uses&) {
        cairo_rectangle(c.cr(), 0, 0, c.w(), c.h());
        fill(c.cr(), colour);
    };
}

// ---- Radio altimeter -----------------------------------------------------------------

void radio_altimeter_face(Canvas& c, const Uses& uses) {
    cairo_t* cr = c.cr();
    panel_plate(c, false);
    instrument_case(c, {103, 101}, 99);
    Scale ticks = needle_of(uses, 6416);
    ticks.minor = 2;
    ticks.figures = false;
    ticks.inset = 3;
    dial_scale(c, ticks, 10);
    // Figures in hundreds of feet where the dial is open enough to read them.
    static const NONLINEARITY kFigures[] = {{{103, 14}, 0},    {{154, 31}, 100},  {{186, 74}, 200},  {{187, 128}, 300},
                                            {{154, 172}, 400}, {{103, 190}, 500}, {{27, 143}, 1000}, {{16, 95}, 1500},
                                            {{27, 62}, 2000},  {{40, 42}, 2500}};
    ELEMENT_NEEDLE figures = *ticks.needle;
    figures.nonlinearity = kFigures;
    figures.nonlinearity_count = sizeof kFigures / sizeof kFigures[0];
    Scale f = ticks;
    f.needle = &figures;
    f.figures = true;
    f.minor = 1;
    f.figure_divisor = 100;
    dial_scale(c, f, 12);
    label(c, "RADIO ALT", {103, 72}, 8);
    label(c, "x 100 FEET", {103, 136}, 6.5);
    label(c, "DH", {27, 52}, 7);
    label(c, "TEST", {25, 158}, 6);
    disc(cr, 25, 177, 13);
    fill(cr, Rgb{0.1, 0.1, 0.1});
    disc(cr, 25, 177, 10);
    fill(cr, metal(c));
    label(c, "DH SET", {175, 163}, 5.5);
}

// The decision-height bug: an orange wedge on the dial's rim, its point towards the scale.
void decision_height_bug(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double h = c.h();
    cairo_move_to(cr, 1, h / 2);
    cairo_line_to(cr, c.w(), 1);
    cairo_line_to(cr, c.w(), h - 1);
    cairo_close_path(cr);
    fill(cr, c.night() ? Rgb{0.8, 0.45, 0.1} : Rgb{1.0, 0.55, 0.1});
}

void radio_altimeter_knob(Canvas& c, const Uses&) {
    setting_knob(c, {9, 9}, 9);
    cairo_rectangle(c.cr(), 9, 8, 8, 2);
    fill(c.cr(), marking(c));
}

void failure_flag(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fill(cr, Rgb{0.85, 0.1, 0.08});
    centred_text(c, "OFF", {c.w() / 2.0, c.h() / 2.0}, 9, Rgb{1, 1, 1});
}

void dark_shutter(Canvas& c, const Uses&) {
    cairo_rectangle(c.cr(), 0, 0, c.w(), c.h());
    fill(c.cr(), Rgb{0.2, 0.2, 0.2});
    cairo_rectangle(c.cr(), 2, 2, c.w() - 4, c.h() - 4);
    fill(c.cr(), Rgb{0.05, 0.05, 0.05});
}

// ---- Standby altimeter ---------------------------------------------------------------

// Where the pressure scale puts p millibars before it turns: the setting's figure comes
// to the top once the scale has turned 3 x P - 2850 degrees.
double scale_degrees(double millibars) { return 2850 - 3 * millibars; }

void standby_face(Canvas& c, const Uses& uses) {
    panel_plate(c, false);
    const Point centre{111, 81};
    instrument_case(c, centre, 79);
    Scale s = needle_of(uses, 30320);
    s.figure_divisor = 1000;
    s.minor = 5;
    s.inset = 2;
    dial_scale(c, s, 14);
    label(c, "ALTITUDE", {111, 68}, 5);
    label(c, "METER", {111, 99}, 5);
    // The reading mark of the pressure scale.
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 111, 36);
    cairo_line_to(cr, 107, 29);
    cairo_line_to(cr, 115, 29);
    cairo_close_path(cr);
    fill(cr, marking(c));
    setting_knob(c, {39, 150}, 22);
    label(c, "BARO", {39, 124}, 6);
}

// The pressure ring, 950 to 1050 millibars, about the picture's centre.
void pressure_scale(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const Point centre{c.w() / 2.0, c.h() / 2.0};
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, 49, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, centre.x, centre.y, 29, 2 * kPi, 0);
    fill(cr, Rgb{0.2, 0.2, 0.2});
    for (int p = 950; p <= 1050; p += 2)
        radial_tick(c, centre, p % 10 == 0 ? 42 : 45, 48.5, scale_degrees(p), p % 10 == 0 ? 1.4 : 0.8, marking(c));
    for (int p = 950; p <= 1050; p += 20) {
        cairo_save(cr);
        const Point at = polar(centre, 35, scale_degrees(p));
        cairo_translate(cr, at.x, at.y);
        cairo_rotate(cr, scale_degrees(p) * kPi / 180);
        centred_text(c, std::to_string(p), {0, 0}, 8, marking(c));
        cairo_restore(cr);
    }
}

// The index: an orange mark at the standard setting, 1013.25 millibars, on the ring.
void pressure_index(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const Point centre{c.w() / 2.0, c.h() / 2.0};
    const double d = scale_degrees(1013.25);
    const Point tip = polar(centre, 44, d), l = polar(centre, 51, d - 5), r = polar(centre, 51, d + 5);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, l.x, l.y);
    cairo_line_to(cr, r.x, r.y);
    cairo_close_path(cr);
    fill(cr, c.night() ? Rgb{0.85, 0.45, 0.1} : Rgb{1.0, 0.55, 0.1});
}

void pedestal_icon(Canvas& c, const Uses&) {
    panel_plate(c, false);
    painted_box(c, 2, 2, c.w() - 4, c.h() - 4, 1.2);
    label(c, "PED", {c.w() / 2.0, c.h() / 2.0 + 3}, 8);
}

// ---- Clock ---------------------------------------------------------------------------

void clock_face(Canvas& c, const Uses& uses) {
    cairo_t* cr = c.cr();
    panel_plate(c, false);
    const Point centre{128, 128};
    disc(cr, centre.x, centre.y, 127);
    fill(cr, shade(metal(c), 0.45));
    disc(cr, centre.x, centre.y, 100);
    fill(cr, dial_black(c));
    for (int m = 0; m < 60; ++m)
        radial_tick(c, centre, m % 5 == 0 ? 88 : 94, 99, m * 6.0, m % 5 == 0 ? 2.4 : 1, marking(c));
    centred_text(c, "12", polar(centre, 76, 0), 15, marking(c));
    centred_text(c, "3", polar(centre, 78, 90), 15, marking(c));
    centred_text(c, "9", polar(centre, 78, 270), 15, marking(c));
    // The 15-minute counter's small dial.
    Scale s = needle_of(uses, 25648);
    const Point small{128, 171};
    disc(cr, small.x, small.y, 31);
    fill(cr, Rgb{0.12, 0.12, 0.12});
    for (int m = 0; m < 15; ++m)
        radial_tick(c, small, m % 5 == 0 ? 24 : 27, 30, m * 24.0, m % 5 == 0 ? 1.8 : 0.8, marking(c));
    centred_text(c, "5", polar(small, 17, 120), 8, marking(c));
    centred_text(c, "10", polar(small, 17, 240), 8, marking(c));
    (void)s;
    label(c, "CHRONO", {128, 60}, 6);
    // The hub the hands turn on.
    hub_cover(c, centre, 5);
}

void minute_bezel(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const Point centre{c.w() / 2.0, c.h() / 2.0};
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, 115, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, centre.x, centre.y, 101, 2 * kPi, 0);
    fill(cr, Rgb{0.1, 0.1, 0.1});
    for (int m = 1; m < 60; ++m)
        if (m % 5 != 0) radial_tick(c, centre, 109, 114, m * 6.0, 1, marking(c));
    for (int m = 5; m < 60; m += 5) centred_text(c, std::to_string(m), polar(centre, 108, m * 6.0), 9, marking(c));
    const Point tip = polar(centre, 102, 0), l = polar(centre, 114, -3), r = polar(centre, 114, 3);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, l.x, l.y);
    cairo_line_to(cr, r.x, r.y);
    cairo_close_path(cr);
    fill(cr, Rgb{1.0, 0.55, 0.1});
}

Draw case_button(bool crown_out) {
    return [crown_out](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        if (crown_out) {
            cairo_rectangle(cr, 2, 5, 6, c.h() - 10);
            fill(cr, shade(metal(c), 0.6));
        }
        const double x0 = crown_out ? 7 : 2;
        cairo_rectangle(cr, x0, 2, c.w() - x0 - 2, c.h() - 4);
        fill(cr, metal(c));
        for (double x = x0 + 2; x < c.w() - 3; x += 3) {
            cairo_rectangle(cr, x, 3, 1, c.h() - 6);
            fill(cr, shade(metal(c), 0.6));
        }
    };
}

}  // namespace

ACPX_ART_AREA(instruments) {
    return {
        // tarvek alti_old_k1: the main altimeter.
        face(28976, 192, main_altimeter_face),
        picture(28992, {22, 16 + 51 * 16}, thousands_tape),
        picture(28993, {22, 16}, window_mask({0.2, 0.2, 0.2})),
        drum(29008, {10, 14 + 10 * 14}, 14),
        picture(29009, {10, 14}, window_mask({0.2, 0.2, 0.2})),
        picture(28960, {6 + 82, 12}, hand(2.5, {0.95, 0.95, 0.93})),

        // tarvek ralt_k1: the radio altimeter.
        face(6272, {209, 209}, radio_altimeter_face),  // the repeater draws it 210 wide
        picture(6400, {16, 18}, decision_height_bug),
        picture(6416, {74, 10}, hand(2, {0.95, 0.95, 0.93})),
        picture(6432, {28, 14}, failure_flag),
        picture(6448, {26, 12}, dark_shutter),
        picture(30288, {18, 18}, radio_altimeter_knob),
        night(30304, 30288),
        lamp_art(6464, {22, 22}, Role::caution),

        // tarvek alti_sec_k1: the standby altimeter.
        face(8256, 177, standby_face),
        night(8272, 8256),
        picture(6528, {100, 100}, pressure_scale),
        night(8192, 6528),
        picture(8208, {104, 104}, pressure_index),
        night(8224, 8208),
        picture(30320, {27 + 38, 16}, hand(4, {0.95, 0.95, 0.93})),
        night(30336, 30320),
        picture(30464, {27 + 64, 16}, hand(2, {0.95, 0.95, 0.93})),
        night(30480, 30464),
        picture(6512, {44, 30}, pedestal_icon),

        // tarvek montre_k1: the clock.
        face(25424, 310, clock_face),
        picture(25440, {26, 22}, [](Canvas& c, const Uses&) { push_button(c, false); }),
        picture(25456, {26, 26}, [](Canvas& c, const Uses&) { push_button(c, false); }),
        picture(25472, {22, 22}, case_button(false)),
        picture(25600, {28, 22}, case_button(true)),
        picture(25616, {232, 232}, minute_bezel),
        picture(25648, {5 + 22, 4}, hand(1.3, {0.95, 0.95, 0.93})),
        picture(25664, {6 + 54, 14}, hand(4.5, {0.95, 0.95, 0.93})),
        picture(25680, {6 + 90, 14}, hand(3, {0.95, 0.95, 0.93})),
        picture(25696, {6 + 100, 14}, hand(1, {1.0, 0.3, 0.15})),
    };
}

}  // namespace acpx::bitmaps
