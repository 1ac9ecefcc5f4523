// The engine start panel: the start selector, the start master switch, the start button
// and the two relight pushes (tarvek engstart_k1, whose update runs the whole start and
// relight logic of start.cpp), the starter-running lights, the two guarded relight
// switches and the start voltmeter.
// Owns: eng.start_selector, start_master, relight_press1/2, relight_guard_closed1/2 (and,
// through start.cpp, the start sequence fields and eng.start_voltage).
// Reads: elec.dc_bus_powered; eng.starter_running1/2.
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/engines/start.h"

namespace acpx {

namespace {

// ---- tarvek engstart_k1: selector, master, start button, relight pushes ------------

enum : std::size_t { kSelectorEngine1 = 1, kSelectorOff, kSelectorEngine2, kMasterUp, kMasterDown };

// clang-format off
constinit ElementTree start_tree{face(17696, {0, 0}, 0x1,
    icon(17776, {27, 16}, 0x40000003,    // selector on engine 1
    icon(17744, {40, 15}, 0x3,           // selector off
    icon(17792, {43, 16}, 0x40000003,    // selector on engine 2
    icon(17920, {33, 56}, 0x40000003,    // start master up, on
    icon(17760, {33, 72}, 0x3))))))};    // start master down, off
// clang-format on

void start_button() { press_start_button(g_state); }

template <int Engine>
void relight_push(std::uint32_t event) {
    press_hold_button(relight_press(g_state, Engine), event);
}

// clang-format off
constinit auto start_areas = areas_of(parent({0, 0, 0, 0}),
    area({0, 0, 30, 46}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::start_selector, 1>),
    area({30, 0, 30, 46}, CURSOR_HAND, CLICK_LEFT, switch_to<&Eng::start_selector, 0>),
    area({60, 0, 30, 46}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::start_selector, 2>),
    area({17, 50, 42, 25}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::start_master, 1>),
    area({17, 75, 42, 25}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::start_master, 0>),
    area({63, 54, 42, 42}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_click<start_button>),
    area({114, 21, 34, 34}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<relight_push<0>>),
    area({156, 21, 34, 34}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<relight_push<1>>));
// clang-format on

std::size_t selector_image(std::uint8_t selector) {
    if (selector == 1) return kSelectorEngine1;
    if (selector == 2) return kSelectorEngine2;
    return kSelectorOff;
}

void start_update() {
    SystemsState& s = g_state;
    run_down_hold_button(s.eng.relight_press1);
    run_down_hold_button(s.eng.relight_press2);
    start_tree.show_only(selector_image(s.eng.start_selector), {kSelectorEngine1, kSelectorOff, kSelectorEngine2});
    start_tree.show(kMasterUp, s.eng.start_master == 1);
    start_tree.show(kMasterDown, s.eng.start_master == 0);

    update_start_voltage(s);
    const StartHostReadings host = read_start_host();
    for (int engine = 0; engine < 2; ++engine)
        if (run_start_cycle(s, engine, host)) send_key_event(kStarterEvent[engine]);
    for (int engine = 0; engine < 2; ++engine)
        if (relight_engaged(s, engine, host)) send_key_event(kStarterEvent[engine]);
}

// ---- tarvek engstart_lights_k1: starter running -----------------------------------

enum : std::size_t { kEngine1UpperLight = 1, kEngine2UpperLight, kEngine1LowerLight, kEngine2LowerLight };

// clang-format off
constinit ElementTree lights_tree{face(17712, {0, 0}, 0x1,
    icon(368, {0, 0}, 0x40000007,        // engine 1
    icon(368, {44, 0}, 0x40000007,       // engine 2
    icon(368, {0, 46}, 0x40000007,       // engine 1
    icon(368, {44, 46}, 0x40000007)))))};  // engine 2
// clang-format on

void lights_update() {
    const SystemsState& s = g_state;
    const bool dc = s.elec.dc_bus_powered == 1;
    const bool lit1 = dc && s.eng.starter_running1 == 1;
    const bool lit2 = dc && s.eng.starter_running2 == 1;
    lights_tree.show(kEngine1UpperLight, lit1);
    lights_tree.show(kEngine1LowerLight, lit1);
    lights_tree.show(kEngine2UpperLight, lit2);
    lights_tree.show(kEngine2LowerLight, lit2);
}

// ---- tarvek eng_relight_k1: the guarded relight switches -------------------------

enum : std::size_t {
    kGuardOpen1 = 1,
    kGuardOpen2,
    kReleased1,
    kHeld1,
    kReleased2,
    kHeld2,
};

// clang-format off
constinit ElementTree relight_tree{face(17728, {0, 0}, 0x1,
    icon(29808, {0, 0}, 0x40000003,      // engine 1 guard open
    icon(29824, {39, 0}, 0x40000003,     // engine 2 guard open
    icon(17760, {13, 54}, 0x40000003,    // engine 1 switch released, down
    icon(17920, {13, 39}, 0x40000003,    // engine 1 switch held, up
    icon(17760, {56, 54}, 0x40000003,    // engine 2 switch released
    icon(17920, {56, 39}, 0x40000003)))))))};  // engine 2 switch held
// clang-format on

std::uint8_t& guard_closed(int engine) {
    return engine == 0 ? g_state.eng.relight_guard_closed1 : g_state.eng.relight_guard_closed2;
}

// Upper area: lifts a closed guard; under a lifted guard, holds the switch up. The switch
// counts every event of its area as a press, so holding on after lifting the guard
// engages it: 20 on the first press, 10 more on each repeat while between 1 and 10.
template <int Engine>
void relight_switch_up() {
    std::uint8_t& guard = guard_closed(Engine);
    if (guard == 1) {
        guard = 0;
        return;
    }
    press_hold_button(relight_press(g_state, Engine), CLICK_LEFT, 10);
}

// Lower area: lets a held switch go; a released switch gets its guard closed over it.
template <int Engine>
void relight_switch_down() {
    std::uint8_t& guard = guard_closed(Engine);
    std::uint8_t& counter = relight_press(g_state, Engine);
    if (guard == 0 && counter == 0) {
        play_once(SoundId::guard);
        guard = 1;
    } else if (counter != 0) {
        counter = 0;
    }
}

// clang-format off
constinit auto relight_areas = areas_of(parent({0, 0, 0, 0}),
    area({0, 17, 36, 42}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<relight_switch_up<0>>),
    area({0, 59, 36, 42}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<relight_switch_down<0>>),
    area({43, 17, 36, 42}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<relight_switch_up<1>>),
    area({43, 59, 36, 42}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<relight_switch_down<1>>));
// clang-format on

struct RelightImages {
    std::size_t guard_open, released, held;
};
constexpr RelightImages kRelightImages[2] = {{kGuardOpen1, kReleased1, kHeld1}, {kGuardOpen2, kReleased2, kHeld2}};

void relight_update() {
    for (int engine = 0; engine < 2; ++engine) {
        const RelightImages& img = kRelightImages[engine];
        std::uint8_t& counter = relight_press(g_state, engine);
        const bool held = hold_button_pressed(counter);
        run_down_hold_button(counter);
        const bool open = guard_closed(engine) == 0;
        relight_tree.show(img.released, open && !held);
        relight_tree.show(img.held, open && held);
    }
    for (int engine = 0; engine < 2; ++engine)
        relight_tree.show(kRelightImages[engine].guard_open, guard_closed(engine) == 0);
}

// ---- tarvek engstart_volt_k1: the start voltmeter ---------------------------------

constexpr NONLINEARITY kVoltScale[] = {{{8, 50}, 0}, {{43, 17}, 50}, {{98, 20}, 100}, {{126, 42}, 130}};

double FSAPI start_volts(ELEMENT_NEEDLE*) {
    std::uint8_t& volts = g_state.eng.start_voltage;
    if (volts > kStartVoltageBatteries) volts = kStartVoltageBatteries;
    return volts;
}

// clang-format off
constinit ElementTree volt_tree{face(17952, {0, 0}, 0x4001,
    needle(NeedleSpec{.bitmap = 544, .pivot = {67, 83}, .centre = {-1, 3}, .flags = 0x4003,
                      .update = start_volts, .table = kVoltScale, .table_size = 4,
                      .max_degrees_per_update = 6},
        icon(1328, {5, 75}, 0x3)))};  // dial cover
// clang-format on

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
