// tarvek tadg_sw_k1: "TADG IIS POWER SUPPLY", the gyro platform's power switch under a red
// guard, with its power-off lamp. The guard must be lifted before the switch can be put
// OFF; closing it puts the switch back ON. While supplied, the platform is kept within
// its bounds on the host.
// Owns: elec.tadg_switch, tadg_guard_open (and, through ac_network.cpp, tadg_powered).
// Reads: elec.dc_bus_powered, ac_instr1_powered, ac_instr2_powered; token 85.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/electrical/ac_network.h"

namespace acpx {

namespace {

enum Tadg : std::size_t { kGuardOpen = 1, kSwitchOff, kSwitchOn, kGuardClosed, kPowerOffLamp };

constinit ElementTree tree{chain(face(2416, {0, 0}, img::guard),                        //
                                 icon(kGuardOpen, 4128, {0, 74}, hidden(img::guard)),   // guard lifted
                                 icon(kSwitchOff, 4096, {27, 53}, hidden(img::day)),    // switch down, OFF
                                 icon(kSwitchOn, 4112, {32, 38}, hidden(img::day)),     // switch up, ON
                                 icon(kGuardClosed, 2432, {0, 0}, hidden(img::guard)),  // guard closed over the switch
                                 icon(kPowerOffLamp, 512, {29, 136}, hidden(img::night)))};  // power-off lamp (red)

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

// The guard shows closed for any value but 1, the switch ON for any position but 0.
void update() {
    Elec& e = g_state.elec;
    tree.show_only(e.tadg_guard_open == 1 ? kGuardOpen : kGuardClosed, {kGuardOpen, kGuardClosed});
    tree.show_only(e.tadg_switch == 0 ? kSwitchOff : kSwitchOn, {kSwitchOff, kSwitchOn});

    update_gyro_platform_supply(e);
    tree.show(kPowerOffLamp, gyro_platform_power_off_lamp(e));
    hold_gyro_platform(e, token<85>());
}

}  // namespace

GAUGEHDR gauge_tadg_sw_k1 =
    gauge_header("tarvek tadg_sw_k1", tree.element_list(), 97, areas.data(), on_pre_update<update>);

}  // namespace acpx
