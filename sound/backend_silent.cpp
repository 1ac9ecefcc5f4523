// The silent backend: each buffer keeps its samples, volume and play state in memory and
// nothing is heard. It refuses what the DirectSound backend does: a format or size that
// wave_playable refuses, and volumes outside -10000 to 0.

#include "sound/backend_silent.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace acpx {

// Holds nothing: its address only serves as a non-null device that create_buffer accepts.
struct SoundDevice {};

struct SoundBuffer {
    WaveFormat format;
    std::vector<std::uint8_t> bytes;
    std::int32_t volume = 0;
    bool playing = false;
    bool looping = false;
    // Set from a successful lock until its unlock; a second lock in between is refused.
    bool locked = false;
};

namespace {

constexpr std::int32_t kMinVolume = -10000;
constexpr std::int32_t kMaxVolume = 0;

silent_backend::Controls g_controls;
// Raised once a buffer is fully built and lowered on its release, so a create that throws leaves
// it unchanged.
std::size_t g_live_buffers = 0;

}  // namespace

namespace sound_backend {

SoundDevice* create_device() {
    if (g_controls.refuse_device) return nullptr;
    return new SoundDevice{};
}

void release_device(SoundDevice* device) { delete device; }

SoundBuffer* create_buffer(SoundDevice* device, const WaveFormat& format, std::uint32_t size) {
    if (!device || !wave_playable(format, size)) return nullptr;
    auto buffer = std::make_unique<SoundBuffer>();
    buffer->format = format;
    // Starts as silence: 8-bit PCM is unsigned with its midpoint at 0x80, wider samples are signed
    // around 0.
    buffer->bytes.assign(size, format.bits_per_sample == 8 ? std::uint8_t{0x80} : std::uint8_t{0});
    ++g_live_buffers;
    return buffer.release();
}

void release_buffer(SoundBuffer* buffer) {
    if (!buffer) return;
    // The hook runs first, while the buffer can still be read and live_buffers still counts it.
    if (g_controls.on_release) g_controls.on_release(buffer);
    --g_live_buffers;
    delete buffer;
}

bool lock_buffer(SoundBuffer* buffer, std::uint32_t offset, std::uint32_t size, LockedRegions& regions) {
    regions = {};
    if (!buffer || g_controls.refuse_locks || buffer->locked) return false;
    const auto total = static_cast<std::uint32_t>(buffer->bytes.size());
    // A size above the total would make the wrapped region overlap the first; an offset below the
    // total leaves the first region at least one byte.
    if (offset >= total || size == 0 || size > total) return false;
    // A lock runs to the buffer's end and wraps round to its start for the rest.
    regions.first = buffer->bytes.data() + offset;
    // With 100 bytes in total, offset 80 and size 50, the first region is the 20 bytes from 80 and
    // the second the 30 bytes from the start.
    regions.first_size = std::min(size, total - offset);
    if (regions.first_size < size) {
        regions.second = buffer->bytes.data();
        regions.second_size = size - regions.first_size;
    }
    buffer->locked = true;
    return true;
}

// The regions need no copying back: they point straight into the buffer's bytes.
void unlock_buffer(SoundBuffer* buffer, const LockedRegions&) {
    if (buffer) buffer->locked = false;
}

bool play_buffer(SoundBuffer* buffer, bool looping) {
    if (!buffer) return false;
    // No clock ends a sound here, so one played once also counts as playing until stop_buffer.
    buffer->playing = true;
    buffer->looping = looping;
    return true;
}

bool stop_buffer(SoundBuffer* buffer) {
    if (!buffer) return false;
    buffer->playing = false;
    buffer->looping = false;
    return true;
}

bool set_buffer_volume(SoundBuffer* buffer, std::int32_t volume) {
    if (!buffer || volume < kMinVolume || volume > kMaxVolume) return false;
    buffer->volume = volume;
    return true;
}

bool buffer_volume(const SoundBuffer* buffer, std::int32_t& volume) {
    if (!buffer) return false;
    volume = buffer->volume;
    return true;
}

}  // namespace sound_backend

namespace silent_backend {

Controls& controls() { return g_controls; }

std::size_t live_buffers() { return g_live_buffers; }

// The span views the buffer's own bytes, so it must not be used after release_buffer.
std::span<const std::uint8_t> buffer_bytes(const SoundBuffer* buffer) {
    if (!buffer) return {};
    return buffer->bytes;
}

WaveFormat buffer_format(const SoundBuffer* buffer) { return buffer ? buffer->format : WaveFormat{}; }

bool buffer_playing(const SoundBuffer* buffer) { return buffer && buffer->playing; }

bool buffer_looping(const SoundBuffer* buffer) { return buffer && buffer->looping; }

}  // namespace silent_backend
}  // namespace acpx
