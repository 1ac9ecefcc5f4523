// The silent backend: real buffers (bytes, volume, playing or not) and no audio output,
// for Linux and panelhost. Its controls let tests stand in for a machine without a sound
// device and follow what the player does with buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/backend.h"

namespace acpx::silent_backend {

struct Controls {
    bool refuse_device = false;                               // create_device finds no device
    bool refuse_locks = false;                                // every lock fails
    void (*on_release)(const SoundBuffer* buffer) = nullptr;  // called before a buffer goes
};

// Tests set these; the default is a working device.
Controls& controls();

// Buffers created and not yet released.
std::size_t live_buffers();

// What a buffer holds, for tests.
std::span<const std::uint8_t> buffer_bytes(const SoundBuffer* buffer);
WaveFormat buffer_format(const SoundBuffer* buffer);
bool buffer_playing(const SoundBuffer* buffer);
bool buffer_looping(const SoundBuffer* buffer);

}  // namespace acpx::silent_backend
