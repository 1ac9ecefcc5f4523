// The altimeters' rules; see altimeters.h.
#include "instruments/altimeters.h"

#include <algorithm>
#include <cmath>

#include "module/host.h"
#include "module/timers.h"

namespace acpx {

// ---- Main altimeter ------------------------------------------------------------------

AltimeterReading main_altimeter_reading(double altitude) {
    const double hundreds = altitude / 10 - 100 * std::trunc(altitude / 1000);
    double tape = 50 - altitude / 1000;
    if (altitude < -1000) tape = 51;
    if (altitude >= 50000) tape = 0;
    return {hundreds, tape};
}

DrumRow drum_row(double v) {
    if (!std::isfinite(v)) v = 0;  // a host setting that is no number shows 0000
    const double d1 = std::trunc(v / 1000);
    const double d2 = std::trunc((v - 1000 * d1) / 100);
    const double d3 = std::trunc((v - 1000 * d1 - 100 * d2) / 10);
    return {{d1, d2, d3}, v - (1000 * d1 + 100 * d2 + 10 * d3)};
}

double pressure_drum(const DrumRow& row, int drum) {
    // From the units drum leftwards: each drum carries while the one to its right rolls.
    double shown = row.units;
    for (int d = 2; d >= drum; --d) {
        const double digit = row.digits[static_cast<std::size_t>(d)];
        shown = shown > 9 ? row.units - (9 - digit) : digit;
    }
    return shown;
}

std::optional<std::uint32_t> pressure_knob_value(double m, int step) {
    const bool free = step < 0 ? m > (step == -1 ? 739 : 749) : m < (step == 1 ? 1053 : 1043);
    if (!free) return std::nullopt;
    return static_cast<std::uint32_t>(std::int64_t{to_int<std::int32_t>(m * 16)} + step);
}

// ---- Radio altimeter -----------------------------------------------------------------

namespace {

// The needle's run down without supply: 50 an update above 500 feet, then 10.
double run_down(double shown) {
    if (shown > 500) return shown - 50;
    if (shown > 0) return shown - 10;
    return 0;
}

// The needle following the radio height: 50 an update beyond 500 feet above it, 10 within,
// 50 an update climbing; at once from 5000 feet (out of range).
double follow(double shown, double height) {
    if (height >= 5000) return height;
    if (shown > height + 500) return shown - 50;
    if (shown > height + 10) return shown - 10;
    if (shown < height - 10) return shown + 50;
    return height;
}

// The test drives the needle to 115 feet.
double towards_test_height(double shown) {
    if (shown < 110) return shown + 5;
    if (shown > 500) return shown - 10;
    if (shown > 120) return shown - 5;
    return 115;
}

void end_test(Ralt& r, Fltinst& f, RaltTest& test) {
    f.ralt_dh_alert = r.dh_lamp = 0;
    r.test_active = 0;
    test.running = false;
}

}  // namespace

void update_radio_altimeter(Ralt& r, Fltinst& f, RaltTest& test, double height, bool powered, std::uint32_t tick) {
    double& shown = r.height_shown;
    if (!powered) {
        // The test needs the transmitter: losing the supply ends it, lamp and alert too.
        if (r.test_active == 1 || test.running) end_test(r, f, test);
        shown = run_down(shown);
        r.off_flag = 1;
        f.ralt_dh_alert = r.dh_lamp = 0;
        return;
    }
    r.off_flag = 0;
    if (r.test_active == 1 && !test.running) {
        test.end_tick = end_tick(tick, 2 * kTicksPerSecond);
        test.running = true;
    }
    if (!test.running) shown = follow(shown, height);

    if (height <= r.decision_height)
        f.ralt_dh_alert = r.dh_lamp = 1;
    else if (!test.running)
        f.ralt_dh_alert = r.dh_lamp = 0;

    if (test.running) {
        if (timer_running(tick, test.end_tick)) {
            f.ralt_dh_alert = r.dh_lamp = 1;
            shown = towards_test_height(shown);
        } else {
            end_test(r, f, test);
        }
    }
}

void step_decision_height(Ralt& r, int direction) {
    std::uint32_t& dh = r.decision_height;
    if (direction < 0) {
        const std::uint32_t step = dh >= 500 ? 10 : 5;
        dh = dh > step ? dh - step : 0;
        r.knob_angle = static_cast<std::uint16_t>(r.knob_angle == 0 || r.knob_angle > 359 ? 359 : r.knob_angle - 1);
    } else {
        dh = dh < 500 ? dh + 5 : dh < kMaxDecisionHeight ? std::min(dh + 10, kMaxDecisionHeight) : kMaxDecisionHeight;
        r.knob_angle = static_cast<std::uint16_t>(r.knob_angle >= 359 ? 0 : r.knob_angle + 1);
    }
}

void start_radio_altimeter_test(Ralt& r, bool powered) {
    if (powered) r.test_active = 1;
}

// ---- Standby altimeter -----------------------------------------------------------------

namespace {
constexpr double kLowestSetting = 950, kHighestSetting = 1050;
}  // namespace

double standby_initial_setting(double host) {
    if (std::isnan(host)) return kStandbySettingAtLoad;
    return std::clamp(host, kLowestSetting, kHighestSetting);
}

StandbyReading standby_reading(double altitude, double host, double setting) {
    const double a = altitude - (host - setting) * kFeetPerMillibar;
    return {a - 10000 * std::trunc(a / 10000), a - 1000 * std::trunc(a / 1000), 3 * setting - 2850};
}

double step_standby_setting(double setting, int direction) {
    if (direction < 0) return setting > kLowestSetting ? setting - 0.5 : setting;
    return setting < kHighestSetting ? setting + 0.5 : setting;
}

void update_pressure_index(PressureIndex& index, std::uint32_t tick) {
    // Every knob turn (re)starts the index's 100 ticks; once they have passed it hides and
    // the next turn brings it back.
    if (index.requested) {
        index.requested = false;
        index.shown = true;
        index.end_tick = end_tick(tick, 100);
    } else if (index.shown && !timer_running(tick, index.end_tick)) {
        index.shown = false;
    }
}

}  // namespace acpx
