// The radio boxes' pictures: the com/nav control box of radio sets 1 and 2 (one background
// for both), its selector pointers, the DC/SC and NORM./LIM. levers, and the frequency
// drums with their windows.
#include <cmath>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The drums of a window stand from x = 92 to 155, 20 high; the decimal point is painted
// in the gap between the d2 and d1 drums.
constexpr int kDrumWindow = 20;
constexpr Size kDrum{12, kDrumWindow};

void frequency_window(Canvas& c, double top, const char* name) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 88, top - 3, 71, kDrumWindow + 6);
    const Rgb frame = metal(c);
    cairo_set_source_rgb(cr, frame.r * 0.4, frame.g * 0.4, frame.b * 0.4);
    cairo_fill(cr);
    cairo_rectangle(cr, 91, top - 1, 65, kDrumWindow + 2);
    cairo_set_source_rgb(cr, dial_black(c).r, dial_black(c).g, dial_black(c).b);
    cairo_fill(cr);
    cairo_arc(cr, 129.5, top + kDrumWindow - 4, 1.3, 0, 6.2832);
    const Rgb m = marking(c);
    cairo_set_source_rgb(cr, m.r, m.g, m.b);
    cairo_fill(cr);
    label(c, name, {123.5, top - 6}, 7);
}

// A selector knob's seat and the index marks of its two positions, `at` the directions
// (screen radians) of its off and on positions.
void selector_seat(Canvas& c, Point pivot, double off, double on) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, pivot.x, pivot.y, 12, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
    cairo_fill(cr);
    for (double a : {off, on})
        painted_line(c, {pivot.x + 13 * std::cos(a), pivot.y + 13 * std::sin(a)},
                     {pivot.x + 17 * std::cos(a), pivot.y + 17 * std::sin(a)}, 1.5);
}

void box_background(Canvas& c, const Uses&) {
    panel_plate(c);
    frequency_window(c, 31, "VHF");
    frequency_window(c, 87, "VOR");
    // The dual tuning knobs: whole megahertz outside, the fraction inside.
    for (double y : {41.0, 97.0}) {
        knurled_knob(c, {179, y}, 24);
        knurled_knob(c, {179, y}, 13);
    }
    // Com selector: off to the right, on downwards; the nav selector likewise, its off
    // position a little below the right.
    selector_seat(c, {68, 40}, 0, std::atan2(29, 1));
    selector_seat(c, {68, 96}, std::atan2(8, 22), std::atan2(36, 1));
    label(c, "DC", {31, 19}, 6.5);
    label(c, "SC", {31, 68}, 6.5);
    for (double top : {22.0, 79.0}) {
        label(c, "NORM.", {210, top - 3}, 5.5);
        label(c, "LIM.", {210, top + 31}, 5.5);
    }
}

}  // namespace

ACPX_ART_AREA(radios) {
    return {
        // tarvek radio_navcom1_k1 and radio_navcom2_k1.
        face(18560, {243, 121}, box_background),
        picture(18688, {19, 19},
                [](Canvas& c, const Uses&) {
                    rotary_knob(c, {10.5, 10.5}, 9, 0);
                }),
        lever(20592, {12, 22}, Lever::up),
        lever(20544, {12, 21}, Lever::down),
        drum(28784, {12, 190}, kDrumWindow),                            // 0 to 9, then 0
        drum(28800, {12, 88}, kDrumWindow, {"0", "2", "5", "7", "0"}),  // the com's last digit
        drum(28928, {12, 54}, kDrumWindow, {"0", "5", "0"}),            // the nav's last digit
        mask_art(28785, kDrum),
        mask_art(28801, kDrum),
        mask_art(28929, kDrum),
    };
}

}  // namespace acpx::bitmaps
