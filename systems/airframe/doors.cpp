// tarvek doors_ind_k1: the door and ground-services panel. On the ground its buttons ask
// for the forward door and the airport stairs, which other aircraft components animate
// through the named variables "forward_door_open" and "airport_stairs_available"; its
// lamps show the door open, the parking brake set and ground power connected, each with
// a test button.
// Owns: airframe.door_request, stairs_request, door_lamp_test1 to 3, forward_door_value.
// Reads: elec.dc_bus_powered, ground_power_permitted, ground_power_connected;
// airframe.parking_brake_lever; panel.night_lighting.
#include "systems/airframe/doors.h"

#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"

namespace acpx {

// The request is compared with the variable, and a value is returned only where they disagree.
// With the request at 1, only a reading of exactly 0.0 returns 1.0; a door at 0.4 is left alone.
// The reading is stored first because door_lamps uses it in the air too, where this function does
// not run and the last value read on the ground remains.
std::optional<double> update_forward_door(Airframe& airframe, double door, double airspeed) {
    airframe.forward_door_value = door;
    std::optional<double> write;
    if (airframe.door_request == 1 && door == 0.0) write = 1.0;
    if (airframe.door_request == 0 && door > 0) write = 0.0;
    // Tested after the write is chosen: at 61 knots with the door at 1.0, this call returns
    // nothing and clears the request, and the next call returns 0.0.
    if (airspeed > 60) airframe.door_request = 0;
    return write;
}

std::optional<double> update_stairs(Airframe& airframe, const Elec& elec, bool on_ground, double parking_brake,
                                    double stairs) {
    if (airframe.stairs_request == 1) {
        if (elec.ground_power_permitted == 1 && on_ground && parking_brake > 0) {
            // A request that still holds must return here even with nothing to write, or the test
            // after this block would send the stairs away as soon as they read above 0.
            if (stairs == 0.0) return 1.0;
            return std::nullopt;
        }
        // The cancelled request falls through, so stairs reading above 0 are sent away in this
        // same call. Conditions that come back do not restore the request; it takes another click.
        airframe.stairs_request = 0;
    }
    if (stairs > 0) return 0.0;
    return std::nullopt;
}

// The host's exit door lights the lamp only beyond 0.1, the forward door at any reading above 0.
// The second lamp has no source but its test button.
DoorLamps door_lamps(const Airframe& airframe, const Elec& elec, double exit_door, double parking_brake) {
    const bool dc = elec.dc_bus_powered == 1;
    return {
        .door = dc && (exit_door > 0.1 || airframe.forward_door_value > 0 || airframe.door_lamp_test1 > 0),
        .second = dc && airframe.door_lamp_test2 > 0,
        .parking_brake = dc && (parking_brake > 0 || airframe.parking_brake_lever >= 1),
        .ground_power = dc && (elec.ground_power_connected == 1 || airframe.door_lamp_test3 > 0),
    };
}

namespace {

enum Panel : std::size_t { kNightFace = 1, kDoorLamp, kSecondLamp, kParkingBrakeLamp, kGroundPowerLamp };

constinit ElementTree panel_tree{chain(
    face(20624, {0, 0}, img::plate),  //
    icon(kNightFace, 20736, {0, 0}, hidden(img::night)), icon(kDoorLamp, 512, {14, 35}, hidden(img::night)),
    icon(kSecondLamp, 512, {49, 35}, hidden(img::night)), icon(kParkingBrakeLamp, 512, {87, 35}, hidden(img::night)),
    icon(kGroundPowerLamp, 512, {124, 35}, hidden(img::night)))};

constinit NamedVariable forward_door{"forward_door_open"};
constinit NamedVariable stairs{"airport_stairs_available"};

// On the ground each button flips its request; in the air it does nothing.
template <auto Request>
void toggle_request() {
    if (!is_exactly_one(on_ground())) return;
    auto& request = field<Request>();
    request = request == 1 ? 0 : 1;
}

constinit auto panel_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({9, 31, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_request<&Airframe::door_request>>),
             area({82, 31, 24, 24}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_request<&Airframe::stairs_request>>),
             area({2, 6, 24, 24}, CURSOR_HAND, CLICK_LEFT_REPEAT, hold_to_press<&Airframe::door_lamp_test1>),
             area({37, 6, 24, 24}, CURSOR_HAND, CLICK_LEFT_REPEAT, hold_to_press<&Airframe::door_lamp_test2>),
             area({143, 32, 24, 24}, CURSOR_HAND, CLICK_LEFT_REPEAT, hold_to_press<&Airframe::door_lamp_test3>));

void panel_update() {
    Airframe& airframe = g_state.airframe;
    // Run down before door_lamps tests them for being above 0.
    run_down_hold_button(airframe.door_lamp_test1);
    run_down_hold_button(airframe.door_lamp_test2);
    run_down_hold_button(airframe.door_lamp_test3);
    show_night_images(panel_tree, {kNightFace});

    const bool ground = is_exactly_one(on_ground());
    if (ground) {
        if (const auto write = update_forward_door(airframe, forward_door.get(), indicated_airspeed()))
            forward_door.set(*write);
    }

    const double parking_brake = token<323>();
    const double height = token<614>();
    // The height condition keeps update_stairs running just after lift-off, when its ground
    // argument is false: that call cancels the request and sends the stairs away. Run on the
    // ground alone, it would leave both as they were.
    if (height <= 2 || ground) {
        if (const auto write = update_stairs(airframe, g_state.elec, ground, parking_brake, stairs.get()))
            stairs.set(*write);
    }

    const DoorLamps lamps = door_lamps(airframe, g_state.elec, token<868>(), parking_brake);
    panel_tree.show(kDoorLamp, lamps.door);
    panel_tree.show(kSecondLamp, lamps.second);
    panel_tree.show(kParkingBrakeLamp, lamps.parking_brake);
    panel_tree.show(kGroundPowerLamp, lamps.ground_power);
}

}  // namespace

GAUGEHDR gauge_doors_ind_k1 = gauge_header("tarvek doors_ind_k1", panel_tree.element_list(), 186, panel_areas.data(),
                                           on_pre_update<panel_update>);

}  // namespace acpx
