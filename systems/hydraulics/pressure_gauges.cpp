// The four system pressure gauges (GREEN, BLUE, YELLOW, RED) and the five label plates
// above them. The gauges have no update of their own: each needle shows its system's
// pressure, clamped to its dial (a value beyond the dial is stored back clamped).
// Reads (and clamps): hyd.green_pressure, blue_pressure, yellow_pressure, red_pressure.
#include <array>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/state.h"
#include "module/view.h"

namespace acpx {

namespace {

// clang-format off
constexpr std::array<NONLINEARITY, 7> kSystemScale = {{{{5, 86}, 0},
                                                       {{11, 35}, 500},
                                                       {{53, 3}, 1000},
                                                       {{106, 11}, 1500},
                                                       {{136, 54}, 2000},
                                                       {{130, 106}, 2500},
                                                       {{86, 137}, 3000}}};
// The red dial is turned about 26 degrees anticlockwise from the other three: 1500 lies almost
// straight above its pivot, at (76, 1), but well to the right of it on the common scale, at (106,
// 11). The two tables are therefore not interchangeable.
constexpr std::array<NONLINEARITY, 7> kRedScale = {{{{18, 114}, 0},
                                                    {{3, 63}, 500},
                                                    {{25, 17}, 1000},
                                                    {{76, 1}, 1500},
                                                    {{122, 26}, 2000},
                                                    {{139, 75}, 2500},
                                                    {{115, 121}, 3000}}};
// clang-format on

template <std::uint16_t Hyd::*Pressure, std::uint16_t Maximum>
double FSAPI pressure_needle(ELEMENT_NEEDLE*) {
    // The field is unsigned, so only the upper limit can take effect. The limits lie well above
    // the thresholds of 950 and 1750 that the lever and pressure-loss code compare these fields
    // with, so clamping does not change those decisions.
    return clamp_to_dial(g_state.hyd.*Pressure, std::uint16_t{0}, Maximum);
}

// The field and its limit are template parameters because the host calls a plain function, which
// cannot carry them. Each gauge thus gets its own needle callback. The number of scale points is
// deduced from the table.
template <std::uint16_t Hyd::*Pressure, std::uint16_t Maximum, std::size_t N>
constexpr auto pressure_gauge(std::uint32_t face_bitmap, PIXPOINT pivot, const std::array<NONLINEARITY, N>& scale) {
    // The geometry names no host variable, as the callback supplies the value from the shared
    // state.
    return chain(face(face_bitmap, {0, 0}, img::face),
                 needle(dial_needle_spec(geometry(pivot, {32, 9}, scale, TOKEN_NONE, 6), 1888, img::layer,
                                         pressure_needle<Pressure, Maximum>)));
}

// Constant initialisation completes the tree before any run-time initialiser can ask for its
// element list. The limit of 5000 lies beyond the last scale mark, 3000.
constinit ElementTree green_tree{pressure_gauge<&Hyd::green_pressure, 5000>(1904, {70, 70}, kSystemScale)};
// BLUE alone is limited to the last scale mark. The engine pump ramp climbs to 2579 at most, so
// its own pressures pass unchanged.
constinit ElementTree blue_tree{pressure_gauge<&Hyd::blue_pressure, 3000>(1904, {70, 70}, kSystemScale)};
constinit ElementTree yellow_tree{pressure_gauge<&Hyd::yellow_pressure, 5000>(2048, {70, 70}, kSystemScale)};
constinit ElementTree red_tree{pressure_gauge<&Hyd::red_pressure, 5000>(1920, {70, 69}, kRedScale)};

// The pressure gauges have nothing to click: each area list holds just a parent rectangle of zero
// size.
constinit auto green_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto blue_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto yellow_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto red_areas = areas_of(parent({0, 0, 0, 0}));

// Label plates: a face and nothing else.
constinit ElementTree lum1_tree{face(1808, {0, 0}, img::face)};  // "YELLOW PRESS"
constinit ElementTree lum2_tree{face(1824, {0, 0}, img::face)};  // "GREEN PRESS"
constinit ElementTree lum3_tree{face(1840, {0, 0}, img::face)};  // "BLUE PRESS"
// This plate has no matching gauge among the four here. The plates also follow a different order
// from the gauges, so their numbers do not pair up with them.
constinit ElementTree lum4_tree{face(1856, {0, 0}, img::face)};  // "NORMAL BRAKE PRESS"
// The plate pictures are numbered 16 apart, and the next number, 1888, is already the needle's.
constinit ElementTree lum5_tree{face(1872, {0, 0}, img::face)};  // "RED PRESS"

}  // namespace

// Neither mouse areas nor an update are passed, since a plate shows a fixed picture.
GAUGEHDR gauge_hydrau_lum1_k1 = gauge_header("tarvek hydrau_lum1_k1", lum1_tree.element_list(), 93, nullptr, nullptr);
GAUGEHDR gauge_hydrau_lum2_k1 = gauge_header("tarvek hydrau_lum2_k1", lum2_tree.element_list(), 93, nullptr, nullptr);
GAUGEHDR gauge_hydrau_lum3_k1 = gauge_header("tarvek hydrau_lum3_k1", lum3_tree.element_list(), 93, nullptr, nullptr);
GAUGEHDR gauge_hydrau_lum4_k1 = gauge_header("tarvek hydrau_lum4_k1", lum4_tree.element_list(), 93, nullptr, nullptr);
GAUGEHDR gauge_hydrau_lum5_k1 = gauge_header("tarvek hydrau_lum5_k1", lum5_tree.element_list(), 93, nullptr, nullptr);
// With no update here, the needle shows whatever the systems last stored; for GREEN and BLUE that
// is the result of update_engine_pumps.
GAUGEHDR gauge_hydrau_press_green_k1 =
    gauge_header("tarvek hydrau_press_green_k1", green_tree.element_list(), 140, green_areas.data(), nullptr);
GAUGEHDR gauge_hydrau_press_blue_k1 =
    gauge_header("tarvek hydrau_press_blue_k1", blue_tree.element_list(), 140, blue_areas.data(), nullptr);
GAUGEHDR gauge_hydrau_press_yellow_k1 =
    gauge_header("tarvek hydrau_press_yellow_k1", yellow_tree.element_list(), 140, yellow_areas.data(), nullptr);
GAUGEHDR gauge_hydrau_press_red_k1 =
    gauge_header("tarvek hydrau_press_red_k1", red_tree.element_list(), 140, red_areas.data(), nullptr);

}  // namespace acpx
