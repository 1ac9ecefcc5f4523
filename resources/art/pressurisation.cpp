// The cabin pressurisation panel's pictures: the pressure controller with its cabin
// altitude and rate knobs and the disc of airplane altitudes at maximum differential, the
// cabin rate of climb indicator, the cabin altimeter with its differential pressure
// pointer, the low-pressure panel with its valve indicators, and the two light strips; by
// day and by night. The flow indicators serve the anti-icing valves too.
#include <cmath>
#include <numbers>
#include <string>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;

void set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// ---- tarvek pressu_cabinctrl_k1 --------------------------------------------------------------

// The plate: the cabin altitude dial about the pointer's pivot, the window through which
// the disc shows the airplane altitude, the rate knob on the left and the cabin altitude
// knob on the right.
void controller_face(Canvas& c, const Uses& uses) {
    cairo_t* cr = c.cr();
    panel_plate(c);
    label(c, "CABIN PRESSURE CONTROLLER", {152, 12}, 8);
    cairo_arc(cr, 155, 100, 88, 0, 2 * kPi);
    set(cr, dial_black(c));
    cairo_fill(cr);
    Scale s = needle_of(uses, 22528);
    s.figure_divisor = 1000;
    s.minor = 2;
    dial_scale(c, s, 9);
    label(c, "CABIN ALT", {155, 62}, 7);
    label(c, "1000 FT", {155, 72}, 6);
    // The window of the airplane altitude at maximum differential.
    cairo_rectangle(cr, 128, 150, 54, 30);
    set(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
    label(c, "AIRPLANE ALT", {155, 192}, 6);
    painted_line(c, {155, 146}, {155, 152}, 2);
    // The knobs.
    knurled_knob(c, {43, 167}, 17);
    label(c, "RATE", {43, 136}, 7);
    label(c, "DECR", {18, 200}, 5.5);
    label(c, "INCR", {68, 200}, 5.5);
    rotary_knob(c, {265, 167}, 24, -kPi / 2, "ALT");
    label(c, "CABIN ALT", {265, 136}, 7);
    label(c, "DECR", {240, 200}, 5.5);
    label(c, "INCR", {290, 200}, 5.5);
}

// A disc of airplane altitudes turning about the point (cx, cy) of the picture (the
// sprite's turning point, above the picture as the host turns it): each figure
// (thousands of feet) stands under the index when the disc has turned by its rotation.
// Transparent elsewhere, so that only the figures pass over the face.
Draw altitude_disc(double cx, double cy, double radius, double size) {
    return [=](Canvas& c, const Uses&) {
        for (int thousands = 16; thousands <= 39; ++thousands) {
            const double a = kPi / 2 + (thousands - 21) * 14.372 * kPi / 180;
            label(c, std::to_string(thousands), {cx + radius * std::cos(a), cy + radius * std::sin(a) + size / 3},
                  size);
        }
    };
}

// ---- tarvek pressu_cabinxs_k1 --------------------------------------------------------------

void low_pressure_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    panel_plate(c);
    label(c, "CABIN LOW PRESS", {137, 60}, 8);
    cairo_arc(cr, 137, 35, 9, 0, 2 * kPi);  // the lamp's socket
    set(cr, {0.14, 0.05, 0.04});
    cairo_fill(cr);
    label(c, "GROUND DEPRESS.", {41, 132}, 6.5);
    label(c, "VALVE", {41, 140}, 6.5);
    label(c, "MANUAL CABIN", {233, 132}, 6.5);
    label(c, "ALT. CONTROL", {233, 140}, 6.5);
    for (const double x : {41.0, 233.0}) {
        cairo_arc(cr, x, 158, 13, 0, 2 * kPi);
        set(cr, {0.08, 0.08, 0.08});
        cairo_fill(cr);
    }
}

// ---- tarvek pressu_alti_k2 -------------------------------------------------------------------

void altimeter_face(Canvas& c, const Uses& uses) {
    Scale s = needle_of(uses, 22320);
    s.figure_divisor = 1000;
    s.minor = 5;
    dial_face(c, s, 10);
    Scale d = needle_of(uses, 22288);
    d.figure_divisor = 1000;
    d.minor = 5;
    d.inset = 34;
    dial_scale(c, d, 8);
    label(c, "CABIN", {99, 70}, 8);
    label(c, "ALT. 1000 FT", {99, 80}, 6);
    label(c, "DIFF. PSI", {120, 124}, 6);
    label(c, "FLIGHT", {70, 140}, 6);
}

// An altimeter pointer from its centre (11, 11): white for the cabin, orange for the
// aircraft ("FLIGHT"), yellow for the differential.
Draw pointer(Rgb colour) {
    return [colour](Canvas& c, const Uses&) { needle(c, {11, 11}, colour); };
}

}  // namespace

ACPX_ART_AREA(pressurisation) {
    return {
        face(22544, {305, 204}, controller_face),
        picture(22560, {256, 256}, altitude_disc(27, -38, 52, 8)),
        picture(22592, {256, 256}, altitude_disc(49, -58, 96, 7)),
        needle_art(22528, {109, 17}),
        needle_art(22624, {36, 12}),

        face(22896, 137,
             dial({.needle = 22864,
                   .divisor = 1000,
                   .minor = 5,
                   .texts = {{"CABIN", {69, 50}, 7}, {"CLIMB", {69, 88}, 7}, {"1000 FT/MIN", {69, 98}, 6}},
                   .figure_size = 8})),
        night(22912, 22896),
        needle_art(22864, {85, 17}),
        night(22880, 22864),

        face(22336, 198, altimeter_face),
        night(22400, 22336),
        picture(22320, {86, 21}, pointer({0.95, 0.95, 0.95})),
        picture(22304, {86, 21}, pointer({1.0, 0.55, 0.1})),
        picture(22288, {61, 21}, pointer({0.95, 0.85, 0.2})),
        night(22384, 22320),
        night(22368, 22304),
        night(22352, 22288),

        face(22080, 199, low_pressure_face),
        // The valve flow indicators 22016 to 22064 are the air conditioning's
        // (resources/art/air_conditioning.cpp).
        face(22096, 141, [](Canvas& c, const Uses&) { panel_plate(c, false); }),
        face(22112, 141, [](Canvas& c, const Uses&) { panel_plate(c, false); }),
    };
}

}  // namespace acpx::bitmaps
