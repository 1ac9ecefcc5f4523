// testgauge2k: the diagnostic read-out. Four numbers, one below the other; a click on the
// top strip switches between the general set and the battery model. Its root element is
// also the one the shared gauge routines act on.
// Owns: diag.show_electrical. Reads: panel.lighting_mode, air.diff_pressure,
// fltinst.vertical_speed, the battery model of elec, token variable 633.
#include <cstdio>
#include <cstring>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/state.h"
#include "module/view.h"

namespace acpx {

namespace {

// What a read-out's text shows: the value it was last written from, bit for bit (so that
// NaN, and -0 against 0, count as they print).
struct Written {
    double value = 0;
    bool valid = false;
    bool same(double v) const { return valid && std::memcmp(&value, &v, sizeof v) == 0; }
};

// Writes the value with six decimals into the string's text, only when it differs from
// what the text shows, and returns it; a huge value is cut at the text's end rather than
// overflowing it.
double show(ELEMENT_STRING* string, Written& written, double value) {
    if (!written.same(value)) {
        std::snprintf(string->text, sizeof string->text, "%1.6f", value);
        written = {value, true};
    }
    return value;
}

bool electrical() { return g_state.diag.show_electrical == 1; }

Written written[4];

double FSAPI lighting_or_charge(ELEMENT_STRING* s) {
    return show(s, written[0], electrical() ? g_state.elec.battery_charge : g_state.panel.lighting_mode);
}
double FSAPI token_or_capacity(ELEMENT_STRING* s) {
    return show(s, written[1],
                electrical() ? static_cast<double>(g_state.elec.battery_capacity) : s->source[0].var_value.n);
}
double FSAPI pressure_or_elapsed(ELEMENT_STRING* s) {
    return show(s, written[2],
                electrical() ? static_cast<double>(g_state.elec.charge_clock_elapsed) : g_state.air.diff_pressure);
}
double FSAPI vertical_speed_or_current(ELEMENT_STRING* s) {
    return show(s, written[3], electrical() ? g_state.elec.battery_current : g_state.fltinst.vertical_speed);
}

constexpr StringSpec readout(PIXPOINT position, std::uint32_t token, STRING_UPDATE_CALLBACK update) {
    return StringSpec{.position = position,
                      .box = {80, 30},
                      .text_colour = 0x0080FF,
                      .background_colour = 0x5C5C5C,
                      .font_name = "Courier New",
                      .font_weight = 400,
                      .text_format = 0x6,
                      .update = update,
                      .tokens = {token, TOKEN_NONE, TOKEN_NONE}};
}

enum Readout : std::size_t {
    kNeverShown = 1,
    kLightingOrCharge,
    kTokenOrCapacity,
    kPressureOrElapsed,
    kVerticalSpeedOrCurrent,
};

// The four read-outs are children of the face, one below the other.
constinit ElementTree tree{face(1, {0, 0}, img::plate,  //
                                icon(kNeverShown, 4, {0, 0}, hidden(img::marker)),
                                string(kLightingOrCharge, readout({0, 36}, 40, lighting_or_charge)),
                                string(kTokenOrCapacity, readout({0, 72}, 633, token_or_capacity)),
                                string(kPressureOrElapsed, readout({0, 108}, 630, pressure_or_elapsed)),
                                string(kVerticalSpeedOrCurrent, readout({0, 144}, 326, vertical_speed_or_current)))};

void switch_set() { g_state.diag.show_electrical = electrical() ? 0 : 1; }

constinit auto areas = areas_of(parent({0, 0, 0, 0}, CURSOR_NONE, 43546),
                                area({0, 0, 36, 17}, CURSOR_HAND, CLICK_LEFT, on_click<switch_set>));

void FSAPI no_service(GAUGEHDR*, std::int32_t, std::uintptr_t) {}

}  // namespace

GAUGEHDR gauge_testgauge2k = gauge_header("testgauge2k", tree.element_list(), 36, areas.data(), no_service);

}  // namespace acpx
