// The cockpit lighting's rules, case by case: the knobs, the mode sequence and its power,
// the host's panel lights, and the host's lights shed with the generators' bus.
#include "panels/lighting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- The knobs ------------------------------------------------------------------------

TEST(LightKnobs, OnSelectsTheLightsAndOffStartsSwitchingThemOffFromAnyMode) {
    // Covers each mode from 0 to kLightsOn. The mode is set again before the second knob call
    // because the first has overwritten it. The cast to int makes a failure print a number, as a
    // std::uint8_t would print as a character.
    for (std::uint8_t mode = 0; mode <= kLightsOn; ++mode) {
        Panel p;
        p.lighting_mode = mode;
        turn_lights_on(p);
        EXPECT_EQ(p.light_knob, 0);
        EXPECT_EQ(p.lighting_mode, kLightsSelected) << "from mode " << int{mode};
        p.lighting_mode = mode;
        turn_lights_off(p);
        EXPECT_EQ(p.light_knob, 180);
        EXPECT_EQ(p.lighting_mode, kLightsGoingOff) << "from mode " << int{mode};
    }
}

// A default Panel must already agree with itself: the knob at 180, where turn_lights_off leaves
// it, and the mode at rest, so the first update has nothing to switch.
TEST(LightKnobs, AtLoadTheLightsAreOff) {
    const Panel p;
    EXPECT_EQ(p.light_knob, 180);
    EXPECT_EQ(p.lighting_mode, kLightsOff);
    EXPECT_EQ(p.night_lighting, 0);
}

// ---- The power of the night lighting ----------------------------------------------------

struct SupplyCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must be unique within its table.
    const char* name;
    std::uint8_t pp42, dc_bus;
    bool supplied;
};

// The instantiated suite is registered as Cases/LightingSupply, so the plain TEST further down can
// use the same name without mixing fixtures.
class LightingSupply : public ::testing::TestWithParam<SupplyCase> {};

// The four rows are the whole truth table of an OR: either source is enough, and only the loss of
// both takes the supply away.
TEST_P(LightingSupply, ThePp42PanelOrTheEssentialDcSupply) {
    const SupplyCase& c = GetParam();
    Elec e;
    e.pp4_powered[Side::right] = c.pp42;
    e.dc_bus_powered = c.dc_bus;
    EXPECT_EQ(lighting_supplied(e), c.supplied);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightingSupply,
                         ::testing::Values(SupplyCase{"neither", 0, 0, false}, SupplyCase{"pp42_alone", 1, 0, true},
                                           SupplyCase{"essential_dc_alone", 0, 1, true},
                                           SupplyCase{"both", 1, 1, true}),
                         [](const auto& info) { return info.param.name; });

// Only the right side of pp4_powered counts. A supply rule that accepted either side would pass
// the table above and fail here.
TEST(LightingSupply, ThePp41PanelDoesNotLightIt) {
    Elec e;
    e.pp4_powered[Side::left] = 1;
    EXPECT_FALSE(lighting_supplied(e));
}

// ---- The mode sequence ----------------------------------------------------------------

struct ModeCase {
    // One update of the sequence: the mode and supply going in, then the mode, the lighting and
    // the number of clock window toggles coming out.
    const char* name;
    std::uint8_t mode;
    bool supplied;
    std::uint8_t mode_after;
    bool lit;
    int clock_window_toggles;
};

class LightingModes : public ::testing::TestWithParam<ModeCase> {};

// step_lighting both changes the panel and returns a step, and the two must agree: step.lit is
// compared with the same expectation as the panel's night_lighting.
TEST_P(LightingModes, OneUpdate) {
    const ModeCase& c = GetParam();
    Panel p;
    p.lighting_mode = c.mode;
    p.night_lighting = c.lit ? 0 : 1;  // the update writes it either way
    const LightingStep step = step_lighting(p, c.supplied);
    EXPECT_EQ(p.lighting_mode, c.mode_after);
    EXPECT_EQ(step.lit, c.lit);
    EXPECT_EQ(p.night_lighting, c.lit ? 1 : 0);
    EXPECT_EQ(step.clock_window_toggles, c.clock_window_toggles);
}

// The toggles count the stages passed in one update. Selected goes through switching to on, which
// is 2; starting from switching leaves 1, and a mode already at rest gives 0. Losing power runs
// the same way back, from on to selected, again 2. Switching off does not depend on the supply.
INSTANTIATE_TEST_SUITE_P(Cases, LightingModes,
                         ::testing::Values(
                             // Powered: on selected comes on within one update; off stays off.
                             ModeCase{"selected_powered_comes_on", kLightsSelected, true, kLightsOn, true, 2},
                             ModeCase{"switching_powered_comes_on", kLightsSwitching, true, kLightsOn, true, 1},
                             ModeCase{"on_powered_stays_on", kLightsOn, true, kLightsOn, true, 0},
                             ModeCase{"off_powered_stays_off", kLightsOff, true, kLightsOff, false, 0},
                             ModeCase{"going_off_powered_goes_off", kLightsGoingOff, true, kLightsOff, false, 2},
                             ModeCase{"going_off2_powered_goes_off", kLightsGoingOff2, true, kLightsOff, false, 1},
                             // Without power: lights that were on wait for it; off is reached all the same.
                             ModeCase{"on_unpowered_waits", kLightsOn, false, kLightsSelected, false, 2},
                             ModeCase{"switching_unpowered_waits", kLightsSwitching, false, kLightsSelected, false, 1},
                             ModeCase{"selected_unpowered_keeps_waiting", kLightsSelected, false, kLightsSelected,
                                      false, 0},
                             ModeCase{"off_unpowered_stays_off", kLightsOff, false, kLightsOff, false, 0},
                             ModeCase{"going_off_unpowered_goes_off", kLightsGoingOff, false, kLightsOff, false, 2},
                             ModeCase{"going_off2_unpowered_goes_off", kLightsGoingOff2, false, kLightsOff, false, 1},
                             // A mode beyond the sequence is lit while powered and left where it is.
                             ModeCase{"beyond_powered_lit_unchanged", 6, true, 6, true, 0},
                             ModeCase{"beyond_unpowered_dark_unchanged", 6, false, 6, false, 0}),
                         [](const auto& info) { return info.param.name; });

// The cockpit's own sequence: on, power lost and regained, off, and off again.
TEST(LightingModes, PowerLostAndRegainedRelightsWithoutTouchingAKnob) {
    // One panel is carried through the whole test, so each check rests on the calls before it.
    // Going dark for want of power returns the mode to kLightsSelected and not to kLightsOff; that
    // is how the request survives until the supply is back.
    Panel p;
    turn_lights_on(p);
    step_lighting(p, false);
    EXPECT_EQ(p.lighting_mode, kLightsSelected) << "on selected with no power waits";
    step_lighting(p, true);
    EXPECT_EQ(p.lighting_mode, kLightsOn);
    step_lighting(p, false);
    EXPECT_EQ(p.lighting_mode, kLightsSelected);
    EXPECT_EQ(p.night_lighting, 0);
    step_lighting(p, true);
    EXPECT_EQ(p.lighting_mode, kLightsOn);
    EXPECT_EQ(p.night_lighting, 1);
    // The knob was turned once, at the start; the updates change the mode and the lighting but
    // leave the knob alone.
    EXPECT_EQ(p.light_knob, kLightKnobOn);
    turn_lights_off(p);
    EXPECT_EQ(step_lighting(p, true).clock_window_toggles, 2);
    EXPECT_EQ(p.lighting_mode, kLightsOff);
    // Turning the knob off again puts the mode back to going off, even from off. The next update
    // therefore passes both stages and gives 2 toggles, where an update resting at kLightsOff
    // gives 0.
    turn_lights_off(p);
    EXPECT_EQ(step_lighting(p, true).clock_window_toggles, 2) << "off again redraws the clock all the same";
    EXPECT_EQ(p.lighting_mode, kLightsOff);
}

// ---- The host's panel lights ----------------------------------------------------------

struct PanelLightsCase {
    // The event is the one key event expected for the host, with 0 meaning that nothing is to be
    // sent.
    const char* name;
    std::uint8_t mode, ac_main2, dc_bus;
    double host_panel_lights;
    std::uint32_t event;
};

class HostPanelLights : public ::testing::TestWithParam<PanelLightsCase> {};

// The function is given the host's present state and answers with the correction, if one is
// needed. The supply here is the right AC main bus or the DC bus, not the pp4 panel that
// lighting_supplied looks at.
TEST_P(HostPanelLights, FollowTheLighting) {
    const PanelLightsCase& c = GetParam();
    Panel p;
    p.lighting_mode = c.mode;
    Elec e;
    e.ac_main_powered[Side::right] = c.ac_main2;
    e.dc_bus_powered = c.dc_bus;
    EXPECT_EQ(host_panel_lights_event(p, e, c.host_panel_lights), c.event);
}

constexpr std::uint32_t kOn = KEY_HOST_PANEL_LIGHTS_ON, kOff = KEY_HOST_PANEL_LIGHTS_OFF;

// Both comparisons with the host's value are exact. On is sent only for a value equal to 0, which
// -0.0 is and 0.5 and NaN are not. Off is sent only for exactly 1, so 0.9999999999999999 and
// infinity are left alone. A value that is neither 0 nor 1 thus causes no event in either
// direction. Selected counts as wanting the lights just as on does.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostPanelLights,
    ::testing::Values(PanelLightsCase{"on_on_dc_host_off_turned_on", kLightsOn, 0, 1, 0.0, kOn},
                      PanelLightsCase{"on_on_ac_main2_host_off_turned_on", kLightsOn, 1, 0, 0.0, kOn},
                      PanelLightsCase{"selected_on_dc_host_off_turned_on", kLightsSelected, 0, 1, 0.0, kOn},
                      PanelLightsCase{"on_on_dc_host_on_left_alone", kLightsOn, 0, 1, 1.0, 0},
                      PanelLightsCase{"on_on_dc_host_minus_zero_turned_on", kLightsOn, 0, 1, -0.0, kOn},
                      PanelLightsCase{"on_on_dc_host_half_left_alone", kLightsOn, 0, 1, 0.5, 0},
                      PanelLightsCase{"on_on_dc_host_nan_left_alone", kLightsOn, 0, 1, kNaN, 0},
                      PanelLightsCase{"on_unpowered_host_on_turned_off", kLightsOn, 0, 0, 1.0, kOff},
                      PanelLightsCase{"selected_unpowered_host_on_turned_off", kLightsSelected, 0, 0, 1.0, kOff},
                      PanelLightsCase{"on_unpowered_host_off_left_alone", kLightsOn, 0, 0, 0.0, 0},
                      PanelLightsCase{"off_powered_host_on_turned_off", kLightsOff, 1, 1, 1.0, kOff},
                      PanelLightsCase{"going_off_host_on_turned_off", kLightsGoingOff2, 1, 1, 1.0, kOff},
                      PanelLightsCase{"off_host_off_left_alone", kLightsOff, 1, 1, 0.0, 0},
                      PanelLightsCase{"off_host_nearly_on_left_alone", kLightsOff, 1, 1, 0.9999999999999999, 0},
                      PanelLightsCase{"off_host_infinite_left_alone", kLightsOff, 1, 1, kInf, 0}),
    [](const auto& info) { return info.param.name; });

// ---- Load shedding --------------------------------------------------------------------

struct SheddingCase {
    // The host readings and the expected events share one order: 622, 620, cabin. An event of 0
    // marks a light that needs no command.
    const char* name;
    std::uint8_t gen_bus;
    SheddableLights host;
    std::array<std::uint32_t, 3> events;
};

class LoadShedding : public ::testing::TestWithParam<SheddingCase> {};

// Compares the whole array, so an event in the wrong slot fails as well as a missing one.
TEST_P(LoadShedding, TogglesOffTheLightsStillOn) {
    const SheddingCase& c = GetParam();
    Elec e;
    e.gen_bus_powered = c.gen_bus;
    EXPECT_EQ(shed_lights(e, c.host), c.events);
}

constexpr std::uint32_t k622 = KEY_HOST_LIGHT_622_TOGGLE, k620 = KEY_HOST_LIGHT_620_TOGGLE,
                        kCabin = KEY_HOST_CABIN_LIGHT_TOGGLE;

// The events are toggles, so one sent for a light that is already off would switch it on. That is
// why a light is shed only when its reading is exactly 1: NaN, infinity and 1.0000000000000002,
// the next double above 1, send nothing. Each light is judged by itself, as the rows with a single
// light on show. With the bus live nothing is shed, whatever is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadShedding,
    ::testing::Values(SheddingCase{"bus_dead_all_on_all_toggled", 0, {1, 1, 1}, {k622, k620, kCabin}},
                      SheddingCase{"bus_dead_all_off_none", 0, {0, 0, 0}, {0, 0, 0}},
                      SheddingCase{"bus_dead_cabin_alone", 0, {0, 0, 1}, {0, 0, kCabin}},
                      SheddingCase{"bus_dead_622_alone", 0, {1, 0, 0}, {k622, 0, 0}},
                      SheddingCase{"bus_dead_620_alone", 0, {0, 1, 0}, {0, k620, 0}},
                      SheddingCase{
                          "bus_dead_not_exactly_on_left_alone", 0, {kNaN, kInf, 1.0000000000000002}, {0, 0, 0}},
                      SheddingCase{"bus_live_all_on_none", 1, {1, 1, 1}, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
