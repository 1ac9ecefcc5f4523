// The brakes and flight controls' pictures: the two triple brake gauges, the emergency
// lever panel (gear, flaps and the flap by-pass), the "SERVO CONTROL" panel with its
// selectors in their gates and its lamps, and the three pop-up control-surface
// indicators by day and by night. The lever and selector pictures that are drawn opaque
// carry the piece of their panel they cover, so each is cut from the same drawing as
// the face.
#include <algorithm>
#include <cmath>
#include <utility>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// The whole picture in one colour, wherever the drawing stands.
void fill(Canvas& c, Rgb colour) {
    cairo_set_source_rgb(c.cr(), colour.r, colour.g, colour.b);
    cairo_paint(c.cr());
}

void slot(Canvas& c, Point from, Point to, double width = 9) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.07);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

// A selector's knob: a black ball on a short collar, at `at`.
void knob(Canvas& c, Point at) {
    cairo_t* cr = c.cr();
    const Rgb m = metal(c);
    cairo_arc(cr, at.x, at.y, 11, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, m.r, m.g, m.b);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(at.x - 4, at.y - 4, 1, at.x, at.y, 9);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.08, 0.08);
    cairo_arc(cr, at.x, at.y, 8.5, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A pull handle: a T grip striped red and white (`warning`) or black and yellow, `w`
// wide, centred on `at`.
void pull_grip(Canvas& c, Point at, double w, double h, bool warning) {
    cairo_t* cr = c.cr();
    const double x = at.x - w / 2, y = at.y - h / 2;
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
    const double dim = c.night() ? 0.6 : 1.0;
    cairo_save(cr);
    cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
    cairo_clip(cr);
    for (double sx = x - h; sx < x + w; sx += 12) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + h, y);
        cairo_line_to(cr, sx + h + 6, y);
        cairo_line_to(cr, sx + 6, y + h);
        cairo_close_path(cr);
    }
    if (warning)
        cairo_set_source_rgb(cr, 0.85 * dim, 0.12 * dim, 0.1 * dim);
    else
        cairo_set_source_rgb(cr, 0.95 * dim, 0.8 * dim, 0.1 * dim);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A lever rod from `from` to `to`.
void rod(Canvas& c, Point from, Point to) {
    const Rgb m = metal(c);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgb(cr, m.r, m.g, m.b);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

// A piece of a panel drawn by `panel` (in the panel's pixels), as it stands at `origin`,
// with `over` drawn on it (in the panel's pixels too).
Draw cut(Draw panel, PIXPOINT origin, std::function<void(Canvas&)> over) {
    return [=](Canvas& c, const Uses& uses) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), -origin.x, -origin.y);
        panel(c, uses);
        if (over) over(c);
        cairo_restore(c.cr());
    };
}

// A scale drawn from a needle whose table runs from its highest value down: the shared
// scale drawing reads tables from the lowest value up, so it is given the table reversed.
struct AscendingScale {
    ELEMENT_NEEDLE needle;
    std::vector<NONLINEARITY> table;
    Scale scale;
    explicit AscendingScale(const Scale& s) : needle(*s.needle), scale(s) {
        table.assign(s.needle->nonlinearity, s.needle->nonlinearity + s.needle->nonlinearity_count);
        if (table.size() > 1 && table.front().value > table.back().value) std::reverse(table.begin(), table.end());
        needle.nonlinearity = table.data();
        scale.needle = &needle;
    }
};

// ---- Brakes --------------------------------------------------------------------------------

void brake_face(Canvas& c, const Uses& uses) {
    panel_plate(c);
    cairo_rectangle(c.cr(), 8, 6, c.w() - 16, c.h() - 12);
    const Rgb black = dial_black(c);
    cairo_set_source_rgb(c.cr(), black.r, black.g, black.b);
    cairo_fill(c.cr());
    for (int which : {0, 1, 2}) {
        AscendingScale a(needle_of(uses, 1568, which));
        a.scale.figure_divisor = 100;
        a.scale.minor = 5;
        dial_scale(c, a.scale, 8);
    }
    // The words stand in the corners and below the supply scale, clear of the figures.
    label(c, "BRAKES", {14, 18}, 7, Align::left);
    label(c, "PSIx100", {160, 18}, 6, Align::right);
    label(c, "POWER", {93, 62}, 6.5);
    label(c, "G", {58, 116}, 9);
    label(c, "D", {116, 116}, 9);
}

// ---- Emergency levers ------------------------------------------------------------------------

constexpr Point kGearSlot[2] = {{58, 100}, {58, 345}};
constexpr Point kFlapSlot[2] = {{150, 118}, {150, 345}};

void lever_panel(Canvas& c, const Uses&) {
    fill(c, plate(c));
    slot(c, kGearSlot[0], kGearSlot[1], 12);
    slot(c, kFlapSlot[0], kFlapSlot[1], 10);
    label(c, "L.G. EMERGENCY", {58, 80}, 6.5);
    label(c, "EXTENSION", {58, 90}, 6.5);
    label(c, "NEUTRAL", {58, 250}, 6);
    label(c, "FLAPS EMERGENCY", {150, 86}, 6);
    label(c, "RETRACTION", {192, 134}, 6, Align::left);
    label(c, "HOLD", {192, 310}, 6, Align::left);
    label(c, "EXTENSION", {192, 345}, 6, Align::left);
    label(c, "NORMAL MOTOR EMERGENCY BY-PASS", {330, 104}, 5.5, Align::right);
    label(c, "NORMAL", {330, 210}, 6, Align::right);
}

void gear_lever(Canvas& c, double grip_y) {
    rod(c, {58, grip_y}, {58, grip_y + 70});
    pull_grip(c, {58, grip_y}, 66, 20, true);
}
void flap_lever(Canvas& c, double grip_y) {
    rod(c, {150, grip_y}, {150, grip_y + 40});
    pull_grip(c, {150, grip_y}, 56, 18, false);
}

Draw bypass_handle() {
    return [](Canvas& c, const Uses&) {
        const double w = c.w(), h = c.h();
        rod(c, {10, h / 2}, {w - 10, h / 2});
        pull_grip(c, {w - 40, h / 2}, 60, 30, false);
        cairo_rectangle(c.cr(), 4, h / 2 - 8, 12, 16);
        const Rgb m = metal(c);
        cairo_set_source_rgb(c.cr(), m.r, m.g, m.b);
        cairo_fill(c.cr());
    };
}

// ---- Servo controls --------------------------------------------------------------------------

// Where each selector's knob stands, by position, in the panel's pixels.
constexpr double kTop = 100, kMiddle = 245, kBottom = 395;
constexpr double kPrincipalX = 75, kYellowX = 240, kYellowOnX = 150, kFeelX = 345;

void servo_panel(Canvas& c, const Uses&) {
    fill(c, plate(c));
    slot(c, {kPrincipalX, kTop}, {kPrincipalX, kBottom});
    slot(c, {kYellowX, kTop}, {kYellowX, kBottom});
    slot(c, {kYellowOnX, kTop}, {kYellowX, kTop});
    slot(c, {kYellowOnX, kBottom}, {kYellowX, kBottom});
    slot(c, {kFeelX, kTop}, {kFeelX, kBottom});
    label(c, "SERVO CONTROL", {352, 24}, 7.5);
    label(c, "PRINCIPAL", {kPrincipalX, 70}, 6);
    label(c, "SELECTOR", {kPrincipalX, 79}, 6);
    label(c, "BLUE ON", {kPrincipalX, 130}, 6);
    label(c, "BLUE AND GREEN", {kPrincipalX, 275}, 6);
    label(c, "ON GREEN", {kPrincipalX, 425}, 6);
    label(c, "YELLOW SELECTOR", {195, 70}, 6);
    for (double y : {kTop + 30, kBottom + 30}) {
        label(c, "ON", {kYellowOnX, y}, 6);
        label(c, "OFF", {kYellowX, y}, 6);
    }
    label(c, "ARTIFICIAL FEEL", {kFeelX, 70}, 6);
    label(c, "SELECTOR", {kFeelX, 79}, 6);
    // The lamps' frames and their test buttons.
    const std::pair<Point, const char*> lamps[] = {{{22, 2}, "GREEN FAILURE"},
                                                   {{126, 2}, "BLUE LOW PRESSURE"},
                                                   {{22, 471}, "BLUE FAILURE"},
                                                   {{126, 471}, "GREEN LOW PRESSURE"}};
    for (const auto& [at, legend] : lamps) {
        cairo_rectangle(c.cr(), at.x, at.y, 96, 40);
        cairo_set_source_rgb(c.cr(), 0.12, 0.12, 0.12);
        cairo_fill(c.cr());
        label(c, legend, {at.x + 48, at.y + 24}, 6);
    }
    for (Point button : {Point{237, 43}, Point{270, 43}, Point{262, 504}, Point{326, 504}}) {
        cairo_arc(c.cr(), button.x, button.y, 12, 0, 2 * M_PI);
        cairo_set_source_rgb(c.cr(), 0.1, 0.1, 0.1);
        cairo_fill(c.cr());
        cairo_arc(c.cr(), button.x, button.y, 8, 0, 2 * M_PI);
        const Rgb m = metal(c);
        cairo_set_source_rgb(c.cr(), m.r, m.g, m.b);
        cairo_fill(c.cr());
    }
    label(c, "TEST", {253, 68}, 5.5);
    label(c, "TEST", {294, 494}, 5.5);
}

// A selector picture: its piece of the panel with the knob at `at`.
Art selector(std::uint32_t number, PIXPOINT origin, Point at) {
    return picture(number, {80, 100}, cut(servo_panel, origin, [at](Canvas& c) { knob(c, at); }));
}

// ---- Control-surface indicators ---------------------------------------------------------------

Draw surface_face(std::uint32_t needle, std::vector<Text> texts) {
    return [needle, texts](Canvas& c, const Uses& uses) {
        AscendingScale a(needle_of(uses, needle));
        a.scale.figures = false;
        a.scale.minor = 2;
        dial_face(c, a.scale);
        for (const Text& t : texts) label(c, t.text, t.at, t.size, t.align);
    };
}

// The trim tape: a tick at each unit from 0 to 16, figures 8, 4, 0, 4, 8.
void trim_tape(Canvas& c, const Uses&) {
    fill(c, {0.1, 0.1, 0.1});
    const double step = (c.h() - 8) / 16.0;
    const Rgb m = marking(c);
    for (int i = 0; i <= 16; ++i) {
        const double y = 4 + i * step;
        cairo_move_to(c.cr(), 0, y);
        cairo_line_to(c.cr(), i % 4 == 0 ? 5 : 3, y);
        cairo_set_source_rgb(c.cr(), m.r, m.g, m.b);
        cairo_set_line_width(c.cr(), 1);
        cairo_stroke(c.cr());
        if (i % 4 == 0) label(c, std::to_string(std::abs(8 - i)), {11, y + 2.5}, 6);
    }
}

}  // namespace

ACPX_ART_AREA(flight_controls) {
    return {
        // The brake gauges: both circuits on one face.
        face(1584, 185, brake_face),
        needle_art(1568),

        // tarvek emerg_lev_k1
        face(4640, {339, 370}, lever_panel),
        picture(4864, {110, 170}, cut(lever_panel, {0, 68}, [](Canvas& c) { gear_lever(c, 150); })),
        picture(4736, {62, 50}, cut(lever_panel, {30, 314}, [](Canvas& c) { gear_lever(c, 335); })),
        picture(4688, {73, 104}, cut(lever_panel, {112, 98}, [](Canvas& c) { flap_lever(c, 132); })),
        picture(4672, {73, 180}, cut(lever_panel, {112, 98}, [](Canvas& c) { flap_lever(c, 255); })),
        picture(4656, {64, 50}, cut(lever_panel, {117, 314}, [](Canvas& c) { flap_lever(c, 338); })),
        picture(4720, {215, 50}, bypass_handle()),
        picture(4704, {215, 50}, bypass_handle()),

        // tarvek servos_k1
        face(4176, {411, 525}, servo_panel),
        legend_art(4368, {96, 40}, Role::warning, Glow::lit, "GREEN FAILURE"),
        legend_art(4352, {96, 40}, Role::caution, Glow::lit, "BLUE LOW PRESSURE"),
        legend_art(4224, {96, 40}, Role::warning, Glow::lit, "BLUE FAILURE"),
        legend_art(4384, {96, 40}, Role::caution, Glow::lit, "GREEN LOW PRESSURE"),
        selector(4416, {38, 47}, {kPrincipalX, kTop}),
        selector(4400, {38, 197}, {kPrincipalX, kMiddle}),
        selector(4432, {34, 346}, {kPrincipalX, kBottom}),
        selector(4480, {114, 45}, {kYellowOnX, kTop}),
        selector(4464, {191, 45}, {kYellowX, kTop}),
        selector(4448, {209, 197}, {kYellowX, kMiddle}),
        selector(4608, {178, 346}, {kYellowX, kBottom}),
        selector(4624, {97, 346}, {kYellowOnX, kBottom}),
        selector(4208, {302, 47}, {kFeelX, kTop}),
        selector(4192, {302, 346}, {kFeelX, kBottom}),

        // The surface indicators, day and night.
        face(24608, {121, 121}, surface_face(24640, {{"UP", {30, 64}, 8}, {"DN", {92, 64}, 8}})),
        face(24576, {121, 121}, surface_face(24640, {{"L", {30, 64}, 8}, {"R", {90, 64}, 8}, {"AIL", {60, 96}, 7}})),
        face(24672, {121, 121}, surface_face(24640, {{"L", {30, 64}, 8}, {"R", {90, 64}, 8}, {"RUD", {60, 96}, 7}})),
        night(24624, 24608),
        night(24592, 24576),
        night(24688, 24672),
        picture(24704, {16, 50}, trim_tape),
        night(24848, 24704),
        needle_art(24640),
        night(24656, 24640),
    };
}

}  // namespace acpx::bitmaps
