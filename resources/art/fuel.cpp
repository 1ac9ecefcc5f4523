// The fuel system's pictures: the pump panels with their low-level and low-pressure
// lamps, the valve and crossfeed panels, the feed pressure indicator, the quantity
// indicators and their test buttons, and the fuel-used counters; the fuel heating: the
// heater panel with its levers, lamps and reset buttons, the fuel temperature dials and
// the temperature test panel.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A round push button of diameter `d` with its top-left corner at (x, y), on a panel.
void button_at(Canvas& c, double x, double y, double d) {
    cairo_t* cr = c.cr();
    const double r = d / 2, cx = x + r, cy = y + r;
    cairo_arc(cr, cx, cy, r, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 6.2832);
    const Rgb m = metal(c);
    cairo_set_source_rgb(cr, m.r * 0.8, m.g * 0.8, m.b * 0.8);
    cairo_fill(cr);
}

// A lamp's socket, dark, where the lit lamp's picture comes when it lights.
void socket_at(Canvas& c, double x, double y, double d) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, x + d / 2, y + d / 2, d / 2, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.14, 0.05, 0.04);
    cairo_fill(cr);
}

// tarvek fuel_heat_k1: the two heater levers, each with its on, off, close and open
// positions, the high-temperature lamps and the reset buttons of the tests.
void heater_panel(Canvas& c, const Uses&) {
    panel_plate(c);
    label(c, "FUEL HEATING", {94, 16}, 8);
    for (const double x : {47.0, 150.0}) {
        label(c, x < 100 ? "1" : "2", {x, 30}, 7);
        label(c, "ON", {x + 16, 46}, 5.5, Align::left);
        label(c, "OFF", {x + 16, 70}, 5.5, Align::left);
        label(c, "CLOSE", {x - 18, 106}, 5.5);
        label(c, "OPEN", {x + 18, 106}, 5.5);
    }
    label(c, "HIGH TEMP", {94, 144}, 5.5);
    socket_at(c, 59, 150, 16);
    socket_at(c, 119, 150, 16);
    button_at(c, 14, 145, 24);
    button_at(c, 158, 145, 24);
    label(c, "RESET", {26, 176}, 5);
    label(c, "RESET", {170, 176}, 5);
}

// tarvek fuelheat_test_k1: four test buttons, two a side.
void test_panel(Canvas& c, const Uses&) {
    panel_plate(c, false);
    label(c, "FUEL TEMP TEST", {71, 12}, 7);
    label(c, "1", {35, 30}, 7);
    label(c, "2", {106, 30}, 7);
    painted_line(c, {10, 34}, {61, 34});
    painted_line(c, {81, 34}, {132, 34});
    const double xs[] = {5, 40, 76, 112};
    for (int i = 0; i < 4; ++i) {
        button_at(c, xs[i], 52, 24);
        label(c, i % 2 == 0 ? "T1" : "T2", {xs[i] + 12, 47}, 5);
    }
}

}  // namespace

ACPX_ART_AREA(fuel) {
    return {
        // tarvek fuel_pumps_lh_k1 and _rh_k1: pumps C and A over B and D, the lamps below.
        face(12880, {70, 111},
             plate({{"C", {6, 14}, 7},
                    {"A", {64, 14}, 7},
                    {"B", {6, 60}, 7},
                    {"D", {64, 60}, 7},
                    {"AUTO", {19, 94}, 5},
                    {"LOW LEVEL", {19, 110}, 4.5},
                    {"LOW PRESS", {53, 110}, 4.5}},
                   false)),
        night(12928, 12624),
        night(12896, 4976),
        night(12912, 12608),
        legend_art(4880, {15, 15}, Role::caution, Glow::lit, "LL"),
        legend_art(13056, {15, 15}, Role::caution, Glow::dim, "LL"),
        legend_art(4912, {15, 15}, Role::caution, Glow::lit, "LP"),
        legend_art(13072, {15, 15}, Role::caution, Glow::dim, "LP"),

        // The valve panels and the crossfeed: a flow indicator over each switch.
        face(13104, {66, 108}, plate({{"FUEL VALVES", {33, 104}, 6}}, false)),
        face(13088, {28, 108}, plate({{"X FEED", {14, 16}, 5.5}}, false)),
        lever(13136, {16, 23}, Lever::up),
        lever(13120, {16, 23}, Lever::down),
        picture(13152, {28, 29}, [](Canvas& c, const Uses&) { flow_indicator(c, true); }),
        picture(13168, {28, 29}, [](Canvas& c, const Uses&) { flow_indicator(c, false); }),

        // tarvek fuel_press_k1: the left and right feed pressures on one dial.
        face(12848, {108, 108},
             dial({.needle = 12672,
                   .divisor = 100,
                   .texts = {{"FUEL PRESS", {54, 80}, 6}, {"1", {40, 34}, 7}, {"2", {68, 34}, 7}}})),
        night(12864, 12848),
        needle_art(12672, {83, 13}),
        picture(12816, {83, 13},
                [](Canvas& c, const Uses& uses) {
                    needle(c, uses.front().element->offset, {1.0, 0.75, 0.2});
                }),
        night(12800, 12672),
        night(12832, 12816),

        // The quantity indicators, in thousands of kilograms.
        face(13360, {110, 110},
             dial({.needle = 13184, .divisor = 1000, .texts = {{"MAIN", {55, 72}, 7}, {"kg x1000", {55, 84}, 5.5}}})),
        night(13376, 13360),
        face(13328, {110, 110},
             dial({.needle = 13184, .divisor = 1000, .texts = {{"AUX", {55, 72}, 7}, {"kg x1000", {55, 84}, 5.5}}})),
        night(13344, 13328),
        needle_art(13184, {55, 7}),
        night(13312, 13184),
        face(13392, {20, 20}, [](Canvas& c, const Uses&) { push_button(c, false); }),

        // The fuel-used counters: five drums in a window, the reset button below.
        face(13408, {108, 108},
             [](Canvas& c, const Uses&) {
                 dial_face(c, Scale{});
                 cairo_rectangle(c.cr(), 12, 41, 83, 26);
                 cairo_set_source_rgb(c.cr(), 0.35, 0.35, 0.35);
                 cairo_fill(c.cr());
                 label(c, "FUEL USED", {54, 32}, 7);
                 label(c, "kg", {54, 96}, 7);
             }),
        night(13424, 13408),
        night(13440, 13408),
        drum(13632, {15, 242}, 22),
        night(13648, 13632),
        picture(13568, {11, 13}, [](Canvas& c, const Uses&) { push_button(c, true); }),
        picture(13600, {11, 13}, [](Canvas& c, const Uses&) { push_button(c, false); }),
        night(13584, 13568),
        night(13616, 13600),

        // The fuel heating.
        face(21600, {188, 180}, heater_panel),
        lever(20528, {12, 15}, Lever::centre),  // the lever up (20592) is the radio boxes' own
        lever(21776, {16, 19}, Lever::up_left),
        lever(21792, {16, 19}, Lever::up_right),
        face(21632, {114, 114},
             dial({.needle = 21616,
                   .divisor = 1,
                   .texts = {{"FUEL TEMP", {57, 76}, 7},
                             {"\xC2\xB0"
                              "C",
                              {57, 88},
                              7}}})),
        night(29552, 21632),
        needle_art(21616, {28, 9}),
        night(29536, 21616),
        face(21824, {142, 79}, test_panel),
    };
}

}  // namespace acpx::bitmaps
