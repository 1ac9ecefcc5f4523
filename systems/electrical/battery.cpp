// The batteries: which are connected, their capacity, the current through them and the
// charge, integrated by two clocks over host time. The charge is recomputed every update
// from the capacity (discharging) or from its value when charging began, never summed,
// and one charge unit is one second at 50 A.
// Owns: elec.standby_batteries_on, battery_capacity, battery_master_on, battery_current,
// battery_charge, the clock fields, norm_battery_ammeter, standby_battery_ammeter.
// Reads: elec.master_switch, battery_selector, gen1_online, gen2_online (last update),
// ext_power_on, tadg_powered; eng.starter_running1, starter_running2.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "module/host.h"
#include "systems/electrical/dc_network.h"

namespace acpx {

namespace {

constexpr std::uint32_t kBothBatteries = 1800;  // stand-by batteries connected
constexpr std::uint32_t kOneBattery = 900;
constexpr std::int64_t kChargeCurrent = 50;
constexpr std::int64_t kTaper = 50;  // within this of full the current is what is missing
constexpr std::int8_t kStarterLoad = -120;
constexpr std::int8_t kGyroPlatformLoad = -50;
constexpr std::int8_t kBaseLoad = -10;

constexpr std::uint8_t flag(bool b) { return b ? 1 : 0; }

// The load with the generators off line: the gyro platform draws most of it.
std::int8_t discharge_load(const Elec& e) { return e.tadg_powered == 1 ? kGyroPlatformLoad : kBaseLoad; }

std::int8_t current_within_type(std::int64_t amperes) {
    return static_cast<std::int8_t>(std::clamp<std::int64_t>(amperes, std::numeric_limits<std::int8_t>::min(),
                                                             std::numeric_limits<std::int8_t>::max()));
}

// A charge as stored: never below empty nor above the capacity.
std::int16_t charge_within(std::int64_t charge, std::uint32_t capacity) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        charge, 0, std::min<std::int64_t>(capacity, std::numeric_limits<std::int16_t>::max())));
}

std::int8_t battery_current(Elec& e, const Eng& eng) {
    if (e.battery_master_on != 1) return 0;
    const bool starting = eng.starter_running1 == 1 || eng.starter_running2 == 1;
    if (e.battery_selector == 2 && starting && e.ext_power_on == 0) {
        e.charge_clock_running = 0;
        return kStarterLoad;
    }
    if (e.gen_online[kEngine1] == 0 && e.gen_online[kEngine2] == 0) {
        e.charge_clock_running = 0;
        return discharge_load(e);
    }
    if (e.battery_selector == 1) {
        e.discharge_clock_running = 0;
        const std::int64_t capacity = e.battery_capacity;
        return current_within_type(e.battery_charge > capacity - kTaper ? capacity - e.battery_charge : kChargeCurrent);
    }
    e.charge_clock_running = 0;
    return discharge_load(e);
}

// Both clocks count whole seconds from charge_clock_start. A host time before the start
// (the host's clock set back) counts as no time at all.
std::uint32_t seconds_since_start(const Elec& e, double host_time) {
    const std::int64_t elapsed = to_int<std::int64_t>(host_time - static_cast<double>(e.charge_clock_start));
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<std::uint32_t>::max()));
}

void run_battery_clocks(Elec& e, double host_time) {
    const std::uint32_t now = to_int<std::uint32_t>(host_time);
    const std::int8_t current = e.battery_current;

    if (current < -1 && e.discharge_clock_running == 0) {
        e.charge_clock_start = now;
        e.discharge_clock_running = 1;
    }
    if (e.discharge_clock_running == 1) {
        const std::uint32_t elapsed = seconds_since_start(e, host_time);
        e.charge_clock_elapsed = elapsed;
        const std::int64_t capacity = e.battery_capacity;
        const std::int64_t t = elapsed;
        switch (current) {
            case kStarterLoad:
                e.battery_charge = charge_within(capacity - 3 * t, e.battery_capacity);
                break;
            case kGyroPlatformLoad:
                e.battery_charge = charge_within(capacity - t, e.battery_capacity);
                break;
            case kBaseLoad:
                e.battery_charge = charge_within(capacity - t / 3, e.battery_capacity);
                break;
            default:
                break;
        }
    }

    if (current > 0 && e.charge_clock_running == 0) {
        e.charge_clock_start = now;
        e.charge_at_clock_start = e.battery_charge;
        e.charge_clock_running = 1;
    }
    if (current > 0 && e.charge_clock_running == 1) {
        const std::uint32_t elapsed = seconds_since_start(e, host_time);
        e.charge_clock_elapsed = elapsed;
        e.battery_charge = e.battery_charge > static_cast<std::int64_t>(e.battery_capacity)
                               ? charge_within(e.battery_capacity, e.battery_capacity)
                               : charge_within(std::int64_t{e.charge_at_clock_start} + elapsed, e.battery_capacity);
    }
}

}  // namespace

void update_batteries(Elec& e, const Eng& eng, double host_time) {
    e.standby_batteries_on = flag(e.battery_selector == 1 && e.master_switch == 2);
    const bool big_capacity = e.standby_batteries_on == 1 || e.battery_selector == 2;
    e.battery_capacity = big_capacity ? kBothBatteries : kOneBattery;
    e.battery_master_on = flag(e.master_switch == 2);

    e.battery_current = battery_current(e, eng);
    run_battery_clocks(e, host_time);

    e.norm_battery_ammeter = e.battery_current;
    if (big_capacity) {
        e.standby_battery_ammeter = e.battery_current;
    } else {
        // The stand-by ammeter keeps its last reading, and the capacity reads 0 until the
        // next update recomputes it.
        e.battery_capacity = 0;
    }
}

}  // namespace acpx
