// The AC network: inverters 1 and 2 run from the generators bus; the stand-by inverter
// runs from essential DC, taking over when the selected inverter stops and holding on
// until a main inverter feeds the main supply again or essential DC is lost.
// Owns: elec.inverter1_running, inverter2_running, standby_inverter_running,
// ac_main1_powered, ac_main2_powered, ac_instr1_powered, ac_instr2_powered,
// ac_gauges_powered, inverter_voltage, tadg_powered.
// Reads: elec.inverter_selector, inverter2_switch, standby_inverter_switch,
// inverter_phase_selector, tadg_switch, gen_bus_powered, dc_bus_powered; the host's
// gyro-platform value.
#include "systems/electrical/ac_network.h"

#include <cstdint>

#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint8_t flag(bool b) { return b ? 1 : 0; }

// Running values: inverter 2 in place of inverter 1, the stand-by inverter forced on.
constexpr std::uint8_t kInPlaceOfInverter1 = 2;
constexpr std::uint8_t kTookOver = 1;
constexpr std::uint8_t kForcedOn = 2;

constexpr std::uint32_t KEY_GYRO_PLATFORM_RECENTRE = 0x10020;
constexpr double kGyroPlatformLimit = 50;

bool main_inverter_feeding(const Elec& e) {
    return e.inverter1_running == 1 || e.inverter2_running == kInPlaceOfInverter1;
}

void update_main_inverters(Elec& e) {
    const bool generators = e.gen_bus_powered == 1;
    const bool inverter2_on_its_own = generators && e.inverter2_switch == 1;
    switch (e.inverter_selector) {
        case 1:
            e.inverter1_running = flag(generators);
            e.inverter2_running = flag(inverter2_on_its_own);
            break;
        case 2:  // inverter 2 feeds in place of inverter 1, whatever its own lever says
            e.inverter1_running = 0;
            e.inverter2_running = generators ? kInPlaceOfInverter1 : std::uint8_t{0};
            break;
        default:  // middle: inverter 1 off
            e.inverter1_running = 0;
            e.inverter2_running = flag(inverter2_on_its_own);
            break;
    }
}

void update_standby_inverter(Elec& e) {
    const bool dc = e.dc_bus_powered == 1;
    switch (e.standby_inverter_switch) {
        case 1:  // automatic take-over
            if (!dc) {
                e.standby_inverter_running = 0;
            } else if ((e.inverter_selector == 1 && e.inverter1_running == 0) ||
                       (e.inverter_selector == 2 && e.inverter2_running == 0)) {
                e.standby_inverter_running = kTookOver;
            } else if (main_inverter_feeding(e)) {
                e.standby_inverter_running = 0;
            }  // otherwise it holds
            break;
        case 2:
            e.standby_inverter_running = dc ? kForcedOn : std::uint8_t{0};
            break;
        default:
            e.standby_inverter_running = 0;
            break;
    }
}

}  // namespace

void update_inverters(Elec& e) {
    update_main_inverters(e);
    update_standby_inverter(e);
    const std::uint8_t main = flag(main_inverter_feeding(e));
    const std::uint8_t instruments = flag(main == 1 || e.standby_inverter_running != 0);
    e.ac_main_powered = pair(main, main);
    e.ac_instr_powered = pair(instruments, instruments);
    e.ac_gauges_powered = e.ac_main_powered[Side::left];
}

bool inverter_fault(const Elec& e) {
    if (e.dc_bus_powered != 1) return false;
    switch (e.inverter_selector) {
        case 1:
            return e.inverter1_running == 0;
        case 2:
            return e.inverter2_running == 0;
        default:
            return e.inverter1_running == 0 && e.inverter2_running == 0 && e.gen_bus_powered == 0;
    }
}

bool master_nav_warning(const Elec& e) {
    return e.dc_bus_powered == 1 && e.inverter1_running == 0 && e.inverter2_running == 0 &&
           e.standby_inverter_running == 0;
}

// Phase A is read on instrument AC 1, phase C on instrument AC 2.
void update_inverter_voltage(Elec& e) {
    const Side phase = e.inverter_phase_selector == 1 ? Side::left : Side::right;
    const bool phase_live = e.ac_instr_powered[phase] == 1;
    e.inverter_voltage = phase_live ? 115 : 0;
}

void update_gyro_platform_supply(Elec& e) {
    e.tadg_powered = flag(e.tadg_switch == 1 && (e.dc_bus_powered == 1 || e.ac_instr_powered[Side::left] == 1 ||
                                                 e.ac_instr_powered[Side::right] == 1));
}

bool gyro_platform_power_off_lamp(const Elec& e) { return e.tadg_powered != 1 && e.dc_bus_powered == 1; }

void hold_gyro_platform(const Elec& e, double platform) {
    if (e.tadg_powered != 1) return;
    if (platform >= kGyroPlatformLimit || platform <= -kGyroPlatformLimit)
        send_key_event(KEY_GYRO_PLATFORM_RECENTRE, 0);
}

}  // namespace acpx
