// tarvek fdadi_k1: the attitude director indicator. The sphere pitches and rolls with the
// attitude gyro, the bank pointer turns with it, the aircraft symbol stands where its knob
// sets it, and the two command bars and the flight-director and gyro flags show what the
// flight-director computer behind it works out on every update (instruments/fd_computer.h).
// By day or by night. No sound.
// tarvek fdadimini_k1: its repeater in another window, drawing the same published state as
// it stands, with no knob and no computer of its own; by day only.
// Owns: adi.symbol_knob, and what the computer owns.
// Reads: what the computer reads; panel.night_lighting.
#include <array>
#include <cstddef>
#include <cstdint>

#include "instruments/fd_computer.h"
#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

enum AdiElement : std::size_t {
    kFaceDay = 0,
    kSphere,
    kBankPointer,
    kSymbol,
    kFdFlagStriped,
    kFdFlagPlain,
    kGyroFlagStriped,
    kGyroFlagPlain,
    kPitchBar,
    kLateralBar,
    kKnobDay,
    kFaceNight,
    kKnobNight,
};

FdComputer computer;

// The host's attitude failure acts on the face, the sphere and the bank pointer.
constexpr auto kAttitudeFailure = failure_list({{8, 0}});

// The sphere travels a pixel a degree of pitch, 43 degrees at most either way.
double FSAPI sphere_pitch(ELEMENT_SPRITE*) { return clamp_to_dial(g_state.adi.pitch_shown, -43.0, 43.0); }
double FSAPI published_pitch(ELEMENT_SPRITE*) { return g_state.adi.pitch_shown; }
double FSAPI sphere_bank(ELEMENT_SPRITE*) { return g_state.adi.bank_shown; }
double FSAPI symbol_height(ELEMENT_MOVING_IMAGE*) { return g_state.adi.symbol_offset; }
double FSAPI fd_flag(ELEMENT_NEEDLE*) { return g_state.adi.fd_flag; }
double FSAPI gyro_flag(ELEMENT_NEEDLE*) { return g_state.adi.gyro_flag; }
double FSAPI pitch_bar(ELEMENT_MOVING_IMAGE*) { return g_state.fd.pitch_bar; }
double FSAPI lateral_bar(ELEMENT_MOVING_IMAGE*) { return g_state.fd.lateral_bar; }
double FSAPI no_travel(ELEMENT_MOVING_IMAGE*) { return 1.0; }
double FSAPI knob_index(ELEMENT_NEEDLE*) { return clamp_to_dial(g_state.adi.symbol_knob, -10.0f, 20.0f); }
double FSAPI published_knob(ELEMENT_NEEDLE*) { return g_state.adi.symbol_knob; }

// The flags swing about a pivot below the sphere: up into view, or down out of it.
constexpr std::array<NONLINEARITY, 2> kFdFlagTable = {{{{163, 127}, 1}, {{163, 258}, 0}}};
constexpr std::array<NONLINEARITY, 2> kGyroFlagTable = {{{{163, 258}, 0}, {{163, 127}, 1}}};
constexpr std::array<NONLINEARITY, 7> kKnobTable = {{
    {{262, 281}, -10},
    {{254, 272}, -5},
    {{249, 256}, 0},
    {{255, 242}, 5},
    {{265, 233}, 10},
    {{282, 231}, 15},
    {{295, 237}, 20},
}};

constexpr NeedleSpec flag_needle(std::uint32_t bitmap, PIXPOINT pivot, PIXPOINT centre, std::uint32_t flags,
                                 NEEDLE_UPDATE_CALLBACK update, const std::array<NONLINEARITY, 2>& table) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = pivot,
                      .centre = centre,
                      .flags = flags,
                      .update = update,
                      .table = table.data(),
                      .table_size = static_cast<std::uint32_t>(table.size())};
}
constexpr NeedleSpec knob_needle(std::uint32_t bitmap, std::uint32_t flags, NEEDLE_UPDATE_CALLBACK update) {
    return NeedleSpec{.bitmap = bitmap,
                      .pivot = {276, 258},
                      .centre = {4, 3},
                      .flags = flags,
                      .update = update,
                      .table = kKnobTable.data(),
                      .table_size = kKnobTable.size(),
                      .max_degrees_per_update = 6};
}
constexpr MovingImageSpec bar(std::uint32_t bitmap, MOVING_IMAGE_UPDATE_CALLBACK x, double x_max,
                              MOVING_IMAGE_UPDATE_CALLBACK y, double y_max) {
    return MovingImageSpec{.bitmap = bitmap,
                           .mask = bitmap + 1,
                           .position = {27, 12},
                           .flags = img::layer,
                           .x_min = 0,
                           .x_max = x_max,
                           .update_x = x,
                           .y_min = 0,
                           .y_max = y_max,
                           .update_y = y};
}

// The instrument's rows up to the knob's index, the same on the indicator and its
// repeater but for how the sphere's pitch and the knob are read and whether the bank
// pointer names the bank's token; the indicator's night pictures follow them.
template <class... Night>
constexpr auto instrument(SPRITE_UPDATE_CALLBACK pitch, NEEDLE_UPDATE_CALLBACK knob, std::uint32_t pointer_token,
                          Night... night) {
    // clang-format off
    return chain(
        fails(kAttitudeFailure, face(kFaceDay, 5488, {0, 0}, img::plate)),
        fails(kAttitudeFailure,
              sprite(kSphere, SpriteSpec{.bitmap = 5504, .position = {0, 0}, .centre = {163, 146}, .flags = 0x4001,
                                         .scale_x = 0.33, .scale_y = 0.33, .update_y = pitch,
                                         .update_angle = sphere_bank, .token_y = 78, .token_angle = 80,
                                         .value_scale_angle = -1.0})),
        fails(kAttitudeFailure,
              sprite(kBankPointer, SpriteSpec{.bitmap = 5632, .position = {0, 0}, .centre = {161, 148},
                                              .flags = 0x4081, .update_angle = sphere_bank, .token_angle = pointer_token,
                                              .value_scale_angle = -1.0})),
        moving_image(kSymbol, MovingImageSpec{.bitmap = 5648, .mask = 5649, .position = {26, 36}, .flags = img::layer,
                                              .x_min = 0, .x_max = 0, .update_x = no_travel,
                                              .y_min = 0, .y_max = 20, .update_y = symbol_height}),
        needle(kFdFlagStriped, flag_needle(5664, {45, 245}, {-15, 19}, img::layer, fd_flag, kFdFlagTable)),  // FD
        needle(kFdFlagPlain, flag_needle(26912, {45, 245}, {-15, 19}, hidden(img::layer), fd_flag, kFdFlagTable)),
        needle(kGyroFlagStriped, flag_needle(5680, {281, 245}, {-15, 49}, img::layer, gyro_flag, kGyroFlagTable)),
        needle(kGyroFlagPlain,
               flag_needle(26928, {281, 245}, {-15, 49}, hidden(img::layer), gyro_flag, kGyroFlagTable)),
        moving_image(kPitchBar, bar(5696, no_travel, 0, pitch_bar, 12)),      // horizontal
        moving_image(kLateralBar, bar(5712, lateral_bar, 12, no_travel, 0)),  // vertical
        needle(kKnobDay, knob_needle(5728, img::day, knob)),
        night...);
    // clang-format on
}

constinit ElementTree tree{instrument(sphere_pitch, knob_index, TOKEN_NONE,
                                      icon(kFaceNight, 8288, {0, 0}, hidden(img::night)),
                                      needle(kKnobNight, knob_needle(8304, hidden(img::night), knob_index)))};
constinit ElementTree repeater_tree{instrument(published_pitch, published_knob, 80)};

// The aircraft-symbol knob, in half steps; the index's callback keeps it within -10..+10.
void knob_down() {
    float& k = g_state.adi.symbol_knob;
    k = k > -19.5f ? k - 0.5f : -20.0f;
}
void knob_up() {
    float& k = g_state.adi.symbol_knob;
    k = k >= 9.5f ? 10.0f : k + 0.5f;
}

constinit auto repeater_areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43789));
constinit auto areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43789),
                                area({235, 221, 42, 71}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<knob_down>),
                                area({277, 221, 42, 71}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<knob_up>));

FdReadings readings() {
    return FdReadings{.tick = token<1>(),
                      .lateral_deviation = token<40>(),
                      .glide_deviation = token<41>(),
                      .glide_slope_valid = is_exactly_one(token<44>()),
                      .course = token<45>(),
                      .signal = token<49>(),
                      .airspeed = indicated_airspeed(),
                      .vertical_speed = token<65>(),
                      .pitch = token<78>(),
                      .bank = token<80>(),
                      .heading = token<84>(),
                      .attitude_failed = is_exactly_one(token<276>()) || is_exactly_one(token<288>()),
                      .forward_speed = token<551>(),
                      .lateral_speed = token<552>(),
                      .throttle = {engine_throttle(kEngine1), engine_throttle(kEngine2)},
                      .radio_altitude = token<614>()};
}

void reset() { computer = FdComputer{}; }

// Each flag's striped picture while it is in view, its plain shutter otherwise.
template <class Tree>
void show_flags(Tree& t, const Adi& adi) {
    t.show(kFdFlagStriped, adi.fd_flag == 1);
    t.show(kFdFlagPlain, adi.fd_flag != 1);
    t.show(kGyroFlagStriped, adi.gyro_flag == 1);
    t.show(kGyroFlagPlain, adi.gyro_flag != 1);
}

void update() {
    SystemsState& s = g_state;
    step_fd_computer(computer, s.fd, s.adi, s.nav, s.elec, readings());
    show_flags(tree, s.adi);
    const bool night = night_lighting();
    tree.show(kFaceDay, !night);
    tree.show(kKnobDay, !night);
    show_night_images(tree, {kFaceNight, kKnobNight});
}

void update_repeater() { show_flags(repeater_tree, g_state.adi); }

}  // namespace

GAUGEHDR gauge_fdadi_k1 =
    gauge_header("tarvek fdadi_k1", tree.element_list(), 188, areas.data(), on_install_and_pre_update<reset, update>);
GAUGEHDR gauge_fdadimini_k1 = gauge_header("tarvek fdadimini_k1", repeater_tree.element_list(), 188,
                                           repeater_areas.data(), on_pre_update<update_repeater>);

}  // namespace acpx