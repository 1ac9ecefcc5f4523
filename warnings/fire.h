// Engine fire protection: the fire lamps and their bell, engine 1's fire from the
// failures panel with what it does to the host's engine, and the two extinguishers.
// The fire bell request follows the chime protocol; the sequencer rings "SONNERIE"
// while it is 1.
#pragma once

#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// Host key events: engine 1's value behind token 128, set to the event's value; engine
// 1's failure, toggled (token 564 shows it as 1.0).
constexpr std::uint32_t kDriveEngine1Event = 0x1011C;
constexpr std::uint32_t kToggleEngine1FailureEvent = 0x10309;

struct Engine1FireReadings {
    double failed;     // token 564
    double value;      // token 128
    double reference;  // token 163
};

// What engine 1's fire asks of the host this update.
struct Engine1FireCommands {
    bool drive = false;  // send kDriveEngine1Event with drive_value
    std::int32_t drive_value = 0;
    bool toggle_failure = false;  // send kToggleEngine1FailureEvent
    friend constexpr bool operator==(const Engine1FireCommands&, const Engine1FireCommands&) = default;
};

// Engine 1's fire follows the failures panel's; burning, the host's engine value is held
// at 0.35 of token 163's (within 2); out, an extinguished engine is failed and a failure
// the failures panel no longer asks for is repaired.
Engine1FireCommands update_engine1_fire(Warn& w, const Failures& failures, const Engine1FireReadings& host);

// A fire lamp: lit while its engine burns and the DC bus is live, raising the bell.
bool update_fire_lamp(Warn& w, const Elec& e, Side engine);
// The bell's request withdrawn when neither fire lamp is lit.
void withdraw_fire_bell(Warn& w);

// The extinguisher's push: it fires on a burning engine once DC has been live since load.
void press_extinguisher(Warn& w, const Elec& e, Side engine);
// Engine 1's fire goes out (failures.engine1_fire 3) once extinguished with both its
// cocks closed; engine 2's likewise, and its extinguisher is spent with the fire.
void update_engine1_extinguisher(Failures& failures, const Warn& w, const Eng& eng);
void update_engine2_extinguisher(Warn& w, const Eng& eng);

}  // namespace acpx
