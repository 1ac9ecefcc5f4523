// tarvek failures_k1: the full-window "START AND FAILURES STATUS" panel (window 10170).
// "ON" selects a row and "VALID" makes the selection active, "OFF" clears a row at once;
// the arrows set each failure's delay in minutes and speed in knots. EASY START and COLD
// START bring the aircraft to the ready or the cold configuration; the automatic modes,
// the delayed failures, the two scenarios and the random schedule run in its update, so
// only while its window is open. Each lit row is a bright copy of the face's own.
// Owns: the failures record (warnings/failures.h). Reads: token variable 604 and the
// host values of warnings/failures.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "warnings/failures.h"

namespace acpx {

namespace {

constexpr std::uint32_t kWindow = 10170;
constexpr std::uint32_t kFaceFlags = 0x5;  // a whole window's face

enum Picture : std::size_t {
    kValidLit = 1,
    kHydrAirAuto,
    kElecAuto,
    kApuAutostart,  // never lit: the aircraft has no APU to start from here
    kEnginesAutostart,
    kCancelAll,
    kRandom,
    kTypical2,
    kTypical1,
    kGreenRowSpare1,  // never lit
    kGreenRowSpare2,  // never lit
    kGreenFail,
    kHydrau,
    kGen2Fail,
    kGen1Fail,
    kElec,
    kApuFail,      // never lit
    kEngine2Fire,  // never lit
    kEngine2Fail,
    kEngine2,
    kEngine1Fire,
    kEngine1Fail,
    kEngine1,
    kColdStart,
    kEasyStart,
};

constexpr std::uint32_t kLit = hidden(img::marker);

// Each shows one byte field as "%3d" would: three characters, right-aligned, and the
// terminator. Written digit by digit, as it is every frame: a byte needs no printf.
double show_value(ELEMENT_STRING* s, std::uint8_t value) {
    std::array<char, 4> text = {' ', ' ', ' ', '\0'};
    static_assert(sizeof s->text >= text.size());
    unsigned v = value;
    std::size_t i = 3;
    do {
        text[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && i > 0);
    std::memcpy(s->text, text.data(), text.size());
    return value;
}
template <auto Member>
double FSAPI shown(ELEMENT_STRING* s) {
    return show_value(s, field<Member>());
}
template <auto Member, Side S>
double FSAPI shown(ELEMENT_STRING* s) {
    return show_value(s, field<Member>()[S]);
}

constexpr StringSpec readout(PIXPOINT position, STRING_UPDATE_CALLBACK update) {
    return StringSpec{.position = position,
                      .box = {54, 26},
                      .text_colour = 0xFFFF00,
                      .background_colour = 0x46231E,
                      .font_name = "Courier New",
                      .font_weight = 400,
                      .text_format = 0x25,  // centred, one line
                      .update = update,
                      .tokens = {604, TOKEN_NONE, TOKEN_NONE},
                      .highlight_colour = 0xFFFF00,
                      .char_set = 1,
                      .max_chars = 3,
                      .flags = 0x6};
}

constinit ElementTree tree{chain(
    face(26128, {0, 0}, kFaceFlags),  //
    icon(kValidLit, 26144, {908, 691}, kLit), icon(kHydrAirAuto, 26656, {946, 581}, kLit),
    icon(kElecAuto, 26384, {946, 465}, kLit), icon(kApuAutostart, 26400, {946, 363}, kLit),
    icon(kEnginesAutostart, 26416, {946, 249}, kLit), icon(kCancelAll, 26208, {105, 789}, kLit),
    icon(kRandom, 26688, {105, 738}, kLit), icon(kTypical2, 26624, {105, 713}, kLit),
    icon(kTypical1, 26496, {105, 688}, kLit), icon(kGreenRowSpare1, 26672, {202, 619}, kLit),
    icon(kGreenRowSpare2, 26672, {202, 594}, kLit), icon(kGreenFail, 26672, {202, 569}, kLit),
    icon(kHydrau, 26640, {106, 571}, kLit), icon(kGen2Fail, 26192, {202, 490}, kLit),
    icon(kGen1Fail, 26176, {202, 465}, kLit), icon(kElec, 26368, {107, 467}, kLit),
    icon(kApuFail, 26160, {105, 377}, kLit), icon(kEngine2Fire, 26448, {238, 314}, kLit),
    icon(kEngine2Fail, 26432, {238, 291}, kLit), icon(kEngine2, 26480, {107, 292}, kLit),
    icon(kEngine1Fire, 26448, {238, 232}, kLit), icon(kEngine1Fail, 26432, {238, 209}, kLit),
    icon(kEngine1, 26464, {107, 210}, kLit), icon(kColdStart, 26224, {106, 149}, kLit),
    icon(kEasyStart, 26240, {107, 99}, kLit), string(readout({360, 203}, shown<&Failures::engine1_fail_minutes_shown>)),
    string(readout({567, 203}, shown<&Failures::engine1_fail_knots>)),
    string(readout({360, 229}, shown<&Failures::engine1_fire_minutes_shown>)),
    string(readout({567, 229}, shown<&Failures::engine1_fire_knots>)),
    string(readout({360, 285}, shown<&Failures::engine2_fail_minutes_shown>)),
    string(readout({567, 285}, shown<&Failures::engine2_fail_knots>)),
    string(readout({396, 485}, shown<&Failures::gen_fail_minutes_shown, Side::right>)),
    string(readout({396, 459}, shown<&Failures::gen_fail_minutes_shown, Side::left>)),
    string(readout({481, 564}, shown<&Failures::green_fail_minutes_shown>)))};

// ---- Mouse areas ----------------------------------------------------------------------

template <auto Member, int Direction>
void step() {
    step_setting(field<Member>(), Direction);
}
template <auto Member, Side S, int Direction>
void step() {
    step_setting(field<Member>()[S], Direction);
}
template <auto Member>
void row_on() {
    select_row(field<Member>());
}
template <auto Member>
void row_off() {
    clear_row(field<Member>());
}
template <auto Member, Side S>
void row_on() {
    select_row(field<Member>()[S]);
}
template <auto Member, Side S>
void row_off() {
    clear_row(field<Member>()[S]);
}

void validate() { validate_selection(g_state.failures, host_seconds()); }
void exit_panel() { toggle_panel_window(kWindow); }

// A setting's two arrows, 67 x 28 each, the down one at (x, y); held, they repeat.
#define ACPX_ARROWS(x, y, ...)                                                                  \
    area({x, y, 67, 28}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<step<__VA_ARGS__, -1>>), \
        area({(x) + 67, y, 67, 28}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<step<__VA_ARGS__, 1>>)
// A row's "ON" and "OFF", 67 x 28 each, "ON" at (x, y).
#define ACPX_ON_OFF(x, y, ...)                                                    \
    area({x, y, 67, 28}, CURSOR_HAND, CLICK_LEFT, on_click<row_on<__VA_ARGS__>>), \
        area({(x) + 67, y, 67, 28}, CURSOR_HAND, CLICK_LEFT, on_click<row_off<__VA_ARGS__>>)

constinit auto areas = areas_of(
    parent({0, 0, 0, 0}),  //
    ACPX_ARROWS(322, 202, &Failures::engine1_fail_minutes), ACPX_ARROWS(525, 202, &Failures::engine1_fail_knots),
    ACPX_ARROWS(322, 230, &Failures::engine1_fire_minutes), ACPX_ARROWS(525, 230, &Failures::engine1_fire_knots),
    ACPX_ARROWS(322, 284, &Failures::engine2_fail_minutes), ACPX_ARROWS(525, 284, &Failures::engine2_fail_knots),
    ACPX_ARROWS(358, 458, &Failures::gen_fail_minutes, Side::left),
    ACPX_ARROWS(358, 486, &Failures::gen_fail_minutes, Side::right),
    ACPX_ARROWS(442, 561, &Failures::green_fail_minutes),  //
    ACPX_ON_OFF(763, 202, &Failures::engine1_fail_row), ACPX_ON_OFF(763, 230, &Failures::engine1_fire_row),
    ACPX_ON_OFF(763, 284, &Failures::engine2_fail_row), ACPX_ON_OFF(763, 458, &Failures::gen_fail_row, Side::left),
    ACPX_ON_OFF(763, 486, &Failures::gen_fail_row, Side::right), ACPX_ON_OFF(763, 561, &Failures::green_fail_row),
    ACPX_ON_OFF(610, 678, &Failures::typical_events1_row), ACPX_ON_OFF(610, 706, &Failures::typical_events2_row),
    ACPX_ON_OFF(610, 734, &Failures::random_row), ACPX_ON_OFF(610, 783, &Failures::cancel_all_row),
    ACPX_ON_OFF(923, 93, &Failures::easy_start_row), ACPX_ON_OFF(923, 143, &Failures::cold_start_row),
    ACPX_ON_OFF(923, 277, &Failures::engines_autostart_row), ACPX_ON_OFF(923, 490, &Failures::elec_auto_row),
    ACPX_ON_OFF(923, 605, &Failures::hydr_air_auto_row),
    area({908, 691, 179, 45}, CURSOR_HAND, CLICK_LEFT, on_click<validate>),
    area({908, 757, 179, 45}, CURSOR_HAND, CLICK_LEFT, on_click<exit_panel>));

#undef ACPX_ON_OFF
#undef ACPX_ARROWS

// ---- Update ---------------------------------------------------------------------------

bool on(std::uint8_t row) { return row >= kRowActive; }

void show_rows(const Failures& f) {
    tree.show(kValidLit, f.validate_pending == 2);
    tree.show(kHydrAirAuto, on(f.hydr_air_auto_row));
    tree.show(kElecAuto, on(f.elec_auto_row));
    tree.show(kEnginesAutostart, on(f.engines_autostart_row));
    tree.show(kCancelAll, on(f.cancel_all_row));
    tree.show(kRandom, on(f.random_row));
    tree.show(kTypical2, on(f.typical_events2_row));
    tree.show(kTypical1, on(f.typical_events1_row));
    tree.show(kGreenFail, on(f.green_fail_row));
    tree.show(kHydrau, on(f.green_fail_row));
    tree.show(kGen2Fail, on(f.gen_fail_row[Side::right]));
    tree.show(kGen1Fail, on(f.gen_fail_row[Side::left]));
    tree.show(kElec, on(f.gen_fail_row[Side::left]) || on(f.gen_fail_row[Side::right]));
    tree.show(kEngine2Fail, on(f.engine2_fail_row));
    tree.show(kEngine2, on(f.engine2_fail_row));
    tree.show(kEngine1Fire, on(f.engine1_fire_row));
    tree.show(kEngine1Fail, on(f.engine1_fail_row));
    tree.show(kEngine1, on(f.engine1_fail_row) || on(f.engine1_fire_row));
    tree.show(kColdStart, on(f.cold_start_row));
    tree.show(kEasyStart, on(f.easy_start_row));
}

void update() {
    show_rows(g_state.failures);
    KeyEvents out;
    update_failures(g_state, read_failures_host(), out);
    for (const KeyEvent& k : out) send_key_event(k.event, k.value);
}

}  // namespace

GAUGEHDR gauge_failures_k1 =
    gauge_header("tarvek failures_k1", tree.element_list(), 1179, areas.data(), on_pre_update<update>);

}  // namespace acpx
