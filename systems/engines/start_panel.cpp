// The engine start panel: the start selector, the start master switch, the start button
// and the two relight pushes (tarvek engstart_k1, whose update runs the whole start and
// relight logic of start.cpp), the starter-running lights, the two guarded relight
// switches and the start voltmeter.
// Owns: eng.start_selector, start_master, relight_press1/2, relight_guard_closed1/2 (and,
// through start.cpp, the start sequence fields and eng.start_voltage).
// Reads: elec.dc_bus_powered; eng.starter_running1/2.
#include <array>
#include <cstddef>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/engines/start.h"

namespace acpx {

namespace {

// ---- tarvek engstart_k1: selector, master, start button, relight pushes ------------

enum StartPanel : std::size_t { kSelectorEngine1 = 1, kSelectorOff, kSelectorEngine2, kMasterUp, kMasterDown };

constinit ElementTree start_tree{chain(face(17696, {0, 0}, img::plate),                            //
                                       icon(kSelectorEngine1, 17776, {27, 16}, hidden(img::day)),  // on engine 1
                                       icon(kSelectorOff, 17744, {40, 15}, img::day),              // off
                                       icon(kSelectorEngine2, 17792, {43, 16}, hidden(img::day)),  // on engine 2
                                       icon(kMasterUp, 17920, {33, 56}, hidden(img::day)),         // master on
                                       icon(kMasterDown, 17760, {33, 72}, img::day))};             // master off

void start_button() { press_start_button(g_state.eng); }

template <Side S>
void relight_push(std::uint32_t event) {
    press_hold_button(g_state.eng.relight_press[S], event);
}

constinit auto start_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 0, 30, 46}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::start_selector, 1>),
    area({30, 0, 30, 46}, CURSOR_HAND, CLICK_LEFT, switch_to<&Eng::start_selector, 0>),
    area({60, 0, 30, 46}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::start_selector, 2>),
    area({17, 50, 42, 25}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::start_master, 1>),
    area({17, 75, 42, 25}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::start_master, 0>),
    area({63, 54, 42, 42}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_click<start_button>),
    area({114, 21, 34, 34}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<relight_push<kEngine1>>),
    area({156, 21, 34, 34}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<relight_push<kEngine2>>));

// Selector 0 off, 1 engine 1, 2 engine 2; master 0 down, 1 up, and no picture at all in
// any other position.
constexpr std::array<StartPanel, 3> kSelectorPictures = {kSelectorOff, kSelectorEngine1, kSelectorEngine2};
constexpr std::array<StartPanel, 2> kMasterPictures = {kMasterDown, kMasterUp};

void start_update() {
    SystemsState& s = g_state;
    for (Side engine : kSides) run_down_hold_button(s.eng.relight_press[engine]);
    show_switch(start_tree, start_selector_shown(s.eng.start_selector), kSelectorPictures);
    show_switch(start_tree, s.eng.start_master, kMasterPictures);

    update_start_voltage(s.eng, s.elec);
    const StartHostReadings host = read_start_host();
    for (Side engine : kSides)
        if (run_start_cycle(s.eng, s.elec, s.fuel, engine, host)) send_key_event(kStarterEvent[engine]);
    for (Side engine : kSides)
        if (relight_engaged(s.eng, s.elec, engine, host)) send_key_event(kStarterEvent[engine]);
}

// ---- tarvek engstart_lights_k1: starter running -----------------------------------

enum StartLights : std::size_t { kEngine1UpperLight = 1, kEngine2UpperLight, kEngine1LowerLight, kEngine2LowerLight };

constinit ElementTree lights_tree{chain(face(17712, {0, 0}, img::plate),
                                        icon(kEngine1UpperLight, 368, {0, 0}, hidden(img::night)),
                                        icon(kEngine2UpperLight, 368, {44, 0}, hidden(img::night)),
                                        icon(kEngine1LowerLight, 368, {0, 46}, hidden(img::night)),
                                        icon(kEngine2LowerLight, 368, {44, 46}, hidden(img::night)))};

// Each engine's two lights.
constexpr Pair<std::array<StartLights, 2>> kStartLights =
    pair(std::array{kEngine1UpperLight, kEngine1LowerLight}, std::array{kEngine2UpperLight, kEngine2LowerLight});

void lights_update() {
    const SystemsState& s = g_state;
    for (Side engine : kSides) {
        const bool lit = s.elec.dc_bus_powered == 1 && s.eng.starter_running[engine] == 1;
        for (StartLights light : kStartLights[engine]) lights_tree.show(light, lit);
    }
}

// ---- tarvek eng_relight_k1: the guarded relight switches -------------------------

enum Relight : std::size_t { kGuardOpen1 = 1, kGuardOpen2, kReleased1, kHeld1, kReleased2, kHeld2 };

constinit ElementTree relight_tree{chain(face(17728, {0, 0}, img::plate),
                                         icon(kGuardOpen1, 29808, {0, 0}, hidden(img::day)),   // engine 1 guard open
                                         icon(kGuardOpen2, 29824, {39, 0}, hidden(img::day)),  // engine 2 guard open
                                         icon(kReleased1, 17760, {13, 54}, hidden(img::day)),  // engine 1 switch down
                                         icon(kHeld1, 17920, {13, 39}, hidden(img::day)),      // held up
                                         icon(kReleased2, 17760, {56, 54}, hidden(img::day)),  // engine 2 switch down
                                         icon(kHeld2, 17920, {56, 39}, hidden(img::day)))};    // held up

// Upper area: lifts a closed guard; under a lifted guard, holds the switch up. The switch
// counts every event of its area as a press, so holding on after lifting the guard
// engages it: 20 on the first press, 10 more on each repeat while between 1 and 10.
void relight_switch_up(Side engine) {
    Eng& e = g_state.eng;
    if (e.relight_guard_closed[engine] == 1) {
        e.relight_guard_closed[engine] = 0;
        return;
    }
    press_hold_button(e.relight_press[engine], CLICK_LEFT, 10);
}

// Lower area: lets a held switch go; a released switch gets its guard closed over it.
void relight_switch_down(Side engine) {
    Eng& e = g_state.eng;
    std::uint8_t& counter = e.relight_press[engine];
    if (e.relight_guard_closed[engine] == 0 && counter == 0) {
        play_once(SoundId::guard);
        e.relight_guard_closed[engine] = 1;
    } else if (counter != 0) {
        counter = 0;
    }
}

template <Side S>
void relight_up() {
    relight_switch_up(S);
}
template <Side S>
void relight_down() {
    relight_switch_down(S);
}

constinit auto relight_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 17, 36, 42}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<relight_up<kEngine1>>),
    area({0, 59, 36, 42}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<relight_down<kEngine1>>),
    area({43, 17, 36, 42}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<relight_up<kEngine2>>),
    area({43, 59, 36, 42}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<relight_down<kEngine2>>));

struct RelightPictures {
    Relight guard_open, released, held;
};
constexpr Pair<RelightPictures> kRelightPictures =
    pair(RelightPictures{.guard_open = kGuardOpen1, .released = kReleased1, .held = kHeld1},
         RelightPictures{.guard_open = kGuardOpen2, .released = kReleased2, .held = kHeld2});

void relight_update() {
    Eng& e = g_state.eng;
    for (Side engine : kSides) {
        const RelightPictures& p = kRelightPictures[engine];
        const bool held = hold_button_pressed(e.relight_press[engine]);
        run_down_hold_button(e.relight_press[engine]);
        const bool open = e.relight_guard_closed[engine] == 0;
        relight_tree.show(p.released, open && !held);
        relight_tree.show(p.held, open && held);
    }
    for (Side engine : kSides)
        relight_tree.show(kRelightPictures[engine].guard_open, e.relight_guard_closed[engine] == 0);
}

// ---- tarvek engstart_volt_k1: the start voltmeter ---------------------------------

constexpr NONLINEARITY kVoltScale[] = {{{8, 50}, 0}, {{43, 17}, 50}, {{98, 20}, 100}, {{126, 42}, 130}};

double FSAPI start_volts(ELEMENT_NEEDLE*) {
    std::uint8_t& volts = g_state.eng.start_voltage;
    return clamp_to_dial(volts, std::uint8_t{0}, kStartVoltageBatteries);
}

constinit ElementTree volt_tree{chain(face(17952, {0, 0}, img::face),
                                      needle(NeedleSpec{.bitmap = 544,
                                                        .pivot = {67, 83},
                                                        .centre = {-1, 3},
                                                        .flags = img::layer,
                                                        .update = start_volts,
                                                        .table = kVoltScale,
                                                        .table_size = 4,
                                                        .max_degrees_per_update = 6}),
                                      icon(1328, {5, 75}, img::day))};  // dial cover

}  // namespace

GAUGEHDR gauge_engstart_k1 =
    gauge_header("tarvek engstart_k1", start_tree.element_list(), 192, start_areas.data(), on_pre_update<start_update>);
GAUGEHDR gauge_engstart_lights_k1 =
    gauge_header("tarvek engstart_lights_k1", lights_tree.element_list(), 60, nullptr, on_pre_update<lights_update>);
GAUGEHDR gauge_eng_relight_k1 = gauge_header("tarvek eng_relight_k1", relight_tree.element_list(), 79,
                                             relight_areas.data(), on_pre_update<relight_update>);
GAUGEHDR gauge_engstart_volt_k1 =
    gauge_header("tarvek engstart_volt_k1", volt_tree.element_list(), 137, nullptr, nullptr);

}  // namespace acpx
