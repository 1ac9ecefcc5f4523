// How a picture is described: once, by its bitmap number, in the art file of its panel
// area (resources/art/). A description gives the picture's size where the element
// records do not imply it, and how it is drawn with the shared drawing of draw.h.
//
//   face(848, 140, ...)         a gauge face 140 high, as wide as its gauge's default width
//   picture(1056, {24, 30}, ..) any other picture, of the size given
//   needle_art(1888)            a needle as long as its dial needs, turned about the
//                               rotation centre its record gives
//   drum(13632, {15, 242}, 22)  a digit drum with a 22-pixel window, one digit a step of
//                               its moving image's vertical range
//   mask_art(28785, {12, 20})   the window a drum is read through
//   night(10496, 10368)         the lit version of picture 10368, of the same size
//
// A drawing may read the gauge table: a dial face finds its needle's table through
// needle_of(), so that its scale stands where the needle points.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module/gauges.h"
#include "resources/bitmapgen/canvas.h"
#include "resources/bitmapgen/draw.h"
#include "resources/bitmapgen/uses.h"

namespace acpx::bitmaps {

using Uses = std::vector<Use>;
using Draw = std::function<void(Canvas&, const Uses&)>;

struct Art {
    std::uint32_t number = 0;
    Size size;                 // {0, h}: a face as wide as its gauge; {0, 0}: a needle sized from its dial
    Draw draw;                 // null for a night picture
    std::uint32_t lights = 0;  // a night picture: the day picture it is the lit version of
    int window = 0;            // a digit drum: the height of the window it is read through
};

inline Art face(std::uint32_t number, int height, Draw draw) { return {number, {0, height}, std::move(draw)}; }
inline Art face(std::uint32_t number, Size size, Draw draw) { return {number, size, std::move(draw)}; }
inline Art picture(std::uint32_t number, Size size, Draw draw) { return {number, size, std::move(draw)}; }
inline Art night(std::uint32_t number, std::uint32_t day) { return {number, {}, nullptr, day}; }
Art needle_art(std::uint32_t number, Size size = {});
Art drum(std::uint32_t number, Size size, int window);
// A drum of other glyphs than the digits in turn, in the order its value steps through them.
Art drum(std::uint32_t number, Size size, int window, std::vector<std::string> glyphs);
// A moving image's window: a mask of the window's size, opaque all over or in its disc.
Art mask_art(std::uint32_t number, Size size, bool round = false);

// The needle of bitmap `bitmap` (the `which`-th of them, in tree order) in the gauge of a
// picture's first use, and where the picture sits in that gauge: what a dial face draws
// its scale from. Throws when the gauge has no such needle.
Scale needle_of(const Uses& uses, std::uint32_t bitmap, int which = 0);

// ---- Shorthands for the art files --------------------------------------------------------

// A painted label: its text, where its baseline's centre (or end) lies, its size.
struct Text {
    std::string text;
    Point at;
    double size = 7;
    Align align = Align::centre;
};
// A panel plate with its painted labels.
Draw plate(std::vector<Text> texts, bool screws = true);
// A round instrument face whose scale stands where needle `needle` points: a figure at
// each point of its table (value / divisor), `minor` divisions between two points, and
// the dial's own labels.
struct DialSpec {
    std::uint32_t needle;
    double divisor = 1;
    int minor = 5;
    std::vector<Text> texts = {};
    double figure_size = 9;
};
Draw dial(DialSpec described);
inline Art lever(std::uint32_t number, Size size, Lever position) {
    return picture(number, size, [position](Canvas& c, const Uses&) { toggle(c, position); });
}
inline Art lamp_art(std::uint32_t number, Size size, Role role, Glow glow = Glow::lit) {
    return picture(number, size, [role, glow](Canvas& c, const Uses&) { lamp(c, role, glow); });
}
inline Art legend_art(std::uint32_t number, Size size, Role role, Glow glow, std::string text) {
    return picture(number, size, [=](Canvas& c, const Uses&) { legend_lamp(c, role, glow, text); });
}

// The art of every panel area, one file each in resources/art/, which the build finds by
// itself. A file describes its area once and registers it:
//   ACPX_ART_AREA(electrical) { return {face(848, 140, ...), ...}; }
struct ArtArea {
    ArtArea(const char* name, std::vector<Art> (*describe)());
};
#define ACPX_ART_AREA(name)                                  \
    std::vector<Art> name##_art();                           \
    static const ArtArea name##_art_area{#name, name##_art}; \
    std::vector<Art> name##_art()

// Every registered area's art, areas in the order of their names.
std::vector<Art> all_art();

}  // namespace acpx::bitmaps
