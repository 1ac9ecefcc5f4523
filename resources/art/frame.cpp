// The pictures of the module's own gauges: the diagnostic read-out and the window icons.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

std::vector<Art> frame_art() {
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

std::vector<Art> all_art() {
    std::vector<Art> all;
    for (auto* area : {frame_art, electrical_art, hydraulics_art, engines_art, fuel_art, flight_controls_art}) {
        std::vector<Art> art = area();
        all.insert(all.end(), std::make_move_iterator(art.begin()), std::make_move_iterator(art.end()));
    }
    return all;
}

}  // namespace acpx::bitmaps
