// tarvek air_mainvalves_k1, airc_valve_left_k1, airc_valve_right_k1: the air supply. The
// master valve panel ("DE ICING MASTER VALVES") carries each engine's bleed master valve
// switch under its red guard and the valve's flow indicator, and takes each engine's
// bleed; the two pack valve panels carry each side's pack switch with its closed and open
// lights, the excess-temperature light and its button. The left pack panel runs the
// ground state of the packs; the right one requests the excess-temperature chime.
// Owns: air.bleed_available_*, master_switch_*, master_guard_*, master_valve_*,
// pack_switch_*, pack_valve_*, pack_ground_state, excess_temp_*, excess_temp_lit,
// excess_temp_chime; releases warn.chime_lock 15.
// Reads: elec.dc_bus_powered, eng.hp_cock1/2, panel.startup_step; the engines' N2 and
// throttles, on the ground, the airspeed.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/air/valves.h"

namespace acpx {

namespace {

constexpr std::uint32_t kLeverDown = 20544, kLeverUp = 20592;

// ---- tarvek air_mainvalves_k1: the bleed master valves --------------------------------

enum MasterPanel : std::size_t {
    kLeftGuardLifted = 1,
    kLeftDown,
    kLeftUp,
    kLeftGuardDown,
    kRightGuardLifted,
    kRightDown,
    kRightUp,
    kRightGuardDown,
    kLeftFlowClosed,
    kLeftFlowOpen,
    kRightFlowClosed,
    kRightFlowOpen,
    kMasterRedLight,
};

// Face 139 × 180; guard lifted 35 × 23, left guard down 42 × 84, right 38 × 82; flow
// indicators 28 × 29. The red light has no use on this panel and stays dark.
constinit ElementTree master_tree{
    chain(face(21328, {0, 0}, img::face), icon(kLeftGuardLifted, 21376, {12, 39}, hidden(img::day)),
          icon(kLeftDown, kLeverDown, {23, 70}, hidden(img::day)), icon(kLeftUp, kLeverUp, {23, 56}, img::day),
          icon(kLeftGuardDown, 21344, {11, 41}, img::day), icon(kRightGuardLifted, 21376, {89, 39}, hidden(img::day)),
          icon(kRightDown, kLeverDown, {100, 70}, hidden(img::day)), icon(kRightUp, kLeverUp, {100, 56}, img::day),
          icon(kRightGuardDown, 21360, {88, 41}, img::day), icon(kLeftFlowClosed, 22032, {16, 150}, hidden(img::layer)),
          icon(kLeftFlowOpen, 22016, {16, 150}, hidden(img::layer)),
          icon(kRightFlowClosed, 22064, {92, 150}, hidden(img::layer)),
          icon(kRightFlowOpen, 22048, {92, 150}, hidden(img::layer)),
          icon(kMasterRedLight, 512, {60, 32}, hidden(img::night)))};

struct MasterPictures {
    std::array<MasterPanel, 2> lever;  // by master_switch
    std::array<MasterPanel, 2> guard;  // by master_guard
    MasterPanel flow_closed, flow_open;
};
constexpr Pair<MasterPictures> kMaster = pair(
    MasterPictures{{kLeftDown, kLeftUp}, {kLeftGuardDown, kLeftGuardLifted}, kLeftFlowClosed, kLeftFlowOpen},
    MasterPictures{{kRightDown, kRightUp}, {kRightGuardDown, kRightGuardLifted}, kRightFlowClosed, kRightFlowOpen});

template <Side S>
void master_lower() {
    press_master_lower(g_state.air, S);
}
template <Side S>
void master_upper() {
    press_master_upper(g_state.air, S);
}
void reset_button() {}  // "RESET": wired to nothing

constinit auto master_areas = areas_of(
    parent({0, 0, 0, 0}), area({11, 73, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<master_lower<Side::left>>),
    area({11, 44, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, on_click<master_upper<Side::left>>),
    area({88, 73, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<master_lower<Side::right>>),
    area({88, 44, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, on_click<master_upper<Side::right>>),
    area({56, 92, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<reset_button>));

void master_update() {
    Air& air = g_state.air;
    const bool dc = g_state.elec.dc_bus_powered == 1;
    for (Side side : kSides) step_bleed_available(air, side, engine_n2(side));
    for (Side side : kSides) {
        show_switch(master_tree, air.master_switch[side], kMaster[side].lever);
        step_master_valve(air, side, dc);
    }
    for (Side side : kSides) {
        show_switch(master_tree, air.master_guard[side], kMaster[side].guard);
        const Flow flow = master_flow(air, side, dc);
        master_tree.show(kMaster[side].flow_closed, flow == Flow::closed);
        master_tree.show(kMaster[side].flow_open, flow == Flow::open);
    }
}

// ---- tarvek airc_valve_left_k1, airc_valve_right_k1: the pack valves ---------------------

enum PackPanel : std::size_t { kPackDown = 1, kPackUp, kClosedLight, kOpenLight, kExcessLight };

struct PackLayout {
    std::uint32_t face;
    PIXPOINT lever_down, lever_up, closed_light, open_light, excess_light;
};
constexpr Pair<PackLayout> kPack = pair(PackLayout{21008, {100, 98}, {100, 85}, {21, 94}, {57, 94}, {99, 41}},
                                        PackLayout{21024, {23, 98}, {24, 85}, {99, 94}, {63, 94}, {21, 41}});

// Faces 139 and 141 × 160; lights 16 × 16, the red one 18 × 18.
template <Side S>
constinit ElementTree pack_tree{chain(face(kPack[S].face, {0, 0}, img::face),
                                      icon(kPackDown, kLeverDown, kPack[S].lever_down, img::day),
                                      icon(kPackUp, kLeverUp, kPack[S].lever_up, hidden(img::day)),
                                      icon(kClosedLight, 368, kPack[S].closed_light, hidden(img::night)),
                                      icon(kOpenLight, 384, kPack[S].open_light, hidden(img::night)),
                                      icon(kExcessLight, 512, kPack[S].excess_light, hidden(img::night)))};

template <Side S, std::uint8_t Position>
void set_pack_switch() {
    move_switch(pack_switch(g_state.air, S), Position);
    // Closing the switch, or pressing it closed again, puts the warning out.
    if (Position == 0) g_state.air.excess_temp[S] = 0;
}
template <Side S>
void excess_button() {
    press_excess_temp(g_state.air, S);
}

// The right panel's areas lie 76 pixels to the left of the left one's.
template <Side S>
constexpr std::int32_t kPackDx = S == Side::left ? 0 : -76;

template <Side S>
constinit auto pack_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({88 + kPackDx<S>, 101, 37, 29}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<set_pack_switch<S, 0>>),
             area({88 + kPackDx<S>, 72, 37, 29}, CURSOR_UPARROW, CLICK_LEFT, on_click<set_pack_switch<S, 1>>),
             area({S == Side::left ? 76 : 36, 13, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<excess_button<S>>));

template <Side S>
void pack_update() {
    SystemsState& s = g_state;
    Air& air = s.air;
    const bool dc = s.elec.dc_bus_powered == 1;
    const PackReadings host{.on_ground = on_ground(),
                            .airspeed = S == Side::left ? indicated_airspeed() : 0.0,
                            .throttle = engine_throttle(S)};
    step_pack_valve(air, S, s.eng, s.elec, s.panel.startup_step, host);

    show_switch(pack_tree<S>, pack_switch(air, S), std::array{kPackDown, kPackUp});
    clear_excess_on_closed_switch(air, S);
    pack_tree<S>.show(kClosedLight, dc && air.pack_valve[S] == 0);
    pack_tree<S>.show(kOpenLight, dc && air.pack_valve[S] == kPackOpen);
    pack_tree<S>.show(kExcessLight, step_excess_light(air, S, dc));
    if (S == Side::right) step_excess_temp_chime(air, s.warn, dc);
}

template <Side S>
constexpr GAUGEHDR pack_gauge(const char* name, std::uint32_t width) {
    return gauge_header(name, pack_tree<S>.element_list(), width, pack_areas<S>.data(), on_pre_update<pack_update<S>>);
}

}  // namespace

GAUGEHDR gauge_air_mainvalves_k1 = gauge_header("tarvek air_mainvalves_k1", master_tree.element_list(), 139,
                                                master_areas.data(), on_pre_update<master_update>);
GAUGEHDR gauge_airc_valve_left_k1 = pack_gauge<Side::left>("tarvek airc_valve_left_k1", 139);
GAUGEHDR gauge_airc_valve_right_k1 = pack_gauge<Side::right>("tarvek airc_valve_right_k1", 141);

}  // namespace acpx
