// tarvek alti_old_k1, ralt_k1, alti_sec_k1: the altimeters of the captain's panel.
// The main altimeter (a needle a turn per 1000 feet, a thousands tape, millibar and inch
// drums of the host's pressure setting, its setting knob sending the host's event) on AC
// instrument bus 2; the radio altimeter (height needle, decision-height pointer and knob,
// amber DH lamp, red flag, self-test) on AC main 1; the standby altimeter with a pressure
// setting of its own, needing no supply.
// Owns: ralt.decision_height, height_shown, test_active, dh_lamp, off_flag, knob_angle;
// fltinst.ralt_dh_alert.
// Display state: the main altimeter's needle, tape and drum rows; the radio altimeter's
// test timer; the standby altimeter's setting, readings and pressure index.
// Reads: elec.ac_instr_powered[Side::right], ac_main1_powered, panel.night_lighting, icons_visible.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "instruments/altimeters.h"
#include "instruments/dial_tables.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

// ==== Main altimeter ===================================================================

struct MainAltimeter {
    double hundreds = 0;
    double tape = 50;
    DrumRow inches = drum_row(2991.5);
    DrumRow millibars = drum_row(1013);
};
MainAltimeter main_alt;

// One turn per 1000 feet: the ten points of the dial, the turn closed at 100, and below 0
// the same points again down to -90 (from -100 to -90 the needle rests on the -90 point).
constexpr std::array<PIXPOINT, 10> kAltimeterPoints = {
    {{94, 0}, {146, 23}, {177, 67}, {178, 121}, {147, 166}, {94, 191}, {43, 164}, {11, 122}, {11, 67}, {43, 23}}};
constexpr std::array<NONLINEARITY, 20> altimeter_table() {
    std::array<NONLINEARITY, 20> t{};
    for (std::size_t k = 1; k < 10; ++k) t[k - 1] = {kAltimeterPoints[k], -100.0 + 10.0 * static_cast<double>(k)};
    for (std::size_t k = 0; k < 10; ++k) t[9 + k] = {kAltimeterPoints[k], 10.0 * static_cast<double>(k)};
    t[19] = {kAltimeterPoints[0], 100};
    return t;
}
constexpr std::array<NONLINEARITY, 20> kAltimeterTable = altimeter_table();

double FSAPI hundreds_needle(ELEMENT_NEEDLE*) { return main_alt.hundreds; }
double FSAPI thousands_tape(ELEMENT_MOVING_IMAGE*) { return clamp_to_dial(main_alt.tape, 0.0, 51.0); }
template <DrumRow MainAltimeter::*Row, int Drum>
double FSAPI pressure_drum_position(ELEMENT_MOVING_IMAGE*) {
    return pressure_drum(main_alt.*Row, Drum);
}
double FSAPI constant_one(ELEMENT_MOVING_IMAGE*) { return 1.0; }

constexpr std::uint32_t kLayer = 0x4003, kNeedleFlags = 0x4083;

// A moving image of the altimeter read through its window: x fixed at 1, y over 0..y_max.
constexpr MovingImageSpec strip(std::uint32_t bitmap, std::uint32_t mask, PIXPOINT at, double y_max,
                                MOVING_IMAGE_UPDATE_CALLBACK y) {
    return {.bitmap = bitmap,
            .mask = mask,
            .position = at,
            .flags = kLayer,
            .x_min = 0,
            .x_max = 1,
            .update_x = constant_one,
            .y_min = 0,
            .y_max = y_max,
            .update_y = y};
}
template <DrumRow MainAltimeter::*Row, int Drum>
constexpr MovingImageSpec pressure_strip(PIXPOINT at) {
    return strip(29008, 29009, at, 10, pressure_drum_position<Row, Drum>);
}

constexpr auto kInches = &MainAltimeter::inches;
constexpr auto kMillibars = &MainAltimeter::millibars;

// clang-format off
constinit ElementTree main_tree{chain(
    face(28976, {0, 0}, img::face),
    moving_image(strip(28992, 28993, {112, 60}, 51, thousands_tape)),
    moving_image(pressure_strip<kInches, 3>({105, 134})),
    moving_image(pressure_strip<kInches, 2>({95, 134})),
    moving_image(pressure_strip<kInches, 1>({85, 134})),
    moving_image(pressure_strip<kInches, 0>({75, 134})),
    moving_image(pressure_strip<kMillibars, 3>({105, 39})),
    moving_image(pressure_strip<kMillibars, 2>({95, 39})),
    moving_image(pressure_strip<kMillibars, 1>({85, 39})),
    moving_image(pressure_strip<kMillibars, 0>({75, 39})),
    needle(NeedleSpec{.bitmap = 28960, .pivot = {94, 94}, .centre = {6, 6}, .flags = kNeedleFlags,
                      .update = hundreds_needle, .table = kAltimeterTable.data(),
                      .table_size = kAltimeterTable.size()}))};
// clang-format on

// The setting knob, in 1/16 millibar: the host's event with its setting stepped.
constexpr std::uint32_t kKohlsmanSet = 0x101F8;
template <int Step>
void turn_pressure_knob() {
    if (g_state.elec.ac_instr_powered[Side::right] != 1) return;
    if (const auto value = pressure_knob_value(token<75>(), Step)) send_key_event(kKohlsmanSet, *value);
}

constinit auto main_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 148, 20, 22}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_pressure_knob<-1>>),
    area({20, 148, 20, 22}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_pressure_knob<1>>),
    area({0, 170, 20, 22}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_pressure_knob<-10>>),
    area({20, 170, 20, 22}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_pressure_knob<10>>));

void main_update() {
    // Needle and tape freeze without their supply (or on an altitude that is no number);
    // the drums follow the host's setting whatever the supply.
    const double altitude = token<74>();
    if (g_state.elec.ac_instr_powered[Side::right] == 1 && std::isfinite(altitude)) {
        const AltimeterReading r = main_altimeter_reading(altitude);
        main_alt.hundreds = r.hundreds;
        main_alt.tape = r.thousands_tape;
    }
    main_alt.inches = drum_row(token<76>() * 100);
    main_alt.millibars = drum_row(token<75>());
}
void main_reset() { main_alt = MainAltimeter{}; }

// ==== Radio altimeter ==================================================================

RaltTest ralt_test;

enum RaltElement : std::size_t { kFlag = 3, kShutter, kKnobDay, kKnobNight, kDhLamp };

double FSAPI decision_height_needle(ELEMENT_NEEDLE*) {
    std::uint32_t& dh = g_state.ralt.decision_height;
    if (dh > kMaxDecisionHeight) dh = kMaxDecisionHeight;
    return dh;
}
double FSAPI radio_height_needle(ELEMENT_NEEDLE*) { return clamp_to_dial(g_state.ralt.height_shown, 0.0, 3000.0); }
double FSAPI knob_needle(ELEMENT_NEEDLE*) { return g_state.ralt.knob_angle; }

constexpr NeedleSpec height_spec(std::uint32_t bitmap, PIXPOINT centre, std::uint32_t flags,
                                 NEEDLE_UPDATE_CALLBACK update, std::uint32_t token) {
    return {.bitmap = bitmap,
            .pivot = {103, 101},
            .centre = centre,
            .flags = flags,
            .update = update,
            .token = token,
            .table = kRadioHeightTable.data(),
            .table_size = kRadioHeightTable.size()};
}
constexpr NeedleSpec knob_spec(std::uint32_t bitmap, std::uint32_t flags) {
    return {.bitmap = bitmap, .pivot = {175, 181}, .centre = {9, 9}, .flags = flags, .update = knob_needle};
}

// clang-format off
constinit ElementTree ralt_tree{chain(
    face(6272, {0, 0}, img::face),
    needle(height_spec(6400, {-73, 9}, kLayer, decision_height_needle, 615)),  // decision-height pointer
    needle(height_spec(6416, {-11, 5}, kNeedleFlags, radio_height_needle, 61)),
    icon(kFlag, 6432, {150, 32}, kLayer),
    icon(kShutter, 6448, {48, 16}, kLayer),
    needle(kKnobDay, knob_spec(30288, 0x83)),
    needle(kKnobNight, knob_spec(30304, hidden(0x87))),
    icon(kDhLamp, 6464, {16, 20}, hidden(img::night)))};
// clang-format on

template <int Direction>
void turn_dh_knob() {
    step_decision_height(g_state.ralt, Direction);
}
void press_ralt_test() { start_radio_altimeter_test(g_state.ralt, g_state.elec.ac_main_powered[Side::left] == 1); }

constinit auto ralt_areas = areas_of(
    parent({0, 0, 0, 0}), area({141, 151, 34, 58}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_dh_knob<-1>>),
    area({8, 160, 34, 34}, CURSOR_HAND, CLICK_LEFT, on_click<press_ralt_test>),
    area({175, 151, 34, 58}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_dh_knob<1>>));

void ralt_update() {
    SystemsState& s = g_state;
    update_radio_altimeter(s.ralt, s.fltinst, ralt_test, token<614>() * kFeetPerMetre,
                           s.elec.ac_main_powered[Side::left] == 1, current_tick());
    ralt_tree.show(kKnobNight, night_lighting());
    ralt_tree.show(kDhLamp, s.ralt.dh_lamp == 1);
    ralt_tree.show(kFlag, s.ralt.off_flag == 1);
}
void ralt_reset() { ralt_test = RaltTest{}; }

// ==== Standby altimeter ================================================================

struct StandbyAltimeter {
    double setting = kStandbySettingAtLoad;
    bool initialised = false;
    StandbyReading reading{};
    PressureIndex index;
};
StandbyAltimeter standby;

enum StandbyElement : std::size_t {
    kIndexDay = 2,
    kNightFace = 5,
    kScaleNight,
    kIndexNight,
    kThousandsNight,
    kHundredsNight,
    kWindowIcon,
};

// Both needles point over one dial: 0 to 9 around it, the 1000-feet needle turning ten
// times as fast as the 10 000-feet needle.
constexpr std::array<PIXPOINT, 10> kStandbyPoints = {
    {{111, 10}, {151, 25}, {177, 59}, {178, 102}, {153, 138}, {111, 154}, {68, 138}, {43, 102}, {44, 59}, {70, 25}}};
constexpr std::array<NONLINEARITY, 11> standby_table(double per_figure) {
    std::array<NONLINEARITY, 11> t{};
    for (std::size_t k = 0; k < 10; ++k) t[k] = {kStandbyPoints[k], per_figure * static_cast<double>(k)};
    t[10] = {kStandbyPoints[0], per_figure * 10};  // the turn closed
    return t;
}
constexpr std::array<NONLINEARITY, 11> kTenThousandTable = standby_table(1000);
constexpr std::array<NONLINEARITY, 11> kThousandTable = standby_table(100);

double FSAPI standby_thousands(ELEMENT_NEEDLE*) { return standby.reading.thousands_needle; }
double FSAPI standby_hundreds(ELEMENT_NEEDLE*) { return standby.reading.hundreds_needle; }
double FSAPI scale_angle(ELEMENT_SPRITE*) { return standby.reading.scale_angle; }  // degrees
double FSAPI no_offset(ELEMENT_SPRITE*) { return 0.0; }

constexpr NeedleSpec standby_needle(std::uint32_t bitmap, std::uint32_t flags, const std::array<NONLINEARITY, 11>& t,
                                    NEEDLE_UPDATE_CALLBACK update, std::uint32_t token = TOKEN_NONE) {
    return {.bitmap = bitmap,
            .pivot = {111, 81},
            .centre = {27, 8},
            .flags = flags,
            .update = update,
            .token = token,
            .table = t.data(),
            .table_size = static_cast<std::uint32_t>(t.size())};
}
// The pressure scale and its index, seen through the window at the right of the dial: both
// turn by the scale angle, each about its own centre and at its own texture scale.
struct PressureSprite {
    PIXPOINT position, centre;
    double scale;
};
constexpr PressureSprite kPressureScale{{139, 64}, {111, 81}, 2.327};
constexpr PressureSprite kPressureIndex{{135, 46}, {37, 81}, 0.823};

constexpr SpriteSpec pressure_sprite(std::uint32_t bitmap, const PressureSprite& p, std::uint32_t flags) {
    return {.bitmap = bitmap,
            .position = p.position,
            .centre = p.centre,
            .flags = flags,
            .scale_x = p.scale,
            .scale_y = p.scale,
            .update_x = no_offset,
            .update_y = no_offset,
            .update_angle = scale_angle};
}

// clang-format off
constinit ElementTree standby_tree{chain(
    face(8256, {0, 0}, img::day),
    sprite(pressure_sprite(6528, kPressureScale, img::day)),
    sprite(kIndexDay, pressure_sprite(8208, kPressureIndex, hidden(0x83))),
    needle(standby_needle(30320, img::day, kTenThousandTable, standby_thousands, 74)),
    needle(standby_needle(30464, img::day, kThousandTable, standby_hundreds)),
    icon(kNightFace, 8272, {0, 0}, hidden(img::night)),
    sprite(kScaleNight, pressure_sprite(8192, kPressureScale, hidden(img::night))),
    sprite(kIndexNight, pressure_sprite(8224, kPressureIndex, hidden(0x87))),
    needle(kThousandsNight, standby_needle(30336, hidden(img::night), kTenThousandTable, standby_thousands)),
    needle(kHundredsNight, standby_needle(30480, hidden(img::night), kThousandTable, standby_hundreds)),
    icon(kWindowIcon, 6512, {129, 72}, hidden(img::layer)))};
// clang-format on

template <int Direction>
void turn_standby_knob() {
    standby.setting = step_standby_setting(standby.setting, Direction);
    standby.index.requested = true;
}
constexpr std::uint32_t kPedestalWindow = 10040;
void open_pedestal() { toggle_panel_window(kPedestalWindow); }

constinit auto standby_areas = areas_of(
    parent({0, 0, 0, 0}), area({0, 122, 39, 55}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<turn_standby_knob<-1>>),
    area({39, 122, 39, 55}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<turn_standby_knob<1>>),
    area({129, 72, 105, 105}, CURSOR_HAND, CLICK_LEFT, on_click<open_pedestal>));

void standby_update() {
    StandbyAltimeter& a = standby;
    const double host_setting = token<75>();
    if (!a.initialised) {
        a.setting = standby_initial_setting(host_setting);
        a.initialised = true;
    }
    a.reading = standby_reading(token<74>(), host_setting, a.setting);
    update_pressure_index(a.index, current_tick());

    const bool night = night_lighting();
    show_lamp(standby_tree, a.index.shown, night, DayNight<decltype(standby_tree)::Index>{kIndexDay, kIndexNight});
    show_night_images(standby_tree, {kNightFace, kScaleNight, kThousandsNight, kHundredsNight});
    standby_tree.show(kWindowIcon, g_state.panel.icons_visible == 1);
}
void standby_reset() { standby = StandbyAltimeter{}; }

}  // namespace

MOUSERECT* radio_altimeter_areas() { return ralt_areas.data(); }

GAUGEHDR gauge_alti_old_k1 = gauge_header("tarvek alti_old_k1", main_tree.element_list(), 192, main_areas.data(),
                                          on_install_and_pre_update<main_reset, main_update>);
GAUGEHDR gauge_ralt_k1 = gauge_header("tarvek ralt_k1", ralt_tree.element_list(), 209, ralt_areas.data(),
                                      on_install_and_pre_update<ralt_reset, ralt_update>);
GAUGEHDR gauge_alti_sec_k1 = gauge_header("tarvek alti_sec_k1", standby_tree.element_list(), 234, standby_areas.data(),
                                          on_install_and_pre_update<standby_reset, standby_update>);

}  // namespace acpx
