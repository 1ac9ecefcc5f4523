// The cockpit's panel windows and the window commands the icons send: each window's
// number, and the gear and doors windows' ground cycle, which the gear/doors icon and the
// cockpit overview share.
#pragma once

#include <array>
#include <cstdint>

#include "panels/state.h"

namespace acpx {

namespace window {
constexpr std::uint32_t pedestal = 10040;
constexpr std::uint32_t autopilot = 10050;
constexpr std::uint32_t hydraulics = 10060;
constexpr std::uint32_t servo_controls = 10070;
constexpr std::uint32_t electrical = 10080;
constexpr std::uint32_t start = 10090;
constexpr std::uint32_t battery = 10100;
constexpr std::uint32_t upper2 = 10110;
constexpr std::uint32_t upper3 = 10120;
constexpr std::uint32_t clock = 10130;
constexpr std::uint32_t doors = 10140;
constexpr std::uint32_t gear = 10150;
constexpr std::uint32_t pressurisation = 10160;
constexpr std::uint32_t failures = 10170;
constexpr std::uint32_t gps = 10180;
constexpr std::uint32_t overview = 10510;
constexpr std::uint32_t start_choice = 10520;
}  // namespace window

// A window command: the key event (toggle, open or close) and the window.
struct WindowCommand {
    std::uint32_t event = 0;  // 0: none
    std::uint32_t window = 0;
};
using WindowCommands = std::array<WindowCommand, 2>;

// A click on the gear/doors icon. On the ground it steps the cycle: the doors window
// alone, then the gear window alone, then neither; in flight the doors window closes and
// the gear window toggles, and the cycle stays where it is.
WindowCommands gear_doors_cycle(Panel& panel, bool on_ground);

// Sends the commands (in order; none for an empty one).
void send_window_commands(const WindowCommands& commands);

// The ATC toggle (its gauge, and the overview's ATC icon): the host's ATC window shown
// or hidden, as panel.atc_window_open says it last was.
void toggle_atc_window();

}  // namespace acpx
