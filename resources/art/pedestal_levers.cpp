// The pedestal's flap lever in its notched quadrant, the parking brake lever with the two
// left fuel valve lamps on its plate, the brake chute handle, and the night pictures of
// the stand-alone flap indicator (its day face is the TAT indicator's flap display).
#include <functional>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A picture of part of a gauge, drawn in the gauge's pixels as it stands at `origin`.
Draw in_gauge(PIXPOINT origin, std::function<void(Canvas&)> draw) {
    return [origin, draw](Canvas& c, const Uses&) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), -origin.x, -origin.y);
        draw(c);
        cairo_restore(c.cr());
    };
}

void stroke_line(Canvas& c, Point from, Point to, double width, Rgb colour) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

constexpr Rgb kSlot{0.07, 0.07, 0.07};

// A lever's handle: a rounded bar `w` wide and `h` high about `at`, in `colour` (dimmed by
// night), with a highlight along its top edge.
void handle(Canvas& c, Point at, double w, double h, Rgb colour) {
    cairo_t* cr = c.cr();
    const double dim = c.night() ? 0.55 : 1.0;
    const double r = h / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x - w / 2 + r, at.y, r, 1.5708, 4.7124);
    cairo_arc(cr, at.x + w / 2 - r, at.y, r, -1.5708, 1.5708);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, colour.r * dim, colour.g * dim, colour.b * dim);
    cairo_fill(cr);
    stroke_line(c, {at.x - w / 2 + r, at.y - h / 4}, {at.x + w / 2 - r, at.y - h / 4}, 1.5,
                {0.55 * dim, 0.55 * dim, 0.55 * dim});
}

// ---- The flap lever ---------------------------------------------------------------------

// Where the handle stands for the three notches the quadrant shows, in gauge pixels.
constexpr double kFlapNotchY[] = {100, 164, 236};
constexpr double kFlapSlotX = 32;

void flap_quadrant(Canvas& c, const Uses&) {
    panel_plate(c);
    stroke_line(c, {kFlapSlotX, 18}, {kFlapSlotX, 258}, 7, kSlot);
    label(c, "FLAPS", {kFlapSlotX, 12}, 7);
    const char* notches[] = {"0", "1", "2"};
    for (int i = 0; i < 3; ++i) {
        painted_line(c, {4, kFlapNotchY[i]}, {12, kFlapNotchY[i]});
        painted_line(c, {52, kFlapNotchY[i]}, {61, kFlapNotchY[i]});
        label(c, notches[i], {56, kFlapNotchY[i] - 4}, 6.5);
    }
    label(c, "3", {56, 262}, 6.5);
    label(c, "UP", {10, 60}, 5.5);
    label(c, "DOWN", {13, 262}, 5.5);
}

// The lever at notch `n`: a rod coming up the slot and the flat handle across it.
Draw flap_lever(PIXPOINT origin, int n) {
    return in_gauge(origin, [n](Canvas& c) {
        const double y = kFlapNotchY[n];
        stroke_line(c, {kFlapSlotX, y}, {kFlapSlotX, y + 22}, 5, metal(c));
        handle(c, {kFlapSlotX, y}, 40, 14, {0.12, 0.12, 0.12});
    });
}

// ---- The parking brake lever ------------------------------------------------------------

constexpr double kBrakeSlotX = 16;
constexpr double kBrakeReleasedY = 30, kBrakeIntermediateY = 130, kBrakeSetY = 190;

void brake_plate(Canvas& c, const Uses&) {
    panel_plate(c);
    stroke_line(c, {kBrakeSlotX, 14}, {kBrakeSlotX, 204}, 6, kSlot);
    label(c, "PARK", {52, 24}, 6.5);
    label(c, "BRAKE", {52, 33}, 6.5);
    label(c, "OFF", {52, 50}, 5.5);
    label(c, "FUEL VALVE", {38, 76}, 5);
    label(c, "L.H.", {38, 118}, 5);
    label(c, "ON", {52, 194}, 5.5);
}

// The lever with its red handle at `grip_y`, in a picture at `origin`.
Draw brake_lever(PIXPOINT origin, double grip_y) {
    return in_gauge(origin, [grip_y](Canvas& c) {
        stroke_line(c, {kBrakeSlotX, grip_y}, {kBrakeSlotX, grip_y + 14}, 4, metal(c));
        handle(c, {kBrakeSlotX, grip_y}, 22, 12, {0.72, 0.1, 0.08});
    });
}

// ---- The brake chute handle -------------------------------------------------------------

void chute_plate(Canvas& c) {
    panel_plate(c);
    label(c, "BRAKE", {26, 16}, 6.5);
    label(c, "CHUTE", {26, 25}, 6.5);
    label(c, "PULL", {26, 226}, 6);
    stroke_line(c, {26, 40}, {26, 205}, 5, kSlot);
}

// The plate with the handle stowed at the top of its slot, or pulled out on its cable.
Draw chute(bool pulled) {
    return [pulled](Canvas& c, const Uses&) {
        chute_plate(c);
        const double y = pulled ? 170 : 48;
        if (pulled) stroke_line(c, {26, 40}, {26, y}, 1.5, metal(c));
        handle(c, {26, y}, 40, 16, {0.72, 0.1, 0.08});
        stroke_line(c, {14, y + 2}, {38, y + 2}, 1.2, {0.08, 0.08, 0.08});
    };
}

}  // namespace

ACPX_ART_AREA(pedestal_levers) {
    return {
        // tarvek flaps_lev_k1
        face(14672, {65, 268}, flap_quadrant),
        picture(14688, {65, 128}, flap_lever({0, 0}, 0)),
        picture(14592, {65, 54}, flap_lever({0, 137}, 1)),
        picture(14624, {65, 38}, flap_lever({0, 217}, 2)),
        night(14704, 14688),
        night(14608, 14592),
        night(14656, 14624),
        // tarvek flapsind_k1: the night pictures of the flap display
        night(22784, 9744),
        night(22656, 9600),
        night(22640, 9568),
        // tarvek parkb_lev_k1
        face(16448, {71, 212}, brake_plate),
        lamp_art(25952, {27, 25}, Role::green, Glow::dark),
        lamp_art(25984, {27, 25}, Role::green, Glow::lit),
        night(25968, 25952),
        night(26112, 25984),
        picture(16464, {23, 194}, brake_lever({3, 14}, kBrakeReleasedY)),
        picture(16640, {23, 208}, brake_lever({3, 0}, kBrakeIntermediateY)),
        picture(16496, {31, 131}, brake_lever({0, 76}, kBrakeSetY)),
        night(16480, 16464),
        night(16656, 16640),
        night(16512, 16496),
        // tarvek parachute_k1
        face(10624, {52, 239}, chute(false)),
        picture(12304, {52, 239}, chute(true)),
        night(12288, 10624),
        night(12320, 12304),
    };
}

}  // namespace acpx::bitmaps
