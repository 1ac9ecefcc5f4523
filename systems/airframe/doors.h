// The door and ground-services panel's rules: the forward door and the airport stairs,
// kept open or called through named variables shared with other aircraft components,
// and the panel's lamps.
#pragma once

#include <optional>

#include "systems/airframe/state.h"
#include "systems/electrical/state.h"

namespace acpx {

// One update of the forward door on the ground, from "forward_door_open" as read (`door`)
// and the indicated airspeed: the value to write to it, if any. Above 60 knots the
// request is cancelled (the door closes on the next update).
std::optional<double> update_forward_door(Airframe& airframe, double door, double airspeed);

// One update of the stairs within 2 metres of the ground, from "airport_stairs_available"
// as read (`stairs`): the value to write to it, if any. A request holds only while the
// aircraft stands on the ground with the parking brake set (token 323) and ground power
// permitted; anything else cancels it and sends the stairs away.
std::optional<double> update_stairs(Airframe& airframe, const Elec& elec, bool on_ground, double parking_brake,
                                    double stairs);

// The panel's lamps, each lit only with the DC bus.
struct DoorLamps {
    bool door, second, parking_brake, ground_power;
};
// `exit_door` is the host's exit door opening (token 868), `parking_brake` its parking
// brake (token 323).
DoorLamps door_lamps(const Airframe& airframe, const Elec& elec, double exit_door, double parking_brake);

}  // namespace acpx
