// tarvek hydrau_gbvalves_k1: "HYDRAU SHUT-OFF VALVES", the four GREEN and BLUE engine-pump
// valves under one guard, with a flow indicator per valve. Its update moves the valves
// and runs the engine pumps.
// Owns: hyd.valve, valves_guard_open (and, through engine_pumps.cpp, the travels and pump
// pressures).
// Reads: elec.dc_bus_powered.
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/hydraulics/engine_pumps.h"

namespace acpx {

namespace {

enum Element : std::size_t {
    kGreenLhFlowClosed = 1,
    kGreenLhFlowOpen,
    kGreenRhFlowClosed,
    kGreenRhFlowOpen,
    kBlueLhFlowClosed,
    kBlueLhFlowOpen,
    kBlueRhFlowClosed,
    kBlueRhFlowOpen,
    kGreenLhDown,
    kGreenLhUp,
    kGreenRhDown,
    kGreenRhUp,
    kBlueLhDown,
    kBlueLhUp,
    kBlueRhDown,
    kBlueRhUp,
    kGuardLifted,
    kGuardClosed,
};

constinit ElementTree tree{chain(face(2160, {0, 0}, img::face),                                   //
                                 icon(kGreenLhFlowClosed, 2320, {43, 120}, hidden(img::layer)),   // green LH flow
                                 icon(kGreenLhFlowOpen, 2336, {43, 120}, hidden(img::layer)),     //
                                 icon(kGreenRhFlowClosed, 2320, {121, 116}, hidden(img::layer)),  // green RH
                                 icon(kGreenRhFlowOpen, 2336, {121, 116}, hidden(img::layer)),    //
                                 icon(kBlueLhFlowClosed, 2320, {200, 113}, hidden(img::layer)),   // blue LH
                                 icon(kBlueLhFlowOpen, 2336, {200, 113}, hidden(img::layer)),     //
                                 icon(kBlueRhFlowClosed, 2320, {282, 108}, hidden(img::layer)),   // blue RH
                                 icon(kBlueRhFlowOpen, 2336, {282, 108}, hidden(img::layer)),     //
                                 icon(kGreenLhDown, 2096, {37, 56}, hidden(img::day)),   // green LH at "CLOSED"
                                 icon(kGreenLhUp, 2144, {32, 39}, img::day),             //   at "OPEN"
                                 icon(kGreenRhDown, 2096, {111, 51}, hidden(img::day)),  // green RH
                                 icon(kGreenRhUp, 2144, {106, 34}, img::day),            //
                                 icon(kBlueLhDown, 2096, {189, 48}, hidden(img::day)),   // blue LH
                                 icon(kBlueLhUp, 2144, {185, 31}, img::day),             //
                                 icon(kBlueRhDown, 2096, {268, 44}, hidden(img::day)),   // blue RH
                                 icon(kBlueRhUp, 2144, {263, 26}, img::day),             //
                                 icon(kGuardLifted, 2304, {3, 82}, hidden(img::day)),    // guard lifted
                                 icon(kGuardClosed, 2176, {0, 45}, hidden(img::day)))};  // over the switches

// A valve's pictures: its flow indicator by FlowIndicator (closed, open), its switch by
// position (0 "CLOSED", 1 "OPEN").
struct ValvePictures {
    std::array<Element, 2> flow;
    std::array<Element, 2> lever;
};
constexpr std::array<Pair<ValvePictures>, 2> kValvePictures = {
    pair(ValvePictures{.flow = {kGreenLhFlowClosed, kGreenLhFlowOpen}, .lever = {kGreenLhDown, kGreenLhUp}},
         ValvePictures{.flow = {kGreenRhFlowClosed, kGreenRhFlowOpen}, .lever = {kGreenRhDown, kGreenRhUp}}),
    pair(ValvePictures{.flow = {kBlueLhFlowClosed, kBlueLhFlowOpen}, .lever = {kBlueLhDown, kBlueLhUp}},
         ValvePictures{.flow = {kBlueRhFlowClosed, kBlueRhFlowOpen}, .lever = {kBlueRhDown, kBlueRhUp}}),
};
constexpr std::array<Element, 2> kGuardPictures = {kGuardClosed, kGuardLifted};  // by hyd.valves_guard_open

// Up: a closed valve opens whatever the guard; on an open valve, a lifted guard drops.
template <EngineSystem System, Side S>
void press_up() {
    Hyd& h = g_state.hyd;
    std::uint8_t& valve = h.valve[System][S];
    if (valve == 0) {
        move_switch(valve, 1);
    } else if (h.valves_guard_open == 1) {
        play_once(SoundId::guard);
        h.valves_guard_open = 0;
    }
}

// Down: the first press lifts the guard; under a lifted guard it closes the valve.
template <EngineSystem System, Side S>
void press_down() {
    Hyd& h = g_state.hyd;
    std::uint8_t& valve = h.valve[System][S];
    if (h.valves_guard_open == 0) {
        h.valves_guard_open = 1;
    } else if (valve == 1) {
        move_switch(valve, 0);
    }
}

template <EngineSystem System, Side S>
constexpr MOUSERECT up_area(std::int32_t x, std::int32_t y) {
    return area({x, y, 50, 45}, CURSOR_UPARROW, CLICK_LEFT, on_click<press_up<System, S>>);
}
template <EngineSystem System, Side S>
constexpr MOUSERECT down_area(std::int32_t x, std::int32_t y) {
    return area({x, y, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<press_down<System, S>>);
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}),                                                                    //
             up_area<kGreenSystem, Side::left>(21, 15), down_area<kGreenSystem, Side::left>(21, 60),  //
             up_area<kGreenSystem, Side::right>(90, 10), down_area<kGreenSystem, Side::right>(90, 55),
             up_area<kBlueSystem, Side::left>(167, 4), down_area<kBlueSystem, Side::left>(167, 49),
             up_area<kBlueSystem, Side::right>(248, 0), down_area<kBlueSystem, Side::right>(248, 45));

// A guard or valve switch at any value but 1 shows closed, as the logic treats it.
constexpr std::size_t picture_of(std::uint8_t position) { return position == 1 ? 1 : 0; }

void update() {
    Hyd& h = g_state.hyd;
    const Elec& e = g_state.elec;
    show_switch(tree, picture_of(h.valves_guard_open), kGuardPictures);
    for (EngineSystem system : kEngineSystems)
        for (Side side : kSides)
            show_switch(tree, picture_of(h.valve[system][side]), kValvePictures[system][side].lever);
    move_valves(h, e);
    update_engine_pumps(h, g_state.failures, read_engine_pump_host());
    for (EngineSystem system : kEngineSystems)
        for (Side side : kSides)
            show_switch(tree, static_cast<std::size_t>(flow_indicator(h, e, system, side)),
                        kValvePictures[system][side].flow);
}

}  // namespace

GAUGEHDR gauge_hydrau_gbvalves_k1 =
    gauge_header("tarvek hydrau_gbvalves_k1", tree.element_list(), 317, areas.data(), on_pre_update<update>);

}  // namespace acpx
