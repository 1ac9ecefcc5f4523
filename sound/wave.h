// The RIFF/WAVE reader behind the sound set: finds the "fmt " and "data" chunks of a wave
// file image in memory, never reading outside the image.
#pragma once

#include <cstddef>
#include <cstdint>

namespace acpx {

// The PCM format record of a wave file's "fmt " chunk, as stored (little-endian, packed).
#pragma pack(push, 1)
struct WaveFormat {
    std::uint16_t format_tag;
    std::uint16_t channels;
    std::uint32_t samples_per_second;
    std::uint32_t average_bytes_per_second;
    std::uint16_t block_align;
    std::uint16_t bits_per_sample;
    std::uint16_t extra_size;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormat) == 18);

// The "fmt " chunk that parse_wave found.
struct WaveFormatChunk {
    const std::uint8_t* body;  // the chunk body in the image, as stored; null until found
    std::uint32_t size;        // the body's size, at least 14
    WaveFormat format;         // the body's first 18 bytes; zero past the end of a shorter body
};

// Walks the chunks of a RIFF/WAVE image of `image_size` bytes. Each output may be null;
// every output given is zeroed first, and is zero again after a failure. Returns 1 once
// the outputs given are filled: `format` from the first "fmt " chunk (rejected below 14
// bytes), `data` and `data_size` from the first "data" chunk. Returns 0 for anything
// else: not RIFF/WAVE, a chunk that runs past the end of the image or of the RIFF form,
// or a walk that ends without them.
int parse_wave(const std::uint8_t* image, std::size_t image_size, WaveFormatChunk* format, const std::uint8_t** data,
               std::uint32_t* data_size);

// Whether the cockpit plays samples of `format`, `data_size` bytes of them: 8- or 16-bit
// PCM with a block size that matches its channels, 100 to 200000 samples a second, a byte
// rate that its 32-bit field can hold, and 4 bytes to 256 MiB. Every backend refuses
// anything else before it asks its device, so that a wave file loads or not alike on each
// platform (DirectSound, or wine's, accepts other formats and rates than Windows does).
bool wave_playable(const WaveFormat& format, std::uint32_t data_size);

}  // namespace acpx
