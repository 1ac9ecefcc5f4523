// Fuel contents and fuel used: tank kilograms, the indicators' needle and test sweep, the
// fuel-used sampling and its odometer.
#include "systems/fuel/contents.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace acpx {

namespace {

constexpr double kLevelPerPercent = 83886.08;
constexpr double kKgPerPound = 0.453;

}  // namespace

double tank_kg(double level, double capacity, double pounds_per_gallon) {
    return pounds_per_gallon * kKgPerPound * capacity * (level / kLevelPerPercent) / 100;
}

double main_indicator_kg(const SideTanks& t, double pounds_per_gallon) {
    return t.main_capacity > t.aux_capacity ? tank_kg(t.main_level, t.main_capacity, pounds_per_gallon)
                                            : tank_kg(t.aux_level, t.aux_capacity, pounds_per_gallon);
}

double aux_indicator_target(const SideTanks& t, double centre_level, double centre_capacity, double pounds_per_gallon,
                            double last) {
    if (t.aux_capacity > 0) {
        const bool aux_smaller = t.aux_capacity < t.main_capacity;
        return 10 * (aux_smaller ? tank_kg(t.aux_level, t.aux_capacity, pounds_per_gallon)
                                 : tank_kg(t.main_level, t.main_capacity, pounds_per_gallon));
    }
    if (centre_capacity > 0) return centre_level / kLevelPerPercent * 100;
    return last;
}

void step_indicator(IndicatorDisplay& d, double target, std::uint8_t& test, const IndicatorScale& scale) {
    if (test == 1) {
        if (d.phase == 0) {
            if (d.value < scale.top)
                d.value += scale.test_climb;
            else
                d.phase = 1;
        } else if (target + 100 < d.value) {
            d.value -= 250;
        } else {
            d.value = target;
            test = 0;
            d.phase = 0;
        }
    } else if (target - 100 > d.value) {
        d.value += 500;
    } else {
        d.value = target;
    }
}

double fuel_used_sample_kg(double pounds_per_hour) { return pounds_per_hour / 14400 * 1.3407037 * kKgPerPound; }

void sample_fuel_used(double& used, SampleTimer& timer, double now, double pounds_per_hour) {
    if (!timer.armed) {
        timer.end = now + 0.25;
        timer.armed = true;
    } else if (now >= timer.end) {
        // A flow the host could not give (NaN, infinite) adds nothing: it would stop
        // the counter for good.
        const double sample = fuel_used_sample_kg(pounds_per_hour);
        if (std::isfinite(sample)) used += sample;
        timer.armed = false;
    }
}

std::array<double, 5> odometer_values(double u) {
    auto below = [u](double place) { return u - place * std::trunc(u / place); };
    return {below(10), below(100) / 10, below(1000) / 100, below(10000) / 1000, u / 10000};
}

double odometer_drum(std::size_t drum, double d) {
    // A value outside the strip (negative or NaN fuel used) shows 0.
    if (!(d >= 0)) return 0;
    if (drum == 0) return d > 9.999 ? 0 : d;
    // Upper drums: the part of a digit after which the drum rolls, and how fast.
    constexpr double kRollFrom[5] = {0, 0.9, 0.99, 0.999, 0.9999};
    constexpr double kRollRate[5] = {0, 10, 100, 1000, 10000};
    const double e = kRollFrom[std::min<std::size_t>(drum, 4)];
    const double m = kRollRate[std::min<std::size_t>(drum, 4)];
    if (d > 9 + e) return 0;
    const double digit = std::trunc(d);
    if (d <= digit + e) return digit;
    return digit + (d - e - digit) * m;
}

}  // namespace acpx
