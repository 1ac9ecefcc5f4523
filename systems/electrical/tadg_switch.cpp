// tarvek tadg_sw_k1: "TADG IIS POWER SUPPLY", the gyro platform's power switch under a red
// guard, with its power-off lamp. The guard must be lifted before the switch can be put
// OFF; closing it puts the switch back ON. While supplied, the platform is kept within
// its bounds on the host.
// Owns: elec.tadg_switch, tadg_guard_open (and, through ac_network.cpp, tadg_powered).
// Reads: elec.dc_bus_powered, ac_instr1_powered, ac_instr2_powered; token 85.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/electrical/ac_network.h"

namespace acpx {

namespace {

enum : std::size_t { kGuardOpen = 1, kSwitchOff, kSwitchOn, kGuardClosed, kPowerOffLamp };

// clang-format off
constinit ElementTree tree{face(2416, {0, 0}, 0x2,
    icon(4128, {0, 74}, 0x40000002,   // guard lifted
    icon(4096, {27, 53}, 0x40000003,  // switch down, OFF
    icon(4112, {32, 38}, 0x40000003,  // switch up, ON
    icon(2432, {0, 0}, 0x40000002,    // guard closed over the switch
    icon(512, {29, 136}, 0x40000007))))))};  // power-off lamp (red)
// clang-format on

// Lower area: lifts a closed guard; under a lifted guard, puts the switch OFF.
void press_down() {
    Elec& e = g_state.elec;
    if (e.tadg_guard_open == 0) {
        e.tadg_guard_open = 1;
    } else {
        move_switch(e.tadg_switch, 0);
    }
}

// Upper area: puts the switch back ON as the guard comes down on it, and swings the guard.
void press_up() {
    Elec& e = g_state.elec;
    if (e.tadg_switch == 0) {
        move_switch(e.tadg_switch, 1);
        play_once(SoundId::guard);
    }
    e.tadg_guard_open = e.tadg_guard_open == 0 ? 1 : 0;
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({11, 55, 43, 38}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<press_down>),
             area({16, 17, 43, 38}, CURSOR_UPARROW, CLICK_LEFT, on_click<press_up>));

void update() {
    SystemsState& s = g_state;
    const Elec& e = s.elec;
    tree.show_only(e.tadg_guard_open == 1 ? kGuardOpen : kGuardClosed, {kGuardOpen, kGuardClosed});
    tree.show_only(e.tadg_switch == 0 ? kSwitchOff : kSwitchOn, {kSwitchOff, kSwitchOn});

    update_gyro_platform_supply(s);
    tree.show(kPowerOffLamp, gyro_platform_power_off_lamp(s));
    hold_gyro_platform(s);
}

}  // namespace

GAUGEHDR gauge_tadg_sw_k1 =
    gauge_header("tarvek tadg_sw_k1", tree.element_list(), 97, areas.data(), on_pre_update<update>);

}  // namespace acpx
