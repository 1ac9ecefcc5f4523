// The cockpit lighting's gauges: the five light knobs, on the electrical panel ("DIRECT
// LIGHTS", "ENG. PANEL LIGHTS") and on the pedestal's lighting panel, all showing the one
// lighting state, and the three night overlays that draw the lit main panel, pedestal and
// pressurisation panel over the day ones. The main panel's overlay runs the lighting.
// Owns: panel.light_knob, lighting_mode, night_lighting (through lighting.cpp).
// Reads: elec.pp42_powered, dc_bus_powered, gen_bus_powered, ac_main2_powered; token
// variables 10, 620 and 622, "(A:Light cabin,bool)".
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "panels/lighting.h"

namespace acpx {

namespace {

// ---- The light knobs ------------------------------------------------------------------

// Each knob points where panel.light_knob says: the host turns a needle without a table
// by its value.
double FSAPI light_knob(ELEMENT_NEEDLE*) { return g_state.panel.light_knob; }

constexpr NeedleSpec knob(std::uint32_t bitmap, PIXPOINT pivot, PIXPOINT centre) {
    return NeedleSpec{.bitmap = bitmap, .pivot = pivot, .centre = centre, .flags = img::day, .update = light_knob};
}

void lights_off() { turn_lights_off(g_state.panel); }
void lights_on() { turn_lights_on(g_state.panel); }

// A knob's left area turns the lights off, its right area on; neither clicks.
constexpr MOUSERECT off_area(PIXBOX box) { return area(box, CURSOR_DOWNARROW, CLICK_LEFT, on_click<lights_off>); }
constexpr MOUSERECT on_area(PIXBOX box) { return area(box, CURSOR_UPARROW, CLICK_LEFT, on_click<lights_on>); }

// tarvek elec_panlight_k1: "DIRECT LIGHTS" and "ENG. PANEL LIGHTS".
constinit ElementTree panlight_tree{face(864, {0, 0}, img::face,                    //
                                         needle(knob(880, {49, 52}, {36, 23})),     // DIRECT LIGHTS
                                         needle(knob(880, {166, 52}, {36, 23})))};  // ENG. PANEL LIGHTS

constinit auto panlight_areas = areas_of(parent({0, 0, 0, 0}), off_area({6, 13, 43, 71}), on_area({49, 13, 43, 71}),
                                         off_area({123, 13, 43, 71}), on_area({166, 13, 43, 71}));

// tarvek eclairsup_k1: the overhead panel and pedestal lighting, and the two instrument
// lights.
constinit ElementTree eclairsup_tree{face(18304, {0, 0}, img::face,                     //
                                          needle(knob(18464, {121, 44}, {36, 20})),     // overhead panel, pedestal
                                          needle(knob(30496, {68, 142}, {36, 19})),     // captain's instruments
                                          needle(knob(30496, {176, 142}, {36, 19})))};  // first officer's

constinit auto eclairsup_areas =
    areas_of(parent({0, 0, 0, 0}), off_area({71, 10, 51, 68}), on_area({122, 10, 51, 68}), off_area({17, 98, 51, 90}),
             on_area({68, 98, 51, 90}), off_area({125, 98, 51, 90}), on_area({176, 98, 51, 90}));

// ---- The night overlays ---------------------------------------------------------------

enum Overlay : std::size_t { kOverlay };

constinit ElementTree panel_night_tree{face(kOverlay, 4928, {0, 0}, hidden(img::night))};
constinit ElementTree pedestal_night_tree{face(kOverlay, 13664, {0, 0}, hidden(img::night))};
constinit ElementTree pressurisation_night_tree{face(kOverlay, 22272, {0, 0}, hidden(img::night))};

// tarvek panelnight_k1: the lighting sequence, the host's panel lights, and the host's
// lights shed with the generators' bus.
void update_panel_night() {
    SystemsState& s = g_state;
    const LightingStep step = step_lighting(s.panel, lighting_supplied(s.elec));
    panel_night_tree.show(kOverlay, step.lit);
    for (int i = 0; i < step.clock_window_toggles; ++i) send_key_event(KEY_PANEL_WINDOW_TOGGLE, kClockWindow);

    if (const std::uint32_t event = host_panel_lights_event(s.panel, s.elec, token<10>())) send_key_event(event);

    if (s.elec.gen_bus_powered == 0)
        for (const std::uint32_t event :
             shed_lights(s.elec, {token<622>(), token<620>(), calculate(kCabinLightExpression)}))
            if (event != 0) send_key_event(event);
}

void update_pedestal_night() { pedestal_night_tree.show(kOverlay, night_lighting()); }
void update_pressurisation_night() { pressurisation_night_tree.show(kOverlay, night_lighting()); }

}  // namespace

GAUGEHDR gauge_elec_panlight_k1 =
    gauge_header("tarvek elec_panlight_k1", panlight_tree.element_list(), 209, panlight_areas.data(), nullptr);
GAUGEHDR gauge_eclairsup_k1 =
    gauge_header("tarvek eclairsup_k1", eclairsup_tree.element_list(), 243, eclairsup_areas.data(), nullptr);
GAUGEHDR gauge_panelnight_k1 = gauge_header("tarvek panelnight_k1", panel_night_tree.element_list(), 1279, nullptr,
                                            on_pre_update<update_panel_night>);
GAUGEHDR gauge_pedestnight_k1 = gauge_header("tarvek pedestnight_k1", pedestal_night_tree.element_list(), 516, nullptr,
                                             on_pre_update<update_pedestal_night>);
GAUGEHDR gauge_pressunight_k1 = gauge_header("tarvek pressunight_k1", pressurisation_night_tree.element_list(), 397,
                                             nullptr, on_pre_update<update_pressurisation_night>);

}  // namespace acpx
