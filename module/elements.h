// Element trees declared like a gauge's element table. Each call builds the host record
// of one element; a tree links the records (child lists, parents) and numbers them in
// depth-first pre-order, the root being 0, which is how gauges and scripts address them.
//
//   enum Lever : std::size_t { kSyst1 = 1, kSyst2 };
//   constinit ElementTree tree{chain(face(528, {0, 0}, img::face),
//                                    icon(kSyst1, 1056, {40, 58}, img::day),
//                                    icon(kSyst2, 1072, {55, 58}, hidden(img::day)))};
//
// `chain` makes each element the child of the one before it; an element's own trailing
// arguments are its children, siblings of one another. An element the code touches is
// named by an enumerator whose value is its place in the walk: a name out of place stops
// the compiler (element_name_out_of_place), and a tree with names takes only its own
// names. Declared `constinit`, a tree is laid out and linked by the compiler; nothing runs
// or is allocated at load or later.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <type_traits>

#include "module/checks.h"
#include "module/gauges.h"

namespace acpx {

// ---- Names ------------------------------------------------------------------------

struct Unnamed {};
constexpr std::size_t kUnnamed = ~std::size_t{0};

// Reached only for a name out of place; not constexpr, so that a constinit tree with a
// misplaced name does not compile.
void element_name_out_of_place(std::size_t name, std::size_t index);

// The one name type of a subtree: Unnamed when nothing in it is named.
template <class... N>
struct common_names {
    using type = Unnamed;
};
template <class A, class... R>
struct common_names<A, R...> {
    using rest = typename common_names<R...>::type;
    static_assert(std::is_same_v<A, Unnamed> || std::is_same_v<rest, Unnamed> || std::is_same_v<A, rest>,
                  "the elements of one tree are named by one enumeration");
    using type = std::conditional_t<std::is_same_v<A, Unnamed>, rest, A>;
};

template <class N>
concept ElementName = std::is_enum_v<N>;

// ---- Elements -----------------------------------------------------------------------

template <class Record, class Names, class... Children>
struct Element {
    using tree_names = typename common_names<Names, typename Children::tree_names...>::type;
    static constexpr std::size_t count = 1 + (std::size_t{0} + ... + Children::count);

    Record record;
    std::tuple<Children...> children;
    std::size_t name = kUnnamed;
    ELEMENT_HEADER* child_list[sizeof...(Children) + 1] = {};

    // The same element with `child` after its other children.
    template <class C>
    constexpr Element<Record, Names, Children..., C> adopt(const C& child) const {
        return {record, std::tuple_cat(children, std::tuple<C>{child}), name};
    }

    // Links this element's subtree and appends it to `order` in pre-order.
    constexpr void link(ELEMENT_HEADER** order, std::size_t& next) {
        if (name != kUnnamed && name != next) element_name_out_of_place(name, next);
        order[next++] = &record.header;
        std::size_t i = 0;
        std::apply(
            [&](auto&... child) {
                ((child_list[i++] = &child.record.header, child.record.header.parent = &record.header,
                  child.link(order, next)),
                 ...);
            },
            children);
        child_list[i] = nullptr;
        record.header.children = sizeof...(Children) > 0 ? child_list : nullptr;
    }
};

template <class Record, class... C>
constexpr Element<Record, Unnamed, C...> element(const Record& record, C... children) {
    return {record, {children...}};
}

// The element `e` under the name `n`.
template <ElementName N, class Record, class... C>
constexpr Element<Record, N, C...> named(N n, const Element<Record, Unnamed, C...>& e) {
    return {e.record, e.children, static_cast<std::size_t>(n)};
}

// Each element the child of the one before: chain(a, b, c) is a holding b holding c.
template <class A>
constexpr A chain(const A& a) {
    return a;
}
template <class A, class B, class... Rest>
constexpr auto chain(const A& a, const B& b, const Rest&... rest) {
    return a.adopt(chain(b, rest...));
}

constexpr ELEMENT_HEADER element_header(ELEMENT_KIND type, std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags,
                                        PIXPOINT offset = {0, 0}) {
    return ELEMENT_HEADER{type, bitmap, position, offset, nullptr, flags, nullptr, nullptr, nullptr, nullptr};
}

constexpr MODULE_VAR source(std::uint32_t token) { return MODULE_VAR{token, {0.0}, nullptr}; }

// ---- Element kinds --------------------------------------------------------------
//
// Each kind is built from its table row, with or without a leading name:
//   icon(1056, {40, 58}, img::day)            icon(kSyst1, 1056, {40, 58}, img::day)
// Kinds with many fields take a record of them written with designated initializers.

template <class... C>
constexpr auto face(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, C... children) {
    return element(ELEMENT_STATIC_IMAGE{element_header(ELEMENT_TYPE_STATIC_IMAGE, bitmap, position, flags)},
                   children...);
}
template <ElementName N, class... C>
constexpr auto face(N name, std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, C... children) {
    return named(name, face(bitmap, position, flags, children...));
}

template <class... C>
constexpr auto icon(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, C... children) {
    return element(ELEMENT_ICON{element_header(ELEMENT_TYPE_ICON, bitmap, position, flags), source(TOKEN_NONE), 1},
                   children...);
}
template <ElementName N, class... C>
constexpr auto icon(N name, std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, C... children) {
    return named(name, icon(bitmap, position, flags, children...));
}

struct NeedleSpec {
    std::uint32_t bitmap;
    PIXPOINT pivot;
    PIXPOINT centre;  // rotation centre inside the bitmap
    std::uint32_t flags;
    NEEDLE_UPDATE_CALLBACK update = nullptr;
    std::uint32_t token = TOKEN_NONE;
    const NONLINEARITY* table = nullptr;
    std::uint32_t table_size = 0;
    double max_degrees_per_update = 0.0;
};

template <class... C>
constexpr auto needle(const NeedleSpec& s, C... children) {
    return element(ELEMENT_NEEDLE{element_header(ELEMENT_TYPE_NEEDLE, s.bitmap, s.pivot, s.flags, s.centre),
                                  source(s.token), s.update, s.table, s.table_size, s.max_degrees_per_update},
                   children...);
}
template <ElementName N, class... C>
constexpr auto needle(N name, const NeedleSpec& s, C... children) {
    return named(name, needle(s, children...));
}

struct StringSpec {
    PIXPOINT position;
    PIXPOINT box;  // text box width and height
    std::uint32_t text_colour;
    std::uint32_t background_colour;
    const char* font_name;
    std::int32_t font_weight;
    std::uint32_t text_format;  // DrawText flags
    STRING_UPDATE_CALLBACK update = nullptr;
    std::array<std::uint32_t, 3> tokens = {TOKEN_NONE, TOKEN_NONE, TOKEN_NONE};
    std::uint32_t highlight_colour = 0;
    std::uint8_t char_set = 0;
    std::uint32_t max_chars = STRING_TEXT_CAPACITY - 1;
    std::uint32_t flags = 0;
};

template <class... C>
constexpr auto string(const StringSpec& s, C... children) {
    return element(ELEMENT_STRING{.header = element_header(ELEMENT_TYPE_STRING, 0, s.position, s.flags),
                                  .source = {source(s.tokens[0]), source(s.tokens[1]), source(s.tokens[2])},
                                  .update = s.update,
                                  .box = s.box,
                                  .text_colour = s.text_colour,
                                  .background_colour = s.background_colour,
                                  .highlight_colour = s.highlight_colour,
                                  .font_name = s.font_name,
                                  .font_weight = s.font_weight,
                                  .char_set = s.char_set,
                                  .text_format = s.text_format,
                                  .max_chars = s.max_chars,
                                  .text = {}},
                   children...);
}
template <ElementName N, class... C>
constexpr auto string(N name, const StringSpec& s, C... children) {
    return named(name, string(s, children...));
}

struct MovingImageSpec {
    std::uint32_t bitmap;
    std::uint32_t mask;
    PIXPOINT position;
    std::uint32_t flags;
    double x_min = 0, x_max = 0;
    MOVING_IMAGE_UPDATE_CALLBACK update_x = nullptr;
    double y_min = 0, y_max = 0;
    MOVING_IMAGE_UPDATE_CALLBACK update_y = nullptr;
    std::uint32_t token_x = TOKEN_NONE;
    std::uint32_t token_y = TOKEN_NONE;
};

template <class... C>
constexpr auto moving_image(const MovingImageSpec& s, C... children) {
    return element(
        ELEMENT_MOVING_IMAGE{.header = element_header(ELEMENT_TYPE_MOVING_IMAGE, s.bitmap, s.position, s.flags),
                             .mask_resource_id = s.mask,
                             .source_x = source(s.token_x),
                             .x_min = s.x_min,
                             .x_max = s.x_max,
                             .update_x = s.update_x,
                             .source_y = source(s.token_y),
                             .y_min = s.y_min,
                             .y_max = s.y_max,
                             .update_y = s.update_y},
        children...);
}
template <ElementName N, class... C>
constexpr auto moving_image(N name, const MovingImageSpec& s, C... children) {
    return named(name, moving_image(s, children...));
}

// A strip that only travels up and down (digit drums, levers seen edge-on): its
// horizontal value is always 1.0, its vertical one runs from 0 to `y_max`. A drum seen
// through a window names the window's bitmap as its `mask`.
inline double FSAPI no_sideways(ELEMENT_MOVING_IMAGE*) { return 1.0; }
constexpr MovingImageSpec vertical_strip(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, double y_max,
                                         MOVING_IMAGE_UPDATE_CALLBACK update_y, std::uint32_t mask = 0) {
    return MovingImageSpec{.bitmap = bitmap,
                           .mask = mask,
                           .position = position,
                           .flags = flags,
                           .x_min = 0,
                           .x_max = 1,
                           .update_x = no_sideways,
                           .y_min = 0,
                           .y_max = y_max,
                           .update_y = update_y};
}

struct SpriteSpec {
    std::uint32_t bitmap;
    PIXPOINT position;
    PIXPOINT centre;
    std::uint32_t flags;
    double scale_x = 1.0, scale_y = 1.0;  // the texture's scale
    SPRITE_UPDATE_CALLBACK update_x = nullptr;
    SPRITE_UPDATE_CALLBACK update_y = nullptr;
    SPRITE_UPDATE_CALLBACK update_angle = nullptr;
    std::uint32_t token_x = TOKEN_NONE;
    std::uint32_t token_y = TOKEN_NONE;
    std::uint32_t token_angle = TOKEN_NONE;
    // Each value's scale as the host applies it (a card turning against the heading: -1).
    double value_scale_x = 1.0, value_scale_y = 1.0, value_scale_angle = 1.0;
};

template <class... C>
constexpr auto sprite(const SpriteSpec& s, C... children) {
    return element(ELEMENT_SPRITE{.header = element_header(ELEMENT_TYPE_SPRITE, s.bitmap, s.position, s.flags),
                                  .texture_centre = s.centre,
                                  .scale_x = s.scale_x,
                                  .scale_y = s.scale_y,
                                  .source_x = source(s.token_x),
                                  .update_x = s.update_x,
                                  .source_y = source(s.token_y),
                                  .update_y = s.update_y,
                                  .source_angle = source(s.token_angle),
                                  .update_angle = s.update_angle,
                                  .value_scale_x = s.value_scale_x,
                                  .value_scale_y = s.value_scale_y,
                                  .value_scale_angle = s.value_scale_angle},
                   children...);
}
template <ElementName N, class... C>
constexpr auto sprite(N name, const SpriteSpec& s, C... children) {
    return named(name, sprite(s, children...));
}

struct SliderSpec {
    std::uint32_t bitmap;
    PIXPOINT position;
    std::uint32_t flags;
    double x_min = 0, x_max = 0;
    SLIDER_UPDATE_CALLBACK update_x = nullptr;
    double y_min = 0, y_max = 0;
    SLIDER_UPDATE_CALLBACK update_y = nullptr;
    std::uint32_t token_x = TOKEN_NONE;
    std::uint32_t token_y = TOKEN_NONE;
};

template <class... C>
constexpr auto slider(const SliderSpec& s, C... children) {
    return element(ELEMENT_SLIDER{.header = element_header(ELEMENT_TYPE_SLIDER, s.bitmap, s.position, s.flags),
                                  .source_x = source(s.token_x),
                                  .x_min = s.x_min,
                                  .x_max = s.x_max,
                                  .update_x = s.update_x,
                                  .source_y = source(s.token_y),
                                  .y_min = s.y_min,
                                  .y_max = s.y_max,
                                  .update_y = s.update_y},
                   children...);
}
template <ElementName N, class... C>
constexpr auto slider(N name, const SliderSpec& s, C... children) {
    return named(name, slider(s, children...));
}

// ---- Failure lists ------------------------------------------------------------------
//
// The host failures an element answers to: (failure key, action) pairs, ended by a pair
// whose key is 0. Most elements have none; a gauge declares a list once and gives it to
// each element that carries it:
//   constexpr auto kAttitudeFailure = failure_list({{8, 0}});
//   chain(fails(kAttitudeFailure, face(5488, {0, 0}, 0x1)), ...)
// What the host does with a failure is the host's.

template <std::size_t N>
struct FailureList {
    std::array<FAILURE_RECORD, N + 1> pairs;  // the last is the end marker
};

template <std::size_t N>
constexpr FailureList<N> failure_list(const FAILURE_RECORD (&pairs)[N]) {
    FailureList<N> list{};
    for (std::size_t i = 0; i < N; ++i) list.pairs[i] = pairs[i];
    return list;  // the marker is the zero pair the list started with
}

// The element `e` carrying `list`, which must outlive the tree (a namespace-scope constant).
template <std::size_t N, class Record, class Names, class... C>
constexpr Element<Record, Names, C...> fails(const FailureList<N>& list, Element<Record, Names, C...> e) {
    e.record.header.failures = list.pairs.data();
    return e;
}

// ---- The tree of one gauge -------------------------------------------------------

// An index that names no element: given to show_only, it hides the whole group.
constexpr std::size_t kNoElement = ~std::size_t{0} - 1;

// An element of a tree with names: one of its names, or an index worked out at run time
// (`at(i)`, checked against the tree in debug and sanitizer builds). A tree without names
// takes plain indices.
template <class Names>
struct ElementIndex {
    std::size_t value;
    constexpr ElementIndex(Names name) : value(static_cast<std::size_t>(name)) {}
    constexpr explicit ElementIndex(std::size_t index) : value(index) {}
    friend constexpr bool operator==(ElementIndex, ElementIndex) = default;
};
template <>
struct ElementIndex<Unnamed> {
    std::size_t value;
    constexpr ElementIndex(std::size_t index) : value(index) {}
    friend constexpr bool operator==(ElementIndex, ElementIndex) = default;
};

template <class Root>
class ElementTree {
public:
    using Names = typename Root::tree_names;
    using Index = ElementIndex<Names>;
    static constexpr std::size_t size = Root::count;
    static constexpr Index none{kNoElement};

    constexpr explicit ElementTree(Root root) : root_(root) {
        std::size_t next = 0;
        root_.link(order_.data(), next);
        list_[0] = &root_.record.header;
        list_[1] = nullptr;
    }
    ElementTree(const ElementTree&) = delete;
    ElementTree& operator=(const ElementTree&) = delete;

    // The element at a run-time index.
    static constexpr Index at(std::size_t index) { return Index{index}; }

    // The gauge header's element list: the root, then null.
    constexpr ELEMENT_HEADER** element_list() { return list_; }

    ELEMENT_HEADER& operator[](Index index) { return *order_[checked(index)]; }
    template <class Record>
    Record& as(Index index) {
        return *reinterpret_cast<Record*>(order_[checked(index)]);
    }

    bool shown(Index index) const { return (order_[checked(index)]->image_flags & IMAGE_HIDDEN) == 0; }
    void show(Index index, bool visible = true) {
        std::uint32_t& flags = order_[checked(index)]->image_flags;
        flags = visible ? (flags & ~IMAGE_HIDDEN) : (flags | IMAGE_HIDDEN);
    }
    void hide(Index index) { show(index, false); }
    // Shows `index` and hides the other elements of `group` (the images of one lever);
    // `none` hides them all.
    void show_only(Index index, std::initializer_list<Index> group) {
        for (Index i : group) show(i, i == index);
    }

private:
    static constexpr std::size_t checked(Index index) {
        ACPX_EXPECT(index.value < size, "element index beyond its tree");
        return index.value;
    }

    Root root_;
    std::array<ELEMENT_HEADER*, size> order_{};
    ELEMENT_HEADER* list_[2] = {};
};

}  // namespace acpx
