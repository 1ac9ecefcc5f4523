// The failures and easy-start panel's rules (warnings/failures.h), in the order the
// panel runs them.
// Owns: the failures record but for failures.easy_start_row's setting by the start-up
// sequence and failures.engine1_fire's "put out" by the fire protection.
// Writes without a click: the switches the ready and cold configurations set (electrical,
// fuel, hydraulics, engines, lights, cabin signs, air conditioning and heating, autopilot
// ready), the door and stairs requests.
// Reads: elec.ext_power_on, airframe.forward_door_value.
#include "warnings/failures.h"

#include <cmath>
#include <limits>

#include "module/aircraft.h"
#include "module/checks.h"
#include "module/host.h"
#include "systems/engines/start.h"

namespace acpx {

FailuresHostReadings read_failures_host() {
    FailuresHostReadings h;
    h.time = host_seconds();
    h.airspeed = indicated_airspeed();
    h.engine_failed = pair(token<564>(), token<574>());
    for (Side e : kSides) {
        h.n1[e] = engine_n1(e);
        h.n2[e] = engine_n2(e);
    }
    h.exit_door = token<868>();
    h.flaps = flap_angle();
    return h;
}

void KeyEvents::send(std::uint32_t event, std::uint32_t value) {
    ACPX_EXPECT(count_ < events_.size(), "more key events in one update than the panel sends");
    if (count_ < events_.size()) events_[count_++] = {event, value};
}

// ---- Rows and settings -------------------------------------------------------------

namespace {

// The fifteen row states, of a record or of a record only read.
template <class Record>
auto rows(Record& f) {
    return std::array{&f.easy_start_row,
                      &f.cold_start_row,
                      &f.engine1_fail_row,
                      &f.engine1_fire_row,
                      &f.engine2_fail_row,
                      &f.gen_fail_row[Side::left],
                      &f.gen_fail_row[Side::right],
                      &f.green_fail_row,
                      &f.typical_events1_row,
                      &f.typical_events2_row,
                      &f.random_row,
                      &f.cancel_all_row,
                      &f.engines_autostart_row,
                      &f.elec_auto_row,
                      &f.hydr_air_auto_row};
}

}  // namespace

void select_row(std::uint8_t& row) {
    if (row == kRowOff) row = kRowSelected;
}

void step_setting(std::uint8_t& setting, int direction) {
    if (direction < 0 && setting > 0) --setting;
    if (direction > 0 && setting < std::numeric_limits<std::uint8_t>::max()) ++setting;
}

std::uint8_t selection_sum(const Failures& f) {
    int sum = 0;
    for (const std::uint8_t* row : rows(f)) sum += *row;
    return static_cast<std::uint8_t>(sum < 255 ? sum : 255);
}

void validate_selection(Failures& f, std::int64_t time) {
    if (f.validate_pending == 2) {
        f.validate_pending = 0;
        for (Delayed d : kDelayedRows) {
            const DelayedRow r = delayed_row(f, d);
            if (r.row == kRowSelected) r.start = start_time(time);
        }
        for (std::uint8_t* row : rows(f))
            if (*row == kRowSelected) *row = kRowActive;
    }
    f.validated_sum = f.selection_sum;
}

// ---- Delayed failures --------------------------------------------------------------

DelayedRow delayed_row(Failures& f, Delayed which) {
    switch (which) {
        case Delayed::engine1_fail:
            return {f.engine1_fail_row, f.engine1_fail_minutes, &f.engine1_fail_knots, f.engine1_fail_start,
                    f.engine1_fail_minutes_shown};
        case Delayed::engine1_fire:
            return {f.engine1_fire_row, f.engine1_fire_minutes, &f.engine1_fire_knots, f.engine1_fire_start,
                    f.engine1_fire_minutes_shown};
        case Delayed::engine2_fail:
            return {f.engine2_fail_row, f.engine2_fail_minutes, &f.engine2_fail_knots, f.engine2_fail_start,
                    f.engine2_fail_minutes_shown};
        case Delayed::gen1_fail:
        case Delayed::gen2_fail: {
            const Side g = which == Delayed::gen1_fail ? Side::left : Side::right;
            return {f.gen_fail_row[g], f.gen_fail_minutes[g], nullptr, f.gen_fail_start[g],
                    f.gen_fail_minutes_shown[g]};
        }
        case Delayed::green_fail:
            break;
    }
    return {f.green_fail_row, f.green_fail_minutes, nullptr, f.green_fail_start, f.green_fail_minutes_shown};
}

// Host seconds are kept whole and in 32 bits, enough for 136 years of a session: a time
// cut to 16 bits would wrap after 18.2 hours and set off every delayed failure at once.
std::uint32_t start_time(std::int64_t time) {
    if (time <= 0) return 0;
    constexpr std::int64_t top = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(time < top ? time : top);
}

bool delay_over(std::uint32_t start, std::uint8_t minutes, std::int64_t time) {
    return static_cast<std::int64_t>(start) + 60 * static_cast<std::int64_t>(minutes) <= time;
}

std::uint8_t minutes_left(std::uint32_t start, std::uint8_t minutes, std::int64_t time) {
    const double left = minutes - (static_cast<double>(time) / 60.0 - std::floor(start / 60.0)) + 0.99;
    // Host time gone back would show more than the setting; a far future, less than 0.
    if (!(left >= 1.0)) return 0;
    if (left >= minutes) return minutes;
    return static_cast<std::uint8_t>(left);
}

void update_minutes_shown(Failures& f, std::int64_t time) {
    for (Delayed d : kDelayedRows) {
        const DelayedRow r = delayed_row(f, d);
        if (r.row != kRowActive)
            r.minutes_shown = r.minutes;
        else if (!delay_over(r.start, r.minutes, time) && r.minutes_shown > 0)
            r.minutes_shown = minutes_left(r.start, r.minutes, time);
    }
}

// ---- Configurations and automatic modes --------------------------------------------

namespace {

// The electrical part of the ready configuration, shared with the electrical automatic
// mode but for the master switch and the AC ground power.
void electrical_ready(Elec& e) {
    e.battery_bus_selector = 1;
    e.ground_power_requested = 1;
    e.master_switch = 1;  // "DC.GND POWER"
    for (Side g : kSides) {
        e.gen_guard_open[g] = 0;
        e.gen_switch[g] = 1;
    }
    e.standby_inverter_switch = 1;
    e.inverter_selector = 1;
    e.inverter2_switch = 1;
    e.tadg_guard_open = 0;
    e.tadg_switch = 1;
}

void hydraulic_valves_open_servo_centred(Hyd& h) {
    for (auto& system : h.valve) system = pair<std::uint8_t>(1, 1);
    h.servo_selector = 0;
}

}  // namespace

void apply_ready_configuration(SystemsState& s) {
    electrical_ready(s.elec);
    s.elec.ac_ground_power_switch = 2;
    for (Side side : kSides) {
        s.fuel.valve_a[side] = 1;
        s.fuel.valve[side] = 1;
        s.fuel.pump_b_selector[side] = 2;
        s.fuel.pump_c_switch[side] = 0;
        s.fuel.pump_d_switch[side] = 1;
    }
    hydraulic_valves_open_servo_centred(s.hyd);
}

void apply_cold_configuration(SystemsState& s) {
    for (Side side : kSides) {
        s.eng.hp_cock[side] = 0;
        s.fuel.pump_a_switch[side] = 0;
        s.fuel.pump_b_selector[side] = 0;
        s.fuel.pump_c_switch[side] = 0;
        s.fuel.pump_d_switch[side] = 0;
        s.fuel.valve_a[side] = 1;
        s.fuel.valve[side] = 1;
        s.elec.gen_guard_open[side] = 0;
        s.elec.gen_switch[side] = 1;
    }
    s.elec.battery_bus_selector = 1;
    s.elec.master_switch = 0;
    s.elec.ac_ground_power_switch = 0;
    s.elec.standby_inverter_switch = 0;
    s.elec.inverter_selector = 0;
    s.elec.inverter2_switch = 0;
    s.elec.tadg_guard_open = 1;
    s.elec.tadg_switch = 0;
    hydraulic_valves_open_servo_centred(s.hyd);
    s.air.pack_switch_left = 0;
    s.air.pack_switch_right = 0;
    s.eng.synch_switch = 0;
    s.radio.cabin_sign_switch1 = 0;
    s.radio.cabin_sign_switch2 = 0;
    s.air.heater_switch1 = 0;
    s.air.heater_switch2 = 0;
    s.air.heater_switch3 = 0;
    s.air.heater_switch4 = 0;
}

void start_engines(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out) {
    const bool ground_power = s.elec.ext_power_on == 1;
    // Engine 2 first; engine 1 once engine 2's fan turns.
    const bool turn[2] = {host.n2[kEngine1] <= 25 && host.n1[kEngine2] > 15, host.n2[kEngine2] <= 25};
    for (Side e : {kEngine2, kEngine1}) {
        if (!turn[index_of(e)]) continue;
        if (ground_power) out.send(kStarterEvent[e]);
        if (host.n2[e] >= 20) s.eng.hp_cock[e] = 1;
    }
}

bool engines_running(const FailuresHostReadings& host) { return host.n1[kEngine1] >= 20 && host.n1[kEngine2] >= 20; }

namespace {

void clear_failure_rows(Failures& f) {
    f.engine1_fail_row = kRowOff;
    f.engine2_fail_row = kRowOff;
    f.engine1_fire_row = kRowOff;
    f.gen_fail_row = pair(kRowOff, kRowOff);
    f.green_fail_row = kRowOff;
    f.cold_start_row = kRowOff;
}

void both_packs_open(Air& a) {
    a.pack_switch_left = 1;
    a.pack_switch_right = 1;
}

void easy_start(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out) {
    if (is_exactly_one(host.exit_door)) {
        out.send(kExitDoorEvent);
        out.send(kExitDoorSelectEvent);
    }
    if (s.airframe.forward_door_value > 0) s.airframe.door_request = 0;
    s.airframe.stairs_request = 0;

    clear_failure_rows(s.failures);
    s.failures.engines_autostart_row = kRowOff;
    s.failures.engine1_fire = 0;

    apply_ready_configuration(s);
    s.fuel.pump_a_switch = pair<std::uint8_t>(2, 2);
    s.airframe.nav_lights_switch = 1;
    s.airframe.beacon_switch = 1;
    s.radio.cabin_sign_switch1 = 1;
    s.radio.cabin_sign_switch2 = 1;
    s.air.heater_switch1 = 1;
    s.air.heater_switch2 = 1;
    s.air.heater_switch3 = 1;
    s.air.heater_switch4 = 1;

    start_engines(s, host, out);
    if (engines_running(host)) {
        s.elec.master_switch = 2;  // "PLANE BATT"
        both_packs_open(s.air);
        s.eng.synch_switch = 1;
        s.ap.ready_switch = 1;
        s.failures.easy_start_row = kRowOff;  // done
    }
}

void engines_autostart(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out) {
    clear_failure_rows(s.failures);
    s.failures.easy_start_row = kRowOff;
    apply_ready_configuration(s);
    s.fuel.pump_a_switch = pair<std::uint8_t>(1, 1);
    start_engines(s, host, out);
    if (engines_running(host)) {
        s.elec.master_switch = 2;
        both_packs_open(s.air);
    }
}

void elec_auto(SystemsState& s) {
    s.failures.gen_fail_row = pair(kRowOff, kRowOff);
    s.failures.cold_start_row = kRowOff;
    electrical_ready(s.elec);
}

// ---- Delayed failures, as they happen --------------------------------------------

bool speed_reached(const DelayedRow& r, double airspeed) { return r.knots && *r.knots <= airspeed; }

void delayed_failures(Failures& f, const FailuresHostReadings& host, KeyEvents& out) {
    const Delayed engine_rows[2] = {Delayed::engine1_fail, Delayed::engine2_fail};
    for (Side e : kSides) {
        const DelayedRow r = delayed_row(f, engine_rows[index_of(e)]);
        if (r.row == kRowActive && delay_over(r.start, r.minutes, host.time) && speed_reached(r, host.airspeed) &&
            host.engine_failed[e] == 0.0)
            out.send(kEngineFailEvent[e], 1);
    }
    const DelayedRow fire = delayed_row(f, Delayed::engine1_fire);
    if (fire.row == kRowActive && delay_over(fire.start, fire.minutes, host.time) &&
        speed_reached(fire, host.airspeed) && f.engine1_fire == 0)
        f.engine1_fire = 1;  // the row switched off does not put it out

    const Delayed gen_rows[2] = {Delayed::gen1_fail, Delayed::gen2_fail};
    for (Side g : kSides) {
        const DelayedRow r = delayed_row(f, gen_rows[index_of(g)]);
        if (r.row == kRowActive) {
            f.elec_auto_row = kRowOff;
            if (delay_over(r.start, r.minutes, host.time) && f.gen_failed[g] == 0) f.gen_failed[g] = 1;
        } else {
            f.gen_failed[g] = 0;  // heals as soon as its row leaves active
        }
    }

    if (f.green_fail_row == kRowActive) {
        f.hydr_air_auto_row = kRowOff;
        if (delay_over(f.green_fail_start, f.green_fail_minutes, host.time)) f.green_loss = 1;
    } else {
        f.green_loss = 0;
    }
}

// ---- Random schedule --------------------------------------------------------------

// A pick's failures happen once, when it is made: a fire put out or cancelled stays out.
// Only the generator picks hold while they are current, since their flag heals at every
// update its row is off.
void apply_pick(SystemsState& s, std::uint8_t pick, const FailuresHostReadings& host, KeyEvents& out) {
    switch (pick) {
        case 1:
        case 3: {
            const Side e = pick == 1 ? kEngine1 : kEngine2;
            if (host.engine_failed[e] == 0.0) out.send(kEngineFailEvent[e], 1);
            break;
        }
        case 2:
        case 4:
            s.failures.engine1_fire = 1;
            break;
        case 7:
        case 8:
        case 9:
            s.failures.green_pump = pair<std::uint8_t>(1, 1);
            break;
        default:
            break;
    }
}

void hold_pick(Failures& f) {
    if (f.random_pick == 5) f.gen_failed[Side::left] = 1;
    if (f.random_pick == 6) f.gen_failed[Side::right] = 1;
}

void random_failures(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out) {
    Failures& f = s.failures;
    if (f.random_row != kRowActive) {
        f.random_counter = 0;
        f.random_next_time = kRandomFirstTime;
        return;
    }
    f.elec_auto_row = kRowOff;
    f.hydr_air_auto_row = kRowOff;
    f.random_counter = static_cast<std::uint8_t>(f.random_counter <= 8 ? f.random_counter + 1 : 1);
    // One pick an update: a schedule that has fallen behind (switched on late in a flight)
    // makes the pick now due and moves on past the present.
    if (f.random_next_time <= host.time) {
        f.random_pick = f.random_counter;
        f.random_next_time = random_next_after(f.random_next_time, host.time);
        f.random_phase = static_cast<std::uint8_t>(f.random_phase == 0 ? 1 : 0);
        apply_pick(s, f.random_pick, host, out);
    }
    hold_pick(f);
}

// ---- The canned scenarios and cancel all --------------------------------------------

void typical_events2(Failures& f, const FailuresHostReadings& host) {
    f.elec_auto_row = kRowOff;
    f.hydr_air_auto_row = kRowOff;
    f.random_row = kRowOff;
    if (!(host.airspeed > 130)) return;
    // The fire row comes on with the start time and settings it already has: with the
    // delay of an earlier day it burns at once.
    if (f.engine1_fire_row == kRowOff && f.typical2_fire_armed == 0) {
        f.engine1_fire_row = kRowActive;
        f.typical2_fire_armed = 1;
    }
    if (host.flaps > 15) f.gen_failed[Side::right] = 1;
}

void cancel_all(Failures& f) {
    f.engine1_fail_row = kRowOff;
    f.engine2_fail_row = kRowOff;
    f.engine1_fire_row = kRowOff;
    f.engine1_fire = 0;
    f.gen_fail_row = pair(kRowOff, kRowOff);
    f.green_fail_row = kRowOff;
    f.green_leak = 0;
    f.typical_events1_row = kRowOff;
    f.typical_events2_row = kRowOff;
    f.typical2_fire_armed = 0;
    f.cancel_all_row = kRowOff;
}

}  // namespace

std::uint32_t random_next_after(std::uint32_t next, std::int64_t time) {
    if (time < static_cast<std::int64_t>(next)) return next;
    const std::uint64_t steps = static_cast<std::uint64_t>(time - next) / kRandomInterval + 1;
    const std::uint64_t after = next + steps * kRandomInterval;
    constexpr std::uint64_t top = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(after < top ? after : top);
}

void update_failures(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out) {
    Failures& f = s.failures;
    f.selection_sum = selection_sum(f);
    if (f.selection_sum > f.validated_sum) f.validate_pending = 2;
    if (f.selection_sum < f.validated_sum) f.validated_sum = f.selection_sum;

    if (f.easy_start_row == kRowActive) easy_start(s, host, out);
    if (f.cold_start_row == kRowActive) {
        apply_cold_configuration(s);  // on the ground or not
        f.cold_start_row = kRowOff;
    }
    if (f.engines_autostart_row == kRowActive) engines_autostart(s, host, out);
    if (f.elec_auto_row == kRowActive) elec_auto(s);
    if (f.hydr_air_auto_row == kRowActive && f.green_fail_row != kRowOff) {
        s.hyd.servo_selector = 2;
        s.hyd.red_pump_switch = 1;
    }

    update_minutes_shown(f, host.time);
    delayed_failures(f, host, out);
    random_failures(s, host, out);
    if (f.typical_events2_row == kRowActive) typical_events2(f, host);
    if (f.typical_events1_row == kRowActive) f.green_leak = 1;
    if (f.cancel_all_row == kRowActive) cancel_all(f);
    if (f.validated_sum == f.selection_sum) f.validate_pending = 0;
}

}  // namespace acpx
