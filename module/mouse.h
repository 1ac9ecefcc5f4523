// Mouse-area lists declared in the host's order: a parent, an optional tooltip, the child
// areas, then the end-parent record and the end of the list.
//
//   constinit auto areas = areas_of(parent({0, 0, 0, 0}),
//                               area({14, 43, 45, 37}, CURSOR_HAND, MOUSE_LEFTSINGLE, on_syst1),
//                               area({59, 43, 45, 37}, CURSOR_HAND, MOUSE_LEFTSINGLE, on_syst2));
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/gauges.h"
#include "module/host.h"
#include "module/state.h"

namespace acpx {

// Click kinds used by the gauges.
constexpr std::uint32_t CLICK_LEFT = MOUSE_LEFTSINGLE;
constexpr std::uint32_t CLICK_LEFT_REPEAT = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;
constexpr std::uint32_t CLICK_MOVE = MOUSE_MOVE;
constexpr std::uint32_t CLICK_LEFT_OR_MOVE = MOUSE_LEFTSINGLE | MOUSE_MOVE;
constexpr std::uint32_t CLICK_ANY_OR_MOVE = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE | MOUSE_MOVE;

constexpr MOUSERECT parent(PIXBOX box, std::int32_t cursor = CURSOR_NONE, std::uint32_t help_id = 0) {
    return MOUSERECT{MOUSE_RECT_PARENT, box, cursor, help_id, 0, nullptr, nullptr};
}

constexpr MOUSERECT tooltip(const char* text) {
    return MOUSERECT{MOUSE_RECT_TOOLTIP, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, nullptr, text};
}

constexpr MOUSERECT area(PIXBOX box, std::int32_t cursor, std::uint32_t kinds, MOUSE_FUNCTION callback) {
    return MOUSERECT{MOUSE_RECT_CHILD, box, cursor, 0, kinds, callback, nullptr};
}

template <std::size_t N>
using MouseAreas = std::array<MOUSERECT, N>;

template <class... Rest>
constexpr auto areas_of(const MOUSERECT& head, const Rest&... rest) {
    return MouseAreas<sizeof...(Rest) + 3>{
        head, rest..., MOUSERECT{MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, nullptr, nullptr},
        MOUSERECT{MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, nullptr, nullptr}};
}

// ---- Mouse callbacks made from a function of no arguments -------------------------

// The host calls mouse callbacks with the pointer and the event; most areas only act.
template <void (*Action)()>
std::int32_t FSAPI on_click(PIXPOINT*, std::uint32_t) {
    Action();
    return 0;
}

// An area that sends the host's key event `Event` (value 0) on every call, whatever the
// state: a tuning knob's half, a code wheel's arrow.
template <std::uint32_t Event>
std::int32_t FSAPI send_event(PIXPOINT*, std::uint32_t) {
    send_key_event(Event);
    return 0;
}

// Areas that react differently to the kinds of event they accept.
template <void (*Action)(std::uint32_t event)>
std::int32_t FSAPI on_event(PIXPOINT*, std::uint32_t event) {
    Action(event);
    return 0;
}

}  // namespace acpx
