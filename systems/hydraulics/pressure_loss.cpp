// Effects of lost hydraulic pressure on the host: spoilers, nose-wheel steering, parking
// brake and flight controls.
// Owns: hyd.parking_brake_forced, controls_frozen.
// Reads: hyd.green_pressure, blue_pressure, red_pressure, yellow_pump_pressure; on the
// ground, the airspeed; tokens 313, 316, 317, 320, 323, 326.
#include "systems/hydraulics/pressure_loss.h"

#include "module/aircraft.h"
#include "module/host.h"

namespace acpx {

namespace {

constexpr std::uint16_t kGreenLost = 1750, kBlueLost = 1750;  // at or below
constexpr std::uint16_t kYellowLost = 1900;                   // below
constexpr std::uint16_t kRedLost = 950;                       // below

// Host key events, value 0 unless given.
constexpr std::uint32_t kSpoilersPosition = 0x100FA;  // value: the position
constexpr std::uint32_t kAirbrakesExtend = 0x10210;
constexpr std::uint32_t kAirbrakesRetract = 0x10211;
constexpr std::uint32_t kNoseWheelCentre = 0x10099;
constexpr std::uint32_t kParkingBrakeToggle = 0x10306;
constexpr std::uint32_t kAileronsNeutral = 0x1004C;
constexpr std::uint32_t kRudderPosition = 0x100A0;        // value: the position
constexpr std::uint32_t kElevatorTrimPosition = 0x1009E;  // value: the position

constexpr std::uint32_t kSpoilersBlownBack = 7000;

// Spoilers without GREEN: at speed, more than a quarter out they are blown back to
// 7000; slow, between 6000 and fully out they go fully out; barely out (below 3000) they
// retract.
void spoilers(const PressureLossHost& host) {
    if (host.airbrake >= 3000) {
        if (host.airspeed > 60) {
            if (host.airbrake > 4000) send_key_event(kSpoilersPosition, kSpoilersBlownBack);
        } else if (host.airspeed <= 60) {
            if (host.airbrake > 6000 && host.airbrake < 16382) send_key_event(kAirbrakesExtend, 0);
        }
    } else if (host.airbrake >= 1) {
        send_key_event(kAirbrakesRetract, 0);
    }
}

void release_forced_parking_brake(Hyd& h) {
    if (h.parking_brake_forced == 1 || h.parking_brake_forced == 2) {
        send_key_event(kParkingBrakeToggle, 0);
        h.parking_brake_forced = 0;
    }
}

}  // namespace

PressureLossHost read_pressure_loss_host() {
    return {.parking_brake = token<323>(),
            .brake_pedal = token<320>(),
            .airbrake = token<326>(),
            .airspeed = indicated_airspeed(),
            .on_ground = on_ground(),
            .aileron = token<313>(),
            .rudder = token<316>(),
            .elevator = token<317>()};
}

void apply_pressure_loss_effects(Hyd& h, const PressureLossHost& host) {
    const bool on_ground = is_exactly_one(host.on_ground);

    if (h.green_pressure <= kGreenLost) {
        spoilers(host);

        if (on_ground && host.airspeed >= 10 && host.airspeed <= 60 && host.rudder != 0 && h.red_pressure < kRedLost)
            send_key_event(kNoseWheelCentre, 0);

        if (h.red_pressure < kRedLost) {
            if (h.parking_brake_forced == 0 && host.parking_brake == 0) {
                send_key_event(kParkingBrakeToggle, 0);
                h.parking_brake_forced = 1;
            }
        } else {
            release_forced_parking_brake(h);
        }

        if (h.blue_pressure <= kBlueLost && h.yellow_pump_pressure[Side::left] < kYellowLost &&
            h.yellow_pump_pressure[Side::right] < kYellowLost) {
            h.controls_frozen = 1;
            if (on_ground) {
                if (host.aileron != 0) send_key_event(kAileronsNeutral, 0);
                if (host.elevator != 0) send_key_event(kElevatorTrimPosition, 0);
            } else {
                send_key_event(kAileronsNeutral, 0);
                send_key_event(kRudderPosition, 0);
                send_key_event(kElevatorTrimPosition, 0);
            }
        } else {
            h.controls_frozen = 0;
        }
    } else {
        release_forced_parking_brake(h);
        h.controls_frozen = 0;
    }

    // With GREEN back, a parking brake left on is taken off while the pedals are light;
    // the toggle repeats until the host's brake reads released.
    if (host.parking_brake > 0 && h.green_pressure > kGreenLost && host.brake_pedal < 5000) {
        send_key_event(kParkingBrakeToggle, 0);
        h.parking_brake_forced = 0;
    }
    // A forced parking brake that the pilot now holds with the pedals.
    if (h.parking_brake_forced == 1 && host.brake_pedal > 5000) {
        send_key_event(kParkingBrakeToggle, 0);
        h.parking_brake_forced = 2;
    }
}

}  // namespace acpx
