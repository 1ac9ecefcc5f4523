// tarvek warn_stall_k1 to warn_redbrake_k1: the warning panel's single lamps. Each gauge
// is its lamp, a red legend hidden until its warning (warnings/warning_lamps.h) lights
// it; the stall lamp also sounds the stall horn, "KLAXONCONT", looping while it is lit.
// Owns no field of its own; the warnings' fields are written by warning_lamps.cpp.
// Reads: tokens 61, 64, 67, 562, 572 and the fields warning_lamps.h names.
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/view.h"
#include "sound/player.h"
#include "warnings/warning_lamps.h"

namespace acpx {

namespace {

// The lamp is the gauge's only image: its face.
enum Lamp : std::size_t { kLamp = 0 };

template <std::uint32_t Bitmap, std::uint32_t Flags>
constinit ElementTree lamp_tree{face(kLamp, Bitmap, {0, 0}, hidden(Flags))};

template <std::uint32_t Bitmap, std::uint32_t Flags, bool (*Lit)(SystemsState&)>
void update() {
    lamp_tree<Bitmap, Flags>.show(kLamp, Lit(g_state));
}

// A warning lamp gauge: face `Bitmap`, drawn with `Flags` and hidden at load, lit while
// `Lit` says so. No mouse areas.
template <std::uint32_t Bitmap, std::uint32_t Flags, bool (*Lit)(SystemsState&)>
constexpr GAUGEHDR warning_lamp(const char* name, std::uint32_t width) {
    return gauge_header(name, lamp_tree<Bitmap, Flags>.element_list(), width, nullptr,
                        on_pre_update<update<Bitmap, Flags, Lit>>);
}

// The horn follows the lamp: it stops when the stall ends or PP.31 fails.
bool stall(SystemsState& s) {
    const bool lit = update_stall_warning(s.warn, s.elec, token<67>());
    if (lit)
        play_looping(SoundId::klaxon_stall);
    else
        stop(SoundId::klaxon_stall);
    return lit;
}
bool overspeed(SystemsState& s) { return update_overspeed_warning(s.warn, s.elec, indicated_airspeed(), token<64>()); }
bool servo(SystemsState& s) { return update_servo_warning(s.warn, s.hyd, s.elec); }
bool hydraulic_level(SystemsState& s) { return update_hydraulic_level_warning(s.warn, s.hyd, s.elec); }
bool oil_left(SystemsState& s) { return update_oil_pressure_warning(s.warn, s.eng, s.elec, kEngine1, token<562>()); }
bool oil_right(SystemsState& s) { return update_oil_pressure_warning(s.warn, s.eng, s.elec, kEngine2, token<572>()); }
bool fuel_left(SystemsState& s) { return update_fuel_pressure_warning(s.warn, s.eng, s.fuel, s.elec, kEngine1); }
bool fuel_right(SystemsState& s) { return update_fuel_pressure_warning(s.warn, s.eng, s.fuel, s.elec, kEngine2); }
bool fuel_temperature(SystemsState& s) { return update_fuel_temperature_warning(s.warn, s.fuel, s.elec); }
bool ice(SystemsState& s) { return update_ice_warning(s.warn, s.air, s.elec); }
bool cabin(SystemsState& s) { return update_cabin_pressure_warning(s.warn, s.air, s.elec); }
bool electrical(SystemsState& s) { return update_electrical_warning(s.warn, s.elec); }
bool red_brake(SystemsState& s) { return update_red_brake_warning(s.warn, s.hyd, s.elec); }

}  // namespace

// clang-format off
//                                              face   drawn       lit by               name                             width
GAUGEHDR gauge_warn_stall_k1         = warning_lamp<25216, img::night, stall>           ("tarvek warn_stall_k1",          76);
GAUGEHDR gauge_warn_vno_k1           = warning_lamp<25344, img::night, overspeed>       ("tarvek warn_vno_k1",            78);
GAUGEHDR gauge_warn_servo_k1         = warning_lamp<25200, img::night, servo>           ("tarvek warn_servo_k1",          81);
GAUGEHDR gauge_warn_hydlvl_k1        = warning_lamp<25120, img::night, hydraulic_level> ("tarvek warn_hydlvl_k1",         80);
GAUGEHDR gauge_warn_lhoilpress_k1    = warning_lamp<25152, img::night, oil_left>        ("tarvek warn_lhoilpress_k1",     75);
GAUGEHDR gauge_warn_rhoilpress_k1    = warning_lamp<25168, img::night, oil_right>       ("tarvek warn_rhoilpress_k1",     73);
GAUGEHDR gauge_warn_lhfuelpress_k1   = warning_lamp<24960, img::night, fuel_left>       ("tarvek warn_lhfuelpress_k1",    76);
GAUGEHDR gauge_warn_rhfuelpress_k1   = warning_lamp<25088, img::night, fuel_right>      ("tarvek warn_rhfuelpress_k1",    73);
GAUGEHDR gauge_warn_lhfueltemp_k1    = warning_lamp<25104, img::night, fuel_temperature>("tarvek warn_lhfueltemp_k1",     78);
GAUGEHDR gauge_warn_ice_k1           = warning_lamp<25136, img::night, ice>             ("tarvek warn_ice_k1",            73);
GAUGEHDR gauge_warn_cabinexcalt_k1   = warning_lamp<24896, img::day,   cabin>           ("tarvek warn_cabinexcalt_k1",    73);
GAUGEHDR gauge_warn_elec_k1          = warning_lamp<24912, img::day,   electrical>      ("tarvek warn_elec_k1",           73);
GAUGEHDR gauge_warn_redbrake_k1      = warning_lamp<25184, img::night, red_brake>       ("tarvek warn_redbrake_k1",       73);
// clang-format on

}  // namespace acpx
