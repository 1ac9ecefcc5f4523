// The Windows layer under the sound player, on its own: the raw-data resources of this
// executable, files mapped read-only, and DirectSound buffers on the default device.
// Runs under wine with ALSA's null device as the default; prints each failed check and a
// closing count.

#include "sound/platform.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sound/backend.h"
#include "tests/sound/format_cases.h"

namespace {

int g_passed = 0;
int g_failed = 0;

void check(bool ok, const char* what, int line) {
    if (ok) {
        ++g_passed;
    } else {
        ++g_failed;
        std::printf("platform_test.cpp:%d: failed: %s\n", line, what);
    }
}
#define CHECK(cond) check((cond), #cond, __LINE__)

using acpx::find_resource;
using acpx::MappedFile;
namespace backend = acpx::sound_backend;

const char kSample[] = "This is not a wave file";  // how data/not_a_wave.txt starts

void write_file(const char* path, const std::string& bytes) {
    if (FILE* f = std::fopen(path, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

bool same(std::span<const std::uint8_t> bytes, const std::string& want) {
    return bytes.size() == want.size() && std::memcmp(bytes.data(), want.data(), want.size()) == 0;
}

void resources() {
    HMODULE self = GetModuleHandleA(nullptr);
    const auto sample = find_resource(self, "SAMPLE");
    CHECK(sample.size() > sizeof kSample && std::memcmp(sample.data(), kSample, sizeof kSample - 1) == 0);
    CHECK(find_resource(self, "sample").data() == sample.data());     // names are case-blind
    CHECK(find_resource(nullptr, "SAMPLE").data() == sample.data());  // null: the executable's own
    CHECK(find_resource(self, "MISSING").empty());
    CHECK(find_resource(self, nullptr).empty());
}

void files() {
    const std::string content = "RIFF and more: any bytes";
    write_file("mapped.bin", content);
    {
        MappedFile mapped("mapped.bin");
        CHECK(same(mapped.bytes(), content));
        // Opened for shared reading, and the file handle closed once mapped: others read
        // and write beside it.
        HANDLE other = CreateFileA("mapped.bin", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        CHECK(other != INVALID_HANDLE_VALUE);
        if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
    }
    // The view is unmapped and every handle closed: the file can go.
    CHECK(DeleteFileA("mapped.bin"));

    // A file another program holds open for reading maps as well.
    write_file("held.bin", content);
    HANDLE reader =
        CreateFileA("held.bin", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(reader != INVALID_HANDLE_VALUE);
    CHECK(same(MappedFile("held.bin").bytes(), content));
    if (reader != INVALID_HANDLE_VALUE) CloseHandle(reader);
    // One that a writer holds without sharing does not.
    HANDLE writer = CreateFileA("held.bin", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(writer != INVALID_HANDLE_VALUE);
    CHECK(MappedFile("held.bin").bytes().empty());
    if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
    DeleteFileA("held.bin");

    write_file("empty.bin", "");
    CHECK(MappedFile("empty.bin").bytes().empty());
    DeleteFileA("empty.bin");
    CreateDirectoryA("a_directory", nullptr);
    CHECK(MappedFile("a_directory").bytes().empty());
    RemoveDirectoryA("a_directory");
    CHECK(MappedFile("no_such_file").bytes().empty());
    CHECK(MappedFile("NUL").bytes().empty());  // a device, not a file
    CHECK(MappedFile(nullptr).bytes().empty());
}

void direct_sound() {
    acpx::SoundDevice* device = backend::create_device();
    CHECK(device != nullptr);
    if (!device) return;

    const acpx::WaveFormat pcm{1, 1, 22050, 44100, 2, 16, 0};
    constexpr std::uint32_t size = 4410;
    acpx::SoundBuffer* buffer = backend::create_buffer(device, pcm, size);
    CHECK(buffer != nullptr);
    if (buffer) {
        acpx::LockedRegions regions;
        CHECK(backend::lock_buffer(buffer, 0, size, regions));
        CHECK(regions.first && regions.first_size == size && !regions.second && regions.second_size == 0);
        if (regions.first)
            for (std::uint32_t i = 0; i < regions.first_size; ++i) regions.first[i] = static_cast<std::uint8_t>(i * 7);
        backend::unlock_buffer(buffer, regions);

        // A static buffer's memory holds what was written; a lock past the end wraps round.
        CHECK(backend::lock_buffer(buffer, 4000, 1000, regions));
        CHECK(regions.first_size == 410 && regions.second && regions.second_size == 590);
        if (regions.first && regions.second)
            CHECK(regions.first[0] == static_cast<std::uint8_t>(4000 * 7) && regions.second[1] == 7);
        backend::unlock_buffer(buffer, regions);

        std::int32_t volume = 1;
        CHECK(backend::buffer_volume(buffer, volume) && volume == 0);  // a new buffer plays at full volume
        CHECK(backend::set_buffer_volume(buffer, -1234));
        CHECK(backend::buffer_volume(buffer, volume) && volume == -1234);
        CHECK(backend::set_buffer_volume(buffer, -10000));
        CHECK(!backend::set_buffer_volume(buffer, 1));
        CHECK(!backend::set_buffer_volume(buffer, -10001));
        CHECK(backend::buffer_volume(buffer, volume) && volume == -10000);

        CHECK(backend::play_buffer(buffer, true));
        CHECK(backend::play_buffer(buffer, true));  // already playing: goes on
        CHECK(backend::stop_buffer(buffer));
        CHECK(backend::play_buffer(buffer, false));
        CHECK(backend::stop_buffer(buffer));
        backend::release_buffer(buffer);
    }

    // What the device refuses gives no buffer.
    CHECK(backend::create_buffer(device, acpx::WaveFormat{1, 0, 22050, 0, 0, 16, 0}, size) == nullptr);
    CHECK(backend::create_buffer(device, pcm, 0) == nullptr);
    CHECK(backend::create_buffer(nullptr, pcm, size) == nullptr);

    // What every backend takes, and nothing else: the device is not asked about the rest.
    for (const acpx::test::FormatCase& c : acpx::test::kFormatCases) {
        acpx::SoundBuffer* b = backend::create_buffer(device, c.format, c.size);
        if ((b != nullptr) != c.playable)
            std::printf("platform_test.cpp: format \"%s\" %s\n", c.name, b ? "taken" : "refused");
        CHECK((b != nullptr) == c.playable);
        backend::release_buffer(b);
    }

    // The 8-bit stereo and 44.1 kHz formats of the sound set.
    for (const acpx::WaveFormat& f :
         {acpx::WaveFormat{1, 1, 11025, 11025, 1, 8, 0}, acpx::WaveFormat{1, 2, 44100, 176400, 4, 16, 0}}) {
        acpx::SoundBuffer* b = backend::create_buffer(device, f, 4096);
        CHECK(b != nullptr);
        backend::release_buffer(b);
    }
    backend::release_device(device);

    backend::release_buffer(nullptr);
    backend::release_device(nullptr);
    acpx::LockedRegions none;
    CHECK(!backend::lock_buffer(nullptr, 0, 1, none));
    CHECK(!backend::play_buffer(nullptr, false));
}

}  // namespace

int main() {
    resources();
    files();
    direct_sound();
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    return g_failed ? 1 : 0;
}
