// tarvek radio_adf1_k1 and radio_adf2_k1: the ADF control boxes of radio sets 1 and 2 on
// the pedestal. Each shows the host's active ADF frequency ("FREQ KC") on rolling drums,
// tunes it from three dual knobs through the host's events (the right knob tunes tenths
// in tenths mode, the tenths drum showing for a while after each tenths click), and
// carries the mode selector OFF / ADF / ANT / LOOP, the "LOOP" knob, the "ON" / "OFF BFO"
// lever and the "SHARP" / "BROAD SELECT" lever. Set 1's BFO lever also switches the host's
// ADF identifier audio. Only the two levers click.
// Owns: radio.adf1/2_mode, adf1/2_bfo, adf1/2_selectivity, adf1/2_loop, adf1/2_tenths_mode.
// Display state: each box's five drum targets and positions and its tenths drum.
// Reads: elec.radio1_powered.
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
#include "radios/adf.h"

namespace acpx {

namespace {

// The chain of elements, the face at 0.
enum Box : std::size_t {
    kBfoUp = 1,  // "ON"
    kBfoDown,    // "OFF BFO"
    kSharp,
    kBroad,
    kLoopKnob,
    kModeSelector,
    kTenthsDrum,
    kUnitsDrum,
    kTensDrum,
    kHundredsDrum,
    kThousandsDrum,
};

struct TuneEvents {
    std::uint32_t hundreds_up, hundreds_down, tens_up, tens_down, units_up, units_down, tenths_up, tenths_down;
};
constexpr Pair<TuneEvents> kTuneEvents =
    pair(TuneEvents{0x10070, 0x10082, 0x10071, 0x10083, 0x10072, 0x10084, 0x1039E, 0x1039D},
         TuneEvents{0x103F0, 0x103F4, 0x103F1, 0x103F5, 0x103F2, 0x103F6, 0x103FA, 0x103FB});

constexpr Pair<const char*> kFrequency =
    pair("(A:Adf active frequency:1,Kilohertz)", "(A:Adf active frequency:2,Kilohertz)");

// Drums in element order: tenths, units, tens, hundreds, thousands.
struct BoxDisplay {
    std::array<int, 5> target{};
    std::array<double, 5> position{};
    TenthsDrum tenths;
};
Pair<BoxDisplay> boxes;

template <Side Set, std::size_t Drum>
double FSAPI roll(ELEMENT_MOVING_IMAGE*) {
    BoxDisplay& box = boxes[Set];
    return roll_drum(box.position[Drum], box.target[Drum], Drum == 4 ? kAdfThousandsGlyphs : kAdfDigitGlyphs);
}

template <Side Set>
double FSAPI loop_knob(ELEMENT_NEEDLE*) {
    return g_state.radio.adf_loop[Set];
}
template <Side Set>
double FSAPI mode_selector(ELEMENT_NEEDLE*) {
    return g_state.radio.adf_mode[Set];
}

constexpr std::array<NONLINEARITY, 3> kLoopTable = {{{{28, 131}, -30}, {{49, 117}, 0}, {{69, 132}, 30}}};
constexpr std::array<NONLINEARITY, 4> kModeTable = {
    {{{173, 130}, 0}, {{181, 122}, 1}, {{196, 122}, 2}, {{204, 129}, 3}}};
constexpr std::uint32_t kLeverUp = 20592, kLeverDown = 20544;
constexpr std::uint32_t kDigitStrip = 18720, kDigitWindow = 18721, kTensStrip = 30544, kTensWindow = 30545;

template <Side Set>
constexpr auto box_tree() {
    return chain(
        face(18480, {0, 0}, img::face), icon(kBfoUp, kLeverUp, {81, 6}, img::day),
        icon(kBfoDown, kLeverDown, {81, 20}, hidden(img::day)), icon(kSharp, kLeverUp, {149, 6}, img::day),
        icon(kBroad, kLeverDown, {149, 20}, hidden(img::day)),
        needle(kLoopKnob, dial_needle_spec(geometry({49, 139}, {27, 11}, kLoopTable), 18496, img::day, loop_knob<Set>)),
        needle(kModeSelector,
               dial_needle_spec(geometry({188, 139}, {27, 11}, kModeTable), 18512, img::day, mode_selector<Set>)),
        moving_image(kTenthsDrum,
                     vertical_strip(kDigitStrip, {166, 52}, hidden(img::layer), 10, roll<Set, 0>, kDigitWindow)),
        moving_image(kUnitsDrum, vertical_strip(kDigitStrip, {146, 52}, img::layer, 10, roll<Set, 1>, kDigitWindow)),
        moving_image(kTensDrum, vertical_strip(kTensStrip, {123, 52}, img::layer, 10, roll<Set, 2>, kTensWindow)),
        moving_image(kHundredsDrum, vertical_strip(kTensStrip, {100, 52}, img::layer, 10, roll<Set, 3>, kTensWindow)),
        moving_image(kThousandsDrum, vertical_strip(18528, {77, 52}, img::layer, 2, roll<Set, 4>, 18529)));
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

// The right knob: units, or in tenths mode tenths, which brings up the tenths drum.
template <Side Set, std::uint32_t Units, std::uint32_t Tenths>
void units_or_tenths() {
    if (g_state.radio.adf_tenths_mode[Set] == 1) {
        boxes[Set].tenths.requested = true;
        send_key_event(Tenths);
    } else {
        send_key_event(Units);
    }
}

template <Side Set>
void toggle_tenths_mode() {
    std::uint8_t& mode = g_state.radio.adf_tenths_mode[Set];
    mode = mode == 1 ? 0 : 1;
    if (mode == 1) boxes[Set].tenths.requested = true;
}

template <auto Member, Side Set, int Direction, int Lowest, int Highest>
void step() {
    auto& knob = field<Member>()[Set];
    using T = std::remove_reference_t<decltype(knob)>;
    step_knob(knob, Direction, static_cast<T>(Lowest), static_cast<T>(Highest), false);
}

template <Side Set>
constexpr auto box_areas() {
    constexpr TuneEvents e = kTuneEvents[Set];
    return areas_of(
        parent({0, 0, 0, 0}), area({60, 73, 26, 45}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<e.hundreds_up>),
        area({34, 73, 26, 45}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<e.hundreds_down>),
        area({119, 103, 26, 45}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, send_event<e.tens_up>),
        area({93, 103, 26, 45}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, send_event<e.tens_down>),
        area({180, 73, 26, 45}, CURSOR_UPARROW, CLICK_LEFT_REPEAT,
             on_click<units_or_tenths<Set, e.units_up, e.tenths_up>>),
        area({164, 73, 26, 45}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT,
             on_click<units_or_tenths<Set, e.units_down, e.tenths_down>>),
        area({135, 49, 47, 24}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_tenths_mode<Set>>),
        area({23, 119, 26, 45}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT,
             on_click<step<&Radio::adf_loop, Set, -1, -30, 30>>),
        area({49, 119, 26, 45}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<step<&Radio::adf_loop, Set, +1, -30, 30>>),
        area({162, 119, 26, 45}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<step<&Radio::adf_mode, Set, -1, 0, 3>>),
        area({188, 119, 26, 45}, CURSOR_UPARROW, CLICK_LEFT, on_click<step<&Radio::adf_mode, Set, +1, 0, 3>>),
        area({70, 23, 31, 22}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::adf_bfo, Set, 0>),
        area({70, 1, 31, 22}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::adf_bfo, Set, 1>),
        area({138, 1, 31, 22}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::adf_selectivity, Set, 1>),
        area({138, 23, 31, 22}, CURSOR_HAND, CLICK_LEFT, switch_to<&Radio::adf_selectivity, Set, 0>));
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
    BoxDisplay& box = boxes[Set];
    auto& tree = tree_of<Set>();

    tree.show_only(s.radio.adf_bfo[Set] == 1 ? kBfoUp : kBfoDown, {kBfoUp, kBfoDown});
    if constexpr (Set == kRadioSet1) {
        if (const std::uint32_t e = adf_ident_audio_event(s.radio, s.elec, token<880>())) send_key_event(e);
    }
    tree.show_only(s.radio.adf_selectivity[Set] == 1 ? kSharp : kBroad, {kSharp, kBroad});

    run_tenths_drum(box.tenths, token<1>());
    tree.show(kTenthsDrum, box.tenths.visible);

    const AdfDrumTargets t = adf_drum_targets(calculate(kFrequency[Set]));
    box.target = {t.tenths, t.units, t.tens, t.hundreds, t.thousands};
}

}  // namespace

GAUGEHDR gauge_radio_adf1_k1 = gauge_header("tarvek radio_adf1_k1", tree1.element_list(), 243, areas1.data(),
                                            on_install_and_pre_update<reset<kRadioSet1>, update<kRadioSet1>>);
GAUGEHDR gauge_radio_adf2_k1 = gauge_header("tarvek radio_adf2_k1", tree2.element_list(), 243, areas2.data(),
                                            on_install_and_pre_update<reset<kRadioSet2>, update<kRadioSet2>>);

}  // namespace acpx
