// The emergency lever panel, case by case: each lever area from each state, with RED up
// or gone, and the key events it sends; the flap follow-up's bands and handle windows.
#include "systems/hydraulics/emergency_levers.h"

#include <string>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// Runs the lever handlers and the flap follow-up against tables of cases. A lever case writes a
// starting position and a red pressure into the global state, calls one handler, then compares
// both the levers and the keys sent, since a lever may move without sending anything. The
// follow-up is tested as two separate functions: flaps_follow_up says whether it is active, and
// flap_follow_up_event picks the step from the flap angle and the handle. Neither of these needs
// the test bed.
constexpr KeyEvent kGearDown{0x10220, 0}, kFlapsUp{0x1003B, 0}, kFlapsDown{0x10043, 0};
// Bare numbers rather than KeyEvent, because flap_follow_up_event returns only an event number,
// with 0 for no event.
constexpr std::uint32_t kIncrement = 0x100DE, kDecrement = 0x100DF;

// Holds the three lever fields of Hyd so they are compared as a whole: a handler that disturbs a
// lever it should leave alone fails its case.
struct Levers {
    // All zero is the stowed panel. The gear lever and the bypass are 1 when pulled; the flap
    // lever is 0 at hold, 1 at retraction and 2 at extension.
    std::uint8_t gear = 0, flaps = 0, armed = 0;
    friend bool operator==(const Levers&, const Levers&) = default;
};

struct LeverCase {
    const char* name;
    // One click is one call through this pointer. A second click is written as a case starting
    // from the state the first one left, as GearPulledAgainSendsNothing does from kGearPulled.
    void (*area)(Hyd&);
    Levers before;
    // Decides whether a key goes out, not whether the lever moves. For the gear the limit is
    // exclusive: 951 sends the key, 950 does not.
    std::uint16_t red;
    Levers after;
    // The whole list is compared, so an extra event fails as well as a missing one, and an empty
    // list demands that nothing was sent.
    std::vector<KeyEvent> keys;
};

// TestBed is the fixture base here, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base. GoogleTest needs its leading :: because plain testing means
// the project's own namespace.
class EmergencyLevers : public testing::TestBed, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(EmergencyLevers, OneClick) {
    const LeverCase& c = GetParam();
    Hyd& h = g_state.hyd;
    h.emergency_gear_lever = c.before.gear;
    h.emergency_flaps_lever = c.before.flaps;
    h.emergency_flaps_armed = c.before.armed;
    h.red_pressure = c.red;
    c.area(h);
    EXPECT_EQ((Levers{h.emergency_gear_lever, h.emergency_flaps_lever, h.emergency_flaps_armed}), c.after);
    EXPECT_EQ(host().take_keys(), c.keys);
}

constexpr Levers kStowed{}, kGearPulled{.gear = 1}, kArmed{.armed = 1};
// The flap lever leaves hold only with the bypass pulled, so both states have armed set. Releasing
// the bypass later does not move the lever back, and going from one direction to the other has to
// pass through hold.
constexpr Levers kRetracting{.flaps = 1, .armed = 1}, kExtending{.flaps = 2, .armed = 1};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, EmergencyLevers,
    ::testing::Values(
        LeverCase{"GearPulledWithRedSendsGearDown", pull_emergency_gear, kStowed, 951, kGearPulled, {kGearDown}},
        LeverCase{"GearPulledWithRedAt950SendsNothing", pull_emergency_gear, kStowed, 950, kGearPulled, {}},
        LeverCase{"GearPulledAgainSendsNothing", pull_emergency_gear, kGearPulled, 2500, kGearPulled, {}},
        LeverCase{"GearBackToNeutral", emergency_gear_to_neutral, kGearPulled, 2500, kStowed, {}},
        LeverCase{"BypassPulled", toggle_flaps_bypass, kStowed, 2500, kArmed, {}},
        LeverCase{"BypassBackToNormal", toggle_flaps_bypass, kArmed, 2500, kStowed, {}},
        LeverCase{"BypassAtAStrayValueIsPulled", toggle_flaps_bypass, Levers{.armed = 7}, 2500, kArmed, {}},
        LeverCase{"BypassReleasedLeavesTheLever", toggle_flaps_bypass, kExtending, 2500, Levers{.flaps = 2}, {}},
        LeverCase{"RetractionNeedsTheBypass", emergency_flaps_to_retraction, kStowed, 2500, kStowed, {}},
        LeverCase{"RetractionWithTheBypass", emergency_flaps_to_retraction, kArmed, 2500, kRetracting, {kFlapsUp}},
        LeverCase{"RetractionWithRedGoneMovesOnlyTheLever", emergency_flaps_to_retraction, kArmed, 900, kRetracting, {}},
        LeverCase{"RetractionOnlyFromHold", emergency_flaps_to_retraction, kExtending, 2500, kExtending, {}},
        LeverCase{"ExtensionWithTheBypass", emergency_flaps_to_extension, kArmed, 2500, kExtending, {kFlapsDown}},
        LeverCase{"ExtensionNeedsTheBypass", emergency_flaps_to_extension, kStowed, 2500, kStowed, {}},
        LeverCase{"ExtensionOnlyFromHold", emergency_flaps_to_extension, kRetracting, 2500, kRetracting, {}},
        LeverCase{"HandleAreaPullsTheBypass", emergency_flaps_handle, kStowed, 2500, kArmed, {}},
        LeverCase{"HandleAreaWithTheBypassPulledIsHold", emergency_flaps_handle, kRetracting, 2500, kArmed, {}},
        LeverCase{"HoldDoesNotReleaseTheBypass", emergency_flaps_handle, kArmed, 2500, kArmed, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Flap follow-up ---------------------------------------------------------------------------

struct FollowUpCase {
    const char* name;
    // The angle selects a band and the handle is then checked against that band's windows. The
    // same handle value can therefore step either way: 6553 gives a decrement at 6 degrees and an
    // increment at 15.
    double angle, handle;
    std::uint32_t event;
};

class FlapFollowUp : public ::testing::TestWithParam<FollowUpCase> {};

// Band edges differ: 5 belongs to a band, while 10, 20, 32 and 45 match none and give 0. Negative
// angles and NaN on either input give 0 as well.
TEST_P(FlapFollowUp, OneUpdate) {
    EXPECT_EQ(flap_follow_up_event(GetParam().angle, GetParam().handle), GetParam().event);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FlapFollowUp,
    ::testing::Values(
        FollowUpCase{"UpWithTheHandleOutStepsItBack", 0, 1820, kDecrement},
        FollowUpCase{"UpWithTheHandleUpDoesNothing", 2.9, 0, 0},
        FollowUpCase{"ThreeDegreesStepsTowardsTheFirstDetent", 3, 0, kIncrement},
        FollowUpCase{"AtTheFirstDetentNothing", 4, 1821, 0},
        FollowUpCase{"AboveFiveBackToTheFirstDetent", 6, 6553, kDecrement},
        FollowUpCase{"FiveItselfTowardsTheSecondDetent", 5, 1820, kIncrement},
        FollowUpCase{"EightTowardsTheSecondDetent", 8, 1820, kIncrement},
        FollowUpCase{"AtTheSecondDetentNothing", 9, 6554, 0},
        FollowUpCase{"TenItselfMatchesNoBand", 10, 0, 0},
        FollowUpCase{"AboveTenBackToTheSecondDetent", 12, 9830, kDecrement},
        FollowUpCase{"FifteenTowardsTheThirdDetent", 15, 6553, kIncrement},
        FollowUpCase{"TwentyItselfMatchesNoBand", 20, 0, 0},
        FollowUpCase{"AboveTwentyBackToTheThirdDetent", 25, 13107, kDecrement},
        FollowUpCase{"TwentySixTowardsTheFourthDetent", 26, 9831, kIncrement},
        FollowUpCase{"ThirtyTwoItselfMatchesNoBand", 32, 0, 0},
        FollowUpCase{"AboveThirtyTwoBackToTheFourthDetent", 35, 16384, kDecrement},
        FollowUpCase{"ThirtyNineTowardsFullExtension", 39, 13108, kIncrement},
        FollowUpCase{"FullyExtendedNothing", 44, 16384, 0},
        FollowUpCase{"FortyFiveMatchesNoBand", 45, 0, 0},
        FollowUpCase{"NegativeAnglesMatchNoBand", -1, 16384, 0},
        FollowUpCase{"AngleThatIsNoNumberMatchesNoBand", kNaN, 0, 0},
        FollowUpCase{"HandleThatIsNoNumberSendsNothing", 25, kNaN, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct FollowsCase {
    const char* name;
    std::uint8_t lever, armed;
    std::uint16_t green;
    bool follows;
};

// Differs by one letter from FlapFollowUp above: this suite covers when the follow-up runs, that
// one which event it picks.
class FlapsFollowUp : public ::testing::TestWithParam<FollowsCase> {};

TEST_P(FlapsFollowUp, When) {
    const FollowsCase& c = GetParam();
    Hyd h;
    h.emergency_flaps_lever = c.lever;
    h.emergency_flaps_armed = c.armed;
    h.green_pressure = c.green;
    // Following needs the flap lever at hold, plus either green below 1750 or the bypass pulled.
    // An operated lever wins over both, so lever 1 gives false even with green at 0.
    EXPECT_EQ(flaps_follow_up(h), c.follows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FlapsFollowUp,
                         ::testing::Values(FollowsCase{"GreenUpAndTheBypassNormal", 0, 0, 1750, false},
                                           FollowsCase{"GreenBelow1750", 0, 0, 1749, true},
                                           FollowsCase{"BypassPulled", 0, 1, 2500, true},
                                           FollowsCase{"FlapLeverOperated", 1, 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace acpx
