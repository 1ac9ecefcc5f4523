// The pictures of the module's own gauges: the diagnostic read-out, the window icons and
// the cockpit overview.
#include <string>
#include <utility>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A window icon: a plate with a frame and its words, one line under the other.
Art icon_art(std::uint32_t number, Size size, std::vector<std::string> lines) {
    return face(number, size, [size, lines = std::move(lines)](Canvas& c, const Uses&) {
        panel_plate(c, false);
        painted_box(c, 4, 4, size.w - 8, size.h - 8, 1.5);
        const double step = 13, first = size.h / 2.0 - step * static_cast<double>(lines.size() - 1) / 2.0 + 3.5;
        for (std::size_t i = 0; i < lines.size(); ++i)
            label(c, lines[i], {size.w / 2.0, first + step * static_cast<double>(i)}, lines[i].size() > 8 ? 7.5 : 9);
    });
}

// One zone of the overview's plan: its outline and name.
struct Zone {
    double x, y, w, h;
    const char* name;
};

void overview_face(Canvas& c, const Uses&) {
    panel_plate(c, false);
    label(c, "COCKPIT", {300, 10}, 7);
    const Zone zones[] = {
        {459, 15, 80, 161, "ELEC"},    {340, 82, 119, 95, "HYD"},      {353, 251, 120, 79, "SERVO"},
        {243, 361, 64, 36, "HYD"},     {243, 294, 64, 36, "PEDESTAL"}, {307, 251, 46, 43, "PRESS"},
        {144, 251, 44, 79, "START"},   {243, 280, 64, 14, "BATT"},     {144, 81, 196, 95, "UPPER 2"},
        {144, 15, 221, 66, "UPPER 3"}, {300, 220, 51, 31, "GEAR"},     {188, 397, 55, 53, "CLOCK"},
        {243, 397, 55, 53, "ATC"},     {298, 397, 55, 53, "FAIL"},     {0, 0, 52, 53, "CLOSE"},
    };
    for (const Zone& z : zones) {
        painted_box(c, z.x + 1, z.y + 1, z.w - 2, z.h - 2, 1.2);
        label(c, z.name, {z.x + z.w / 2, z.y + z.h / 2 + 3}, z.h < 20 ? 6 : 7);
    }
}

// A highlight tag of the overview: the name of the area under the pointer, lit.
Art highlight(std::uint32_t number, Size size, std::string name) {
    return picture(number, size, [name = std::move(name)](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, c.w(), c.h());
        cairo_set_source_rgb(cr, 0.95, 0.75, 0.15);
        cairo_fill(cr);
        cairo_rectangle(cr, 2, 2, c.w() - 4, c.h() - 4);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_fill(cr);
        label(c, name, {c.w() / 2.0, c.h() / 2.0 + 3}, 7);
    });
}

}  // namespace

ACPX_ART_AREA(frame) {
    return {
        // testgauge2k: a dark strip whose top is the set switch; its four values are strings.
        face(1, 180, plate({{"DIAG", {18, 12}, 7}}, false)),
        picture(4, {36, 17}, [](Canvas& c, const Uses&) { painted_box(c, 1, 1, 34, 15); }),
        // tarvek toggle_pan_start: the icon of the start, TADG and battery panels.
        face(80, 70,
             [](Canvas& c, const Uses&) {
                 panel_plate(c, false);
                 painted_box(c, 4, 4, 62, 62, 1.5);
                 label(c, "START", {35, 26}, 9);
                 label(c, "TADG", {35, 42}, 9);
                 label(c, "BATT", {35, 58}, 9);
             }),
        // The other window icons; a "CLOSE" icon sits on the window it closes.
        icon_art(48, {70, 70}, {"CLOCK"}),
        icon_art(272, {70, 70}, {"GPS"}),
        icon_art(64, {70, 70}, {"A/P"}),
        icon_art(304, {80, 70}, {"GEAR", "DOORS"}),
        icon_art(32, {77, 70}, {"HYD", "SERVO"}),
        icon_art(288, {204, 120}, {"CLOSE", "HYD & SERVO"}),
        icon_art(256, {96, 70}, {"ELEC"}),
        icon_art(128, {71, 71}, {"CLOSE", "ELEC"}),
        icon_art(96, {85, 70}, {"UPPER 2"}),
        icon_art(336, {127, 75}, {"CLOSE", "UPPER 2"}),
        icon_art(112, {85, 70}, {"UPPER 3"}),
        icon_art(352, {70, 70}, {"CLOSE", "UPPER 3"}),
        icon_art(320, {78, 126}, {"CLOSE", "PEDESTAL"}),
        icon_art(22144, {70, 70}, {"CABIN", "PRESS"}),
        icon_art(30992, {118, 124}, {"ATC"}),
        icon_art(26704, {70, 56}, {"FAIL", "EASY START"}),
        // tarvek panload: the start choice, and the half under the pointer lit.
        face(31008, {539, 277},
             [](Canvas& c, const Uses&) {
                 panel_plate(c, false);
                 label(c, "Select one START config:", {269, 30}, 14);
                 painted_box(c, 20, 50, 229, 189, 1.5);
                 painted_box(c, 290, 50, 229, 189, 1.5);
                 label(c, "COLD START (all systems off)", {134, 150}, 11);
                 label(c, "EASY START (ready to go)", {404, 150}, 11);
             }),
        highlight(31024, {158, 20}, "COLD START"),
        highlight(31040, {158, 20}, "EASY START"),
        // tarvek panel_display: the strip along the top of the main panel.
        face(30576, {1280, 10}, [](Canvas& c, const Uses&) { panel_plate(c, false); }),
        // tarvek panel_overview: the plan, and the tag lit over the area under the pointer.
        face(30592, {539, 450}, overview_face),
        highlight(30720, {70, 20}, "ELECTRICAL"),
        highlight(30736, {90, 20}, "HYDRAULICS"),
        highlight(30752, {60, 20}, "PEDESTAL"),
        highlight(30768, {80, 20}, "CABIN PRESS"),
        highlight(30784, {90, 20}, "START / BATT"),
        highlight(30800, {60, 20}, "UPPER 2"),
        highlight(30816, {60, 20}, "UPPER 3"),
        highlight(30832, {90, 20}, "GEAR / DOORS"),
    };
}

}  // namespace acpx::bitmaps
