// tarvek decal_trimpa_k1: a red lamp with the push-button that tests it, and the click
// area over the lamp that shows or hides the window icons. Its pre-update runs, for the
// whole cockpit, the warning chime sequencer and the fire bell, then the air-conditioning
// noise: they sound only while this gauge is updated.
// Owns: its lamp counter; writes panel.icons_visible, panel.overview_mode, through
// chimes.cpp warn.chime_lock and every chime request it serves, warn.fire_bell, and through
// systems/air/noise.cpp the air-conditioning noise's state.
// Reads: elec.dc_bus_powered.
#include <cstdint>

#include "autopilot/chimes.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "sound/player.h"
#include "systems/air/noise.h"

namespace acpx {

namespace {

enum Lamp : std::size_t { kLamp = 0 };

constinit ElementTree tree{face(kLamp, 18208, {0, 0}, hidden(img::night))};

std::uint8_t lamp_counter = 0;  // updates the test button keeps the lamp lit

// The window icons shown or hidden; the overview, when it closes after a choice, then
// stays open after one.
void toggle_icons() {
    Panel& p = g_state.panel;
    p.icons_visible = p.icons_visible == 0 ? 1 : 0;
    if (p.overview_mode == 0) p.overview_mode = 1;
}
void press_test(std::uint32_t event) { press_hold_button(lamp_counter, event); }

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({2, 29, 40, 40}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_icons>),
             area({11, 4, 22, 22}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<press_test>));

void reset() { lamp_counter = 0; }

void update() {
    SystemsState& s = g_state;
    run_down_hold_button(lamp_counter);
    tree.show(kLamp, hold_button_pressed(lamp_counter) && s.elec.dc_bus_powered == 1);

    const SequencerSounds sounds = run_chime_sequencer(s.warn, s.ap, s.air, s.elec);
    if (sounds.chime) play_once(SoundId::gong);
    if (sounds.bell == Bell::ring)
        play_looping(SoundId::fire_bell);
    else
        stop(SoundId::fire_bell);

    // The air-conditioning noise (start-up, running loop and run-down as the air supply
    // comes and goes) after the chimes.
    update_aircond_noise();
}

}  // namespace

GAUGEHDR gauge_decal_trimpa_k1 = gauge_header("tarvek decal_trimpa_k1", tree.element_list(), 42, areas.data(),
                                              on_install_and_pre_update<reset, update>);

}  // namespace acpx
