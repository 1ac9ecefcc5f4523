// The hydraulic panel's pictures: the GREEN and BLUE shut-off valves under their guard,
// the reservoir contents with the alarm switches and low-level lamps, the low-flow
// lamps, the yellow and red electric pumps, the four pressure gauges and the label plates.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

ACPX_ART_AREA(hydraulics) {
    // The pressure gauges: figures in thousands of psi where the needle's table puts them.
    const Draw pressure =
        dial({.needle = 1888, .divisor = 1000, .texts = {{"HYD", {70, 100}, 8}, {"PSI x1000", {70, 112}, 6}}});
    return {
        face(2160, 160,
             plate({{"HYDRAU SHUT-OFF VALVES", {158, 14}, 7.5},
                    {"GREEN", {82, 28}, 7},
                    {"BLUE", {236, 24}, 7},
                    {"LH", {50, 154}, 6.5},
                    {"RH", {128, 152}, 6.5},
                    {"LH", {208, 150}, 6.5},
                    {"RH", {290, 148}, 6.5},
                    {"OPEN", {8, 50}, 5.5, Align::left},
                    {"CLOSED", {8, 96}, 5.5, Align::left}})),
        lever(2144, {20, 26}, Lever::up),
        lever(2096, {20, 26}, Lever::down),
        picture(2320, {24, 24}, [](Canvas& c, const Uses&) { flow_indicator(c, false); }),
        picture(2336, {24, 24}, [](Canvas& c, const Uses&) { flow_indicator(c, true); }),
        picture(2176, {317, 44}, [](Canvas& c, const Uses&) { guard(c, true, 24, 2, 280, 40); }),
        picture(2304, {310, 14}, [](Canvas& c, const Uses&) { guard(c, false, 22, 1, 280, 12); }),

        // tarvek hydrau_level_k1: two contents dials between the alarm switches.
        face(1616, 200,
             [](Canvas& c, const Uses& uses) {
                 panel_plate(c);
                 for (int which : {0, 1}) {
                     Scale s = needle_of(uses, 1600, which);  // blue first, then green
                     s.minor = 2;
                     s.figures = false;
                     const double px = s.needle->header.position.x;
                     const bool blue = which == 0;  // blue reads leftwards, green rightwards
                     cairo_rectangle(c.cr(), blue ? px - 62 : px - 42, 30, 106, 106);
                     cairo_set_source_rgb(c.cr(), dial_black(c).r, dial_black(c).g, dial_black(c).b);
                     cairo_fill(c.cr());
                     dial_band(c, s, 0, 20, {0.95, 0.25, 0.15}, 3);
                     dial_band(c, s, 20, 60, {0.2, 0.85, 0.35}, 3);
                     dial_scale(c, s, 7);
                     // The dial's words stand on the side the needle never sweeps.
                     const double x = blue ? px + 22 : px - 24;
                     label(c, "NOT MEASURED", {x, 44}, 4.5);
                     label(c, "NORMAL FLIGHT", {x, 84}, 4.5);
                     label(c, "TO BE REFILLED", {x, 124}, 4.5);
                 }
                 label(c, "GREEN", {62, 20}, 7);
                 label(c, "BLUE", {268, 20}, 7);
                 for (double x : {65.0, 270.0}) {
                     label(c, "ALARM", {x, 30}, 5.5);
                     const double side = x < 150 ? x - 26 : x + 15;  // beside the switch, off the dials
                     label(c, "NORM", {side, 64}, 5.5);
                     label(c, "OFF", {side, 104}, 5.5);
                     label(c, "LOW LEVEL", {x - 1, 148}, 5.5);
                     label(c, "TEST", {x - 1, 195}, 5.5);
                 }
             }),
        needle_art(1600),
        picture(1632, {22, 34},
                [](Canvas& c, const Uses&) {
                    hub_cover(c, {4, 17}, 15);
                }),
        picture(1648, {34, 34},
                [](Canvas& c, const Uses&) {
                    hub_cover(c, {17, 17}, 15);
                }),
        lever(4144, {12, 21}, Lever::up),
        lever(4160, {12, 21}, Lever::down),

        face(1792, 85, plate({{"LH", {8, 80}, 6.5}, {"PUMP FLOW", {52, 42}, 6.5}, {"RH", {79, 84}, 6.5}}, false)),
        face(1664, 95,
             plate({{"TANK OVERHEAT", {94, 30}, 6},
                    {"LH", {49, 88}, 6.5},
                    {"PUMP FLOW", {86, 56}, 6.5},
                    {"RH", {124, 92}, 6.5}},
                   false)),

        face(2080, 70, plate({{"YELLOW PUMP", {56, 14}, 7}, {"1", {20, 64}, 7}, {"2", {68, 64}, 7}}, false)),
        face(2064, 165,
             plate({{"EMERG BRAKE PRESS", {74, 16}, 6.5},
                    {"RED PUMP", {100, 106}, 7},
                    {"1", {66, 160}, 7},
                    {"OFF", {94, 160}, 6.5},
                    {"2", {122, 160}, 7}})),
        lever(2112, {20, 26}, Lever::up_left),
        lever(2128, {20, 26}, Lever::up_right),

        face(1904, 140, pressure),  // green and blue
        face(2048, 140, pressure),  // yellow
        face(1920, 140, pressure),  // red
        needle_art(1888),

        face(1808, 24, plate({{"YELLOW PRESS", {46, 16}, 7}}, false)),
        face(1824, 24, plate({{"GREEN PRESS", {46, 16}, 7}}, false)),
        face(1840, 24, plate({{"BLUE PRESS", {46, 16}, 7}}, false)),
        face(1856, 24, plate({{"NORMAL BRAKE PRESS", {46, 16}, 6}}, false)),
        face(1872, 24, plate({{"RED PRESS", {46, 16}, 7}}, false)),
    };
}

}  // namespace acpx::bitmaps
