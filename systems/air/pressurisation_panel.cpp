// tarvek pressu_cabinctrl_k1, pressu_vsi_k1, pressu_alti_k2, pressu_cabinxs_k1,
// pressu_light1_k1, pressu_light2_k1: the cabin pressurisation panel. The controller sets
// the wanted cabin altitude and rate; the rate indicator holds the rate logic and the
// differential-pressure limiter; the cabin altimeter integrates the cabin altitude and
// shows the differential; the low-pressure panel carries "CABIN LOW PRESS" and the ground
// depressurisation valve. The two strips are pictures only.
// Owns: air.cabin_alt_setting, cabin_rate_setting, cabin_rate, cabin_altitude,
// diff_pressure, cabin_pressurised, diff_limit_*, cabin_low_pressure(_chime),
// ground_depress_*.
// Reads: the air supply (air_supply_established), elec.dc_bus_powered,
// fltinst.vertical_speed, panel.night_lighting.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"
#include "systems/air/pressurisation.h"

namespace acpx {

namespace {

// The discs and the host's filtered pictures over the controller's face.
constexpr std::uint32_t kDisc = 0x4083;
constexpr std::uint32_t kPointer = 0x83;
constexpr std::uint32_t kNightPointer = hidden(0x87);

// A state value kept on its dial for the needle, the state itself untouched; not a number
// rests on the lower stop.
double on_dial(double value, double low, double high) {
    // Both comparisons below are false for a NaN, which would then pass unchanged to the needle,
    // so it is caught first.
    if (std::isnan(value)) return low;
    return value < low ? low : value > high ? high : value;
}

// Read afresh at each call. The rate indicator and the altimeter each take their own reading in
// their own update, so the two can differ if the host moves on between them.
CabinOutside cabin_outside() { return {.on_ground = on_ground(), .altitude = token<74>(), .door = token<868>()}; }

// ---- tarvek pressu_cabinctrl_k1: the pressure controller -----------------------------------

struct Controller {
    SecondDisc second_disc;
    // Also the input of the next update: disc_rotation returns it unchanged for settings above
    // 9000, which the knob can reach. At 9000 the discs stand at 9000 / 50 x 1.4372 = 258.696
    // degrees and stay there up to 10000.
    float rotation = 0;  // degrees, both discs
};
Controller controller;

// Numbered in the order of the chain below, with the face before number 1. A new element needs its
// place in both lists, or show() switches the wrong picture.
enum ControllerTree : std::size_t { kAltitudeDisc = 1, kAltSettingPointer, kSecondDisc, kRatePointer };

double FSAPI disc_angle(ELEMENT_SPRITE*) { return controller.rotation; }
double FSAPI no_offset(ELEMENT_SPRITE*) { return 0.0; }
double FSAPI alt_setting_needle(ELEMENT_NEEDLE*) { return g_state.air.cabin_alt_setting; }
double FSAPI rate_setting_needle(ELEMENT_NEEDLE*) { return g_state.air.cabin_rate_setting; }

// Points on the face paired with settings, covering exactly the knob's range from
// kCabinAltSettingLowest to kCabinAltSettingHighest. If those limits change, the table's ends must
// follow.
constexpr std::array<NONLINEARITY, 12> kAltSettingTable = {{
    {{79, 139}, -1000},
    {{70, 106}, 0},
    {{74, 73}, 1000},
    {{93, 42}, 2000},
    {{121, 21}, 3000},
    {{158, 13}, 4000},
    {{194, 20}, 5000},
    {{222, 42}, 6000},
    {{238, 66}, 7000},
    {{244, 96}, 8000},
    {{241, 122}, 9000},
    {{230, 146}, 10000},
}};
// The scale is uneven: 500 stands straight above the pivot, so the left half holds 9 steps of 50
// and the right half 30.
constexpr std::array<NONLINEARITY, 3> kRateSettingTable = {{{{22, 188}, 50}, {{43, 138}, 500}, {{63, 188}, 2000}}};

// Both discs take the same angle and no offset, so they always turn together; only bitmap,
// position, centre, scale and flags differ.
constexpr SpriteSpec disc_spec(std::uint32_t bitmap, PIXPOINT position, PIXPOINT centre, double scale,
                               std::uint32_t flags) {
    return SpriteSpec{.bitmap = bitmap,
                      .position = position,
                      .centre = centre,
                      .flags = flags,
                      .scale_x = scale,
                      .scale_y = scale,
                      .update_x = no_offset,
                      .update_y = no_offset,
                      .update_angle = disc_angle};
}

constinit ElementTree controller_tree{
    chain(face(22544, {0, 0}, img::face),
          sprite(kAltitudeDisc, disc_spec(22560, {128, 138}, {155, 100}, 1.4066, kDisc)),  // 16 to 39 thousand feet
          needle(kAltSettingPointer, NeedleSpec{.bitmap = 22528,
                                                .pivot = {155, 100},
                                                .centre = {39, 9},
                                                .flags = img::layer,
                                                .update = alt_setting_needle,
                                                .table = kAltSettingTable.data(),
                                                .table_size = kAltSettingTable.size()}),
          sprite(kSecondDisc, disc_spec(22592, {106, 138}, {155, 80}, 1.0, hidden(kDisc))),
          needle(kRatePointer, NeedleSpec{.bitmap = 22624,
                                          .pivot = {43, 167},
                                          .centre = {17, 7},
                                          .flags = img::layer,
                                          .update = rate_setting_needle,
                                          .table = kRateSettingTable.data(),
                                          .table_size = kRateSettingTable.size()}))};

// Only leaves a request; step_second_disc acts on it in the next update. If the disc is already
// shown, that update hides it and keeps the request, and the one after shows it again with a fresh
// 50 ticks.
void request_second_disc() { controller.second_disc.requested = true; }
// The disc is requested even when the setting is already at its end and does not move.
void alt_setting_down() {
    step_cabin_alt_setting(g_state.air, -1);
    request_second_disc();
}
void alt_setting_up() {
    step_cabin_alt_setting(g_state.air, +1);
    request_second_disc();
}
// The rate knob does not call up the second disc, whose rotation depends on the altitude setting
// alone.
void rate_setting_down() { step_cabin_rate_setting(g_state.air, -1); }
void rate_setting_up() { step_cabin_rate_setting(g_state.air, +1); }

// Each knob is split in two halves side by side, left for down and right for up, repeating while
// held. The middle area is a single click that shows the second disc without changing a setting.
constinit auto controller_areas = areas_of(
    parent({0, 0, 0, 0}), area({225, 131, 40, 73}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<alt_setting_down>),
    area({265, 131, 40, 73}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<alt_setting_up>),
    area({3, 131, 40, 73}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<rate_setting_down>),
    area({43, 131, 40, 73}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<rate_setting_up>),
    area({115, 118, 80, 80}, CURSOR_HAND, CLICK_LEFT, on_click<request_second_disc>));

// Clears only the disc's timing and rotation. The two settings live in g_state.air and are kept.
void controller_reset() { controller = Controller{}; }

void controller_update() {
    // Must come before show(), so that a request is visible in the same update. Shown at tick
    // 1000, the disc goes at the first update from tick 1050 on, unless clicked again.
    step_second_disc(controller.second_disc, current_tick());
    controller_tree.show(kSecondDisc, controller.second_disc.shown);
    controller.rotation = disc_rotation(g_state.air.cabin_alt_setting, controller.rotation);
}

// ---- tarvek pressu_vsi_k1: cabin rate of climb, the rate logic and the limiter ---------------

enum RateTree : std::size_t { kRateNeedle = 1, kRateNightFace, kRateNightNeedle };

double FSAPI cabin_rate_needle(ELEMENT_NEEDLE*) { return on_dial(g_state.air.cabin_rate, -2000, 2000); }

// The dial is a full circle: -2000 and 2000 share one point on the right, zero is on the left,
// climb runs over the top and descent round the bottom.
constexpr std::array<NONLINEARITY, 9> kRateTable = {{
    {{130, 66}, -2000},
    {{114, 99}, -1500},
    {{92, 118}, -1000},
    {{38, 112}, -500},
    {{10, 66}, 0},
    {{37, 18}, 500},
    {{92, 13}, 1000},
    {{115, 32}, 1500},
    {{130, 66}, 2000},
}};
constexpr NeedleGeometry kRateGeometry = geometry({69, 66}, {32, 9}, kRateTable);

constinit ElementTree rate_tree{
    chain(face(22896, {0, 0}, img::day),
          needle(kRateNeedle, dial_needle_spec(kRateGeometry, 22864, img::day, cabin_rate_needle)),
          icon(kRateNightFace, 22912, {0, 0}, hidden(img::night)),
          needle(kRateNightNeedle, dial_needle_spec(kRateGeometry, 22880, hidden(img::night), cabin_rate_needle)))};

void rate_update() {
    show_night_images(rate_tree, {kRateNightFace, kRateNightNeedle});
    // The limiter runs first because cabin_rate chooses by the mode it leaves. It judges the
    // differential from the altimeter's last update, which closes the loop: rate, cabin altitude,
    // differential, limiter.
    run_diff_limiter(g_state.air, current_tick());
    // With the mode at kDiffTooHigh and 500 ft/min set, an aircraft climbing at 1500 gives 1500,
    // at 300 gives 500, and at 2500 gives the 2000 limit.
    g_state.air.cabin_rate = cabin_rate(g_state.air, g_state.fltinst.vertical_speed, cabin_outside());
}

// ---- tarvek pressu_alti_k2: cabin altitude, aircraft altitude and differential ------------

struct Altimeter {
    float aircraft_altitude = 0;  // feet
    std::uint16_t diff = 0;       // psi x 1000
};
Altimeter altimeter;

enum AltimeterTree : std::size_t {
    kCabinPointer = 1,
    kFlightPointer,
    kDiffPointer,
    kAltNightFace,
    kCabinNightPointer,
    kFlightNightPointer,
    kDiffNightPointer
};

// A cabin below sea level is normal, as the setting goes down to -1000. The pointer then rests at
// 0 while the state keeps the negative altitude for the integration.
double FSAPI cabin_needle(ELEMENT_NEEDLE*) { return on_dial(g_state.air.cabin_altitude, 0, 50000); }
double FSAPI flight_needle(ELEMENT_NEEDLE*) { return on_dial(altimeter.aircraft_altitude, 0, 50000); }
// The dial ends at 10000, that is 10 psi, although the counter itself can hold up to 65535.
double FSAPI diff_needle(ELEMENT_NEEDLE*) { return on_dial(altimeter.diff, 0, 10000); }

constexpr std::array<NONLINEARITY, 9> kAltitudeTable = {{
    {{99, 10}, 0},
    {{175, 54}, 5000},
    {{174, 144}, 10000},
    {{130, 181}, 15000},
    {{67, 180}, 20000},
    {{33, 156}, 25000},
    {{14, 122}, 30000},
    {{29, 45}, 40000},
    {{50, 25}, 50000},
}};
constexpr std::array<NONLINEARITY, 3> kDiffTable = {{{{145, 84}, 0}, {{72, 139}, 5000}, {{86, 48}, 10000}}};
constexpr NeedleGeometry kAltitudeGeometry = geometry({99, 98}, {11, 11}, kAltitudeTable, TOKEN_NONE, 6);
constexpr NeedleGeometry kDiffGeometry = geometry({99, 98}, {11, 11}, kDiffTable);

// Day and night pointers share geometry and callbacks, so switching the lighting never moves a
// reading.
constinit ElementTree altimeter_tree{
    chain(face(22336, {0, 0}, img::day),
          needle(kCabinPointer, dial_needle_spec(kAltitudeGeometry, 22320, kPointer, cabin_needle)),
          needle(kFlightPointer, dial_needle_spec(kAltitudeGeometry, 22304, kPointer, flight_needle)),
          needle(kDiffPointer, dial_needle_spec(kDiffGeometry, 22288, kPointer, diff_needle)),
          icon(kAltNightFace, 22400, {0, 0}, hidden(img::night)),
          needle(kCabinNightPointer, dial_needle_spec(kAltitudeGeometry, 22384, kNightPointer, cabin_needle)),
          needle(kFlightNightPointer, dial_needle_spec(kAltitudeGeometry, 22368, kNightPointer, flight_needle)),
          needle(kDiffNightPointer, dial_needle_spec(kDiffGeometry, 22352, kNightPointer, diff_needle)))};

// Clears only the copies drawn by the pointers; the cabin altitude in g_state.air carries on.
void altimeter_reset() { altimeter = Altimeter{}; }

void altimeter_update() {
    show_night_images(altimeter_tree, {kAltNightFace, kCabinNightPointer, kFlightNightPointer, kDiffNightPointer});
    const CabinOutside outside = cabin_outside();
    altimeter.aircraft_altitude = to_float(outside.altitude);
    // Moves the cabin by the rate the rate indicator last stored, 0.5 ft an update at 500 ft/min,
    // then works out the differential. Aircraft at 30,000 ft and cabin at 5,000 ft give 25,000 x
    // 0.00031845 = 7.96 psi.
    integrate_cabin_altitude(g_state.air, g_state.elec, g_state.fltinst.vertical_speed, outside);
    // Has to follow the integration to show this update's differential. A negative one is shown as
    // 0 but stays negative in the state, where the limiter reads it.
    altimeter.diff = shown_diff_pressure(g_state.air.diff_pressure);
}

// ---- tarvek pressu_cabinxs_k1: "CABIN LOW PRESS" and the valve indicators -----------------

enum LowPressureTree : std::size_t { kLowPressureLight = 1, kDepressClosed, kDepressOpen, kManualClosed, kManualOpen };

// The closed and open pictures of each valve share one position, so at most one of a pair may be
// shown at a time.
constinit ElementTree low_pressure_tree{chain(face(22080, {0, 0}, img::face),
                                              icon(kLowPressureLight, 512, {129, 27}, hidden(img::night)),
                                              icon(kDepressClosed, 22032, {29, 146}, hidden(img::layer)),
                                              icon(kDepressOpen, 22016, {29, 146}, hidden(img::layer)),
                                              icon(kManualClosed, 22064, {221, 146}, hidden(img::layer)),
                                              icon(kManualOpen, 22048, {221, 146}, hidden(img::layer)))};

void low_pressure_update() {
    Air& air = g_state.air;
    const bool dc = g_state.elec.dc_bus_powered == 1;
    // While the valve travels its state is kValveMoving, which matches neither test, so both
    // indicators stay dark, as they do without DC. They show the state left by the previous
    // update, since the valve is run further down.
    low_pressure_tree.show(kDepressClosed, dc && air.ground_depress_valve == kValveClosed);
    low_pressure_tree.show(kDepressOpen, dc && air.ground_depress_valve == kValveOpen);
    low_pressure_tree.show(kManualClosed, dc);  // the manual control is never used
    low_pressure_tree.show(kManualOpen, false);
    // Losing DC, leaving the ground or advancing either throttle to 0.95 asks for closing. A
    // change during travel does not restart the 150 ticks: the running timer ends, and the valve
    // takes the position wanted at that moment.
    run_ground_depress_valve(
        air, ground_depress_opening(dc, on_ground(), engine_throttle(kEngine1), engine_throttle(kEngine2)),
        current_tick());
    // Has to be called in every update, lit or not, because it also stores the warning flag and
    // handles the chime request. A request is made only from 0, and a 2 returns to 0 once the
    // warning ends, which allows the next chime.
    low_pressure_tree.show(kLowPressureLight, run_cabin_low_pressure(air, dc));
}

// ---- tarvek pressu_light1_k1, pressu_light2_k1: the panel's light strips -------------------

constinit ElementTree strip1_tree{face(22096, {0, 0}, img::face)};
constinit ElementTree strip2_tree{face(22112, {0, 0}, img::face)};

}  // namespace

GAUGEHDR gauge_pressu_cabinctrl_k1 =
    gauge_header("tarvek pressu_cabinctrl_k1", controller_tree.element_list(), 203, controller_areas.data(),
                 on_install_and_pre_update<controller_reset, controller_update>);
// No install reset is needed here or for the low-pressure panel, as both keep their working state
// in g_state.air.
GAUGEHDR gauge_pressu_vsi_k1 =
    gauge_header("tarvek pressu_vsi_k1", rate_tree.element_list(), 137, nullptr, on_pre_update<rate_update>);
GAUGEHDR gauge_pressu_alti_k2 = gauge_header("tarvek pressu_alti_k2", altimeter_tree.element_list(), 198, nullptr,
                                             on_install_and_pre_update<altimeter_reset, altimeter_update>);
GAUGEHDR gauge_pressu_cabinxs_k1 = gauge_header("tarvek pressu_cabinxs_k1", low_pressure_tree.element_list(), 282,
                                                nullptr, on_pre_update<low_pressure_update>);
// The strips have neither mouse areas nor an update, hence the two null pointers.
GAUGEHDR gauge_pressu_light1_k1 =
    gauge_header("tarvek pressu_light1_k1", strip1_tree.element_list(), 5, nullptr, nullptr);
GAUGEHDR gauge_pressu_light2_k1 =
    gauge_header("tarvek pressu_light2_k1", strip2_tree.element_list(), 5, nullptr, nullptr);

}  // namespace acpx
