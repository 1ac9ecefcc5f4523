// tarvek raltmini_k1, iasmini_k1: the repeaters of the radio altimeter and the airspeed
// indicator. They draw what the main instruments publish, so they follow only while those
// are updated. The radio altimeter repeater has the main instrument's decision-height knob
// and test button, acting on the same state; the airspeed repeater has two rim markers of
// its own.
// Owns: the airspeed repeater's markers (display state).
// Writes: ralt.decision_height, knob_angle, test_active (shared with tarvek ralt_k1).
// Reads: ralt.height_shown, dh_lamp, off_flag; ias.airspeed_shown, max_speed;
// elec.ac_main1_powered; panel.night_lighting.
#include "instruments/repeaters.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "instruments/altimeters.h"
#include "instruments/dial_tables.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

void step_lower_marker(RimMarkers& m, int direction) {
    if (direction < 0) {
        if (m.lower > 0) --m.lower;
        return;
    }
    if (m.lower >= kLowerMarkerTop) return;
    ++m.lower;
    if (m.upper - m.lower <= kMarkerGap && m.upper < kUpperMarkerTop) ++m.upper;
}

void step_upper_marker(RimMarkers& m, int direction) {
    if (direction > 0) {
        if (m.upper < kUpperMarkerTop) ++m.upper;
        return;
    }
    if (m.upper <= kUpperMarkerBottom) return;
    --m.upper;
    if (m.upper - m.lower <= kMarkerGap && m.lower > 0) --m.lower;
}

namespace {

// ==== Radio altimeter repeater ==========================================================

// The published values as they are: the main instrument keeps them within its dial.
double FSAPI decision_height(ELEMENT_NEEDLE*) { return g_state.ralt.decision_height; }
double FSAPI radio_height(ELEMENT_NEEDLE*) { return g_state.ralt.height_shown; }
double FSAPI knob(ELEMENT_NEEDLE*) { return g_state.ralt.knob_angle; }

constexpr NeedleGeometry kDecisionHeightPointer = geometry({103, 101}, {-73, 9}, kRadioHeightTable, 615);
constexpr NeedleGeometry kRadioHeightNeedle = geometry({103, 101}, {-11, 5}, kRadioHeightTable, 61);
constexpr NeedleSpec knob_spec(std::uint32_t bitmap, std::uint32_t flags) {
    return {.bitmap = bitmap, .pivot = {175, 181}, .centre = {9, 9}, .flags = flags, .update = knob};
}

enum Ralt : std::size_t { kFlag = 3, kShutter, kKnobDay, kKnobNight, kDhLamp };

// clang-format off
constinit ElementTree ralt_tree{chain(
    face(6272, {0, 0}, img::face),
    needle(dial_needle_spec(kDecisionHeightPointer, 6400, img::layer, decision_height)),
    needle(dial_needle_spec(kRadioHeightNeedle, 6416, 0x4083, radio_height)),
    icon(kFlag, 6432, {150, 32}, img::layer),
    icon(kShutter, 6448, {48, 16}, img::layer),
    needle(kKnobDay, knob_spec(30288, 0x83)),
    needle(kKnobNight, knob_spec(30304, hidden(0x87))),
    icon(kDhLamp, 6464, {16, 20}, hidden(img::night)))};
// clang-format on

void ralt_update() {
    const SystemsState& s = g_state;
    ralt_tree.show(kKnobNight, night_lighting());
    ralt_tree.show(kDhLamp, s.ralt.dh_lamp == 1);
    ralt_tree.show(kFlag, s.ralt.off_flag == 1);
}

// ==== Airspeed repeater ==================================================================

RimMarkers markers;

// The needles as the main indicator draws them: the airspeed on the plain needle, the
// maximum speed on the striped one, both on its airspeed dial and as it published them.
double FSAPI airspeed(ELEMENT_NEEDLE*) { return g_state.ias.airspeed_shown; }
double FSAPI max_speed(ELEMENT_NEEDLE*) { return g_state.ias.max_speed; }
double FSAPI lower_marker(ELEMENT_NEEDLE*) { return markers.lower; }
double FSAPI upper_marker(ELEMENT_NEEDLE*) { return markers.upper; }

constexpr NeedleGeometry kAirspeedDial = geometry({103, 101}, {29, 10}, kAirspeedTable);

// The markers' rim, ten points a tenth of a turn apart.
constexpr std::array<NONLINEARITY, 10> kMarkerTable = {{{{103, 13}, 0},
                                                        {{154, 32}, 10},
                                                        {{185, 76}, 20},
                                                        {{186, 129}, 30},
                                                        {{154, 173}, 40},
                                                        {{109, 191}, 50},
                                                        {{53, 173}, 60},
                                                        {{18, 130}, 70},
                                                        {{18, 75}, 80},
                                                        {{50, 30}, 90}}};
constexpr NeedleGeometry kMarkerRim = geometry({103, 101}, {-70, 4}, kMarkerTable);

enum Ias : std::size_t { kNightDial = 5, kNightMaxSpeed, kNightAirspeed, kNightLower, kNightUpper };

// clang-format off
constinit ElementTree ias_tree{chain(
    face(5392, {0, 0}, img::day),
    needle(dial_needle_spec(kAirspeedDial, 5408, 0x83, max_speed)),
    needle(dial_needle_spec(kAirspeedDial, 5424, 0x83, airspeed)),
    needle(dial_needle_spec(kMarkerRim, 5440, 0x83, lower_marker)),
    needle(dial_needle_spec(kMarkerRim, 5440, 0x83, upper_marker)),
    icon(kNightDial, 26944, {0, 0}, hidden(img::night)),
    needle(kNightMaxSpeed, dial_needle_spec(kAirspeedDial, 26960, hidden(0x87), max_speed)),
    needle(kNightAirspeed, dial_needle_spec(kAirspeedDial, 26976, hidden(0x87), airspeed)),
    needle(kNightLower, dial_needle_spec(kMarkerRim, 26992, hidden(0x87), lower_marker)),
    needle(kNightUpper, dial_needle_spec(kMarkerRim, 26992, hidden(0x87), upper_marker)),
    icon(5472, {0, 164}, hidden(img::layer)),     // "TAKE OFF SPEEDS", never shown
    icon(5456, {102, 164}, hidden(img::layer)))};  // "LANDING SPEEDS", never shown
// clang-format on

template <void (*Step)(RimMarkers&, int), int Direction>
void step_marker() {
    Step(markers, Direction);
}
void no_effect() {}

constinit auto ias_areas =
    areas_of(parent({0, 0, 0, 0}),
             area({0, 0, 25, 43}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<step_marker<step_lower_marker, -1>>),
             area({25, 0, 25, 43}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<step_marker<step_lower_marker, 1>>),
             area({156, 0, 25, 43}, CURSOR_DOWNARROW, CLICK_LEFT_REPEAT, on_click<step_marker<step_upper_marker, -1>>),
             area({181, 0, 25, 43}, CURSOR_UPARROW, CLICK_LEFT_REPEAT, on_click<step_marker<step_upper_marker, 1>>),
             area({0, 136, 70, 70}, CURSOR_HAND, CLICK_LEFT, on_click<no_effect>),
             area({136, 136, 70, 70}, CURSOR_HAND, CLICK_LEFT, on_click<no_effect>));

void ias_update() {
    show_night_images(ias_tree, {kNightDial, kNightMaxSpeed, kNightAirspeed, kNightLower, kNightUpper});
}

}  // namespace

GAUGEHDR gauge_raltmini_k1 = gauge_header("tarvek raltmini_k1", ralt_tree.element_list(), 210, radio_altimeter_areas(),
                                          on_pre_update<ralt_update>);
GAUGEHDR gauge_iasmini_k1 =
    gauge_header("tarvek iasmini_k1", ias_tree.element_list(), 206, ias_areas.data(), on_pre_update<ias_update>);

}  // namespace acpx
