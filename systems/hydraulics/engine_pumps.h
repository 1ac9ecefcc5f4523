// GREEN and BLUE: four engine-driven pumps, each behind a guarded shut-off valve (LH on
// the left engine, RH on the right). A valve travels only while essential DC is live; a
// pump delivers through a valve at least two-thirds open, from an engine turning at 20 %
// N2 or more, out of a reservoir above 20. The valves gauge runs these in order every
// update; tests call them directly. Each valve and pump is named by its system and side.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// What the engine pumps read of the host in one update: each engine's N2, percent.
struct EnginePumpHost {
    Pair<double> n2{};
};

EnginePumpHost read_engine_pump_host();

constexpr std::uint8_t kValveFullTravel = 30;

// Each valve one step towards its switch, only while essential DC is live.
void move_valves(Hyd& h, const Elec& e);

// One engine pump's pressure for one update: a delivering pump climbs 30 a step and
// overshoots to 2550..2579 before settling back to 2500 by 15 a step; one that stops
// delivering bleeds off 15 a step to 0, where its overshoot begins anew.
void ramp_engine_pump(std::uint16_t& pressure, std::uint8_t& settled, bool delivers);

// Whether the pump of `system` on the `side` engine delivers this update.
bool engine_pump_delivers(const Hyd& h, const Failures& f, EngineSystem system, Side side, const EnginePumpHost& host);

// The four pump ramps, then the GREEN and BLUE system pressures.
void update_engine_pumps(Hyd& h, const Failures& f, const EnginePumpHost& host);

// A valve's flow indicator: none while it travels or without essential DC. The values
// index the indicator's pictures (closed, open); none has no picture.
enum class FlowIndicator : std::uint8_t { closed, open, none };
FlowIndicator flow_indicator(const Hyd& h, const Elec& e, EngineSystem system, Side side);

// A pump's "PUMP FLOW" lamp: lit on essential DC while the pump gives less than 1400 psi.
bool low_flow(const Hyd& h, const Elec& e, EngineSystem system, Side side);

}  // namespace acpx
