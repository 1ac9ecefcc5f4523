// The switch patterns every panel uses, written once: switches that click only when they
// move, knobs stepped by two areas, and hold-to-press buttons run down by updates.
#pragma once

#include <cstdint>
#include <type_traits>

#include "module/side.h"
#include "module/state.h"
#include "sound/player.h"

namespace acpx {

// Member pointer of a SystemsState sub-record -> that field of g_state.
template <class Record>
Record& record();
#define ACPX_RECORD_ACCESS(Type, name, fields) \
    template <>                                \
    inline Type& record<Type>() {              \
        return g_state.name;                   \
    }
ACPX_SUBSYSTEMS(ACPX_RECORD_ACCESS)
#undef ACPX_RECORD_ACCESS

template <class M, class R>
R record_of(M R::*);

template <auto Member>
auto& field() {
    using Record = decltype(record_of(Member));
    return record<Record>().*Member;
}

// Moves a switch to `position`. Plays "CLICK" and stores it only when it differs;
// returns whether the switch moved.
template <class T, class V>
bool move_switch(T& switch_field, V position) {
    const T target = static_cast<T>(position);
    if (switch_field == target) return false;
    play_once(SoundId::click);
    switch_field = target;
    return true;
}

// A knob stepped by two areas (left area down, right area up) that stops at its ends;
// clicks on each step unless `click` is false. Returns whether it moved.
template <class T>
bool step_knob(T& knob, int direction, T lowest, T highest, bool click = true) {
    if (direction < 0 ? knob <= lowest : knob >= highest) return false;
    knob = static_cast<T>(direction < 0 ? knob - 1 : knob + 1);
    if (click) play_once(SoundId::click);
    return true;
}

// Hold-to-press button counter, given the mouse event: a click sets it to 10 when it is 0; the click and every
// repeat while held add 2 while it is between 1 and 10; each update takes 1 off. The
// button counts as pressed while the counter is above 0, so one click holds 12 updates.
// A few switches add a larger `step`.
inline void press_hold_button(std::uint8_t& counter, std::uint32_t event, std::uint8_t step = 2) {
    if ((event & MOUSE_LEFTSINGLE) != 0 && counter == 0) counter = 10;
    if (counter >= 1 && counter <= 10) counter = static_cast<std::uint8_t>(counter + step);
}
inline void run_down_hold_button(std::uint8_t& counter) {
    if (counter > 0) --counter;
}
inline bool hold_button_pressed(std::uint8_t counter) { return counter > 0; }

// Mouse callback of a switch position area: move the switch `Member` to `Position`.
template <auto Member, auto Position>
std::int32_t FSAPI switch_to(PIXPOINT*, std::uint32_t) {
    move_switch(field<Member>(), Position);
    return 0;
}

// The same for one side of a pair of switches: `Member` is the pair, `S` the side.
template <auto Member, Side S, auto Position>
std::int32_t FSAPI switch_to(PIXPOINT*, std::uint32_t) {
    move_switch(field<Member>()[S], Position);
    return 0;
}

// The same for the silent selectors (the flight-director selector, the radio knobs and
// levers): the position is stored, no sound. A paired field takes the side.
template <auto Member, auto Position>
std::int32_t FSAPI set_to(PIXPOINT*, std::uint32_t) {
    auto& f = field<Member>();
    f = static_cast<std::remove_reference_t<decltype(f)>>(Position);
    return 0;
}
template <auto Member, Side S, auto Position>
std::int32_t FSAPI set_to(PIXPOINT*, std::uint32_t) {
    auto& f = field<Member>()[S];
    f = static_cast<std::remove_reference_t<decltype(f)>>(Position);
    return 0;
}

// Mouse callback of a hold-to-press button (an area taking the click and its repeats) on
// the counter `Member`.
template <auto Member>
std::int32_t FSAPI hold_to_press(PIXPOINT*, std::uint32_t event) {
    press_hold_button(field<Member>(), event);
    return 0;
}

}  // namespace acpx
