// The repeaters' own pictures: the airspeed repeater's rim markers and its two speed
// labels. Everything else they draw is the main instruments' art.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A rim marker: a white wedge at the dial's edge pointing in at the scale, drawn pointing
// right from 70 pixels out (its rotation centre lies left of the picture).
void rim_marker(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double dim = c.night() ? 0.8 : 1.0;
    cairo_move_to(cr, 0, c.h() / 2.0);
    cairo_line_to(cr, c.w(), 0);
    cairo_line_to(cr, c.w(), c.h());
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95 * dim, 0.95 * dim, 0.93 * dim);
    cairo_fill(cr);
}

}  // namespace

ACPX_ART_AREA(repeaters) {
    return {
        // tarvek iasmini_k1
        picture(5440, {14, 8}, rim_marker),
        night(26992, 5440),
        picture(5472, {102, 42}, plate({{"TAKE OFF", {51, 18}, 7}, {"SPEEDS", {51, 30}, 7}}, false)),
        picture(5456, {104, 42}, plate({{"LANDING", {52, 18}, 7}, {"SPEEDS", {52, 30}, 7}}, false)),
    };
}

}  // namespace acpx::bitmaps
