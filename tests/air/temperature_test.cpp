// The temperature control's rules, case by case: the COLD and HOT switches held and
// springing back, each zone's regulation by mode, the drift to the outside air, and the
// indicators' shown values.
#include "systems/air/temperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- The switches ------------------------------------------------------------------------

struct HoldCase {
    // The mode doubles as a counter: 100 is AUTO, 0 is OFF, and 1 to 12 are the updates left until
    // a held switch has sprung back.
    const char* name;
    std::uint8_t mode;
    std::uint8_t expected;
};

class TempSwitchHeld : public ::testing::TestWithParam<HoldCase> {};

// The cabin's HOT is recorded as 5, both as the last click and as the cabin's own direction. The
// direction outlives the hold and steers the zone once the switch is back in OFF. The cockpit must
// stay in AUTO.
TEST_P(TempSwitchHeld, OneClickOrRepeat) {
    Air air;
    air.temp_mode_cabin = GetParam().mode;
    hold_temp_switch(air, Zone::cabin, true);
    EXPECT_EQ(air.temp_mode_cabin, GetParam().expected);
    EXPECT_EQ(air.last_manual_click, 5);
    EXPECT_EQ(air.manual_direction_cabin, 5);
    EXPECT_EQ(air.temp_mode_cockpit, kTempAuto);
}

// From AUTO or OFF the counter starts at 12. While it is running a hold adds 2, so 10 gives 12 and
// 1 gives 3, but never past 12: at 11 the mode stays as it is and only the direction is written.
INSTANTIATE_TEST_SUITE_P(Cases, TempSwitchHeld,
                         ::testing::Values(HoldCase{"from_auto_to_12", 100, 12}, HoldCase{"from_off_to_12", 0, 12},
                                           HoldCase{"held_at_10_back_to_12", 10, 12}, HoldCase{"held_at_1_to_3", 1, 3},
                                           HoldCase{"at_11_only_turns_the_direction", 11, 11},
                                           HoldCase{"at_12_unchanged", 12, 12}),
                         [](const auto& info) { return info.param.name; });

TEST(TempSwitch, AColdClickSpringsBackToOffAfterTwelveUpdates) {
    Air air;
    hold_temp_switch(air, Zone::cockpit, false);
    EXPECT_EQ(air.temp_mode_cockpit, 12);
    EXPECT_EQ(temp_switch_picture(air, Zone::cockpit), TempSwitch::cold);
    // Each call takes 1 off, so eleven calls leave 1 and the switch still shows COLD; the twelfth
    // brings it to OFF.
    for (int i = 0; i < 11; ++i) spring_back_temp_switch(air.temp_mode_cockpit);
    EXPECT_EQ(temp_switch_picture(air, Zone::cockpit), TempSwitch::cold);
    spring_back_temp_switch(air.temp_mode_cockpit);
    EXPECT_EQ(air.temp_mode_cockpit, kTempOff);
    EXPECT_EQ(temp_switch_picture(air, Zone::cockpit), TempSwitch::off);
    // A further call must leave 0 alone: the mode is an unsigned byte, and taking 1 from 0 would
    // wrap to 255.
    spring_back_temp_switch(air.temp_mode_cockpit);
    EXPECT_EQ(air.temp_mode_cockpit, kTempOff);
}

// A press on one zone while the other zone's switch is still springing back leaves the
// other zone going its own way: the cabin set to COLD keeps cooling after the cockpit's
// HOT, in the held position and in OFF. Each update shows the switches, then regulates.
TEST(TempSwitch, AClickOnOneZoneNeverTurnsTheOther) {
    Air air;
    hold_temp_switch(air, Zone::cabin, false);
    // This one call puts the cabin a step ahead, at 11, when the cockpit's switch starts from 12.
    spring_back_temp_switch(air.temp_mode_cabin);
    hold_temp_switch(air, Zone::cockpit, true);
    // The last click is shared by both zones and now holds the cockpit's HOT, 3. Pictures and
    // regulation therefore have to use each zone's own direction.
    EXPECT_EQ(air.last_manual_click, 3);
    // Twenty updates outlast both counters, so the zones are regulated in the held position first
    // and in OFF after it.
    for (int i = 0; i < 20; ++i) {
        spring_back_temp_switch(air.temp_mode_cabin);
        spring_back_temp_switch(air.temp_mode_cockpit);
        // The cabin's switch reaches OFF one update before the cockpit's, so while this holds both
        // switches are still held and both pictures can be checked.
        if (air.temp_mode_cabin != kTempOff) {
            EXPECT_EQ(temp_switch_picture(air, Zone::cabin), TempSwitch::cold);
            EXPECT_EQ(temp_switch_picture(air, Zone::cockpit), TempSwitch::hot);
        }
        regulate_zone(air, Zone::cabin);
        regulate_zone(air, Zone::cockpit);
    }
    EXPECT_EQ(air.temp_mode_cabin, kTempOff);
    EXPECT_EQ(air.manual_direction_cabin, 4);
    EXPECT_EQ(air.manual_direction_cockpit, 3);
    // Twenty updates at 0.0025 °C move each zone by about 0.05 °C, to roughly 14.95 and 15.05, so
    // the sign of the change is enough to check.
    EXPECT_LT(air.cabin_temp, 15.0f);
    EXPECT_GT(air.cockpit_temp, 15.0f);
}

TEST(TempSwitch, SelectorStopsAtItsEnds) {
    Air air;
    // Each selector step is worth 0.2 °C above 16: 30 steps give 16 + 6 = 22, and the 32 at the
    // top is 80 steps.
    EXPECT_DOUBLE_EQ(selected_temperature(0), 16);
    EXPECT_DOUBLE_EQ(selected_temperature(30), 22);
    EXPECT_DOUBLE_EQ(selected_temperature(kSelectorTop), 32);
}

// ---- Regulation ----------------------------------------------------------------------------

struct RegulateCase {
    // The direction counts only outside AUTO. For the cockpit 2 is COLD and 3 is HOT; the cabin
    // uses 4 and 5.
    const char* name;
    std::uint8_t mode, direction, selector;
    float temp, duct;
    double expected_temp, expected_duct;
};

class ZoneRegulation : public ::testing::TestWithParam<RegulateCase> {};

// Zone and duct temperatures are both checked after a single update, since the duct's target
// depends on the zone's temperature. The cabin must keep its initial 15 °C while the cockpit is
// regulated.
TEST_P(ZoneRegulation, OneUpdate) {
    const RegulateCase& c = GetParam();
    Air air;
    air.temp_mode_cockpit = c.mode;
    air.manual_direction_cockpit = c.direction;
    air.temp_selector_cockpit = c.selector;
    air.cockpit_temp = c.temp;
    air.cockpit_duct_temp = c.duct;
    regulate_zone(air, Zone::cockpit);
    EXPECT_NEAR(air.cockpit_temp, c.expected_temp, 1e-5);
    EXPECT_NEAR(air.cockpit_duct_temp, c.expected_duct, 1e-5);
    EXPECT_FLOAT_EQ(air.cabin_temp, 15.0f);
}

// In AUTO the zone moves first and the duct aims with the new value: from 20 the zone goes to
// 20.001, lacks 1.999, and the duct's target is 36.999. The duct moves 0.5 an update and takes its
// target when less than 1 away, so 36.5 lands on it. By hand the zone moves 0.0025 an update, and
// -40 or 90 does not stop it.
INSTANTIATE_TEST_SUITE_P(Cases, ZoneRegulation,
                         ::testing::Values(
                             // AUTO at the selector's 30, 22 °C: the zone warms 0.001 an update, the duct air
                             // aims at 35 plus what the zone lacks.
                             RegulateCase{"auto_warms", 100, 2, 30, 15, 15, 15.001, 15.5},
                             RegulateCase{"auto_cools", 100, 2, 30, 25, 40, 24.999, 39.5},
                             RegulateCase{"auto_snaps_within_a_tenth", 100, 2, 30, 22.05f, 30, 22, 30.5},
                             RegulateCase{"auto_duct_settles_at_35_plus_the_lack", 100, 2, 30, 20, 36.5f, 20.001,
                                          36.999},
                             RegulateCase{"auto_duct_settled_at_35", 100, 2, 30, 22, 35.4f, 22, 35},
                             RegulateCase{"auto_at_the_selectors_top", 100, 2, 80, 31.95f, 35, 32, 35},
                             // COLD or HOT held, and OFF after them: without limit, the duct at 15 or 55.
                             RegulateCase{"cold_held_cools", 12, 2, 30, 15, 15, 14.9975, 15},
                             RegulateCase{"off_after_cold_keeps_cooling", 0, 2, 30, -40, 30, -40.0025, 29.5},
                             RegulateCase{"cold_duct_rises_to_15", 0, 2, 30, 15, 10, 14.9975, 10.5},
                             RegulateCase{"cold_duct_snaps_within_1", 5, 2, 30, 15, 15.9f, 14.9975, 15},
                             RegulateCase{"hot_held_heats", 12, 3, 30, 15, 15, 15.0025, 15.5},
                             RegulateCase{"off_after_hot_keeps_heating", 0, 3, 30, 90, 55, 90.0025, 55},
                             RegulateCase{"hot_duct_falls_to_55", 0, 3, 30, 15, 70, 15.0025, 69.5}),
                         [](const auto& info) { return info.param.name; });

// The two directions are set against each other: the cabin's 5 heats while the cockpit's 2 would
// cool. Reading the wrong one would give 14.9975 instead of 15.0025.
TEST(ZoneRegulation, TheCabinUsesItsOwnDirection) {
    Air air;
    air.temp_mode_cabin = 0;
    air.manual_direction_cabin = 5;
    air.manual_direction_cockpit = 2;
    regulate_zone(air, Zone::cabin);
    EXPECT_NEAR(air.cabin_temp, 15.0025, 1e-5);
    EXPECT_NEAR(air.cabin_duct_temp, 15.5, 1e-5);
}

// ---- The whole control: regulating or drifting ------------------------------------------------

Air supplied() {
    // The right side is used here and the left in the pressurisation tests; either one alone is
    // enough. The anonymous namespaces let both files have a function of this name.
    Air air;
    air.pack_valve[Side::right] = 255;
    air.master_valve[Side::right] = 100;
    air.bleed_available[Side::right] = 1;
    return air;
}

// Each case after the first takes away one of the three conditions, so a failure points to the one
// that was not checked.
struct SupplyCase {
    const char* name;
    bool supply;
    std::uint8_t dc, ac;
    bool regulates;
};

class TemperatureControl : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(TemperatureControl, RegulatesOnlyWithAirAndBothSupplies) {
    const SupplyCase& c = GetParam();
    Air air = c.supply ? supplied() : Air{};
    Elec elec;
    elec.dc_bus_powered = c.dc;
    elec.ac_main_powered[Side::left] = c.ac;
    // The outside air at -10 °C lies on the other side of 15 from the regulated 22, so one update
    // shows by its sign which path was taken.
    update_cabin_temperatures(air, elec, -10);
    // Regulating towards 22 °C the zones warm; drifting towards -10 °C they cool.
    EXPECT_NEAR(air.cockpit_temp, c.regulates ? 15.001 : 14.999, 1e-5);
    EXPECT_NEAR(air.cabin_temp, c.regulates ? 15.001 : 14.999, 1e-5);
    // The duct tells the paths apart as well: regulating warms it by 0.5, while drifting leaves it
    // at 15.
    EXPECT_NEAR(air.cabin_duct_temp, c.regulates ? 15.5 : 15, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, TemperatureControl,
                         ::testing::Values(SupplyCase{"everything", true, 1, 1, true},
                                           SupplyCase{"no_air", false, 1, 1, false},
                                           SupplyCase{"no_dc", true, 0, 1, false},
                                           SupplyCase{"no_ac", true, 1, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST(TemperatureControl, NoAirSupplyWithAValveShort) {
    Air air = supplied();
    // One short of the master valve's 100 is already no supply; a valve that is still travelling
    // does not count.
    air.master_valve[Side::right] = 99;
    EXPECT_FALSE(air_supply_established(air));
    air = supplied();
    // Now the valves of both sides are fully open but neither side has bleed, so open valves alone
    // do not make a supply.
    air.bleed_available[Side::right] = 0;
    air.pack_valve[Side::left] = 255;
    air.master_valve[Side::left] = 100;
    EXPECT_FALSE(air_supply_established(air));
}

// The outside temperature is a double and the zone's a float, which lets a case pass 1e300, a
// value no float can hold.
struct DriftCase {
    const char* name;
    float temp;
    double outside;
    double expected;
};

class ZoneDrift : public ::testing::TestWithParam<DriftCase> {};

// The duct is set to 40, far from both the zone and the outside air, to show that drifting leaves
// it untouched.
TEST_P(ZoneDrift, OneUpdateTowardsTheOutsideAir) {
    const DriftCase& c = GetParam();
    Air air;
    air.cabin_temp = c.temp;
    air.cabin_duct_temp = 40;
    drift_zone(air, Zone::cabin, c.outside);
    // NaN is unequal to everything, itself included, so EXPECT_NEAR could not pass for it and the
    // case needs its own check.
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(air.cabin_temp));
    else
        EXPECT_NEAR(air.cabin_temp, c.expected, 1e-5);
    EXPECT_FLOAT_EQ(air.cabin_duct_temp, 40);
}

// A step is 0.001, and within 0.1 the zone takes the outside value, so 15 goes straight to 15.09.
// A NaN outside is taken over by the zone, but not for good: the next valid outside value, here 5,
// replaces it. With 1e300 the zone still moves by a single step.
INSTANTIATE_TEST_SUITE_P(Cases, ZoneDrift,
                         ::testing::Values(DriftCase{"cools", 15, -10, 14.999}, DriftCase{"warms", 15, 30, 15.001},
                                           DriftCase{"snaps_within_a_tenth", 15, 15.09, 15.09},
                                           DriftCase{"not_a_number_outside_is_taken", 15, kNaN, kNaN},
                                           DriftCase{"recovers_from_not_a_number", std::nanf(""), 5, 5},
                                           DriftCase{"huge_outside_keeps_warming", 15, 1e300, 15.001}),
                         [](const auto& info) { return info.param.name; });

// ---- Indicators -----------------------------------------------------------------------------

struct ShownCase {
    // The duct flag chooses the dial: -70 to 150 for a duct, -20 to 70 for a zone.
    const char* name;
    float temp;
    bool duct, powered;
    int expected;
};

class IndicatorShown : public ::testing::TestWithParam<ShownCase> {};

// The result is a whole number, and the limits are handed in by the caller, so one function serves
// both dials.
TEST_P(IndicatorShown, TruncatedOnTheDial) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(shown_temperature(c.temp, c.duct ? kDuctLow : kZoneLow, c.duct ? kDuctHigh : kZoneHigh, c.powered),
              c.expected);
}

// Truncation goes towards zero, so -3.7 reads -3 and not -4. Without power the needle rests at its
// dial's lower end whatever the temperature. A powered NaN reads 0 instead, and an infinite value
// is held at the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndicatorShown,
    ::testing::Values(ShownCase{"truncates_down", 21.9f, false, true, 21},
                      ShownCase{"truncates_towards_zero", -3.7f, false, true, -3},
                      ShownCase{"zone_top", 85, false, true, 70}, ShownCase{"zone_bottom", -40, false, true, -20},
                      ShownCase{"duct_top", 400, true, true, 150}, ShownCase{"duct_bottom", -90, true, true, -70},
                      ShownCase{"duct_unpowered_rests_at_minus_70", 35, true, false, -70},
                      ShownCase{"zone_unpowered_rests_at_minus_20", 22, false, false, -20},
                      ShownCase{"not_a_number_reads_0", std::nanf(""), true, true, 0},
                      ShownCase{"infinite_reads_the_top", std::numeric_limits<float>::infinity(), true, true, 150}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
