// tarvek panload, and the start-up sequence that the failures icon (tarvek
// toggle_pan_fail) runs: the start choice window ("COLD START" on the left, "EASY START"
// on the right) and the sequence that opens every window, puts the aircraft in the chosen
// configuration and closes the windows again.
// Owns: panel.startup_step, start_config, choice_highlight, choice_window_present.
// Writes, for the configuration chosen, switches of the engines, fuel, electrical,
// hydraulic, air, lights, radios and failures records (listed in update_startup).
#include "panels/startup.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "panels/windows.h"
#include "warnings/failures.h"

namespace acpx {

namespace {

// Every window a gauge of the aircraft sits in, opened while the sequence waits...
constexpr std::array<std::uint32_t, 13> kWaitingWindows = {
    window::pedestal, window::autopilot,      window::hydraulics, window::servo_controls, window::electrical,
    window::start,    window::battery,        window::upper2,     window::upper3,         window::clock,
    window::gear,     window::pressurisation, window::gps};
// ...with the failures panel while it brings the aircraft to the ready state...
constexpr std::array<std::uint32_t, 14> kReadyWindows = {
    window::pedestal,   window::autopilot, window::hydraulics, window::servo_controls,
    window::electrical, window::start,     window::battery,    window::upper2,
    window::upper3,     window::clock,     window::gear,       window::pressurisation,
    window::failures,   window::gps};
// ...and closed at the end, all but the electrical panel.
constexpr std::array<std::uint32_t, 14> kClosedAtTheEnd = {
    window::pedestal, window::autopilot, window::hydraulics, window::servo_controls,
    window::start,    window::battery,   window::upper2,     window::upper3,
    window::clock,    window::doors,     window::gear,       window::pressurisation,
    window::failures, window::gps};

// Above this radio height (metres) the aircraft was loaded in flight: it starts ready.
constexpr double kLoadedInFlight = 100;

// The host event the cold start sends (value 125).
constexpr std::uint32_t kColdStartEvent = 0x101F5;
constexpr std::uint32_t kColdStartEventValue = 125;

static_assert(kWaitingWindows.size() + kReadyWindows.size() <= KeyCommands{}.list.size(),
              "one update's window commands fit the list");

template <std::size_t N>
void add_all(KeyCommands& keys, std::uint32_t event, const std::array<std::uint32_t, N>& windows) {
    for (std::uint32_t w : windows) keys.add(event, w);
}

// While nothing is chosen: the choice window waits for a click; without one the
// configuration counts down to a cold start.
void wait_for_a_choice(Panel& panel, KeyCommands& keys) {
    add_all(keys, KEY_PANEL_WINDOW_OPEN, kWaitingWindows);
    if (panel.choice_window_present == 1) {
        if (panel.start_config == kColdStart || panel.start_config == kEasyStart)
            panel.startup_step = 1;
        else
            keys.add(KEY_PANEL_WINDOW_OPEN, window::start_choice);
        return;
    }
    if (panel.start_config == 0) {
        panel.start_config = 15;
    } else if (panel.start_config > 3) {
        --panel.start_config;
    } else {
        panel.start_config = kColdStart;
        panel.startup_step = 1;
    }
}

// Ready for flight: the failures panel's EASY START row does the rest while its window is
// open; loaded in flight, the air conditioning and the cabin are set for flight too.
void make_ready(SystemsState& s, bool in_flight, KeyCommands& keys) {
    if (s.panel.startup_step < 9)
        add_all(keys, KEY_PANEL_WINDOW_OPEN, kReadyWindows);
    else
        keys.add(KEY_PANEL_WINDOW_CLOSE, window::electrical);  // at step 9, as the aircraft has it
    if (in_flight) {
        for (Side side : kSides) {
            s.air.pack_valve[side] = 255;
            s.air.master_valve[side] = 100;
            s.air.bleed_available[side] = 1;
        }
        s.air.cabin_altitude = 0.0f;
    }
    s.airframe.nav_lights_switch = 1;
    s.airframe.beacon_switch = 1;
    s.failures.easy_start_row = 1;
}

// Cold and dark: the same set of switches as the failures panel's COLD START, and the
// host's cold start event.
void make_cold(SystemsState& s, KeyCommands& keys) {
    keys.add(kColdStartEvent, kColdStartEventValue);
    apply_cold_configuration(s);
}

}  // namespace

KeyCommands update_startup(SystemsState& s, double height) {
    KeyCommands keys;
    Panel& panel = s.panel;
    if (panel.startup_step == 0) wait_for_a_choice(panel, keys);

    if (panel.startup_step >= 1 && panel.startup_step <= 9)
        ++panel.startup_step;
    else if (panel.startup_step >= 1 && panel.startup_step != kStartupFinished)
        panel.startup_step = 10;

    if (panel.startup_step >= 1 && panel.startup_step <= 9) {
        const bool in_flight = height > kLoadedInFlight;
        if (in_flight || panel.start_config == kEasyStart)
            make_ready(s, in_flight, keys);
        else
            make_cold(s, keys);
    }

    if (panel.startup_step == 10) {
        add_all(keys, KEY_PANEL_WINDOW_CLOSE, kClosedAtTheEnd);
        if (panel.choice_window_present == 1) keys.add(KEY_PANEL_WINDOW_CLOSE, window::start_choice);
        panel.startup_step = kStartupFinished;
    }
    return keys;
}

void run_startup_sequence() {
    if (g_state.panel.startup_step == kStartupFinished) return;
    const KeyCommands keys = update_startup(g_state, token<614>());
    for (std::size_t i = 0; i < keys.count; ++i) send_key_event(keys.list[i].event, keys.list[i].value);
}

namespace {

// ---- tarvek panload: the start choice -------------------------------------------------------

enum Choice : std::size_t { kColdHighlight = 1, kEasyHighlight };

constinit ElementTree choice_tree{face(31008, {0, 0}, img::marker,  //
                                       icon(kColdHighlight, 31024, {72, 43}, hidden(img::marker)),
                                       icon(kEasyHighlight, 31040, {309, 43}, hidden(img::marker)))};

template <std::uint8_t Half>
void choice_half(std::uint32_t event) {
    Panel& panel = g_state.panel;
    if ((event & MOUSE_MOVE) != 0) panel.choice_highlight = Half;
    if ((event & MOUSE_LEFTSINGLE) != 0) {
        panel.start_config = Half == 1 ? kColdStart : kEasyStart;
        send_key_event(KEY_PANEL_WINDOW_CLOSE, window::start_choice);
        panel.choice_highlight = 0;
    }
}

void no_half() { g_state.panel.choice_highlight = 0; }

constinit auto choice_areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 45, 270, 199}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<choice_half<1>>),
             area({270, 45, 269, 199}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<choice_half<2>>),
             area({0, 0, 539, 45}, CURSOR_NONE, CLICK_MOVE, on_click<no_half>),
             area({0, 244, 539, 33}, CURSOR_NONE, CLICK_MOVE, on_click<no_half>));

void choice_update() {
    g_state.panel.choice_window_present = 1;
    choice_tree.show(kColdHighlight, g_state.panel.choice_highlight == 1);
    choice_tree.show(kEasyHighlight, g_state.panel.choice_highlight == 2);
}

}  // namespace

GAUGEHDR gauge_panload =
    gauge_header("tarvek panload", choice_tree.element_list(), 539, choice_areas.data(), on_pre_update<choice_update>);

}  // namespace acpx
