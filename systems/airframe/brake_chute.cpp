// tarvek parachute_k1: the brake chute handle. Pulled on the ground with the parking
// brake released, it deploys the chute, which other components of the aircraft read from
// the named variable "Chute_deploy" (1.0 deployed, 0.0 stowed); pushed back, it stows it.
// Owns: airframe.chute_deployed; the named variable "Chute_deploy", written only here.
// Reads: panel.night_lighting; the host's on-ground flag and parking brake.
#include "systems/airframe/brake_chute.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

std::uint8_t brake_chute_click(std::uint8_t deployed, double on_ground, double host_brake) {
    if (deployed != 0) return 0;
    return is_exactly_one(on_ground) && host_brake == 0 ? 1 : 0;
}

namespace {

enum Element : std::size_t { kStowedDay = 0, kPulledDay, kStowedNight, kPulledNight };

// The plate is itself the stowed handle by day.
constinit ElementTree tree{chain(
    face(kStowedDay, 10624, {0, 0}, img::day), icon(kPulledDay, 12304, {0, 0}, hidden(img::day)),
    icon(kStowedNight, 12288, {0, 0}, hidden(img::night)), icon(kPulledNight, 12320, {0, 0}, hidden(img::night)))};

constexpr std::array<DayNight<decltype(tree)::Index>, 2> kHandlePictures = {
    {{kStowedDay, kStowedNight}, {kPulledDay, kPulledNight}}};

constinit NamedVariable chute_deploy{"Chute_deploy"};

void pull_or_stow() {
    std::uint8_t& deployed = g_state.airframe.chute_deployed;
    const std::uint8_t was = deployed;
    deployed = brake_chute_click(was, on_ground(), token<323>());
    // Written at every click that changes the handle, never read back.
    if (deployed != was) chute_deploy.set(deployed == 1 ? 1.0 : 0.0);
}

constinit auto areas =
    areas_of(parent({0, 0, 0, 0}), area({0, 0, 52, 239}, CURSOR_HAND, CLICK_LEFT, on_click<pull_or_stow>));

void update() { show_switch(tree, g_state.airframe.chute_deployed == 1 ? 1 : 0, night_lighting(), kHandlePictures); }

}  // namespace

GAUGEHDR gauge_parachute_k1 =
    gauge_header("tarvek parachute_k1", tree.element_list(), 52, areas.data(), on_pre_update<update>);

}  // namespace acpx
