// Fuel contents and fuel used as functions: the kilograms each indicator takes from the
// host's tanks, the needles' approach and test sweep, the fuel-used samples and the
// odometer drums.
#include "systems/fuel/contents.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// A host level for a fill in percent.
constexpr double level(double percent) { return percent * 83886.08; }

// ---- Tanks ---------------------------------------------------------------------------

TEST(TankContents, KilogramsFromFillCapacityAndWeight) {
    // Half of 1000 gallons at 6.7 lb/gal: 3350 lb, 1517.55 kg.
    EXPECT_NEAR(tank_kg(level(50), 1000, 6.7), 1517.55, 1e-9);
    EXPECT_EQ(tank_kg(0, 1000, 6.7), 0);
}

struct TankCase {
    const char* name;
    SideTanks tanks;
    double centre_level, centre_capacity;
    double main_kg, aux_target;  // the auxiliary target when it had 1234 before
};

class TankChoice : public ::testing::TestWithParam<TankCase> {};

TEST_P(TankChoice, MainShowsTheLargerTankAuxiliaryTheSmaller) {
    const TankCase& c = GetParam();
    EXPECT_NEAR(main_indicator_kg(c.tanks, 6.0), c.main_kg, 1e-9);
    EXPECT_NEAR(aux_indicator_target(c.tanks, c.centre_level, c.centre_capacity, 6.0, 1234), c.aux_target, 1e-9);
}

// At 6 lb/gal a full 1000-gallon tank holds 2718 kg, a full 500-gallon one 1359 kg.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Aircraft, TankChoice, ::testing::Values(
    TankCase{"MainLarger",            {level(100), 1000, level(100), 500},   0,         0,   2718, 13590},
    TankCase{"AuxiliaryLarger",       {level(100), 500, level(50), 1000},    0,         0,   1359, 13590},
    TankCase{"EqualCapacitiesSwapTheTanks", {level(100), 500, level(50), 500}, 0,       0,   679.5, 13590},
    TankCase{"NoAuxiliaryCentreFill", {level(100), 1000, 0, 0},              level(40), 800, 2718, 4000},
    TankCase{"NoAuxiliaryNoCentre",   {level(100), 1000, 0, 0},              level(40), 0,   2718, 1234}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// ---- Needles ---------------------------------------------------------------------------

// The values shown over `updates` updates towards `target`.
std::vector<double> sweep(IndicatorDisplay& d, double target, std::uint8_t& test, const IndicatorScale& scale,
                          int updates) {
    std::vector<double> shown;
    for (int i = 0; i < updates; ++i) {
        step_indicator(d, target, test, scale);
        shown.push_back(d.value);
    }
    return shown;
}

TEST(QuantityNeedle, RisesBy500AndTakesAFallAtOnce) {
    IndicatorDisplay d;
    std::uint8_t test = 0;
    // More than 100 below, it steps 500 even past the contents, then drops onto them.
    EXPECT_EQ(sweep(d, 1150, test, kMainScale, 4), (std::vector<double>{500, 1000, 1500, 1150}));
    EXPECT_EQ(sweep(d, 300, test, kMainScale, 1), std::vector<double>{300});
}

TEST(QuantityNeedle, MainTestClimbs100To7000ThenReturnsBy250) {
    IndicatorDisplay d{6800, 0};
    std::uint8_t test = 1;
    EXPECT_EQ(sweep(d, 6500, test, kMainScale, 7), (std::vector<double>{6900, 7000, 7000, 6750, 6500, 6500, 6500}));
    EXPECT_EQ(test, 0) << "the test ends on the contents";
    EXPECT_EQ(d.phase, 0);
}

TEST(QuantityNeedle, TestFromEmptyTakes70UpdatesUpAnd28Down) {
    IndicatorDisplay d;
    std::uint8_t test = 1;
    int updates = 0;
    while (test == 1 && updates < 1000) {
        step_indicator(d, 0, test, kMainScale);
        ++updates;
    }
    EXPECT_EQ(updates, 70 + 1 + 28 + 1);
    EXPECT_EQ(d.value, 0);
}

TEST(QuantityNeedle, AuxiliaryTestClimbs250To12000) {
    IndicatorDisplay d{11600, 0};
    std::uint8_t test = 1;
    EXPECT_EQ(sweep(d, 11000, test, kAuxScale, 7),
              (std::vector<double>{11850, 12100, 12100, 11850, 11600, 11350, 11100}));
    step_indicator(d, 11000, test, kAuxScale);
    EXPECT_EQ(d.value, 11000);
    EXPECT_EQ(test, 0);
}

TEST(QuantityNeedle, StaysOnItsDial) {
    IndicatorDisplay d{12100, 0};
    EXPECT_EQ(needle_on_dial(d, kAuxScale), 12000);
    EXPECT_EQ(d.value, 12000) << "the clamp is stored back";
    d.value = -5;
    EXPECT_EQ(needle_on_dial(d, kMainScale), 0);
    d.value = kNaN;
    EXPECT_EQ(needle_on_dial(d, kMainScale), 0);
    d.value = kInf;
    EXPECT_EQ(needle_on_dial(d, kMainScale), 7000);
}

TEST(QuantityNeedle, NaNContentsNeverStickTheNeedle) {
    IndicatorDisplay d{2000, 0};
    std::uint8_t test = 0;
    step_indicator(d, kNaN, test, kMainScale);
    needle_on_dial(d, kMainScale);
    EXPECT_EQ(d.value, 0);
    step_indicator(d, 300, test, kMainScale);
    step_indicator(d, 300, test, kMainScale);
    EXPECT_EQ(needle_on_dial(d, kMainScale), 300);
}

// ---- Fuel used -------------------------------------------------------------------------

TEST(FuelUsed, EachSampleAddsAQuarterSecondOfTheFlow) {
    EXPECT_NEAR(fuel_used_sample_kg(3000), 3000.0 / 14400 * 1.3407037 * 0.453, 1e-12);
    EXPECT_NEAR(fuel_used_sample_kg(3000), 0.1265, 5e-5);
}

TEST(FuelUsed, SamplesCompleteAfterAQuarterSecondAndAFrame) {
    double used = 0;
    SampleTimer timer;
    const double sample = fuel_used_sample_kg(3000);
    sample_fuel_used(used, timer, 10.0, 3000);  // arms for 10.25
    EXPECT_TRUE(timer.armed);
    sample_fuel_used(used, timer, 10.2, 3000);
    EXPECT_EQ(used, 0);
    sample_fuel_used(used, timer, 10.25, 3000);
    EXPECT_DOUBLE_EQ(used, sample);
    EXPECT_FALSE(timer.armed);
    sample_fuel_used(used, timer, 10.3, 3000);  // re-arms for 10.55
    sample_fuel_used(used, timer, 10.5, 3000);
    EXPECT_DOUBLE_EQ(used, sample);
    sample_fuel_used(used, timer, 10.6, 3000);
    EXPECT_DOUBLE_EQ(used, 2 * sample);
}

TEST(FuelUsed, AFlowThatIsNotFiniteAddsNothingAndTheCountGoesOn) {
    for (double flow : {kNaN, kInf, -kInf}) {
        double used = 10;
        SampleTimer timer;
        sample_fuel_used(used, timer, 1.0, flow);  // arms for 1.25
        sample_fuel_used(used, timer, 1.3, flow);  // completes
        EXPECT_EQ(used, 10) << flow;
        EXPECT_FALSE(timer.armed) << "the sample is over";
        sample_fuel_used(used, timer, 1.4, 3000);
        sample_fuel_used(used, timer, 1.7, 3000);
        EXPECT_DOUBLE_EQ(used, 10 + fuel_used_sample_kg(3000)) << flow;
    }
}

TEST(FuelUsed, TheTotalDependsOnTheFrameRate) {
    // A minute at 3000 lb/h, sampled at 18 and at 60 frames a second.
    auto minute = [](double fps) {
        double used = 0;
        SampleTimer timer;
        for (int frame = 1; frame <= 60 * fps; ++frame) sample_fuel_used(used, timer, frame / fps, 3000);
        return used;
    };
    const double sample = fuel_used_sample_kg(3000);
    EXPECT_NEAR(minute(18), 180 * sample, 1.5 * sample);  // one sample every 6 frames, a third of a second
    EXPECT_NEAR(minute(60), 218 * sample, 8 * sample);    // one every 16 or 17 frames
}

struct DrumCase {
    const char* name;
    double used;
    std::array<double, 5> shown;  // units, tens, hundreds, thousands, ten-thousands
};

class Odometer : public ::testing::TestWithParam<DrumCase> {};

TEST_P(Odometer, ShowsTheKilogramsUsed) {
    const DrumCase& c = GetParam();
    const std::array<double, 5> values = odometer_values(c.used);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(odometer_drum(i, values[i]), c.shown[i], 1e-6) << "drum " << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Readings, Odometer, ::testing::Values(
    DrumCase{"Zero",                  0,        {0, 0, 0, 0, 0}},
    DrumCase{"Digits",                12345.6,  {5.6, 4, 3, 2, 1}},
    // The hundreds drum rolls to 4 during the last kilogram; the tens drum, past 9.9,
    // already shows 0.
    DrumCase{"HundredsRolling",       12399.5,  {9.5, 0, 3.5, 2, 1}},
    DrumCase{"UnitsPast9999ShowZero", 12349.9995, {0, 4.9995, 3, 2, 1}},
    DrumCase{"TensRollDuringLastUnit", 12349.5, {9.5, 4.5, 3, 2, 1}},
    DrumCase{"ThousandsRolling",      12999.5,  {9.5, 0, 0, 2.5, 1}},
    DrumCase{"TenThousandsRolling",   19999.5,  {9.5, 0, 0, 0, 1.5}},
    DrumCase{"BeyondTheCounter",      123456.7, {6.7, 5, 4, 3, 0}},
    DrumCase{"NegativeShowsZero",     -12.5,    {0, 0, 0, 0, 0}},
    DrumCase{"NaNShowsZero",          kNaN,     {0, 0, 0, 0, 0}},
    DrumCase{"InfinityShowsZero",     kInf,     {0, 0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace acpx
