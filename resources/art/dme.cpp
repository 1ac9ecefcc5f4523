// The DME distance readouts' pictures: the face with its three digit windows and the
// legend window, the digit drums read through their windows, the dark bar that covers
// the drums with no distance, and the "MILES" and "DME 2" legends; each by day and lit.
#include <cairo.h>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The drums stand 10 wide at x = 35, 51 and 67, 20 high from y = 21; the legend window
// from x = 77, y = 32.
constexpr int kWindow = 20;
constexpr Size kDrum{10, 11 * kWindow};  // 0 to 9, then 0 again

void readout_face(Canvas& c, const Uses&) {
    panel_plate(c);
    cairo_t* cr = c.cr();
    const Rgb bezel = metal(c);
    cairo_set_source_rgb(cr, bezel.r * 0.35, bezel.g * 0.35, bezel.b * 0.35);
    cairo_rectangle(cr, 28, 15, 104, 32);
    cairo_fill(cr);
    const Rgb black = dial_black(c);
    cairo_set_source_rgb(cr, black.r, black.g, black.b);
    for (double x : {35.0, 51.0, 67.0}) {
        cairo_rectangle(cr, x - 1, 20, 12, kWindow + 2);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 78, 31, 50, 16);
    cairo_fill(cr);
    label(c, "DME", {68, 62}, 8);
}

// A legend in white on the legend window's black.
Draw legend(const char* text) {
    return [text](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const Rgb black = dial_black(c);
        cairo_set_source_rgb(cr, black.r, black.g, black.b);
        cairo_paint(cr);
        label(c, text, {c.w() / 2.0, c.h() - 4.0}, 9);
    };
}

// The no-distance bar: dark, with a thin rim, across the three drums.
void bar(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_paint(cr);
    const Rgb m = metal(c);
    cairo_set_source_rgb(cr, m.r * 0.5, m.g * 0.5, m.b * 0.5);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, c.w() - 1, c.h() - 1);
    cairo_stroke(cr);
}

}  // namespace

ACPX_ART_AREA(dme) {
    return {
        face(28720, {136, 75}, readout_face),
        night(28736, 28720),
        night(9328, 28720),
        drum(6224, kDrum, kWindow),
        mask_art(6225, {kDrum.w, kWindow}),
        night(9472, 6224),
        mask_art(9473, {kDrum.w, kWindow}),
        picture(27008, {42, 11}, bar),
        night(28672, 27008),
        night(9488, 27008),
        picture(28688, {48, 14}, legend("MILES")),
        night(28704, 28688),
        picture(28752, {48, 14}, legend("DME 2")),
        night(28768, 28752),
    };
}

}  // namespace acpx::bitmaps
