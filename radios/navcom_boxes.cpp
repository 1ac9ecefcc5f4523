// tarvek radio_navcom1_k1 and radio_navcom2_k1: the com/nav control boxes of radio sets 1
// and 2 on the pedestal. Each shows the host's active com frequency (upper window, "VHF")
// and nav frequency (lower window, "VOR") on rolling drums, sends the host's frequency
// events from its two dual knobs, and carries the com and nav selector knobs and the
// DC/SC identifier lever; the "NORM." and "LIM." levers are painted up and never move.
// Set 2's box also runs the com audio selection. No sound.
// Owns: radio.com1/2_selector, nav1/2_selector, nav1/2_ident_switch.
// Display state: each box's ten drum targets and positions.
// Reads: elec.radio1_powered, radio2_powered.
#include <array>
#include <cstddef>

#include "module/dials.h"
#include "module/drums.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "radios/navcom.h"

namespace acpx {

namespace {

// The chain of elements, the background at 0; the DC/SC lever is the third and fourth
// element below it.
enum Box : std::size_t {
    kNavSelector = 1,
    kComSelector,
    kIdentLeverUp,    // "DC"
    kIdentLeverDown,  // "SC"
    kLowerNormLever,
    kUpperNormLever,
    kNavDrums,                  // last digit, d1, d2, d3, leading "1"
    kComDrums = kNavDrums + 5,  // the same order
};

// The host values of each set.
struct SetTokens {
    std::uint32_t nav, com, ident_audio;
};
constexpr Pair<SetTokens> kTokens = pair(SetTokens{24, 23, 877}, SetTokens{27, 870, 878});

struct KnobEvents {
    std::uint32_t com_whole_up, com_whole_down, com_fraction_up, com_fraction_down;
    std::uint32_t nav_whole_up, nav_whole_down, nav_fraction_up, nav_fraction_down;
};
constexpr Pair<KnobEvents> kKnobEvents =
    pair(KnobEvents{0x10065, 0x10064, 0x10067, 0x10066, 0x10069, 0x10068, 0x1006B, 0x1006A},
         KnobEvents{0x10385, 0x10384, 0x10388, 0x10386, 0x1006D, 0x1006C, 0x1006F, 0x1006E});

// Each window's drums, drum 1 (the leading "1") first: targets rewritten every update,
// positions moved only by roll_drum.
struct Window {
    DrumTargets target{};
    std::array<double, 5> position{};
};
struct BoxDisplay {
    Window nav, com;
};
Pair<BoxDisplay> boxes;

// Drum `Drum` (1 to 5) of a window; the last digit has its own strip.
template <Side Set, Window BoxDisplay::*W, std::size_t Drum>
double FSAPI roll(ELEMENT_MOVING_IMAGE*) {
    Window& w = boxes[Set].*W;
    constexpr int last_glyphs = W == &BoxDisplay::com ? kComLastGlyphs : kNavLastGlyphs;
    return roll_drum(w.position[Drum - 1], w.target[Drum - 1], Drum == 5 ? last_glyphs : kDigitGlyphs);
}

template <Side Set>
double FSAPI nav_selector(ELEMENT_NEEDLE*) {
    return g_state.radio.nav_selector[Set];
}
template <Side Set>
double FSAPI com_selector(ELEMENT_NEEDLE*) {
    return g_state.radio.com_selector[Set];
}

constexpr std::array<NONLINEARITY, 2> kNavSelectorTable = {{{{90, 104}, 0}, {{69, 132}, 2}}};
constexpr std::array<NONLINEARITY, 2> kComSelectorTable = {{{{90, 40}, 0}, {{69, 69}, 1}}};
constexpr std::uint32_t kPointer = 18688, kLeverUp = 20592, kLeverDown = 20544;
constexpr std::uint32_t kDigitStrip = 28784, kDigitWindow = 28785;

// A drum strip seen through its window; the nav last digit's range is 0 to 2, the com's
// 0 to 4, the other digits' 0 to 10.
constexpr MovingImageSpec drum(std::uint32_t strip, std::uint32_t window, PIXPOINT at, double range,
                               MOVING_IMAGE_UPDATE_CALLBACK update) {
    return vertical_strip(strip, at, img::layer, range, update, window);
}

template <Side Set>
constexpr auto box_tree() {
    constexpr auto nav = &BoxDisplay::nav;
    constexpr auto com = &BoxDisplay::com;
    return chain(face(18560, {0, 0}, img::face),
                 needle(kNavSelector, dial_needle_spec(geometry({68, 96}, {10, 10}, kNavSelectorTable), kPointer,
                                                       img::day, nav_selector<Set>)),
                 needle(kComSelector, dial_needle_spec(geometry({68, 40}, {10, 10}, kComSelectorTable), kPointer,
                                                       img::day, com_selector<Set>)),
                 icon(kIdentLeverUp, kLeverUp, {25, 22}, img::day),
                 icon(kIdentLeverDown, kLeverDown, {25, 38}, hidden(img::day)),
                 icon(kLowerNormLever, kLeverUp, {204, 79}, img::day),
                 icon(kUpperNormLever, kLeverUp, {204, 22}, img::day),
                 moving_image(kNavDrums, drum(28928, 28929, {143, 87}, 2, roll<Set, nav, 5>)),     // last digit
                 moving_image(drum(kDigitStrip, kDigitWindow, {131, 87}, 10, roll<Set, nav, 4>)),  // d1
                 moving_image(drum(kDigitStrip, kDigitWindow, {116, 87}, 10, roll<Set, nav, 3>)),  // d2
                 moving_image(drum(kDigitStrip, kDigitWindow, {104, 87}, 10, roll<Set, nav, 2>)),  // d3
                 moving_image(drum(kDigitStrip, kDigitWindow, {92, 87}, 10, roll<Set, nav, 1>)),   // "1"
                 moving_image(kComDrums, drum(28800, 28801, {143, 31}, 4, roll<Set, com, 5>)),
                 moving_image(drum(kDigitStrip, kDigitWindow, {131, 31}, 10, roll<Set, com, 4>)),
                 moving_image(drum(kDigitStrip, kDigitWindow, {116, 31}, 10, roll<Set, com, 3>)),
                 moving_image(drum(kDigitStrip, kDigitWindow, {104, 31}, 10, roll<Set, com, 2>)),
                 moving_image(drum(kDigitStrip, kDigitWindow, {92, 31}, 10, roll<Set, com, 1>)));
}

constinit ElementTree tree1{box_tree<kRadioSet1>()};
constinit ElementTree tree2{box_tree<kRadioSet2>()};

template <Side Set>
auto& tree_of() {
    if constexpr (Set == kRadioSet1)
        return tree1;
    else
        return tree2;
}

// The knob halves send their event on every call, repeated while held; the frequency
// changes in the host and the drums follow.
template <Side Set>
constexpr auto box_areas() {
    constexpr KnobEvents e = kKnobEvents[Set];
    return areas_of(parent({0, 0, 0, 0}),
                    area({150, 13, 29, 28}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<e.com_whole_up>),
                    area({150, 41, 29, 28}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<e.com_whole_down>),
                    area({179, 13, 29, 28}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<e.com_fraction_up>),
                    area({179, 41, 29, 28}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<e.com_fraction_down>),
                    area({150, 69, 29, 28}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<e.nav_whole_up>),
                    area({150, 97, 29, 28}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<e.nav_whole_down>),
                    area({179, 69, 29, 28}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<e.nav_fraction_up>),
                    area({179, 97, 29, 28}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<e.nav_fraction_down>),
                    area({47, 78, 22, 38}, CURSOR_DOWNARROW, CLICK_LEFT, set_to<&Radio::nav_selector, Set, 0>),
                    area({69, 78, 22, 38}, CURSOR_UPARROW, CLICK_LEFT, set_to<&Radio::nav_selector, Set, 2>),
                    area({47, 22, 22, 38}, CURSOR_DOWNARROW, CLICK_LEFT, set_to<&Radio::com_selector, Set, 0>),
                    area({69, 22, 22, 38}, CURSOR_UPARROW, CLICK_LEFT, set_to<&Radio::com_selector, Set, 1>),
                    area({18, 12, 26, 29}, CURSOR_DOWNARROW, CLICK_LEFT, set_to<&Radio::nav_ident_switch, Set, 0>),
                    area({18, 41, 26, 29}, CURSOR_UPARROW, CLICK_LEFT, set_to<&Radio::nav_ident_switch, Set, 1>));
}

constinit auto areas1 = box_areas<kRadioSet1>();
constinit auto areas2 = box_areas<kRadioSet2>();

template <Side Set>
void reset() {
    boxes[Set] = BoxDisplay{};
}

template <Side Set>
void update() {
    const SystemsState& s = g_state;
    constexpr SetTokens t = kTokens[Set];
    BoxDisplay& box = boxes[Set];
    box.nav.target = nav_drum_targets(token_bcd<t.nav>());
    box.com.target = com_drum_targets(token_bcd<t.com>());

    tree_of<Set>().show_only(s.radio.nav_ident_switch[Set] == 1 ? kIdentLeverDown : kIdentLeverUp,
                             {kIdentLeverUp, kIdentLeverDown});
    if (const std::uint32_t e = ident_audio_event(s.radio, s.elec, Set, token<t.ident_audio>())) send_key_event(e);

    if constexpr (Set == kRadioSet2) {
        const ComAudioEvents audio = com_audio_events(s.radio, s.elec, {token<874>(), token<875>(), token<876>()});
        for (std::size_t i = 0; i < audio.count; ++i) send_key_event(audio.events[i]);
    }
}

}  // namespace

GAUGEHDR gauge_radio_navcom1_k1 = gauge_header("tarvek radio_navcom1_k1", tree1.element_list(), 243, areas1.data(),
                                               on_install_and_pre_update<reset<kRadioSet1>, update<kRadioSet1>>);
GAUGEHDR gauge_radio_navcom2_k1 = gauge_header("tarvek radio_navcom2_k1", tree2.element_list(), 243, areas2.data(),
                                               on_install_and_pre_update<reset<kRadioSet2>, update<kRadioSet2>>);

}  // namespace acpx
