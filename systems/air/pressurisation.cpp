#include "systems/air/pressurisation.h"

#include "module/host.h"
#include "module/timers.h"

namespace acpx {

namespace {

bool exactly_zero(double host_value) { return host_value == 0.0; }

// Airborne with the door shut: the only state in which the supplied cabin is pressurised.
bool sealed_in_flight(const CabinOutside& outside) {
    return exactly_zero(outside.on_ground) && exactly_zero(outside.door);
}

// The limiter's timer: armed on the first update of a condition, true once it has run out.
bool limiter_timer_expired(Air& air, std::uint32_t now) {
    if (air.diff_limit_armed == 0) {
        air.diff_limit_deadline = end_tick(now, kDiffLimitTicks);
        air.diff_limit_armed = 1;
    }
    if (!timer_passed(now, air.diff_limit_deadline)) return false;
    air.diff_limit_armed = 0;
    return true;
}

// The limiter letting the cabin follow the aircraft: its vertical speed, kept within
// +-2000 ft/min, where it passes the set rate in the limiter's direction (`sign` 1 when
// too high, -1 when too low), else the set rate that way.
std::int16_t following_rate(double vertical_speed, std::int16_t rate, int sign) {
    if (vertical_speed > kCabinRateLimit) return kCabinRateLimit;
    if (vertical_speed < -kCabinRateLimit) return static_cast<std::int16_t>(-kCabinRateLimit);
    if (sign * vertical_speed > rate) return to_int<std::int16_t>(vertical_speed);
    return static_cast<std::int16_t>(sign * rate);
}

float moved(float cabin_altitude, std::int16_t rate) { return to_float(cabin_altitude + rate * 0.001); }

}  // namespace

// ---- The pressure controller ----------------------------------------------------------------

void step_cabin_alt_setting(Air& air, int direction) {
    auto& s = air.cabin_alt_setting;
    if (direction < 0 && s > kCabinAltSettingLowest) s = static_cast<std::int16_t>(s - kCabinAltSettingStep);
    if (direction > 0 && s < kCabinAltSettingHighest) s = static_cast<std::int16_t>(s + kCabinAltSettingStep);
}

void step_cabin_rate_setting(Air& air, int direction) {
    auto& s = air.cabin_rate_setting;
    if (direction < 0 && s > kCabinRateSettingLowest) s = static_cast<std::int16_t>(s - kCabinRateSettingStep);
    if (direction > 0 && s < kCabinRateSettingHighest) s = static_cast<std::int16_t>(s + kCabinRateSettingStep);
}

void step_second_disc(SecondDisc& disc, double tick) {
    if (disc.requested) {
        if (!disc.shown) {
            disc.shown = true;
            disc.shown_at = tick;
            disc.requested = false;
        } else {
            disc.shown = false;  // shown again, from now, on the next update
        }
    } else if (disc.shown && tick >= disc.shown_at + kSecondDiscTicks) {
        disc.shown = false;
        disc.requested = false;
    }
}

float disc_rotation(std::int16_t cabin_alt_setting, float last_rotation) {
    // The airplane altitude at maximum differential, X = 210 + 0.02 x setting hundreds of
    // feet (21,000 ft plus twice the cabin altitude setting), turns the disc by
    // (X - 210) x 1.4372 degrees while it lies on the disc, 17,000 to 39,000 ft. Worked
    // from the setting in double precision (a setting's fiftieth is exact), so that the
    // x87 and SSE builds turn it alike.
    if (cabin_alt_setting < -2000 || cabin_alt_setting > 9000) return last_rotation;
    return static_cast<float>(cabin_alt_setting / 50.0 * 1.4372);
}

// ---- The rate indicator -----------------------------------------------------------------------

void run_diff_limiter(Air& air, std::uint32_t now) {
    const bool supplied = air_supply_established(air);
    const float diff = air.diff_pressure;
    if (supplied && diff > kDiffLimitHigh) {
        if (limiter_timer_expired(air, now)) {
            air.diff_limit_mode = diff > kDiffLimitTooHigh ? kDiffTooHigh
                                  : diff > kDiffLimitHeld  ? kDiffAtLimit
                                                           : kDiffNormal;
        }
    } else if (supplied && diff < kDiffLimitLow) {
        if (limiter_timer_expired(air, now)) air.diff_limit_mode = kDiffTooLow;
    } else {
        air.diff_limit_mode = kDiffNormal;
        air.diff_limit_armed = 0;
    }
}

std::int16_t cabin_rate(const Air& air, double vertical_speed, const CabinOutside& outside) {
    const float c = air.cabin_altitude;
    if (sealed_in_flight(outside) && air_supply_established(air)) {
        const std::int16_t r = air.cabin_rate_setting;
        const float s = air.cabin_alt_setting;
        switch (air.diff_limit_mode) {
            case kDiffNormal:
                if (c < s - 1) return r;
                if (c > s + 1) return static_cast<std::int16_t>(-r);
                return 0;
            case kDiffTooHigh:
                return following_rate(vertical_speed, r, +1);
            case kDiffTooLow:
                return following_rate(vertical_speed, r, -1);
            default:
                return 0;  // held at the limit
        }
    }
    // On the ground, with the door open or without air: the cabin returns to the outside.
    if (air.cabin_pressurised != 1) return 0;
    if (c > outside.altitude + 1) return static_cast<std::int16_t>(-kEqualisingRate);
    if (c < outside.altitude - 1) return kEqualisingRate;
    return 0;
}

// ---- The altimeter ------------------------------------------------------------------------------

double diff_pressure_per_foot(double altitude) {
    constexpr double k = 0.000381, fall = 6.95e-9, knee = 21000;
    return altitude <= knee ? k : k - (altitude - knee) * fall;
}

void integrate_cabin_altitude(Air& air, const Elec& elec, double vertical_speed, const CabinOutside& outside) {
    const bool dc = elec.dc_bus_powered == 1;
    float& c = air.cabin_altitude;
    const double a = outside.altitude;
    if (air_supply_established(air) && dc && sealed_in_flight(outside)) {
        air.cabin_pressurised = 1;
        if (air.diff_limit_mode == kDiffNormal) {
            const float s = air.cabin_alt_setting;
            c = c != s ? moved(c, air.cabin_rate) : s;
        } else if (vertical_speed != 0.0) {
            c = moved(c, air.cabin_rate);
        }
    } else {
        if (outside.door > 0) air.cabin_pressurised = 0;
        if (air.cabin_pressurised == 1 && (c > a + 1 || c < a - 1)) {
            c = moved(c, air.cabin_rate);
        } else {
            c = to_float(a);  // an unpressurised cabin follows the aircraft exactly
            air.cabin_pressurised = 0;
        }
    }
    air.diff_pressure = dc ? to_float((a - c) * diff_pressure_per_foot(a)) : 0.0f;
}

std::uint16_t shown_diff_pressure(float diff_pressure) {
    if (diff_pressure < 0) return 0;
    return to_int<std::uint16_t>(diff_pressure * 1000.0);  // held at 65535 above 65.535 psi
}

// ---- The low-pressure panel -------------------------------------------------------------------

bool ground_depress_opening(bool dc_powered, double on_ground, double throttle1, double throttle2) {
    return is_exactly_one(on_ground) && throttle1 < kThrottleTakeOff && throttle2 < kThrottleTakeOff && dc_powered;
}

void run_ground_depress_valve(Air& air, bool opening, std::uint32_t now) {
    const std::uint8_t from = opening ? kValveClosed : kValveOpen;
    const std::uint8_t to = opening ? kValveOpen : kValveClosed;
    if (air.ground_depress_armed == 0 && air.ground_depress_valve == from) {
        air.ground_depress_deadline = end_tick(now, kGroundDepressTicks);
        air.ground_depress_armed = 1;
    }
    if (air.ground_depress_armed == 0) return;
    if (timer_running(now, air.ground_depress_deadline)) {
        air.ground_depress_valve = kValveMoving;
    } else {
        air.ground_depress_valve = to;
        air.ground_depress_armed = 0;
        air.ground_depress_deadline = 0;
    }
}

bool run_cabin_low_pressure(Air& air, bool dc_powered) {
    air.cabin_low_pressure = flag(dc_powered && air.cabin_altitude > kCabinLowPressureAltitude);
    const bool lit = dc_powered && air.cabin_low_pressure == 1;
    if (lit && air.cabin_low_pressure_chime == 0) air.cabin_low_pressure_chime = 1;
    if (air.cabin_low_pressure_chime == 2 && air.cabin_low_pressure != 1) air.cabin_low_pressure_chime = 0;
    return lit;
}

}  // namespace acpx
