// Fuzz target for the sound player's whole load of a wave image, as it loads a resource
// or a file: the reader, the playable-format check and the buffer of the (silent) device.
// A loaded buffer must hold exactly the image's samples in a format the cockpit plays,
// and every buffer made must be released again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "sound/backend_silent.h"
#include "sound/player.h"
#include "sound/wave.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* image, std::size_t size) {
    static const bool device = acpx::open_sound_device(nullptr) == 1;
    check(device);
    acpx::SoundHandle sound = acpx::load_wave_image(std::span<const std::uint8_t>(image, size));
    acpx::WaveFormatChunk format;
    const std::uint8_t* data = nullptr;
    std::uint32_t data_size = 0;
    const bool parsed = acpx::parse_wave(image, size, &format, &data, &data_size) == 1;
    if (sound) {
        check(parsed && acpx::wave_playable(format.format, data_size));
        const auto bytes = acpx::silent_backend::buffer_bytes(sound);
        check(bytes.size() == data_size && std::memcmp(bytes.data(), data, data_size) == 0);
        check(acpx::release_sound(sound) == 1);
    } else {
        check(!parsed || !acpx::wave_playable(format.format, data_size) || data_size == 0);
    }
    check(acpx::silent_backend::live_buffers() == 0);
    return 0;
}
