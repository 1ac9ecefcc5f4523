// The landing gear's pictures: the gear lever in its gate (down on the plate, neutral and
// up over it, by day and by night), the gear indicator with its three green down lamps,
// red transit lamps and amber off-up-lock lamps, the door and ground-services panel, and the
// horn's silence and test buttons.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A round push button of radius r about `centre`, drawn on a plate.
void round_button(Canvas& c, Point centre, double r) {
    cairo_t* cr = c.cr();
    const Rgb m = metal(c);
    cairo_arc(cr, centre.x, centre.y, r, 0, 6.2832);
    cairo_set_source_rgb(cr, m.r * 0.45, m.g * 0.45, m.b * 0.45);
    cairo_fill(cr);
    cairo_arc(cr, centre.x, centre.y, r * 0.72, 0, 6.2832);
    cairo_set_source_rgb(cr, m.r * 0.9, m.g * 0.9, m.b * 0.9);
    cairo_fill(cr);
}

// The gate the gear lever runs in, from y0 to y1 down the middle of the picture.
void gate(Canvas& c, double y0, double y1) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
    cairo_move_to(cr, c.w() / 2.0, y0);
    cairo_line_to(cr, c.w() / 2.0, y1);
    cairo_stroke(cr);
}

// The lever: a short rod out of the gate with the wheel-shaped knob of a gear lever at
// `knob_y`, in the picture's middle.
void gear_knob(Canvas& c, double knob_y, double rod_to) {
    cairo_t* cr = c.cr();
    const double x = c.w() / 2.0;
    const Rgb m = metal(c);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, m.r, m.g, m.b);
    cairo_move_to(cr, x, rod_to);
    cairo_line_to(cr, x, knob_y);
    cairo_stroke(cr);
    const double white = c.night() ? 0.6 : 0.95;
    cairo_arc(cr, x, knob_y, 11, 0, 6.2832);
    cairo_set_source_rgb(cr, white, white, white);
    cairo_fill(cr);
    cairo_arc(cr, x, knob_y, 11, 0, 6.2832);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_stroke(cr);
    cairo_arc(cr, x, knob_y, 3, 0, 6.2832);
    cairo_fill(cr);
}

// tarvek gear_lev_k1's plate: the gate from UP to DOWN with the lever down in it.
void lever_plate(Canvas& c, const Uses&) {
    panel_plate(c, false);
    label(c, "UP", {22, 9}, 6.5);
    gate(c, 18, 232);
    label(c, "DOWN", {16, 245}, 6);
    gear_knob(c, 226, 212);
}

// The lever at neutral: the lower gate, empty, with the lever in the neutral notch at its top.
void lever_neutral(Canvas& c, const Uses&) {
    panel_plate(c, false);
    gate(c, 0, 58);
    gear_knob(c, 14, 30);
    label(c, "DOWN", {13, 71}, 6);
}

// The lever up: the upper gate with the lever at its top.
void lever_up(Canvas& c, const Uses&) {
    panel_plate(c, false);
    label(c, "UP", {15, 9}, 6.5);
    gate(c, 18, 145);
    gear_knob(c, 28, 44);
}

// tarvek gearind_k1: the three down lamps above the three transit lamps, left main,
// nose and right main; the decision-height repeater between them and the two up-lock
// lamps on the right.
void indicator_face(Canvas& c, const Uses&) {
    panel_plate(c);
    label(c, "LANDING GEAR", {48, 12}, 6);
    label(c, "LH", {12, 52}, 5.5);
    label(c, "NOSE", {44, 52}, 5.5);
    label(c, "RH", {75, 52}, 5.5);
    label(c, "OFF UPLOCK", {164, 22}, 5.5);
    label(c, "LH", {149, 52}, 5.5);
    label(c, "NOSE", {179, 52}, 5.5, Align::right);
    label(c, "DH", {115, 54}, 5.5);
    for (double x : {12.0, 44.0, 75.0}) {
        lamp(c, Role::green, Glow::dark, {x, 35}, 7.5);
        lamp(c, Role::warning, Glow::dark, {x + 2, 68}, 8.5);
    }
    for (double x : {149.0, 179.0}) lamp(c, Role::caution, Glow::dark, {x, 35}, 7.5);
    label(c, "TRANSIT", {44, 88}, 5.5);
}

// tarvek doors_ind_k1: the door lamp, a spare lamp, the parking brake lamp (the stairs
// button) and the ground power lamp, with the three lamp-test buttons.
void doors_face(Canvas& c, const Uses&) {
    panel_plate(c);
    for (double x : {23.0, 58.0, 96.0, 133.0}) lamp(c, Role::warning, Glow::dark, {x, 44}, 8.5);
    round_button(c, {14, 18}, 8);
    round_button(c, {49, 18}, 8);
    round_button(c, {155, 44}, 8);
    label(c, "TEST", {31, 21}, 4.5);
    label(c, "FWD DOOR", {23, 62}, 5);
    label(c, "PARK BRK", {96, 62}, 5);
    label(c, "STAIRS", {96, 28}, 5);
    label(c, "GND PWR", {133, 62}, 5);
    label(c, "TEST", {155, 62}, 4.5);
    label(c, "DOORS", {130, 14}, 6.5);
}

// tarvek engstart_test_k1: the horn's silence and test buttons.
void horn_buttons(Canvas& c, const Uses&) {
    panel_plate(c, false);
    round_button(c, {16, 13}, 9);
    round_button(c, {50, 13}, 9);
    label(c, "SILENCE", {16, 30}, 5);
    label(c, "TEST", {50, 30}, 5);
}

}  // namespace

ACPX_ART_AREA(gear) {
    return {
        // tarvek gear_lev_k1
        face(14720, {45, 249}, lever_plate),
        picture(16384, {26, 73}, lever_neutral),
        picture(16416, {30, 145}, lever_up),
        night(16400, 16384),
        night(16432, 16416),
        // tarvek gearind_k1: the bright lamps are the cockpit's amber and green lamps (368,
        // 384), the transit lamp its red one (512); the decision-height lamp the MDA lamp's.
        face(20752, {186, 94}, indicator_face),
        night(20768, 20752),
        lamp_art(29712, {16, 16}, Role::caution, Glow::dim),
        lamp_art(20816, {15, 15}, Role::green, Glow::dim),
        // tarvek doors_ind_k1: its lamps are the red lamp (512).
        face(20624, {186, 64}, doors_face),
        night(20736, 20624),
        // tarvek engstart_test_k1
        face(17936, {66, 32}, horn_buttons),
    };
}

}  // namespace acpx::bitmaps
