// The pictures of the module's own gauges: the diagnostic read-out and the window icons.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

ACPX_ART_AREA(frame) {
    return {
        // testgauge2k: a dark strip whose top is the set switch; its four values are strings.
        face(1, 180, plate({{"DIAG", {18, 12}, 7}}, false)),
        picture(4, {36, 17}, [](Canvas& c, const Uses&) { painted_box(c, 1, 1, 34, 15); }),
        // tarvek toggle_pan_start: the icon of the start, TADG and battery panels.
        face(80, 70,
             [](Canvas& c, const Uses&) {
                 panel_plate(c, false);
                 painted_box(c, 4, 4, 62, 62, 1.5);
                 label(c, "START", {35, 26}, 9);
                 label(c, "TADG", {35, 42}, 9);
                 label(c, "BATT", {35, 58}, 9);
             }),
    };
}

}  // namespace acpx::bitmaps
