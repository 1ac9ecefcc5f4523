#include "instruments/fd_computer.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"

namespace acpx {

namespace {

constexpr double kToDegrees = 180 / 3.1415927;
constexpr double kFpmToHost = 1.30048;  // feet per minute to metres per second x 256

enum Mode : std::uint8_t { kSb, kBl, kFi, kVor, kApp };

// A value kept unless the new one is a number: what the host's NaN must not reach.
void keep_finite(double& field, double value) {
    if (std::isfinite(value)) field = value;
}

}  // namespace

double heading_error(double target, double heading, double dead_band) {
    double e = std::fmod(target - heading, 360.0);
    if (!std::isfinite(e)) return 0;
    if (e <= -180) e += 360;
    if (e > 180) e -= 360;
    return std::abs(e) <= dead_band ? 0 : e;
}

namespace {

// Both tables are symmetric, their bands closed on the outer side: an error of 10 is in
// the band above 5 to 10, and so is -10. `banks` holds the commands beyond 2, 3, 5, 10
// and 15 degrees.
double bank_command(double e, const std::array<double, 5>& banks) {
    const double m = std::abs(e);
    const double b = m > 15 ? banks[4] : m > 10 ? banks[3] : m > 5 ? banks[2] : m > 3 ? banks[1] : m > 2 ? banks[0] : 0;
    return e < 0 ? -b : b;
}

}  // namespace

double heading_bank_command(double error) { return bank_command(error, {1, 5, 10, 15, 25}); }
double radio_bank_command(double error) { return bank_command(error, {1, 2, 5, 10, 25}); }

double drift_corrected_course(double course, double forward_speed, double lateral_speed) {
    double u = course;
    // Only a real slip gives a drift angle: below 1 either way, and at rest, the course
    // stands, and nothing is divided by a speed of nothing.
    if (std::abs(lateral_speed) >= 1) {
        const double x = forward_speed / std::hypot(forward_speed, lateral_speed);
        if (std::isfinite(x)) {
            const double drift = std::acos(std::clamp(x, -1.0, 1.0)) * kToDegrees;
            u = lateral_speed >= 1 ? course - drift : course + drift;
        }
    }
    if (u < 0) u += 360;
    if (u > 360) u -= 360;
    return u;
}

double intercept_band(bool glide_slope_available, bool localizer_tuned, double signal) {
    if (!(signal > 0)) return 0;
    if (glide_slope_available || localizer_tuned) return 99;
    return signal <= 300 ? signal / 15 : signal / 30 + 30;
}

double intercept_angle(FdComputer& c, double deviation, double w) {
    std::uint8_t& outer = c.outer_band_state;
    std::uint8_t& inner = c.inner_band_state;
    const double w2 = w / 3, w3 = w2 / 1.5, w4 = w3 / 1.5;
    const double w5 = outer == 2 ? w4 / 2.5 : w4 / 2;
    const double w6 = inner == 2 ? w5 / 2 : w5 / 1.5;
    const double d = std::abs(deviation);
    if (!(d > 0) || d > w) return 0;
    if (d > w2) return 20;
    if (d > w3) return 15;
    if (d > w4) {
        inner = 0;
        return 10;
    }
    if (d > w5) {
        outer = outer == 1 ? 2 : outer == 2 ? 2 : 0;
        return 5;
    }
    if (d > w6) {
        inner = inner == 1 ? 2 : inner == 2 ? 2 : 0;
        outer = outer == 2 ? 3 : outer == 3 ? 3 : 1;
        return 1;
    }
    inner = inner == 2 ? 3 : inner == 3 ? 3 : 1;
    return 0;
}

std::uint32_t intercept_heading(double course, double deviation, double w, double angle, double heading) {
    double h = heading;
    if (-w <= deviation && deviation < 0)
        h = course - angle;
    else if (0 < deviation && deviation <= w)
        h = course + angle;
    if (h < 0) h += 360;
    if (h > 360) h -= 360;
    return to_int<std::uint32_t>(h);
}

bool inbound(double heading, double course) {
    double lo = std::trunc(course - 90), hi = std::trunc(course + 90);
    if (!std::isfinite(lo) || !std::isfinite(heading)) return false;
    if (lo < 0) lo += 360;
    if (hi >= 360) hi -= 360;
    return lo < hi ? lo < heading && heading < hi : heading > lo || heading < hi;
}

void precise_bar_step(double& x, double y, std::uint8_t& k) {
    if (!std::isfinite(y)) return;
    if (x > y + 1 && k == 0)
        x -= 1;
    else if (x > y + 0.1 && k == 0)
        x -= 0.05;
    else if (x > y + 0.02 && k == 2)
        x -= 0.01;
    else if (x > y + 0.01 && k == 1)
        x -= 0.005;
    else if (x < y - 1 && k == 0)
        x += 1;
    else if (x < y - 0.1 && k == 0)
        x += 0.05;
    else if (x < y - 0.02 && k == 2)
        x += 0.01;
    else if (x < y - 0.01 && k == 1)
        x += 0.005;
    else {
        x = y;
        k = 1;
    }
}

void heading_bar_step(double& x, double y, std::uint8_t& k) {
    if (!std::isfinite(y)) return;
    if (x > y + 1 && k == 0)
        x -= 1;
    else if (x > y + 0.02 && k == 2)
        x -= 0.01;
    else if (x > y + 0.05 && k == 1)
        x -= 0.025;
    else if (x < y - 1 && k == 0)
        x += 1;
    else if (x < y - 0.02 && k == 2)
        x += 0.01;
    else if (x < y - 0.05 && k == 1)
        x += 0.025;
    else {
        x = y;
        k = 1;
    }
}

void pitch_bar_step(double& x, double y, std::uint8_t& k) {
    if (!std::isfinite(y)) return;
    if (x > y + 1 && k == 0)
        x -= 1;
    else if (x > y + 0.2)
        x -= 0.1;
    else if (x < y - 1 && k == 0)
        x += 1;
    else if (x < y - 0.2)
        x += 0.1;
    else {
        x = y;
        k = 1;
    }
}

void step_sphere_bank(double& s, bool& erecting, bool supply, double r) {
    if (!supply) {
        // Toppling to the rest position at 60 degrees along the shorter arc.
        erecting = true;
        if (s >= -180 && s < -120)
            s -= 1;
        else if (s < -180)
            s = 179.9;
        else if (s > 62 && s < 180)
            s -= 1;
        else if (s >= -120 && s < 58)
            s += 1;
        else
            s = 60;
        return;
    }
    if (!erecting) {
        s = r;
        return;
    }
    const auto arrive = [&] {
        s = r;
        erecting = false;
    };
    if (r > 62 && r <= 180) {
        // 180 is the left bank's end as much as the right's: rolled up to like 179.
        if (s >= r - 2)
            arrive();
        else
            s += 1;
    } else if (r >= -180 && r < -120) {
        // Up through 180, which is -180, and on up to the bank: the end is looked for
        // only once the sphere is in the bank's own half, after the wrap.
        if (s >= 179.9)
            s = -180;
        else if (s >= r - 2 && s <= r + 2)
            arrive();
        else
            s += 1;
    } else if (r >= -120 && r < 58) {
        if (s <= r + 2)
            arrive();
        else
            s -= 1;
    } else {
        arrive();  // near the rest position, or beyond any bank
    }
}

void step_sphere_pitch(double& q, bool& erecting, bool supply, double r) {
    if (!supply) {
        erecting = true;
        if (q > 2)
            q -= 1;
        else if (q < -2)
            q += 1;
        else
            q = 0;
        return;
    }
    if (!erecting) {
        q = r;
        return;
    }
    if (r > 2.5 && q < r - 2)
        q += 1;
    else if (r < -2.5 && q > r + 2)
        q -= 1;
    else {
        q = r;
        erecting = false;
    }
}

void step_fd_computer(FdComputer& c, Fd& fd, Adi& adi, const Nav& nav, const Elec& elec, const FdReadings& in) {
    // 1. Go-around: APP with a throttle pushed up.
    fd.go_around = flag(fd.mode == kApp && (in.throttle[0] >= 0.75 || in.throttle[1] >= 0.75));

    // 2. The aircraft symbol's height.
    adi.symbol_offset = 10 - static_cast<double>(adi.symbol_knob) / 2;

    // 3. Drift correction.
    c.course = drift_corrected_course(in.course, in.forward_speed, in.lateral_speed);

    // 4. Nominal descent, 5 feet per minute a knot, and the samples taken on the way down.
    const double nominal = -(in.airspeed * 5) * kFpmToHost;
    if (in.radio_altitude > 240) keep_finite(c.vs_samples[0], in.vertical_speed);
    if (in.radio_altitude > 220) keep_finite(c.vs_samples[1], in.vertical_speed);
    if (in.radio_altitude > 202) keep_finite(c.vs_samples[2], in.vertical_speed);
    const double mean = (c.vs_samples[0] + c.vs_samples[1] + c.vs_samples[2]) / 3;

    // 5. The glide path's vertical-speed target.
    if (in.radio_altitude > 200) {
        if (fd.glide_state == 0) {
            fd.vs_target = 0;
        } else if (fd.glide_state == 1) {
            keep_finite(fd.vs_target, nominal);
        } else if (c.deadlines[0] == 0 && c.deadlines[1] == 0) {
            c.deadlines[0] = in.tick + 20;
            c.pending_deadline = 0;
        } else if (in.tick >= c.deadlines[c.pending_deadline]) {
            const double g = in.glide_deviation;
            if (g <= -15)
                fd.vs_target = 0;
            else if (g < 15)
                keep_finite(fd.vs_target, nominal - 10 * g);
            else if (g >= 15)
                fd.vs_target = -1500;
            const std::size_t fired = c.pending_deadline;
            c.deadlines[1 - fired] = c.deadlines[fired] + 20;
            c.pending_deadline = 1 - fired;
        }
    } else if (in.radio_altitude > 21) {
        fd.vs_target = mean;
    } else {
        keep_finite(fd.vs_target, nominal);
    }

    // 6. Pitch steering: attitude hold at the reference, and the glide path.
    const double reference = fd.go_around == 1 ? 10 : fd.pitch_reference;
    c.attitude_pitch = -4 * (in.pitch + reference);
    const double vs_fpm = in.vertical_speed / 256 * 3.281 * 60;
    c.glide_pitch = (vs_fpm - fd.vs_target / kFpmToHost) / 50;

    // 7. Heading mode.
    const double e1 = heading_error(fd.selected_heading, in.heading, 0.5);
    c.heading_steering = e1 >= -3 && e1 <= 3 ? e1 : heading_bank_command(e1) + in.bank;

    // 8. Radio modes: the intercept heading and its steering.
    const double band = intercept_band(nav.glide_slope_available == 1, nav.localizer_tuned == 1, in.signal);
    c.intercept_angle = intercept_angle(c, in.lateral_deviation, band);
    fd.intercept_heading = intercept_heading(c.course, in.lateral_deviation, band, c.intercept_angle, in.heading);
    const double e2 = heading_error(fd.intercept_heading, in.heading, 0.2);
    const double b2 = radio_bank_command(e2);
    if (b2 != 0) fd.lateral_active = 1;
    if (!(in.signal > 0)) fd.lateral_active = 0;
    c.radio_steering = e2 >= -5 && e2 <= 5 ? e2 : b2 + in.bank;

    // 9. Glide slope: armed below the path, captured at it, lost outbound or invalid.
    if (inbound(in.heading, in.course) && in.glide_slope_valid) {
        if (fd.glide_state == 0) {
            if (in.glide_deviation > -15 && in.vertical_speed > -250)
                fd.glide_state = 1;  // the command keeps its value on this update
            else
                c.glide_pitch_command = 0;
        } else {
            keep_finite(c.glide_pitch_command, c.glide_pitch);
            if (fd.glide_state == 1 && in.glide_deviation >= 0) fd.glide_state = 2;
        }
    } else {
        fd.glide_state = 0;
        c.deadlines = {0, 0};
        c.pending_deadline = 0;
        c.glide_pitch_command = 0;
    }

    // 10. The command bars and the flight-director flag.
    double& lateral = fd.lateral_bar;
    double& pitch = fd.pitch_bar;
    const auto park = [&] {
        lateral = std::min(lateral + 1, 14.0);
        pitch = std::max(pitch - 1, -4.0);
    };
    if (!fd_powered(elec)) {
        c.lateral_marks = {0, 0, 0, 0};
        adi.fd_flag = adi.gyro_flag = 1;
        park();
        park();
    } else if (fd.mode == kSb || fd.mode > kApp) {
        c.lateral_marks = {0, 0, 0, 0};
        c.pitch_marks = {0, 0};
        adi.fd_flag = 1;
        adi.gyro_flag = 0;
        park();
    } else {
        adi.fd_flag = adi.gyro_flag = 0;
        LateralMark used = kMarkApp;
        double pitch_target = bar_target(c.attitude_pitch);
        PitchMark pitch_mark = kMarkAttitude;
        switch (fd.mode) {
            case kBl:
                used = kMarkBl;
                precise_bar_step(lateral, bar_target(-c.radio_steering), c.lateral_marks[used]);
                break;
            case kFi:
                used = kMarkFi;
                heading_bar_step(lateral, bar_target(c.heading_steering), c.lateral_marks[used]);
                break;
            case kVor:
                used = kMarkVor;
                precise_bar_step(lateral, bar_target(c.radio_steering), c.lateral_marks[used]);
                break;
            default:  // APP
                if (fd.go_around == 1) {
                    used = kMarkFi;
                    heading_bar_step(lateral, bar_target(c.heading_steering), c.lateral_marks[used]);
                } else {
                    used = kMarkApp;
                    precise_bar_step(lateral, bar_target(c.radio_steering), c.lateral_marks[used]);
                    pitch_target = bar_target(c.glide_pitch_command);
                    pitch_mark = kMarkGlide;
                }
                break;
        }
        pitch_bar_step(pitch, pitch_target, c.pitch_marks[pitch_mark]);
        lateral = std::clamp(lateral, 1.0, 11.0);
        pitch = std::clamp(pitch, 0.0, 11.0);
        for (std::size_t m = 0; m < c.lateral_marks.size(); ++m)
            if (m != used) c.lateral_marks[m] = 2;
    }

    // 11. The gyro flag: a failed attitude source shows both flags.
    if (in.attitude_failed) {
        adi.fd_flag = adi.gyro_flag = 1;
    } else if (elec.tadg_powered == 1) {
        adi.gyro_flag = 0;
    }

    // 12, 13. The gyro, on the platform's supply alone.
    const bool supply = elec.tadg_powered == 1;
    step_sphere_bank(adi.bank_shown, c.bank_erecting, supply, in.bank);
    step_sphere_pitch(adi.pitch_shown, c.pitch_erecting, supply, in.pitch);
}

}  // namespace acpx
