// The pictures of the failures and easy-start panel: a dark screen-like face titled
// "START AND FAILURES STATUS" with its rows, arrows, read-out frames and ON/OFF buttons,
// and for each row that lights a bright copy of its label, drawn over the face's own.
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

void colour(cairo_t* cr, unsigned hex) {
    cairo_set_source_rgb(cr, ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0);
}

constexpr unsigned kScreen = 0x1E2346;  // the face
constexpr unsigned kButton = 0x2E3560;  // ON, OFF and arrow buttons
constexpr unsigned kEdge = 0x8088B8;    // button and frame edges
constexpr unsigned kText = 0xE8ECF4;    // labels
constexpr unsigned kUnused = 0x6A7090;  // rows the aircraft does not have
constexpr unsigned kLitBar = 0xF2C230;  // a lit row
constexpr unsigned kLitText = 0x1A1408;

// Text of `size` pixels in the box (x, y, w, h): left-aligned from x + 6, or centred.
void text_in(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size, bool centred,
             unsigned hex) {
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (;; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        if (e.width <= w - 8 || size < 5) {
            const double tx = centred ? x + w / 2 - e.width / 2 - e.x_bearing : x + 6 - e.x_bearing;
            cairo_move_to(cr, tx, y + h / 2 - e.height / 2 - e.y_bearing);
            break;
        }
    }
    colour(cr, hex);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

void button(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
    colour(cr, kButton);
    cairo_fill_preserve(cr);
    colour(cr, kEdge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A row label that lights: where it sits on the face, its box and its text.
struct Row {
    std::uint32_t bitmap;
    double x, y, w, h;
    std::string text;
    double size = 13;
    bool centred = false;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {26240, 107, 99, 800, 26, "EASY START - all systems and engines on", 15},
        {26224, 106, 149, 800, 26, "COLD START - all systems and engines off (only available on ground)", 15},
        {26464, 107, 210, 110, 22, "ENGINE 1", 14},
        {26432, 238, 209, 60, 20, "fail"},
        {26448, 238, 232, 60, 20, "fire"},
        {26480, 107, 292, 110, 22, "ENGINE 2", 14},
        {26432, 238, 291, 60, 20, "fail"},
        {26368, 107, 467, 90, 22, "ELEC", 14},
        {26176, 202, 465, 120, 22, "gen 1 fail"},
        {26192, 202, 490, 120, 22, "gen 2 fail"},
        {26640, 106, 571, 90, 22, "HYDRAU", 14},
        {26672, 202, 569, 150, 22, "green circuit fail"},
        {26496, 105, 688, 480, 24, "TYPICAL FAILURES EVENTS 1", 14},
        {26624, 105, 713, 480, 24, "TYPICAL FAILURES EVENTS 2", 14},
        {26688, 105, 738, 480, 24, "RANDOM FAILURES", 14},
        {26208, 105, 789, 480, 24, "CANCEL ALL FAILURES", 14},
        {26416, 946, 249, 180, 24, "engines autostart", 13},
        {26384, 946, 465, 180, 24, "elec auto.", 13},
        {26656, 946, 581, 180, 24, "hydr./air auto.", 13},
        {26144, 908, 691, 179, 45, "VALID", 20, true},
    };
    return r;
}

// Rows painted on the face that never light: the aircraft has no APU.
const std::vector<Row>& unused_rows() {
    static const std::vector<Row> r = {
        {26160, 105, 377, 330, 22, "APU fail in --- minutes", 13},
        {26400, 946, 363, 180, 24, "apu autostart", 13},
    };
    return r;
}

// A delay or speed setting: its read-out at (x, y), its down area from `left`, its up area
// to `left` + 134; "in" before, and the unit after.
struct Setting {
    double left, y, readout_x;
    const char* before;
    const char* unit;
};
const std::vector<Setting>& settings() {
    static const std::vector<Setting> s = {
        {322, 202, 360, "in", "minutes"}, {525, 202, 567, "", "knots"},     {322, 230, 360, "in", "minutes"},
        {525, 230, 567, "", "knots"},     {322, 284, 360, "in", "minutes"}, {525, 284, 567, "", "knots"},
        {358, 458, 396, "in", "minutes"}, {358, 486, 396, "in", "minutes"}, {442, 561, 481, "in", "minutes"},
    };
    return s;
}

// The "ON" areas; each "OFF" is beside it.
const std::vector<Point>& on_buttons() {
    static const std::vector<Point> p = {{763, 202}, {763, 230}, {763, 284}, {763, 458}, {763, 486},
                                         {763, 561}, {610, 678}, {610, 706}, {610, 734}, {610, 783},
                                         {923, 93},  {923, 143}, {923, 277}, {923, 490}, {923, 605}};
    return p;
}

void arrow(cairo_t* cr, double cx, double cy, bool up) {
    const double d = up ? -1 : 1;
    cairo_move_to(cr, cx - 7, cy - 4 * d);
    cairo_line_to(cr, cx + 7, cy - 4 * d);
    cairo_line_to(cr, cx, cy + 5 * d);
    cairo_close_path(cr);
    colour(cr, kText);
    cairo_fill(cr);
}

void draw_face(Canvas& c, const Uses&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    colour(cr, kScreen);
    cairo_fill(cr);
    cairo_rectangle(cr, 8, 8, c.w() - 16, c.h() - 16);
    colour(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    text_in(cr, "START AND FAILURES STATUS", 0, 30, c.w(), 40, 26, true, kText);
    // Section rules between the start rows, the failures and the scenarios.
    for (double y : {182.0, 444.0, 664.0}) {
        cairo_move_to(cr, 90, y);
        cairo_line_to(cr, 880, y);
        colour(cr, kEdge);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (const Row& r : rows()) {
        if (r.bitmap == 26144) button(cr, r.x, r.y, r.w, r.h);
        text_in(cr, r.text, r.x, r.y, r.w, r.h, r.size, r.centred, kText);
    }
    for (const Row& r : unused_rows()) text_in(cr, r.text, r.x, r.y, r.w, r.h, r.size, r.centred, kUnused);
    for (const Setting& s : settings()) {
        const double right = s.readout_x + 54, end = s.left + 134;
        button(cr, s.left, s.y, s.readout_x - s.left, 28);
        button(cr, right, s.y, end - right, 28);
        arrow(cr, (s.left + s.readout_x) / 2, s.y + 14, false);
        arrow(cr, (right + end) / 2, s.y + 14, true);
        cairo_rectangle(cr, s.readout_x - 0.5, s.y + 0.5, 55, 27);
        colour(cr, kEdge);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (*s.before) text_in(cr, s.before, s.left - 30, s.y, 30, 28, 12, true, kText);
        text_in(cr, s.unit, end, s.y, 70, 28, 12, false, kText);
    }
    for (Point p : on_buttons()) {
        button(cr, p.x, p.y, 67, 28);
        text_in(cr, "ON", p.x, p.y, 67, 28, 13, true, kText);
        button(cr, p.x + 67, p.y, 67, 28);
        text_in(cr, "OFF", p.x + 67, p.y, 67, 28, 13, true, kText);
    }
    button(cr, 908, 757, 179, 45);
    text_in(cr, "EXIT", 908, 757, 179, 45, 20, true, kText);
}

Draw lit(const Row& r) {
    return [r](Canvas& c, const Uses&) {
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, c.w(), c.h());
        colour(cr, kLitBar);
        cairo_fill(cr);
        text_in(cr, r.text, 0, 0, r.w, r.h, r.size, r.centred, kLitText);
    };
}

}  // namespace

ACPX_ART_AREA(failures) {
    std::vector<Art> art = {face(26128, {1179, 840}, draw_face)};
    std::vector<std::uint32_t> described;
    for (const Row& r : rows()) {
        bool seen = false;
        for (std::uint32_t d : described) seen = seen || d == r.bitmap;
        if (seen) continue;  // one picture for the rows that share it
        described.push_back(r.bitmap);
        art.push_back(picture(r.bitmap, {static_cast<int>(r.w), static_cast<int>(r.h)}, lit(r)));
    }
    for (const Row& r : unused_rows())
        art.push_back(picture(r.bitmap, {static_cast<int>(r.w), static_cast<int>(r.h)}, lit(r)));
    return art;
}

}  // namespace acpx::bitmaps
