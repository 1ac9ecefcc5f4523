// Where the gauge table uses each bitmap number: every element's picture and every moving
// image's window mask, found by walking the gauge headers and their element trees the way
// a host does (pre-order, the root being element 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "module/gauges.h"

namespace acpx::bitmaps {

// What an element needs of a picture it names.
enum class UseKind {
    face,    // the root static image: the gauge's face
    image,   // any other static image, icon, sprite or slider
    needle,  // a needle: turned about header.offset, pointing right
    strip,   // a moving image's picture, moved under its window
    mask,    // a moving image's window mask
};

struct Use {
    const GAUGEHDR* gauge;
    std::size_t index;  // the element's place in the tree's pre-order walk
    const ELEMENT_HEADER* element;
    UseKind kind;
};

// "tarvek elec_mas_sw_k1, element 3 (icon)": how messages name a use.
std::string describe(const Use& use);

// Every bitmap number the gauges use, with its uses in gauge-table order. `gauges` is
// null-terminated, as Linkage's list is.
std::map<std::uint32_t, std::vector<Use>> collect_uses(GAUGEHDR* const* gauges);

}  // namespace acpx::bitmaps
