// tarvek parkb_lev_k1: the pedestal's parking brake lever, with the two left fuel valve
// lamps on its plate. The lever moves through an intermediate position; set or released
// from it, it toggles the host's parking brake only with green above 1400 or red above
// 950, and its picture follows the host's brake.
// Owns: airframe.parking_brake_lever.
// Reads: hyd.green_pressure, hyd.red_pressure, fuel.left_valve, elec.dc_bus_powered,
// panel.night_lighting.
#include "systems/airframe/parking_brake.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

// Implements a three-position parking brake lever that steps one position per click and is
// corrected against the host's brake on each update. The click rules return a move, the new lever
// position and an optional host toggle, which the gauge stores and sends. The update then
// reconciles the stored lever with the host's brake, writes it back and chooses the pictures. The
// rules take their inputs as arguments, while the gauge code below them reads and writes the
// shared g_state.
bool parking_brake_commandable(const Hyd& hyd) { return hyd.green_pressure > 1400 || hyd.red_pressure > 950; }

// The toggle goes out on leaving set, so the second step, from intermediate to released, sends
// nothing. Without pressure the lever still moves to intermediate; if the host's brake stays on,
// the next click gives released and parking_brake_follow returns it to set.
ParkingBrakeMove parking_brake_down(const Hyd& hyd, std::uint8_t lever) {
    if (lever == kBrakeSet) return {kBrakeIntermediate, parking_brake_commandable(hyd) ? kParkingBrakeToggle : 0};
    return {kBrakeReleased, 0};
}

ParkingBrakeMove parking_brake_up(const Hyd& hyd, std::uint8_t lever) {
    if (lever == kBrakeReleased) return {kBrakeIntermediate, 0};
    // Upwards the toggle belongs to the second step, on reaching set. At green 1400 and red 950
    // exactly no event is sent, and with the host's brake at 0 the next update drops the lever
    // back to released.
    if (lever == kBrakeIntermediate) return {kBrakeSet, parking_brake_commandable(hyd) ? kParkingBrakeToggle : 0};
    return {kBrakeSet, 0};
}

// The picture is chosen from the lever as passed in, not as corrected. Lever 2 with host 0 returns
// released with the set picture; the next call, with lever 0 and host 0, returns the released
// picture.
ParkingBrakeView parking_brake_follow(std::uint8_t lever, double host_brake) {
    if (lever == kBrakeSet || host_brake > 0) {
        // Intermediate is kept even while the host's brake is on, otherwise an update between two
        // clicks would undo the first.
        if (lever != kBrakeIntermediate) {
            if (host_brake == 0) lever = kBrakeReleased;
            if (host_brake > 0) lever = kBrakeSet;
        }
        return {lever, ParkingBrakePicture::set};
    }
    if (host_brake == 0 && lever != kBrakeIntermediate) return {kBrakeReleased, ParkingBrakePicture::released};
    return {lever, ParkingBrakePicture::intermediate};
}

bool left_valve_lamps_lit(double host_valve, std::uint8_t left_valve) {
    return is_exactly_one(host_valve) && left_valve == 1;
}

namespace {

// Numbered from 1 in the order of the icons in the tree, whose first element is the face.
enum Element : std::size_t {
    kFirstDarkDay = 1,
    kFirstLitDay,
    kSecondDarkDay,
    kSecondLitDay,
    kFirstDarkNight,
    kFirstLitNight,
    kSecondDarkNight,
    kSecondLitNight,
    kSetDay,
    kIntermediateDay,
    kReleasedDay,
    kSetNight,
    kIntermediateNight,
    kReleasedNight,
};

// clang-format off
constinit ElementTree tree{chain(
    face(16448, {0, 0}, img::plate),
    icon(kFirstDarkDay, 25952, {9, 82}, hidden(img::day)),
    icon(kFirstLitDay, 25984, {9, 82}, hidden(img::day)),
    icon(kSecondDarkDay, 25952, {47, 82}, hidden(img::day)),
    icon(kSecondLitDay, 25984, {47, 82}, hidden(img::day)),
    icon(kFirstDarkNight, 25968, {9, 82}, hidden(img::night)),
    icon(kFirstLitNight, 26112, {9, 82}, hidden(img::night)),
    icon(kSecondDarkNight, 25968, {47, 82}, hidden(img::night)),
    icon(kSecondLitNight, 26112, {47, 82}, hidden(img::night)),
    icon(kSetDay, 16496, {0, 76}, hidden(img::day)),
    icon(kIntermediateDay, 16640, {3, 0}, hidden(img::day)),
    icon(kReleasedDay, 16464, {3, 14}, hidden(img::day)),
    icon(kSetNight, 16512, {0, 76}, hidden(img::night)),
    icon(kIntermediateNight, 16656, {3, 0}, hidden(img::night)),
    icon(kReleasedNight, 16480, {3, 14}, hidden(img::night)))};
// clang-format on

using Pictures = DayNight<decltype(tree)::Index>;

// Each lamp dark or lit.
constexpr std::array<Pictures, 2> kFirstLamp = {{{kFirstDarkDay, kFirstDarkNight}, {kFirstLitDay, kFirstLitNight}}};
constexpr std::array<Pictures, 2> kSecondLamp = {
    {{kSecondDarkDay, kSecondDarkNight}, {kSecondLitDay, kSecondLitNight}}};
// The lever released, intermediate and set, in the order of ParkingBrakePicture.
constexpr std::array<Pictures, 3> kLeverPictures = {
    {{kReleasedDay, kReleasedNight}, {kIntermediateDay, kIntermediateNight}, {kSetDay, kSetNight}}};

// An event of 0 means the move is the lever's alone.
void apply(ParkingBrakeMove move) {
    g_state.airframe.parking_brake_lever = move.lever;
    if (move.event != 0) send_key_event(move.event);
}
void lever_down() { apply(parking_brake_down(g_state.hyd, g_state.airframe.parking_brake_lever)); }
void lever_up() { apply(parking_brake_up(g_state.hyd, g_state.airframe.parking_brake_lever)); }

// The upper area moves the lever down and the lower one up; the strip from y 102 to 114 between
// them takes no click.
constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 34, 102}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<lever_down>),
             area({0, 114, 34, 102}, CURSOR_UPARROW, CLICK_LEFT, on_click<lever_up>));

void update() {
    SystemsState& s = g_state;
    const bool night = night_lighting();
    const ParkingBrakeView view = parking_brake_follow(s.airframe.parking_brake_lever, token<323>());
    // Stored back so that the next click starts from the corrected position.
    s.airframe.parking_brake_lever = view.lever;
    show_switch(tree, static_cast<std::size_t>(view.picture), night, kLeverPictures);

    // Without DC power both lamps are out: a position beyond the tables shows none.
    const std::size_t lamp = s.elec.dc_bus_powered != 1                                     ? kFirstLamp.size()
                             : left_valve_lamps_lit(token<895>(), s.fuel.valve[Side::left]) ? 1
                                                                                            : 0;
    // Both lamp tables have two entries, so the one index, 2 without DC power, puts out both
    // lamps.
    show_switch(tree, lamp, night, kFirstLamp);
    show_switch(tree, lamp, night, kSecondLamp);
}

}  // namespace

GAUGEHDR gauge_parkb_lev_k1 =
    gauge_header("tarvek parkb_lev_k1", tree.element_list(), 71, areas.data(), on_pre_update<update>);

}  // namespace acpx
