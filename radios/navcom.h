// The nav/com boxes of radio sets 1 and 2 as pure displays of the host's frequencies: the
// frequency tokens' BCD digits and the drum each digit rolls to, the identifier audio that
// the DC/SC lever switches, and the com audio selection that keeps the host's transmitter
// and receive-both state in step with the two com selector knobs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/state.h"

namespace acpx {

// ---- Frequencies and drums ------------------------------------------------------------

// The four BCD digits of a frequency token's low 16 bits; the frequency reads
// "1", d3, d2, ".", d1, d0.
struct FrequencyDigits {
    std::uint8_t d3, d2, d1, d0;
    friend constexpr bool operator==(const FrequencyDigits&, const FrequencyDigits&) = default;
};

constexpr FrequencyDigits frequency_digits(std::uint32_t bcd) {
    auto nibble = [bcd](int shift) { return static_cast<std::uint8_t>((bcd >> shift) & 0xF); };
    return {nibble(12), nibble(8), nibble(4), nibble(0)};
}

// Glyphs before the wrap glyph on each kind of drum strip.
constexpr int kDigitGlyphs = 10;   // 0 to 9
constexpr int kComLastGlyphs = 4;  // 0, 2, 5, 7 (hundredths of 25 kHz steps)
constexpr int kNavLastGlyphs = 2;  // 0, 5

// A window's drum targets, from its leading "1" (drum 1, index 0) to its last digit
// (drum 5). A nibble that is no decimal digit stops on the drum's last digit, 9.
using DrumTargets = std::array<int, 5>;

constexpr int digit_drum_target(std::uint8_t nibble) { return nibble < kDigitGlyphs ? nibble : kDigitGlyphs - 1; }

constexpr DrumTargets nav_drum_targets(std::uint32_t bcd) {
    const FrequencyDigits d = frequency_digits(bcd);
    return {1, digit_drum_target(d.d3), digit_drum_target(d.d2), digit_drum_target(d.d1), d.d0 == 5 ? 1 : 0};
}

constexpr DrumTargets com_drum_targets(std::uint32_t bcd) {
    const FrequencyDigits d = frequency_digits(bcd);
    const int last = d.d0 == 2 ? 1 : d.d0 == 5 ? 2 : d.d0 == 7 ? 3 : 0;
    return {1, digit_drum_target(d.d3), digit_drum_target(d.d2), digit_drum_target(d.d1), last};
}

// ---- Identifier audio -------------------------------------------------------------------

// The host's identifier-audio events of one nav receiver.
struct IdentEvents {
    std::uint32_t on, off;
};
constexpr Pair<IdentEvents> kIdentEvents = pair(IdentEvents{0x1012D, 0x10128}, IdentEvents{0x1012E, 0x10129});

// Radio set 1 or 2 has its supply.
bool radio_set_powered(const Elec& elec, Side set);

// The event that brings the host's identifier audio (1.0 on) in line with the set's DC/SC
// lever and supply, or 0 when it is in line: on at "SC" with the set powered, off at "DC"
// or without power.
std::uint32_t ident_audio_event(const Radio& radio, const Elec& elec, Side set, double ident_audio);

// ---- Com audio selection ----------------------------------------------------------------

// The host's com audio state: tokens 874 (com 1 transmits), 875 (com 2 transmits) and
// 876 (receive both), 1.0 meaning yes.
struct ComAudio {
    double com1_transmits, com2_transmits, receive_both;
};

constexpr std::uint32_t kSelectCom1 = 0x1039F, kSelectCom2 = 0x103A0, kToggleReceiveBoth = 0x103A1;

// At most two events, in the order they are sent.
struct ComAudioEvents {
    std::array<std::uint32_t, 2> events{};
    std::size_t count = 0;
    constexpr void add(std::uint32_t e) { events[count++] = e; }
};

// Both com selectors on: receive both. Only com 2 on with set 2 powered: com 2 transmits
// alone. Otherwise com 1 transmits alone. An event is sent only while the host differs;
// receive-both is a toggle, sent only in the state it is meant to leave.
ComAudioEvents com_audio_events(const Radio& radio, const Elec& elec, const ComAudio& host);

}  // namespace acpx
