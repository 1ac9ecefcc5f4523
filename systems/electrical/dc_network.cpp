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
// failures.gen1_failed, gen2_failed.
#include "systems/electrical/dc_network.h"

#include <cstdint>

#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint8_t flag(bool b) { return b ? 1 : 0; }

bool on_ground(const DcHostReadings& host) { return is_exactly_one(host.on_ground); }
bool in_flight(const DcHostReadings& host) { return host.on_ground == 0.0; }
// Low enough for a ground power cable: on the ground, or within 2 m of it.
bool at_ground_level(const DcHostReadings& host) { return host.radio_altitude <= 2 || on_ground(host); }

// The later-series alternators, each feeding through its line switch.
bool alt1_feeding(const Elec& e) { return e.alt1_online == 1 && e.alt1_line_switch == 1; }
bool alt2_feeding(const Elec& e) { return e.alt2_online == 1 && e.alt2_line_switch == 1; }

bool generator_online(double n2, bool generators_off, std::uint8_t failed, const Elec& e, std::uint8_t breaker,
                      std::uint8_t hp_cock) {
    return n2 > 20 && !generators_off && failed == 0 && e.ext_power_on == 0 && breaker == 1 && hp_cock == 1;
}

struct GeneratorLoad {
    std::uint8_t both, alone;
};

// Generator ammeter readings by load: the AC lines of the later series take most of it,
// then the gyro platform.
void update_generator_ammeters(Elec& e) {
    const bool line_load = static_cast<int>(e.line1_current) + static_cast<int>(e.line2_current) > 0;
    const GeneratorLoad load = line_load             ? GeneratorLoad{12, 24}
                               : e.tadg_powered == 1 ? GeneratorLoad{25, 45}
                                                     : GeneratorLoad{22, 40};
    const bool g1 = e.gen1_online == 1, g2 = e.gen2_online == 1;
    e.gen1_current = g1 ? (g2 ? load.both : load.alone) : 0;
    e.gen2_current = g2 ? (g1 ? load.both : load.alone) : 0;
}

void update_buses(Elec& e) {
    if (e.gen1_online == 1 || e.gen2_online == 1 || e.ext_power_on == 1) {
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
        e.pp31_powered = e.pp41_powered = e.pp42_powered = 1;
        const bool both_sources = (e.gen1_online == 1 && e.gen2_online == 1) || e.ext_power_on == 1;
        e.pp32_powered = flag(both_sources && (in_flight(host) || e.ext_power_on == 1 || e.ac_ground_power_on == 1 ||
                                               (alt1_feeding(e) && alt2_feeding(e))));
        return;
    }
    e.pp31_powered = e.pp32_powered = 0;
    e.pp41_powered = flag(e.ac_ground_power_on == 1 || (alt1_feeding(e) && e.tr1_on == 1) || alt2_feeding(e));
    e.pp42_powered = flag(e.ac_ground_power_on == 1 || (alt2_feeding(e) && e.tr2_on == 1) || alt1_feeding(e));
}

void update_battery_panels(Elec& e) {
    if (e.standby_bus_powered == 1) {
        e.pp21_powered = e.pp22_powered = 1;
        if (e.gen_bus_powered == 1) {
            e.radio1_powered = e.radio2_powered = 1;
        } else {
            e.radio1_powered = flag(e.battery_radio_selector == 1);
            e.radio2_powered = flag(e.battery_radio_selector == 2);
        }
        return;
    }
    e.pp21_powered = e.pp22_powered = e.radio1_powered = e.radio2_powered = 0;
}

void update_essential_dc(Elec& e) {
    e.dc_bus_powered = flag((e.battery_bus_selector == 1 && e.norm_batt_bus_powered == 1) ||
                            (e.battery_bus_selector == 2 && e.standby_bus_powered == 1) || e.ac_ground_power_on == 1 ||
                            (alt1_feeding(e) && e.tr1_on == 1) || alt2_feeding(e));
    if (e.dc_bus_powered == 1) e.dc_power_seen = 1;
}

std::uint8_t dc_voltmeter(const Elec& e) {
    if (e.dc_volt_test >= 1) return 0;  // test button held
    const bool charged = e.battery_charge > 0;
    switch (e.dc_volt_selector) {
        case 0:
            return e.gen_bus_powered == 1 ? 28 : 0;
        case 1:
            return e.gen1_online == 1 ? 28 : 0;
        case 2:
            return e.gen2_online == 1 ? 28 : 0;
        case 3:
        case 4:
            return e.standby_batteries_on == 1 && charged ? 24 : 0;
        case 5:
            return e.master_switch == 2 && charged ? 24 : 0;
        default:
            return 0;
    }
}

// The host's own electrical switches: each token reads 1.0 while its switch is on, each
// event toggles it. Named by the aircraft switch each one follows.
constexpr std::uint32_t KEY_HOST_BATTERY_SWITCH = 0x102C1;     // token 364: either battery set connected
constexpr std::uint32_t KEY_HOST_GYRO_SWITCH = 0x102F5;        // token 740: gyro platform supplied
constexpr std::uint32_t KEY_HOST_MASTER_SWITCH = 0x102C2;      // token 363: master at "PLANE BATT"
constexpr std::uint32_t KEY_HOST_GENERATOR1_SWITCH = 0x1033B;  // token 565: generator or alternator 1
constexpr std::uint32_t KEY_HOST_GENERATOR2_SWITCH = 0x1033C;  // token 575: generator or alternator 2

}  // namespace

DcHostReadings read_dc_host() {
    return DcHostReadings{.on_ground = token<60>(),
                          .generators_off = token<279>(),
                          .velocity_x = token<551>(),
                          .velocity_z = token<552>(),
                          .time = token<604>(),
                          .radio_altitude = token<614>(),
                          .n2_left = token<625>(),
                          .n2_right = token<644>()};
}

void update_ground_power(SystemsState& s, const DcHostReadings& host) {
    Elec& e = s.elec;
    const double ground_speed = host.velocity_x + host.velocity_z;  // NaN or infinite: not parked
    e.ground_power_permitted = flag(at_ground_level(host) && (host.n2_left < 40 || host.n2_right < 40) &&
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

void ground_power_handshake(const SystemsState& s, const DcHostReadings& host) {
    if (!at_ground_level(host)) return;
    const double shown = ground_power_unit.get();
    if (s.elec.ground_power_connected == 1 && shown == 0.0) ground_power_unit.set(1.0);
    if (s.elec.ground_power_connected == 0 && shown > 0.0) ground_power_unit.set(0.0);
}

void update_dc_supplies(SystemsState& s, const DcHostReadings& host) {
    Elec& e = s.elec;
    const bool generators_off = to_int<std::int32_t>(host.generators_off) == 1;
    e.gen1_online = flag(generator_online(host.n2_left, generators_off, s.failures.gen_failed[Side::left], e,
                                          e.gen1_switch, s.eng.hp_cock[kEngine1]));
    e.gen2_online = flag(generator_online(host.n2_right, generators_off, s.failures.gen_failed[Side::right], e,
                                          e.gen2_switch, s.eng.hp_cock[kEngine2]));
    update_generator_ammeters(e);
    update_buses(e);
    update_generator_panels(e, host);
    update_battery_panels(e);
    update_essential_dc(e);
    e.dc_voltmeter = dc_voltmeter(e);
}

void push_host_switches(SystemsState& s) {
    Elec& e = s.elec;
    if (e.host_switches_synced == 1) return;
    const double battery = token<364>(), master = token<363>(), gyro = token<740>();
    const double generator1 = token<565>(), generator2 = token<575>();
    if ((e.standby_batteries_on == 1 || e.battery_master_on == 1) && battery == 0.0)
        send_key_event(KEY_HOST_BATTERY_SWITCH, 0);
    if (e.tadg_powered == 1 && gyro == 0.0) send_key_event(KEY_HOST_GYRO_SWITCH, 0);
    if (e.master_switch == 2 && master == 0.0) send_key_event(KEY_HOST_MASTER_SWITCH, 0);
    if ((e.gen1_online == 1 || e.alt1_online == 1) && generator1 == 0.0) send_key_event(KEY_HOST_GENERATOR1_SWITCH, 0);
    if ((e.gen2_online == 1 || e.alt2_online == 1) && generator2 == 0.0) send_key_event(KEY_HOST_GENERATOR2_SWITCH, 0);
    if (is_exactly_one(battery) && is_exactly_one(master) && is_exactly_one(gyro) && is_exactly_one(generator1) &&
        is_exactly_one(generator2))
        e.host_switches_synced = 1;
}

}  // namespace acpx
