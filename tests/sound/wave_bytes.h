// Byte-level wave images for the sound tests: RIFF forms built chunk by chunk, so a test
// can state exactly which size field lies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace acpx::test {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFFu);
    put16(b, v >> 16);
}

inline void put_id(Bytes& b, const std::string& id) {
    for (std::size_t i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(i < id.size() ? id[i] : ' '));
}

// One chunk: its body, the size its header claims (the body's by default), and whether a
// pad byte follows an odd body.
struct Chunk {
    std::string id;
    Bytes body;
    std::optional<std::uint32_t> claimed_size = std::nullopt;
    bool pad = true;
};

// "RIFF" size "WAVE" and the chunks; the RIFF size is the true one unless given.
inline Bytes riff(const std::vector<Chunk>& chunks, std::optional<std::uint32_t> riff_size = std::nullopt,
                  const std::string& form = "WAVE") {
    Bytes walk;
    for (const Chunk& c : chunks) {
        put_id(walk, c.id);
        put32(walk, c.claimed_size.value_or(static_cast<std::uint32_t>(c.body.size())));
        walk.insert(walk.end(), c.body.begin(), c.body.end());
        if (c.pad && c.body.size() % 2) walk.push_back(0);
    }
    Bytes image;
    put_id(image, "RIFF");
    put32(image, riff_size.value_or(static_cast<std::uint32_t>(4 + walk.size())));
    put_id(image, form);
    image.insert(image.end(), walk.begin(), walk.end());
    return image;
}

// A PCM "fmt " body of 16 bytes.
inline Bytes pcm_format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    const auto block = static_cast<std::uint16_t>(channels * (bits / 8));
    Bytes b;
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * block);
    put16(b, block);
    put16(b, bits);
    return b;
}

inline Bytes counting_bytes(std::size_t n, std::uint8_t first = 1) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(first + i);
    return b;
}

// A playable wave file: the format chunk and `samples` frames of counting bytes.
inline Bytes wave_file(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::size_t frames) {
    return riff({{"fmt ", pcm_format(channels, rate, bits)}, {"data", counting_bytes(frames * channels * (bits / 8))}});
}

}  // namespace acpx::test
