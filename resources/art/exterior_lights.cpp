// The exterior light switches of the overhead panel and the wiper selector: a plate for
// each switch panel with its legends, the lever pictures all of them share (up, middle,
// down), and the wiper knob with its six positions.
#include <array>
#include <cmath>
#include <string>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

namespace {

// tarvek wiper_ctrl_k1: the six positions around the knob's pivot (122,57), their
// figures a little outside the pointer's tip.
void wiper_plate(Canvas& c, const Uses&) {
    panel_plate(c);
    label(c, "WIPERS", {40, 104}, 7);
    constexpr Point pivot{122, 57};
    constexpr std::array<Point, 6> tips = {{{90, 34}, {122, 18}, {154, 33}, {161, 57}, {153, 83}, {121, 99}}};
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const double dx = tips[i].x - pivot.x, dy = tips[i].y - pivot.y;
        const double far = std::hypot(dx, dy);
        const Point at{pivot.x + dx * (far + 9) / far, pivot.y + dy * (far + 9) / far + 3};
        label(c, std::to_string(i), at, 8);
    }
    knurled_knob(c, pivot, 18);
}

}  // namespace

ACPX_ART_AREA(exterior_lights) {
    return {
        // tarvek lights_nac_k1: the switch and, below it, the lamp's window.
        face(18000, {118, 92},
             plate({{"NACELLE", {40, 20}, 7},
                    {"LIGHTS", {40, 30}, 7},
                    {"ON", {96, 34}, 6},
                    {"OFF", {96, 60}, 6},
                    {"LIT", {48, 77}, 6}})),
        // tarvek lights_taxi_k1: two switches on one light.
        face(18032, {101, 84},
             plate({{"TAXI", {50, 14}, 7},
                    {"ON", {50, 34}, 6},
                    {"OFF", {50, 60}, 6},
                    {"LH", {33, 78}, 6},
                    {"RH", {76, 78}, 6}})),
        // tarvek lights_beacon_k1
        face(17968, {135, 75}, plate({{"ANTI-COLLISION", {52, 16}, 6}, {"ON", {118, 36}, 6}, {"OFF", {118, 60}, 6}})),
        // tarvek lights_nav_k1: flashing up, off in the middle, steady down.
        face(18016, {113, 85},
             plate({{"NAV", {30, 20}, 7},
                    {"LIGHTS", {30, 30}, 7},
                    {"FLASH", {96, 16}, 5.5},
                    {"OFF", {96, 44}, 5.5},
                    {"STEADY", {96, 72}, 5.5}})),
        // tarvek lights_land_k1: the extend/retract switches above the lights switches.
        face(17984, {101, 168},
             plate({{"LANDING LIGHTS", {50, 12}, 6.5},
                    {"EXT", {50, 34}, 5.5},
                    {"RETR", {50, 80}, 5.5},
                    {"ON", {50, 108}, 5.5},
                    {"OFF", {50, 148}, 5.5},
                    {"LH", {33, 162}, 6},
                    {"RH", {76, 162}, 6}})),
        lever(18048, {12, 21}, Lever::up),
        lever(18176, {12, 15}, Lever::centre),
        lever(18192, {12, 21}, Lever::down),
        face(30528, {243, 112}, wiper_plate),
        needle_art(30512, {70, 38}),
    };
}

}  // namespace acpx::bitmaps
