// The cockpit lighting's pictures: the light knob plates of the electrical panel and of
// the overhead and pedestal lighting, their knobs, and the three night overlays, the
// main panel, the pedestal and the pressurisation panel lit by their flood lights.
#include <cmath>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A black rheostat knob about the picture's rotation centre, its white index pointing
// right: the host turns it by the knob's value, 0 (on) pointing right, 180 (off) left.
Draw knob(double radius) {
    return [radius](Canvas& c, const Uses& uses) {
        cairo_t* cr = c.cr();
        const PIXPOINT o = uses.front().element->offset;
        const double cx = o.x + 0.5, cy = o.y + 0.5;
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius / 3, cy - radius / 3, 1, cx, cy, radius);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.32, 0.32, 0.33);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.06, 0.07);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgb(cr, 0.45, 0.45, 0.47);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The index: a white bar from the hub to beyond the rim, where the plate's marks are.
        const Rgb m = marking(c);
        cairo_set_source_rgb(cr, m.r, m.g, m.b);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx + radius * 0.25, cy);
        cairo_line_to(cr, std::min(cx + radius + 8, c.w() - 2.0), cy);
        cairo_stroke(cr);
    };
}

// A knob's marks on its plate: "OFF" where the index points when off, "ON" where it
// points when on, and a thin arc over the knob between them.
std::vector<Text> knob_marks(Point pivot, double reach) {
    return {{"OFF", {pivot.x - reach, pivot.y + 18}, 5.5}, {"ON", {pivot.x + reach, pivot.y + 18}, 5.5}};
}

Draw knob_plate(std::vector<Text> texts, std::vector<Point> pivots, double reach) {
    for (Point p : pivots) {
        std::vector<Text> marks = knob_marks(p, reach);
        texts.insert(texts.end(), marks.begin(), marks.end());
    }
    Draw painted = plate(std::move(texts));
    return [painted, pivots, reach](Canvas& c, const Uses& uses) {
        painted(c, uses);
        for (Point p : pivots) {
            cairo_arc(c.cr(), p.x, p.y, reach - 4, M_PI * 1.08, M_PI * 1.92);
            const Rgb m = marking(c);
            cairo_set_source_rgb(c.cr(), m.r, m.g, m.b);
            cairo_set_line_width(c.cr(), 1);
            cairo_stroke(c.cr());
        }
    };
}

// A panel by night: its plates dark, lit from above by flood lights, each a warm pool of
// light at `spots` (in the picture's share of its width and height), with the panel's
// seams, where its instruments stand, faintly caught by them.
Draw flood_lit(std::vector<Point> spots, std::vector<double> seams_x) {
    return [spots, seams_x](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const double w = c.w(), h = c.h();
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, 0.09, 0.10, 0.12);
        cairo_fill(cr);
        for (Point s : spots) {
            const double x = s.x * w, y = s.y * h, r = 0.45 * std::max(w, h) / std::sqrt(spots.size());
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.42, 0.26, 0.55);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.42, 0.26, 0);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_set_source_rgba(cr, 0.75, 0.62, 0.45, 0.35);
        cairo_set_line_width(cr, 1.5);
        for (double x : seams_x) {
            cairo_move_to(cr, x * w, 0);
            cairo_line_to(cr, x * w, h);
        }
        cairo_rectangle(cr, 1, 1, w - 2, h - 2);
        cairo_stroke(cr);
    };
}

}  // namespace

ACPX_ART_AREA(lighting) {
    return {
        // tarvek elec_panlight_k1: two knobs on the electrical panel.
        face(864, 96,
             knob_plate({{"DIRECT LIGHTS", {49, 12}, 7}, {"ENG. PANEL LIGHTS", {166, 12}, 7}}, {{49, 52}, {166, 52}},
                        30)),
        picture(880, {72, 46}, knob(15)),

        // tarvek eclairsup_k1: the overhead panel and pedestal lights above, the captain's
        // and the first officer's instrument lights below.
        face(18304, 200,
             knob_plate({{"OVER HEAD PANEL PEDESTAL LIGHTNING", {121, 12}, 7},
                         {"CAPT INSTR.LTS", {68, 192}, 7},
                         {"F/O INSTR.LTS", {176, 192}, 7}},
                        {{121, 44}, {68, 142}, {176, 142}}, 30)),
        picture(18464, {70, 38}, knob(14)),
        picture(30496, {72, 38}, knob(15)),

        // The night overlays, drawn under the gauges of their windows: the main panel under
        // the glare shield's flood lights, the pedestal and the pressurisation panel.
        face(4928, 959, flood_lit({{0.2, 0.05}, {0.5, 0.05}, {0.8, 0.05}, {0.35, 0.6}, {0.7, 0.6}}, {0.5})),
        face(13664, 560, flood_lit({{0.5, 0.1}, {0.5, 0.75}}, {})),
        face(22272, 300, flood_lit({{0.3, 0.1}, {0.75, 0.1}}, {})),
    };
}

}  // namespace acpx::bitmaps
