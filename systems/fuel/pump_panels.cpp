// tarvek fuel_pumps_lh_k1 and fuel_pumps_rh_k1: the four pump switches of each side (A,
// selector B with its automatic position, C, D), drawn by day or by night, with the
// low-level and low-pressure lamps, dim while the navigation lights are on. Each panel's
// update runs its side's pumps and the feed selection of its engine; the left one also
// mirrors both engines' host tank selectors.
// Owns: fuel.*_pump_a_switch, *_pump_b_selector, *_pump_c_switch, *_pump_d_switch (and,
// through feed.cpp, the pumps running, the low-pressure conditions and the tank mirrors).
// Reads: panel.night_lighting, elec.dc_bus_powered, standby_bus_powered, the feed
// pressures, valves and crossfeed, fuel.*_main_quantity.
#include <cstddef>
#include <initializer_list>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "systems/fuel/feed.h"

namespace acpx {

namespace {

enum : std::size_t {
    kADown = 1,
    kAMiddle,
    kAUp,
    kBDown,
    kBMiddle,
    kBUp,
    kCDown,
    kCUp,
    kDDown,
    kDUp,
    kNight,  // the night images follow in the same order
    kLowLevelBright = kNight + 10,
    kLowPressureBright,
    kLowLevelDim,
    kLowPressureDim,
};

constexpr std::uint32_t kLeverUp = 12624, kLeverMiddle = 4976, kLeverDown = 12608;
constexpr std::uint32_t kLeverUpNight = 12928, kLeverMiddleNight = 12896, kLeverDownNight = 12912;
constexpr std::uint32_t kDay = 0x3, kDayHidden = 0x40000003, kNightHidden = 0x40000007;

// Where one panel's switch images and lamps sit; the right panel mirrors the left.
struct PumpPanelLayout {
    PIXPOINT a_down, a_middle, a_up, b_down, b_middle, b_up, c_down, c_up, d_down, d_up;
    PIXPOINT low_level, low_pressure;
};

// clang-format off
constexpr auto pump_panel(const PumpPanelLayout& l) {
    return face(12880, {0, 0}, 0x1,
        icon(kLeverDown, l.a_down, kDay,                    // A down (off), day
        icon(kLeverMiddle, l.a_middle, kDayHidden,          // A middle, never shown
        icon(kLeverUp, l.a_up, kDayHidden,                  // A up (on)
        icon(kLeverDown, l.b_down, kDay,                    // B down (automatic)
        icon(kLeverMiddle, l.b_middle, kDayHidden,          // B middle (off)
        icon(kLeverUp, l.b_up, kDayHidden,                  // B up (on)
        icon(kLeverDown, l.c_down, kDayHidden,              // C down (off)
        icon(kLeverUp, l.c_up, kDay,                        // C up (on)
        icon(kLeverDown, l.d_down, kDayHidden,              // D down (off)
        icon(kLeverUp, l.d_up, kDay,                        // D up (on)
        icon(kLeverDownNight, l.a_down, kNightHidden,       // the same ten, night
        icon(kLeverMiddleNight, l.a_middle, kNightHidden,
        icon(kLeverUpNight, l.a_up, kNightHidden,
        icon(kLeverDownNight, l.b_down, kNightHidden,
        icon(kLeverMiddleNight, l.b_middle, kNightHidden,
        icon(kLeverUpNight, l.b_up, kNightHidden,
        icon(kLeverDownNight, l.c_down, kNightHidden,
        icon(kLeverUpNight, l.c_up, kNightHidden,
        icon(kLeverDownNight, l.d_down, kNightHidden,
        icon(kLeverUpNight, l.d_up, kNightHidden,
        icon(4880, l.low_level, kNightHidden,               // low-level lamp, bright
        icon(4912, l.low_pressure, kNightHidden,            // low-pressure lamp, bright
        icon(13056, l.low_level, kNightHidden,              // low-level lamp, dim
        icon(13072, l.low_pressure, kNightHidden)))))))))))))))))))))))));  // low-pressure, dim
}

constexpr PumpPanelLayout kLeftLayout{{44, 21}, {44, 15}, {44, 3}, {13, 65}, {13, 59}, {13, 48},
                                      {13, 21}, {13, 3},  {44, 65}, {44, 48}, {12, 96}, {46, 96}};
constexpr PumpPanelLayout kRightLayout{{13, 21}, {13, 15}, {13, 3}, {44, 65}, {44, 59}, {44, 48},
                                       {44, 21}, {44, 3},  {13, 65}, {13, 48}, {44, 96}, {10, 96}};

constinit ElementTree left_tree{pump_panel(kLeftLayout)};
constinit ElementTree right_tree{pump_panel(kRightLayout)};

constinit auto left_areas = areas_of(parent({0, 0, 0, 0}),
    area({37, 1, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_a_switch, 1>),
    area({37, 22, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_a_switch, 0>),
    area({6, 45, 27, 14}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_b_selector, kPumpBOn>),
    area({6, 59, 27, 14}, CURSOR_HAND, CLICK_LEFT, switch_to<&Fuel::left_pump_b_selector, kPumpBOff>),
    area({6, 73, 27, 14}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_b_selector, kPumpBAutomatic>),
    area({6, 1, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_c_switch, 1>),
    area({6, 22, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_c_switch, 0>),
    area({37, 45, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_d_switch, 1>),
    area({37, 66, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::left_pump_d_switch, 0>));

constinit auto right_areas = areas_of(parent({0, 0, 0, 0}),
    area({6, 1, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_a_switch, 1>),
    area({6, 22, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_a_switch, 0>),
    area({37, 45, 27, 14}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_b_selector, kPumpBOn>),
    area({37, 59, 27, 14}, CURSOR_HAND, CLICK_LEFT, switch_to<&Fuel::right_pump_b_selector, kPumpBOff>),
    area({37, 73, 27, 14}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_b_selector, kPumpBAutomatic>),
    area({37, 1, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_c_switch, 1>),
    area({37, 22, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_c_switch, 0>),
    area({6, 45, 27, 21}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_d_switch, 1>),
    area({6, 66, 27, 21}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Fuel::right_pump_d_switch, 0>));
// clang-format on

using PumpTree = decltype(left_tree);

// Shows the day or night image `shown` of a switch and hides its others; `images` are the
// day indices, each night image sits kNight - kADown further on.
void show_switch(PumpTree& tree, std::size_t shown, bool night, std::initializer_list<std::size_t> images) {
    constexpr std::size_t to_night = kNight - kADown;
    for (std::size_t i : images) {
        tree.show(i, !night && i == shown);
        tree.show(i + to_night, night && i == shown);
    }
}

// A lamp lit bright, or dim while the navigation lights are on, or dark.
void show_lamp(PumpTree& tree, std::size_t bright, std::size_t dim, bool lit, bool dimmed) {
    tree.show(bright, lit && !dimmed);
    tree.show(dim, lit && dimmed);
}

void update_panel(PumpTree& tree, const FeedSide& side, const EngineFeed& engine, double (*engine_n2)(),
                  bool mirror_selectors) {
    SystemsState& s = g_state;
    Fuel& f = s.fuel;
    const bool dimmed = is_exactly_one(token<619>());
    const bool night = s.panel.night_lighting != 0;

    const std::uint8_t b = f.*side.pump_b_selector;
    show_switch(tree, f.*side.pump_a_switch == 0 ? kADown : kAUp, night, {kADown, kAMiddle, kAUp});
    show_switch(tree, b == kPumpBAutomatic ? kBDown : b == kPumpBOn ? kBUp : kBMiddle, night, {kBDown, kBMiddle, kBUp});
    show_switch(tree, f.*side.pump_c_switch == 1 ? kCUp : kCDown, night, {kCDown, kCUp});
    show_switch(tree, f.*side.pump_d_switch == 1 ? kDUp : kDDown, night, {kDDown, kDUp});
    update_pumps(f, side, s.elec);

    show_lamp(tree, kLowPressureBright, kLowPressureDim, low_pressure_lamp_lit(f, side, s.elec), dimmed);
    show_lamp(tree, kLowLevelBright, kLowLevelDim, low_level_lamp_lit(f, side, s.elec), dimmed);

    if (mirror_selectors) {
        f.engine1_tank = mirror_tank(token<307>());
        f.engine2_tank = mirror_tank(token<906>());
    }
    const double altitude = token<74>();
    select_tank(f, engine, feed_tank(f, s.elec, engine, altitude, engine_n2()));
}

// Engine N2 in percent: tokens 625 and 644.
void left_update() { update_panel(left_tree, kLeftFeed, kEngine1Feed, token<625>, true); }
void right_update() { update_panel(right_tree, kRightFeed, kEngine2Feed, token<644>, false); }

}  // namespace

GAUGEHDR gauge_fuel_pumps_lh_k1 = gauge_header("tarvek fuel_pumps_lh_k1", left_tree.element_list(), 70,
                                               left_areas.data(), on_pre_update<left_update>);
GAUGEHDR gauge_fuel_pumps_rh_k1 = gauge_header("tarvek fuel_pumps_rh_k1", right_tree.element_list(), 70,
                                               right_areas.data(), on_pre_update<right_update>);

}  // namespace acpx
