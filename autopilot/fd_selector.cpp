// tarvek fdsw_k2: the flight-director mode selector ("SB", "BL", "FI", "VOR", "APP") and
// the pitch-reference thumbwheel at its left, drawn by day or by night; the
// flight-director computer reads both. No sound.
// Owns: fd.mode, fd.pitch_reference.
// Reads: panel.night_lighting.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Selector : std::size_t {
    kDayFace = 0,
    kSbDay,
    kBlDay,
    kFiDay,
    kVorDay,
    kAppDay,
    kNightFace,
    kSbNight,
    kBlNight,
    kFiNight,
    kVorNight,
    kAppNight,
};

constexpr std::uint8_t kApp = 4;  // the last position, SB being 0
constexpr PIXPOINT kPointer{53, 15};

constinit ElementTree tree{chain(face(kDayFace, 16928, {0, 0}, img::plate),         //
                                 icon(kSbDay, 16960, kPointer, img::day),           // SB, day
                                 icon(kBlDay, 16992, kPointer, hidden(img::day)),   // BL
                                 icon(kFiDay, 16752, kPointer, hidden(img::day)),   // FI
                                 icon(kVorDay, 17024, kPointer, hidden(img::day)),  // VOR
                                 icon(kAppDay, 16896, kPointer, hidden(img::day)),  // APP
                                 icon(kNightFace, 16944, {0, 0}, hidden(img::night)),
                                 icon(kSbNight, 16976, kPointer, hidden(img::night)),     // SB, night
                                 icon(kBlNight, 17008, kPointer, hidden(img::night)),     // BL
                                 icon(kFiNight, 16768, kPointer, hidden(img::night)),     // FI
                                 icon(kVorNight, 17152, kPointer, hidden(img::night)),    // VOR
                                 icon(kAppNight, 16912, kPointer, hidden(img::night)))};  // APP

constexpr std::array<DayNight<decltype(tree)::Index>, 5> kPositions = {{
    {kSbDay, kSbNight},
    {kBlDay, kBlNight},
    {kFiDay, kFiNight},
    {kVorDay, kVorNight},
    {kAppDay, kAppNight},
}};

void mode_down() { step_knob(g_state.fd.mode, -1, std::uint8_t{0}, kApp, false); }
void mode_up() { step_knob(g_state.fd.mode, +1, std::uint8_t{0}, kApp, false); }

// The thumbwheel stops at 24 degrees either way; a step from beyond 23 lands on the stop.
void pitch_down() {
    double& p = g_state.fd.pitch_reference;
    p = p > -23 ? p - 1 : -24;
}
void pitch_up() {
    double& p = g_state.fd.pitch_reference;
    p = p < 23 ? p + 1 : 24;
}

// clang-format off
constinit auto areas = areas_of(parent({0, 0, 0, 0}),
    area({42, 24, 18, 17}, CURSOR_HAND, CLICK_LEFT, set_to<&Fd::mode, 0>),  // SB
    area({43, 7, 18, 17}, CURSOR_HAND, CLICK_LEFT, set_to<&Fd::mode, 1>),   // BL
    area({61, 5, 18, 17}, CURSOR_HAND, CLICK_LEFT, set_to<&Fd::mode, 2>),   // FI
    area({79, 3, 18, 17}, CURSOR_HAND, CLICK_LEFT, set_to<&Fd::mode, 3>),   // VOR
    area({98, 19, 18, 17}, CURSOR_HAND, CLICK_LEFT, set_to<&Fd::mode, 4>),  // APP
    area({43, 41, 36, 26}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<mode_down>),
    area({79, 41, 36, 26}, CURSOR_UPARROW, CLICK_LEFT, on_click<mode_up>),
    area({5, 0, 36, 30}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<pitch_down>),
    area({5, 30, 36, 30}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<pitch_up>));
// clang-format on

void update() {
    const bool night = night_lighting();
    tree.show(kDayFace, !night);
    tree.show(kNightFace, night);
    show_switch(tree, g_state.fd.mode, night, kPositions);
}

}  // namespace

GAUGEHDR gauge_fdsw_k2 = gauge_header("tarvek fdsw_k2", tree.element_list(), 142, areas.data(), on_pre_update<update>);

}  // namespace acpx
