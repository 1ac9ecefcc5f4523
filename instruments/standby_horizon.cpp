// tarvek horiz_sec_k1: the standby horizon. Its own gyro drives the horizon bar and the
// bank index: it topples to its rest position (30 degrees right bank, nose up) when one
// of its three supplies fails and re-erects along the shorter arc when they all return.
// The red flag with the white cross shows a lost supply or a failed attitude source.
// By day or by night. No mouse areas, no sound.
// Owns: the instrument's own gyro state.
// Reads: elec.ac_instr1_powered, ac_instr2_powered, tadg_powered; panel.night_lighting.
#include <cstddef>
#include <cstdint>

#include "instruments/secondary.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/view.h"

namespace acpx {

namespace {

enum Horizon : std::size_t {
    kBarDay = 1,
    kIndexDay,
    kSymbolDay,
    kFlagDay,
    kFaceNight,
    kBarNight,
    kIndexNight,
    kSymbolNight,
    kFlagNight,
};

constexpr PIXPOINT kPosition{53, 56}, kCentre{169, 172};

StandbyHorizon horizon;

// The bar moves 2 pixels a degree of pitch and stops at 20 degrees either way.
double FSAPI shown_pitch(ELEMENT_SPRITE*) { return clamp_to_dial(horizon.pitch, -20.0, 20.0); }
double FSAPI shown_bank(ELEMENT_SPRITE*) { return horizon.bank; }
double FSAPI symbol_height(ELEMENT_MOVING_IMAGE*) { return 10; }

constexpr SpriteSpec bar(std::uint32_t bitmap, std::uint32_t flags) {
    return SpriteSpec{.bitmap = bitmap,
                      .position = kPosition,
                      .centre = kCentre,
                      .flags = flags,
                      .scale_x = 0.5,
                      .scale_y = 0.5,
                      .update_y = shown_pitch,
                      .update_angle = shown_bank,
                      .value_scale_y = 2.0,
                      .value_scale_angle = -1.0};
}
constexpr SpriteSpec bank_index(std::uint32_t bitmap, std::uint32_t flags) {
    return SpriteSpec{.bitmap = bitmap,
                      .position = kPosition,
                      .centre = kCentre,
                      .flags = flags,
                      .update_angle = shown_bank,
                      .value_scale_angle = -1.0};
}
constexpr MovingImageSpec symbol(std::uint32_t bitmap, std::uint32_t flags) {
    return MovingImageSpec{.bitmap = bitmap,
                           .mask = bitmap + 1,
                           .position = {92, 138},
                           .flags = flags,
                           .x_min = 0,
                           .x_max = 1,
                           .update_x = no_sideways,
                           .y_min = 0,
                           .y_max = 20,
                           .update_y = symbol_height};
}

// clang-format off
constinit ElementTree tree{chain(
    face(8704, {0, 0}, img::day),                              // bank scale and fixed aircraft
    sprite(kBarDay, bar(8720, 0x83)),
    sprite(kIndexDay, bank_index(8736, img::day)),
    moving_image(kSymbolDay, symbol(8752, img::day)),
    icon(kFlagDay, 8768, {266, 111}, hidden(img::day)),        // red, with a white cross
    icon(kFaceNight, 8816, {0, 0}, hidden(img::night)),
    sprite(kBarNight, bar(8832, hidden(0x87))),
    sprite(kIndexNight, bank_index(8960, hidden(img::night))),
    moving_image(kSymbolNight, symbol(8976, hidden(img::night))),
    icon(kFlagNight, 8992, {266, 111}, hidden(img::night)))};
// clang-format on

void reset() { horizon = StandbyHorizon{}; }

void update() {
    const Elec& e = g_state.elec;
    const bool supply =
        e.ac_instr_powered[Side::left] == 1 && e.ac_instr_powered[Side::right] == 1 && e.tadg_powered == 1;
    const bool source_failed = is_exactly_one(token<288>()) || is_exactly_one(token<276>());
    const bool failed = standby_horizon_failed(supply, source_failed);
    const bool night = night_lighting();
    tree.show(kFlagDay, failed && !night);
    tree.show(kFlagNight, failed && night);

    step_horizon_bank(horizon, supply, token<80>());
    step_horizon_pitch(horizon, supply, token<78>());

    show_night_images(tree, {kFaceNight, kBarNight, kIndexNight, kSymbolNight});
}

}  // namespace

GAUGEHDR gauge_horiz_sec_k1 =
    gauge_header("tarvek horiz_sec_k1", tree.element_list(), 419, nullptr, on_install_and_pre_update<reset, update>);

}  // namespace acpx
