// The sound player: one device, one buffer per sound of the set, loaded at the install of
// the start/TADG/battery icon gauge and released at its kill. Gauges use the SoundId
// calls at the end; they do nothing while the sound is not loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "module/gauges.h"
#include "module/inspect.h"
#include "sound/backend.h"
#include "sound/state.h"
#include "sound/wave.h"

namespace acpx {

// A loaded sound's buffer; opaque outside the player and its backend.
using SoundHandle = SoundBuffer*;

// Each returns 1 when it acted and 0 when there was nothing to act on (no device, a null
// handle). open_sound_device keeps the device already open; load_sound gives null when
// there is no device, the sound is neither a valid resource nor a valid wave file of that
// name in the current directory, or the device refuses its buffer.
int open_sound_device(RESOURCE_HANDLE module);
SoundHandle load_sound(const char* name);
// The same load from a wave image in memory (what a resource or a file holds).
SoundHandle load_wave_image(std::span<const std::uint8_t> image);
int play_sound(SoundHandle sound, int looping);
int stop_sound(SoundHandle sound);
int set_sound_volume(SoundHandle sound, std::int32_t volume);
int release_sound(SoundHandle& sound);
int close_sound_device();

// The master volume: -1 one step (1 dB) quieter, +1 one step louder, up to 15 steps
// either way; moves every stored volume of the set and applies them.
void step_sound_volume(int direction);

// Copies up to `size` bytes of `data` into a lock's regions, the first then the second,
// never more than a region holds; returns the bytes copied.
std::uint32_t copy_into_regions(const LockedRegions& regions, const std::uint8_t* data, std::uint32_t size);

// Loading and releasing the whole set, in table order and in reverse. Loading again
// first releases what the previous load left.
void load_sound_set(RESOURCE_HANDLE module);
void release_sound_set();
SoundHandle sound_handle(SoundId id);  // null when not loaded

// What gauges call.
void play_once(SoundId id);
void play_looping(SoundId id);
void stop(SoundId id);

// For the inspection build: every play, loop and stop request that reached a loaded sound
// of the set, oldest first, in a log of kSoundRequestLogSize; requests made while it is
// full are dropped and counted. applied_volume reads the volume back from the buffer.
constexpr std::uint32_t kSoundRequestLogSize = 4096;
std::uint32_t take_sound_requests(SOUND_REQUEST* out, std::uint32_t capacity);
std::uint32_t dropped_sound_requests();
bool applied_volume(SoundId id, std::int32_t& volume);

}  // namespace acpx
