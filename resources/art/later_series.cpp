// The later series' electrical pictures: the two alternator panels with their guarded
// drive switches, line switches and lamps, the AC ground power switch, the two TR
// switches, the TR and alternator synoptics, the alternator voltmeter with its selector
// and the two line ammeter-voltmeters.
#include <algorithm>
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

void bus(Canvas& c, Point from, Point to) { painted_line(c, from, to, 3); }

// An alternator panel: its name, the drive switch under its guard at `drive_x`, the line
// switch at `line_x` (lever centres), the two lamps with their legends and the "TEST" bar.
Draw alternator_plate(const char* name, double drive_x, double line_x, double overheat_x, double tripped_x) {
    return [=](Canvas& c, const Uses&) {
        panel_plate(c);
        label(c, name, {83.5, 13}, 8);
        const double mid = (drive_x + line_x) / 2;
        const Align drive_side = drive_x < line_x ? Align::right : Align::left;
        const Align line_side = drive_x < line_x ? Align::left : Align::right;
        const double drive_text = drive_x < line_x ? drive_x - 12 : drive_x + 12;
        const double line_text = drive_x < line_x ? line_x + 12 : line_x - 12;
        label(c, "NORM.", {drive_text, 52}, 5.5, drive_side);
        label(c, "DRIVE", {drive_text, 80}, 5.5, drive_side);
        label(c, "DISEN.", {drive_text, 88}, 5.5, drive_side);
        label(c, "ON", {line_text, 52}, 5.5, line_side);
        label(c, "OFF", {line_text, 80}, 5.5, line_side);
        label(c, "RESET", {line_text, 88}, 5.5, line_side);
        painted_line(c, {mid, 30}, {mid, 100}, 1);
        label(c, "OVERHEAT", {overheat_x, 156}, 5.5);
        label(c, "TRIPPED", {tripped_x, 156}, 5.5);
        // The "TEST" bar between the two test buttons.
        const double left = std::min(overheat_x, tripped_x), right = std::max(overheat_x, tripped_x);
        painted_line(c, {left + 15, 185}, {right - 15, 185}, 1.2);
        label(c, "TEST", {(left + right) / 2, 182}, 6);
        for (double x : {overheat_x, tripped_x}) {
            painted_box(c, x - 12, 173, 24, 24, 1.2);
        }
    };
}

// A guarded switch plate: its name, and the position legends beside the lever at `lever_x`.
Draw tr_plate(const char* name, double lever_x, Align side) {
    return [=](Canvas& c, const Uses&) {
        panel_plate(c, false);
        const double x = side == Align::right ? lever_x - 12 : lever_x + 12;
        label(c, "NORM.", {x, 34}, 5.5, side);
        label(c, "OFF", {x, 62}, 5.5, side);
        label(c, "RESET", {x, 70}, 5.5, side);
        label(c, name, {c.w() / 2.0, 84}, 7);
    };
}

// A scale's figures, each `inside` of the way from the pivot to its table point.
void figures_at(Canvas& c, const Scale& s, const std::vector<int>& values, double inside, double size) {
    const ELEMENT_NEEDLE& n = *s.needle;
    const double px = n.header.position.x, py = n.header.position.y;
    for (int v : values) {
        for (std::uint32_t i = 0; i < n.nonlinearity_count; ++i) {
            const NONLINEARITY& p = n.nonlinearity[i];
            if (p.value != v) continue;
            const Point at{px + (p.point.x - px) * inside, py + (p.point.y - py) * inside + size * 0.35};
            label(c, std::to_string(v), at, size);
            break;
        }
    }
}

void black_face(Canvas& c, double x, double y, double w, double h) {
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_set_source_rgb(c.cr(), dial_black(c).r, dial_black(c).g, dial_black(c).b);
    cairo_fill(c.cr());
}

}  // namespace

ACPX_ART_AREA(later_series) {
    return {
        // tarvek elec_alt_lh_k2, elec_alt_rh_k2: the right panel is the mirror of the left.
        face(29232, 205, alternator_plate("L.H.ALT", 50, 111, 50, 112)),
        face(29264, 205, alternator_plate("R.H.ALT", 116, 53, 115, 55)),
        picture(29248, {40, 24}, [](Canvas& c, const Uses&) { guard(c, false, 6, 4, 28, 18); }),
        picture(29280, {40, 24}, [](Canvas& c, const Uses&) { guard(c, false, 6, 4, 28, 18); }),

        // tarvek elec_ac_gndpwr_k2: "PLANE ALT." / "OFF" / "AC. GND. PWR.".
        face(29184, 70,
             plate({{"OFF", {62, 10}, 6.5}, {"PLANE ALT.", {24, 66}, 5.5}, {"AC. GND. PWR.", {90, 66}, 5.5}})),

        // tarvek elec_tr_sw_lh_k2, elec_tr_sw_rh_k2.
        face(29472, 90, tr_plate("TR.1", 50, Align::right)),
        face(29504, 86, tr_plate("TR.2", 18, Align::left)),
        picture(29488, {40, 24}, [](Canvas& c, const Uses&) { guard(c, false, 6, 2, 28, 18); }),
        picture(29520, {40, 24}, [](Canvas& c, const Uses&) { guard(c, false, 6, 2, 28, 18); }),

        // tarvek elec_bus_tr_k2: the alternators feed the rectifiers TR.1 and TR.2 below the
        // galley bus; AC ground power comes in between them; the cross-feed links close the
        // galley bus to a rectifier fed from the other side.
        face(29456, 140,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 bus(c, {18, 5}, {80, 5});
                 bus(c, {120, 5}, {166, 5});
                 bus(c, {206, 5}, {251, 5});
                 for (double x : {18.0, 251.0}) {
                     bus(c, {x, 5}, {x, 32});
                     bus(c, {x, 56}, {x, 62});
                     bus(c, {x, 80}, {x, 84});
                     bus(c, {x, 108}, {x, 116});
                 }
                 painted_box(c, 4, 62, 28, 18);
                 label(c, "TR.1", {18, 74}, 6);
                 painted_box(c, 237, 62, 28, 18);
                 label(c, "TR.2", {251, 74}, 6);
                 label(c, "ALT. 1", {18, 128}, 6);
                 label(c, "ALT. 2", {251, 128}, 6);
                 bus(c, {135, 5}, {135, 84});
                 bus(c, {60, 5}, {60, 46});
                 bus(c, {220, 5}, {220, 46});
                 bus(c, {135, 108}, {135, 116});
                 label(c, "AC. GND. PWR.", {135, 128}, 6);
                 label(c, "GALLEY", {60, 68}, 6);
                 label(c, "GALLEY", {220, 68}, 6);
                 painted_box(c, 45, 46, 30, 12);
                 painted_box(c, 205, 46, 30, 12);
             }),

        // tarvek elec_bus_alt_k2: the distribution panels fed from the AC lines.
        face(29440, 150,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 const struct {
                     double x;
                     const char* name;
                 } panels[] = {{44, "PP.41"}, {184, "PP.11 ESSENTIAL"}, {341, "PP.42"}};
                 for (const auto& p : panels) {
                     painted_box(c, p.x - 30, 10, 60, 22);
                     label(c, p.name, {p.x, 25}, p.x == 184 ? 5.5 : 6.5);
                     bus(c, {p.x, 32}, {p.x, 44});
                     bus(c, {p.x, 68}, {p.x, 100});
                     bus(c, {p.x, 124}, {p.x, 134});
                 }
                 bus(c, {44, 134}, {184, 134});
                 label(c, "LINE 1", {114, 146}, 6);
                 bus(c, {320, 134}, {362, 134});
                 label(c, "LINE 2", {341, 146}, 6);
             }),

        // tarvek elec_ac_altvoltsel_k2.
        face(29056, 60, plate({{"LH. ALT. VOLT.", {28, 56}, 5.5}, {"RH. ALT. VOLT.", {84, 56}, 5.5}}, false)),

        // tarvek elec_volt_alt_k2: 80 to 140 V; everything below 80 rests on the stop.
        face(29216, 100,
             [](Canvas& c, const Uses& uses) {
                 panel_plate(c);
                 Scale s = needle_of(uses, 544);
                 s.minor = 4;
                 s.figures = false;
                 black_face(c, 6, 6, 125, 74);
                 dial_scale(c, s, 8);
                 figures_at(c, s, {80, 100, 120, 140}, 0.72, 8);
                 label(c, "V", {67, 64}, 9);
             }),
        face(29200, {137, 34}, plate({{"ALT. VOLTS", {68, 22}, 7}}, false)),

        // tarvek elec_ampvolt_line1_k2, elec_ampvolt_line2_k2: amperes on the left half,
        // volts (15 to 35) on the right half.
        face(29312, 137,
             [](Canvas& c, const Uses& uses) {
                 panel_plate(c);
                 black_face(c, 3, 3, 131, 131);
                 Scale amps = needle_of(uses, 29296, 0);
                 amps.minor = 5;
                 amps.figures = false;
                 dial_scale(c, amps, 7);
                 figures_at(c, amps, {0, 50, 100, 150, 200, 250}, 0.72, 7);
                 Scale volts = needle_of(uses, 29296, 1);
                 volts.minor = 5;
                 volts.figures = false;
                 dial_scale(c, volts, 7);
                 figures_at(c, volts, {15, 20, 25, 30, 35}, 0.74, 7);
                 painted_line(c, {67, 20}, {67, 116}, 0.8);
                 label(c, "A", {40, 72}, 8);
                 label(c, "V", {94, 72}, 8);
             }),
        needle_art(29296),
    };
}

}  // namespace acpx::bitmaps
