// The view kit: what a gauge's update does to its pictures, written once. Image flags by
// role; the picture of a switch position, by day or by night, from a table indexed by the
// position; a lamp lit or dark, by day or by night; night pictures over the day ones.
// Gauges say which of these they use; none draws its pictures another way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "module/elements.h"
#include "module/state.h"

namespace acpx {

// ---- Image flags -------------------------------------------------------------------

// The host's drawing options as the panels use them; a picture is declared shown, or
// hidden (IMAGE_HIDDEN) until its gauge shows it.
namespace img {
constexpr std::uint32_t plate = 0x1;     // panel faces drawn as they are
constexpr std::uint32_t face = 0x4001;   // gauge faces
constexpr std::uint32_t day = 0x3;       // levers, lamps, needles and dials by day
constexpr std::uint32_t layer = 0x4003;  // contactors, indicators and icons over a face
constexpr std::uint32_t night = 0x7;     // night pictures, drawn bright
constexpr std::uint32_t guard = 0x2;     // a switch guard and the plate it is fixed to
constexpr std::uint32_t marker = 0x6;    // a bright picture with no backing of its own
}  // namespace img

constexpr std::uint32_t hidden(std::uint32_t flags) { return flags | IMAGE_HIDDEN; }

// ---- Day and night -----------------------------------------------------------------

inline bool night_lighting() { return g_state.panel.night_lighting == 1; }

// The two pictures of one switch position or lamp: names of the gauge's tree (or plain
// indices in a tree without names).
template <class Index>
struct DayNight {
    Index day, night;
};

// Night images drawn over the day ones: shown while the night lighting is on.
template <class Tree>
void show_night_images(Tree& tree, std::initializer_list<typename Tree::Index> night_images) {
    const bool night = night_lighting();
    for (auto i : night_images) tree.show(i, night);
}

// A switch's pictures, one per position value (`pictures[position]`): the picture of
// `position` is shown and every other picture of the switch hidden. A position beyond the
// table shows no picture at all.
template <class Tree, class Index, std::size_t N>
void show_switch(Tree& tree, std::size_t position, const std::array<Index, N>& pictures) {
    for (std::size_t p = 0; p < N; ++p) tree.show(pictures[p], p == position);
}

// The same by day or by night: only the picture of the position in the lighting given.
template <class Tree, class Index, std::size_t N>
void show_switch(Tree& tree, std::size_t position, bool night, const std::array<DayNight<Index>, N>& pictures) {
    for (std::size_t p = 0; p < N; ++p) {
        tree.show(pictures[p].day, !night && p == position);
        tree.show(pictures[p].night, night && p == position);
    }
}

// A lamp with a picture for each lighting (day and night, or bright and dim): dark, both
// hidden; lit, the one for `second` shown.
template <class Tree, class Index>
void show_lamp(Tree& tree, bool lit, bool second, DayNight<Index> pictures) {
    tree.show(pictures.day, lit && !second);
    tree.show(pictures.night, lit && second);
}

}  // namespace acpx
