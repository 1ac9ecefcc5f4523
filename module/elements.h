// Element trees declared as nested calls that read like a gauge's element table:
//
//   constinit ElementTree tree{face(528, {0, 0}, 0x4001,
//                         icon(1056, {40, 58}, 0x3),
//                         icon(1072, {55, 58}, 0x40000003))};
//
// Each call builds the host record of one element and owns its children; the tree links
// the records (child lists, parents) and numbers them in depth-first pre-order, the root
// being 0, which is how gauges and scripts address them. Declared `constinit`, a tree is
// laid out and linked by the compiler; nothing runs or is allocated at load or later.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <tuple>

#include "module/gauges.h"

namespace acpx {

template <class Record, class... Children>
struct Element {
    Record record;
    std::tuple<Children...> children;
    ELEMENT_HEADER* child_list[sizeof...(Children) + 1] = {};

    static constexpr std::size_t count = 1 + (std::size_t{0} + ... + Children::count);

    // Links this element's subtree and appends it to `order` in pre-order.
    constexpr void link(ELEMENT_HEADER** order, std::size_t& next) {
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

constexpr ELEMENT_HEADER element_header(ELEMENT_KIND type, std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags,
                                        PIXPOINT offset = {0, 0}) {
    return ELEMENT_HEADER{type, bitmap, position, offset, nullptr, flags, nullptr, nullptr, nullptr, nullptr};
}

constexpr MODULE_VAR source(std::uint32_t token) { return MODULE_VAR{token, {0.0}, nullptr}; }

// ---- Element kinds --------------------------------------------------------------

template <class... C>
constexpr auto face(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, C... children) {
    return Element<ELEMENT_STATIC_IMAGE, C...>{{element_header(ELEMENT_TYPE_STATIC_IMAGE, bitmap, position, flags)},
                                               {children...}};
}

template <class... C>
constexpr auto icon(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, C... children) {
    return Element<ELEMENT_ICON, C...>{
        {element_header(ELEMENT_TYPE_ICON, bitmap, position, flags), source(TOKEN_NONE), 1}, {children...}};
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
    return Element<ELEMENT_NEEDLE, C...>{{element_header(ELEMENT_TYPE_NEEDLE, s.bitmap, s.pivot, s.flags, s.centre),
                                          source(s.token), s.update, s.table, s.table_size, s.max_degrees_per_update},
                                         {children...}};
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
    return Element<ELEMENT_STRING, C...>{{element_header(ELEMENT_TYPE_STRING, 0, s.position, s.flags),
                                          {source(s.tokens[0]), source(s.tokens[1]), source(s.tokens[2])},
                                          s.update,
                                          s.box,
                                          s.text_colour,
                                          s.background_colour,
                                          s.highlight_colour,
                                          s.font_name,
                                          s.font_weight,
                                          s.char_set,
                                          s.text_format,
                                          s.max_chars,
                                          {}},
                                         {children...}};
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
    return Element<ELEMENT_MOVING_IMAGE, C...>{
        {element_header(ELEMENT_TYPE_MOVING_IMAGE, s.bitmap, s.position, s.flags), s.mask, source(s.token_x), s.x_min,
         s.x_max, s.update_x, source(s.token_y), s.y_min, s.y_max, s.update_y},
        {children...}};
}

// A strip that only travels up and down (digit drums, levers seen edge-on): its
// horizontal value is always 1.0, its vertical one runs from 0 to `y_max`.
inline double FSAPI no_sideways(ELEMENT_MOVING_IMAGE*) { return 1.0; }
constexpr MovingImageSpec vertical_strip(std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags, double y_max,
                                         MOVING_IMAGE_UPDATE_CALLBACK update_y) {
    return MovingImageSpec{.bitmap = bitmap,
                           .mask = 0,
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
    double scale_x = 1.0, scale_y = 1.0;
    SPRITE_UPDATE_CALLBACK update_x = nullptr;
    SPRITE_UPDATE_CALLBACK update_y = nullptr;
    SPRITE_UPDATE_CALLBACK update_angle = nullptr;
    std::uint32_t token_x = TOKEN_NONE;
    std::uint32_t token_y = TOKEN_NONE;
    std::uint32_t token_angle = TOKEN_NONE;
};

template <class... C>
constexpr auto sprite(const SpriteSpec& s, C... children) {
    return Element<ELEMENT_SPRITE, C...>{
        {element_header(ELEMENT_TYPE_SPRITE, s.bitmap, s.position, s.flags), s.centre, s.scale_x, s.scale_y,
         source(s.token_x), s.update_x, source(s.token_y), s.update_y, source(s.token_angle), s.update_angle},
        {children...}};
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
    return Element<ELEMENT_SLIDER, C...>{
        {element_header(ELEMENT_TYPE_SLIDER, s.bitmap, s.position, s.flags), source(s.token_x), s.x_min, s.x_max,
         s.update_x, source(s.token_y), s.y_min, s.y_max, s.update_y},
        {children...}};
}

// ---- The tree of one gauge -------------------------------------------------------

// An index that names no element: given to show_only, it hides the whole group.
constexpr std::size_t kNoElement = ~std::size_t{0};

template <class Root>
class ElementTree {
public:
    static constexpr std::size_t size = Root::count;

    constexpr explicit ElementTree(Root root) : root_(root) {
        std::size_t next = 0;
        root_.link(order_.data(), next);
        list_[0] = &root_.record.header;
        list_[1] = nullptr;
    }
    ElementTree(const ElementTree&) = delete;
    ElementTree& operator=(const ElementTree&) = delete;

    // The gauge header's element list: the root, then null.
    constexpr ELEMENT_HEADER** element_list() { return list_; }

    // Element by pre-order index (root 0).
    ELEMENT_HEADER& operator[](std::size_t index) { return *order_[index]; }
    template <class Record>
    Record& as(std::size_t index) {
        return *reinterpret_cast<Record*>(order_[index]);
    }

    bool shown(std::size_t index) const { return (order_[index]->image_flags & IMAGE_HIDDEN) == 0; }
    void show(std::size_t index, bool visible = true) {
        std::uint32_t& flags = order_[index]->image_flags;
        flags = visible ? (flags & ~IMAGE_HIDDEN) : (flags | IMAGE_HIDDEN);
    }
    void hide(std::size_t index) { show(index, false); }
    // Shows `index` and hides the other elements of `group` (the images of one lever).
    void show_only(std::size_t index, std::initializer_list<std::size_t> group) {
        for (std::size_t i : group) show(i, i == index);
    }

private:
    Root root_;
    std::array<ELEMENT_HEADER*, size> order_{};
    ELEMENT_HEADER* list_[2] = {};
};

}  // namespace acpx
