// tarvek lights_nac_k1, lights_taxi_k1, lights_beacon_k1, lights_nav_k1, lights_land_k1:
// the exterior light switches of the overhead panel. Each switch keeps its own position
// and, on every update, brings the host's light into agreement with it while its supply
// is live: the nacelle lights on PP.31 (with their lamp), the taxi lights on the stand-by
// bus, the beacon on PP.41, the navigation lights on the DC bus (their flashing position
// alternating them with a second host light on PP.42), the landing lights on PP.42 once
// extended.
// Display state: the navigation lights' flasher. Owns: airframe.nacelle_lights_switch,
// taxi_lights_switch, beacon_switch, nav_lights_switch, landing_light_switch_travel,
// landing_lights_switch, landing_lights_extended.
// Reads: elec.pp31_powered, standby_bus_powered, pp41_powered, pp42_powered, dc_bus_powered.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "sound/player.h"
#include "systems/airframe/exterior_lights.h"

namespace acpx {

namespace {

// The lever pictures every light switch shares: 12 x 21 up and down, 12 x 15 middle.
constexpr std::uint32_t kLeverUp = 18048;
constexpr std::uint32_t kLeverMiddle = 18176;
constexpr std::uint32_t kLeverDown = 18192;

// The host's light follows the switch: one toggle event when they disagree.
template <std::uint32_t Event>
void follow(std::uint8_t light_switch, bool supply_live, double host_light) {
    if (light_toggle_needed(light_switch, supply_live, host_light)) send_key_event(Event);
}

// ---- tarvek lights_nac_k1: the nacelle lights with their lamp -------------------------

enum Nacelle : std::size_t { kNacUp = 1, kNacDown, kNacLamp };

// Face 118 x 92, lamp 16 x 16.
constinit ElementTree nac_tree{chain(face(18000, {0, 0}, img::face),              //
                                     icon(kNacUp, kLeverUp, {72, 26}, img::day),  //
                                     icon(kNacDown, kLeverDown, {72, 42}, hidden(img::day)),
                                     icon(kNacLamp, 368, {72, 65}, hidden(img::night)))};

constinit auto nac_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({57, 14, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Airframe::nacelle_lights_switch, 1>),
             area({57, 44, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Airframe::nacelle_lights_switch, 0>));

// By the switch's value: off (0) down, on (1) up.
constexpr std::array<decltype(nac_tree)::Index, 2> kNacLever = {kNacDown, kNacUp};

void nac_update() {
    const std::uint8_t sw = g_state.airframe.nacelle_lights_switch;
    const bool live = g_state.elec.pp31_powered == 1;
    show_switch(nac_tree, sw, kNacLever);
    nac_tree.show(kNacLamp, sw == 1 && live);
    follow<kNacelleLightsToggle>(sw, live, token<621>());
}

// ---- tarvek lights_taxi_k1: two switches on the one taxi light state -----------------

enum Taxi : std::size_t { kTaxiUp1 = 1, kTaxiDown1, kTaxiUp2, kTaxiDown2 };

// Face 101 x 84.
constinit ElementTree taxi_tree{chain(face(18032, {0, 0}, img::face),                //
                                      icon(kTaxiUp1, kLeverUp, {27, 26}, img::day),  //
                                      icon(kTaxiDown1, kLeverDown, {27, 42}, hidden(img::day)),
                                      icon(kTaxiUp2, kLeverUp, {70, 26}, img::day),
                                      icon(kTaxiDown2, kLeverDown, {70, 42}, hidden(img::day)))};

constinit auto taxi_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({10, 15, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Airframe::taxi_lights_switch, 1>),
             area({10, 45, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Airframe::taxi_lights_switch, 0>),
             area({55, 15, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Airframe::taxi_lights_switch, 1>),
             area({55, 45, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Airframe::taxi_lights_switch, 0>));

constexpr std::array<decltype(taxi_tree)::Index, 2> kTaxiLever1 = {kTaxiDown1, kTaxiUp1};
constexpr std::array<decltype(taxi_tree)::Index, 2> kTaxiLever2 = {kTaxiDown2, kTaxiUp2};

void taxi_update() {
    const std::uint8_t sw = g_state.airframe.taxi_lights_switch;
    show_switch(taxi_tree, sw, kTaxiLever1);
    show_switch(taxi_tree, sw, kTaxiLever2);
    follow<kTaxiLightsToggle>(sw, g_state.elec.standby_bus_powered == 1, token<369>());
}

// ---- tarvek lights_beacon_k1 -------------------------------------------------------

enum Beacon : std::size_t { kBeaconUp = 1, kBeaconDown };

// Face 135 x 75.
constinit ElementTree beacon_tree{chain(face(17968, {0, 0}, img::face),                 //
                                        icon(kBeaconUp, kLeverUp, {90, 28}, img::day),  //
                                        icon(kBeaconDown, kLeverDown, {90, 45}, hidden(img::day)))};

constinit auto beacon_areas = areas_of(
    parent({0, 0, 0, 0}), area({74, 15, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, switch_to<&Airframe::beacon_switch, 1>),
    area({74, 45, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Airframe::beacon_switch, 0>));

constexpr std::array<decltype(beacon_tree)::Index, 2> kBeaconLever = {kBeaconDown, kBeaconUp};

void beacon_update() {
    const std::uint8_t sw = g_state.airframe.beacon_switch;
    show_switch(beacon_tree, sw, kBeaconLever);
    follow<kBeaconToggle>(sw, g_state.elec.pp4_powered[kPp41] == 1, token<368>());
}

// ---- tarvek lights_nav_k1: off, steady and flashing -----------------------------------

NavFlasher flasher;

enum Nav : std::size_t { kNavUp = 1, kNavMiddle, kNavDown };

// Face 113 x 85.
constinit ElementTree nav_tree{chain(face(18016, {0, 0}, img::face),                              //
                                     icon(kNavUp, kLeverUp, {68, 20}, hidden(img::day)),          //
                                     icon(kNavMiddle, kLeverMiddle, {68, 30}, hidden(img::day)),  //
                                     icon(kNavDown, kLeverDown, {68, 37}, hidden(img::day)))};

constinit auto nav_areas = areas_of(
    parent({0, 0, 0, 0}), area({52, 2, 45, 25}, CURSOR_HAND, CLICK_LEFT, switch_to<&Airframe::nav_lights_switch, 2>),
    area({52, 27, 45, 25}, CURSOR_DOWNARROW, CLICK_LEFT, switch_to<&Airframe::nav_lights_switch, 0>),
    area({52, 52, 45, 25}, CURSOR_HAND, CLICK_LEFT, switch_to<&Airframe::nav_lights_switch, 1>));

// Off (0) in the middle, steady (1) down, flashing (2) up.
constexpr std::array<decltype(nav_tree)::Index, 3> kNavLever = {kNavMiddle, kNavDown, kNavUp};

void nav_update() {
    const SystemsState& s = g_state;
    show_switch(nav_tree, s.airframe.nav_lights_switch, kNavLever);
    const LightEvents out = nav_lights_step(flasher, s.airframe, s.elec, token<619>(), token<11>(), current_tick());
    for (std::size_t i = 0; i < out.count; ++i) send_key_event(out.events[i]);
}

// ---- tarvek lights_land_k1: extend/retract switches over the lights switches ----------

enum Landing : std::size_t {
    kTravelUpLeft = 1,
    kTravelMiddleLeft,
    kTravelDownLeft,
    kTravelUpRight,
    kTravelMiddleRight,
    kTravelDownRight,
    kLightsOnLeft,
    kLightsOffLeft,
    kLightsOnRight,
    kLightsOffRight
};

// Face 101 x 168; the two columns are ganged.
constinit ElementTree land_tree{chain(
    face(17984, {0, 0}, img::face), icon(kTravelUpLeft, kLeverUp, {27, 36}, hidden(img::day)),
    icon(kTravelMiddleLeft, kLeverMiddle, {27, 47}, img::day),
    icon(kTravelDownLeft, kLeverDown, {27, 53}, hidden(img::day)),
    icon(kTravelUpRight, kLeverUp, {70, 36}, hidden(img::day)),
    icon(kTravelMiddleRight, kLeverMiddle, {70, 47}, img::day),
    icon(kTravelDownRight, kLeverDown, {70, 53}, hidden(img::day)), icon(kLightsOnLeft, kLeverUp, {27, 103}, img::day),
    icon(kLightsOffLeft, kLeverDown, {27, 120}, hidden(img::day)), icon(kLightsOnRight, kLeverUp, {70, 103}, img::day),
    icon(kLightsOffRight, kLeverDown, {70, 120}, hidden(img::day)))};

constexpr std::int8_t kExtend = 100;
constexpr std::int8_t kRetract = -100;

// The extend/retract switch pushed to `Travel`; the lights switch set with it where the
// area does so. A click that changes nothing does nothing.
template <std::int8_t Travel, int Lights = -1>
void push_travel() {
    Airframe& a = g_state.airframe;
    if (!move_switch(a.landing_light_switch_travel, Travel)) return;
    if constexpr (Lights >= 0) a.landing_lights_switch = static_cast<std::uint8_t>(Lights);
}
// The lights switch set to `Lights`, pushing the extend/retract switch with it.
template <std::uint8_t Lights, std::int8_t Travel>
void set_lights() {
    Airframe& a = g_state.airframe;
    if (!move_switch(a.landing_lights_switch, Lights)) return;
    a.landing_light_switch_travel = Travel;
}

// The left extend area only extends; the right one switches the lights on as well.
constinit auto land_areas =
    areas_of(parent({0, 0, 0, 0}), area({10, 15, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, on_click<push_travel<kExtend>>),
             area({55, 15, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, on_click<push_travel<kExtend, 1>>),
             area({10, 40, 45, 30}, CURSOR_HAND, CLICK_LEFT, on_click<push_travel<0>>),
             area({55, 40, 45, 30}, CURSOR_HAND, CLICK_LEFT, on_click<push_travel<0>>),
             area({10, 65, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<push_travel<kRetract, 0>>),
             area({55, 65, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<push_travel<kRetract, 0>>),
             area({10, 90, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, on_click<set_lights<1, kExtend>>),
             area({55, 90, 45, 30}, CURSOR_UPARROW, CLICK_LEFT, on_click<set_lights<1, kExtend>>),
             area({10, 120, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<set_lights<0, kRetract>>),
             area({55, 120, 45, 30}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<set_lights<0, kRetract>>));

using LandIndex = decltype(land_tree)::Index;
// The extend/retract switch by its travel: retracting, middle, extending.
constexpr std::array<LandIndex, 3> kTravelLeft = {kTravelDownLeft, kTravelMiddleLeft, kTravelUpLeft};
constexpr std::array<LandIndex, 3> kTravelRight = {kTravelDownRight, kTravelMiddleRight, kTravelUpRight};
constexpr std::array<LandIndex, 2> kLightsLeft = {kLightsOffLeft, kLightsOnLeft};
constexpr std::array<LandIndex, 2> kLightsRight = {kLightsOffRight, kLightsOnRight};

void land_update() {
    Airframe& a = g_state.airframe;
    if (const std::uint32_t event = landing_lights_step(a, g_state.elec, token<14>())) send_key_event(event);
    const std::size_t travel = a.landing_light_switch_travel < 0 ? 0 : a.landing_light_switch_travel == 0 ? 1 : 2;
    show_switch(land_tree, travel, kTravelLeft);
    show_switch(land_tree, travel, kTravelRight);
    const std::size_t lights = a.landing_lights_switch == 1 ? 1 : 0;
    show_switch(land_tree, lights, kLightsLeft);
    show_switch(land_tree, lights, kLightsRight);
}

}  // namespace

GAUGEHDR gauge_lights_nac_k1 =
    gauge_header("tarvek lights_nac_k1", nac_tree.element_list(), 118, nac_areas.data(), on_pre_update<nac_update>);
GAUGEHDR gauge_lights_taxi_k1 =
    gauge_header("tarvek lights_taxi_k1", taxi_tree.element_list(), 101, taxi_areas.data(), on_pre_update<taxi_update>);
GAUGEHDR gauge_lights_beacon_k1 = gauge_header("tarvek lights_beacon_k1", beacon_tree.element_list(), 135,
                                               beacon_areas.data(), on_pre_update<beacon_update>);
GAUGEHDR gauge_lights_nav_k1 =
    gauge_header("tarvek lights_nav_k1", nav_tree.element_list(), 113, nav_areas.data(), on_pre_update<nav_update>);
GAUGEHDR gauge_lights_land_k1 =
    gauge_header("tarvek lights_land_k1", land_tree.element_list(), 101, land_areas.data(), on_pre_update<land_update>);

}  // namespace acpx
