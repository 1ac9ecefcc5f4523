// The pictures of the radio area's smaller panels: the cabin sign switches with their
// three lever pictures, the weather radar control with its levers and pointer knobs, the
// selcal and "PA LEVEL" panel, the "TEST" plate and the "HF" radio box.
#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// A pointer knob filling its picture about the rotation centre (36, 20).
Draw pointer_knob() {
    return [](Canvas& c, const Uses&) { rotary_knob(c, {36.5, 20.5}, 14, 0); };
}

}  // namespace

ACPX_ART_AREA(radio_area) {
    return {
        // tarvek callsigns_k1.
        face(2352, {135, 156},
             plate({{"FASTEN BELTS", {68, 34}, 7},
                    {"OFF", {61, 98}, 6},
                    {"OPENING DOOR ALLOWED", {52, 64}, 6, Align::right},
                    {"NO SMOKING", {82, 88}, 7},
                    {"OFF", {52, 140}, 6}})),
        lever(2400, {21, 13}, Lever::up_right),
        lever(2368, {15, 21}, Lever::down),
        lever(2384, {12, 21}, Lever::left),

        // tarvek radar_set_k1; its levers are the radio boxes' and its "ANT. TILT" pointer the
        // lighting knobs'.
        face(18432, {243, 80},
             plate({{"RANGE", {50, 74}, 7},
                    {"OFF", {22, 70}, 5},
                    {"STBY", {16, 36}, 5},
                    {"20", {32, 14}, 5},
                    {"50", {56, 9}, 5},
                    {"150", {82, 14}, 5},
                    {"CONTOUR", {111, 42}, 6},
                    {"STAB", {141, 42}, 6},
                    {"ANT. TILT", {181, 74}, 7}})),
        picture(18448, {70, 38}, pointer_knob()),

        // tarvek radio_selcal_k1, radio_tadg1_k1 and hfbox_k1.
        face(18752, {243, 121}, plate({{"SELCAL", {70, 20}, 8}, {"PA LEVEL", {180, 20}, 8}, {"RESET", {70, 100}, 6}})),
        face(18544, {243, 66}, plate({{"TEST", {121, 38}, 9}})),
        face(28944, {243, 112}, plate({{"HF", {40, 24}, 10}, {"VOL", {60, 96}, 6}, {"FREQ", {180, 96}, 6}})),
    };
}

}  // namespace acpx::bitmaps
