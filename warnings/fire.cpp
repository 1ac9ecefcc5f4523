// Engine fire logic and the extinguishers.
// Owns: warn.engine1_fire, engine2_fire (cleared here; nothing in this module lights
// engine 2's), engine1_fire_lamp, engine2_fire_lamp, engine1_extinguished,
// engine2_extinguished, fire_bell (with the sequencer); failures.engine1_fire when put out.
// Reads: failures.engine1_fire, engine1_fail_row; elec.dc_bus_powered, dc_power_seen;
// eng.hp_cock1/2, lp_cock1/2.
#include "warnings/fire.h"

#include "module/host.h"
#include "warnings/warning_lamps.h"

namespace acpx {

namespace {
constexpr std::uint8_t kBurning = 1, kPutOut = 3;
}

Engine1FireCommands update_engine1_fire(Warn& w, const Failures& failures, const Engine1FireReadings& host) {
    Engine1FireCommands out;
    std::uint8_t& fire = w.engine_fire[kEngine1];
    if (failures.engine1_fire == kBurning) {
        fire = 1;
        const std::int32_t target = to_int<std::int32_t>(0.35 * host.reference);
        if (host.value < static_cast<double>(target) - 2 || host.value > static_cast<double>(target) + 2) {
            out.drive = true;
            out.drive_value = target;
        }
        return out;
    }
    fire = 0;
    if (w.engine1_extinguished == 1)
        out.toggle_failure = host.failed == 0.0;
    else
        out.toggle_failure = is_exactly_one(host.failed) && failures.engine1_fail_row == 0;
    return out;
}

bool update_fire_lamp(Warn& w, const Elec& e, Side engine) {
    const bool lit = w.engine_fire[engine] == 1 && e.dc_bus_powered == 1;
    w.engine_fire_lamp[engine] = flag(lit);
    if (lit) raise_request(w.fire_bell);
    return lit;
}

void withdraw_fire_bell(Warn& w) {
    if (w.engine_fire_lamp[kEngine1] == 0 && w.engine_fire_lamp[kEngine2] == 0) w.fire_bell = 0;
}

namespace {
// Engine 1's field is older than its pair and is read by the engines under its own name.
std::uint8_t& extinguished(Warn& w, Side engine) {
    return engine == kEngine1 ? w.engine1_extinguished : w.engine2_extinguished;
}
}  // namespace

void press_extinguisher(Warn& w, const Elec& e, Side engine) {
    if (w.engine_fire[engine] == 1 && e.dc_power_seen == 1) extinguished(w, engine) = 1;
}

namespace {
bool cocks_closed(const Eng& eng, Side engine) { return eng.hp_cock[engine] == 0 && eng.lp_cock[engine] == 0; }
}  // namespace

void update_engine1_extinguisher(Failures& failures, const Warn& w, const Eng& eng) {
    if (cocks_closed(eng, kEngine1) && w.engine1_extinguished == 1 && failures.engine1_fire == kBurning)
        failures.engine1_fire = kPutOut;
}

void update_engine2_extinguisher(Warn& w, const Eng& eng) {
    std::uint8_t& fire = w.engine_fire[kEngine2];
    if (fire == 1 && cocks_closed(eng, kEngine2) && w.engine2_extinguished == 1) fire = 0;
    if (fire == 0) w.engine2_extinguished = 0;
}

}  // namespace acpx
