// The electrical panel's pictures: the master switch, the battery and generator bus
// synoptics, the transformer selector, the battery selector, the inverter panel and the
// gyro-platform power switch, with the levers, contactors and lamps they share.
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
        // The levers of the guarded switches: up at "ON" or "NORM.", down at "OFF", and the
        // tip of a lever at "ON" seen under its closed guard.
        lever(1104, {14, 21}, Lever::up), lever(1040, {14, 21}, Lever::down),
        picture(1088, {16, 30}, [](Canvas& c, const Uses&) { guard(c, true, 0, 0, 16, 30); }),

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
