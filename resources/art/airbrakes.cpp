// The airbrakes' pictures: the pedestal's airbrake lever in its slot, in and out, by day
// and by night; the position lamps' plate (its lamps are the fuel panel's);
// the warning lamp.
#include <cmath>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The lever's plate: a slot running down the pedestal with its two positions.
void lever_plate(Canvas& c, const Uses&) {
    panel_plate(c, false);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.07);
    cairo_move_to(cr, 24, 16);
    cairo_line_to(cr, 24, 132);
    cairo_stroke(cr);
    label(c, "AIRBRAKES", {24, 9}, 5.5);
    label(c, "IN", {43, 28}, 5);
    label(c, "OUT", {42, 140}, 5);
}

// The lever: a rod up the slot from the picture's foot, its black T-handle at `grip_y`.
Draw airbrake_lever(double grip_y) {
    return [grip_y](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const Rgb m = metal(c);
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgb(cr, m.r, m.g, m.b);
        cairo_move_to(cr, 24, c.h());
        cairo_line_to(cr, 24, grip_y);
        cairo_stroke(cr);
        const double dim = c.night() ? 0.55 : 1.0;
        cairo_rectangle(cr, 13, grip_y - 9, 22, 18);
        cairo_set_source_rgb(cr, 0.1 * dim, 0.1 * dim, 0.1 * dim);
        cairo_fill(cr);
        cairo_rectangle(cr, 15, grip_y - 7, 18, 4);
        cairo_set_source_rgb(cr, 0.35 * dim, 0.35 * dim, 0.35 * dim);
        cairo_fill(cr);
    };
}

}  // namespace

ACPX_ART_AREA(airbrakes) {
    return {
        // tarvek spdbrk_lev_k1
        face(16672, {48, 144}, lever_plate),
        picture(16688, {48, 122}, airbrake_lever(24)),  // in: the handle at the top of the slot
        picture(16720, {48, 48}, airbrake_lever(30)),   // out: at the foot
        night(16704, 16688),
        night(16736, 16720),
        // tarvek airbrakes_ind_k1: the full lamps above, the partial ones below.
        face(10576, {76, 79},
             plate({{"AIRBRAKES", {38, 9}, 6.5},
                    {"L", {19, 45}, 6},
                    {"R", {55, 45}, 6},
                    {"FULL", {38, 29}, 5},
                    {"PART", {38, 65}, 5}})),
        // tarvek airbrakes_warn_k1
        legend_art(10592, {35, 35}, Role::warning, Glow::lit, "AIRBRAKES"),
    };
}

}  // namespace acpx::bitmaps
