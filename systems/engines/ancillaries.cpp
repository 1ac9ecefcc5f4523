#include "systems/engines/ancillaries.h"

#include "module/host.h"

namespace acpx {

int synch_n1_difference(double n1_engine1, double n1_engine2) {
    if (n1_engine2 + 0.1 < n1_engine1) return to_int<int>(n1_engine1 - n1_engine2);
    if (n1_engine1 + 0.1 < n1_engine2) return to_int<int>(n1_engine2 - n1_engine1);
    return 0;
}

std::uint8_t synch_half_period(int difference) {
    return difference <= 20 ? static_cast<std::uint8_t>(20 - difference + 4) : std::uint8_t{4};
}

namespace {

// Whether `periods` half-periods have gone by since the lit period began (reckoned
// wide, so that a period running past the top of the tick counter never ends early).
bool elapsed(const SynchroscopeBlink& b, std::uint32_t tick, std::uint32_t periods) {
    return std::uint64_t{b.start} + std::uint64_t{periods} * b.half_period <= tick;
}

}  // namespace

bool step_synchroscope(SynchroscopeBlink& b, bool lamp_shown, const Eng& e, const Elec& el, std::uint32_t tick,
                       double n1_engine1, double n1_engine2) {
    if (el.dc_bus_powered != 1 || e.synch_selector == kSynchOff) {
        b.phase = b.cycle = 0;
        return false;
    }
    b.difference = synch_n1_difference(n1_engine1, n1_engine2);
    b.half_period = synch_half_period(b.difference);
    if (b.difference == 0) {
        b.phase = b.cycle = 0;
        return lamp_shown;
    }
    if (b.phase == 0) {
        b.start = tick;
        b.phase = 1;
        return true;
    }
    // A tick counter that went back (a flight loaded again) restarts the period, rather
    // than holding the lamp until the counter is back where it was.
    if (tick < b.start) b.start = tick;
    // Each of the two counters in turn takes the lamp dark after one half-period and lit
    // again after two, restarting the period.
    std::uint8_t& counter = b.cycle == 0 ? b.phase : b.cycle;
    if (counter == 1 && elapsed(b, tick, 1)) {
        lamp_shown = false;
        counter = 2;
    }
    if (counter == 2 && elapsed(b, tick, 2)) {
        lamp_shown = true;
        b.start = tick;
        if (b.cycle == 0) {
            b.phase = 1;
            b.cycle = 1;
        } else {
            b.cycle = 0;
        }
    }
    return lamp_shown;
}

std::optional<std::uint32_t> marker_audio_command(const Eng& e, const Elec& el, bool host_audio_on) {
    const bool wanted = e.marker_audio_switch == 1 && el.dc_bus_powered == 1;
    // With the switch up and the DC bus live the audio is switched on; otherwise off.
    // (A switch at any other value than 1 counts as down.)
    if (wanted && !host_audio_on) return 1;
    if (!wanted && host_audio_on) return 0;
    return std::nullopt;
}

}  // namespace acpx
