// The warning panel's pictures: each warning lamp lit, its legend glowing red on the dark
// cap, in as many lines as its width needs; the fire lamps, wider, on one line; and the
// extinguisher's push area (never shown: the panel's own button lies under it).
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The legend's words in lines no wider than `width` at the font size set.
std::vector<std::string> lines_of(cairo_t* cr, const std::string& legend, double width) {
    std::vector<std::string> lines;
    std::istringstream words(legend);
    std::string word;
    while (words >> word) {
        if (!lines.empty()) {
            const std::string joined = lines.back() + " " + word;
            cairo_text_extents_t e;
            cairo_text_extents(cr, joined.c_str(), &e);
            if (e.x_advance <= width) {
                lines.back() = joined;
                continue;
            }
        }
        lines.push_back(word);
    }
    return lines;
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
        const double room = w - 8;
        double size = std::min(h * 0.55, 13.0);
        std::vector<std::string> lines;
        for (;; size -= 0.25) {
            cairo_set_font_size(cr, size);
            lines = lines_of(cr, legend, room);
            bool fits = static_cast<double>(lines.size()) * size * 1.15 <= h - 4;
            for (const std::string& line : lines) {
                cairo_text_extents_t e;
                cairo_text_extents(cr, line.c_str(), &e);
                fits = fits && e.x_advance <= room;
            }
            if (fits || size < 5) break;
        }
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
