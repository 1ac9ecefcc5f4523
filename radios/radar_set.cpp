// tarvek radar_set_k1: the weather radar control. The "RANGE" knob steps "OFF", "STBY",
// "20", "50", "150" silently; the "CONTOUR" and "STAB" levers click up and down; the
// "ANT. TILT" knob is the cockpit's master sound volume, each step one decibel on every
// sound, 15 steps either way, its pointer on the step count. There is no radar display.
// Owns: radio.radar_range, radar_contour, radar_stab. Moves: sound.volume_step.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "sound/player.h"

namespace acpx {

namespace {

// Positions in the chain built below, where the face is 0. show_only picks the lever pictures by
// these numbers, so the order here and in the chain must change together.
enum Radar : std::size_t { kContourUp = 1, kContourDown, kStabUp, kStabDown, kRangePointer, kTiltPointer };

constexpr std::uint8_t kRangeOff = 0, kRange150 = 4;

// Both callbacks return the bare step count; the tables below turn it into a pointer direction.
double FSAPI range_pointer(ELEMENT_NEEDLE*) { return g_state.radio.radar_range; }
double FSAPI tilt_pointer(ELEMENT_NEEDLE*) { return g_state.sound.volume_step; }

// One row for each knob position, pairing a point on the face with its value, so the pointer meets
// every mark exactly: radar_range 3 ("50") aims at (56, 18).
constexpr std::array<NONLINEARITY, 5> kRangeTable = {
    {{{29, 65}, 0}, {{26, 36}, 1}, {{37, 22}, 2}, {{56, 18}, 3}, {{75, 23}, 4}}};
// Only five of the 31 steps have a row; the rest fall between two of them, so step 3 lies three
// sevenths of the way from the row for 0 to the row for 7. Step 0 aims level to the left, as its
// point shares y = 40 with the pivot, and positive steps swing upwards.
constexpr std::array<NONLINEARITY, 5> kTiltTable = {
    {{{190, 63}, -15}, {{165, 60}, -7}, {{149, 40}, 0}, {{165, 19}, 7}, {{190, 16}, 15}}};

// The levers start with the up pictures shown and the down ones hidden, whatever the state holds;
// update() then sets them from the state. The needle specs keep pointers to the tables, which must
// therefore outlive the tree.
constinit ElementTree tree{chain(face(18432, {0, 0}, img::face), icon(kContourUp, 20592, {101, 47}, img::day),
                                 icon(kContourDown, 20544, {101, 62}, hidden(img::day)),
                                 icon(kStabUp, 20592, {131, 47}, img::day),
                                 icon(kStabDown, 20544, {131, 62}, hidden(img::day)),
                                 needle(kRangePointer, NeedleSpec{.bitmap = 18448,
                                                                  .pivot = {54, 40},
                                                                  .centre = {36, 20},
                                                                  .flags = img::day,
                                                                  .update = range_pointer,
                                                                  .table = kRangeTable.data(),
                                                                  .table_size = kRangeTable.size()}),
                                 needle(kTiltPointer, NeedleSpec{.bitmap = 18464,
                                                                 .pivot = {181, 40},
                                                                 .centre = {36, 20},
                                                                 .flags = img::day,
                                                                 .update = tilt_pointer,
                                                                 .table = kTiltTable.data(),
                                                                 .table_size = kTiltTable.size()}))};

// The direction is a template argument because on_click takes a complete function at compile time,
// leaving no place to pass a value.
template <int Direction>
void range_step() {
    step_knob(g_state.radio.radar_range, Direction, kRangeOff, kRange150, false);
}

template <int Direction>
void volume_step() {
    // The step count is not written here but left to the player's function; tilt_pointer then
    // reads the result from the sound state.
    step_sound_volume(Direction);
}

// Each lever has two areas meeting at y = 62, the upper setting 1 and the lower 0, so a click
// names the position instead of toggling it. The knobs use CLICK_LEFT without repeat: going from
// step 0 to 15 takes 15 clicks.
constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({95, 44, 21, 18}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::radar_contour, 1>),
             area({95, 62, 21, 18}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::radar_contour, 0>),
             area({124, 44, 21, 18}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::radar_stab, 1>),
             area({124, 62, 21, 18}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::radar_stab, 0>),
             area({18, 5, 29, 47}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<range_step<-1>>),
             area({55, 5, 29, 47}, CURSOR_UPARROW, CLICK_LEFT, on_click<range_step<+1>>),
             area({145, 5, 29, 47}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<volume_step<-1>>),
             area({182, 5, 29, 47}, CURSOR_UPARROW, CLICK_LEFT, on_click<volume_step<+1>>));

void update() {
    const Radio& radio = g_state.radio;
    // Any value other than 1 shows the lever down, so exactly one picture of each pair is visible.
    // The needles need nothing here, since their callbacks read the state themselves.
    tree.show_only(radio.radar_contour == 1 ? kContourUp : kContourDown, {kContourUp, kContourDown});
    tree.show_only(radio.radar_stab == 1 ? kStabUp : kStabDown, {kStabUp, kStabDown});
}

}  // namespace

GAUGEHDR gauge_radar_set_k1 =
    gauge_header("tarvek radar_set_k1", tree.element_list(), 243, areas.data(), on_pre_update<update>);

}  // namespace acpx
