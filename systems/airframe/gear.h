// The landing gear's rules: the lever commanding the host's gear only under GREEN
// pressure and following the host's handle, the emergency extension on RED, the gear
// settling to its nearest end with neither; the gear warning horn with its silence and
// test buttons; the gear indicator's lamps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "instruments/state.h"
#include "systems/airframe/state.h"
#include "systems/electrical/state.h"
#include "systems/hydraulics/state.h"
#include "warnings/state.h"

namespace acpx {

// Host key events of the gear (value 0).
constexpr std::uint32_t kGearUp = 0x1021F;
constexpr std::uint32_t kGearDown = 0x10220;

// The gear window, which the indicator opens itself while the left main gear nears an end.
constexpr std::uint32_t kGearWindow = 10150;

// The gear lever's positions.
enum GearLever : std::uint8_t { kGearLeverNeutral = 0, kGearLeverDown = 1, kGearLeverUp = 2 };

// The three legs' host positions, 0 up to 16383 down (tokens 333, 332 and 334), in the
// order of the indicator's lamps.
enum Leg : std::size_t { kLeftMain, kNoseGear, kRightMain };
using GearLegs = std::array<double, 3>;

// The lever commands the host only above this GREEN pressure (strictly).
bool gear_commandable(const Hyd& hyd);

// A click on the lever: where it goes, and the key event it sends (0 for none).
struct GearLeverMove {
    std::uint8_t lever;
    std::uint32_t event;
};
GearLeverMove gear_lever_click(GearLever target, const Hyd& hyd);

// One update of the gear's hydraulics, from the host's handle (token 331), the legs and
// whether the aircraft is on the ground. Under GREEN (or on the ground) the lever follows
// the host; on RED with the emergency lever pulled, gear down is sent again whenever the
// left main gear falls back from the furthest it has come (`largest`, kept by the gauge);
// otherwise the gear settles to its nearest end. Writes airframe.gear_lever and
// airframe.gear_hyd_lost; returns the key event to send, 0 for none.
std::uint32_t update_gear_hydraulics(Airframe& airframe, const Hyd& hyd, double handle, const GearLegs& legs,
                                     bool on_ground, std::uint32_t& largest);

// The horn's condition from the flap angle (token 907): flaps beyond 20 with a leg short
// of 16300. When it goes away, so does the silence.
void update_gear_horn_condition(Airframe& airframe, double flaps, const GearLegs& legs);

// Whether the horn sounds: on the DC bus, for the condition, the overspeed warning or the
// test, unless silenced (the silence stops the test horn too).
bool gear_horn_sounding(const Airframe& airframe, const Warn& warn, bool dc_powered);

// The silence button: silences the horn unless the overspeed warning is on.
void gear_horn_silence(Airframe& airframe, const Warn& warn);
// The test button, only on the DC bus: turns the test on, or off again, which silences.
void gear_horn_test_press(Airframe& airframe, const Warn& warn, bool dc_powered);

// The gear indicator's lamps; a lit lamp is dim or bright as the navigation lights say.
struct GearIndicator {
    std::array<bool, 2> upper;    // left main and nose gear off their up-locks
    std::array<bool, 3> transit;  // each leg between 4500 and 11700
    std::array<bool, 3> down;     // each leg at 11700 or more
};
GearIndicator gear_indicator(const GearLegs& legs, bool dc_powered, bool hyd_lost);

// Whether the indicator opens the gear window: the left main gear near either end.
bool gear_window_opens(double left_main);

// The decision-height repeater lamp: flaps at 19.9 or more, the radio altimeter's alert,
// AC main 1.
bool dh_repeater_lit(double flaps, const Fltinst& fltinst, const Elec& elec);

}  // namespace acpx
