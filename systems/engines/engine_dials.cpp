// tarvek rpm_1_k1, rpm_2_k1, engtemp_1_k1, engtemp_2_k1, fuelflow_1_k1, fuelflow_2_k1,
// oilpress_1_k1, oilpress_2_k1, oiltemp_1_k1, oiltemp_2_k1: the engine dials of the centre
// panel, one of each per engine, drawn by day or by night. RPM and exhaust temperature
// show the host's values as they come (one that is not finite as a stopped engine, or at
// the dial's lower stop); fuel flow, oil pressure and oil temperature slew towards them on
// their supplies and run down without.
// Display state: per engine the speed and its hundreds, exhaust temperature, fuel flow,
// oil pressure, oil temperature. Owns no SystemsState field.
// Reads: named variables "leftTurbineRPM", "rightTurbineRPM"; elec.ac_main2_powered,
// gen_bus_powered, ac_gauges_powered, standby_bus_powered; panel.night_lighting.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/view.h"
#include "systems/engines/instruments.h"

namespace acpx {

namespace {

// Shown values, per engine.
Pair<double> rpm, hundreds, egt, flow, oil_press;
Pair<double> oil_temp = pair(kOilTemperatureAtLoad, kOilTemperatureAtLoad);

// The host values, per engine: the turbine speeds from another component of the
// aircraft, the others token variables.
constinit Pair<NamedVariable> turbine_rpm = pair(NamedVariable{"leftTurbineRPM"}, NamedVariable{"rightTurbineRPM"});
constexpr Pair<std::uint32_t> kEgtToken = pair<std::uint32_t>(567, 577);       // Rankine
constexpr Pair<std::uint32_t> kFlowToken = pair<std::uint32_t>(638, 657);      // lb/h
constexpr Pair<std::uint32_t> kOilPressToken = pair<std::uint32_t>(562, 572);  // host units
constexpr Pair<std::uint32_t> kOilTempToken = pair<std::uint32_t>(561, 571);   // Rankine

// Needle callbacks over one engine's shown value: as it is, or kept on its dial.
template <Pair<double>& Shown, Side S>
double FSAPI engine_needle(ELEMENT_NEEDLE*) {
    return Shown[S];
}
template <Pair<double>& Shown, const SlewedDial& Dial, Side S>
double FSAPI engine_dial_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(Shown[S], Dial.low, Dial.high);
}

// A gauge of one engine: its tree's root list, its update and the reset of its shown
// values when the host creates it.
template <void (*Reset)(), void (*Update)()>
constexpr GAUGEHDR engine_gauge(const char* name, ELEMENT_HEADER** elements, std::uint32_t width) {
    return gauge_header(name, elements, width, nullptr, on_install_and_pre_update<Reset, Update>);
}

template <Pair<double>& Shown, Side S, double Initial = 0.0>
void reset() {
    Shown[S] = Initial;
}

// ---- RPM: thousands and hundreds needles, both a full turn of the same dial ----------

constexpr std::array<NONLINEARITY, 11> kThousandsScale = {{{{56, 4}, 0},
                                                           {{87, 15}, 1000},
                                                           {{105, 40}, 2000},
                                                           {{109, 72}, 3000},
                                                           {{87, 99}, 4000},
                                                           {{56, 108}, 5000},
                                                           {{25, 98}, 6000},
                                                           {{6, 72}, 7000},
                                                           {{7, 40}, 8000},
                                                           {{26, 14}, 9000},
                                                           {{56, 4}, 10000}}};

template <std::size_t N>
constexpr std::array<NONLINEARITY, N> rescaled(const std::array<NONLINEARITY, N>& scale, double factor) {
    std::array<NONLINEARITY, N> out = scale;
    for (NONLINEARITY& p : out) p.value *= factor;
    return out;
}
constexpr std::array<NONLINEARITY, 11> kHundredsScale = rescaled(kThousandsScale, 0.1);

constexpr NeedleGeometry kThousands = geometry({56, 56}, {19, 6}, kThousandsScale);
constexpr NeedleGeometry kHundreds = geometry({56, 56}, {19, 6}, kHundredsScale);

enum Rpm : std::size_t { kRpmHundreds = 1, kRpmThousands, kRpmNightFace, kRpmNightHundreds, kRpmNightThousands };

// Face 114 × 114; hundreds needle 67 × 11, thousands needle 53 × 11.
template <Side S>
constinit ElementTree rpm_tree{
    chain(face(10368, {0, 0}, img::day),
          needle(kRpmHundreds, dial_needle_spec(kHundreds, 10336, img::day, engine_needle<hundreds, S>)),
          needle(kRpmThousands, dial_needle_spec(kThousands, 10304, img::day, engine_needle<rpm, S>)),
          icon(kRpmNightFace, 10496, {0, 0}, hidden(img::night)),
          needle(kRpmNightHundreds, dial_needle_spec(kHundreds, 10352, hidden(img::night), engine_needle<hundreds, S>)),
          needle(kRpmNightThousands, dial_needle_spec(kThousands, 10320, hidden(img::night), engine_needle<rpm, S>)))};

template <Side S>
void rpm_update() {
    const RpmNeedles shown = rpm_needles(turbine_rpm[S].get());
    rpm[S] = shown.thousands;
    hundreds[S] = shown.hundreds;
    show_night_images(rpm_tree<S>, {kRpmNightFace, kRpmNightHundreds, kRpmNightThousands});
}

template <Side S>
void rpm_reset() {
    rpm[S] = hundreds[S] = 0;
}

template <Side S>
constexpr GAUGEHDR rpm_gauge(const char* name) {
    return engine_gauge<rpm_reset<S>, rpm_update<S>>(name, rpm_tree<S>.element_list(), 114);
}

// ---- The single-needle dials: a face, its needle, a night face and a night needle ----

enum Dial : std::size_t { kNeedle = 1, kNightFace, kNightNeedle };

// Exhaust temperature, 0 to 1000 °C. Face 114 × 114, needle 28 × 9.
constexpr std::array<NONLINEARITY, 6> kEgtScale = {
    {{{103, 78}, 0}, {{68, 107}, 200}, {{24, 97}, 400}, {{5, 56}, 600}, {{24, 16}, 800}, {{69, 6}, 1000}}};
constexpr NeedleGeometry kEgt = geometry({56, 56}, {-17, 5}, kEgtScale);

// Fuel flow, 0 to 6000 kg/h. Face 102 × 102, needle 39 × 7.
constexpr std::array<NONLINEARITY, 7> kFlowScale = {{{{88, 14}, 0},
                                                     {{101, 50}, 1000},
                                                     {{87, 87}, 2000},
                                                     {{51, 101}, 3000},
                                                     {{13, 87}, 4000},
                                                     {{0, 50}, 5000},
                                                     {{14, 13}, 6000}}};
constexpr NeedleGeometry kFlow = geometry({51, 50}, {-9, 4}, kFlowScale);

// Oil pressure, 0 to 60. Face 108 × 108, needle 30 × 7; each engine's dial has a night
// face of its own.
constexpr std::array<NONLINEARITY, 4> kOilPressScale = {
    {{{16, 91}, 0}, {{17, 16}, 20}, {{90, 17}, 40}, {{92, 93}, 60}}};
constexpr NeedleGeometry kOilPress = geometry({54, 54}, {-18, 4}, kOilPressScale);
constexpr Pair<std::uint32_t> kOilPressNightFace = pair<std::uint32_t>(10064, 10080);

// The bitmaps of a single-needle dial.
struct DialBitmaps {
    std::uint32_t face, needle, night_face, night_needle;
};

constexpr auto single_needle_dial(const DialBitmaps& b, const NeedleGeometry& g, NEEDLE_UPDATE_CALLBACK update) {
    return chain(face(b.face, {0, 0}, img::day), needle(kNeedle, dial_needle_spec(g, b.needle, img::day, update)),
                 icon(kNightFace, b.night_face, {0, 0}, hidden(img::night)),
                 needle(kNightNeedle, dial_needle_spec(g, b.night_needle, hidden(img::night), update)));
}

template <Side S>
constinit ElementTree egt_tree{single_needle_dial(
    {.face = 9536, .needle = 9504, .night_face = 9552, .night_needle = 9520}, kEgt, engine_needle<egt, S>)};
template <Side S>
constinit ElementTree flow_tree{
    single_needle_dial({.face = 9808, .needle = 9776, .night_face = 9824, .night_needle = 9792}, kFlow,
                       engine_dial_needle<flow, kFuelFlowDial, S>)};
template <Side S>
constinit ElementTree oil_press_tree{
    single_needle_dial({.face = 10048, .needle = 10016, .night_face = kOilPressNightFace[S], .night_needle = 10032},
                       kOilPress, engine_dial_needle<oil_press, kOilPressureDial, S>)};

template <Side S>
void egt_update() {
    egt[S] = exhaust_temperature_shown(token<kEgtToken[S]>());
    show_night_images(egt_tree<S>, {kNightFace, kNightNeedle});
}

template <Side S>
void flow_update() {
    flow[S] =
        step_dial(kFuelFlowDial, flow[S], fuel_flow_target(token<kFlowToken[S]>()), fuel_flow_powered(g_state.elec));
    show_night_images(flow_tree<S>, {kNightFace, kNightNeedle});
}

template <Side S>
void oil_press_update() {
    oil_press[S] = step_dial(kOilPressureDial, oil_press[S], oil_pressure_target(token<kOilPressToken[S]>()),
                             oil_pressure_powered(g_state.elec));
    show_night_images(oil_press_tree<S>, {kNightFace, kNightNeedle});
}

template <Side S>
constexpr GAUGEHDR egt_gauge(const char* name) {
    return engine_gauge<reset<egt, S>, egt_update<S>>(name, egt_tree<S>.element_list(), 114);
}
template <Side S>
constexpr GAUGEHDR flow_gauge(const char* name) {
    return engine_gauge<reset<flow, S>, flow_update<S>>(name, flow_tree<S>.element_list(), 102);
}
template <Side S>
constexpr GAUGEHDR oil_press_gauge(const char* name) {
    return engine_gauge<reset<oil_press, S>, oil_press_update<S>>(name, oil_press_tree<S>.element_list(), 108);
}

// ---- Oil temperature: the needle turns under a hub cover, day and night ---------------

// -50 to 150 °C. Face 108 × 108, needle 36 × 7, hub covers 102 × 51.
constexpr std::array<NONLINEARITY, 5> kOilTempScale = {
    {{{0, 46}, -50}, {{27, 28}, 0}, {{54, 23}, 50}, {{82, 28}, 100}, {{107, 46}, 150}}};
constexpr NeedleGeometry kOilTemp = geometry({54, 80}, {-20, 4}, kOilTempScale);

enum OilTemp : std::size_t { kOilTempNeedle = 1, kHubCover, kOilTempNightFace, kOilTempNightNeedle, kNightHubCover };

template <Side S>
constinit ElementTree oil_temp_tree{chain(
    face(10240, {0, 0}, img::day),
    needle(kOilTempNeedle,
           dial_needle_spec(kOilTemp, 10096, img::day, engine_dial_needle<oil_temp, kOilTemperatureDial, S>)),
    face(kHubCover, 10272, {3, 57}, img::day),  // never hidden
    icon(kOilTempNightFace, 10256, {0, 0}, hidden(img::night)),
    needle(kOilTempNightNeedle,
           dial_needle_spec(kOilTemp, 10112, hidden(img::night), engine_dial_needle<oil_temp, kOilTemperatureDial, S>)),
    icon(kNightHubCover, 10288, {3, 57}, hidden(img::night)))};

template <Side S>
void oil_temp_update() {
    oil_temp[S] = step_dial(kOilTemperatureDial, oil_temp[S], rankine_to_celsius(token<kOilTempToken[S]>()),
                            oil_temperature_powered(g_state.elec));
    show_night_images(oil_temp_tree<S>, {kOilTempNightFace, kOilTempNightNeedle, kNightHubCover});
}

template <Side S>
constexpr GAUGEHDR oil_temp_gauge(const char* name) {
    return engine_gauge<reset<oil_temp, S, kOilTemperatureAtLoad>, oil_temp_update<S>>(
        name, oil_temp_tree<S>.element_list(), 108);
}

}  // namespace

GAUGEHDR gauge_rpm_1_k1 = rpm_gauge<kEngine1>("tarvek rpm_1_k1");
GAUGEHDR gauge_rpm_2_k1 = rpm_gauge<kEngine2>("tarvek rpm_2_k1");
GAUGEHDR gauge_engtemp_1_k1 = egt_gauge<kEngine1>("tarvek engtemp_1_k1");
GAUGEHDR gauge_engtemp_2_k1 = egt_gauge<kEngine2>("tarvek engtemp_2_k1");
GAUGEHDR gauge_fuelflow_1_k1 = flow_gauge<kEngine1>("tarvek fuelflow_1_k1");
GAUGEHDR gauge_fuelflow_2_k1 = flow_gauge<kEngine2>("tarvek fuelflow_2_k1");
GAUGEHDR gauge_oilpress_1_k1 = oil_press_gauge<kEngine1>("tarvek oilpress_1_k1");
GAUGEHDR gauge_oilpress_2_k1 = oil_press_gauge<kEngine2>("tarvek oilpress_2_k1");
GAUGEHDR gauge_oiltemp_1_k1 = oil_temp_gauge<kEngine1>("tarvek oiltemp_1_k1");
GAUGEHDR gauge_oiltemp_2_k1 = oil_temp_gauge<kEngine2>("tarvek oiltemp_2_k1");

}  // namespace acpx
