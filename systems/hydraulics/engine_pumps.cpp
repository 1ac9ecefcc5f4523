// GREEN and BLUE engine pumps behind their shut-off valves.
// Owns: hyd.valve_travel, pump_pressure, pump_settled, green_pressure, blue_pressure.
// Reads: hyd.valve, green_level, blue_level; elec.dc_bus_powered; failures.green_pump;
// each engine's N2.
#include "systems/hydraulics/engine_pumps.h"

#include <algorithm>

#include "module/aircraft.h"
#include "systems/hydraulics/pressure_steps.h"

namespace acpx {

namespace {

// Percent N2, inclusive: exactly 20.0 still delivers, whereas the contents limit below must be
// exceeded, so a reservoir at 20 does not.
constexpr double kMinimumN2 = 20.0;           // percent
constexpr std::uint8_t kDeliveryTravel = 20;  // of 30
constexpr std::uint16_t kMinimumContents = 20;
constexpr std::uint16_t kPeak = 2550, kRegulated = 2500;
constexpr int kClimb = 30, kSettle = 15, kBleed = 15;
constexpr std::uint16_t kLowFlow = 1400;

bool dc_live(const Elec& e) { return e.dc_bus_powered == 1; }

}  // namespace

EnginePumpHost read_engine_pump_host() { return {pair(engine_n2(kEngine1), engine_n2(kEngine2))}; }

// A switch position other than 1 drives the valve closed. Without DC, a valve stays wherever it
// has got to, even part-way.
void move_valves(Hyd& h, const Elec& e) {
    if (!dc_live(e)) return;
    for (EngineSystem system : kEngineSystems) {
        for (Side side : kSides) {
            std::uint8_t& travel = h.valve_travel[system][side];
            if (h.valve[system][side] == 1) {
                // From closed, a valve needs 20 powered updates to reach the delivery point and 30
                // to open fully.
                travel = static_cast<std::uint8_t>(std::min<int>(travel + 1, kValveFullTravel));
            } else if (travel > 0) {
                // The test for travel above 0 matters: one step below 0 would wrap to 255 in this
                // unsigned byte.
                travel = static_cast<std::uint8_t>(std::min<int>(travel - 1, kValveFullTravel));
            }
        }
    }
}

// `settled` remembers that the overshoot is over. From 0, 85 steps of 30 reach 2550, then the
// pressure runs 2535, 2520, 2505, 2490 and is set to 2500.
void ramp_engine_pump(std::uint16_t& pressure, std::uint8_t& settled, bool delivers) {
    if (delivers) {
        if (pressure < kPeak && settled == 0) {
            raise_pressure(pressure, kClimb);
        } else {
            settled = 1;
            if (pressure > kRegulated) {
                lower_pressure(pressure, kSettle);
            } else {
                pressure = kRegulated;
            }
        }
    } else if (pressure >= kBleed) {
        lower_pressure(pressure, kBleed);
    } else {
        // Only here is the overshoot re-armed. A settled pump that resumes delivery while still
        // bleeding, say at 1000, goes straight to 2500.
        pressure = 0;
        settled = 0;
    }
}

bool engine_pump_delivers(const Hyd& h, const Failures& f, EngineSystem system, Side side, const EnginePumpHost& host) {
    const bool green = system == kGreenSystem;
    const std::uint16_t contents = green ? h.green_level : h.blue_level;
    // Only GREEN pumps have a failure flag, so BLUE always passes this condition.
    const std::uint8_t failed = green ? f.green_pump[side] : 0;
    return h.valve_travel[system][side] >= kDeliveryTravel && host.n2[side] >= kMinimumN2 &&
           contents > kMinimumContents && failed != 1;
}

void update_engine_pumps(Hyd& h, const Failures& f, const EnginePumpHost& host) {
    for (EngineSystem system : kEngineSystems)
        for (Side side : kSides)
            ramp_engine_pump(h.pump_pressure[system][side], h.pump_settled[system][side],
                             engine_pump_delivers(h, f, system, side, host));
    // Taken after all four ramps, so the system pressures belong to this update. The stronger pump
    // counts and pressures are not added: one pump at 2500 holds its system at 2500.
    const auto higher = [&](EngineSystem system) {
        return std::max(h.pump_pressure[system][Side::left], h.pump_pressure[system][Side::right]);
    };
    h.green_pressure = higher(kGreenSystem);
    h.blue_pressure = higher(kBlueSystem);
}

FlowIndicator flow_indicator(const Hyd& h, const Elec& e, EngineSystem system, Side side) {
    if (!dc_live(e)) return FlowIndicator::none;
    const std::uint8_t travel = h.valve_travel[system][side];
    // Delivery starts at 20, so between 20 and 29 the pump can already give pressure while the
    // indicator is blank.
    if (travel >= kValveFullTravel) return FlowIndicator::open;
    if (travel == 0) return FlowIndicator::closed;
    return FlowIndicator::none;
}

// The valve is not consulted, so a pump behind a closed valve lights its lamp too. Climbing from
// 0, the lamp goes out at the 47th step, at 1410.
bool low_flow(const Hyd& h, const Elec& e, EngineSystem system, Side side) {
    return h.pump_pressure[system][side] < kLowFlow && dc_live(e);
}

}  // namespace acpx
