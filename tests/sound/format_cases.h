// Wave formats and sizes that every backend accepts or refuses alike, for the rule itself
// (wave_test.cpp), the silent backend (player_test.cpp) and DirectSound under wine
// (tests/windows/platform_test.cpp). The odd ones are those a device of one platform took
// and the other's did not.
#pragma once

#include <cstdint>

#include "sound/wave.h"

namespace acpx::test {

struct FormatCase {
    const char* name;
    WaveFormat format;  // tag, channels, rate, bytes a second, block, bits, extra size
    std::uint32_t size;
    bool playable;
};

inline constexpr FormatCase kFormatCases[] = {
    {"16-bit mono", {1, 1, 22050, 44100, 2, 16, 0}, 4410, true},
    {"8-bit mono", {1, 1, 11025, 11025, 1, 8, 0}, 4410, true},
    {"16-bit stereo", {1, 2, 44100, 176400, 4, 16, 0}, 4096, true},
    {"six channels", {1, 6, 22050, 264600, 12, 16, 0}, 4416, true},
    {"lowest rate", {1, 1, 100, 200, 2, 16, 0}, 4410, true},
    {"highest rate", {1, 1, 200000, 400000, 2, 16, 0}, 4410, true},
    {"byte rate 0", {1, 1, 22050, 0, 2, 16, 0}, 4410, true},
    {"byte rate wrong", {1, 1, 22050, 7, 2, 16, 0}, 4410, true},
    {"extra size on PCM", {1, 1, 22050, 44100, 2, 16, 0xFFFF}, 4410, true},
    {"smallest size", {1, 1, 22050, 44100, 2, 16, 0}, 4, true},
    {"odd size", {1, 1, 22050, 44100, 2, 16, 0}, 4411, true},
    {"50 Hz", {1, 1, 50, 100, 2, 16, 0}, 4410, false},
    {"99 Hz", {1, 1, 99, 198, 2, 16, 0}, 4410, false},
    {"200001 Hz", {1, 1, 200001, 400002, 2, 16, 0}, 4410, false},
    {"4 GHz", {1, 1, 4000000000u, 3705032704u, 2, 16, 0}, 4410, false},
    {"byte rate past 32 bits", {1, 32767, 100000, 0, 65534, 16, 0}, 65534, false},
    {"no channel", {1, 0, 22050, 0, 0, 16, 0}, 4410, false},
    {"block size wrong", {1, 2, 22050, 44100, 2, 16, 0}, 4410, false},
    {"24-bit", {1, 1, 22050, 66150, 3, 24, 0}, 4410, false},
    {"32-bit", {1, 1, 22050, 88200, 4, 32, 0}, 4410, false},
    {"IEEE float", {3, 1, 22050, 88200, 4, 32, 0}, 4410, false},
    {"ADPCM", {2, 1, 22050, 11155, 512, 4, 32}, 4410, false},
    {"extensible PCM", {0xFFFE, 1, 22050, 44100, 2, 16, 22}, 4410, false},
    {"empty", {1, 1, 22050, 44100, 2, 16, 0}, 0, false},
    {"3 bytes", {1, 1, 22050, 44100, 2, 16, 0}, 3, false},
    {"past 256 MiB", {1, 1, 22050, 44100, 2, 16, 0}, 0x10000000, false},
};

}  // namespace acpx::test
