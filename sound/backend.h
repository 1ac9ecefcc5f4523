// The playback backend under the sound player: one device and static buffers, in the shape
// of DirectSound 8. Exactly one backend is linked: the silent one on Linux, DirectSound on
// Windows. The player does all bookkeeping (handles, clamping, the request log) above it.
#pragma once

#include <cstdint>

#include "sound/wave.h"

namespace acpx {

struct SoundDevice;  // defined by the backend
struct SoundBuffer;  // defined by the backend; the player's SoundHandle points at one

// The part of a buffer that a lock opened for writing: one region, or two when the lock
// wraps past the buffer's end.
struct LockedRegions {
    std::uint8_t* first = nullptr;
    std::uint32_t first_size = 0;
    std::uint8_t* second = nullptr;
    std::uint32_t second_size = 0;
};

namespace sound_backend {

// The default playback device, at normal cooperative level for the active window; null
// when there is none.
SoundDevice* create_device();
void release_device(SoundDevice* device);

// A static buffer of `size` bytes holding samples of `format`, with volume control; null
// when wave_playable refuses the format or the size, or the device refuses the buffer.
// Its volume starts at 0 (full).
SoundBuffer* create_buffer(SoundDevice* device, const WaveFormat& format, std::uint32_t size);
void release_buffer(SoundBuffer* buffer);

bool lock_buffer(SoundBuffer* buffer, std::uint32_t offset, std::uint32_t size, LockedRegions& regions);
void unlock_buffer(SoundBuffer* buffer, const LockedRegions& regions);

// Playing a buffer that plays already continues it.
bool play_buffer(SoundBuffer* buffer, bool looping);
bool stop_buffer(SoundBuffer* buffer);

// Hundredths of a decibel, -10000 to 0; other values are refused.
bool set_buffer_volume(SoundBuffer* buffer, std::int32_t volume);
bool buffer_volume(const SoundBuffer* buffer, std::int32_t& volume);

}  // namespace sound_backend
}  // namespace acpx
