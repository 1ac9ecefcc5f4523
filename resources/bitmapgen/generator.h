// The bitmap generator's work, apart from its command line: matching the numbers the
// gauge table uses with their descriptions, drawing them, and checking pictures on disk
// against what the elements need.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "resources/bitmapgen/art.h"

namespace acpx::bitmaps {

// One picture to draw: its description, its size and look, and the description whose
// drawing it uses (a night picture draws its day picture, lit).
struct Planned {
    const Art* art;
    const Art* drawing;
    Size size;
    Look look;
};

struct Plan {
    std::map<std::uint32_t, Planned> pictures;
    std::vector<std::string> errors;  // each names the gauge, the element and the number
};

// What to draw for every number in `uses`. A number with no description, two
// descriptions for one number, a face used by gauges of different widths or a night
// picture without its day picture is an error.
Plan plan(const std::map<std::uint32_t, Uses>& uses, const std::vector<Art>& art);

// The picture of one planned number, as a BMP file's bytes.
std::vector<std::uint8_t> draw(const Planned& p, const Uses& uses);

// The sizes the elements need, checked on the pictures in `dir` (NUMBER.bmp): each
// present and readable, not empty, a face as wide as its gauge unless its description
// gives its size, a needle's rotation centre on its picture's line (and inside it unless
// the needle starts beyond its pivot), a drum long enough for its steps, a mask no larger
// than its moving image, a night picture as large as its day picture; and no picture
// there that no element uses. Returns the faults found.
std::vector<std::string> verify(const std::string& dir, const std::map<std::uint32_t, Uses>& uses,
                                const std::vector<Art>& art);

}  // namespace acpx::bitmaps
