// The electrical panel's pictures: the master switch, the battery and generator bus
// synoptics, the transformer selector, the battery selector, the inverter panel and the
// gyro-platform power switch, the generator breakers and "RESET" panel, the DC voltmeter
// selector, the six meters and the recorder test, with the levers, contactors and lamps
// they share.
#include <cmath>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A synoptic's bus bar or feeder, painted on the plate.
void bus(Canvas& c, Point from, Point to) { painted_line(c, from, to, 3); }

// A battery or generator symbol under its feeder: a box with its name.
void source_box(Canvas& c, double x, double y, const char* name) {
    painted_box(c, x, y, 44, 16);
    label(c, name, {x + 22, y + 11.5}, 6.5);
}

// A round press-to-test button painted on a plate, in the box (x, y, size, size).
void test_button(Canvas& c, double x, double y, double size) {
    cairo_t* cr = c.cr();
    const double r = size / 2;
    cairo_arc(cr, x + r, y + r, r - 1, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, metal(c).r * 0.5, metal(c).g * 0.5, metal(c).b * 0.5);
    cairo_fill(cr);
    cairo_arc(cr, x + r, y + r, r * 0.7, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, metal(c).r, metal(c).g, metal(c).b);
    cairo_fill(cr);
}

// A meter's dial: the upper half, over which its needle turns, in a black window (a cover
// plate hides the lower half), with the scale read from the needle's table.
struct MeterDial {
    int minor;                  // divisions between two points of the needle's table
    std::string unit;           // painted above the needle's hub
    double divisor = 1;         // figure = value / divisor
    std::vector<Text> texts{};  // figures painted by hand, where the table's own will not do
};
Draw meter_dial(MeterDial m) {
    return [m = std::move(m)](Canvas& c, const Uses& uses) {
        panel_plate(c);
        Scale s = needle_of(uses, 544);
        s.minor = m.minor;
        s.figure_divisor = m.divisor;
        s.figures = m.texts.empty();
        cairo_rectangle(c.cr(), 6, 6, 125, 74);
        cairo_set_source_rgb(c.cr(), dial_black(c).r, dial_black(c).g, dial_black(c).b);
        cairo_fill(c.cr());
        dial_scale(c, s, 8);
        for (const Text& t : m.texts) label(c, t.text, t.at, t.size, t.align);
        label(c, m.unit, {67, 62}, 8);
    };
}

// A label on the DC voltmeter selector's face, `r` from the knob's pivot (59,141) in the
// direction of the knob position at `towards`.
Text around_knob(std::string text, Point towards, double r, double baseline_drop = 2.5) {
    const double dx = towards.x - 59, dy = towards.y - 141, d = std::hypot(dx, dy);
    return {std::move(text), {59 + dx / d * r, 141 + dy / d * r + baseline_drop}, 5.5};
}

}  // namespace

ACPX_ART_AREA(electrical) {
    return {
        // tarvek elec_mas_sw_k1: the master lever over "PLANE BATT", "OFF", "DC.GND POWER";
        // below it the inverter voltmeter's phase selector.
        face(848, 150,
             plate({{"PLANE BATT", {24, 15}, 6.5},
                    {"OFF", {40, 72}, 6.5},
                    {"DC.GND POWER", {90, 52}, 6.5},
                    {"INVERTER VOLTAGE", {64, 100}, 6.5},
                    {"PH.A.", {48, 146}, 6.5},
                    {"PH.C.", {84, 146}, 6.5}})),
        lever(1056, {24, 30}, Lever::up_left),   // a lever thrown left
        lever(1024, {12, 30}, Lever::centre),    // a lever in the middle
        lever(1072, {24, 30}, Lever::up_right),  // a lever thrown right
        lamp_art(384, {16, 16}, Role::green),    // a supply-on lamp: ground power, pump running, nozzle

        // tarvek elec_bus_bat_k1: the battery buses, their batteries and distribution panels.
        face(800, 200,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 label(c, "NORM", {18, 80}, 6.5);
                 label(c, "ALT", {62, 80}, 6.5);
                 label(c, "PP.21", {135, 18}, 6.5);
                 label(c, "PP.22", {195, 18}, 6.5);
                 painted_box(c, 115, 24, 40, 20);
                 painted_box(c, 175, 24, 40, 20);
                 bus(c, {135, 44}, {135, 48});
                 bus(c, {195, 44}, {195, 48});
                 bus(c, {135, 72}, {135, 125});
                 bus(c, {195, 72}, {195, 125});
                 bus(c, {12, 125}, {75, 125});
                 bus(c, {115, 125}, {235, 125});
                 label(c, "NORM. BATT. BUS.", {44, 118}, 6);
                 label(c, "STAND-BY BATTERY BUS", {175, 118}, 6);
                 bus(c, {39, 125}, {39, 156});
                 bus(c, {135, 125}, {135, 156});
                 bus(c, {196, 125}, {196, 156});
                 source_box(c, 17, 182, "");
                 label(c, "NORM.BATTERY", {39, 178 + 16}, 6);
                 label(c, "STAND-BY BATTERY", {165, 176}, 6);
                 source_box(c, 113, 182, "1");
                 source_box(c, 174, 182, "2");
             }),
        picture(1136, {24, 24},  // a closed contactor: the feeder made through
                [](Canvas& c, const Uses&) {
                    painted_box(c, 1, 1, 22, 22, 1);
                    painted_line(c, {12, 0}, {12, 24}, 3.5);
                }),
        picture(1280, {40, 6},
                [](Canvas& c, const Uses&) {
                    painted_line(c, {0, 3}, {40, 3}, 3.5);
                }),  // a bus link

        // tarvek elec_bus_gen_k1: the generators bus with its generators, PP.31, PP.32 and
        // the ground-power connection and its request button.
        face(816, 225,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 label(c, "PP.31", {27, 18}, 6.5);
                 label(c, "PP.32", {152, 18}, 6.5);
                 painted_box(c, 7, 24, 40, 20);
                 painted_box(c, 132, 24, 40, 20);
                 bus(c, {27, 44}, {27, 48});
                 bus(c, {152, 44}, {152, 48});
                 bus(c, {27, 72}, {27, 125});
                 bus(c, {152, 72}, {152, 125});
                 bus(c, {0, 125}, {300, 125});
                 label(c, "D.C.GENERATORS BUS", {160, 118}, 6.5);
                 bus(c, {27, 125}, {27, 156});
                 bus(c, {152, 125}, {152, 156});
                 bus(c, {273, 125}, {273, 156});
                 source_box(c, 5, 186, "GEN. 1");
                 source_box(c, 130, 186, "GEN. 2");
                 label(c, "GROUND POWER", {273, 150 - 2}, 6);
                 painted_box(c, 255, 181, 39, 39);
             }),

        // tarvek elec_ac_sw_k1: the transformer selector.
        face(528, 100,
             plate({{"TRANSF. SELECT", {60, 24}, 7.5}, {"SYST. 1", {32, 95}, 6.5}, {"SYST. 2", {88, 95}, 6.5}})),

        // tarvek elec_breaker_k1: the generators' main circuit breakers, LH and RH, each
        // with its guard, "OVERHEAT" lamp and "TEST" button; the guards are separate pictures.
        face(784, 180,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 label(c, "MAIN", {124, 14}, 6.5);
                 label(c, "CIRCUIT", {124, 23}, 6.5);
                 label(c, "BREAKER", {124, 32}, 6.5);
                 label(c, "DC.", {124, 62}, 6);
                 label(c, "GENERATORS", {124, 71}, 6);
                 label(c, "LH.", {18, 14}, 7);
                 label(c, "RH.", {232, 14}, 7);
                 for (const double dx : {0.0, 125.0}) {
                     const bool lh = dx == 0;
                     const double x = lh ? 34 : 214;  // "ON" and "OFF" beside the switch, outboard
                     const Align align = lh ? Align::right : Align::left;
                     label(c, "ON", {x, 38}, 6, align);
                     label(c, "OFF", {x, 84}, 6, align);
                     label(c, "OVERHEAT", {61 + dx, 124}, 6);
                     test_button(c, 47 + dx, 135, 30);
                     label(c, "TEST", {62 + dx, 175}, 6);
                 }
             }),
        // The levers of the guarded switches (the breakers, and the later series' drive, line
        // and TR switches): up at "ON" or "NORM.", down at "OFF", and the guard closed over
        // a lever at "ON" with its tip under it.
        picture(1088, {24, 44},
                [](Canvas& c, const Uses&) {
                    guard(c, true, 0, 0, 24, 44);
                    cairo_arc(c.cr(), 12, 10, 4, 0, 2 * M_PI);
                    cairo_set_source_rgb(c.cr(), metal(c).r, metal(c).g, metal(c).b);
                    cairo_fill(c.cr());
                }),
        picture(1392, {42, 22}, [](Canvas& c, const Uses&) { guard(c, false, 1, 2, 40, 16); }),  // LH guard lifted
        picture(1408, {42, 22}, [](Canvas& c, const Uses&) { guard(c, false, 1, 2, 40, 16); }),  // RH guard lifted
        lever(1104, {24, 36}, Lever::up),                                                        // a breaker at "ON"
        lever(1040, {24, 36}, Lever::down),                                                      // at "OFF"

        // tarvek elec_break_reset_k1: "RESET" between the two "TRIPPED" lamps and their tests.
        face(768, 76,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 label(c, "TRIPPED", {55, 16}, 6);
                 label(c, "TRIPPED", {181, 16}, 6);
                 label(c, "RESET", {123, 72}, 7);
                 label(c, "LH", {96, 20}, 6);
                 label(c, "RH", {150, 20}, 6);
                 for (const double x : {3.0, 206.0}) {
                     test_button(c, x, 18, 30);
                     label(c, "TEST", {x + 15, 60}, 5.5);
                 }
             }),

        // tarvek elec_dcvolt_sel_k1: the DC voltmeter selector and its test button.
        face(1360, 210,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 label(c, "DC VOLTAGE", {61, 14}, 7);
                 test_button(c, 46, 22, 30);
                 label(c, "TEST", {61, 62}, 5.5);
                 for (const Text& t : {around_knob("BUS BARS", {41, 180}, 56), around_knob("LH GEN", {25, 140}, 42),
                                       around_knob("RH GEN", {42, 107}, 52), around_knob("NORM BATT", {80, 180}, 56)})
                     label(c, t.text, t.at, t.size);
                 // The stand-by battery positions, bracketed under "EMERG BATT".
                 label(c, "EMERG BATT", {98, 76}, 5.5);
                 label(c, "STBY BATT 1", {88, 88}, 5);
                 label(c, "STBY", {110, 119}, 5);
                 label(c, "BATT 2", {108, 127}, 5);
                 painted_line(c, {72, 80}, {121, 80}, 1);
             }),
        picture(1376, {64, 62},  // the selector knob, its pointer drawn pointing right
                [](Canvas& c, const Uses&) {
                    cairo_t* cr = c.cr();
                    cairo_arc(cr, 32, 31, 26, 0, 2 * M_PI);
                    cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
                    cairo_fill(cr);
                    cairo_arc(cr, 32, 31, 19, 0, 2 * M_PI);
                    cairo_set_source_rgb(cr, 0.22, 0.22, 0.22);
                    cairo_fill(cr);
                    cairo_rectangle(cr, 32, 29, 30, 4);
                    cairo_set_source_rgb(cr, marking(c).r, marking(c).g, marking(c).b);
                    cairo_fill(cr);
                }),

        // The six meters: each a dial over which needle 544 turns, the lower half under a
        // cover plate naming the meter.
        face(576, {137, 137}, meter_dial({.minor = 6, .unit = "A"})),  // NORM battery: charge left
        face(560, {125, 60}, plate({{"NORM BATT", {62, 36}, 7}}, false)),
        face(608, {137, 137},  // stand-by batteries: "+25" to "25-", in tens of amperes
             meter_dial({.minor = 25,
                         .unit = "A x10",
                         .texts = {{"+25", {22, 60}, 8}, {"0", {67, 33}, 8}, {"25-", {112, 60}, 8}}})),
        face(592, {125, 60}, plate({{"STBY BATT", {62, 36}, 7}}, false)),
        face(640, {137, 137}, meter_dial({.minor = 3, .unit = "A"})),  // a generator ammeter
        face(624, {125, 60}, plate({{"GEN", {62, 36}, 7}}, false)),
        face(1344, {137, 137}, meter_dial({.minor = 2, .unit = "V"})),  // DC voltmeter
        face(1312, {137, 137}, meter_dial({.minor = 5, .unit = "V"})),  // inverter voltmeter
        face(1296, {125, 60}, plate({{"INV. VOLTS", {62, 36}, 7}}, false)),

        // tarvek elec_recorder_k1: the flight recorder test.
        face(896, 60,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 label(c, "RECORDER", {65, 20}, 6.5);
                 test_button(c, 4, 23, 30);
             }),

        // tarvek commut_batt_k1: the battery selector's long lever in its gate.
        face(1536, 345,
             [](Canvas& c, const Uses&) {
                 panel_plate(c);
                 painted_box(c, 62, 30, 8, 285, 1.2);
                 label(c, "BATT.", {48, 338}, 7);
                 label(c, "1", {24, 28}, 8);
                 label(c, "0", {18, 174}, 8);
                 label(c, "2", {24, 318}, 8);
             }),
        picture(1552, {40, 50},  // the selector lever's T-handle
                [](Canvas& c, const Uses&) {
                    painted_line(c, {20, 10}, {20, 50}, 5);
                    push_button(c, false);
                }),

        // tarvek elec_conv_k1: the inverter panel, by day and night.
        face(4944, 90,
             plate({{"STAND-BY", {25, 12}, 6},
                    {"INV.", {25, 84}, 6},
                    {"INV. SELECT", {111, 86}, 6},
                    {"1", {98, 52}, 6.5},
                    {"2", {136, 52}, 6.5},
                    {"INV. 2", {161, 84}, 6},
                    {"FAULT", {116, 14}, 5.5}})),
        night(4960, 4944), lever(12624, {12, 21}, Lever::up), lever(4976, {12, 15}, Lever::centre),
        lever(12608, {12, 21}, Lever::down), lever(5216, {12, 21}, Lever::up), lever(5120, {12, 21}, Lever::down),
        lever(5152, {16, 19}, Lever::up_left), lever(5184, {16, 19}, Lever::up_right), night(5232, 12624),
        night(4992, 4976), night(5136, 12608), night(5168, 5152), night(5200, 5184),
        // The inverter fault lamp, also the autopilot disconnect lamp (tarvek ap_off_light_k1).
        lamp_art(30208, {25, 25}, Role::warning), legend_art(30224, {44, 14}, Role::warning, Glow::lit, "MASTER NAV"),

        // tarvek tadg_sw_k1: the gyro-platform supply switch under its guard.
        face(2416, 160, plate({{"TADG IIS POWER SUPPLY", {48, 12}, 6}, {"OFF - ON", {48, 124}, 6.5}})),
        picture(2432, {64, 96}, [](Canvas& c, const Uses&) { guard(c, true, 10, 14, 50, 80); }),
        picture(4128, {64, 30}, [](Canvas& c, const Uses&) { guard(c, false, 10, 8, 50, 18); }),
        lever(4096, {18, 26}, Lever::down), lever(4112, {12, 21}, Lever::up),
        lamp_art(512, {16, 16}, Role::warning),  // a warning lamp: power off, low level, low flow
    };
}

}  // namespace acpx::bitmaps
