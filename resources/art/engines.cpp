// The engines' pictures: the start panel, starter lights, relight switches and start
// voltmeter; the throttle quadrants with their HP levers and LP cocks, and the throttle
// position display; the engine dials (RPM, exhaust temperature, fuel flow, oil pressure
// and temperature), the TAT indicator with its flap display, by day and by night; the
// ancillary controls: the synchroscope lamp and knob, the synchroniser, jet pipe
// temperature regulator and marker audio switches.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A throttle lever part, seen from the side as it travels along the quadrant.
Draw lever_part(double grip) {
    return [grip](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const Rgb body = grip > 0 ? Rgb{0.1, 0.1, 0.1} : metal(c);
        cairo_rectangle(cr, 0, 0, c.w(), c.h());
        cairo_set_source_rgb(cr, body.r, body.g, body.b);
        cairo_fill(cr);
        if (grip > 0) {
            const Rgb m = marking(c);
            cairo_set_source_rgb(cr, m.r, m.g, m.b);
            for (double y = 2; y < c.h() - 1; y += grip) {
                cairo_rectangle(cr, 2, y, c.w() - 4, 1);
                cairo_fill(cr);
            }
        }
    };
}

// An LP cock lever: a red-knobbed lever, raised along the quadrant (open) or folded
// down at its foot (closed).
Draw lp_cock(bool open) {
    return [open](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const double w = c.w(), h = c.h();
        const Rgb m = metal(c);
        cairo_set_source_rgb(cr, m.r, m.g, m.b);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (open) {
            cairo_move_to(cr, w / 2, h - 6);
            cairo_line_to(cr, w / 2, 18);
        } else {
            cairo_move_to(cr, 8, h - 8);
            cairo_line_to(cr, w - 14, 14);
        }
        cairo_stroke(cr);
        const Rgb red = c.night() ? Rgb{0.55, 0.12, 0.08} : Rgb{0.8, 0.15, 0.1};
        cairo_set_source_rgb(cr, red.r, red.g, red.b);
        cairo_arc(cr, open ? w / 2 : w - 14, open ? 14 : 14, 11, 0, 6.2832);
        cairo_fill(cr);
        label(c, "LP", {open ? w / 2 : w - 14, 17}, 7);
    };
}

// The synchroscope's selector knob: a black pointer knob turning about its boss at
// (4, 15), its white index line along the pointer.
void synch_knob(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    const double cy = 15;
    cairo_move_to(cr, 4, cy - 6);
    cairo_line_to(cr, c.w() - 3, cy - 2.5);
    cairo_arc(cr, c.w() - 3, cy, 2.5, -1.5708, 1.5708);
    cairo_line_to(cr, 4, cy + 6);
    cairo_close_path(cr);
    const Rgb body = c.night() ? Rgb{0.12, 0.12, 0.12} : Rgb{0.08, 0.08, 0.08};
    cairo_set_source_rgb(cr, body.r, body.g, body.b);
    cairo_fill(cr);
    cairo_arc(cr, 4, cy, 4, 0, 6.2832);
    cairo_fill(cr);
    const Rgb m = marking(c);
    cairo_set_source_rgb(cr, m.r, m.g, m.b);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, 12, cy);
    cairo_line_to(cr, c.w() - 4, cy);
    cairo_stroke(cr);
}

}  // namespace

ACPX_ART_AREA(engines) {
    return {
        // tarvek engstart_k1: the start selector and the start master.
        face(17696, {192, 100},
             plate({{"START SELECT", {46, 10}, 6},
                    {"1", {14, 30}, 7},
                    {"2", {78, 30}, 7},
                    {"OFF", {46, 44}, 6},
                    {"MASTER", {72, 56}, 6, Align::left},
                    {"ON", {72, 70}, 6, Align::left},
                    {"OFF", {72, 92}, 6, Align::left},
                    {"START", {146, 92}, 7}})),
        lever(17776, {21, 12}, Lever::left),
        lever(17744, {12, 15}, Lever::centre),
        lever(17792, {21, 12}, Lever::right),
        lever(17920, {12, 21}, Lever::up),
        lever(17760, {12, 21}, Lever::down),

        face(17712, {60, 94},
             plate({{"1", {8, 36}, 7}, {"2", {52, 36}, 7}, {"START", {30, 30}, 6}, {"IGN", {30, 76}, 6}}, false)),
        lamp_art(368, {16, 16}, Role::caution),

        // tarvek eng_relight_k1: two guarded relight switches; the guards are drawn closed
        // on the face, and each open guard is a picture of its half with the guard raised.
        face(17728, {79, 112},
             [](Canvas& c, const Uses&) {
                 panel_plate(c, false);
                 label(c, "RELIGHT", {40, 10}, 6.5);
                 guard(c, true, 4, 20, 31, 70);
                 guard(c, true, 44, 20, 31, 70);
                 label(c, "1", {19, 104}, 7);
                 label(c, "2", {59, 104}, 7);
             }),
        picture(29808, {39, 112},
                [](Canvas& c, const Uses&) {
                    panel_plate(c, false);
                    label(c, "RELIGHT", {39, 10}, 6.5, Align::right);
                    guard(c, false, 4, 14, 31, 10);
                    label(c, "1", {19, 104}, 7);
                }),
        picture(29824, {40, 112},
                [](Canvas& c, const Uses&) {
                    panel_plate(c, false);
                    label(c, "RELIGHT", {1, 10}, 6.5, Align::left);
                    guard(c, false, 4, 14, 31, 10);
                    label(c, "2", {20, 104}, 7);
                }),

        // tarvek engstart_volt_k1: the start voltmeter, its lower half under a cover plate.
        face(17952, {137, 137},
             [](Canvas& c, const Uses& uses) {
                 panel_plate(c);
                 Scale s = needle_of(uses, 544);
                 s.minor = 5;
                 cairo_rectangle(c.cr(), 6, 6, 125, 74);
                 cairo_set_source_rgb(c.cr(), dial_black(c).r, dial_black(c).g, dial_black(c).b);
                 cairo_fill(c.cr());
                 dial_scale(c, s, 8);
                 label(c, "V", {67, 60}, 9);
             }),
        needle_art(544, {55, 5}),
        face(1328, {125, 60}, plate({{"VOLTS", {62, 40}, 7}}, false)),  // shared with the DC voltmeter

        // The throttle quadrants: one plate for both, the lever parts, the LP cocks.
        face(13680, {100, 310},
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 cairo_rectangle(c.cr(), 44, 60, 12, 190);
                 cairo_set_source_rgb(c.cr(), 0.08, 0.08, 0.08);
                 cairo_fill(c.cr());
                 label(c, "MAX", {50, 56}, 6);
                 label(c, "IDLE", {50, 262}, 6);
                 label(c, "HP", {50, 300}, 7);
             }),
        lever(29776, {16, 19}, Lever::up_left),
        lever(29792, {16, 19}, Lever::up_right),
        night(25904, 29776),
        night(25920, 29792),
        night(25888, 12624),
        night(25872, 4976),
        picture(13936, {11, 46}, lever_part(0)),
        picture(13904, {34, 41}, lever_part(0)),
        picture(13872, {50, 15}, lever_part(3)),
        picture(13840, {50, 26}, lever_part(3)),
        picture(13696, {50, 12}, lever_part(3)),
        night(13952, 13936),
        night(13920, 13904),
        night(13888, 13872),
        night(13856, 13840),
        night(13824, 13696),
        picture(14384, {11, 46}, lever_part(0)),
        picture(14352, {34, 41}, lever_part(0)),
        picture(14208, {50, 15}, lever_part(3)),
        picture(14176, {50, 26}, lever_part(3)),
        picture(14144, {50, 12}, lever_part(3)),
        night(14400, 14384),
        night(14368, 14352),
        night(14336, 14208),
        night(14192, 14176),
        night(14160, 14144),
        picture(14080, {56, 56}, lp_cock(false)),
        picture(14112, {55, 175}, lp_cock(true)),
        night(14096, 14080),
        night(14128, 14112),
        picture(14416, {56, 56}, lp_cock(false)),
        picture(14448, {55, 175}, lp_cock(true)),
        night(14432, 14416),
        night(14464, 14448),
        legend_art(25728, {16, 10}, Role::white, Glow::dim, ""),

        // tarvek th_val_k1: three digit drums per engine, the test pattern between them.
        face(25360, {123, 16},
             [](Canvas& c, const Uses&) {
                 cairo_rectangle(c.cr(), 0, 0, c.w(), c.h());
                 cairo_set_source_rgb(c.cr(), dial_black(c).r, dial_black(c).g, dial_black(c).b);
                 cairo_fill(c.cr());
                 label(c, "THROTTLE %", {61.5, 11}, 6);
             }),
        drum(25392, {12, 188}, 16),
        legend_art(25376, {51, 16}, Role::caution, Glow::lit, "888  888"),

        // The engine dials: each scale stands where its needle's table points.
        face(10368, {114, 114},
             dial({.needle = 10304, .divisor = 1000, .texts = {{"RPM", {56, 40}, 8}, {"x1000", {56, 80}, 6}}})),
        night(10496, 10368),
        needle_art(10336, {67, 11}),  // hundreds, the long one
        needle_art(10304, {53, 11}),  // thousands
        night(10352, 10336),
        night(10320, 10304),
        face(9536, {114, 114},
             dial({.needle = 9504,
                   .divisor = 100,
                   .texts = {{"EGT", {56, 44}, 8},
                             {"\xC2\xB0"
                              "C x100",
                              {56, 76},
                              6}}})),
        night(9552, 9536),
        needle_art(9504, {28, 9}),
        night(9520, 9504),
        face(9808, {102, 102},
             dial({.needle = 9776,
                   .divisor = 1000,
                   .texts = {{"FUEL FLOW", {51, 36}, 6.5}, {"kg/h x1000", {51, 72}, 5.5}}})),
        night(9824, 9808),
        needle_art(9776, {39, 7}),
        night(9792, 9776),
        face(10048, {108, 108}, dial({.needle = 10016, .divisor = 1, .texts = {{"OIL PRESS", {54, 72}, 6.5}}})),
        night(10064, 10048),
        night(10080, 10048),
        needle_art(10016, {30, 7}),
        night(10032, 10016),
        face(10240, {108, 108}, dial({.needle = 10096, .divisor = 1})),  // named on its cover
        night(10256, 10240),
        needle_art(10096, {36, 7}),
        night(10112, 10096),
        picture(10272, {102, 51},  // the cover over the oil thermometer's lower half
                [](Canvas& c, const Uses&) {
                    cairo_t* cr = c.cr();
                    cairo_arc(cr, 51, 0, 51, 0, 3.14159265);
                    cairo_close_path(cr);
                    cairo_set_source_rgb(cr, 0.17, 0.17, 0.17);
                    cairo_fill(cr);
                    hub_cover(c, {51, 23}, 7);
                    label(c, "OIL TEMP \u00B0C", {51, 42}, 6.5);
                }),
        night(10288, 10272),
        face(10544, {181, 181},
             dial({.needle = 10512,
                   .divisor = 1,
                   .texts = {{"TAT", {90, 62}, 10},
                             {"\xC2\xB0"
                              "C",
                              {90, 124},
                              8}}})),
        night(10560, 10544),
        needle_art(10512, {62, 9}),
        night(10528, 10512),
        picture(9744, {181, 181},  // the flap display that the TAT dial carries when asked
                dial({.needle = 9568, .divisor = 1, .texts = {{"FLAPS", {90, 62}, 10}, {"\xC2\xB0", {90, 124}, 8}}})),
        night(9760, 9744),
        needle_art(9568, {57, 13}),
        needle_art(9600, {57, 13}),
        night(9584, 9568),
        night(9728, 9600),

        // tarvek synch_light_k1: the synchroscope lamp; its knob points at engine 1, off
        // (straight down) or engine 2.
        face(12336, {78, 45},
             [](Canvas& c, const Uses& uses) {
                 plate({{"SYNC", {10, 9}, 5}, {"1", {9, 40}, 6.5}, {"2", {71, 30}, 6.5}}, false)(c, uses);
                 cairo_arc(c.cr(), 39.5, 24.5, 20.5, 0, 6.2832);  // the lamp's glass, dark
                 cairo_set_source_rgb(c.cr(), 0.13, 0.13, 0.12);
                 cairo_fill(c.cr());
             }),
        lamp_art(12384, {41, 41}, Role::white),
        picture(12352, {39, 29}, synch_knob),
        night(12368, 12352),
        // tarvek synch_sw_k1: the synchroniser switch, off to the left, on to the right.
        face(12400, {58, 25}, plate({{"OFF", {6, 10}, 4}, {"SYNC", {50, 10}, 4}, {"ON", {51, 23}, 4}}, false)),
        lever(12416, {21, 12}, Lever::left),
        lever(12544, {21, 12}, Lever::right),
        night(12560, 12416),
        night(12576, 12544),
        // tarvek jptreg_sw_k1: the jet pipe temperature regulator switch.
        face(12592, {32, 60}, plate({{"JPT", {16, 8}, 5.5}, {"REG", {16, 58}, 5.5}}, false)),
        night(12656, 12624),
        night(12640, 12608),
        // tarvek omi_sw_k1: the marker audio switch.
        face(10608, {41, 81},
             plate({{"MARKER", {20.5, 9}, 5.5}, {"ON", {20.5, 18}, 5}, {"OFF", {20.5, 76}, 5}}, false)),
        lever(30032, {11, 26}, Lever::up),
        lever(30064, {11, 26}, Lever::down),
        night(30048, 30032),
        night(30080, 30064),
    };
}

}  // namespace acpx::bitmaps
