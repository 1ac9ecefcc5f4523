// The window commands shared by the icons and the cockpit overview.
// Owns: panel.gear_doors_cycle (with the gear indicator, which sets it to 2 when it
// opens the gear window itself), panel.atc_window_open.
#include "panels/windows.h"

#include "module/host.h"
#include "module/state.h"

namespace acpx {

namespace {
// The host's ATC window (value 0).
constexpr std::uint32_t kAtcWindowShow = 0x103D1;
constexpr std::uint32_t kAtcWindowHide = 0x103D2;
}  // namespace

WindowCommands gear_doors_cycle(Panel& panel, bool on_ground) {
    if (!on_ground) return {{{KEY_PANEL_WINDOW_CLOSE, window::doors}, {KEY_PANEL_WINDOW_TOGGLE, window::gear}}};
    switch (panel.gear_doors_cycle) {
        case 0:
            panel.gear_doors_cycle = 1;
            return {{{KEY_PANEL_WINDOW_OPEN, window::doors}, {KEY_PANEL_WINDOW_CLOSE, window::gear}}};
        case 1:
            panel.gear_doors_cycle = 2;
            return {{{KEY_PANEL_WINDOW_CLOSE, window::doors}, {KEY_PANEL_WINDOW_OPEN, window::gear}}};
        case 2:
            panel.gear_doors_cycle = 0;
            return {{{KEY_PANEL_WINDOW_CLOSE, window::doors}, {KEY_PANEL_WINDOW_CLOSE, window::gear}}};
        default:
            return {};  // a cycle value the icons never write: nothing
    }
}

void send_window_commands(const WindowCommands& commands) {
    for (const WindowCommand& c : commands)
        if (c.event != 0) send_key_event(c.event, c.window);
}

void toggle_atc_window() {
    Panel& panel = g_state.panel;
    if (panel.atc_window_open == 1) {
        send_key_event(kAtcWindowHide);
        panel.atc_window_open = 0;
    } else {
        send_key_event(kAtcWindowShow);
        panel.atc_window_open = 1;
    }
}

}  // namespace acpx
