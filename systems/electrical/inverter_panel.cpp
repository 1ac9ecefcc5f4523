// tarvek elec_conv_k1: the inverter panel. Three levers (stand-by inverter, inverter
// selector, inverter 2), each drawn by day or by night, the red inverter fault lamp and
// the "MASTER NAV" lamp. Its update runs the AC network.
// Owns: elec.standby_inverter_switch, inverter_selector, inverter2_switch (and, through
// ac_network.cpp, the inverter and AC supply fields).
// Reads: panel.night_lighting, elec.dc_bus_powered, gen_bus_powered.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/electrical/ac_network.h"

namespace acpx {

namespace {

enum : std::size_t {
    kStandbyUpDay = 1,
    kStandbyMiddleDay,
    kStandbyDownDay,
    kSelectorLeftDay,
    kSelectorMiddleDay,
    kSelectorRightDay,
    kInverter2UpDay,
    kInverter2DownDay,
    kNightOverlay,  // never shown
    kStandbyUpNight,
    kStandbyMiddleNight,
    kStandbyDownNight,
    kSelectorLeftNight,
    kSelectorMiddleNight,
    kSelectorRightNight,
    kInverter2UpNight,
    kInverter2DownNight,
    kFaultLamp,
    kMasterNavLamp,
};

constexpr std::uint32_t kDay = 0x3, kDayHidden = 0x40000003;
constexpr std::uint32_t kNight = 0x7, kNightHidden = 0x40000007;

// clang-format off
constinit ElementTree tree{face(4944, {0, 0}, 0x1,
    icon(12624, {19, 28}, kDay,                 // stand-by lever up, day
    icon(4976, {18, 38}, kDayHidden,            // middle
    icon(12608, {19, 41}, kDayHidden,           // down
    icon(5152, {99, 57}, kDay,                  // selector left, day
    icon(4976, {111, 56}, kDayHidden,           // middle
    icon(5184, {114, 57}, kDayHidden,           // right
    icon(5216, {155, 14}, kDay,                 // inverter 2 lever up, day
    icon(5120, {155, 28}, kDayHidden,           // down
    icon(4960, {0, 0}, kNightHidden,            // night overlay, never shown
    icon(5232, {19, 28}, kNight,                // stand-by lever up, night
    icon(4992, {18, 38}, kNightHidden,          // middle
    icon(5136, {19, 41}, kNightHidden,          // down
    icon(5168, {99, 57}, kNightHidden,          // selector left, night
    icon(4992, {111, 56}, kNightHidden,         // middle
    icon(5200, {114, 57}, kNightHidden,         // right
    icon(5232, {155, 14}, kNightHidden,         // inverter 2 lever up, night
    icon(5136, {155, 28}, kNightHidden,         // down
    icon(30208, {104, 18}, kNightHidden,        // inverter fault lamp (red)
    icon(30224, {46, 23}, kNightHidden))))))))))))))))))))};  // "MASTER NAV"
// clang-format on

// One position of a lever: the value that selects it and its day and night images.
struct LeverImage {
    std::uint8_t position;
    std::size_t day, night;
};

// Shows the image of the lever's position in the current lighting, hides all the others.
template <std::size_t N>
void show_lever(std::uint8_t position, bool night, const std::array<LeverImage, N>& images) {
    for (const LeverImage& image : images) {
        tree.show(image.day, !night && image.position == position);
        tree.show(image.night, night && image.position == position);
    }
}

constexpr std::array<LeverImage, 3> kStandbyLever = {{{1, kStandbyUpDay, kStandbyUpNight},
                                                      {0, kStandbyMiddleDay, kStandbyMiddleNight},
                                                      {2, kStandbyDownDay, kStandbyDownNight}}};
constexpr std::array<LeverImage, 3> kSelector = {{{1, kSelectorLeftDay, kSelectorLeftNight},
                                                  {0, kSelectorMiddleDay, kSelectorMiddleNight},
                                                  {2, kSelectorRightDay, kSelectorRightNight}}};
constexpr std::array<LeverImage, 2> kInverter2Lever = {
    {{1, kInverter2UpDay, kInverter2UpNight}, {0, kInverter2DownDay, kInverter2DownNight}}};

// clang-format off
constinit auto areas = areas_of(parent({0, 0, 0, 0}),
    area({6, 20, 38, 17}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::standby_inverter_switch, 1>),
    area({6, 37, 38, 17}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Elec::standby_inverter_switch, 0>),
    area({6, 54, 38, 17}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::standby_inverter_switch, 2>),
    area({91, 43, 17, 38}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::inverter_selector, 1>),
    area({108, 43, 17, 38}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Elec::inverter_selector, 0>),
    area({125, 43, 17, 38}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::inverter_selector, 2>),
    area({144, 11, 34, 18}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::inverter2_switch, 1>),
    area({144, 29, 34, 18}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Elec::inverter2_switch, 0>));
// clang-format on

void update() {
    SystemsState& s = g_state;
    const bool night = s.panel.night_lighting == 1;
    show_lever(s.elec.standby_inverter_switch, night, kStandbyLever);
    show_lever(s.elec.inverter_selector, night, kSelector);
    show_lever(s.elec.inverter2_switch, night, kInverter2Lever);

    update_inverters(s);
    tree.show(kFaultLamp, inverter_fault(s));
    tree.show(kMasterNavLamp, master_nav_warning(s));
}

}  // namespace

GAUGEHDR gauge_elec_conv_k1 =
    gauge_header("tarvek elec_conv_k1", tree.element_list(), 178, areas.data(), on_pre_update<update>);

}  // namespace acpx
