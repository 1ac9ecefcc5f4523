// The later series' AC meters: the alternator voltmeter, marked 80 to 140 V, and the two
// line meters, each an ammeter (0 to 250 A, left half) and a voltmeter (15 to 35 V, right
// half) on one face. They have no callback of their own: the alternator voltmeter
// selector and the alternator synoptic compute what they show (alternators.cpp); each
// needle keeps its field on its dial and stores it back.
// Reads (and clamps): elec.alt_voltmeter, line1_current, line2_current, line1_voltage,
// line2_voltage.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/side.h"
#include "module/view.h"

namespace acpx {

namespace {

constexpr double kNeedleRate = 6;  // degrees per update at most

// 0 to 145 V; every value up to 80 rests at the left stop.
constexpr std::array<NONLINEARITY, 6> kAltVoltScale = {
    {{{14, 53}, 0}, {{14, 53}, 80}, {{48, 26}, 100}, {{87, 25}, 120}, {{114, 42}, 140}, {{121, 54}, 145}}};
constexpr NeedleGeometry kAltVolt = geometry({67, 83}, {-1, 3}, kAltVoltScale, TOKEN_NONE, kNeedleRate);

// Line ammeter, 0 to 250 A, and line voltmeter, 0 to 35 V (marked from 15).
constexpr std::array<NONLINEARITY, 6> kLineAmpScale = {
    {{{53, 127}, 0}, {{23, 115}, 50}, {{4, 86}, 100}, {{4, 49}, 150}, {{24, 21}, 200}, {{53, 9}, 250}}};
constexpr std::array<NONLINEARITY, 6> kLineVoltScale = {
    {{{80, 8}, 35}, {{117, 26}, 30}, {{135, 68}, 25}, {{116, 109}, 20}, {{80, 126}, 15}, {{80, 126}, 0}}};
constexpr NeedleGeometry kLineAmps = geometry({60, 68}, {-14, 4}, kLineAmpScale, TOKEN_NONE, kNeedleRate);
constexpr NeedleGeometry kLineVolts = geometry({74, 68}, {-14, 4}, kLineVoltScale, TOKEN_NONE, kNeedleRate);

double FSAPI alt_volt_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.elec.alt_voltmeter, std::uint8_t{0}, std::uint8_t{145});
}
template <Side Line>
double FSAPI line_amp_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.elec.line_current[Line], std::uint16_t{0}, std::uint16_t{250});
}
template <Side Line>
double FSAPI line_volt_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.elec.line_voltage[Line], std::uint8_t{0}, std::uint8_t{35});
}

// ---- tarvek elec_volt_alt_k2 ------------------------------------------------------------

constinit ElementTree alt_volt_tree{chain(face(29216, {0, 0}, img::face),
                                          needle(dial_needle_spec(kAltVolt, 544, img::layer, alt_volt_needle)),
                                          icon(29200, {0, 66}, img::day))};  // cover over the lower half

// ---- tarvek elec_ampvolt_line1_k2, elec_ampvolt_line2_k2 ---------------------------------

template <Side Line>
constexpr auto line_meter() {
    return chain(face(29312, {0, 0}, img::face),
                 needle(dial_needle_spec(kLineAmps, 29296, img::layer, line_amp_needle<Line>)),
                 needle(dial_needle_spec(kLineVolts, 29296, img::layer, line_volt_needle<Line>)));
}

constinit ElementTree line1_tree{line_meter<Side::left>()};
constinit ElementTree line2_tree{line_meter<Side::right>()};

}  // namespace

GAUGEHDR gauge_elec_volt_alt_k2 =
    gauge_header("tarvek elec_volt_alt_k2", alt_volt_tree.element_list(), 137, nullptr, nullptr);
GAUGEHDR gauge_elec_ampvolt_line1_k2 =
    gauge_header("tarvek elec_ampvolt_line1_k2", line1_tree.element_list(), 137, nullptr, nullptr);
GAUGEHDR gauge_elec_ampvolt_line2_k2 =
    gauge_header("tarvek elec_ampvolt_line2_k2", line2_tree.element_list(), 137, nullptr, nullptr);

}  // namespace acpx
