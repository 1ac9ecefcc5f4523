// GREEN and BLUE engine pumps behind their shut-off valves.
// Owns: hyd. valve travels, engine pump pressures and settled marks, green_pressure,
// blue_pressure.
// Reads: hyd. valve switches, green_level, blue_level; elec.dc_bus_powered;
// failures.green_pump_lh, green_pump_rh; tokens 625 and 644 (N2).
#include "systems/hydraulics/engine_pumps.h"

#include <algorithm>

#include "module/host.h"
#include "systems/hydraulics/pressure_steps.h"

namespace acpx {

namespace {

constexpr double kMinimumN2 = 20.0;           // percent
constexpr std::uint8_t kDeliveryTravel = 20;  // of 30
constexpr std::uint16_t kMinimumContents = 20;
constexpr std::uint16_t kPeak = 2550, kRegulated = 2500;
constexpr int kClimb = 30, kSettle = 15, kBleed = 15;

bool dc_live(const SystemsState& s) { return s.elec.dc_bus_powered == 1; }

}  // namespace

EnginePumpHost read_engine_pump_host() { return {token<625>(), token<644>()}; }

void move_valves(SystemsState& s) {
    if (!dc_live(s)) return;
    for (const EngineValveFields& v : kEngineValveFields) {
        std::uint8_t& travel = s.hyd.*v.travel;
        if (s.hyd.*v.open_switch == 1) {
            travel = static_cast<std::uint8_t>(std::min<int>(travel + 1, kValveFullTravel));
        } else if (travel > 0) {
            travel = static_cast<std::uint8_t>(std::min<int>(travel - 1, kValveFullTravel));
        }
    }
}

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
        pressure = 0;
        settled = 0;
    }
}

bool engine_pump_delivers(const SystemsState& s, EngineValve valve, const EnginePumpHost& host) {
    const bool green = valve == kGreenLh || valve == kGreenRh;
    const bool left = valve == kGreenLh || valve == kBlueLh;
    const double n2 = left ? host.n2_left : host.n2_right;
    const std::uint16_t contents = green ? s.hyd.green_level : s.hyd.blue_level;
    const std::uint8_t failed = !green ? 0 : s.failures.green_pump[left ? Side::left : Side::right];
    return s.hyd.*kEngineValveFields[valve].travel >= kDeliveryTravel && n2 >= kMinimumN2 &&
           contents > kMinimumContents && failed != 1;
}

void update_engine_pumps(SystemsState& s, const EnginePumpHost& host) {
    Hyd& h = s.hyd;
    for (std::size_t i = 0; i < kEngineValveCount; ++i) {
        const EngineValveFields& v = kEngineValveFields[i];
        ramp_engine_pump(h.*v.pump_pressure, h.*v.pump_settled,
                         engine_pump_delivers(s, static_cast<EngineValve>(i), host));
    }
    h.green_pressure = std::max(h.green_pump_lh_pressure, h.green_pump_rh_pressure);
    h.blue_pressure = std::max(h.blue_pump_lh_pressure, h.blue_pump_rh_pressure);
}

FlowIndicator flow_indicator(const SystemsState& s, EngineValve valve) {
    if (!dc_live(s)) return FlowIndicator::none;
    const std::uint8_t travel = s.hyd.*kEngineValveFields[valve].travel;
    if (travel >= kValveFullTravel) return FlowIndicator::open;
    if (travel == 0) return FlowIndicator::closed;
    return FlowIndicator::none;
}

}  // namespace acpx
