// The brake circuits, case by case: what the normal and stand-by brake pressures read on
// the ground and in the air, with and without their supply and bus, on the pedals or the
// parking brake; the host's brake values that are no numbers; the brake noise.
#include "systems/hydraulics/brakes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/cases.h"

namespace acpx {
namespace {

// Checks the brake code one update at a time against tables of inputs and expected readings. Each
// circuit case is turned into a hydraulic state by hyd_for, the test body adds the supply flag and
// the lever, and a single update call runs on the result, so no case depends on an earlier one.
// The pressures start from a preset value, which lets a case tell a circuit that reads zero from
// one that holds its last reading. The scaling of brake values and the brake noise are called with
// host values alone and need no such state.
constexpr double kGround = 1.0, kAir = 0.0;

// On the ground at `speed`, pedals at `left` and `right`, parking brake at `parking`.
constexpr BrakesHost at(double ground, double left, double right, double parking = 0, double speed = 0) {
    // Designated initialisers must follow the member order of BrakesHost, so speed comes second
    // here although it is the last parameter. A case that needs a speed has to pass the parking
    // brake too, if only as 0.
    return {.on_ground = ground, .airspeed = speed, .pedal = pair(left, right), .parking_brake = parking};
}

// ---- brake_psi ---------------------------------------------------------------------------

struct PsiCase {
    // Becomes the last part of the test's name, so it must be unique within its table and a valid
    // GoogleTest name, without spaces or punctuation.
    const char* name;
    double host_value;
    std::uint16_t psi;
};

class BrakePsi : public ::testing::TestWithParam<PsiCase> {};

// The division by 20 drops the fraction: 16383 / 20 = 819.15 gives 819, and 19.99 gives 0. From
// 65535 * 20 = 1310700 upwards the result stays at 65535 instead of wrapping round, and negative
// values and NaN give 0.
TEST_P(BrakePsi, IsATwentiethHeldToSixteenBits) { EXPECT_EQ(brake_psi(GetParam().host_value), GetParam().psi); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BrakePsi,
                         ::testing::Values(PsiCase{"WholePartOfATwentieth", 16383, 819},
                                           PsiCase{"JustUnderOnePsiIsNone", 19.99, 0},
                                           PsiCase{"TopOfTheRange", 65535.0 * 20, 65535},
                                           PsiCase{"HugeValuesHoldAtTheTop", 1e300, 65535},
                                           PsiCase{"InfinityHoldsAtTheTop", kInf, 65535},
                                           PsiCase{"NegativeValuesAreNone", -400, 0},
                                           PsiCase{"MinusInfinityIsNone", -kInf, 0},
                                           PsiCase{"NotANumberIsNone", kNaN, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The circuits -----------------------------------------------------------------------

struct CircuitCase {
    const char* name;
    // The supply limit is exclusive: 1400 counts as no supply and 1401 is enough.
    std::uint16_t green, red;
    bool bus;  // DC (normal) or stand-by bus (stand-by)
    // With forced at 1 either circuit reads zero, while at 2 the normal one follows the pedals.
    // The lever matters to the stand-by test only; the normal test does not pass it on.
    std::uint8_t forced, lever;
    BrakesHost host;
    // Set to 700 wherever zero is expected, because a start from 0 would pass even if the update
    // wrote nothing. Where a circuit holds, the same 700 has to come back unchanged.
    std::uint16_t before;  // both sides, before the update
    std::uint16_t left, right;
};

// GoogleTest ties a table to a suite, so each circuit has a suite of its own although both read
// CircuitCase.
struct NormalBrakes : ::testing::TestWithParam<CircuitCase> {};
struct StandbyBrakes : ::testing::TestWithParam<CircuitCase> {};

// Presets the pressures of both circuits, so that one helper serves both tests. The bus flag and
// the lever are not part of Hyd; each test sets them after this call.
Hyd hyd_for(const CircuitCase& c) {
    Hyd h;
    h.green_pressure = c.green;
    h.red_pressure = c.red;
    h.parking_brake_forced = c.forced;
    h.norm_brake_pressure = pair(c.before, c.before);
    h.standby_brake_pressure = pair(c.before, c.before);
    return h;
}

TEST_P(NormalBrakes, OneUpdate) {
    const CircuitCase& c = GetParam();
    Hyd h = hyd_for(c);
    Elec e;
    e.dc_bus_powered = c.bus ? 1 : 0;
    update_normal_brakes(h, e, c.host);
    // The accumulator takes the green pressure in every case, even airborne, without DC or with
    // green at 1400, so its update must not depend on the conditions that guard the brake
    // pressures.
    EXPECT_EQ(h.norm_brake_accumulator, c.green);
    EXPECT_EQ(h.norm_brake_pressure, pair(c.left, c.right));
}

TEST_P(StandbyBrakes, OneUpdate) {
    const CircuitCase& c = GetParam();
    Hyd h = hyd_for(c);
    Elec e;
    e.standby_bus_powered = c.bus ? 1 : 0;
    Airframe a;
    a.parking_brake_lever = c.lever;
    update_standby_brakes(h, e, a, c.host);
    // Red is stored just as freely: 50 is kept as 50, and 2500 arrives even with the stand-by bus
    // off.
    EXPECT_EQ(h.standby_brake_accumulator, c.red);
    EXPECT_EQ(h.standby_brake_pressure, pair(c.left, c.right));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalBrakes,
    ::testing::Values(
        CircuitCase{"PedalsOnTheGround", 2500, 2500, true, 0, 0, at(kGround, 20000, 10000), 0, 1000, 500},
        CircuitCase{"ParkingBrakeHoldsBothSides", 2500, 2500, true, 0, 0, at(kGround, 20000, 0, 30000), 0, 1500, 1500},
        CircuitCase{"ParkingBrakeAtATenthCountsAsOff", 2500, 2500, true, 0, 0, at(kGround, 2000, 4000, 0.1), 0, 100, 200},
        CircuitCase{"AirborneReadsNoneWhateverThePedals", 2500, 2500, true, 0, 0, at(kAir, 20000, 20000, 30000), 700, 0, 0},
        CircuitCase{"ForcedParkingBrakeReadsNone", 2500, 2500, true, 1, 0, at(kGround, 20000, 20000), 700, 0, 0},
        CircuitCase{"ForcedParkingBrakeHeldByThePedalsFollowsThem", 2500, 2500, true, 2, 0, at(kGround, 20000, 20000), 0, 1000, 1000},
        CircuitCase{"GreenAt1400ReadsNone", 1400, 2500, true, 0, 0, at(kGround, 20000, 20000), 700, 0, 0},
        CircuitCase{"GreenJustAbove1400Works", 1401, 2500, true, 0, 0, at(kGround, 20000, 20000), 700, 1000, 1000},
        CircuitCase{"WithoutDcTheyHold", 2500, 2500, false, 0, 0, at(kGround, 20000, 20000), 700, 700, 700},
        CircuitCase{"NeitherGroundNorAirTheyHold", 2500, 2500, true, 0, 0, at(0.5, 20000, 20000), 700, 700, 700},
        CircuitCase{"NotANumberOnTheGroundTokenTheyHold", 2500, 2500, true, 0, 0, at(kNaN, 20000, 20000), 700, 700, 700},
        CircuitCase{"PedalsThatAreNoNumbersReadNone", 2500, 2500, true, 0, 0, at(kGround, kNaN, -kInf), 700, 0, 0},
        CircuitCase{"HugePedalsHoldAtTheTop", 2500, 2500, true, 0, 0, at(kGround, 1e12, kInf), 0, 65535, 65535}),
    [](const auto& info) { return std::string(info.param.name); });

// The parking brake outranks the supply here: 30000 gives 1500 on both sides with green up, and
// also with red at 50. With it off, the pedals count only if red is above 1400 and either green is
// at 1400 or below or the lever is out of its notch. Being airborne outranks the parking brake and
// reads zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandbyBrakes,
    ::testing::Values(
        CircuitCase{"GreenUpAndLeverReleasedReadNone", 2500, 2500, true, 0, 0, at(kGround, 20000, 10000), 700, 0, 0},
        CircuitCase{"GreenAt1400TheyFollowThePedalsOnRed", 1400, 2500, true, 0, 0, at(kGround, 20000, 10000), 0, 1000, 500},
        CircuitCase{"RedJustAbove1400IsEnough", 1399, 1401, true, 0, 0, at(kGround, 20000, 10000), 0, 1000, 500},
        CircuitCase{"GreenJustAbove1400LeavesThemToTheNormalBrakes", 1401, 2500, true, 0, 0, at(kGround, 20000, 10000), 700, 0, 0},
        CircuitCase{"RedAt1400IsNotEnough", 0, 1400, true, 0, 0, at(kGround, 20000, 10000), 700, 0, 0},
        CircuitCase{"LeverOutOfItsNotchTheyFollowWithGreenUp", 2500, 2500, true, 0, 1, at(kGround, 20000, 10000), 0, 1000, 500},
        CircuitCase{"ParkingBrakeOnRed", 2500, 2500, true, 0, 0, at(kGround, 0, 0, 30000), 0, 1500, 1500},
        CircuitCase{"ParkingBrakeWithRedGone", 0, 50, true, 0, 0, at(kGround, 0, 0, 30000), 0, 1500, 1500},
        CircuitCase{"RedGoneThePedalsDoNothing", 0, 50, true, 0, 2, at(kGround, 20000, 10000), 700, 0, 0},
        CircuitCase{"AirborneReadsNone", 0, 2500, true, 0, 2, at(kAir, 20000, 20000, 30000), 700, 0, 0},
        CircuitCase{"ForcedParkingBrakeReadsNone", 0, 2500, true, 1, 2, at(kGround, 20000, 20000), 700, 0, 0},
        CircuitCase{"WithoutTheStandbyBusTheyHold", 0, 2500, false, 0, 2, at(kGround, 20000, 20000), 700, 700, 700},
        CircuitCase{"ParkingBrakeThatIsNoNumberCountsAsOff", 0, 2500, true, 0, 0, at(kGround, 2000, 4000, kNaN), 0, 100, 200}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The brake noise ---------------------------------------------------------------------

struct NoiseCase {
    const char* name;
    BrakesHost host;
    bool noise;
};

class BrakeNoise : public ::testing::TestWithParam<NoiseCase> {};

// Noise needs the ground, a speed of at least 30, either pedal above 1000 and the parking brake at
// 0, all together. The parking limit is stricter than for the pressures: 0.1 still counts as off
// there, while 0.01 already silences the noise. A NaN speed gives no noise.
TEST_P(BrakeNoise, OneUpdate) { EXPECT_EQ(brake_noise(GetParam().host), GetParam().noise); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BrakeNoise,
                         ::testing::Values(NoiseCase{"RollingAt30WithTheLeftPedal", at(kGround, 1001, 0, 0, 30), true},
                                           NoiseCase{"RollingWithTheRightPedal", at(kGround, 0, 5000, 0, 120), true},
                                           NoiseCase{"BelowThirtyKnots", at(kGround, 5000, 5000, 0, 29.9), false},
                                           NoiseCase{"PedalsAt1000", at(kGround, 1000, 1000, 0, 80), false},
                                           NoiseCase{"ParkingBrakeNotFullyOff", at(kGround, 5000, 5000, 0.01, 80), false},
                                           NoiseCase{"Airborne", at(kAir, 5000, 5000, 0, 150), false},
                                           NoiseCase{"SpeedThatIsNoNumber", at(kGround, 5000, 5000, 0, kNaN), false}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace acpx
