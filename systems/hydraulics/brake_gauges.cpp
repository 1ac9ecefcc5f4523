// tarvek hydrau_brakes_norm_k1 and tarvek hydrau_brakes_stby_k1: the two triple brake
// gauges ("BRAKES", "PSIx100"), the circuit's supply on the "POWER" scale at the top and
// the left ("G") and right ("D") brake pressures below. The normal gauge also plays the
// wheel-brake noise. Their updates run the circuits (brakes.cpp).
// Reads (and clamps): hyd.norm_brake_accumulator, norm_brake_pressure,
// standby_brake_accumulator, standby_brake_pressure.
#include <array>
#include <cstdint>

#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/view.h"
#include "sound/player.h"
#include "systems/hydraulics/brakes.h"

namespace acpx {

namespace {

// Two gauges are built from one template, which receives the pressure fields as member pointers.
// Before a gauge is drawn, its update callback takes a snapshot of the host and steps one brake
// circuit in g_state. The needle callbacks then turn the stored pressures into dial values. The
// two circuits write separate fields, so the order in which the gauges update does not matter.
constexpr std::uint16_t kBrakeTop = 2000, kSupplyTop = 3000;

// clang-format off
constexpr std::array<NONLINEARITY, 5> kLeftScale = {{{{63, 171}, 0},
                                                     {{36, 153}, 500},
                                                     {{20, 124}, 1000},
                                                     {{24, 90}, 1500},
                                                     {{43, 63}, 2000}}};
// The points run clockwise round the dial, as in kLeftScale, so on this side the values fall from
// 2000 to 0.
constexpr std::array<NONLINEARITY, 5> kRightScale = {{{{134, 70}, 2000},
                                                      {{148, 101}, 1500},
                                                      {{146, 134}, 1000},
                                                      {{127, 161}, 500},
                                                      {{96, 173}, 0}}};
constexpr std::array<NONLINEARITY, 4> kSupplyScale = {{{{149, 45}, 3000},
                                                       {{113, 76}, 2000},
                                                       {{64, 73}, 1000},
                                                       {{32, 35}, 0}}};
// clang-format on

constexpr std::uint32_t kNeedle = 1568;
constexpr double kNeedleRate = 6;  // degrees per update
// The left and right needles share the centre {85, 112}; their scales lie on opposite sides of it.
constexpr NeedleGeometry kLeft = geometry({85, 112}, {8, 8}, kLeftScale, TOKEN_NONE, kNeedleRate);
constexpr NeedleGeometry kRight = geometry({85, 112}, {8, 8}, kRightScale, TOKEN_NONE, kNeedleRate);
constexpr NeedleGeometry kSupply = geometry({93, 16}, {8, 8}, kSupplyScale, TOKEN_NONE, kNeedleRate);

// The field and side are template parameters because the callback's fixed signature has no room
// for them.
template <Pair<std::uint16_t> Hyd::*Pressure, Side S>
double FSAPI brake_needle(ELEMENT_NEEDLE*) {
    // brake_psi can return up to 65535, but the scale ends at 2000: a host value of 50000 gives
    // 2500 psi and must be held to 2000.
    return clamp_to_dial((g_state.hyd.*Pressure)[S], std::uint16_t{0}, kBrakeTop);
}

template <std::uint16_t Hyd::*Supply>
double FSAPI supply_needle(ELEMENT_NEEDLE*) {
    return clamp_to_dial(g_state.hyd.*Supply, std::uint16_t{0}, kSupplyTop);
}

// One circuit's gauge: the face, then the left, right and supply needles.
template <Pair<std::uint16_t> Hyd::*Pressure, std::uint16_t Hyd::*Supply>
constexpr auto brake_gauge() {
    return chain(face(1584, {0, 0}, img::face),
                 needle(dial_needle_spec(kLeft, kNeedle, img::layer, brake_needle<Pressure, Side::left>)),
                 needle(dial_needle_spec(kRight, kNeedle, img::layer, brake_needle<Pressure, Side::right>)),
                 needle(dial_needle_spec(kSupply, kNeedle, img::layer, supply_needle<Supply>)));
}

// Each gauge needs its own tree although the layouts match, because the needle callbacks differ.
constinit ElementTree normal_tree{brake_gauge<&Hyd::norm_brake_pressure, &Hyd::norm_brake_accumulator>()};
constinit ElementTree standby_tree{brake_gauge<&Hyd::standby_brake_pressure, &Hyd::standby_brake_accumulator>()};
// There is a parent and no click area: these gauges take no mouse input.
constinit auto normal_areas = areas_of(parent({0, 0, 0, 0}));
constinit auto standby_areas = areas_of(parent({0, 0, 0, 0}));

void normal_update() {
    // One snapshot serves both the circuit and the noise, so they judge the same host values.
    const BrakesHost host = read_brakes_host();
    update_normal_brakes(g_state.hyd, g_state.elec, host);
    // The noise depends on host values alone, not on the pressures just computed. This choice is
    // made again on every update.
    if (brake_noise(host))
        play_looping(SoundId::brakes);
    else
        stop(SoundId::brakes);
}

// The airframe is passed too, since the parking brake lever helps decide whether the pedals work
// this circuit.
void standby_update() { update_standby_brakes(g_state.hyd, g_state.elec, g_state.airframe, read_brakes_host()); }

}  // namespace

// The header is given pointers to the area table, so the table must live as long as the gauge;
// namespace scope ensures that.
GAUGEHDR gauge_hydrau_brakes_norm_k1 = gauge_header("tarvek hydrau_brakes_norm_k1", normal_tree.element_list(), 174,
                                                    normal_areas.data(), on_pre_update<normal_update>);
GAUGEHDR gauge_hydrau_brakes_stby_k1 = gauge_header("tarvek hydrau_brakes_stby_k1", standby_tree.element_list(), 174,
                                                    standby_areas.data(), on_pre_update<standby_update>);

}  // namespace acpx
