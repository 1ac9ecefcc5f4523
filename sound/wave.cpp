// The chunk walk of a RIFF/WAVE image. Bounds are kept in std::size_t and compared before
// every read, so a hostile size can neither read past the image nor wrap the cursor.

#include "sound/wave.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace acpx {

namespace {

// Packs four characters with the first in the lowest byte, the order read32 gives, so an id from
// the image compares directly: "RIFF" becomes 0x46464952. The array reference of five accepts only
// four characters and their terminator.
constexpr std::uint32_t fourcc(const char (&id)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(id[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(id[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(id[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(id[3])) << 24;
}

constexpr std::uint32_t kRiff = fourcc("RIFF");
constexpr std::uint32_t kWave = fourcc("WAVE");
constexpr std::uint32_t kFmt = fourcc("fmt ");
constexpr std::uint32_t kData = fourcc("data");

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
// Covers the fields up to block_align. A 14-byte body therefore parses, but its bits_per_sample
// decodes as 0 and wave_playable then refuses it.
constexpr std::uint32_t kMinFormatSize = 14;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint32_t kMinRate = 100;
constexpr std::uint32_t kMaxRate = 200000;
constexpr std::uint32_t kMinDataSize = 4;
constexpr std::uint32_t kMaxDataSize = 0x0FFFFFFF;

std::uint16_t read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The format record from a body of at least 14 bytes; bytes past the body read as zero.
WaveFormat decode_format(const std::uint8_t* body, std::uint32_t size) {
    std::array<std::uint8_t, sizeof(WaveFormat)> bytes{};
    std::memcpy(bytes.data(), body, std::min<std::size_t>(size, bytes.size()));
    WaveFormat f{};
    f.format_tag = read16(&bytes[0]);
    f.channels = read16(&bytes[2]);
    f.samples_per_second = read32(&bytes[4]);
    f.average_bytes_per_second = read32(&bytes[8]);
    f.block_align = read16(&bytes[12]);
    f.bits_per_sample = read16(&bytes[14]);
    f.extra_size = read16(&bytes[16]);
    return f;
}

}  // namespace

int parse_wave(const std::uint8_t* image, std::size_t image_size, WaveFormatChunk* format, const std::uint8_t** data,
               std::uint32_t* data_size) {
    // Clears whichever outputs were given and yields 0, so it serves both as the initial reset and
    // as every later failure exit.
    const auto fail = [&] {
        if (format) *format = WaveFormatChunk{};
        if (data) *data = nullptr;
        if (data_size) *data_size = 0;
        return 0;
    };
    fail();

    // The plain returns here and below need no cleanup, because the outputs have just been cleared
    // and nothing has been stored yet.
    if (!image || image_size < kRiffHeaderSize) return 0;
    if (read32(image) != kRiff || read32(image + 8) != kWave) return 0;
    const std::uint32_t riff_size = read32(image + 4);
    // The size includes the 4-byte form type, so a smaller value would make the subtraction below
    // wrap.
    if (riff_size < 4) return 0;

    // The RIFF size counts the form type; the walk ends at the form's end or the image's.
    const std::size_t end = kRiffHeaderSize + std::min<std::size_t>(riff_size - 4u, image_size - kRiffHeaderSize);
    // The outputs themselves record the progress of the walk: a null pointer or a zero size means
    // still wanted. An output the caller left out counts as done.
    const auto data_wanted = [&] { return (data && !*data) || (data_size && !*data_size); };
    const auto data_done = [&] { return (!data || *data) && (!data_size || *data_size); };
    const auto format_done = [&] { return !format || format->body; };

    std::size_t cursor = kRiffHeaderSize;
    while (cursor < end) {
        // The loop condition keeps this subtraction from wrapping. A tail of 1 to 7 bytes cannot
        // hold a chunk header and fails the whole parse.
        if (end - cursor < kChunkHeaderSize) return fail();
        const std::uint32_t id = read32(image + cursor);
        const std::uint32_t size = read32(image + cursor + 4);
        cursor += kChunkHeaderSize;
        const std::size_t room = end - cursor;

        // The two chunks may come in either order; whichever completes the request returns 1.
        if (id == kFmt && format && !format->body) {
            if (size < kMinFormatSize || size > room) return fail();
            format->body = image + cursor;
            format->size = size;
            format->format = decode_format(image + cursor, size);
            if (data_done()) return 1;
        } else if (id == kData && data_wanted()) {
            if (size > room) return fail();
            if (data) *data = image + cursor;
            if (data_size) *data_size = size;
            if (format_done()) return 1;
        }

        // Bodies are padded to an even size; a size past the end ends the walk.
        const std::uint64_t advance = std::uint64_t{size} + (size & 1u);
        // The sum is 64-bit so that a size of 0xFFFFFFFF plus its pad byte does not wrap to 0. A
        // size of 5 advances 6. Leaving here means failure, since a complete request has already
        // returned.
        if (advance >= room) break;
        cursor += static_cast<std::size_t>(advance);
    }
    return fail();
}

bool wave_playable(const WaveFormat& f, std::uint32_t data_size) {
    if (f.format_tag != kFormatPcm || f.channels == 0) return false;
    if (f.bits_per_sample != 8 && f.bits_per_sample != 16) return false;
    // For 16-bit stereo this is 2 * 2 = 4 bytes.
    if (f.block_align != f.channels * (f.bits_per_sample / 8)) return false;
    if (f.samples_per_second < kMinRate || f.samples_per_second > kMaxRate) return false;
    // The product is taken in 64 bits: at 200000 samples a second a block of 21474 bytes still
    // fits, while 21475 gives 4295000000 and is refused.
    if (std::uint64_t{f.samples_per_second} * f.block_align > UINT32_MAX) return false;
    return data_size >= kMinDataSize && data_size <= kMaxDataSize;
}

}  // namespace acpx
