// The AC network as plain functions over the electrical record: inverters 1 and 2 fed from the
// generators bus, the stand-by inverter fed from essential DC that takes over when the
// selected inverter stops, the AC supplies, the inverter voltmeter and the gyro-platform
// supply. The inverter panel, the master switch gauge and the gyro-platform switch call
// them on every update; tests call them directly.
#pragma once

#include "module/state.h"

namespace acpx {

// Which inverters run, and the main and instrument AC supplies they feed.
void update_inverters(Elec& e);
// The red fault lamp: the inverter the selector calls for is not running.
bool inverter_fault(const Elec& e);
// "MASTER NAV": essential DC is live but no inverter runs at all.
bool master_nav_warning(const Elec& e);

// The "INVERTER VOLTAGE" meter on the phase the selector picks.
void update_inverter_voltage(Elec& e);

// The gyro platform is supplied while its switch is ON and DC or instrument AC is live.
void update_gyro_platform_supply(Elec& e);
// The red power-off lamp under the gyro-platform switch.
bool gyro_platform_power_off_lamp(const Elec& e);
// While supplied, keeps the host's platform value (token 85) within +-50 by key event.
void hold_gyro_platform(const Elec& e, double platform);

}  // namespace acpx
