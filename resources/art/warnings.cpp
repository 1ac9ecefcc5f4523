// The warning panel's pictures: each warning lamp lit, its legend glowing red on the dark
// cap, in as many lines as its width needs; the fire lamps, wider, on one line; and the
// extinguisher's push area (never shown: the panel's own button lies under it).
#include <algorithm>
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The legend on one line or broken in two at a space, whichever lets it stand largest in
// `room` (width and height), and the font size it takes, at most `largest`.
struct Layout {
    std::vector<std::string> lines;
    double size = 0;
};
Layout layout(cairo_t* cr, const std::string& legend, Size room, double largest) {
    std::vector<std::vector<std::string>> candidates = {{legend}};
    for (std::size_t at = legend.find(' '); at != std::string::npos; at = legend.find(' ', at + 1))
        candidates.push_back({legend.substr(0, at), legend.substr(at + 1)});
    Layout best;
    for (const auto& lines : candidates) {
        // Text extents grow in proportion to the size: measure once at 10 pixels.
        cairo_set_font_size(cr, 10);
        double widest = 0;
        for (const std::string& line : lines) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            widest = std::max(widest, e.x_advance);
        }
        const double by_width = widest > 0 ? 10 * room.w / widest : largest;
        const double by_height = room.h / (1.15 * static_cast<double>(lines.size()));
        const double size = std::min({largest, by_width, by_height});
        if (size > best.size + 0.25) best = {lines, size};
    }
    return best;
}

// A lit warning lamp filling the picture: a dark cap in its bezel, the legend in red.
Draw warning_lamp(std::string legend) {
    return [legend](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        const double w = c.w(), h = c.h();
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);  // bezel
        cairo_fill(cr);
        cairo_rectangle(cr, 2, 2, w - 4, h - 4);
        cairo_set_source_rgb(cr, 0.20, 0.05, 0.05);  // the cap, dark red glass lit from behind
        cairo_fill(cr);

        cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        const auto [lines, size] = layout(cr, legend, {c.w() - 8, c.h() - 4}, 12);
        cairo_set_font_size(cr, size);
        const double pitch = size * 1.15;
        const double top = h / 2.0 - pitch * static_cast<double>(lines.size()) / 2.0;
        cairo_set_source_rgb(cr, 1.0, 0.16, 0.12);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, lines[i].c_str(), &e);
            cairo_move_to(cr, w / 2.0 - e.x_advance / 2.0, top + pitch * static_cast<double>(i) + size * 0.92);
            cairo_show_text(cr, lines[i].c_str());
        }
        cairo_new_path(cr);
    };
}

}  // namespace

ACPX_ART_AREA(warnings) {
    return {
        face(25216, 26, warning_lamp("STALL")),
        face(25344, 26, warning_lamp("VNO")),
        face(25200, 26, warning_lamp("SERVO CONTROL")),
        face(25120, 26, warning_lamp("HYDR. LEVEL")),
        face(25152, 26, warning_lamp("LH. OIL LOW PR.")),
        face(25168, 26, warning_lamp("RH. OIL LOW PR.")),
        face(24960, 26, warning_lamp("LH. FUEL LOW PR.")),
        face(25088, 26, warning_lamp("RH. FUEL LOW PR.")),
        face(25104, 26, warning_lamp("LH. FUEL TEMP.")),
        face(25136, 26, warning_lamp("ICE")),
        face(24896, 26, warning_lamp("CABIN LOW PR.")),
        face(24912, 26, warning_lamp("ELECTR. FAIL")),
        face(25184, 26, warning_lamp("FREIN ROUGE")),
        face(24928, 30, warning_lamp("L.H. ENGINE FIRE")),
        face(24944, 30, warning_lamp("R.H. ENGINE FIRE")),
        // The extinguisher's push area: the button it covers, for the record.
        face(26720, {47, 45}, [](Canvas& c, const Uses&) { push_button(c, false); }),
    };
}

}  // namespace acpx::bitmaps
