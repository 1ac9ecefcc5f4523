// The DirectSound 8 backend of the Windows module. The library is loaded when the device
// is opened, so the gauge file loads (silently) on a machine without it; the device is the
// default playback device at normal cooperative level for the window active at that
// moment. Every sound is a static secondary buffer in the wave file's own format.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "sound/backend.h"

namespace acpx {

namespace {

// The few COM interfaces called here, as their vtables are laid out. Only the slots used
// are typed; the others are placeholders that keep the order.
using Slot = void*;

struct DirectSoundBufferDesc {
    DWORD size;  // of this record: 36 on 32-bit Windows
    DWORD flags;
    DWORD buffer_bytes;
    DWORD reserved;
    const void* format;  // WAVEFORMATEX
    GUID algorithm_3d;
};
#if !defined(_WIN64)
static_assert(sizeof(DirectSoundBufferDesc) == 36);
#endif

struct IDirectSoundBuffer;
struct IDirectSound8;
using BufferRelease = ULONG(WINAPI*)(IDirectSoundBuffer*);
using BufferGetVolume = HRESULT(WINAPI*)(IDirectSoundBuffer*, LONG* volume);
using BufferLock = HRESULT(WINAPI*)(IDirectSoundBuffer*, DWORD offset, DWORD bytes, void** first, DWORD* first_bytes,
                                    void** second, DWORD* second_bytes, DWORD flags);
using BufferPlay = HRESULT(WINAPI*)(IDirectSoundBuffer*, DWORD reserved, DWORD priority, DWORD flags);
using BufferSetVolume = HRESULT(WINAPI*)(IDirectSoundBuffer*, LONG volume);
using BufferStop = HRESULT(WINAPI*)(IDirectSoundBuffer*);
using BufferUnlock = HRESULT(WINAPI*)(IDirectSoundBuffer*, void* first, DWORD first_bytes, void* second,
                                      DWORD second_bytes);
using DeviceRelease = ULONG(WINAPI*)(IDirectSound8*);
using DeviceCreateBuffer = HRESULT(WINAPI*)(IDirectSound8*, const DirectSoundBufferDesc*, IDirectSoundBuffer**,
                                            void* outer);
using DeviceSetCooperativeLevel = HRESULT(WINAPI*)(IDirectSound8*, HWND window, DWORD level);

struct IDirectSoundBufferVtbl {
    Slot query_interface;
    Slot add_ref;
    BufferRelease release;
    Slot get_caps;
    Slot get_current_position;
    Slot get_format;
    BufferGetVolume get_volume;
    Slot get_pan;
    Slot get_frequency;
    Slot get_status;
    Slot initialize;
    BufferLock lock;
    BufferPlay play;
    Slot set_current_position;
    Slot set_format;
    BufferSetVolume set_volume;
    Slot set_pan;
    Slot set_frequency;
    BufferStop stop;
    BufferUnlock unlock;
    Slot restore;
};
struct IDirectSoundBuffer {
    const IDirectSoundBufferVtbl* vtbl;
};

struct IDirectSound8Vtbl {
    Slot query_interface;
    Slot add_ref;
    DeviceRelease release;
    DeviceCreateBuffer create_sound_buffer;
    Slot get_caps;
    Slot duplicate_sound_buffer;
    DeviceSetCooperativeLevel set_cooperative_level;
    Slot compact;
    Slot get_speaker_config;
    Slot set_speaker_config;
    Slot initialize;
    Slot verify_certification;
};
struct IDirectSound8 {
    const IDirectSound8Vtbl* vtbl;
};

// DirectSoundCreate8, exported by ordinal 11: (device GUID or null for the default
// playback device, the new device, outer object).
using DirectSoundCreate8Fn = HRESULT(WINAPI*)(const GUID*, IDirectSound8**, void*);
constexpr WORD kDirectSoundCreate8Ordinal = 11;

constexpr DWORD kCooperativeNormal = 1;
// Static, with frequency, pan and volume control, and the accurate play position.
constexpr DWORD kStaticBufferFlags = 0x100E2;
constexpr DWORD kPlayLooping = 1;

}  // namespace

struct SoundDevice {
    HMODULE library;
    IDirectSound8* device;
};

struct SoundBuffer {
    IDirectSoundBuffer* buffer;
};

namespace sound_backend {

SoundDevice* create_device() {
    HMODULE library = LoadLibraryA("dsound.dll");
    if (!library) return nullptr;
    const auto create = reinterpret_cast<DirectSoundCreate8Fn>(
        reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(kDirectSoundCreate8Ordinal))));
    IDirectSound8* device = nullptr;
    if (!create || FAILED(create(nullptr, &device, nullptr)) || !device) {
        FreeLibrary(library);
        return nullptr;
    }
    HWND window = GetForegroundWindow();
    if (!window) window = GetDesktopWindow();
    device->vtbl->set_cooperative_level(device, window, kCooperativeNormal);
    auto* opened = new (std::nothrow) SoundDevice{library, device};
    if (!opened) {
        device->vtbl->release(device);
        FreeLibrary(library);
    }
    return opened;
}

void release_device(SoundDevice* device) {
    if (!device) return;
    device->device->vtbl->release(device->device);
    FreeLibrary(device->library);
    delete device;
}

SoundBuffer* create_buffer(SoundDevice* device, const WaveFormat& format, std::uint32_t size) {
    if (!device || !wave_playable(format, size)) return nullptr;
    // DirectSound reads the record as a WAVEFORMATEX: extra_size more bytes follow it, so
    // the file's own field would have it read past the copy. Plain PCM has none, and its
    // byte rate follows from the rest.
    WaveFormat pcm = format;
    pcm.average_bytes_per_second = format.samples_per_second * format.block_align;
    pcm.extra_size = 0;
    DirectSoundBufferDesc desc{};
    desc.size = sizeof desc;
    desc.flags = kStaticBufferFlags;
    desc.buffer_bytes = size;
    desc.format = &pcm;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(device->device->vtbl->create_sound_buffer(device->device, &desc, &buffer, nullptr)) || !buffer)
        return nullptr;
    auto* created = new (std::nothrow) SoundBuffer{buffer};
    if (!created) buffer->vtbl->release(buffer);
    return created;
}

void release_buffer(SoundBuffer* buffer) {
    if (!buffer) return;
    buffer->buffer->vtbl->release(buffer->buffer);
    delete buffer;
}

bool lock_buffer(SoundBuffer* buffer, std::uint32_t offset, std::uint32_t size, LockedRegions& regions) {
    regions = {};
    if (!buffer) return false;
    void* first = nullptr;
    void* second = nullptr;
    DWORD first_size = 0;
    DWORD second_size = 0;
    if (FAILED(buffer->buffer->vtbl->lock(buffer->buffer, offset, size, &first, &first_size, &second, &second_size, 0)))
        return false;
    regions.first = static_cast<std::uint8_t*>(first);
    regions.first_size = first ? static_cast<std::uint32_t>(first_size) : 0;
    regions.second = static_cast<std::uint8_t*>(second);
    regions.second_size = second ? static_cast<std::uint32_t>(second_size) : 0;
    return true;
}

void unlock_buffer(SoundBuffer* buffer, const LockedRegions& regions) {
    if (!buffer) return;
    buffer->buffer->vtbl->unlock(buffer->buffer, regions.first, regions.first_size, regions.second,
                                 regions.second_size);
}

bool play_buffer(SoundBuffer* buffer, bool looping) {
    return buffer && SUCCEEDED(buffer->buffer->vtbl->play(buffer->buffer, 0, 0, looping ? kPlayLooping : 0));
}

bool stop_buffer(SoundBuffer* buffer) { return buffer && SUCCEEDED(buffer->buffer->vtbl->stop(buffer->buffer)); }

bool set_buffer_volume(SoundBuffer* buffer, std::int32_t volume) {
    return buffer && SUCCEEDED(buffer->buffer->vtbl->set_volume(buffer->buffer, volume));
}

bool buffer_volume(const SoundBuffer* buffer, std::int32_t& volume) {
    if (!buffer) return false;
    LONG v = 0;
    if (FAILED(buffer->buffer->vtbl->get_volume(buffer->buffer, &v))) return false;
    volume = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace sound_backend
}  // namespace acpx
