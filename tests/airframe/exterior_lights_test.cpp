// The exterior lights' rules, case by case: each light switch against its supply and the
// host's light, the navigation lights in each position, the flasher over the host's
// ticks, and the landing lights' extension and lights.
#include "systems/airframe/exterior_lights.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// Copies only the first count entries, since what lies after them in the events array was not
// sent. The order is kept, so comparing the result with a list also checks the order of sending.
std::vector<std::uint32_t> sent(const LightEvents& out) {
    return {out.events.begin(), out.events.begin() + static_cast<std::ptrdiff_t>(out.count)};
}

// ---- A light the host toggles --------------------------------------------------------

struct ToggleCase {
    const char* name;
    std::uint8_t light_switch;
    // Whether the light's supply is live. The light should burn only with the switch at 1 and this
    // true.
    bool supply;
    double host;
    bool toggle;
};

class LightToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(LightToggle, EventOnlyWhenTheHostDisagrees) {
    const ToggleCase& c = GetParam();
    EXPECT_EQ(light_toggle_needed(c.light_switch, c.supply, c.host), c.toggle);
}

// The event is a toggle, so sending it to a host that already agrees would undo the right state.
// It is due only when the host reads exactly the opposite of what is wanted: 0.0 for a light that
// should burn, 1.0 for one that should not. A reading of 0.5, infinity or not-a-number is neither,
// so nothing is sent. Switch value 7 counts as off, so a lit host is put out.
INSTANTIATE_TEST_SUITE_P(Cases, LightToggle,
                         ::testing::Values(ToggleCase{"on_powered_host_dark_lights", 1, true, 0.0, true},
                                           ToggleCase{"on_powered_host_lit_agrees", 1, true, 1.0, false},
                                           ToggleCase{"on_unpowered_host_lit_puts_out", 1, false, 1.0, true},
                                           ToggleCase{"on_unpowered_host_dark_agrees", 1, false, 0.0, false},
                                           ToggleCase{"off_host_lit_from_outside_puts_out", 0, true, 1.0, true},
                                           ToggleCase{"off_host_dark_agrees", 0, true, 0.0, false},
                                           ToggleCase{"off_unpowered_host_lit_puts_out", 0, false, 1.0, true},
                                           ToggleCase{"other_switch_value_counts_as_off", 7, true, 1.0, true},
                                           ToggleCase{"host_neither_lit_nor_dark_on", 1, true, 0.5, false},
                                           ToggleCase{"host_neither_lit_nor_dark_off", 0, true, 0.5, false},
                                           ToggleCase{"host_not_a_number", 1, true, kNaN, false},
                                           ToggleCase{"host_infinite", 0, true, kInf, false}),
                         [](const auto& info) { return info.param.name; });

// ---- Navigation lights outside the flashing cycle --------------------------------------

struct NavCase {
    const char* name;
    // 0 is off, 1 is steady and 2 is flashing.
    std::uint8_t nav_switch;
    bool dc, pp42;
    // The host's readings for the navigation lights and for the second light that the flasher
    // alternates with them.
    double nav, second;
    // The order matters too, as the lists are compared element by element.
    std::vector<std::uint32_t> sent;
};

class NavLights : public ::testing::TestWithParam<NavCase> {};

TEST_P(NavLights, HostLightsFollowTheSwitch) {
    const NavCase& c = GetParam();
    Airframe a;
    Elec e;
    a.nav_lights_switch = c.nav_switch;
    e.dc_bus_powered = c.dc ? 1 : 0;
    e.pp4_powered[kPp42] = c.pp42 ? 1 : 0;
    NavFlasher f;
    f.running = 1;  // a flasher left running stops in every case of this table
    // The tick is the same in all cases, because nothing here should depend on time.
    const LightEvents out = nav_lights_step(f, a, e, c.nav, c.second, 500);
    EXPECT_EQ(sent(out), c.sent);
    // Holds even with the switch at 2, because those cases lack either the DC bus or PP42, and
    // flashing needs both.
    EXPECT_EQ(f.running, 0);
}

// The order of the two events depends on the cause: switching off puts out the second light first,
// while losing the DC bus puts out the navigation lights first. Flashing without PP42 falls back
// to steady, so a dark host gets the toggle and the second light is put out. The second light has
// separate on and off events, but it too is left alone when the host already agrees or reads
// not-a-number.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavLights,
    ::testing::Values(
        NavCase{"steady_lights_dark_host", 1, true, true, 0.0, 0.0, {kNavLightsToggle}},
        NavCase{"steady_puts_out_the_second_light", 1, true, true, 1.0, 1.0, {kSecondLightOff}},
        NavCase{"steady_host_agrees", 1, true, true, 1.0, 0.0, {}},
        NavCase{"off_puts_out_both_second_first", 0, true, true, 1.0, 1.0, {kSecondLightOff, kNavLightsToggle}},
        NavCase{"off_host_agrees", 0, true, true, 0.0, 0.0, {}},
        NavCase{"no_dc_puts_out_both_nav_first", 1, false, true, 1.0, 1.0, {kNavLightsToggle, kSecondLightOff}},
        NavCase{"no_dc_flashing_too", 2, false, true, 1.0, 0.0, {kNavLightsToggle}},
        NavCase{"flashing_without_pp42_burns_steady", 2, true, false, 0.0, 1.0, {kNavLightsToggle, kSecondLightOff}},
        NavCase{"host_not_a_number_sends_nothing", 1, true, true, kNaN, kNaN, {}}),
    [](const auto& info) { return info.param.name; });

// ---- The flasher over ticks --------------------------------------------------------------

// One update of the flashing cycle: the tick, and the host's lights as they stand after
// the events sent before.
struct Step {
    // Count at which this update runs. Steps may skip or repeat ticks.
    std::uint32_t tick;
    std::vector<std::uint32_t> sent;
};
struct FlashCase {
    const char* name;
    std::vector<Step> steps;
};

class Flasher : public ::testing::TestWithParam<FlashCase> {};

// One flasher and one pair of simulated host lights live through all the steps of a case, so each
// expected list depends on the steps before it. Steps can't be reordered or removed on their own.
TEST_P(Flasher, AlternatesOverTicks) {
    Airframe a;
    Elec e;
    a.nav_lights_switch = 2;
    e.dc_bus_powered = 1;
    e.pp4_powered[kPp42] = 1;
    NavFlasher f;
    double nav = 1.0, second = 0.0;  // the navigation lights burning steadily before
    for (const Step& s : GetParam().steps) {
        const LightEvents out = nav_lights_step(f, a, e, nav, second, s.tick);
        EXPECT_EQ(sent(out), s.sent) << "at tick " << s.tick;
        // The host carries the events out.
        for (const std::uint32_t ev : sent(out)) {
            // A toggle flips whatever the simulated host shows. A stray or missing one would
            // therefore leave the navigation lights in the wrong state for the next step, and not
            // just fail the comparison at this tick.
            if (ev == kNavLightsToggle) nav = nav == 1.0 ? 0.0 : 1.0;
            if (ev == kSecondLightOn) second = 1.0;
            if (ev == kSecondLightOff) second = 0.0;
        }
    }
}

// The order keeps one of the two lights burning throughout the change: the second light comes on
// before the navigation lights go out.
const std::vector<std::uint32_t> kToSecond = {kSecondLightOn, kNavLightsToggle};
// The way back follows the same rule, with the navigation lights lit before the second light is
// put out.
const std::vector<std::uint32_t> kToNav = {kNavLightsToggle, kSecondLightOff};

// The times fit a cycle counted from the switch to the second light: the navigation lights return
// 30 ticks later, and the next cycle starts after 60. A late return does not move the end of the
// cycle. In missed_ticks_still_switch_over, the cycle starting at 1061 returns at 1092, one tick
// late, yet the next starts at 1121, which is 1061 plus 60 and only 29 after the return. A late
// start does shift what follows: 5000 leads to 5030.
INSTANTIATE_TEST_SUITE_P(
    Cases, Flasher,
    ::testing::Values(FlashCase{"every_tick_from_1000",
                                {{1000, kToSecond},
                                 {1001, {}},
                                 {1029, {}},
                                 {1030, kToNav},
                                 {1031, {}},
                                 {1059, {}},
                                 {1060, kToSecond},
                                 {1089, {}},
                                 {1090, kToNav},
                                 {1120, kToSecond}}},
                      // Fewer updates than ticks (a slow frame rate, a closed window): each switch-over
                      // comes at the first update once its tick has passed, and the cycle goes on.
                      FlashCase{"missed_ticks_still_switch_over",
                                {{1000, kToSecond},
                                 {1029, {}},
                                 {1031, kToNav},
                                 {1045, {}},
                                 {1061, kToSecond},
                                 {1090, {}},
                                 {1092, kToNav},
                                 {1121, kToSecond}}},
                      FlashCase{"window_closed_a_long_time",
                                {{1000, kToSecond}, {1030, kToNav}, {5000, kToSecond}, {5029, {}}, {5030, kToNav}}},
                      FlashCase{
                          "more_updates_than_ticks_change_nothing",
                          {{1000, kToSecond}, {1000, {}}, {1030, kToNav}, {1030, {}}, {1060, kToSecond}, {1060, {}}}},
                      // The tick counter went back: the flasher stops and starts again afresh.
                      FlashCase{"tick_counter_went_back",
                                {{1000, kToSecond}, {1030, kToNav}, {200, {}}, {201, kToSecond}, {231, kToNav}}},
                      FlashCase{"near_the_top_of_the_counter",
                                {{4294967200u, kToSecond}, {4294967230u, kToNav}, {4294967260u, kToSecond}}}),
    [](const auto& info) { return info.param.name; });

// ---- Landing lights ---------------------------------------------------------------------

struct LandingCase {
    const char* name;
    // Signed travel left before the switch is back in its middle position: positive after a click
    // to extend, negative after one to retract. One step brings it 2 nearer to 0.
    std::int8_t travel;
    std::uint8_t lights, extended;
    bool pp42;
    double host;
    std::int8_t travel_after;
    std::uint8_t extended_after;
    // The single event returned by the step, with 0 for none.
    std::uint32_t sent;
};

class LandingLights : public ::testing::TestWithParam<LandingCase> {};

TEST_P(LandingLights, ExtendedBeforeTheyLight) {
    const LandingCase& c = GetParam();
    Airframe a;
    Elec e;
    a.landing_light_switch_travel = c.travel;
    a.landing_lights_switch = c.lights;
    a.landing_lights_extended = c.extended;
    e.pp4_powered[kPp42] = c.pp42 ? 1 : 0;
    // This call changes the airframe, so it has to come before the two checks of its fields.
    EXPECT_EQ(landing_lights_step(a, e, c.host), c.sent);
    EXPECT_EQ(a.landing_light_switch_travel, c.travel_after);
    EXPECT_EQ(a.landing_lights_extended, c.extended_after);
}

// The lights burn only with the switch at 1, PP42 live and the lights extended, judged after this
// step's movement: travel 100 extends them and lights them in one call. A retract click puts them
// out even though the switch still reads 1. Without PP42 they keep their extension but go dark.
// Travel stops at 0 without overshooting, so 1 and -1 both end at 0, and a travel of 1 that ends
// there no longer extends them.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandingLights,
    ::testing::Values(LandingCase{"switched_on_extends_and_lights", 100, 1, 0, true, 0.0, 98, 1, kLandingLightsOn},
                      LandingCase{"lit_and_agreeing", 0, 1, 1, true, 1.0, 0, 1, 0},
                      LandingCase{"on_without_pp42_no_extension", 100, 1, 0, false, 0.0, 98, 0, 0},
                      LandingCase{"pp42_lost_puts_them_out", 0, 1, 1, false, 1.0, 0, 1, kLandingLightsOff},
                      LandingCase{"on_but_retracted_stays_dark", 0, 1, 0, true, 0.0, 0, 0, 0},
                      LandingCase{"switched_off_retracts_and_puts_out", -100, 0, 1, true, 1.0, -98, 0,
                                  kLandingLightsOff},
                      LandingCase{"retract_without_pp42_stays_out", -100, 0, 1, false, 0.0, -98, 1, 0},
                      LandingCase{"retract_click_on_lit_lights", -100, 1, 1, true, 1.0, -98, 0, kLandingLightsOff},
                      LandingCase{"travel_one_returns_to_middle", 1, 0, 0, true, 0.0, 0, 0, 0},
                      LandingCase{"travel_minus_one_returns_to_middle", -1, 0, 0, true, 0.0, 0, 0, 0},
                      LandingCase{"travel_two_reaches_middle", 2, 0, 1, true, 0.0, 0, 1, 0},
                      LandingCase{"host_lit_from_outside_while_off", 0, 0, 0, true, 1.0, 0, 0, kLandingLightsOff},
                      LandingCase{"host_not_a_number", 0, 1, 1, true, kNaN, 0, 1, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
