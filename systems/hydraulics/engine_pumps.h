// GREEN and BLUE: four engine-driven pumps, each behind a guarded shut-off valve (LH on
// the left engine, RH on the right). A valve travels only while essential DC is live; a
// pump delivers through a valve at least two-thirds open, from an engine turning at 20 %
// N2 or more, out of a reservoir above 20. The valves gauge runs these in order every
// update; tests call them directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state.h"

namespace acpx {

// What the engine pumps read of the host in one update.
struct EnginePumpHost {
    double n2_left = 0;   // token 625, percent
    double n2_right = 0;  // token 644, percent
};

EnginePumpHost read_engine_pump_host();

// The four valves and their pumps, in panel order.
enum EngineValve : std::size_t { kGreenLh, kGreenRh, kBlueLh, kBlueRh, kEngineValveCount };

struct EngineValveFields {
    std::uint8_t Hyd::*open_switch;  // 1 "OPEN", 0 "CLOSED"
    std::uint8_t Hyd::*travel;       // 0 closed to 30 open
    std::uint16_t Hyd::*pump_pressure;
    std::uint8_t Hyd::*pump_settled;
};

inline constexpr std::array<EngineValveFields, kEngineValveCount> kEngineValveFields = {{
    {&Hyd::green_valve_lh, &Hyd::green_valve_lh_travel, &Hyd::green_pump_lh_pressure, &Hyd::green_pump_lh_settled},
    {&Hyd::green_valve_rh, &Hyd::green_valve_rh_travel, &Hyd::green_pump_rh_pressure, &Hyd::green_pump_rh_settled},
    {&Hyd::blue_valve_lh, &Hyd::blue_valve_lh_travel, &Hyd::blue_pump_lh_pressure, &Hyd::blue_pump_lh_settled},
    {&Hyd::blue_valve_rh, &Hyd::blue_valve_rh_travel, &Hyd::blue_pump_rh_pressure, &Hyd::blue_pump_rh_settled},
}};

constexpr std::uint8_t kValveFullTravel = 30;

// Each valve one step towards its switch, only while essential DC is live.
void move_valves(SystemsState& s);

// One engine pump's pressure for one update: a delivering pump climbs 30 a step and
// overshoots to 2550..2579 before settling back to 2500 by 15 a step; one that stops
// delivering bleeds off 15 a step to 0, where its overshoot begins anew.
void ramp_engine_pump(std::uint16_t& pressure, std::uint8_t& settled, bool delivers);

// Whether the pump behind `valve` delivers this update.
bool engine_pump_delivers(const SystemsState& s, EngineValve valve, const EnginePumpHost& host);

// The four pump ramps, then the GREEN and BLUE system pressures.
void update_engine_pumps(SystemsState& s, const EnginePumpHost& host);

// A valve's flow indicator: none while it travels or without essential DC.
enum class FlowIndicator { none, closed, open };
FlowIndicator flow_indicator(const SystemsState& s, EngineValve valve);

}  // namespace acpx
