// The air conditioning's pictures: the bleed master valve panel with its guarded switches
// and flow indicators, the two pack valve panels with their lights and excess-temperature
// buttons, the temperature selector with its two knobs and mode switches, the duct and
// zone temperature indicators with their plates, and the defog fan switch.
#include <cmath>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A round push button of diameter `d` with its top-left corner at (x, y), on a panel.
void button_at(Canvas& c, double x, double y, double d) { push_button(c, false, {x + d / 2, y + d / 2}, d / 2); }

// A lamp's socket of diameter `d` at (x, y), dark, where the lit picture comes; and the
// window of a flow indicator.
void socket_at(Canvas& c, double x, double y, double d) {
    lamp(c, Role::white, Glow::dark, {x + d / 2, y + d / 2}, d / 2);
}

// tarvek air_mainvalves_k1: the engines' bleed master valves, each switch under its red
// guard, the flow indicators below.
void master_valves(Canvas& c, const Uses&) {
    panel_plate(c);
    label(c, "DE ICING", {69, 14}, 7);
    label(c, "MASTER VALVES", {69, 24}, 7);
    for (const double x : {29.0, 106.0}) {
        label(c, x < 60 ? "1" : "2", {x, 36}, 7);
        label(c, "OPEN", {x, 134}, 5.5);
        label(c, "CLOSED", {x, 142}, 5.5);
    }
    socket_at(c, 60, 32, 18);
    button_at(c, 56, 92, 24);
    label(c, "RESET", {68, 124}, 5);
    socket_at(c, 16, 150, 28);
    socket_at(c, 92, 150, 28);
}

// tarvek airc_valve_left_k1 and _right_k1: a pack valve switch, its closed (amber) and open
// (green) lights, the excess-temperature light and the button that tests it. The right
// panel is the left one mirrored.
Draw pack_panel(bool left) {
    return [left](Canvas& c, const Uses&) {
        panel_plate(c);
        const double w = c.w();
        const auto x = [&](double left_x, double right_x) { return left ? left_x : right_x; };
        label(c, left ? "L.H. CABIN AIR" : "R.H. CABIN AIR", {w / 2, 152}, 7);
        // The switch's positions outboard of its lever.
        const double beside = x(116, 21);
        const Align outboard = left ? Align::left : Align::right;
        label(c, "OPEN", {beside, 92}, 5.5, outboard);
        label(c, "CLOSE", {beside, 124}, 5.5, outboard);
        socket_at(c, x(21, 99), 94, 16);
        socket_at(c, x(57, 63), 94, 16);
        label(c, "CLOSED", {x(29, 107), 122}, 5);
        label(c, "OPEN", {x(65, 71), 122}, 5);
        socket_at(c, x(99, 21), 41, 18);
        label(c, "EXCESS", {x(108, 30), 67}, 5);
        label(c, "TEMP", {x(108, 30), 74}, 5);
        button_at(c, x(76, 36), 13, 24);
        label(c, "TEST", {x(88, 48), 46}, 5);
    };
}

// tarvek aircondtemp_ctrl_k1: each zone's knob scale, marks 0 to 8 where its pointer points,
// and the AUTO / OFF / COLD / HOT switch below.
void temp_selector(Canvas& c, const Uses& uses) {
    panel_plate(c);
    label(c, "TEMP. SELECTOR", {109.5, 12}, 8);
    for (int which = 0; which < 2; ++which) {
        Scale s = needle_of(uses, 20992, which);
        s.figure_divisor = 10;
        s.minor = 2;
        dial_scale(c, s, 8);
        const double dx = which * 109.0;
        label(c, which == 0 ? "COCKPIT" : "CABIN", {which == 0 ? 54.0 : 165.0, 120}, 7);
        label(c, "AUTO", {56 + dx, 146}, 5.5);
        label(c, "OFF", {80 + dx, 185}, 5.5, Align::left);
        label(c, "COLD", {34 + dx, 218}, 5.5);
        label(c, "HOT", {80 + dx, 218}, 5.5);
    }
    cairo_arc(c.cr(), 54, 60, 16, 0, 2 * M_PI);
    cairo_arc(c.cr(), 165, 60, 16, 0, 2 * M_PI);
    cairo_set_source_rgb(c.cr(), 0.12, 0.12, 0.12);
    cairo_fill(c.cr());
}

// The selector knob: a black pointer knob turning about its centre, its white line
// pointing at the mark.
void selector_knob(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 12, 9);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 50, 20);
    cairo_line_to(cr, 12, 25);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
    cairo_fill(cr);
    rotary_knob(c, {26, 17}, 14, 0);
}

// The indicator's cover over the dial's lower part, with its unit.
void indicator_cover(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, 51, 23, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 96, 23);
    cairo_line_to(cr, 96, 30);
    cairo_arc(cr, 51, 30, 45, 0, M_PI);
    cairo_line_to(cr, 6, 23);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);
    cairo_fill(cr);
    label(c,
          "\xC2\xB0"
          "C",
          {51, 40}, 8);
}

}  // namespace

ACPX_ART_AREA(air_conditioning) {
    return {
        // The bleed master valves.
        face(21328, {139, 180}, master_valves),
        picture(21376, {35, 23}, [](Canvas& c, const Uses&) { guard(c, false, 1, 3, 33, 17); }),
        picture(21344, {42, 84}, [](Canvas& c, const Uses&) { guard(c, true, 4, 2, 34, 80); }),
        picture(21360, {38, 82}, [](Canvas& c, const Uses&) { guard(c, true, 2, 1, 34, 80); }),
        picture(22032, {28, 29}, [](Canvas& c, const Uses&) { flow_indicator(c, false); }),
        picture(22016, {28, 29}, [](Canvas& c, const Uses&) { flow_indicator(c, true); }),
        picture(22064, {28, 29}, [](Canvas& c, const Uses&) { flow_indicator(c, false); }),
        picture(22048, {28, 29}, [](Canvas& c, const Uses&) { flow_indicator(c, true); }),

        // The pack valves.
        face(21008, {139, 160}, pack_panel(true)),
        face(21024, {141, 160}, pack_panel(false)),

        // The temperature selector.
        face(20864, {219, 228}, temp_selector),
        picture(20992, {51, 33}, selector_knob),

        // The temperature indicators and their plates.
        face(20848, {108, 108},
             dial({.needle = 21760, .divisor = 1, .texts = {{"DUCT", {54, 54}, 7}}, .figure_size = 7})),
        face(20832, {108, 108},
             dial({.needle = 21760, .divisor = 1, .texts = {{"TEMP", {54, 54}, 7}}, .figure_size = 7})),
        needle_art(21760, {36, 7}),
        picture(21888, {102, 51}, indicator_cover),
        face(21856, {232, 16}, plate({{"TEMP. CONTROL", {116, 12}, 8}}, false)),
        face(21872, {55, 26}, plate({{"AMB.", {27.5, 11}, 6.5}, {"TEMP", {27.5, 21}, 6.5}}, false)),

        // The defog fan.
        face(21808, {62, 72},
             plate({{"DEFOG", {31, 9}, 6},
                    {"FAN", {31, 70}, 6},
                    {"ON", {50, 30}, 5.5, Align::left},
                    {"OFF", {50, 56}, 5.5, Align::left}},
                   false)),
    };
}

}  // namespace acpx::bitmaps
