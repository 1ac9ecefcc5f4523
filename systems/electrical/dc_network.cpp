// The DC network after the batteries: the two DC generators and their ammeters, the
// generators bus, the normal and stand-by battery buses, distribution panels PP.21 to
// PP.42, the radio supplies, the essential DC supply (PP.11) and the DC voltmeter; the
// ground power unit with its handshake; the one-time push of the host's switches.
// Owns: elec.gen1_online, gen2_online, gen1_current, gen2_current, gen_bus_powered,
// norm_batt_bus_powered, standby_bus_powered, pp21..pp42_powered, radio1_powered,
// radio2_powered, dc_bus_powered, dc_power_seen, dc_voltmeter, ground_power_permitted,
// ground_power_connected, ground_power_requested (drops it), ext_power_on,
// host_switches_synced.
// Reads: the battery state, elec.master_switch, battery_bus_selector, battery_selector,
// battery_radio_selector, gen1_switch, gen2_switch, dc_volt_selector, dc_volt_test,
// tadg_powered, the later-series alt/TR/line fields; eng.hp_cock1, hp_cock2;
// failures.gen1_failed, gen2_failed; each engine's N2 and on the ground (module/aircraft.h).
#include "systems/electrical/dc_network.h"

#include <cstdint>

#include "module/aircraft.h"
#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint8_t flag(bool b) { return b ? 1 : 0; }

bool is_on_ground(const DcHostReadings& host) { return is_exactly_one(host.on_ground); }
bool in_flight(const DcHostReadings& host) { return host.on_ground == 0.0; }
// Low enough for a ground power cable: on the ground, or within 2 m of it.
bool at_ground_level(const DcHostReadings& host) { return host.radio_altitude <= 2 || is_on_ground(host); }

// A later-series alternator, feeding through its line switch.
bool alt_feeding(const Elec& e, Side side) { return e.alt_online[side] == 1 && e.alt_line_switch[side] == 1; }

bool generator_online(const Elec& e, Side side, std::uint8_t hp_cock, std::uint8_t failed, bool generators_off,
                      double n2) {
    return n2 > 20 && !generators_off && failed == 0 && e.ext_power_on == 0 && e.gen_switch[side] == 1 && hp_cock == 1;
}

struct GeneratorLoad {
    std::uint8_t both, alone;
};

// Generator ammeter readings by load: the AC lines of the later series take most of it,
// then the gyro platform.
void update_generator_ammeters(Elec& e) {
    const bool line_load =
        static_cast<int>(e.line_current[Side::left]) + static_cast<int>(e.line_current[Side::right]) > 0;
    const GeneratorLoad load = line_load             ? GeneratorLoad{12, 24}
                               : e.tadg_powered == 1 ? GeneratorLoad{25, 45}
                                                     : GeneratorLoad{22, 40};
    for (Side side : kSides) {
        const bool alone = e.gen_online[other(side)] != 1;
        e.gen_current[side] = e.gen_online[side] == 1 ? (alone ? load.alone : load.both) : std::uint8_t{0};
    }
}

bool any_generator_online(const Elec& e) { return e.gen_online[kEngine1] == 1 || e.gen_online[kEngine2] == 1; }

void update_buses(Elec& e) {
    if (any_generator_online(e) || e.ext_power_on == 1) {
        e.gen_bus_powered = e.standby_bus_powered = e.norm_batt_bus_powered = 1;
        return;
    }
    e.gen_bus_powered = 0;
    const bool on_batteries = e.battery_master_on == 1 && e.battery_charge > 0;
    e.norm_batt_bus_powered = flag(on_batteries);
    e.standby_bus_powered = on_batteries ? e.standby_batteries_on : std::uint8_t{0};
}

void update_generator_panels(Elec& e, const DcHostReadings& host) {
    if (e.gen_bus_powered == 1) {
        e.pp31_powered = 1;
        e.pp4_powered = pair<std::uint8_t>(1, 1);
        const bool both_sources = (e.gen_online[kEngine1] == 1 && e.gen_online[kEngine2] == 1) || e.ext_power_on == 1;
        e.pp32_powered = flag(both_sources && (in_flight(host) || e.ext_power_on == 1 || e.ac_ground_power_on == 1 ||
                                               (alt_feeding(e, Side::left) && alt_feeding(e, Side::right))));
        return;
    }
    e.pp31_powered = e.pp32_powered = 0;
    // Each lower panel: AC ground power, its own alternator through its rectifier, or the
    // other side's alternator.
    for (Side side : kSides)
        e.pp4_powered[side] = flag(e.ac_ground_power_on == 1 || (alt_feeding(e, side) && e.tr_on[side] == 1) ||
                                   alt_feeding(e, other(side)));
}

// Radio set n is on side n. On batteries alone only the set the radio selector names.
void update_battery_panels(Elec& e) {
    const bool standby = e.standby_bus_powered == 1;
    for (Side side : kSides) {
        e.pp2_powered[side] = flag(standby);
        e.radio_powered[side] =
            flag(standby && (e.gen_bus_powered == 1 || e.battery_radio_selector == engine_number(side)));
    }
}

void update_essential_dc(Elec& e) {
    e.dc_bus_powered = flag((e.battery_bus_selector == 1 && e.norm_batt_bus_powered == 1) ||
                            (e.battery_bus_selector == 2 && e.standby_bus_powered == 1) || e.ac_ground_power_on == 1 ||
                            (alt_feeding(e, Side::left) && e.tr_on[Side::left] == 1) || alt_feeding(e, Side::right));
    if (e.dc_bus_powered == 1) e.dc_power_seen = 1;
}

std::uint8_t dc_voltmeter(const Elec& e) {
    if (e.dc_volt_test >= 1) return 0;  // test button held
    const bool charged = e.battery_charge > 0;
    switch (e.dc_volt_selector) {
        case 0:
            return e.gen_bus_powered == 1 ? 28 : 0;
        case 1:
            return e.gen_online[kEngine1] == 1 ? 28 : 0;
        case 2:
            return e.gen_online[kEngine2] == 1 ? 28 : 0;
        case 3:
        case 4:
            return e.standby_batteries_on == 1 && charged ? 24 : 0;
        case 5:
            return e.master_switch == 2 && charged ? 24 : 0;
        default:
            return 0;
    }
}

// The host's own electrical switches: each event toggles one. Named by the aircraft
// switch each one follows.
constexpr std::uint32_t KEY_HOST_BATTERY_SWITCH = 0x102C1;  // token 364: either battery set connected
constexpr std::uint32_t KEY_HOST_GYRO_SWITCH = 0x102F5;     // token 740: gyro platform supplied
constexpr std::uint32_t KEY_HOST_MASTER_SWITCH = 0x102C2;   // token 363: master at "PLANE BATT"
// Tokens 565 and 575: generator or alternator 1, 2.
constexpr Pair<std::uint32_t> KEY_HOST_GENERATOR_SWITCH = pair<std::uint32_t>(0x1033B, 0x1033C);

}  // namespace

DcHostReadings read_dc_host() {
    return DcHostReadings{.on_ground = on_ground(),
                          .generators_off = token<279>(),
                          .velocity_x = token<551>(),
                          .velocity_z = token<552>(),
                          .time = token<604>(),
                          .radio_altitude = token<614>(),
                          .n2 = pair(engine_n2(kEngine1), engine_n2(kEngine2))};
}

void update_ground_power(Elec& e, const DcHostReadings& host) {
    const double ground_speed = host.velocity_x + host.velocity_z;  // NaN or infinite: not parked
    e.ground_power_permitted = flag(at_ground_level(host) && (host.n2[kEngine1] < 40 || host.n2[kEngine2] < 40) &&
                                    ground_speed >= -2 && ground_speed <= 2);
    if (e.ground_power_permitted == 1 && e.ground_power_requested == 1) {
        e.ground_power_connected = 1;
    } else {
        e.ground_power_connected = 0;
        e.ground_power_requested = 0;  // a request that cannot be met is dropped
    }
    e.ext_power_on = flag(e.master_switch == 1 && e.ground_power_connected == 1);
}

// Shared with the ground power unit shown beside the aircraft. Registered once: the host
// answers every registration of a name with the same identifier.
namespace {
constinit NamedVariable ground_power_unit{"airport_extpwr_connected"};
}  // namespace

void ground_power_handshake(const Elec& e, const DcHostReadings& host) {
    if (!at_ground_level(host)) return;
    const double shown = ground_power_unit.get();
    if (e.ground_power_connected == 1 && shown == 0.0) ground_power_unit.set(1.0);
    if (e.ground_power_connected == 0 && shown > 0.0) ground_power_unit.set(0.0);
}

void update_dc_supplies(Elec& e, const Pair<std::uint8_t>& hp_cock, const Failures& failures,
                        const DcHostReadings& host) {
    const bool generators_off = to_int<std::int32_t>(host.generators_off) == 1;
    for (Side side : kSides)
        e.gen_online[side] =
            flag(generator_online(e, side, hp_cock[side], failures.gen_failed[side], generators_off, host.n2[side]));
    update_generator_ammeters(e);
    update_buses(e);
    update_generator_panels(e, host);
    update_battery_panels(e);
    update_essential_dc(e);
    e.dc_voltmeter = dc_voltmeter(e);
}

void update_dc_network(SystemsState& s, const DcHostReadings& host) {
    update_batteries(s.elec, s.eng, host.time);
    update_dc_supplies(s.elec, pair(s.eng.hp_cock1, s.eng.hp_cock2), s.failures, host);
}

HostSwitches read_host_switches() {
    return HostSwitches{.battery = token<364>(),
                        .master = token<363>(),
                        .gyro = token<740>(),
                        .generator = pair(token<565>(), token<575>())};
}

void push_host_switches(Elec& e, const HostSwitches& host) {
    if (e.host_switches_synced == 1) return;
    if ((e.standby_batteries_on == 1 || e.battery_master_on == 1) && host.battery == 0.0)
        send_key_event(KEY_HOST_BATTERY_SWITCH, 0);
    if (e.tadg_powered == 1 && host.gyro == 0.0) send_key_event(KEY_HOST_GYRO_SWITCH, 0);
    if (e.master_switch == 2 && host.master == 0.0) send_key_event(KEY_HOST_MASTER_SWITCH, 0);
    for (Side side : kSides)
        if ((e.gen_online[side] == 1 || e.alt_online[side] == 1) && host.generator[side] == 0.0)
            send_key_event(KEY_HOST_GENERATOR_SWITCH[side], 0);
    if (is_exactly_one(host.battery) && is_exactly_one(host.master) && is_exactly_one(host.gyro) &&
        is_exactly_one(host.generator[kEngine1]) && is_exactly_one(host.generator[kEngine2]))
        e.host_switches_synced = 1;
}

}  // namespace acpx
