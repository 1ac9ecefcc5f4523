/*
 * Walks each gauge's element tree and files every picture reference under its bitmap number.
 * collect_uses starts the walk at each root, and walk classifies the element, records its picture
 * and any mask, then descends. Lists grow in gauge-table order, so the front entry is the first
 * use met, and a number gets an entry only together with a use, so no list is empty.
 */
#include "resources/bitmapgen/uses.h"

namespace acpx::bitmaps {

namespace {

const char* kind_name(ELEMENT_KIND kind) {
    switch (kind) {
        case ELEMENT_TYPE_STATIC_IMAGE:
            return "static image";
        case ELEMENT_TYPE_ICON:
            return "icon";
        case ELEMENT_TYPE_NEEDLE:
            return "needle";
        case ELEMENT_TYPE_STRING:
            return "string";
        case ELEMENT_TYPE_MOVING_IMAGE:
            return "moving image";
        case ELEMENT_TYPE_SPRITE:
            return "sprite";
        case ELEMENT_TYPE_SLIDER:
            return "slider";
    }
    return "element";
}

void walk(const GAUGEHDR* gauge, const ELEMENT_HEADER* element, std::size_t& index,
          std::map<std::uint32_t, std::vector<Use>>& uses) {
    // The index is shared by reference across the whole gauge: a root with children A and C, where
    // A has child B, numbers them 0, 1, 2, 3.
    const std::size_t here = index++;
    UseKind kind = UseKind::image;
    if (here == 0) {
        kind = UseKind::face;
    } else if (element->type == ELEMENT_TYPE_NEEDLE) {
        kind = UseKind::needle;
    } else if (element->type == ELEMENT_TYPE_MOVING_IMAGE) {
        kind = UseKind::strip;
    }
    // A zero number means no picture, yet the element has still taken its index.
    if (element->resource_id != 0) uses[element->resource_id].push_back({gauge, here, element, kind});
    if (element->type == ELEMENT_TYPE_MOVING_IMAGE) {
        const auto* moving = reinterpret_cast<const ELEMENT_MOVING_IMAGE*>(element);
        if (moving->mask_resource_id != 0)
            uses[moving->mask_resource_id].push_back({gauge, here, element, UseKind::mask});
    }
    if (element->children == nullptr) return;
    for (ELEMENT_HEADER* const* child = element->children; *child != nullptr; ++child) walk(gauge, *child, index, uses);
}

}  // namespace

std::string describe(const Use& use) {
    std::string text = use.gauge->name ? use.gauge->name : "(unnamed gauge)";
    text += ", element " + std::to_string(use.index) + " (" + kind_name(use.element->type);
    if (use.kind == UseKind::mask) text += " mask";
    return text + ")";
}

std::map<std::uint32_t, std::vector<Use>> collect_uses(GAUGEHDR* const* gauges) {
    std::map<std::uint32_t, std::vector<Use>> uses;
    for (; *gauges != nullptr; ++gauges) {
        const GAUGEHDR* gauge = *gauges;
        if (gauge->elements == nullptr) continue;
        // Restarts for each gauge but not for each root, so only the first root can be the face.
        std::size_t index = 0;
        for (ELEMENT_HEADER* const* root = gauge->elements; *root != nullptr; ++root) walk(gauge, *root, index, uses);
    }
    return uses;
}

}  // namespace acpx::bitmaps
