// Paired equipment: engines 1 and 2, and the left and right sides of each system (pumps,
// valves, generators, radio sets 1 and 2). Engine 1 is on the left. A pair is one field
// indexed by its side, and one function serves both sides, given the side.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/checks.h"

namespace acpx {

enum class Side : std::uint8_t { left = 0, right = 1 };

constexpr Side kEngine1 = Side::left;
constexpr Side kEngine2 = Side::right;
constexpr std::array<Side, 2> kSides = {Side::left, Side::right};

constexpr std::size_t index_of(Side s) { return static_cast<std::size_t>(s); }
constexpr Side other(Side s) { return s == Side::left ? Side::right : Side::left; }
// Engine 1 or 2 for the side's engine number in a table (1-based, as the panels print it).
constexpr int engine_number(Side s) { return static_cast<int>(index_of(s)) + 1; }

// One value per side, read and written through the side only.
template <class T>
struct Pair {
    std::array<T, 2> by_side;

    constexpr T& operator[](Side s) { return by_side[checked(s)]; }
    constexpr const T& operator[](Side s) const { return by_side[checked(s)]; }
    friend constexpr bool operator==(const Pair&, const Pair&) = default;

private:
    static constexpr std::size_t checked(Side s) {
        ACPX_EXPECT(index_of(s) < 2, "side beyond its pair");
        return index_of(s);
    }
};

// Pairs of constants, written the same way as the state's pairs.
template <class T>
constexpr Pair<T> pair(T left, T right) {
    return Pair<T>{{left, right}};
}

}  // namespace acpx
