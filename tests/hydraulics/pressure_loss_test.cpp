// What lost hydraulic pressure does to the host aircraft, case by case: the spoilers, the
// nose-wheel, the parking brake forced and released, and the flight controls held.
#include "systems/hydraulics/pressure_loss.h"

#include <limits>
#include <ostream>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// The second number is the value sent with the key. With green lost and an airspeed of 200, an
// airbrake position of 5000 brings the event for 7000, 3500 brings nothing and 1000 brings the
// retract key. At 40, 8000 brings the extend key, while 16383 is already fully out and brings
// nothing.
constexpr KeyEvent kSpoilersTo7000{0x100FA, 7000}, kAirbrakesExtend{0x10210, 0}, kAirbrakesRetract{0x10211, 0};
// The parking-brake key is a toggle: the same event sets the brake and releases it. Its effect
// depends on what the host has at that moment, so the cases give parking_brake as well as the
// forced mark.
constexpr KeyEvent kNoseWheel{0x10099, 0}, kParkingBrake{0x10306, 0};
// In flight, all three keys go out together whatever the deflection. On the ground a key is sent
// just for a deflected control: aileron -5 and elevator 3 with the rudder at 0 give the aileron
// and elevator keys and no rudder key.
constexpr KeyEvent kAilerons{0x1004C, 0}, kRudder{0x100A0, 0}, kElevator{0x1009E, 0};

// The defaults are the working state, so a case names just the pressures it changes. Designated
// initializers must keep the order of these members.
struct Pressures {
    std::uint16_t green = 2500, blue = 2500, red = 2500, yellow1 = 0, yellow2 = 0;
};

struct EffectsCase {
    const char* name;
    Pressures p;
    // Marks held before the update. A forced value of 1 means the effects set the parking brake
    // themselves. It becomes 2 when the pedals take over (6000 in the case) and the brake is
    // toggled off, and returns to 0 once red or green is back.
    std::uint8_t forced, frozen;
    // Host values are passed in directly and not read from the simulated host. The NaN case fills
    // this struct by position with eight values, so a new double in it needs a ninth there to stay
    // covered.
    PressureLossHost host;
    // Compared as a whole vector, so order and repeats count: two parking-brake toggles in one
    // update differ from one. An empty list asserts that no key was sent.
    std::vector<KeyEvent> keys;
    std::uint8_t expected_forced, expected_frozen;
};

class PressureLoss : public testing::TestBed, public ::testing::WithParamInterface<EffectsCase> {};

TEST_P(PressureLoss, OneUpdate) {
    const EffectsCase& c = GetParam();
    Hyd& h = g_state.hyd;
    h.green_pressure = c.p.green;
    h.blue_pressure = c.p.blue;
    h.red_pressure = c.p.red;
    // yellow1 goes to the left pump and yellow2 to the right. One of them at 1900 is enough to
    // keep the flight controls free with green and blue at 0.
    h.yellow_pump_pressure = pair(c.p.yellow1, c.p.yellow2);
    h.parking_brake_forced = c.forced;
    h.controls_frozen = c.frozen;
    // A single call on marks set by hand. Behaviour that spans updates is therefore split over
    // cases, each starting from the marks the one before it would leave.
    apply_pressure_loss_effects(h, c.host);
    EXPECT_EQ(host().take_keys(), c.keys);
    EXPECT_EQ(h.parking_brake_forced, c.expected_forced);
    EXPECT_EQ(h.controls_frozen, c.expected_frozen);
}

constexpr Pressures kAllUp{};
constexpr Pressures kGreenGone{.green = 0};
// Red at 900 is short of the 950 at which it counts as present; the nose-wheel cases try 949 and
// 950. With red lost as well as green, the parking brake and nose-wheel effects come into play.
constexpr Pressures kGreenAndRedGone{.green = 0, .red = 900};
// Red stays at 2500 here, which keeps parking-brake and nose-wheel keys out of the flight-control
// cases. Yellow is already 0 by default.
constexpr Pressures kAllGone{.green = 0, .blue = 0};

constexpr PressureLossHost flying(double airbrake, double airspeed) {
    return {.airbrake = airbrake, .airspeed = airspeed, .on_ground = 0.0};
}
// Rolling on the ground with the parking brake off.
constexpr PressureLossHost rolling(double airspeed) { return {.airspeed = airspeed, .on_ground = 1.0}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Spoilers, PressureLoss,
    ::testing::Values(
        EffectsCase{"AllPressuresUpNothingHappens", kAllUp, 0, 0, flying(8000, 200), {}, 0, 0},
        EffectsCase{"AtSpeedTheyBlowBackTo7000", kGreenGone, 0, 0, flying(5000, 200), {kSpoilersTo7000}, 0, 0},
        EffectsCase{"AtSpeedAQuarterOutTheyStay", kGreenGone, 0, 0, flying(3500, 200), {}, 0, 0},
        EffectsCase{"SlowPartOutTheyGoFullyOut", kGreenGone, 0, 0, flying(8000, 40), {kAirbrakesExtend}, 0, 0},
        EffectsCase{"SlowFullyOutTheyAreLeft", kGreenGone, 0, 0, flying(16383, 40), {}, 0, 0},
        EffectsCase{"BarelyOutTheyRetract", kGreenGone, 0, 0, flying(1000, 200), {kAirbrakesRetract}, 0, 0},
        EffectsCase{"GreenAt1750CountsAsLost", {.green = 1750}, 0, 0, flying(1000, 200), {kAirbrakesRetract}, 0, 0},
        EffectsCase{"GreenAt1751Works", {.green = 1751}, 0, 0, flying(1000, 200), {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// On the landing run, parking brake set, rudder deflected.
constexpr PressureLossHost landing_run(double airspeed) {
    // A nonzero rudder is needed for the nose-wheel key. The brake is already set in the host, so
    // no parking-brake toggle joins the expected keys.
    return {.parking_brake = 1, .airspeed = airspeed, .on_ground = 1.0, .rudder = 100};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NoseWheel, PressureLoss,
    ::testing::Values(
        EffectsCase{"CentredOnTheLandingRunWithoutRed", kGreenAndRedGone, 1, 0,
                    {.parking_brake = 1, .airspeed = 40, .on_ground = 1.0, .rudder = 100}, {kNoseWheel}, 1, 0},
        EffectsCase{"LeftAloneWithRed", kGreenGone, 0, 0, {.airspeed = 40, .on_ground = 1.0, .rudder = 100}, {}, 0, 0},
        EffectsCase{"LeftAloneAbove60Knots", kGreenAndRedGone, 1, 0,
                    {.parking_brake = 1, .airspeed = 61, .on_ground = 1.0, .rudder = 100}, {}, 1, 0},
        EffectsCase{"LeftAloneBelow10Knots", kGreenAndRedGone, 1, 0,
                    {.parking_brake = 1, .airspeed = 9, .on_ground = 1.0, .rudder = 100}, {}, 1, 0},
        // The speed band is closed at both ends: 10 and 60 knots are in it.
        EffectsCase{"JustBelow10Knots", kGreenAndRedGone, 1, 0, landing_run(9.999), {}, 1, 0},
        EffectsCase{"At10Knots", kGreenAndRedGone, 1, 0, landing_run(10), {kNoseWheel}, 1, 0},
        EffectsCase{"At60Knots", kGreenAndRedGone, 1, 0, landing_run(60), {kNoseWheel}, 1, 0},
        EffectsCase{"JustAbove60Knots", kGreenAndRedGone, 1, 0, landing_run(60.001), {}, 1, 0},
        EffectsCase{"RudderCentredAt10Knots", kGreenAndRedGone, 1, 0,
                    {.parking_brake = 1, .airspeed = 10, .on_ground = 1.0, .rudder = 0}, {}, 1, 0},
        EffectsCase{"InFlightAt60Knots", kGreenAndRedGone, 1, 0,
                    {.parking_brake = 1, .airspeed = 60, .on_ground = 0.0, .rudder = 100}, {}, 1, 0},
        EffectsCase{"RedAt950CountsAsPresent", {.green = 0, .red = 950}, 0, 0,
                    {.parking_brake = 1, .airspeed = 60, .on_ground = 1.0, .rudder = 100}, {}, 0, 0},
        EffectsCase{"RedAt949CountsAsLost", {.green = 0, .red = 949}, 1, 0, landing_run(10), {kNoseWheel}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ParkingBrake, PressureLoss,
    ::testing::Values(
        EffectsCase{"SetWhenRedGoesToo", kGreenAndRedGone, 0, 0, rolling(0), {kParkingBrake}, 1, 0},
        EffectsCase{"NotToggledWhenTheHostHasItSet", kGreenAndRedGone, 0, 0, {.parking_brake = 1, .on_ground = 1.0},
                    {}, 0, 0},
        EffectsCase{"ForcedBrakeHeldByThePedals", kGreenAndRedGone, 1, 0,
                    {.parking_brake = 1, .brake_pedal = 6000, .on_ground = 1.0}, {kParkingBrake}, 2, 0},
        EffectsCase{"RedBackReleasesIt", kGreenGone, 2, 0, {.parking_brake = 1, .on_ground = 1.0}, {kParkingBrake}, 0, 0},
        // The host still reads set in this update, so a second toggle follows at once; the
        // next update's toggle leaves it released.
        EffectsCase{"GreenBackReleasesIt", kAllUp, 1, 0, {.parking_brake = 1, .on_ground = 1.0},
                    {kParkingBrake, kParkingBrake}, 0, 0},
        EffectsCase{"GreenUpKeepsItOffWhileThePedalsAreLight", kAllUp, 0, 0,
                    {.parking_brake = 1, .brake_pedal = 100, .on_ground = 1.0}, {kParkingBrake}, 0, 0},
        EffectsCase{"GreenUpWithThePedalsHeldLeavesIt", kAllUp, 0, 0,
                    {.parking_brake = 1, .brake_pedal = 6000, .on_ground = 1.0}, {}, 0, 0},
        EffectsCase{"NaNHostValuesToggleNothing", kGreenAndRedGone, 0, 0,
                    {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FlightControls, PressureLoss,
    ::testing::Values(
        EffectsCase{"HeldAtNeutralInFlightEveryUpdate", kAllGone, 0, 0, flying(0, 200),
                    {kAilerons, kRudder, kElevator}, 0, 1},
        EffectsCase{"OnTheGroundCentredOnlyWhereDeflected", kAllGone, 0, 0,
                    {.parking_brake = 1, .on_ground = 1.0, .aileron = 100}, {kAilerons}, 0, 1},
        EffectsCase{"OnTheGroundTheElevatorToo", kAllGone, 0, 0,
                    {.parking_brake = 1, .on_ground = 1.0, .aileron = -5, .elevator = 3}, {kAilerons, kElevator}, 0, 1},
        EffectsCase{"BlueAbove1750KeepsThemFree", {.green = 0, .blue = 1751}, 0, 1, flying(0, 200), {}, 0, 0},
        EffectsCase{"BlueAt1750DoesNot", {.green = 0, .blue = 1750}, 0, 0, flying(0, 200),
                    {kAilerons, kRudder, kElevator}, 0, 1},
        EffectsCase{"OneYellowPumpAt1900KeepsThemFree", {.green = 0, .blue = 0, .yellow2 = 1900}, 0, 1,
                    flying(0, 200), {}, 0, 0},
        EffectsCase{"GreenBackFreesThem", {.green = 2500, .blue = 0}, 0, 1, flying(0, 200), {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class StartIconEffects : public testing::TestBed {};

// Covers the link from the placed window to the effects, which the cases above bypass by calling
// the function directly.
TEST_F(StartIconEffects, TheStartIconRunsTheEffectsOnEveryFrame) {
    place("toggle_pan_start");
    host().frame(2);  // in flight, as loaded, with no pressure anywhere
    // Two frames give the three keys twice, so the mark set in the first frame does not stop the
    // second from sending them again. Taking the keys also empties the record; the last check
    // relies on that.
    EXPECT_EQ(host().take_keys(),
              (std::vector<KeyEvent>{kAilerons, kRudder, kElevator, kAilerons, kRudder, kElevator}));
    EXPECT_EQ(g_state.hyd.controls_frozen, 1);
    host().close(1);
    host().frame();
    EXPECT_TRUE(host().take_keys().empty()) << "its window closed, nothing runs";
}

}  // namespace
}  // namespace acpx
