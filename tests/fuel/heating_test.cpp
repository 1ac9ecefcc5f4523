// The fuel heating's rules, case by case: the fuel temperature from the oil temperature,
// the indicators' shown value, the heater levers and their spring, the high-temperature
// lamps, and the test flags the fuel temperature warning reads.
#include "systems/fuel/heating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

constexpr Side kLeft = Side::left, kRight = Side::right;
// The expected values are floats, so the infinity they are compared with is a float as well.
constexpr float kFloatInf = std::numeric_limits<float>::infinity();

// ---- Fuel temperature from the oil temperature ------------------------------------

struct TemperatureCase {
    const char* name;
    // Degrees Rankine, with the freezing point at 491.67 and 1.8 degrees to each Celsius degree.
    double oil_rankine;
    float fuel_celsius;
};

class FuelTemperature : public ::testing::TestWithParam<TemperatureCase> {};

// For example, 671.67 less 491.67 is 180, which divided by 1.8 is 100 °C of oil, and two thirds of
// that is about 66.67 °C of fuel. Below freezing the same rule holds: 437.67 is 54 under, so -30
// °C of oil gives -20 °C of fuel.
TEST_P(FuelTemperature, TwoThirdsOfTheOilsCelsius) {
    const TemperatureCase& c = GetParam();
    const float t = fuel_temperature(c.oil_rankine);
    // NaN equals nothing, itself included, and the difference of two equal infinities is NaN, so
    // neither suits a comparison within a tolerance. Each gets its own check before the ordinary
    // one.
    if (std::isnan(c.fuel_celsius))
        EXPECT_TRUE(std::isnan(t));
    else if (std::isinf(c.fuel_celsius))
        EXPECT_EQ(t, c.fuel_celsius);
    else
        EXPECT_NEAR(t, c.fuel_celsius, 0.001);
}

// The last two cases ask for an infinity of the right sign where the result is finite as a double
// but too large for a float.
INSTANTIATE_TEST_SUITE_P(Cases, FuelTemperature,
                         ::testing::Values(TemperatureCase{"oil_100c_fuel_66_67", 671.67, 66.6672f},
                                           TemperatureCase{"oil_freezing_fuel_0", 491.67, 0},
                                           TemperatureCase{"oil_15c_fuel_10", 518.67, 10.0001f},
                                           TemperatureCase{"oil_minus_30c_fuel_minus_20", 437.67, -20.0002f},
                                           TemperatureCase{"token_0_absolute_zero", 0, -182.1015f},
                                           TemperatureCase{"not_a_number_stays_so", kNaN, std::nanf("")},
                                           TemperatureCase{"infinite", kInf, kFloatInf},
                                           // Beyond a float's range, where narrowing is undefined
                                           TemperatureCase{"huge_is_infinite", 1e300, kFloatInf},
                                           TemperatureCase{"huge_negative_is_infinite", -1e300, -kFloatInf}),
                         [](const auto& info) { return info.param.name; });

// ---- The indicators' shown value ----------------------------------------------------

struct ShownCase {
    const char* name;
    // The value shown before the update; the result is what is shown after it.
    double shown;
    float temperature;
    // Without power the shown value freezes in both directions, neither rising towards a hotter
    // temperature nor falling to a colder one.
    bool powered;
    double expected;
};

class FuelTemperatureShown : public ::testing::TestWithParam<ShownCase> {};

// A rise is limited to 20 an update, so 15 heading for 66.667 shows 35 first, while from 50 the
// remaining 16.667 is covered at once. A fall has no limit: 40 drops straight to -10. The
// tolerance absorbs the difference between 66.667 as a float and as a double.
TEST_P(FuelTemperatureShown, OneUpdate) {
    const ShownCase& c = GetParam();
    EXPECT_NEAR(step_fuel_temp_shown(c.shown, c.temperature, c.powered), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuelTemperatureShown,
                         ::testing::Values(ShownCase{"far_above_rises_20", 15, 66.667f, true, 35},
                                           ShownCase{"within_20_lands", 50, 66.667f, true, 66.667},
                                           ShownCase{"exactly_20_above_lands", 15, 35, true, 35},
                                           ShownCase{"falls_at_once", 40, -10, true, -10},
                                           ShownCase{"unpowered_stays", 15, 66.667f, false, 15},
                                           ShownCase{"unpowered_does_not_fall", 40, -10, false, 40}),
                         [](const auto& info) { return info.param.name; });

TEST(FuelTemperatureShown, NotANumberGoesToTheIndicatorsClamp) {
    // The step must hand NaN on and not hold the old 15, because dealing with it is left to the
    // indicator.
    EXPECT_TRUE(std::isnan(step_fuel_temp_shown(15, std::nanf(""), true)));
}

// ---- Heater levers --------------------------------------------------------------------

struct PictureCase {
    const char* name;
    // 0 and 100 are the two resting positions. Other values mean a held or returning lever, with
    // the sign giving the direction.
    std::int8_t lever;
    HeaterPicture picture;
};

class HeaterLever : public ::testing::TestWithParam<PictureCase> {};

// On is matched by exactly 100 and not by a range, so 127 shows as held open. Even the last count
// before rest, 1 or -1, still shows the lever as held.
TEST_P(HeaterLever, PictureOfItsValue) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(heater_picture(c.lever), c.picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaterLever,
                         ::testing::Values(PictureCase{"off", 0, HeaterPicture::off},
                                           PictureCase{"on", 100, HeaterPicture::on},
                                           PictureCase{"held_open", 12, HeaterPicture::held_open},
                                           PictureCase{"springing_back_open", 1, HeaterPicture::held_open},
                                           PictureCase{"held_closed", -12, HeaterPicture::held_closed},
                                           PictureCase{"springing_back_closed", -1, HeaterPicture::held_closed},
                                           PictureCase{"past_on_reads_open", 127, HeaterPicture::held_open}),
                         [](const auto& info) { return info.param.name; });

struct LeverCase {
    const char* name;
    // The hold function under test, which changes the lever in place, so the test passes it a copy
    // of the starting value.
    void (*hold)(std::int8_t&);
    std::int8_t before, after;
};

class HeaterHold : public ::testing::TestWithParam<LeverCase> {};

// From either rest a click sets 12 towards its side. A repeat on the same side adds 2 when the
// count has run low, so 8 becomes 10, but leaves 11 alone. Holding towards the opposite side does
// nothing until the lever is back at rest: opening at -8 leaves -8.
TEST_P(HeaterHold, ClickOrRepeat) {
    const LeverCase& c = GetParam();
    std::int8_t lever = c.before;
    c.hold(lever);
    EXPECT_EQ(lever, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaterHold,
                         ::testing::Values(LeverCase{"open_from_off", hold_heater_open, 0, 12},
                                           LeverCase{"open_from_on", hold_heater_open, 100, 12},
                                           LeverCase{"open_held_low_tops_up", hold_heater_open, 8, 10},
                                           LeverCase{"open_held_high_stays", hold_heater_open, 11, 11},
                                           LeverCase{"open_while_held_closed_nothing", hold_heater_open, -8, -8},
                                           LeverCase{"closed_from_off", hold_heater_closed, 0, -12},
                                           LeverCase{"closed_from_on", hold_heater_closed, 100, -12},
                                           LeverCase{"closed_held_low_tops_up", hold_heater_closed, -8, -10},
                                           LeverCase{"closed_held_high_stays", hold_heater_closed, -11, -11},
                                           LeverCase{"closed_while_held_open_nothing", hold_heater_closed, 5, 5}),
                         [](const auto& info) { return info.param.name; });

// Plays a click, 30 updates with a repeat after each, and then the release.
TEST(HeaterHold, HeldOpenThenLetGoReturnsToOffWithin12Updates) {
    std::int8_t lever = 0;
    hold_heater_open(lever);  // the click
    for (int frame = 0; frame < 30; ++frame) {
        // The spring takes its step first and the hold then tops the lever up, so the picture is
        // checked with both applied. The lever must not slip back to off between repeats.
        spring_back_heater(lever);
        hold_heater_open(lever);  // a repeat before each update
        ASSERT_EQ(heater_picture(lever), HeaterPicture::held_open);
    }
    int updates = 0;
    // The limit of 100 ends the loop if the lever never reaches off, so a broken spring fails the
    // test instead of hanging it.
    while (lever != kHeaterOff && updates < 100) {
        spring_back_heater(lever);
        ++updates;
    }
    // Holding must not build up: however long it lasted, the return takes no longer than the 12
    // counts of a single click.
    EXPECT_LE(updates, 12);
    EXPECT_EQ(lever, kHeaterOff);
}

// On is stored as the positive value 100, so the spring has to leave it out. One step down to 99
// would already show the lever as held open.
TEST(HeaterHold, OnAndOffStayWhereTheyAre) {
    for (std::int8_t rest : {kHeaterOff, kHeaterOn}) {
        std::int8_t lever = rest;
        spring_back_heater(lever);
        EXPECT_EQ(lever, rest);
    }
    // On the closed side the spring counts up towards 0, one step an update.
    std::int8_t closed = -3;
    spring_back_heater(closed);
    EXPECT_EQ(closed, -2);
}

// ---- High-temperature lamps -----------------------------------------------------------

struct LampCase {
    const char* name;
    float temperature;
    // The flag set by button two. It lights the lamp at any temperature, even -20, but not without
    // DC.
    std::uint8_t test2;
    std::uint8_t dc;
    bool lit;
};

class HeaterLamp : public ::testing::TestWithParam<LampCase> {};

// The limit of 53 is included: 53 lights the lamp and 52.99 does not. NaN leaves it dark, as any
// ordered comparison with NaN is false, while infinity lights it.
TEST_P(HeaterLamp, LitHotOrTested) {
    const LampCase& c = GetParam();
    // Running each case on both sides, with the opposite lamp checked as well, catches a mix-up of
    // the side index.
    for (Side side : kSides) {
        Fuel f;
        Elec e;
        f.temp[side] = c.temperature;
        f.temp_test2[side] = c.test2;
        e.dc_bus_powered = c.dc;
        EXPECT_EQ(heater_lamp_lit(f, side, e), c.lit);
        EXPECT_FALSE(heater_lamp_lit(f, other(side), e));  // the other side at 15, untested
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaterLamp,
                         ::testing::Values(LampCase{"at_load_dark", 15, 0, 1, false},
                                           LampCase{"at_53_lit", 53, 0, 1, true},
                                           LampCase{"just_below_53_dark", 52.99f, 0, 1, false},
                                           LampCase{"oil_at_100c_lit", 66.667f, 0, 1, true},
                                           LampCase{"test_2_lights_it_cold", -20, 1, 1, true},
                                           LampCase{"dc_dead_hot_dark", 66.667f, 0, 0, false},
                                           LampCase{"dc_dead_tested_dark", 15, 1, 0, false},
                                           LampCase{"not_a_number_dark", std::nanf(""), 0, 1, false},
                                           LampCase{"infinite_lit", kFloatInf, 0, 1, true}),
                         [](const auto& info) { return info.param.name; });

// ---- Test flags ------------------------------------------------------------------------

TEST(TemperatureTests, LeftButtonOneTogglesItsFlag) {
    Fuel f;
    press_temp_test1(f, kLeft);
    EXPECT_EQ(f.temp_test1[kLeft], 1);
    run_down_temp_tests(f);  // only the right counter runs down
    EXPECT_EQ(f.temp_test1[kLeft], 1);
    // On the left the second press is what clears the flag; it would otherwise stay set however
    // many updates pass.
    press_temp_test1(f, kLeft);
    EXPECT_EQ(f.temp_test1[kLeft], 0);
    EXPECT_EQ(f.temp_test1[kRight], 0);
}

// The same button on the right side starts a counter at 10 instead of toggling a lasting flag.
TEST(TemperatureTests, RightButtonOneCountsDownTenUpdates) {
    Fuel f;
    press_temp_test1(f, kRight);
    std::vector<int> counts;
    // The count is noted before each run-down, so the first entry is the full 10. Two updates more
    // than the count show that it stops at 0.
    for (int i = 0; i < 12; ++i) {
        counts.push_back(f.temp_test1[kRight]);
        run_down_temp_tests(f);
    }
    EXPECT_EQ(counts, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    // Pressed again while counting, it stops.
    press_temp_test1(f, kRight);
    // One update takes the counter to 9, so the next press meets it in mid-count and must clear
    // it, not start it again at 10.
    run_down_temp_tests(f);
    press_temp_test1(f, kRight);
    EXPECT_EQ(f.temp_test1[kRight], 0);
}

TEST(TemperatureTests, ButtonTwoSetsAndResetClearsOnlyItsSide) {
    Fuel f;
    for (Side side : kSides) {
        press_temp_test2(f, side);
        press_temp_test1(f, side);
    }
    // A second press leaves button two's flag at 1, unlike button one on the left, which toggles.
    press_temp_test2(f, kLeft);
    EXPECT_EQ(f.temp_test2[kLeft], 1);
    // Clears both flags of the left side, whichever button set them.
    reset_temp_tests(f, kLeft);
    EXPECT_EQ(f.temp_test1[kLeft], 0);
    EXPECT_EQ(f.temp_test2[kLeft], 0);
    // Still the full 10, because no run-down has been called since the press.
    EXPECT_EQ(f.temp_test1[kRight], 10);
    EXPECT_EQ(f.temp_test2[kRight], 1);
    reset_temp_tests(f, kRight);
    EXPECT_EQ(f.temp_test1[kRight], 0);
    EXPECT_EQ(f.temp_test2[kRight], 0);
}

}  // namespace
}  // namespace acpx
