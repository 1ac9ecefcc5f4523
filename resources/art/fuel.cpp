// The fuel system's pictures: the pump panels with their low-level and low-pressure
// lamps, the valve and crossfeed panels, the feed pressure indicator, the quantity
// indicators and their test buttons, and the fuel-used counters.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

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
    };
}

}  // namespace acpx::bitmaps
