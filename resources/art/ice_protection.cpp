// The ice protection's pictures: the "HEATERS" switches and their lamps, the windshield
// heat switches and the water separator lever; the engine nacelle anti-icing switches,
// flow indicator plates, capacity selector and "HALF CAPACITY" lights; the airfoil
// de-icing switches, wing valves and leading-edge control, the duct and wing temperature
// indicators and the "DUCT" light.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

constexpr double kPi = std::numbers::pi;

// A lamp's dark socket of diameter d with its top-left corner at (x, y).
void socket_at(Canvas& c, double x, double y, double d = 16) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, x + d / 2, y + d / 2, d / 2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.14, 0.1, 0.04);
    cairo_fill(cr);
}

// A round push button of diameter d with its top-left corner at (x, y).
void button_at(Canvas& c, double x, double y, double d) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, x + d / 2, y + d / 2, d / 2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_fill(cr);
    cairo_arc(cr, x + d / 2, y + d / 2, d * 0.36, 0, 2 * kPi);
    const Rgb m = metal(c);
    cairo_set_source_rgb(cr, m.r * 0.8, m.g * 0.8, m.b * 0.8);
    cairo_fill(cr);
}

// A plate with its labels and the lamp sockets and push buttons drawn on it.
struct Socket {
    double x, y;
};
Draw plate_with(std::vector<Text> texts, std::vector<Socket> sockets = {}, std::vector<Socket> buttons = {}) {
    return [=](Canvas& c, const Uses&) {
        panel_plate(c);
        for (const Text& t : texts) label(c, t.text, t.at, t.size, t.align);
        for (const Socket& s : sockets) socket_at(c, s.x, s.y);
        for (const Socket& b : buttons) button_at(c, b.x, b.y, 24);
    };
}

// "HEATERS": switch 1 alone, 2 and 3 bracketed under "PITOT", 4 "STATIC".
void heaters_face(Canvas& c, const Uses&) {
    panel_plate(c);
    label(c, "HEATERS", {120, 13}, 8);
    label(c, "1", {42, 36}, 7);
    label(c, "PITOT", {142, 28}, 7);
    painted_line(c, {108, 32}, {176, 32});
    label(c, "2", {114, 44}, 6);
    label(c, "3", {170, 44}, 6);
    label(c, "STATIC", {212, 36}, 7);
    for (const double x : {42.0, 114.0, 170.0, 212.0}) {
        label(c, "ON", {x + 13, 56}, 5, Align::left);
        label(c, "OFF", {x + 13, 88}, 5, Align::left);
    }
}

// A windshield heat plate: the lever's three positions beside it, the two green lights.
Draw windshield_face(const std::string& title, double lever_x, double captain_x, double first_officer_x) {
    return [=](Canvas& c, const Uses&) {
        panel_plate(c);
        label(c, title, {c.w() / 2.0, 12}, 7);
        // The positions' names on the lever's side away from the lights.
        const bool left = lever_x < captain_x;
        const double side = left ? lever_x - 1 : lever_x + 14;
        const Align align = left ? Align::right : Align::left;
        label(c, "FULL", {side, 26}, 5, align);
        label(c, "OFF", {side, 40}, 5, align);
        label(c, "NORM", {side, 56}, 5, align);
        socket_at(c, captain_x, 30);
        socket_at(c, first_officer_x, 30);
        label(c, "CAPT", {captain_x + 8, 60}, 5.5);
        label(c, "F.O.", {first_officer_x + 8, 60}, 5.5);
    };
}

// A black wide bat lever, the nacelle switches' own, up or down.
Draw wide_lever(bool up) {
    return [up](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const double w = c.w(), h = c.h();
        const Rgb m = metal(c);
        cairo_set_source_rgb(cr, m.r, m.g, m.b);
        cairo_arc(cr, w / 2, up ? h - 6 : 6, 6, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, w / 2, up ? h - 6 : 6);
        cairo_line_to(cr, w / 2, up ? 5 : h - 5);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
        cairo_stroke(cr);
    };
}

// A temperature indicator's face: its scale from the needle's table, the cover over the
// pivot drawn on top by its own picture.
Draw thermometer_face(const std::string& title) {
    return [title](Canvas& c, const Uses& uses) {
        Scale s = needle_of(uses, 21760);
        s.minor = 2;
        cairo_rectangle(c.cr(), 0, 0, c.w(), c.h());
        cairo_set_source_rgb(c.cr(), 0.08, 0.08, 0.08);
        cairo_fill(c.cr());
        dial_scale(c, s, 7);
        label(c, title, {54, 52}, 6.5);
        label(c,
              "\xC2\xB0"
              "C",
              {54, 62}, 6.5);
    };
}

}  // namespace

ACPX_ART_AREA(ice_protection) {
    return {
        // Probe and windshield heaters.
        face(21312, 96, heaters_face),
        face(21296, 41,
             plate_with({{"ARTFEEL", {20, 16}, 5},
                         {"CPT.", {54, 16}, 5},
                         {"F.O.", {90, 16}, 5},
                         {"ARTFEEL", {125, 16}, 5},
                         {"DETECT", {161, 16}, 5}},
                        {{12, 25}, {46, 25}, {82, 25}, {117, 25}, {153, 25}})),
        face(21504, 72, windshield_face("INBOARD", 100, 29, 63)),
        face(21520, 72, windshield_face("OUTBOARD", 24, 57, 92)),
        face(21840, 79, plate({{"DRAIN", {42, 12}, 6.5}, {"SEPAR.", {42, 21}, 6.5}})),

        // Engine nacelle anti-icing.
        face(21104, 100,
             plate_with({{"ENGINE NACELLE", {45, 14}, 6},
                         {"1", {45, 26}, 7},
                         {"ON", {78, 42}, 5.5, Align::right},
                         {"OFF", {78, 92}, 5.5, Align::right}})),
        face(21120, 100,
             plate_with({{"ENGINE NACELLE", {47, 14}, 6},
                         {"2", {53, 26}, 7},
                         {"ON", {90, 42}, 5.5, Align::right},
                         {"OFF", {90, 92}, 5.5, Align::right}})),
        picture(21248, {53, 21}, wide_lever(true)),
        picture(21264, {52, 24}, wide_lever(false)),
        face(21280, 42, plate({}, false)),
        face(21056, 83,
             plate_with({{"ENG. ANTI-ICE", {58, 12}, 6},
                         {"FULL", {70, 38}, 6, Align::left},
                         {"HALF", {70, 62}, 6, Align::left}},
                        {{97, 43}})),
        lever(29760, {49, 24}, Lever::down),
        lever(29744, {50, 21}, Lever::up),
        face(21072, 45, plate_with({{"HALF CAPACITY", {60, 12}, 5.5}, {"1", {61, 44}, 5}}, {{53, 22}}, {{7, 18}})),
        face(29728, 45, plate_with({{"HALF CAPACITY", {47, 12}, 5.5}, {"2", {36, 44}, 5}}, {{28, 22}}, {{64, 18}})),

        // Wing anti-icing.
        face(21552, 83,
             plate_with({{"AIRFOIL DE ICING", {60, 12}, 6},
                         {"HALF", {90, 38}, 6, Align::left},
                         {"FULL", {90, 72}, 6, Align::left}},
                        {{14, 43}})),
        face(21568, 114,
             plate({{"LH", {29, 12}, 7}, {"RH", {76, 12}, 7}, {"ON", {54, 28}, 5.5}, {"OFF", {54, 60}, 5.5}})),
        face(21536, 143,
             plate({{"LEAD EDGE", {70, 12}, 7},
                    {"AUTO", {62, 30}, 6, Align::left},
                    {"OFF", {62, 52}, 6, Align::left},
                    {"COLD", {20, 92}, 6},
                    {"HOT", {58, 92}, 6}})),
        face(21584, 100, thermometer_face("DUCT TEMP")),
        // The wing temperature indicator shares the duct indicators' face 20848, needle
        // 21760 and cover 21888 with the air conditioning (resources/art/air_conditioning.cpp).
        face(22128, 38, plate({{"DUCT", {13, 30}, 6}}, false)),
    };
}

}  // namespace acpx::bitmaps
