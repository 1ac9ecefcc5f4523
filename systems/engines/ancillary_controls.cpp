// tarvek synch_light_k1, synch_sw_k1, jptreg_sw_k1, omi_sw_k1: the engine ancillary
// controls. The synchroscope lamp with its selector knob blinks at a rate the difference
// between the engines' N1 sets; the synchroniser and jet pipe temperature regulator
// switches only show their positions; the marker audio switch keeps the host's marker
// beacon audio in step with it. The three switches are drawn by day or by night.
// Display state: the synchroscope's blink. Owns: eng.synch_selector, synch_switch,
// jpt_regulator_switch, marker_audio_switch.
// Reads: elec.dc_bus_powered, panel.night_lighting; each engine's N1.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/engines/ancillaries.h"

namespace acpx {

namespace {

// ---- tarvek synch_light_k1: the synchroscope lamp and its selector knob --------------

SynchroscopeBlink blink;

enum Synchroscope : std::size_t { kSynchLamp = 1, kKnobDay, kKnobNight };

// The knob needles have no table: their value is the knob's angle in degrees.
double FSAPI knob_needle(ELEMENT_NEEDLE*) { return g_state.eng.synch_selector; }
constexpr NeedleSpec knob_needle_spec(std::uint32_t bitmap, std::uint32_t flags) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = {39, 6},
                      .centre = {4, 15},
                      .flags = flags,
                      .update = knob_needle,
                      .max_degrees_per_update = 6};
}

// Face 78 × 45, lamp 41 × 41, knob 39 × 29.
constinit ElementTree synch_tree{chain(face(12336, {0, 0}, img::plate),                       //
                                       icon(kSynchLamp, 12384, {19, 4}, hidden(img::night)),  // lamp
                                       needle(kKnobDay, knob_needle_spec(12352, img::day)),   // knob, day
                                       needle(kKnobNight, knob_needle_spec(12368, hidden(img::night))))};

// The knob turns without a sound.
template <std::uint8_t Angle>
void set_selector() {
    g_state.eng.synch_selector = Angle;
}

constinit auto synch_areas =
    areas_of(parent({0, 0, 0, 0}), area({2, 0, 25, 45}, CURSOR_HAND, CLICK_LEFT, on_click<set_selector<kSynchLeft>>),
             area({27, 0, 25, 45}, CURSOR_HAND, CLICK_LEFT, on_click<set_selector<kSynchOff>>),
             area({52, 0, 25, 45}, CURSOR_HAND, CLICK_LEFT, on_click<set_selector<kSynchRight>>));

// The knob's one picture, by day or by night, whatever its angle.
constexpr std::array<DayNight<decltype(synch_tree)::Index>, 1> kKnob = {{{kKnobDay, kKnobNight}}};

void synch_reset() { blink = SynchroscopeBlink{}; }

void synch_update() {
    const SystemsState& s = g_state;
    show_switch(synch_tree, 0, night_lighting(), kKnob);
    const bool lit = step_synchroscope(blink, synch_tree.shown(kSynchLamp), s.eng, s.elec, current_tick(),
                                       engine_n1(kEngine1), engine_n1(kEngine2));
    synch_tree.show(kSynchLamp, lit);
}

// ---- The two-position switches: a plate, each position by day and by night -----------

enum TwoPosition : std::size_t { kFirstDay = 1, kSecondDay, kFirstNight, kSecondNight };

struct SwitchLayout {
    std::uint32_t plate;
    std::uint32_t first_day, second_day, first_night, second_night;  // bitmaps
    PIXPOINT first, second;                                          // where each position is drawn
};

constexpr auto two_position_switch(const SwitchLayout& l) {
    return chain(face(l.plate, {0, 0}, img::plate), icon(kFirstDay, l.first_day, l.first, img::day),
                 icon(kSecondDay, l.second_day, l.second, hidden(img::day)),
                 icon(kFirstNight, l.first_night, l.first, hidden(img::night)),
                 icon(kSecondNight, l.second_night, l.second, hidden(img::night)));
}

// Synchroniser: off to the left (first), on to the right. Plate 58 × 25, lever 21 × 12.
constinit ElementTree synch_switch_tree{two_position_switch({.plate = 12400,
                                                             .first_day = 12416,
                                                             .second_day = 12544,
                                                             .first_night = 12560,
                                                             .second_night = 12576,
                                                             .first = {10, 6},
                                                             .second = {27, 6}})};
// Jet pipe temperature regulator: up (first) or down. Plate 32 × 60, lever 12 × 21.
constinit ElementTree jpt_tree{two_position_switch({.plate = 12592,
                                                    .first_day = 12624,
                                                    .second_day = 12608,
                                                    .first_night = 12656,
                                                    .second_night = 12640,
                                                    .first = {10, 10},
                                                    .second = {10, 29}})};
// Marker audio: up (first, on) or down. Plate 41 × 81, lever 11 × 26.
constinit ElementTree marker_tree{two_position_switch({.plate = 10608,
                                                       .first_day = 30032,
                                                       .second_day = 30064,
                                                       .first_night = 30048,
                                                       .second_night = 30080,
                                                       .first = {13, 22},
                                                       .second = {14, 40}})};

using Pictures = DayNight<decltype(jpt_tree)::Index>;
// By the switch's value: off (0) left and on (1) right; 0 down and 1 up.
constexpr std::array<Pictures, 2> kLeftRight = {{{kFirstDay, kFirstNight}, {kSecondDay, kSecondNight}}};
constexpr std::array<Pictures, 2> kDownUp = {{{kSecondDay, kSecondNight}, {kFirstDay, kFirstNight}}};

constinit auto synch_switch_areas =
    areas_of(parent({0, 0, 0, 0}), area({29, 0, 29, 25}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::synch_switch, 1>),
             area({0, 0, 29, 25}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::synch_switch, 0>));
constinit auto jpt_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 0, 32, 30}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::jpt_regulator_switch, 1>),
    area({0, 30, 32, 30}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::jpt_regulator_switch, 0>));
constinit auto marker_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 0, 41, 40}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Eng::marker_audio_switch, 1>),
    area({0, 40, 41, 40}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Eng::marker_audio_switch, 0>));

void synch_switch_update() { show_switch(synch_switch_tree, g_state.eng.synch_switch, night_lighting(), kLeftRight); }
void jpt_update() { show_switch(jpt_tree, g_state.eng.jpt_regulator_switch, night_lighting(), kDownUp); }

// The host's marker beacon audio (token 881) follows the switch.
void marker_update() {
    const bool host_on = is_exactly_one(token<881>());
    show_switch(marker_tree, g_state.eng.marker_audio_switch, night_lighting(), kDownUp);
    if (const auto value = marker_audio_command(g_state.eng, g_state.elec, host_on))
        send_key_event(kMarkerAudioEvent, *value);
}

}  // namespace

GAUGEHDR gauge_omi_sw_k1 =
    gauge_header("tarvek omi_sw_k1", marker_tree.element_list(), 41, marker_areas.data(), on_pre_update<marker_update>);
GAUGEHDR gauge_synch_sw_k1 = gauge_header("tarvek synch_sw_k1", synch_switch_tree.element_list(), 58,
                                          synch_switch_areas.data(), on_pre_update<synch_switch_update>);
GAUGEHDR gauge_synch_light_k1 = gauge_header("tarvek synch_light_k1", synch_tree.element_list(), 78, synch_areas.data(),
                                             on_install_and_pre_update<synch_reset, synch_update>);
GAUGEHDR gauge_jptreg_sw_k1 =
    gauge_header("tarvek jptreg_sw_k1", jpt_tree.element_list(), 32, jpt_areas.data(), on_pre_update<jpt_update>);

}  // namespace acpx
