/*
 * Compares the host's reported audio state with the cockpit's switches and returns the key events
 * that would close the gap; it sends nothing and remembers nothing. A caller can therefore run it
 * on every update: once the host agrees, the result is 0 or an empty list.
 */
#include "radios/navcom.h"

#include "module/host.h"

namespace acpx {

// The electrical record keeps the two supplies as separate fields; this is the one place
// that picks one by the set.
bool radio_set_powered(const Elec& elec, Side set) { return elec.radio_powered[set] == 1; }

std::uint32_t ident_audio_event(const Radio& radio, const Elec& elec, Side set, double ident_audio) {
    const bool on = is_exactly_one(ident_audio);
    if (radio.nav_ident_switch[set] == 1) {
        const bool powered = radio_set_powered(elec, set);
        if (powered && !on) return kIdentEvents[set].on;
        if (!powered && on) return kIdentEvents[set].off;
        return 0;
    }
    return on ? kIdentEvents[set].off : 0;
}

ComAudioEvents com_audio_events(const Radio& radio, const Elec& elec, const ComAudio& host) {
    ComAudioEvents out;
    const bool com1 = radio.com_selector[kRadioSet1] >= 1;
    const bool com2 = radio.com_selector[kRadioSet2] >= 1;
    const bool both = is_exactly_one(host.receive_both);
    if (com1 && com2) {
        if (!both) out.add(kToggleReceiveBoth);
    } else if (!com1 && com2 && radio_set_powered(elec, kRadioSet2)) {
        if (both) out.add(kToggleReceiveBoth);
        if (!is_exactly_one(host.com2_transmits)) out.add(kSelectCom2);
    } else {
        // Also reached with both selectors off, or with com 2 alone selected but unpowered. If the
        // host then receives both and com 1 is not transmitting, both event slots are filled.
        if (both) out.add(kToggleReceiveBoth);
        if (!is_exactly_one(host.com1_transmits)) out.add(kSelectCom1);
    }
    return out;
}

}  // namespace acpx
