// The sound player: one device, one buffer per sound of the set, loaded at the install of
// the start/TADG/battery icon gauge and released at its kill. Gauges use the SoundId
// calls at the end; they do nothing while the sound is not loaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/gauges.h"
#include "module/inspect.h"
#include "sound/state.h"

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

// A loaded sound's buffer; opaque outside the player and its backend.
struct SoundBuffer;
using SoundHandle = SoundBuffer*;

int open_sound_device(RESOURCE_HANDLE module);
SoundHandle load_sound(const char* name);
int play_sound(SoundHandle sound, int looping);
int stop_sound(SoundHandle sound);
int set_sound_volume(SoundHandle sound, std::int32_t volume);
int release_sound(SoundHandle& sound);
int close_sound_device();
void step_sound_volume(int direction);  // -1 down, +1 up

// Loading and releasing the whole set, in table order and in reverse.
void load_sound_set(RESOURCE_HANDLE module);
void release_sound_set();
SoundHandle sound_handle(SoundId id);

// What gauges call.
void play_once(SoundId id);
void play_looping(SoundId id);
void stop(SoundId id);

// For the inspection build: requests that reached a loaded sound, and the volume applied.
std::uint32_t take_sound_requests(SOUND_REQUEST* out, std::uint32_t capacity);
std::uint32_t dropped_sound_requests();
bool applied_volume(SoundId id, std::int32_t& volume);

}  // namespace acpx
