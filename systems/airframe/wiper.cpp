// tarvek wiper_ctrl_k1: the wiper selector, a knob of six positions (0 to 5) whose
// pointer is all it does; it turns without a sound. Owns: airframe.wiper_selector.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"

namespace acpx {

namespace {

// Shows a stored selector position as a pointer and lets two click areas change it. A click runs
// turn_wiper, which steps airframe.wiper_selector within the limits below; wiper_needle hands that
// value to the needle, which looks up its place in kWiperScale. The field is the only link between
// mouse and pointer, so the gauge needs no update callback.
constexpr std::uint8_t kWiperLowest = 0;
constexpr std::uint8_t kWiperHighest = 5;

// The pointer's tip at each position. Face 243 x 112, pointer 70 x 38.
constexpr std::array<NONLINEARITY, 6> kWiperScale = {
    {{{90, 34}, 0}, {{122, 18}, 1}, {{154, 33}, 2}, {{161, 57}, 3}, {{153, 83}, 4}, {{121, 99}, 5}}};

// Returns the position unscaled, so it has to stay within the 0 to 5 that kWiperScale covers;
// position 3, for example, puts the tip at {161, 57}.
double FSAPI wiper_needle(ELEMENT_NEEDLE*) { return g_state.airframe.wiper_selector; }

enum Wiper : std::size_t { kWiperPointer = 1 };

constinit ElementTree wiper_tree{
    chain(face(30528, {0, 0}, img::face), needle(kWiperPointer, NeedleSpec{.bitmap = 30512,
                                                                           .pivot = {122, 57},
                                                                           .centre = {36, 19},
                                                                           .flags = img::day,
                                                                           .update = wiper_needle,
                                                                           .table = kWiperScale.data(),
                                                                           .table_size = kWiperScale.size()}))};

template <int Direction>
void turn_wiper() {
    step_knob(g_state.airframe.wiper_selector, Direction, kWiperLowest, kWiperHighest, false);
}

// The areas meet at x 122, the pointer's pivot: a click left of it steps down, a click right of it
// steps up.
constinit auto wiper_areas =
    areas_of(parent({0, 0, 0, 0}), area({71, 10, 51, 90}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<turn_wiper<-1>>),
             area({122, 10, 51, 90}, CURSOR_UPARROW, CLICK_LEFT, on_click<turn_wiper<1>>));

}  // namespace

GAUGEHDR gauge_wiper_ctrl_k1 =
    gauge_header("tarvek wiper_ctrl_k1", wiper_tree.element_list(), 243, wiper_areas.data(), nullptr);

}  // namespace acpx
