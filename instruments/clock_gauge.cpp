// tarvek montre_k1: the panel clock. Hour and minute hands show the host's clock; the
// chronograph's sweep hand and 15-minute counter run on the host's elapsed time, started
// and stopped by one push-button and reset by the other; the minute bezel turns in
// 6-degree steps; the crown, pulled out, lets the four arrow areas send the host's
// clock-setting events. No supply, no sound.
// Owns no SystemsState field. Display state: the bezel angle, the chronograph, the hour
// value and the crown's set mode.
#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "instruments/clock.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

struct Clock {
    std::uint32_t bezel_angle = 0;  // degrees, a multiple of 6
    Chronograph chrono;
    double hour = 0;
    bool set_mode = false;  // crown pulled out
};
Clock clock;

enum ClockElement : std::size_t { kCrownIn = 3, kCrownOut };

// The twelve points of the dial, and the turn closed on the first.
constexpr std::array<PIXPOINT, 12> kDialPoints = {{{128, 11},
                                                   {187, 27},
                                                   {230, 70},
                                                   {246, 128},
                                                   {230, 186},
                                                   {187, 229},
                                                   {128, 243},
                                                   {70, 229},
                                                   {27, 186},
                                                   {10, 128},
                                                   {27, 70},
                                                   {70, 27}}};
constexpr std::array<NONLINEARITY, 13> dial_table(double per_point) {
    std::array<NONLINEARITY, 13> t{};
    for (std::size_t k = 0; k < 12; ++k) t[k] = {kDialPoints[k], per_point * static_cast<double>(k)};
    t[12] = {kDialPoints[0], per_point * 12};
    return t;
}
constexpr std::array<NONLINEARITY, 13> kHourTable = dial_table(1);
constexpr std::array<NONLINEARITY, 13> kMinuteTable = dial_table(5);
// The 15-minute counter's small dial, closed at 15.
constexpr std::array<NONLINEARITY, 4> kCounterTable = {
    {{{128, 141}, 0}, {{155, 186}, 5}, {{103, 186}, 10}, {{128, 141}, 15}}};

double FSAPI bezel_angle(ELEMENT_SPRITE*) {
    return static_cast<double>(clock.bezel_angle);  // degrees
}
double FSAPI no_offset(ELEMENT_SPRITE*) { return 0.0; }
double FSAPI counter_minutes(ELEMENT_NEEDLE*) { return clock.chrono.minutes; }
double FSAPI hour_value(ELEMENT_NEEDLE*) { return clock.hour; }
double FSAPI sweep_seconds(ELEMENT_NEEDLE*) { return clock.chrono.seconds; }

constexpr std::uint32_t kLayer = 0x4003;

template <std::size_t N>
constexpr NeedleSpec hand(std::uint32_t bitmap, const std::array<NONLINEARITY, N>& table, NEEDLE_UPDATE_CALLBACK update,
                          std::uint32_t token = TOKEN_NONE) {
    return {.bitmap = bitmap,
            .pivot = {128, 128},
            .centre = {-6, 7},
            .flags = kLayer,
            .update = update,
            .token = token,
            .table = table.data(),
            .table_size = static_cast<std::uint32_t>(N)};
}

// clang-format off
constinit ElementTree tree{chain(
    face(25424, {0, 0}, img::face),
    icon(25440, {94, 243}, img::day),   // start/stop push-button
    icon(25456, {25, 217}, img::day),   // reset push-button
    icon(kCrownIn, 25472, {207, 193}, img::day),
    icon(kCrownOut, 25600, {207, 193}, hidden(img::day)),
    // The minute bezel turns about its texture centre, the dial's centre (128, 128).
    sprite(SpriteSpec{.bitmap = 25616, .position = {12, 12}, .centre = {128, 128}, .flags = kLayer,
                      .update_x = no_offset, .update_y = no_offset, .update_angle = bezel_angle, .value_scale_angle = -1.0}),
    needle(NeedleSpec{.bitmap = 25648, .pivot = {128, 171}, .centre = {-5, 2}, .flags = kLayer,
                      .update = counter_minutes, .table = kCounterTable.data(),
                      .table_size = kCounterTable.size()}),
    needle(hand(25664, kHourTable, hour_value)),
    needle(hand(25680, kMinuteTable, nullptr, 4)),  // the host's minute itself
    needle(hand(25696, kMinuteTable, sweep_seconds)))};
// clang-format on

template <int Direction>
void turn_bezel() {
    clock.bezel_angle = step_bezel(clock.bezel_angle, Direction);
}
void press_reset() { clock.chrono.reset_requested = true; }
void press_start_stop() { clock.chrono.running = !clock.chrono.running; }
void pull_or_push_crown() { clock.set_mode = !clock.set_mode; }
// The host's clock-setting events, sent only with the crown pulled out.
template <std::uint32_t Event>
void set_clock() {
    if (clock.set_mode) send_key_event(Event, 0);
}

constinit auto areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 49, 67, 138}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_bezel<-1>>),
    area({189, 49, 67, 138}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_bezel<1>>),
    area({22, 199, 40, 75}, CURSOR_HAND, CLICK_LEFT, on_click<press_reset>),
    area({108, 228, 40, 75}, CURSOR_HAND, CLICK_LEFT, on_click<press_start_stop>),
    area({196, 201, 40, 75}, CURSOR_HAND, CLICK_LEFT, on_click<pull_or_push_crown>),
    area({68, 228, 40, 38}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<set_clock<0x10079>>),
    area({148, 228, 40, 38}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<set_clock<0x1007A>>),
    area({68, 266, 40, 37}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<set_clock<0x1007B>>),
    area({148, 266, 40, 37}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<set_clock<0x1007C>>));

void update() {
    clock.hour = clock_hour_value(token<3>(), token<4>());
    update_chronograph(clock.chrono, host_seconds());
    tree.show_only(clock.set_mode ? kCrownOut : kCrownIn, {kCrownIn, kCrownOut});
}
void reset() { clock = Clock{}; }

}  // namespace

GAUGEHDR gauge_montre_k1 =
    gauge_header("tarvek montre_k1", tree.element_list(), 256, areas.data(), on_install_and_pre_update<reset, update>);

}  // namespace acpx
