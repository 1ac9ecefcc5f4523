// tarvek airductemp_cockpit_k1, airductemp_cabin_k1, aircondtemp_cockpit_k1,
// aircondtemp_cabin_k1, airc_temp_light1_k1, airc_temp_light2_k1: the temperature
// indicators under their "TEMP. CONTROL" plate, each zone's duct air (-70 to 150 °C) and
// air (-20 to 70 °C), on the stand-by bus, and the "AMB. TEMP" label.
// Display state: each indicator's shown temperature.
// Reads: air.cockpit_temp, cabin_temp, cockpit_duct_temp, cabin_duct_temp,
// elec.standby_bus_powered.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/view.h"
#include "systems/air/temperature.h"

namespace acpx {

namespace {

enum class Reading : std::uint8_t { cockpit_duct, cabin_duct, cockpit, cabin };

constexpr std::array<NONLINEARITY, 6> kDuctScale = {
    {{{0, 45}, -70}, {{9, 38}, -50}, {{32, 26}, 0}, {{58, 23}, 50}, {{83, 29}, 100}, {{107, 46}, 150}}};
constexpr std::array<NONLINEARITY, 7> kZoneScale = {
    {{{0, 48}, -20}, {{6, 40}, -10}, {{20, 32}, 0}, {{47, 24}, 20}, {{75, 26}, 40}, {{102, 39}, 60}, {{107, 49}, 70}}};
// The needle (36 × 7) starts 20 pixels out from its pivot, low in the face, and turns at
// most 6 degrees an update; the cover (102 × 51) hides the dial's lower part.
constexpr NeedleGeometry kDuct = geometry({54, 80}, {-20, 4}, kDuctScale, TOKEN_NONE, 6);
constexpr NeedleGeometry kZone = geometry({54, 80}, {-20, 4}, kZoneScale, TOKEN_NONE, 6);

constexpr bool is_duct(Reading r) { return r == Reading::cockpit_duct || r == Reading::cabin_duct; }

float temperature_of(const Air& air, Reading r) {
    switch (r) {
        case Reading::cockpit_duct:
            return air.cockpit_duct_temp;
        case Reading::cabin_duct:
            return air.cabin_duct_temp;
        case Reading::cockpit:
            return air.cockpit_temp;
        case Reading::cabin:
            break;
    }
    return air.cabin_temp;
}

template <Reading R>
int shown = is_duct(R) ? kDuctLow : kZoneLow;

template <Reading R>
double FSAPI indicator_needle(ELEMENT_NEEDLE*) {
    return shown<R>;
}

template <Reading R>
constinit ElementTree indicator_tree{
    chain(face(is_duct(R) ? 20848 : 20832, {0, 0}, img::face),
          needle(dial_needle_spec(is_duct(R) ? kDuct : kZone, 21760, img::layer, indicator_needle<R>)),
          icon(21888, {3, 57}, img::day))};

template <Reading R>
void indicator_reset() {
    shown<R> = is_duct(R) ? kDuctLow : kZoneLow;
}

template <Reading R>
void indicator_update() {
    shown<R> = shown_temperature(temperature_of(g_state.air, R), is_duct(R) ? kDuctLow : kZoneLow,
                                 is_duct(R) ? kDuctHigh : kZoneHigh, g_state.elec.standby_bus_powered == 1);
}

template <Reading R>
constexpr GAUGEHDR indicator_gauge(const char* name) {
    return gauge_header(name, indicator_tree<R>.element_list(), 108, nullptr,
                        on_install_and_pre_update<indicator_reset<R>, indicator_update<R>>);
}

// The plates: pictures only.
constinit ElementTree control_plate{face(21856, {0, 0}, img::face)};
constinit ElementTree ambient_plate{face(21872, {0, 0}, img::face)};

}  // namespace

GAUGEHDR gauge_airductemp_cockpit_k1 = indicator_gauge<Reading::cockpit_duct>("tarvek airductemp_cockpit_k1");
GAUGEHDR gauge_airductemp_cabin_k1 = indicator_gauge<Reading::cabin_duct>("tarvek airductemp_cabin_k1");
GAUGEHDR gauge_aircondtemp_cockpit_k1 = indicator_gauge<Reading::cockpit>("tarvek aircondtemp_cockpit_k1");
GAUGEHDR gauge_aircondtemp_cabin_k1 = indicator_gauge<Reading::cabin>("tarvek aircondtemp_cabin_k1");
GAUGEHDR gauge_airc_temp_light1_k1 =
    gauge_header("tarvek airc_temp_light1_k1", control_plate.element_list(), 232, nullptr, nullptr);
GAUGEHDR gauge_airc_temp_light2_k1 =
    gauge_header("tarvek airc_temp_light2_k1", ambient_plate.element_list(), 55, nullptr, nullptr);

}  // namespace acpx
