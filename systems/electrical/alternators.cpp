// The later series' alternators, transformer-rectifiers, AC ground power and AC lines.
// Owns: elec.alt1_drive_switch .. alt2, alt_guard_open, alt_line_switch, alt_overheat_test,
// alt_tripped_test, alt_online, tr_switch, tr_guard_open, tr_on, ac_ground_power_switch,
// ac_ground_power_on, alt_volt_selector, alt_voltmeter, line1/2_voltage, line1/2_current;
// writes elec.gen_fault with the breaker panel.
// Reads: elec.dc_bus_powered, ground_power_connected, ext_power_on, tadg_powered;
// failures.gen1_failed, gen2_failed; each engine's HP cock and N2; token 279.
#include "systems/electrical/alternators.h"

#include "module/host.h"
#include "sound/player.h"

namespace acpx {

// Holds the rules behind the alternator gauges as functions over the electrical record, with no
// drawing or mouse code. The guarded-switch functions change a lever and its guard; the update
// functions turn switch positions and supplies into alt_online, tr_on and ac_ground_power_on.
// tr_synoptic, line_live and the line values are derived from those three, so they are only as
// recent as the last updates that stored them.
void guarded_switch_up(std::uint8_t& position, std::uint8_t& guard_open) {
    if (guard_open == 0) {
        guard_open = 1;
    } else if (position == 1) {
        play_once(SoundId::guard);
        guard_open = 0;
    } else {
        play_once(SoundId::click);
        position = 1;
    }
}

// Never closes the guard, unlike guarded_switch_up; with the guard open and the lever at 0 it does
// nothing.
void guarded_switch_down(std::uint8_t& position, std::uint8_t& guard_open) {
    if (guard_open == 0) {
        guard_open = 1;
    } else if (position == 1) {
        play_once(SoundId::click);
        position = 0;
    }
}

GuardedSwitchView guarded_switch_view(std::uint8_t position, std::uint8_t guard_open) {
    const bool normal = position == 1;
    // A lever away from 1 counts as guard lifted even if guard_open is 0, because a closed guard
    // is drawn only over the normal position.
    const bool tip = normal && guard_open == 0;
    return {.tip_under_guard = tip, .guard_lifted = !tip, .lever_normal = normal && !tip, .lever_off = !normal};
}

bool alternator_feeding(const Elec& e, Side side) { return e.alt_online[side] == 1 && e.alt_line_switch[side] == 1; }

AlternatorLamps update_alternator_lamps(Elec& e, const Failures& failures, Side side) {
    if (e.alt_drive_switch[side] == 0) {
        e.alt_overheat_test[side] = 0;
        e.gen_fault = 0;
    }
    if (e.alt_line_switch[side] == 0) {
        e.alt_tripped_test[side] = 0;
        e.gen_fault = 0;
    }
    const bool dc = e.dc_bus_powered == 1;
    const AlternatorLamps lamps{
        .overheat = dc && e.alt_overheat_test[side] == 1,
        .tripped = dc && (e.alt_tripped_test[side] == 1 || failures.gen_failed[side] == 1),
    };
    // Comes after the clears above, so with DC live a failed generator sets the flag again even
    // with the line switch at 0.
    if (lamps.overheat || lamps.tripped) e.gen_fault = 1;
    return lamps;
}

// All five conditions must hold together; N2 must exceed 20, so exactly 20 keeps the alternator
// off.
void update_alternator_online(Elec& e, Side side, const AlternatorDrive& drive) {
    const bool off_by_host = to_int<std::int32_t>(drive.generators_off) == 1;
    e.alt_online[side] =
        drive.n2 > 20 && !off_by_host && e.ext_power_on == 0 && drive.hp_cock == 1 && e.alt_drive_switch[side] == 1 ? 1
                                                                                                                    : 0;
}

void update_ac_ground_power(Elec& e) {
    e.ac_ground_power_on = e.ac_ground_power_switch == 1 && e.ground_power_connected == 1 ? 1 : 0;
}

void update_transformer_rectifier(Elec& e, Side side) {
    e.tr_on[side] = e.tr_switch[side] == 1 ? e.dc_bus_powered : std::uint8_t{0};
}

TrSynoptic tr_synoptic(const Elec& e) {
    const bool dc = e.dc_bus_powered == 1;
    const bool ground = e.ac_ground_power_on == 1;
    TrSynoptic view{};
    view.ground_power = dc && ground;
    for (Side side : kSides) {
        view.alternator[side] = dc && alternator_feeding(e, side);
        view.rectifier[side] = e.tr_on[side] == 1;
        const bool fed_by_own_side = e.tr_on[side] == 1 && alternator_feeding(e, side);
        // With ground power on, the link marks a side whose TR is off. Otherwise it needs the
        // other alternator feeding while this side lacks its own alternator or TR.
        view.cross_feed[side] = ground ? e.tr_on[side] == 0 : !fed_by_own_side && alternator_feeding(e, other(side));
    }
    return view;
}

bool line_live(const Elec& e, Side line) {
    return e.ac_ground_power_on == 1 || (alternator_feeding(e, line) && e.tr_on[line] == 1) ||
           alternator_feeding(e, other(line));
}

void update_lines(Elec& e) {
    constexpr std::uint8_t kLineVolts = 28;
    const Pair<std::uint16_t> load = pair<std::uint16_t>(e.tadg_powered == 1 ? 170 : 120, 90);
    for (Side line : kSides) {
        const bool live = line_live(e, line);
        e.line_voltage[line] = live ? kLineVolts : std::uint8_t{0};
        e.line_current[line] = live ? load[line] : std::uint16_t{0};
    }
}

// Tests alt_online and not alternator_feeding, so an alternator reads 115 even with its line
// switch off.
void update_alternator_voltmeter(Elec& e) {
    const Side picked = e.alt_volt_selector == 1 ? Side::left : Side::right;
    e.alt_voltmeter = e.alt_online[picked] == 1 ? 115 : 0;
}

}  // namespace acpx
