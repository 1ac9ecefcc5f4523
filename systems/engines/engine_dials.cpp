// tarvek rpm_1_k1, rpm_2_k1, engtemp_1_k1, engtemp_2_k1, fuelflow_1_k1, fuelflow_2_k1,
// oilpress_1_k1, oilpress_2_k1, oiltemp_1_k1, oiltemp_2_k1: the engine dials of the centre
// panel, one of each per engine, drawn by day or by night. RPM and exhaust temperature
// show the host's values as they come; fuel flow, oil pressure and oil temperature slew
// towards them on their supplies and run down without.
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
double rpm1, rpm2, hundreds1, hundreds2;
double egt1, egt2;
double flow1, flow2;
double oil_press1, oil_press2;
double oil_temp1 = kOilTemperatureAtLoad, oil_temp2 = kOilTemperatureAtLoad;

template <double& Shown, double Initial = 0.0>
void reset() {
    Shown = Initial;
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

enum : std::size_t { kRpmHundreds = 1, kRpmThousands, kRpmNightFace, kRpmNightHundreds, kRpmNightThousands };

// Face 114 × 114; hundreds needle 67 × 11, thousands needle 53 × 11.
template <double& Thousands, double& Hundreds>
constexpr auto rpm_dial() {
    // clang-format off
    return face(10368, {0, 0}, img::day,
        needle(dial_needle_spec(kHundreds, 10336, img::day, shown_needle<Hundreds>),
        needle(dial_needle_spec(kThousands, 10304, img::day, shown_needle<Thousands>),
        icon(10496, {0, 0}, hidden(img::night),
        needle(dial_needle_spec(kHundreds, 10352, hidden(img::night), shown_needle<Hundreds>),
        needle(dial_needle_spec(kThousands, 10320, hidden(img::night), shown_needle<Thousands>)))))));
    // clang-format on
}

constinit ElementTree rpm1_tree{rpm_dial<rpm1, hundreds1>()};
constinit ElementTree rpm2_tree{rpm_dial<rpm2, hundreds2>()};

constinit NamedVariable left_turbine_rpm{"leftTurbineRPM"};
constinit NamedVariable right_turbine_rpm{"rightTurbineRPM"};

template <auto& Tree, NamedVariable& Speed, double& Thousands, double& Hundreds>
void rpm_update() {
    const RpmNeedles shown = rpm_needles(Speed.get());
    Thousands = shown.thousands;
    Hundreds = shown.hundreds;
    show_night_images(Tree, {kRpmNightFace, kRpmNightHundreds, kRpmNightThousands});
}

template <double& Thousands, double& Hundreds>
void rpm_reset() {
    Thousands = Hundreds = 0;
}

// ---- The single-needle dials: a face, its needle, a night face and a night needle ----

enum : std::size_t { kNeedle = 1, kNightFace, kNightNeedle };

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

// Oil pressure, 0 to 60. Face 108 × 108, needle 30 × 7.
constexpr std::array<NONLINEARITY, 4> kOilPressScale = {
    {{{16, 91}, 0}, {{17, 16}, 20}, {{90, 17}, 40}, {{92, 93}, 60}}};
constexpr NeedleGeometry kOilPress = geometry({54, 54}, {-18, 4}, kOilPressScale);

constexpr auto single_needle_dial(std::uint32_t day_face, std::uint32_t night_face, const NeedleGeometry& g,
                                  std::uint32_t day_needle, std::uint32_t night_needle, NEEDLE_UPDATE_CALLBACK update) {
    // clang-format off
    return face(day_face, {0, 0}, img::day,
        needle(dial_needle_spec(g, day_needle, img::day, update),
        icon(night_face, {0, 0}, hidden(img::night),
        needle(dial_needle_spec(g, night_needle, hidden(img::night), update)))));
    // clang-format on
}

constinit ElementTree egt1_tree{single_needle_dial(9536, 9552, kEgt, 9504, 9520, shown_needle<egt1>)};
constinit ElementTree egt2_tree{single_needle_dial(9536, 9552, kEgt, 9504, 9520, shown_needle<egt2>)};
constinit ElementTree flow1_tree{single_needle_dial(9808, 9824, kFlow, 9776, 9792, dial_needle<flow1, kFuelFlowDial>)};
constinit ElementTree flow2_tree{single_needle_dial(9808, 9824, kFlow, 9776, 9792, dial_needle<flow2, kFuelFlowDial>)};
// Each engine's oil pressure dial has a night face of its own.
constinit ElementTree oil_press1_tree{
    single_needle_dial(10048, 10064, kOilPress, 10016, 10032, dial_needle<oil_press1, kOilPressureDial>)};
constinit ElementTree oil_press2_tree{
    single_needle_dial(10048, 10080, kOilPress, 10016, 10032, dial_needle<oil_press2, kOilPressureDial>)};

// Exhaust gas temperature, Rankine: token 567 (engine 1), 577 (engine 2).
template <auto& Tree, double& Shown, std::uint32_t Token>
void egt_update() {
    Shown = rankine_to_celsius(token<Token>());
    show_night_images(Tree, {kNightFace, kNightNeedle});
}

// Fuel flow, lb/h: token 638 (engine 1), 657 (engine 2).
template <auto& Tree, double& Shown, std::uint32_t Token>
void flow_update() {
    Shown = step_dial(kFuelFlowDial, Shown, fuel_flow_target(token<Token>()), fuel_flow_powered(g_state.elec));
    show_night_images(Tree, {kNightFace, kNightNeedle});
}

// Oil pressure, host units: token 562 (engine 1), 572 (engine 2).
template <auto& Tree, double& Shown, std::uint32_t Token>
void oil_press_update() {
    Shown = step_dial(kOilPressureDial, Shown, oil_pressure_target(token<Token>()), oil_pressure_powered(g_state.elec));
    show_night_images(Tree, {kNightFace, kNightNeedle});
}

// ---- Oil temperature: the needle turns under a hub cover, day and night ---------------

// -50 to 150 °C. Face 108 × 108, needle 36 × 7, hub covers 102 × 51.
constexpr std::array<NONLINEARITY, 5> kOilTempScale = {
    {{{0, 46}, -50}, {{27, 28}, 0}, {{54, 23}, 50}, {{82, 28}, 100}, {{107, 46}, 150}}};
constexpr NeedleGeometry kOilTemp = geometry({54, 80}, {-20, 4}, kOilTempScale);

enum : std::size_t { kOilTempNeedle = 1, kHubCover, kOilTempNightFace, kOilTempNightNeedle, kNightHubCover };

template <double& Shown>
constexpr auto oil_temp_dial() {
    constexpr NEEDLE_UPDATE_CALLBACK update = dial_needle<Shown, kOilTemperatureDial>;
    // clang-format off
    return face(10240, {0, 0}, img::day,
        needle(dial_needle_spec(kOilTemp, 10096, img::day, update),
        face(10272, {3, 57}, img::day,                                    // hub cover, never hidden
        icon(10256, {0, 0}, hidden(img::night),
        needle(dial_needle_spec(kOilTemp, 10112, hidden(img::night), update),
        icon(10288, {3, 57}, hidden(img::night)))))));                            // night hub cover
    // clang-format on
}

constinit ElementTree oil_temp1_tree{oil_temp_dial<oil_temp1>()};
constinit ElementTree oil_temp2_tree{oil_temp_dial<oil_temp2>()};

// Oil temperature, Rankine: token 561 (engine 1), 571 (engine 2).
template <auto& Tree, double& Shown, std::uint32_t Token>
void oil_temp_update() {
    Shown = step_dial(kOilTemperatureDial, Shown, rankine_to_celsius(token<Token>()),
                      oil_temperature_powered(g_state.elec));
    show_night_images(Tree, {kOilTempNightFace, kOilTempNightNeedle, kNightHubCover});
}

}  // namespace

GAUGEHDR gauge_rpm_1_k1 = gauge_header(
    "tarvek rpm_1_k1", rpm1_tree.element_list(), 114, nullptr,
    on_install_and_pre_update<rpm_reset<rpm1, hundreds1>, rpm_update<rpm1_tree, left_turbine_rpm, rpm1, hundreds1>>);
GAUGEHDR gauge_rpm_2_k1 = gauge_header(
    "tarvek rpm_2_k1", rpm2_tree.element_list(), 114, nullptr,
    on_install_and_pre_update<rpm_reset<rpm2, hundreds2>, rpm_update<rpm2_tree, right_turbine_rpm, rpm2, hundreds2>>);
GAUGEHDR gauge_engtemp_1_k1 = gauge_header("tarvek engtemp_1_k1", egt1_tree.element_list(), 114, nullptr,
                                           on_install_and_pre_update<reset<egt1>, egt_update<egt1_tree, egt1, 567>>);
GAUGEHDR gauge_engtemp_2_k1 = gauge_header("tarvek engtemp_2_k1", egt2_tree.element_list(), 114, nullptr,
                                           on_install_and_pre_update<reset<egt2>, egt_update<egt2_tree, egt2, 577>>);
GAUGEHDR gauge_fuelflow_1_k1 =
    gauge_header("tarvek fuelflow_1_k1", flow1_tree.element_list(), 102, nullptr,
                 on_install_and_pre_update<reset<flow1>, flow_update<flow1_tree, flow1, 638>>);
GAUGEHDR gauge_fuelflow_2_k1 =
    gauge_header("tarvek fuelflow_2_k1", flow2_tree.element_list(), 102, nullptr,
                 on_install_and_pre_update<reset<flow2>, flow_update<flow2_tree, flow2, 657>>);
GAUGEHDR gauge_oilpress_1_k1 =
    gauge_header("tarvek oilpress_1_k1", oil_press1_tree.element_list(), 108, nullptr,
                 on_install_and_pre_update<reset<oil_press1>, oil_press_update<oil_press1_tree, oil_press1, 562>>);
GAUGEHDR gauge_oilpress_2_k1 =
    gauge_header("tarvek oilpress_2_k1", oil_press2_tree.element_list(), 108, nullptr,
                 on_install_and_pre_update<reset<oil_press2>, oil_press_update<oil_press2_tree, oil_press2, 572>>);
GAUGEHDR gauge_oiltemp_1_k1 = gauge_header("tarvek oiltemp_1_k1", oil_temp1_tree.element_list(), 108, nullptr,
                                           on_install_and_pre_update<reset<oil_temp1, kOilTemperatureAtLoad>,
                                                                     oil_temp_update<oil_temp1_tree, oil_temp1, 561>>);
GAUGEHDR gauge_oiltemp_2_k1 = gauge_header("tarvek oiltemp_2_k1", oil_temp2_tree.element_list(), 108, nullptr,
                                           on_install_and_pre_update<reset<oil_temp2, kOilTemperatureAtLoad>,
                                                                     oil_temp_update<oil_temp2_tree, oil_temp2, 571>>);

}  // namespace acpx
