// The radio boxes' pictures: the com/nav control box of radio sets 1 and 2 (one background
// for both), its selector pointers, the DC/SC and NORM./LIM. levers, and the frequency
// drums with their windows; the ADF boxes of both sets (one background) with their knob
// pointers and drums; the transponder box with its lever, TEST light and octal drums.
#include <cmath>
#include <utility>
#include <vector>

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

// A drum window's dark frame and black opening, (x, y) the opening's top left.
void drum_window(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    const Rgb frame = metal(c);
    cairo_rectangle(cr, x - 4, y - 3, w + 8, h + 6);
    cairo_set_source_rgb(cr, frame.r * 0.4, frame.g * 0.4, frame.b * 0.4);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 1, y - 1, w + 2, h + 2);
    cairo_set_source_rgb(cr, dial_black(c).r, dial_black(c).g, dial_black(c).b);
    cairo_fill(cr);
}

// Index marks and legends round a selector at `pivot`, one at each point of its table
// (the points the pointer's tip reaches), the legend `out` times as far out.
void selector_legends(Canvas& c, Point pivot, const std::vector<std::pair<Point, const char*>>& stops, double out,
                      double size) {
    for (const auto& [tip, text] : stops) {
        const double dx = tip.x - pivot.x, dy = tip.y - pivot.y;
        painted_line(c, {pivot.x + dx * 1.1, pivot.y + dy * 1.1}, {pivot.x + dx * 1.3, pivot.y + dy * 1.3}, 1.2);
        label(c, text, {pivot.x + dx * out, pivot.y + dy * out + size / 2}, size);
    }
}

// The ADF box: the "FREQ KC" window with its five drums (thousands at x = 77, tenths at
// 166), the three dual tuning knobs, the "LOOP" knob and the mode selector below, the BFO
// and selectivity levers above.
void adf_background(Canvas& c, const Uses&) {
    panel_plate(c);
    drum_window(c, 77, 52, 104, 23);
    cairo_t* cr = c.cr();
    const Rgb m = marking(c);
    cairo_arc(cr, 163.5, 71, 1.3, 0, 6.2832);  // the decimal point before the tenths
    cairo_set_source_rgb(cr, m.r, m.g, m.b);
    cairo_fill(cr);
    label(c, "FREQ KC", {121, 46}, 7);
    for (Point knob : {Point{60, 95}, Point{119, 125}, Point{186, 93}}) {
        knurled_knob(c, knob, 15);
        knurled_knob(c, knob, 9);
    }
    label(c, "ON", {78, 15}, 6, Align::right);
    label(c, "OFF BFO", {78, 40}, 6, Align::right);
    label(c, "SHARP", {164, 15}, 6, Align::left);
    label(c, "BROAD SELECT", {164, 40}, 6, Align::left);
    selector_seat(c, {49, 139}, std::atan2(-8, -21), std::atan2(-7, 20));
    selector_legends(c, {49, 139}, {{{28, 131}, "-"}, {{49, 117}, "0"}, {{69, 132}, "+"}}, 1.45, 7);
    label(c, "LOOP", {49, 164}, 6);
    selector_seat(c, {188, 139}, std::atan2(-9, -15), std::atan2(-10, 16));
    selector_legends(c, {188, 139},
                     {{{173, 130}, "OFF"}, {{181, 122}, "ADF"}, {{196, 122}, "ANT"}, {{204, 129}, "LOOP"}}, 1.6, 5.5);
}

// The transponder box: the "CODE" window of four octal drums (x = 97 to 109), the mode
// selector at the left, the TEST button under its light, the lever at the right.
void transponder_background(Canvas& c, const Uses&) {
    panel_plate(c);
    drum_window(c, 97, 22, 48, 17);
    label(c, "CODE", {121, 16}, 6.5);
    label(c, "ATC", {22, 78}, 8);
    selector_seat(c, {44, 30}, std::atan2(-7, -28), std::atan2(-11, 24));
    for (const Text& t : {Text{"OFF", {13, 35}, 5}, Text{"STBY", {27, 8}, 5}, Text{"ON", {62, 8}, 5},
                          Text{"LO SENS", {70, 29}, 5, Align::left}})
        label(c, t.text, t.at, t.size, t.align);
    // The digit knobs under the window: thousands and hundreds left, tens and units right.
    for (double x : {61.0, 90.0, 151.0, 180.0}) knurled_knob(c, {x, 64}, 9);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 122, 75, 6, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_fill(cr);
    label(c, "TEST", {110, 78}, 5.5, Align::right);
    label(c, "ALT RPTG", {206, 7}, 5);
    label(c, "OFF", {206, 52}, 5);
    label(c, "IDENT", {206, 59}, 5);
}

// A selector knob's pointer: the knob about the rotation centre, its white line pointing
// right towards the selected position.
Draw pointer_knob(Point centre, double r) {
    return [=](Canvas& c, const Uses&) { rotary_knob(c, centre, r, 0); };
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

        // tarvek radio_adf1_k1 and radio_adf2_k1.
        face(18480, {243, 167}, adf_background),
        picture(18496, {41, 24}, pointer_knob({27.5, 11.5}, 11)),  // "LOOP"
        picture(18512, {41, 24}, pointer_knob({27.5, 11.5}, 11)),  // mode selector
        drum(18720, {15, 237}, 23),                                // units and tenths: 0 to 9, then 0
        drum(30544, {15, 237}, 23),                                // hundreds and tens
        drum(18528, {15, 66}, 23, {"0", "1", "0"}),                // thousands
        mask_art(18721, {15, 23}),
        mask_art(30545, {15, 23}),
        mask_art(18529, {15, 23}),

        // tarvek radio_tsp_k1.
        face(18784, {243, 84}, transponder_background),
        lever(20480, {10, 18}, Lever::up),
        lever(18816, {10, 17}, Lever::down),
        lamp_art(20512, {12, 12}, Role::green),
        picture(18800, {34, 21}, pointer_knob({15.5, 11.5}, 9)),
        drum(20496, {12, 156}, 17, {"0", "1", "2", "3", "4", "5", "6", "7", "0"}),
        mask_art(20497, {12, 17}),
    };
}

}  // namespace acpx::bitmaps
