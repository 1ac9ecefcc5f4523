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
#include "module/view.h"
#include "systems/electrical/ac_network.h"

namespace acpx {

namespace {

enum Inverters : std::size_t {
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

constinit ElementTree tree{
    chain(face(4944, {0, 0}, img::plate),                                   //
          icon(kStandbyUpDay, 12624, {19, 28}, img::day),                   // stand-by lever up, day
          icon(kStandbyMiddleDay, 4976, {18, 38}, hidden(img::day)),        // middle
          icon(kStandbyDownDay, 12608, {19, 41}, hidden(img::day)),         // down
          icon(kSelectorLeftDay, 5152, {99, 57}, img::day),                 // selector left, day
          icon(kSelectorMiddleDay, 4976, {111, 56}, hidden(img::day)),      // middle
          icon(kSelectorRightDay, 5184, {114, 57}, hidden(img::day)),       // right
          icon(kInverter2UpDay, 5216, {155, 14}, img::day),                 // inverter 2 lever up, day
          icon(kInverter2DownDay, 5120, {155, 28}, hidden(img::day)),       // down
          icon(kNightOverlay, 4960, {0, 0}, hidden(img::night)),            // night overlay, never shown
          icon(kStandbyUpNight, 5232, {19, 28}, img::night),                // stand-by lever up, night
          icon(kStandbyMiddleNight, 4992, {18, 38}, hidden(img::night)),    // middle
          icon(kStandbyDownNight, 5136, {19, 41}, hidden(img::night)),      // down
          icon(kSelectorLeftNight, 5168, {99, 57}, hidden(img::night)),     // selector left, night
          icon(kSelectorMiddleNight, 4992, {111, 56}, hidden(img::night)),  // middle
          icon(kSelectorRightNight, 5200, {114, 57}, hidden(img::night)),   // right
          icon(kInverter2UpNight, 5232, {155, 14}, hidden(img::night)),     // inverter 2 lever up, night
          icon(kInverter2DownNight, 5136, {155, 28}, hidden(img::night)),   // down
          icon(kFaultLamp, 30208, {104, 18}, hidden(img::night)),           // inverter fault lamp (red)
          icon(kMasterNavLamp, 30224, {46, 23}, hidden(img::night)))};      // "MASTER NAV"

// Each lever's pictures by position value, by day and by night.
constexpr std::array<DayNight<Inverters>, 3> kStandbyLever = {{{kStandbyMiddleDay, kStandbyMiddleNight},  // 0 off
                                                               {kStandbyUpDay, kStandbyUpNight},          // 1 automatic
                                                               {kStandbyDownDay, kStandbyDownNight}}};    // 2 forced on
constexpr std::array<DayNight<Inverters>, 3> kSelector = {
    {{kSelectorMiddleDay, kSelectorMiddleNight},  // 0 inverter 1 off
     {kSelectorLeftDay, kSelectorLeftNight},      // 1 inverter 1
     {kSelectorRightDay, kSelectorRightNight}}};  // 2 inverter 2 for 1
constexpr std::array<DayNight<Inverters>, 2> kInverter2Lever = {{{kInverter2DownDay, kInverter2DownNight},  // 0 down
                                                                 {kInverter2UpDay, kInverter2UpNight}}};    // 1 up

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}),
             area({6, 20, 38, 17}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::standby_inverter_switch, 1>),
             area({6, 37, 38, 17}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Elec::standby_inverter_switch, 0>),
             area({6, 54, 38, 17}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::standby_inverter_switch, 2>),
             area({91, 43, 17, 38}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::inverter_selector, 1>),
             area({108, 43, 17, 38}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Elec::inverter_selector, 0>),
             area({125, 43, 17, 38}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::inverter_selector, 2>),
             area({144, 11, 34, 18}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Elec::inverter2_switch, 1>),
             area({144, 29, 34, 18}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Elec::inverter2_switch, 0>));

void update() {
    Elec& e = g_state.elec;
    const bool night = night_lighting();
    show_switch(tree, e.standby_inverter_switch, night, kStandbyLever);
    show_switch(tree, e.inverter_selector, night, kSelector);
    show_switch(tree, e.inverter2_switch, night, kInverter2Lever);

    update_inverters(e);
    tree.show(kFaultLamp, inverter_fault(e));
    tree.show(kMasterNavLamp, master_nav_warning(e));
}

}  // namespace

GAUGEHDR gauge_elec_conv_k1 =
    gauge_header("tarvek elec_conv_k1", tree.element_list(), 178, areas.data(), on_pre_update<update>);

}  // namespace acpx
