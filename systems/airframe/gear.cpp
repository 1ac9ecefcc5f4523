// tarvek gear_lev_k1, gearind_k1, engstart_test_k1: the landing gear lever with the
// gear's hydraulics and the gear warning horn, the gear indicator, and the horn's silence
// and test buttons. The host moves the gear; the lever commands it with the host's gear
// events only above 1750 psi GREEN and follows the host's handle while GREEN (or the
// ground) holds it; without GREEN the emergency extension runs on RED, or the gear
// settles to its nearest end.
// Owns: airframe.gear_lever, gear_hyd_lost, gear_horn_condition, gear_horn_silenced,
// gear_horn_test; writes panel.gear_doors_cycle when the indicator opens its window.
// Reads: hyd.green_pressure, red_pressure, emergency_gear_lever; elec.dc_bus_powered,
// ac_main1_powered; fltinst.ralt_dh_alert; warn.overspeed; airframe.nav_lights_switch;
// panel.night_lighting.
#include "systems/airframe/gear.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "sound/player.h"

namespace acpx {

namespace {

// A leg counts as down and locked for the horn from here.
constexpr double kLegDownForHorn = 16300;

bool any_leg_below(const GearLegs& legs, double position) {
    for (double leg : legs)
        if (leg < position) return true;
    return false;
}

// Settling to the nearest end without hydraulic control: a gear near up goes up, a
// left main gear near down goes down.
std::uint32_t settle_to_nearest_end(const GearLegs& legs) {
    // The two cases cannot both apply, since the left main gear cannot be under 5000 and over
    // 15000 at once. From 5000 to 15000 nothing is sent, and a left main gear fully down at 16383
    // needs no event. At 16000 it gets kGearDown.
    std::uint32_t event = 0;
    if (legs[kNoseGear] > 0 && legs[kLeftMain] < 5000) event = kGearUp;
    if (legs[kLeftMain] > 15000 && legs[kLeftMain] < 16383) event = kGearDown;
    return event;
}

}  // namespace

bool gear_commandable(const Hyd& hyd) { return hyd.green_pressure > 1750; }

// The lever goes to the target whatever the pressure; only the event depends on it, and neutral
// sends none. While GREEN or the ground holds the lever, the next update_gear_hydraulics sets it
// again from the host, so a clicked position stays by itself only in the air without GREEN.
GearLeverMove gear_lever_click(GearLever target, const Hyd& hyd) {
    std::uint32_t event = 0;
    if (gear_commandable(hyd)) {
        if (target == kGearLeverUp) event = kGearUp;
        if (target == kGearLeverDown) event = kGearDown;
    }
    return {target, event};
}

// The cases are tried in order of precedence: GREEN or the ground, then the emergency extension on
// RED, then settling without hydraulics. Each leaves gear_hyd_lost for gear_indicator, which
// blanks the upper and transit lamps on it. The caller must keep `largest` between calls, as the
// extension compares each new position with it.
std::uint32_t update_gear_hydraulics(Airframe& airframe, const Hyd& hyd, double handle, const GearLegs& legs,
                                     bool on_ground, std::uint32_t& largest) {
    if (gear_commandable(hyd) || on_ground) {
        airframe.gear_hyd_lost = 0;
        // With the handle up, the lever shows up while the legs travel and goes to neutral once
        // their positions add up to exactly 0.
        if (handle > 0)
            airframe.gear_lever = kGearLeverDown;
        else if (legs[kLeftMain] + legs[kNoseGear] + legs[kRightMain] == 0)
            airframe.gear_lever = kGearLeverNeutral;
        else
            airframe.gear_lever = kGearLeverUp;
        return 0;
    }
    if (hyd.red_pressure > 950 && hyd.emergency_gear_lever == 1) {
        const double left = legs[kLeftMain];
        const std::uint32_t position = to_int<std::uint32_t>(left);
        if (left > 0 && left < kLegDownForHorn) {
            airframe.gear_hyd_lost = 0;
            // A rise only moves the mark; a fall sends kGearDown and lowers the mark, so that the
            // next fall is measured from there. With the mark at 8000, a position of 9000 raises
            // it and sends nothing; 8990 on the next update sets it to 8990 and sends the event. A
            // mark left high by an earlier extension makes the first lower position send the event
            // at once.
            if (largest < position) largest = position;
            if (position < largest) {
                largest = position;
                return kGearDown;
            }
        } else if (left >= kLegDownForHorn) {
            // From 16300 the extension is over and the flag returns to 1, so only the down lamps
            // can light. A left main gear at exactly 0 meets neither branch and keeps the flag it
            // had.
            airframe.gear_hyd_lost = 1;
        }
        return 0;
    }
    airframe.gear_hyd_lost = 1;
    return settle_to_nearest_end(legs);
}

// The silence lasts only as long as the condition: bringing the flaps back to 20 or getting all
// the legs to 16300 clears it, and the horn can sound for the next occurrence.
void update_gear_horn_condition(Airframe& airframe, double flaps, const GearLegs& legs) {
    if (flaps > 20 && any_leg_below(legs, kLegDownForHorn)) {
        airframe.gear_horn_condition = 1;
    } else {
        airframe.gear_horn_condition = 0;
        airframe.gear_horn_silenced = 0;
    }
}

bool gear_horn_sounding(const Airframe& airframe, const Warn& warn, bool dc_powered) {
    // The silence is tested before the causes, so it mutes all of them alike.
    if (!dc_powered || airframe.gear_horn_silenced == 1) return false;
    return airframe.gear_horn_condition == 1 || warn.overspeed == 1 || airframe.gear_horn_test == 1;
}

void gear_horn_silence(Airframe& airframe, const Warn& warn) {
    // A press during an overspeed changes nothing, and neither does the silencing part of the test
    // button's second press.
    if (warn.overspeed == 0) airframe.gear_horn_silenced = 1;
}

// The presses alternate: the first starts the test, the second ends it and also silences the horn,
// so that a gear condition present at that moment does not keep it sounding. The test flag
// outlasts a loss of DC power.
void gear_horn_test_press(Airframe& airframe, const Warn& warn, bool dc_powered) {
    if (!dc_powered) return;
    if (airframe.gear_horn_test == 0) {
        airframe.gear_horn_test = 1;
        return;
    }
    airframe.gear_horn_test = 0;
    gear_horn_silence(airframe, warn);
}

// The down lamps need only DC power, so they still work after hydraulic control is lost. With
// control, a leg at 8000 lights its transit lamp, and at 11700 its down lamp takes over. The horn
// has its own limit: a leg at 12000 lights its down lamp but still counts as not locked for the
// horn.
GearIndicator gear_indicator(const GearLegs& legs, bool dc_powered, bool hyd_lost) {
    GearIndicator lamps{};
    const bool controlled = dc_powered && !hyd_lost;
    lamps.upper[0] = controlled && legs[kLeftMain] > 500;
    lamps.upper[1] = controlled && legs[kNoseGear] > 500;
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        lamps.transit[leg] = controlled && legs[leg] > 4500 && legs[leg] < 11700;
        lamps.down[leg] = dc_powered && legs[leg] >= 11700;
    }
    return lamps;
}

// Both bands leave out the ends of travel, so a gear at rest opens nothing: 500 and 15500 open the
// window, 0 and 16383 do not.
bool gear_window_opens(double left_main) {
    return (left_main > 0 && left_main < 1000) || (left_main > 15000 && left_main < 16000);
}

// The limit of 19.9 admits a reading just short of 20 degrees, such as 19.95, where the horn
// condition needs more than 20.
bool dh_repeater_lit(double flaps, const Fltinst& fltinst, const Elec& elec) {
    return flaps >= 19.9 && fltinst.ralt_dh_alert == 1 && elec.ac_main_powered[Side::left] == 1;
}

namespace {

// The order left main, nose, right main must match kTransitLamps and kDownLamps, which are indexed
// with the same leg number.
GearLegs host_gear_legs() { return {token<333>(), token<332>(), token<334>()}; }

// ---- tarvek gear_lev_k1: the gear lever, the gear's hydraulics and the horn -------------

enum Lever : std::size_t { kNeutralDay = 1, kUpDay, kNeutralNight, kUpNight };

// The background carries the lever down.
constinit ElementTree lever_tree{
    chain(face(14720, {0, 0}, img::plate),  //
          icon(kNeutralDay, 16384, {3, 174}, img::day), icon(kUpDay, 16416, {1, 0}, hidden(img::day)),
          icon(kNeutralNight, 16400, {3, 174}, hidden(img::night)), icon(kUpNight, 16432, {1, 0}, hidden(img::night)))};

// The furthest the left main gear has come during an emergency extension.
std::uint32_t largest_emergency_position = 0;

template <GearLever Target>
void move_lever() {
    const GearLeverMove move = gear_lever_click(Target, g_state.hyd);
    g_state.airframe.gear_lever = move.lever;
    if (move.event != 0) send_key_event(move.event);
}

constinit auto lever_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 0, 45, 126}, CURSOR_UPARROW, CLICK_LEFT, on_click<move_lever<kGearLeverUp>>),
    area({0, 126, 45, 62}, CURSOR_HAND, CLICK_LEFT, on_click<move_lever<kGearLeverNeutral>>),
    area({0, 188, 45, 61}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<move_lever<kGearLeverDown>>));

// Neutral and up; the lever down shows neither (a position beyond the table).
constexpr std::array<DayNight<decltype(lever_tree)::Index>, 2> kLeverPictures = {
    {{kNeutralDay, kNeutralNight}, {kUpDay, kUpNight}}};

void reset_lever() { largest_emergency_position = 0; }

void lever_update() {
    Airframe& airframe = g_state.airframe;
    const GearLegs legs = host_gear_legs();
    const std::uint32_t event = update_gear_hydraulics(airframe, g_state.hyd, token<331>(), legs,
                                                       is_exactly_one(on_ground()), largest_emergency_position);
    if (event != 0) send_key_event(event);

    const std::size_t shown = airframe.gear_lever == kGearLeverUp        ? 1
                              : airframe.gear_lever == kGearLeverNeutral ? 0
                                                                         : 2;
    show_switch(lever_tree, shown, night_lighting(), kLeverPictures);

    // Refreshed before the sound is decided, since it may clear the silence. The silence and test
    // buttons only change flags, so their effect is heard from here at the next update.
    update_gear_horn_condition(airframe, flap_angle(), legs);
    if (gear_horn_sounding(airframe, g_state.warn, g_state.elec.dc_bus_powered == 1))
        play_looping(SoundId::klaxon_gear);
    else
        stop(SoundId::klaxon_gear);
}

// ---- tarvek gearind_k1: the gear indicator ------------------------------------------------

enum Indicator : std::size_t {
    kNightFace = 1,
    kUpperDim1,
    kUpperDim2,
    kUpperDimUnused,
    kTransitLeft,
    kTransitNose,
    kTransitRight,
    kDownDimLeft,
    kDownDimNose,
    kDownDimRight,
    kUpperBright1,
    kUpperBright2,
    kUpperBrightUnused,
    kDownBrightLeft,
    kDownBrightNose,
    kDownBrightRight,
    kDhRepeater,
};

constinit ElementTree indicator_tree{chain(
    face(20752, {0, 0}, img::day),  //
    icon(kNightFace, 20768, {0, 0}, hidden(img::night)), icon(kUpperDim1, 29712, {141, 27}, hidden(img::night)),
    icon(kUpperDim2, 29712, {171, 27}, hidden(img::night)), icon(kUpperDimUnused, 29712, {171, 27}, hidden(img::night)),
    icon(kTransitLeft, 512, {5, 59}, hidden(img::night)), icon(kTransitNose, 512, {36, 59}, hidden(img::night)),
    icon(kTransitRight, 512, {67, 59}, hidden(img::night)), icon(kDownDimLeft, 20816, {4, 27}, hidden(img::night)),
    icon(kDownDimNose, 20816, {36, 27}, hidden(img::night)), icon(kDownDimRight, 20816, {67, 27}, hidden(img::night)),
    icon(kUpperBright1, 368, {141, 27}, hidden(img::night)), icon(kUpperBright2, 368, {171, 27}, hidden(img::night)),
    icon(kUpperBrightUnused, 368, {171, 27}, hidden(img::night)),
    icon(kDownBrightLeft, 384, {4, 27}, hidden(img::night)), icon(kDownBrightNose, 384, {36, 27}, hidden(img::night)),
    icon(kDownBrightRight, 384, {67, 27}, hidden(img::night)),
    icon(kDhRepeater, 30560, {101, 16}, hidden(img::night)))};

constinit auto indicator_areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43825));

using IndicatorLamp = DayNight<Indicator>;  // bright, dim
constexpr std::array<IndicatorLamp, 2> kUpperLamps = {{{kUpperBright1, kUpperDim1}, {kUpperBright2, kUpperDim2}}};
constexpr std::array<IndicatorLamp, 3> kDownLamps = {
    {{kDownBrightLeft, kDownDimLeft}, {kDownBrightNose, kDownDimNose}, {kDownBrightRight, kDownDimRight}}};
constexpr std::array<Indicator, 3> kTransitLamps = {kTransitLeft, kTransitNose, kTransitRight};

void indicator_update() {
    show_night_images(indicator_tree, {kNightFace});
    const GearLegs legs = host_gear_legs();
    const GearIndicator lamps =
        gear_indicator(legs, g_state.elec.dc_bus_powered == 1, g_state.airframe.gear_hyd_lost == 1);
    // Any switch position but off dims the lamps, steady (1) and flashing (2) alike.
    const bool dim = g_state.airframe.nav_lights_switch != 0;
    for (std::size_t i = 0; i < kUpperLamps.size(); ++i) show_lamp(indicator_tree, lamps.upper[i], dim, kUpperLamps[i]);
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        indicator_tree.show(kTransitLamps[leg], lamps.transit[leg]);
        show_lamp(indicator_tree, lamps.down[leg], dim, kDownLamps[leg]);
    }
    // This holds at each update within a band, so the event and the 2 are repeated until the left
    // main gear leaves it.
    if (gear_window_opens(legs[kLeftMain])) {
        send_key_event(KEY_PANEL_WINDOW_OPEN, kGearWindow);
        g_state.panel.gear_doors_cycle = 2;
    }
    indicator_tree.show(kDhRepeater, dh_repeater_lit(flap_angle(), g_state.fltinst, g_state.elec));
}

// ---- tarvek engstart_test_k1: the horn's silence and test buttons --------------------------

constinit ElementTree buttons_tree{face(17936, {0, 0}, img::plate)};

void silence() { gear_horn_silence(g_state.airframe, g_state.warn); }
void test() { gear_horn_test_press(g_state.airframe, g_state.warn, g_state.elec.dc_bus_powered == 1); }

constinit auto buttons_areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 32, 32}, CURSOR_HAND, CLICK_LEFT, on_click<silence>),
             area({34, 0, 32, 32}, CURSOR_HAND, CLICK_LEFT, on_click<test>));

}  // namespace

GAUGEHDR gauge_gear_lev_k1 = gauge_header("tarvek gear_lev_k1", lever_tree.element_list(), 45, lever_areas.data(),
                                          on_install_and_pre_update<reset_lever, lever_update>);
GAUGEHDR gauge_gearind_k1 = gauge_header("tarvek gearind_k1", indicator_tree.element_list(), 186,
                                         indicator_areas.data(), on_pre_update<indicator_update>);
GAUGEHDR gauge_engstart_test_k1 =
    gauge_header("tarvek engstart_test_k1", buttons_tree.element_list(), 66, buttons_areas.data(), nullptr);

}  // namespace acpx
