// The sound player: the device, the sixteen buffers of the set, the master volume step and
// the log of requests that the inspection build hands to a host. Plays go to the backend
// only through a loaded handle; with no device nothing loads and every request is a no-op.

#include "sound/player.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>

#include "module/state.h"
#include "sound/platform.h"

namespace acpx {

namespace {

constexpr std::int32_t kMinVolume = -10000;
constexpr std::int32_t kMaxVolume = 0;
// The limit holds in both directions: the master step runs from -15 to 15.
constexpr std::int8_t kMaxVolumeSteps = 15;
constexpr std::int32_t kVolumeStep = 100;  // hundredths of a decibel

// A ring of fixed size: pending entries start at first and wrap past the array's end. When it is
// full the new request is dropped and the older ones stay.
struct RequestLog {
    std::array<SOUND_REQUEST, kSoundRequestLogSize> entries{};
    std::uint32_t first = 0;  // oldest pending entry
    std::uint32_t count = 0;
    std::uint32_t dropped = 0;

    void add(SOUND_REQUEST_KIND kind, std::uint32_t sound) {
        if (count == entries.size()) {
            // Stops at the largest value instead of wrapping back to 0.
            if (dropped < UINT32_MAX) ++dropped;
            return;
        }
        entries[(first + count) % entries.size()] = {kind, sound};
        ++count;
    }
};

struct Player {
    RESOURCE_HANDLE module = nullptr;
    SoundDevice* device = nullptr;
    std::array<SoundHandle, kSoundCount> set{};
    // Played since the set was loaded or the sound last stopped: a stop has something to
    // stop (the gauges stop their sounds on every update while they are to be silent).
    std::array<bool, kSoundCount> may_play{};
    RequestLog log;
};

Player g_player;

// Finds a sound's place in the set by its handle. Failed loads leave null entries that a null
// handle would match, so callers rule out null first.
std::optional<std::uint32_t> set_index(SoundHandle sound) {
    const auto it = std::find(g_player.set.begin(), g_player.set.end(), sound);
    if (it == g_player.set.end()) return std::nullopt;
    return static_cast<std::uint32_t>(it - g_player.set.begin());
}

// A sound loaded outside the set has no index and is not logged.
void record(SoundHandle sound, SOUND_REQUEST_KIND kind) {
    if (const auto index = set_index(sound)) g_player.log.add(kind, *index);
}

// Stored volumes are not clamped to the playable range, only kept within their type.
std::int16_t moved_volume(std::int16_t volume, std::int32_t delta) {
    // The sum is formed in 32 bits, so 32767 + 100 gives 32867 and is cut to 32767 rather than
    // wrapping.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(volume + delta, INT16_MIN, INT16_MAX));
}

// Sounds that did not load are null here, and set_sound_volume skips them.
void apply_set_volumes() {
    for (std::size_t i = 0; i < kSoundCount; ++i) set_sound_volume(g_player.set[i], g_state.sound.volume[i]);
}

bool fill_buffer(SoundBuffer* buffer, const std::uint8_t* data, std::uint32_t size) {
    LockedRegions regions;
    if (!sound_backend::lock_buffer(buffer, 0, size, regions)) return false;
    copy_into_regions(regions, data, size);
    sound_backend::unlock_buffer(buffer, regions);
    return true;
}

}  // namespace

// Fills the first region, then the second, and returns the bytes copied. With size 10 and regions
// of 6 and 8 bytes, it copies 6 and then the remaining 4; the rest of the second region is left as
// it was.
std::uint32_t copy_into_regions(const LockedRegions& regions, const std::uint8_t* data, std::uint32_t size) {
    if (!data) return 0;
    std::uint32_t copied = 0;
    const auto copy = [&](std::uint8_t* region, std::uint32_t region_size) {
        if (!region) return;
        const std::uint32_t n = std::min(region_size, size - copied);
        if (n) std::memcpy(region, data + copied, n);
        copied += n;
    };
    copy(regions.first, regions.first_size);
    copy(regions.second, regions.second_size);
    return copied;
}

int open_sound_device(RESOURCE_HANDLE module) {
    // The module is kept even when no device opens, and a device that is already open is reused.
    g_player.module = module;
    if (!g_player.device) g_player.device = sound_backend::create_device();
    return g_player.device ? 1 : 0;
}

namespace {

// A wave image's samples and their format, as parsed.
struct ParsedWave {
    WaveFormatChunk format{};
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};

std::optional<ParsedWave> parsed(std::span<const std::uint8_t> image) {
    ParsedWave w;
    if (!parse_wave(image.data(), image.size(), &w.format, &w.data, &w.size)) return std::nullopt;
    return w;
}

// A buffer of the device holding the samples; null when the device refuses it.
SoundHandle buffer_of(const ParsedWave& w) {
    SoundBuffer* buffer = sound_backend::create_buffer(g_player.device, w.format.format, w.size);
    if (!buffer) return nullptr;
    // The new buffer belongs to this function until it is returned, so a wave without samples or a
    // failed lock must release it.
    if (!w.data || w.size == 0 || !fill_buffer(buffer, w.data, w.size)) {
        sound_backend::release_buffer(buffer);
        return nullptr;
    }
    return buffer;
}

}  // namespace

SoundHandle load_sound(const char* name) {
    if (!g_player.device || !name) return nullptr;
    // A resource that parses as a wave settles the result, even when the device then refuses it;
    // the file is tried only when there is no such resource.
    if (auto w = parsed(find_resource(g_player.module, name))) return buffer_of(*w);
    // A file image stays mapped until the buffer holds its samples.
    const MappedFile file(name);
    auto w = parsed(file.bytes());
    return w ? buffer_of(*w) : nullptr;
}

SoundHandle load_wave_image(std::span<const std::uint8_t> image) {
    if (!g_player.device) return nullptr;
    auto w = parsed(image);
    return w ? buffer_of(*w) : nullptr;
}

int play_sound(SoundHandle sound, int looping) {
    if (!sound) return 0;
    // Logged before the backend is asked, and the result is 1 whatever it answers: the log shows
    // what was requested, not what was heard.
    record(sound, looping ? SOUND_REQUEST_LOOP : SOUND_REQUEST_PLAY);
    sound_backend::play_buffer(sound, looping != 0);
    return 1;
}

int stop_sound(SoundHandle sound) {
    if (!sound) return 0;
    record(sound, SOUND_REQUEST_STOP);
    sound_backend::stop_buffer(sound);
    return 1;
}

int set_sound_volume(SoundHandle sound, std::int32_t volume) {
    if (!sound) return 0;
    // The backend refuses values out of range, so a stored volume of 300 is applied as 0 and one
    // of -12000 as -10000.
    sound_backend::set_buffer_volume(sound, std::clamp(volume, kMinVolume, kMaxVolume));
    return 1;
}

// Clears the caller's handle, so releasing it again does nothing and returns 0. Other copies of
// the handle are not cleared and must not be used afterwards.
int release_sound(SoundHandle& sound) {
    if (!sound) return 0;
    sound_backend::release_buffer(sound);
    sound = nullptr;
    return 1;
}

int close_sound_device() {
    if (!g_player.device) return 0;
    sound_backend::release_device(g_player.device);
    g_player.device = nullptr;
    return 1;
}

// Moves the master step by one and all stored volumes by 100 with it. At -15 or 15 a further step
// that way returns before the volumes move, so step and volumes stay in line.
void step_sound_volume(int direction) {
    auto& s = g_state.sound;
    if (direction < 0) {
        if (s.volume_step < -(kMaxVolumeSteps - 1)) {
            s.volume_step = -kMaxVolumeSteps;
            return;
        }
        s.volume_step = static_cast<std::int8_t>(s.volume_step - 1);
    } else if (direction > 0) {
        if (s.volume_step > kMaxVolumeSteps - 1) {
            s.volume_step = kMaxVolumeSteps;
            return;
        }
        s.volume_step = static_cast<std::int8_t>(s.volume_step + 1);
    } else {
        return;
    }
    // Moves the stored values, not the clamped ones, so steps can be undone: 0 goes up to 100, is
    // applied as 0, and one step down brings back exactly 0.
    for (auto& v : s.volume) v = moved_volume(v, direction < 0 ? -kVolumeStep : kVolumeStep);
    apply_set_volumes();
}

void load_sound_set(RESOURCE_HANDLE module) {
    // The old buffers and device go first; otherwise their handles would be overwritten without
    // being released.
    release_sound_set();
    open_sound_device(module);
    for (std::size_t i = 0; i < kSoundCount; ++i) g_player.set[i] = load_sound(kSoundNames[i]);
    g_player.may_play = {};
    // New buffers start at full volume, so the stored volumes must be set again after each load.
    apply_set_volumes();
}

void release_sound_set() {
    // Buffers go in reverse order of loading, and before the device that made them. The test reads
    // i before lowering it, so the unsigned index ends at 0 without wrapping.
    for (std::size_t i = kSoundCount; i-- > 0;) release_sound(g_player.set[i]);
    close_sound_device();
}

// Null for an id outside the set or a sound that did not load. The callers below index may_play
// only after this check.
SoundHandle sound_handle(SoundId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kSoundCount ? g_player.set[i] : nullptr;
}

void play_once(SoundId id) {
    if (SoundHandle h = sound_handle(id)) g_player.may_play[static_cast<std::size_t>(id)] = play_sound(h, 0) == 1;
}

void play_looping(SoundId id) {
    if (SoundHandle h = sound_handle(id)) g_player.may_play[static_cast<std::size_t>(id)] = play_sound(h, 1) == 1;
}

void stop(SoundId id) {
    SoundHandle h = sound_handle(id);
    // Repeated stops end here and stay out of the log. A sound that has run out by itself still
    // has its flag set, so its first stop is sent.
    if (!h || !g_player.may_play[static_cast<std::size_t>(id)]) return;
    stop_sound(h);
    g_player.may_play[static_cast<std::size_t>(id)] = false;
}

// Hands over the oldest requests first and removes them. With 5 pending and a capacity of 3, three
// are copied, first moves on by 3 and two remain for the next call.
std::uint32_t take_sound_requests(SOUND_REQUEST* out, std::uint32_t capacity) {
    RequestLog& log = g_player.log;
    if (!out) return 0;
    const std::uint32_t n = std::min(capacity, log.count);
    for (std::uint32_t i = 0; i < n; ++i) out[i] = log.entries[(log.first + i) % log.entries.size()];
    log.first = static_cast<std::uint32_t>((log.first + n) % log.entries.size());
    log.count -= n;
    return n;
}

// A running total: neither taking requests nor reloading the set resets it.
std::uint32_t dropped_sound_requests() { return g_player.log.dropped; }

// Reads the backend's value, which is the clamped one, not the stored volume. Without a buffer it
// returns false and leaves volume untouched.
bool applied_volume(SoundId id, std::int32_t& volume) { return sound_backend::buffer_volume(sound_handle(id), volume); }

}  // namespace acpx
