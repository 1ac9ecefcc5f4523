// The two-zone temperature control as plain functions: the cockpit's and the cabin's
// selector knobs and AUTO / OFF / COLD / HOT switches, each zone's air and duct
// temperatures regulated while the air supply and both the DC and AC main supplies are
// there and drifting to the outside air otherwise, and the indicators' shown values. The
// gauges (temperature_panels.cpp) call these.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

enum class Zone : std::uint8_t { cockpit, cabin };

inline constexpr std::uint8_t kTempAuto = 100, kTempOff = 0;
inline constexpr std::uint8_t kSelectorTop = 80;

// One zone's fields of the record.
struct ZoneFields {
    std::uint8_t& selector;
    std::uint8_t& mode;
    std::uint8_t& direction;  // the zone's last COLD or HOT
    float& temp;
    float& duct_temp;
    std::uint8_t cold, hot;  // the zone's COLD and HOT values of direction and last click
};
ZoneFields zone_fields(Air& air, Zone zone);

// ---- The switches -------------------------------------------------------------------

// COLD or HOT held: the switch taken from AUTO or OFF with a click, then kept held by the
// click and each repeat. The direction is the zone's own, so a click on one zone leaves the
// other's alone, however recently that one was let go.
void hold_temp_switch(Air& air, Zone zone, bool hot);
// A held switch springs back one step an update, to OFF.
void spring_back_temp_switch(std::uint8_t& mode);

enum class TempSwitch : std::uint8_t { off, automatic, cold, hot };
TempSwitch temp_switch_picture(Air& air, Zone zone);

// ---- The zone temperatures ------------------------------------------------------------

// The temperature selected, degrees C: 16 at the knob's 0 to 32 at its 8.
double selected_temperature(std::uint8_t selector);

// One update of a zone while the control regulates it: towards the selected temperature
// in AUTO, the duct air settling at 35 °C plus what the zone lacks; otherwise cooling or
// heating the zone the way of its last COLD or HOT, without limit, the duct air at 15 or
// 55 °C.
void regulate_zone(Air& air, Zone zone);
// One update of a zone without regulation: its air drifts to the outside temperature.
void drift_zone(Air& air, Zone zone, double outside);

// One update of the whole control: both zones regulated (cabin first) while the air
// supply is established and the DC and AC main 1 supplies are there, otherwise drifting.
void update_cabin_temperatures(Air& air, const Elec& elec, double outside);

// ---- Indicators -------------------------------------------------------------------------

inline constexpr int kDuctLow = -70, kDuctHigh = 150, kZoneLow = -20, kZoneHigh = 70;

// The shown value: the temperature truncated to whole degrees on the dial, on the stand-by
// bus; without it the needle rests on the lowest mark.
int shown_temperature(float temp, int low, int high, bool powered);

}  // namespace acpx
