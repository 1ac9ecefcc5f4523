// tarvek panel_display, panel_overview, toggle_atc_k1: the cockpit overview and the ATC
// toggle. A thin strip along the main panel's top opens the overview window (10510) when
// the pointer passes over it; a right click on the strip pins the overview open, a left
// click frees it. The overview is a plan of the cockpit: the area under the pointer is
// highlighted, and a click on it toggles its windows and, unless pinned, closes the
// overview.
// Owns: panel.overview_mode (with the red test lamp's icon toggle), overview_highlight;
// panel.atc_window_open through the ATC toggle.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/state.h"
#include "module/view.h"
#include "panels/windows.h"

namespace acpx {

namespace {

// panel.overview_mode: the overview closes after a choice, or stays open pinned.
constexpr std::uint8_t kOverviewCloses = 0;
constexpr std::uint8_t kOverviewPinned = 10;
// Never written by the cockpit; the strip clears it all the same.
constexpr std::uint8_t kOverviewMode2 = 2;

// ---- tarvek panel_display: the strip that opens the overview ------------------------------

constinit ElementTree strip_tree{face(30576, {0, 0}, img::plate)};

void strip_event(std::uint32_t event) {
    std::uint8_t& mode = g_state.panel.overview_mode;
    if ((event & MOUSE_MOVE) != 0) {
        if (mode != kOverviewPinned) send_key_event(KEY_PANEL_WINDOW_OPEN, window::overview);
        if (mode == kOverviewMode2) mode = kOverviewCloses;
    }
    if ((event & MOUSE_RIGHTSINGLE) != 0) mode = kOverviewPinned;
    if ((event & MOUSE_LEFTSINGLE) != 0 && mode == kOverviewPinned) mode = kOverviewCloses;
}

constinit auto strip_areas = areas_of(parent({0, 0, 1280, 10}), tooltip("display overview panel"),
                                      area({0, 0, 1280, 10}, CURSOR_HAND, CLICK_ANY_OR_MOVE, on_event<strip_event>));

// ---- tarvek panel_overview: the plan of the cockpit ----------------------------------------

enum Highlight : std::size_t {
    kElectrical = 1,
    kHydraulics,
    kPedestal,
    kPressurisation,
    kStart,
    kUpper2,
    kUpper3,
    kGear
};

constinit ElementTree overview_tree{
    chain(face(30592, {0, 0}, 0x4002),  //
          icon(kElectrical, 30720, {463, 22}, hidden(0x4002)), icon(kHydraulics, 30736, {246, 33}, hidden(0x4002)),
          icon(kPedestal, 30752, {247, 294}, hidden(0x4002)), icon(kPressurisation, 30768, {304, 255}, hidden(0x4002)),
          icon(kStart, 30784, {147, 254}, hidden(0x4002)), icon(kUpper2, 30800, {149, 82}, hidden(0x4002)),
          icon(kUpper3, 30816, {167, 15}, hidden(0x4002)), icon(kGear, 30832, {303, 222}, hidden(0x4002)))};

template <std::uint32_t... Windows>
void toggle_windows() {
    (send_key_event(KEY_PANEL_WINDOW_TOGGLE, Windows), ...);
}

void cycle_gear_doors() { send_window_commands(gear_doors_cycle(g_state.panel, is_exactly_one(on_ground()))); }

// After a choice the overview closes unless it is pinned or kept open, and nothing is
// highlighted.
void after_choice() {
    if (g_state.panel.overview_mode == kOverviewCloses) send_key_event(KEY_PANEL_WINDOW_CLOSE, window::overview);
    g_state.panel.overview_highlight = 0;
}

// A zone of the plan: the pointer over it highlights it; a click acts.
template <std::uint8_t Lit, void (*Action)()>
void zone(std::uint32_t event) {
    if ((event & MOUSE_MOVE) != 0) g_state.panel.overview_highlight = Lit;
    if ((event & MOUSE_LEFTSINGLE) != 0) {
        Action();
        after_choice();
    }
}

// An icon along the bottom: a click acts.
template <void (*Action)()>
void bottom_icon() {
    Action();
    after_choice();
}

void nothing_highlighted() { g_state.panel.overview_highlight = 0; }

void close_overview() {
    send_key_event(KEY_PANEL_WINDOW_CLOSE, window::overview);
    if (g_state.panel.overview_mode != kOverviewPinned) g_state.panel.overview_mode = kOverviewCloses;
    g_state.panel.overview_highlight = 0;
}

using window::battery, window::clock, window::electrical, window::failures, window::hydraulics, window::pedestal,
    window::pressurisation, window::servo_controls, window::start, window::upper2, window::upper3;

constexpr auto kHydraulicsZone = on_event<zone<kHydraulics, toggle_windows<hydraulics, servo_controls>>>;
constexpr auto kStartZone = on_event<zone<kStart, toggle_windows<start, battery>>>;
constexpr auto kNoZone = on_click<nothing_highlighted>;

constinit auto overview_areas = areas_of(
    parent({0, 0, 0, 0}),
    area({459, 15, 80, 161}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<zone<kElectrical, toggle_windows<electrical>>>),
    area({340, 82, 119, 95}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, kHydraulicsZone),
    area({353, 251, 120, 79}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, kHydraulicsZone),
    area({243, 361, 64, 36}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, kHydraulicsZone),
    area({243, 294, 64, 36}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<zone<kPedestal, toggle_windows<pedestal>>>),
    area({307, 251, 46, 43}, CURSOR_HAND, CLICK_LEFT_OR_MOVE,
         on_event<zone<kPressurisation, toggle_windows<pressurisation>>>),
    area({144, 251, 44, 79}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, kStartZone),
    area({243, 280, 64, 14}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, kStartZone),
    area({144, 81, 196, 95}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<zone<kUpper2, toggle_windows<upper2>>>),
    area({144, 15, 221, 66}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<zone<kUpper3, toggle_windows<upper3>>>),
    area({300, 220, 51, 31}, CURSOR_HAND, CLICK_LEFT_OR_MOVE, on_event<zone<kGear, cycle_gear_doors>>),
    // Between the zones nothing is highlighted.
    area({104, 0, 487, 15}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({104, 15, 40, 38}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({365, 15, 94, 66}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({0, 53, 144, 397}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({144, 176, 156, 75}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({144, 330, 44, 120}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({188, 251, 55, 146}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({243, 330, 64, 30}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({307, 294, 46, 103}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({353, 330, 186, 120}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({473, 251, 66, 79}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({300, 176, 51, 44}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    area({351, 176, 188, 75}, CURSOR_NONE, CLICK_MOVE, kNoZone),
    // The clock, ATC and failures icons along the bottom, and the close box.
    area({188, 397, 55, 53}, CURSOR_HAND, CLICK_LEFT, on_click<bottom_icon<toggle_windows<clock>>>),
    area({243, 397, 55, 53}, CURSOR_HAND, CLICK_LEFT, on_click<bottom_icon<toggle_atc_window>>),
    area({298, 397, 55, 53}, CURSOR_HAND, CLICK_LEFT, on_click<bottom_icon<toggle_windows<failures>>>),
    area({0, 0, 52, 53}, CURSOR_HAND, CLICK_LEFT, on_click<close_overview>));

constexpr std::array<Highlight, 8> kHighlights = {kElectrical, kHydraulics, kPedestal, kPressurisation,
                                                  kStart,      kUpper2,     kUpper3,   kGear};

void overview_update() {
    for (Highlight h : kHighlights) overview_tree.show(h, g_state.panel.overview_highlight == h);
}

// ---- tarvek toggle_atc_k1: the ATC toggle ---------------------------------------------------

// Its face is declared hidden and never shown; the area answers all the same.
constinit ElementTree atc_tree{face(30992, {0, 0}, hidden(img::layer))};

constinit auto atc_areas = areas_of(parent({0, 0, 118, 124}), tooltip("toggle atc window"),
                                    area({0, 0, 118, 124}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_atc_window>));

}  // namespace

GAUGEHDR gauge_panel_display =
    gauge_header("tarvek panel_display", strip_tree.element_list(), 1280, strip_areas.data(), nullptr);
GAUGEHDR gauge_panel_overview = gauge_header("tarvek panel_overview", overview_tree.element_list(), 539,
                                             overview_areas.data(), on_pre_update<overview_update>);
GAUGEHDR gauge_toggle_atc_k1 =
    gauge_header("tarvek toggle_atc_k1", atc_tree.element_list(), 118, atc_areas.data(), nullptr);

}  // namespace acpx
