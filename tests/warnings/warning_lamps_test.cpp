// The warning lamps: each lamp's condition and supply as a table of cases, the servo and
// hydraulic-level sources step by step, and each lamp's part of the chime protocol with
// the real sequencer: one chime per warning, the lock held until the warning clears.
#include "warnings/warning_lamps.h"

#include <gtest/gtest.h>

#include "autopilot/chimes.h"
#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// Every supply live: the lamps' conditions alone decide.
SystemsState powered() {
    // The cases lean on the state's defaults: with nothing arranged, the HP cocks count as open,
    // the fuel pressures are at least 50 and the left fuel temperature is within its limits.
    // LeftOilLow changes just the host value and expects a lit lamp, so a changed default would
    // break cases that never mention the field.
    SystemsState s{};
    // The cases below tie the stall and ice lamps to PP31, overspeed, fuel pressure and cabin to
    // the DC bus, red brake to the standby bus, and oil, electrical, servo and hydraulic level to
    // the normal battery bus. The fuel temperature needs both the DC and the normal battery bus.
    s.elec.dc_bus_powered = s.elec.norm_batt_bus_powered = s.elec.standby_bus_powered = s.elec.pp31_powered = 1;
    return s;
}

// Selects the lamp function in `update`, so one table can mix lamps whose functions take different
// arguments. The servo and hydraulic-level warnings are not listed: their tests call them
// directly.
enum class Lamp {
    stall,
    vno,
    oil_left,
    oil_right,
    fuel_left,
    fuel_right,
    ice,
    red_brake,
    cabin,
    electrical,
    fuel_temp
};

// The host values a lamp reads: stall warning; airspeed and Mach; oil pressure.
struct Host {
    // Both default to 0, so a case written with `{}` hands zeros to its lamp. That is harmless for
    // lamps that read no host value, but to an oil lamp 0 is low pressure, which is why the mixed
    // loops pass 3000.
    double first = 0, second = 0;
};

// Runs one update of the chosen lamp and returns whether it is lit. The state comes by reference
// because the warning, its chime request and the chime lock must carry over from one call to the
// next, and to the sequencer.
bool update(Lamp lamp, SystemsState& s, Host host) {
    switch (lamp) {
        case Lamp::stall:
            return update_stall_warning(s.warn, s.elec, host.first);
        case Lamp::vno:
            return update_overspeed_warning(s.warn, s.elec, host.first, host.second);
        case Lamp::oil_left:
            return update_oil_pressure_warning(s.warn, s.eng, s.elec, kEngine1, host.first);
        case Lamp::oil_right:
            return update_oil_pressure_warning(s.warn, s.eng, s.elec, kEngine2, host.first);
        case Lamp::fuel_left:
            return update_fuel_pressure_warning(s.warn, s.eng, s.fuel, s.elec, kEngine1);
        case Lamp::fuel_right:
            return update_fuel_pressure_warning(s.warn, s.eng, s.fuel, s.elec, kEngine2);
        case Lamp::ice:
            return update_ice_warning(s.warn, s.air, s.elec);
        case Lamp::red_brake:
            return update_red_brake_warning(s.warn, s.hyd, s.elec);
        case Lamp::cabin:
            return update_cabin_pressure_warning(s.warn, s.air, s.elec);
        case Lamp::electrical:
            return update_electrical_warning(s.warn, s.elec);
        case Lamp::fuel_temp:
            return update_fuel_temperature_warning(s.warn, s.fuel, s.elec);
    }
    // Reached only with a value outside the enumeration, as each listed lamp returns from its
    // case. With no `default` in the switch, a compiler can warn when a new lamp is left out.
    return false;
}

// ---- Conditions and supplies --------------------------------------------------------

struct ConditionCase {
    const char* name;
    Lamp lamp;
    // A plain function pointer, so the lambdas in the table must not capture anything; whatever a
    // case needs has to be written inside its lambda.
    void (*arrange)(SystemsState&);
    Host host;
    bool lit;
};

// For cases decided by the host value or by the defaults alone.
void nothing(SystemsState&) {}

class LampCondition : public ::testing::TestWithParam<ConditionCase> {};

// One update on a fresh state for each case, so the lamp is judged without any earlier warning or
// chime.
TEST_P(LampCondition, LitOnlyWithItsWarningAndItsSupply) {
    const ConditionCase& c = GetParam();
    SystemsState s = powered();
    // Must follow `powered()`: a case takes a supply away by clearing one of the flags set there.
    c.arrange(s);
    EXPECT_EQ(update(c.lamp, s, c.host), c.lit);
}

// The scale is 1.1: 2700 x 1.1 = 2970. The limit of 3000 falls at a host value of about 2727.3, so
// 2728 is the first whole number that no longer warns.
constexpr double kLowOil = 2700;   // 2970 once scaled: below 3000
constexpr double kGoodOil = 2728;  // 3000.8

// The cases sit on both sides of each limit: 300 knots and 15600 light the overspeed lamp while
// 299.9 and 15599 do not; fuel pressure warns at 49 but not at 50; the fuel is too cold at 2.9 and
// fine from 3 to 53. A NaN fails every ordered comparison, so it must leave a lamp dark, while
// infinity passes the airspeed test and lights it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LampCondition,
    ::testing::Values(
        ConditionCase{"StallWarning", Lamp::stall, nothing, {1.0}, true},
        ConditionCase{"StallNotExactlyOne", Lamp::stall, nothing, {0.999999}, false},
        ConditionCase{"StallNaN", Lamp::stall, nothing, {kNaN}, false},
        ConditionCase{"StallWithoutPp31", Lamp::stall, [](SystemsState& s) { s.elec.pp31_powered = 0; }, {1.0}, false},
        ConditionCase{"Vno300Knots", Lamp::vno, nothing, {300, 0}, true},
        ConditionCase{"VnoBelow300Knots", Lamp::vno, nothing, {299.9, 15599}, false},
        ConditionCase{"VnoMach", Lamp::vno, nothing, {250, 15600}, true},
        ConditionCase{"VnoNaN", Lamp::vno, nothing, {kNaN, kNaN}, false},
        ConditionCase{"VnoInfinite", Lamp::vno, nothing, {kInf, 0}, true},
        ConditionCase{"VnoWithoutDc", Lamp::vno, [](SystemsState& s) { s.elec.dc_bus_powered = 0; }, {400, 0}, false},
        ConditionCase{"LeftOilLow", Lamp::oil_left, nothing, {kLowOil}, true},
        ConditionCase{"LeftOilAt3000", Lamp::oil_left, nothing, {kGoodOil}, false},
        ConditionCase{"LeftOilNaN", Lamp::oil_left, nothing, {kNaN}, false},
        ConditionCase{"LeftOilHpCockClosed", Lamp::oil_left, [](SystemsState& s) { s.eng.hp_cock[kEngine1] = 0; },
                      {0}, false},
        ConditionCase{"LeftOilOtherCockClosed", Lamp::oil_left,
                      [](SystemsState& s) { s.eng.hp_cock[kEngine2] = 0; }, {0}, true},
        ConditionCase{"LeftOilWithoutNormBattBus", Lamp::oil_left,
                      [](SystemsState& s) { s.elec.norm_batt_bus_powered = 0; }, {0}, false},
        ConditionCase{"RightOilLow", Lamp::oil_right, nothing, {kLowOil}, true},
        ConditionCase{"RightOilHpCockClosed", Lamp::oil_right, [](SystemsState& s) { s.eng.hp_cock[kEngine2] = 0; },
                      {0}, false},
        ConditionCase{"LeftFuelBelow50", Lamp::fuel_left, [](SystemsState& s) { s.fuel.pressure[kEngine1] = 49; },
                      {}, true},
        ConditionCase{"LeftFuelAt50", Lamp::fuel_left, [](SystemsState& s) { s.fuel.pressure[kEngine1] = 50; }, {},
                      false},
        ConditionCase{"LeftFuelHpCockClosed", Lamp::fuel_left,
                      [](SystemsState& s) {
                          // Zero pressure would light the lamp by itself, so the closed cock is
                          // the one reason for it to stay dark.
                          s.fuel.pressure[kEngine1] = 0;
                          s.eng.hp_cock[kEngine1] = 0;
                      },
                      {}, false},
        ConditionCase{"LeftFuelWithoutDc", Lamp::fuel_left,
                      [](SystemsState& s) {
                          // The warning is made to stand here as well; without it the lamp would
                          // be dark even with the bus live, and the case would prove nothing about
                          // the supply.
                          s.fuel.pressure[kEngine1] = 0;
                          s.elec.dc_bus_powered = 0;
                      },
                      {}, false},
        ConditionCase{"RightFuelBelow50", Lamp::fuel_right, [](SystemsState& s) { s.fuel.pressure[kEngine2] = -5; },
                      {}, true},
        ConditionCase{"RightFuelReadsItsOwnSide", Lamp::fuel_right,
                      [](SystemsState& s) { s.fuel.pressure[kEngine1] = 0; }, {}, false},
        ConditionCase{"IceDetected", Lamp::ice, [](SystemsState& s) { s.air.engine_ice_detected = 1; }, {}, true},
        ConditionCase{"IceWithoutPp31", Lamp::ice,
                      [](SystemsState& s) {
                          s.air.engine_ice_detected = 1;
                          s.elec.pp31_powered = 0;
                      },
                      {}, false},
        ConditionCase{"NoIce", Lamp::ice, nothing, {}, false},
        ConditionCase{"RedBrakeLeft", Lamp::red_brake,
                      [](SystemsState& s) {
                          // One above the limit, since exactly 200 does not warn. The pump switch
                          // has to be set too: RedBrakePumpOff has 900 on the same side and stays
                          // dark with the switch at its default.
                          s.hyd.standby_brake_pressure[Side::left] = 201;
                          s.hyd.red_pump_switch = 1;
                      },
                      {}, true},
        ConditionCase{"RedBrakeRightPumpAt2", Lamp::red_brake,
                      [](SystemsState& s) {
                          // Any position but off must count, so a lamp that compared the switch
                          // with 1 would fail here. The right brake is enough on its own, with the
                          // left at its default.
                          s.hyd.standby_brake_pressure[Side::right] = 900;
                          s.hyd.red_pump_switch = 2;
                      },
                      {}, true},
        ConditionCase{"RedBrakeAt200", Lamp::red_brake,
                      [](SystemsState& s) {
                          s.hyd.standby_brake_pressure[Side::left] = 200;
                          s.hyd.red_pump_switch = 1;
                      },
                      {}, false},
        ConditionCase{"RedBrakePumpOff", Lamp::red_brake,
                      [](SystemsState& s) { s.hyd.standby_brake_pressure[Side::left] = 900; }, {}, false},
        ConditionCase{"RedBrakeWithoutStandbyBus", Lamp::red_brake,
                      [](SystemsState& s) {
                          s.hyd.standby_brake_pressure[Side::left] = 900;
                          s.hyd.red_pump_switch = 1;
                          s.elec.standby_bus_powered = 0;
                      },
                      {}, false},
        ConditionCase{"CabinLowPressure", Lamp::cabin, [](SystemsState& s) { s.air.cabin_low_pressure = 1; }, {},
                      true},
        ConditionCase{"CabinWithoutDc", Lamp::cabin,
                      [](SystemsState& s) {
                          s.air.cabin_low_pressure = 1;
                          s.elec.dc_bus_powered = 0;
                      },
                      {}, false},
        ConditionCase{"GeneratorFault", Lamp::electrical, [](SystemsState& s) { s.elec.gen_fault = 1; }, {}, true},
        ConditionCase{"GeneratorFaultWithoutNormBattBus", Lamp::electrical,
                      [](SystemsState& s) {
                          s.elec.gen_fault = 1;
                          s.elec.norm_batt_bus_powered = 0;
                      },
                      {}, false},
        ConditionCase{"LeftFuelCold", Lamp::fuel_temp, [](SystemsState& s) { s.fuel.temp[Side::left] = 2.9f; }, {},
                      true},
        ConditionCase{"LeftFuelAt3", Lamp::fuel_temp, [](SystemsState& s) { s.fuel.temp[Side::left] = 3.0f; }, {},
                      false},
        ConditionCase{"LeftFuelAt53", Lamp::fuel_temp, [](SystemsState& s) { s.fuel.temp[Side::left] = 53.0f; }, {},
                      false},
        ConditionCase{"LeftFuelHot", Lamp::fuel_temp, [](SystemsState& s) { s.fuel.temp[Side::left] = 53.5f; }, {},
                      true},
        ConditionCase{"LeftFuelNaN", Lamp::fuel_temp,
                      [](SystemsState& s) { s.fuel.temp[Side::left] = static_cast<float>(kNaN); }, {}, false},
        ConditionCase{"LeftTest1", Lamp::fuel_temp, [](SystemsState& s) { s.fuel.temp_test1[Side::left] = 1; }, {},
                      true},
        ConditionCase{"LeftTest2WithoutDc", Lamp::fuel_temp,
                      [](SystemsState& s) {
                          // The test input lights the lamp with the DC bus dead, unlike a measured
                          // temperature, which the next two cases show needs both buses.
                          s.fuel.temp_test2[Side::left] = 1;
                          s.elec.dc_bus_powered = 0;
                      },
                      {}, true},
        ConditionCase{"LeftHotWithoutDc", Lamp::fuel_temp,
                      [](SystemsState& s) {
                          // 60 is above the limit of 53, so this would be lit with the bus live.
                          s.fuel.temp[Side::left] = 60.0f;
                          s.elec.dc_bus_powered = 0;
                      },
                      {}, false},
        ConditionCase{"LeftHotWithoutNormBattBus", Lamp::fuel_temp,
                      [](SystemsState& s) {
                          s.fuel.temp[Side::left] = 60.0f;
                          s.elec.norm_batt_bus_powered = 0;
                      },
                      {}, false},
        ConditionCase{"RightHotLightsNothing", Lamp::fuel_temp,
                      [](SystemsState& s) {
                          // The lamp shows the left side alone: neither a hot right tank nor its
                          // test input may light it. The right side still raises a chime request,
                          // as a later test checks.
                          s.fuel.temp[Side::right] = 60.0f;
                          s.fuel.temp_test1[Side::right] = 1;
                      },
                      {}, false}));

TEST(WarningLamps, TheStallWarningStandsWithoutItsLampSupply) {
    SystemsState s = powered();
    s.elec.pp31_powered = 0;
    // The return value is the lamp and `warn.stall` is the warning itself. The field is set from
    // the host value whatever the supply, so a reader of the field still sees the stall when the
    // lamp is dark.
    EXPECT_FALSE(update_stall_warning(s.warn, s.elec, 1.0));
    EXPECT_EQ(s.warn.stall, 1);
}

TEST(WarningLamps, TheRightFuelTemperatureChimesWithoutALamp) {
    SystemsState s = powered();
    s.fuel.temp[Side::right] = 60.0f;
    // Although the lamp stays dark, the update records the right side's warning and raises its
    // request to 1, waiting for the sequencer. The left request stays 0, so the two sides are kept
    // apart.
    EXPECT_FALSE(update_fuel_temperature_warning(s.warn, s.fuel, s.elec));
    EXPECT_EQ(s.warn.fuel_temp[Side::right], 1);
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::right], 1);
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::left], 0);
}

// ---- The servo and hydraulic-level sources -------------------------------------------

struct SourceCase {
    const char* name;
    // For the servo, 0 is no warning, 1 is warning and 2 is checked with good pressure. For the
    // hydraulic level, 0 is no alarm, 1 is alarm and 2 is switched off by hand.
    std::uint8_t before, check;
    // Read by the servo cases only; the hydraulic-level table fills it with 0.
    std::uint16_t pressure;
    bool supplied;
    std::uint8_t after;
    // Kept apart from `after` because the two differ without supply: the field can stay at 1 while
    // the lamp is dark.
    bool lit;
};

class ServoSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ServoSource, ArmedByTheCheckClearedByGoodPressure) {
    const SourceCase& c = GetParam();
    // Each case runs once for each pump, on a fresh state. The other pump is left unchecked, so
    // the lamp and the chime request depend on the pump under test.
    for (Side pump : kSides) {
        SystemsState s = powered();
        s.elec.norm_batt_bus_powered = flag(c.supplied);
        s.warn.servo[pump] = c.before;
        s.hyd.yellow_pump_check[pump] = c.check;
        s.hyd.yellow_pump_pressure[pump] = c.pressure;
        EXPECT_EQ(update_servo_warning(s.warn, s.hyd, s.elec), c.lit) << "pump " << engine_number(pump);
        EXPECT_EQ(s.warn.servo[pump], c.after);
        // The request follows the servo field and not the lamp. In WithoutSupplyKeepsItsWarning
        // the field stays 1, so the chime is requested although the lamp is dark.
        EXPECT_EQ(s.warn.servo_chime, c.after == 1 ? 1 : 0);
    }
}

// Arming comes before the pressure is looked at: from 0 with the check on, even 3000 gives 1, and
// it takes a later update to move from 1 to 2. The pressure must exceed 1900, so 1901 clears and
// 1900 warns. A fall to 500 brings 2 back to 1. Without supply the field is frozen, except that
// ending the check still resets it to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ServoSource,
                         ::testing::Values(SourceCase{"ArmedEvenWithPressure", 0, 1, 3000, true, 1, true},
                                           SourceCase{"GoodPressureClears", 1, 1, 1901, true, 2, false},
                                           SourceCase{"PressureAt1900Warns", 1, 1, 1900, true, 1, true},
                                           SourceCase{"PressureFallsAgain", 2, 1, 500, true, 1, true},
                                           SourceCase{"NoCheckClears", 1, 0, 0, true, 0, false},
                                           SourceCase{"NoCheckClearsWithoutSupply", 1, 0, 0, false, 0, false},
                                           SourceCase{"WithoutSupplyKeepsItsWarning", 1, 1, 3000, false, 1, false},
                                           SourceCase{"WithoutSupplyStaysClear", 0, 1, 0, false, 0, false}));

class HydraulicLevelSource : public ::testing::TestWithParam<SourceCase> {};

// `check` is the low level here, `before` and `after` the alarm-off field.
TEST_P(HydraulicLevelSource, FollowsTheLowLevelAndKeepsTheAlarmSwitchOff) {
    const SourceCase& c = GetParam();
    // Both circuits run the same case, each on a fresh state with the other circuit at its
    // defaults, so a mix-up of the green and blue fields shows up as a failure.
    for (bool green : {true, false}) {
        SystemsState s = powered();
        s.elec.norm_batt_bus_powered = flag(c.supplied);
        (green ? s.hyd.green_alarm_off : s.hyd.blue_alarm_off) = c.before;
        (green ? s.hyd.green_low_level : s.hyd.blue_low_level) = c.check;
        EXPECT_EQ(update_hydraulic_level_warning(s.warn, s.hyd, s.elec), c.lit) << (green ? "GREEN" : "BLUE");
        EXPECT_EQ(green ? s.hyd.green_alarm_off : s.hyd.blue_alarm_off, c.after);
        // The request goes with the value 1 only, so an alarm switched off at 2 raises neither
        // lamp nor chime.
        EXPECT_EQ(s.warn.hydraulic_level_chime, c.after == 1 ? 1 : 0);
    }
}

// The switched-off value 2 survives as long as the level is low and drops to 0 when the level
// recovers, so a later low level warns afresh. Without supply a standing alarm stays at 1 with its
// lamp dark, and a new low level is not taken up.
INSTANTIATE_TEST_SUITE_P(Cases, HydraulicLevelSource,
                         ::testing::Values(SourceCase{"LowLevelWarns", 0, 1, 0, true, 1, true},
                                           SourceCase{"StillLow", 1, 1, 0, true, 1, true},
                                           SourceCase{"AlarmSwitchOffStaysOut", 2, 1, 0, true, 2, false},
                                           SourceCase{"LevelClearsTheSwitchOff", 2, 0, 0, true, 0, false},
                                           SourceCase{"LevelClears", 1, 0, 0, true, 0, false},
                                           SourceCase{"WithoutSupplyKeepsItsWarning", 1, 1, 0, false, 1, false},
                                           SourceCase{"WithoutSupplyNoNewWarning", 0, 1, 0, false, 0, false}));

// ---- The chime protocol, with the sequencer ------------------------------------------

struct ChimeCase {
    const char* name;
    Lamp lamp;
    // Called twice in each test, the second time after `warn_off`, so it must undo whatever
    // `warn_off` changed and not just set the warning's own input.
    void (*warn_on)(SystemsState&, Host&);
    void (*warn_off)(SystemsState&, Host&);
    // The value the sequencer writes to `chime_lock` for this warning, and the one its lamp must
    // recognise to free the lock.
    std::uint8_t number;
};

// One update of the sequencer; true when it sounds a chime. It shares `s.warn` with the lamps:
// they raise requests, and it takes one, marks it 2 and sets the lock.
bool chime(SystemsState& s) { return run_chime_sequencer(s.warn, s.ap, s.air, s.elec).chime; }

// Gives the request field a lamp raises: 0 for none, 1 for waiting and 2 for sounded. A lamp added
// to the LampChime cases needs its own case here, or the test would look at the default's field.
std::uint8_t& request_of(Lamp lamp, SystemsState& s) {
    switch (lamp) {
        case Lamp::oil_left:
            return s.warn.oil_press_chime[kEngine1];
        case Lamp::oil_right:
            return s.warn.oil_press_chime[kEngine2];
        case Lamp::fuel_left:
            return s.warn.fuel_press_chime[kEngine1];
        case Lamp::fuel_right:
            return s.warn.fuel_press_chime[kEngine2];
        case Lamp::ice:
            return s.warn.ice_chime;
        case Lamp::red_brake:
            return s.warn.red_brake_chime;
        case Lamp::electrical:
            return s.warn.electrical_chime;
        default:
            return s.warn.fire_bell;  // not reached: the lamps without a request are not listed
    }
}

class LampChime : public ::testing::TestWithParam<ChimeCase> {};

// Runs a warning through its whole life: raised, chimed, held, cleared, then raised again.
TEST_P(LampChime, ChimesOnceAndHoldsTheLockUntilTheWarningClears) {
    const ChimeCase& c = GetParam();
    SystemsState s = powered();
    Host host{3000};
    c.warn_on(s, host);
    int chimes = 0;
    for (int i = 0; i < 10; ++i) {
        // The lamp runs ahead of the sequencer, so the request raised in the first round is chimed
        // in that same round and the lock already holds the warning's number at the first check.
        EXPECT_TRUE(update(c.lamp, s, host));
        // A true result adds 1. After ten rounds the total must still be 1: the request stands at
        // 2, so the sequencer does not take it again while the warning lasts.
        chimes += chime(s);
        EXPECT_EQ(s.warn.chime_lock, c.number);
    }
    EXPECT_EQ(chimes, 1);
    EXPECT_EQ(request_of(c.lamp, s), 2);

    c.warn_off(s, host);
    // The sequencer does not run between clearing the warning and these checks, so the lamp's
    // single update must itself reset the request and free the lock.
    EXPECT_FALSE(update(c.lamp, s, host));
    EXPECT_EQ(request_of(c.lamp, s), 0);
    EXPECT_EQ(s.warn.chime_lock, 0);

    // It comes back: a warning afresh, with its own chime.
    c.warn_on(s, host);
    // With the request back at 0 the returning warning can raise it to 1 again; had it stayed at
    // 2, the second chime would be lost.
    update(c.lamp, s, host);
    EXPECT_TRUE(chime(s));
}

// Warnings end in different ways here: by the measured value for most, by the HP cock for the
// right oil pressure and by the DC bus for the right fuel pressure. Each way must reset the
// request and free the lock alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, LampChime,
    ::testing::Values(ChimeCase{"LeftOil", Lamp::oil_left, [](SystemsState&, Host& h) { h.first = 0; },
                                [](SystemsState&, Host& h) { h.first = 3000; }, 5},
                      ChimeCase{"RightOilByItsCock", Lamp::oil_right,
                                [](SystemsState& s, Host& h) {
                                    h.first = 0;
                                    // Opens the cock again for the second call, since `warn_off`
                                    // closes it and leaves the pressure at 0.
                                    s.eng.hp_cock[kEngine2] = 1;
                                },
                                [](SystemsState& s, Host&) { s.eng.hp_cock[kEngine2] = 0; }, 6},
                      ChimeCase{"LeftFuelPressure", Lamp::fuel_left,
                                [](SystemsState& s, Host&) { s.fuel.pressure[kEngine1] = 0; },
                                [](SystemsState& s, Host&) { s.fuel.pressure[kEngine1] = 250; }, 11},
                      ChimeCase{"RightFuelPressureByTheDcBus", Lamp::fuel_right,
                                [](SystemsState& s, Host&) {
                                    s.fuel.pressure[kEngine2] = 0;
                                    // Restores the bus that `warn_off` cuts; the pressure is still
                                    // 0 by then, but without the supply no new warning would come.
                                    s.elec.dc_bus_powered = 1;
                                },
                                [](SystemsState& s, Host&) { s.elec.dc_bus_powered = 0; }, 12},
                      ChimeCase{"Ice", Lamp::ice, [](SystemsState& s, Host&) { s.air.engine_ice_detected = 1; },
                                [](SystemsState& s, Host&) { s.air.engine_ice_detected = 0; }, 8},
                      ChimeCase{"RedBrake", Lamp::red_brake,
                                [](SystemsState& s, Host&) {
                                    s.hyd.red_pump_switch = 1;
                                    s.hyd.standby_brake_pressure[Side::right] = 1500;
                                },
                                [](SystemsState& s, Host&) { s.hyd.standby_brake_pressure[Side::right] = 0; }, 7},
                      ChimeCase{"Electrical", Lamp::electrical, [](SystemsState& s, Host&) { s.elec.gen_fault = 1; },
                                [](SystemsState& s, Host&) { s.elec.gen_fault = 0; }, 3}));

TEST(WarningChimes, AWarningGoneBeforeItsChimeChimesOnceAndIsResetAfter) {
    SystemsState s = powered();
    update(Lamp::oil_left, s, {0});
    // The request must stay at 1: a lamp resets it only after it has sounded, so even a warning
    // lasting a single update is heard.
    update(Lamp::oil_left, s, {3000});  // gone before the sequencer ran
    EXPECT_EQ(s.warn.oil_press_chime[kEngine1], 1);
    EXPECT_TRUE(chime(s));
    EXPECT_EQ(s.warn.chime_lock, 5);
    // Now the request stands at 2 with no warning behind it, so this update resets it and frees
    // lock 5. Skipping the update would leave the lock held.
    update(Lamp::oil_left, s, {3000});
    EXPECT_EQ(s.warn.oil_press_chime[kEngine1], 0);
    EXPECT_EQ(s.warn.chime_lock, 0);
    EXPECT_FALSE(chime(s));
}

TEST(WarningChimes, ALampFreesOnlyItsOwnLock) {
    SystemsState s = powered();
    s.warn.chime_lock = 9;  // the autopilot disconnect's
    // No warning stands: the defaults are good and 3000 is a good oil pressure. The lamps
    // therefore take the path that frees a lock, and each must compare it with its own number
    // before doing so.
    for (Lamp lamp : {Lamp::oil_left, Lamp::fuel_right, Lamp::ice, Lamp::cabin, Lamp::electrical, Lamp::fuel_temp})
        update(lamp, s, {3000});
    update_servo_warning(s.warn, s.hyd, s.elec);
    update_hydraulic_level_warning(s.warn, s.hyd, s.elec);
    EXPECT_EQ(s.warn.chime_lock, 9);
}

TEST(WarningChimes, TheServoLockIsHeldWhileEitherPumpWarns) {
    SystemsState s = powered();
    // With both checks on, one update arms both pumps, and a single chime serves the two under
    // lock 2.
    s.hyd.yellow_pump_check[Side::left] = s.hyd.yellow_pump_check[Side::right] = 1;
    update_servo_warning(s.warn, s.hyd, s.elec);
    EXPECT_TRUE(chime(s));
    EXPECT_EQ(s.warn.chime_lock, 2);
    s.hyd.yellow_pump_pressure[Side::left] = 3000;
    update_servo_warning(s.warn, s.hyd, s.elec);
    // The repeated update must neither arm pump 1 again, now that its pressure is good, nor free
    // the lock while pump 2 stands at 1.
    update_servo_warning(s.warn, s.hyd, s.elec);
    EXPECT_EQ(s.warn.servo[Side::left], 2);
    EXPECT_EQ(s.warn.chime_lock, 2) << "pump 2 still warns";
    s.hyd.yellow_pump_pressure[Side::right] = 3000;
    update_servo_warning(s.warn, s.hyd, s.elec);
    // With both pumps at 2 nothing warns any longer, so the shared request and the lock must be
    // gone.
    update_servo_warning(s.warn, s.hyd, s.elec);
    EXPECT_EQ(s.warn.chime_lock, 0);
    EXPECT_EQ(s.warn.servo_chime, 0);
}

TEST(WarningChimes, TheHydraulicLevelLockIsFreedWhenTheAlarmSwitchSilencesIt) {
    SystemsState s = powered();
    s.hyd.green_low_level = 1;
    update_hydraulic_level_warning(s.warn, s.hyd, s.elec);
    EXPECT_TRUE(chime(s));
    EXPECT_EQ(s.warn.chime_lock, 10);
    s.hyd.green_alarm_off = 2;  // "ALARM" to "OFF"
    // One update is enough to put the lamp out, withdraw the request and free lock 10, although
    // the level is still low. Otherwise a silenced alarm would block the chimes of other warnings.
    EXPECT_FALSE(update_hydraulic_level_warning(s.warn, s.hyd, s.elec));
    EXPECT_EQ(s.warn.chime_lock, 0);
    EXPECT_EQ(s.warn.hydraulic_level_chime, 0);
    EXPECT_FALSE(chime(s)) << "the low level persists, silenced";
}

// The fuel temperature frees its lock as soon as its chime has sounded, while the warning
// still stands: the next warning chimes at once.
TEST(WarningChimes, TheFuelTemperatureLockIsFreedWhileTheWarningStands) {
    SystemsState s = powered();
    // Both sides are raised in the same update, so one chime answers both requests and both end at
    // 2.
    s.fuel.temp[Side::left] = s.fuel.temp[Side::right] = 60.0f;
    update(Lamp::fuel_temp, s, {});
    EXPECT_TRUE(chime(s));
    EXPECT_EQ(s.warn.chime_lock, 4);
    // The lamp is still lit in the very update that frees lock 4. This differs from the LampChime
    // warnings, which keep their lock for as long as they stand.
    EXPECT_TRUE(update(Lamp::fuel_temp, s, {}));
    EXPECT_EQ(s.warn.chime_lock, 0);
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::left], 2);
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::right], 2);
    EXPECT_FALSE(chime(s)) << "no second chime for the same warning";

    // The fuel is still at 60, yet the ice warning gets its chime and takes lock 8 at once.
    s.air.engine_ice_detected = 1;
    update(Lamp::ice, s, {});
    EXPECT_TRUE(chime(s));
    EXPECT_EQ(s.warn.chime_lock, 8);

    // 20 lies between the limits of 3 and 53, so the warning ends. The requests can be reset, but
    // the lock now belongs to the ice and must be left alone.
    s.fuel.temp[Side::left] = s.fuel.temp[Side::right] = 20.0f;
    update(Lamp::fuel_temp, s, {});
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::left], 0);
    EXPECT_EQ(s.warn.chime_lock, 8) << "the ice chime's lock is not the fuel's";
}

// The second side coming on in the update the first chimed: its request waits behind lock
// 4, which must not stay held for it, or no chime of the cockpit would sound again.
TEST(WarningChimes, TheOtherFuelTemperatureSideChimesInItsTurnAndNothingIsSilenced) {
    SystemsState s = powered();
    s.fuel.temp[Side::left] = 60.0f;
    update(Lamp::fuel_temp, s, {});
    EXPECT_TRUE(chime(s));
    // Set after the left side's chime but before the update that follows it, so that this one
    // update finds the left request sounded and the right one new.
    s.fuel.temp[Side::right] = 60.0f;
    update(Lamp::fuel_temp, s, {});
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::right], 1);
    EXPECT_TRUE(chime(s)) << "the right side's chime";
    // The sequencer marks the request itself: no lamp update runs between the chime and this
    // check.
    EXPECT_EQ(s.warn.fuel_temp_chime[Side::right], 2);
    update(Lamp::fuel_temp, s, {});
    EXPECT_EQ(s.warn.chime_lock, 0);

    s.air.engine_ice_detected = 1;
    update(Lamp::ice, s, {});
    EXPECT_TRUE(chime(s)) << "the next warning is heard";
}

TEST(WarningChimes, TheCabinLampFreesLock13OnceTheCabinIsBackBelowItsLimit) {
    SystemsState s = powered();
    s.air.cabin_low_pressure = 1;
    // Set by hand because the lamp function does not raise this request; the lamp's part is just
    // to free the lock.
    s.air.cabin_low_pressure_chime = 1;  // raised by the pressurisation
    EXPECT_TRUE(chime(s));
    EXPECT_TRUE(update(Lamp::cabin, s, {}));
    EXPECT_EQ(s.warn.chime_lock, 13);
    s.air.cabin_low_pressure = 0;
    // The cabin flag is back to 0, so the same update puts the lamp out and frees lock 13.
    EXPECT_FALSE(update(Lamp::cabin, s, {}));
    EXPECT_EQ(s.warn.chime_lock, 0);
}

TEST(WarningChimes, TheElectricalLockIsHeldWhileTheFaultStandsWithoutSupply) {
    SystemsState s = powered();
    s.elec.gen_fault = 1;
    update(Lamp::electrical, s, {});
    EXPECT_TRUE(chime(s));
    // Losing the supply darkens the lamp but must not end the warning: the request stays at 2 and
    // the lock at 3. Were they reset, the fault could chime again when the bus came back. The
    // right fuel pressure behaves otherwise, as its DC bus going dead does clear its request.
    s.elec.norm_batt_bus_powered = 0;
    EXPECT_FALSE(update(Lamp::electrical, s, {}));
    EXPECT_EQ(s.warn.chime_lock, 3);
    EXPECT_EQ(s.warn.electrical_chime, 2);
    s.elec.gen_fault = 0;
    // The bus is still dead here, so it is the end of the fault, and not the supply, that resets
    // the request and frees the lock.
    update(Lamp::electrical, s, {});
    EXPECT_EQ(s.warn.chime_lock, 0);
    EXPECT_EQ(s.warn.electrical_chime, 0);
}

}  // namespace
}  // namespace acpx
