// The ADF boxes of radio sets 1 and 2 as displays of the host's ADF frequency: the drum
// each digit of the frequency rolls to, the tenths drum that shows for a while after a
// tenths click, and set 1's identifier audio that the BFO lever switches.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace acpx {

// ---- Frequency and drums ----------------------------------------------------------------

// The window reads thousands, hundreds, tens, units and, while it shows, tenths of kHz.
struct AdfDrumTargets {
    int thousands, hundreds, tens, units, tenths;
    friend constexpr bool operator==(const AdfDrumTargets&, const AdfDrumTargets&) = default;
};

constexpr int kAdfThousandsGlyphs = 2;  // 0, 1
constexpr int kAdfDigitGlyphs = 10;     // 0 to 9
constexpr double kAdfHighestKhz = 1999.9;

// The drums of a frequency in kHz, read to the nearest tenth so that every drum stops on a
// whole digit (a frequency stored as 262.8999... reads 262.9). A frequency that is not
// finite, or below 0, reads 0; one beyond the window's 1999.9 stops every drum on its last digit.
AdfDrumTargets adf_drum_targets(double khz);

// ---- Tenths drum ------------------------------------------------------------------------

// The tenths drum shows for 100 ticks after tenths mode is entered or after the last tenths
// click. A request while it shows restarts its time at the next update.
constexpr double kTenthsShownTicks = 100;
struct TenthsDrum {
    bool requested = false;
    bool shown = false;    // its time is running
    bool visible = false;  // the drum's picture
    double shown_at = 0;   // the tick its time started
};
void run_tenths_drum(TenthsDrum& drum, double tick);

// ---- Identifier audio (set 1) -----------------------------------------------------------

constexpr std::uint32_t kAdfIdentOn = 0x10131, kAdfIdentOff = 0x1012C;

// The event that brings the host's ADF identifier audio (1.0 on) in line with set 1's BFO
// lever and supply, or 0 when it is in line: on at "ON" with the set powered, off at "OFF
// BFO" or without power.
std::uint32_t adf_ident_audio_event(const Radio& radio, const Elec& elec, double ident_audio);

}  // namespace acpx
