// The sound player over the silent backend: loading from the module's resources and from
// files, the volume rules, the set's lifecycle and the request log.

#include "sound/player.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "module/state.h"
#include "sound/backend_silent.h"
#include "tests/sound/format_cases.h"
#include "tests/sound/wave_bytes.h"

#ifndef ACPX_EMBEDDED_WAVE_COUNT
// Drives the sound player through its own calls and checks the outcome in the silent backend,
// where a buffer's bytes, format, volume and playing state can be read back. Single sounds need an
// open device first, while loading the set also opens the device and releasing the set closes it.
// The player keeps its volumes in g_state and its requests in a log, both of which outlive a test,
// so the fixture resets them and gives each test its own directory for wave files. The backend's
// controls make a device or a lock fail on demand. The last tests check the copy into locked
// buffer regions on its own, without a device.
#define ACPX_EMBEDDED_WAVE_COUNT 0
#endif

namespace acpx {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

struct StoredFormat {
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
};

// The formats the sound set is stored in, in set order.
constexpr std::array<StoredFormat, kSoundCount> kStoredFormats = {{
    {1, 22050, 16},
    {1, 22050, 16},
    {1, 22050, 16},
    {1, 22050, 16},
    {1, 22050, 16},
    {1, 22050, 16},
    {1, 22050, 8},
    {1, 22050, 16},
    {1, 22050, 16},
    {1, 44100, 16},
    {1, 11025, 8},
    {1, 11025, 8},
    {1, 11025, 8},
    {2, 44100, 16},
    {2, 44100, 16},
    {2, 44100, 16},
}};

// Holds the ids in set order, made by casting 0 to kSoundCount - 1. This relies on SoundId values
// being the indices of kSoundNames, kDefaultVolumes and kStoredFormats, which the tests use
// interchangeably with the ids.
constexpr auto kAllSounds = [] {
    std::array<SoundId, kSoundCount> ids{};
    for (std::size_t i = 0; i < kSoundCount; ++i) ids[i] = static_cast<SoundId>(i);
    return ids;
}();

// Empties the log in one call, because the buffer is as large as the log can get. The vector is
// then cut to the number of requests actually taken, so an empty result means that nothing was
// logged.
std::vector<SOUND_REQUEST> take_all_requests() {
    std::vector<SOUND_REQUEST> out(kSoundRequestLogSize);
    out.resize(take_sound_requests(out.data(), static_cast<std::uint32_t>(out.size())));
    return out;
}

// Reads the volume that the sound's buffer really has, which can differ from the stored one in
// g_state once that leaves the buffer's range. A sound without a buffer fails the expectation
// here.
std::int32_t volume_of(SoundId id) {
    // Lies above the highest volume a buffer takes, 0, so a value that was never filled in cannot
    // pass for a real one.
    std::int32_t v = 12345;
    EXPECT_TRUE(applied_volume(id, v)) << kSoundNames[static_cast<std::size_t>(id)];
    return v;
}

// Each test runs in a fresh, empty current directory with the default state and no set.
class SoundPlayer : public testing::Test {
protected:
    // Puts back the state that tests share. The controls are cleared before the set is released,
    // so no refusal or release hook of an earlier test acts during that release, and the log is
    // emptied last, after the calls that might touch it.
    void SetUp() override {
        g_state = SystemsState{};
        silent_backend::controls() = {};
        release_sound_set();
        take_all_requests();
        home_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "acpx-sound-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so the string has to be
        // writable and is only copied to dir_ afterwards. A failed assertion in SetUp keeps the
        // test body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::current_path(dir_);
    }

    // Releases the set before counting live buffers, so what remains would be a buffer that a test
    // loaded by itself and did not release. Tests that call load_sound directly must therefore
    // release what they get.
    void TearDown() override {
        release_sound_set();
        silent_backend::controls() = {};
        // Leaves the temporary directory before deleting it, since the current directory may not
        // be removable and later tests need a valid one to start from.
        fs::current_path(home_);
        fs::remove_all(dir_);
        EXPECT_EQ(silent_backend::live_buffers(), 0u);
    }

    // Writes the bytes unchanged, in binary mode. The stream closes when the function returns, so
    // the file is complete before the player opens it.
    static void write_file(const std::string& name, const Bytes& bytes) {
        std::ofstream f(name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The set as files in the current directory, in their stored formats.
    static void write_set_files() {
        for (std::size_t i = 0; i < kSoundCount; ++i) {
            const StoredFormat& f = kStoredFormats[i];
            // A hundred frames keep each file well above the smallest playable size of 4 bytes:
            // 100 bytes for 8-bit mono, 200 for 16-bit mono and 400 for 16-bit stereo.
            write_file(kSoundNames[i], test::wave_file(f.channels, f.rate, f.bits, 100));
        }
    }

    // Loads the set with files in place, so it works whether or not the module embeds the sounds.
    // It opens no device beforehand, because load_sound_set does so.
    static void load_set() {
        write_set_files();
        load_sound_set(nullptr);
        // A failed ASSERT in a helper returns from the helper only, so the calling test would
        // still run on with an incomplete set.
        for (SoundId id : kAllSounds) ASSERT_NE(sound_handle(id), nullptr);
    }

    // The directory the test started in, restored before dir_ is deleted.
    fs::path home_;
    fs::path dir_;
};

TEST_F(SoundPlayer, LoadsAWaveFileFromTheCurrentDirectory) {
    // Fifty frames of two 16-bit channels make 50 * 2 * 2 = 200 data bytes. They are the last
    // bytes of the file, as an even body gets no pad byte, so the buffer can be compared with the
    // file's tail.
    const Bytes file = test::wave_file(2, 44100, 16, 50);
    write_file("TESTTONE", file);
    ASSERT_EQ(open_sound_device(nullptr), 1);
    SoundHandle sound = load_sound("TESTTONE");
    ASSERT_NE(sound, nullptr);

    const auto bytes = silent_backend::buffer_bytes(sound);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file.end() - 200));
    const WaveFormat format = silent_backend::buffer_format(sound);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samples_per_second, 44100u);
    EXPECT_EQ(format.block_align, 4);
    EXPECT_EQ(format.extra_size, 0);  // a 16-byte format chunk, read as a zeroed record
    EXPECT_FALSE(silent_backend::buffer_playing(sound));

    EXPECT_EQ(release_sound(sound), 1);
    EXPECT_EQ(sound, nullptr);
}

// Covers three stages of refusal: files the reader cannot parse, files that parse but hold a
// format or size no backend plays, and names that lead to no readable file. None of them may leave
// a buffer behind.
TEST_F(SoundPlayer, UnusableWaveFilesLoadAsNull) {
    const Bytes good = test::wave_file(1, 22050, 16, 10);
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"SHORTFMT", test::riff({{"fmt ", Bytes(13)}, {"data", Bytes(20)}})},
        {"TRUNCATED", Bytes(good.begin(), good.end() - 1)},
        {"EMPTY", {}},
        {"NOTWAVE", Bytes(64, 'x')},
        {"NODATA", test::riff({{"fmt ", test::pcm_format(1, 22050, 16)}})},
        {"TINYDATA", test::riff({{"fmt ", test::pcm_format(1, 22050, 16)}, {"data", Bytes(2)}})},
        {"FLOAT",
         [] {
             Bytes fmt = test::pcm_format(1, 22050, 32);
             // Changes the low byte of the format tag from 1, PCM, to 3, IEEE float. The rest of
             // the record stays consistent, so the tag and the 32-bit samples are the grounds for
             // refusal.
             fmt[0] = 3;
             return test::riff({{"fmt ", fmt}, {"data", Bytes(40)}});
         }()},
        {"NOCHANNELS", test::riff({{"fmt ", test::pcm_format(0, 22050, 16)}, {"data", Bytes(40)}})},
        // 16-bit mono PCM in the extensible record: its 22 further bytes are not read.
        {"EXTENSIBLE",
         [] {
             Bytes fmt = test::pcm_format(1, 22050, 16);
             // The tag is stored low byte first, so FE FF reads as 0xFFFE. The fields added below
             // bring the 16-byte body to the full 40 bytes of the extensible record: 2 for the
             // extra size, 2 for the valid bits, 4 for the channel mask and 16 for the GUID.
             fmt[0] = 0xFE;
             fmt[1] = 0xFF;
             test::put16(fmt, 22);
             test::put16(fmt, 16);
             test::put32(fmt, 4);
             const Bytes pcm_guid = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
             fmt.insert(fmt.end(), pcm_guid.begin(), pcm_guid.end());
             return test::riff({{"fmt ", fmt}, {"data", Bytes(40)}});
         }()},
    };
    for (const auto& [name, bytes] : files) write_file(name, bytes);
    // The name exists but is no file, so finding it is not enough for a load to succeed.
    fs::create_directory("ADIRECTORY");
    write_file("GOOD", good);

    ASSERT_EQ(open_sound_device(nullptr), 1);
    for (const auto& [name, bytes] : files) EXPECT_EQ(load_sound(name), nullptr) << name;
    EXPECT_EQ(load_sound("ADIRECTORY"), nullptr);
    EXPECT_EQ(load_sound("MISSING"), nullptr);
    EXPECT_EQ(load_sound(nullptr), nullptr);
    EXPECT_EQ(silent_backend::live_buffers(), 0u);

    // TRUNCATED is this same image less its last byte, so loading it whole shows that the lost
    // byte alone causes that refusal. It also shows that the device still works after the failed
    // loads.
    SoundHandle sound = load_sound("GOOD");
    EXPECT_NE(sound, nullptr);
    release_sound(sound);
}

// Calls the backend directly, past the wave reader, so formats reach it exactly as the table gives
// them, including byte rates and extra sizes that do not fit the rest.
TEST_F(SoundPlayer, BuffersTakeTheFormatsEveryBackendTakes) {
    SoundDevice* device = sound_backend::create_device();
    ASSERT_NE(device, nullptr);
    for (const test::FormatCase& c : test::kFormatCases) {
        SoundBuffer* buffer = sound_backend::create_buffer(device, c.format, c.size);
        EXPECT_EQ(buffer != nullptr, c.playable) << c.name;
        // Also runs for the refused cases, where buffer is null, so releasing null has to be
        // accepted.
        sound_backend::release_buffer(buffer);
    }
    sound_backend::release_device(device);
}

TEST_F(SoundPlayer, NothingLoadsWithoutADevice) {
    // The files are all valid and present, so the refused device is the only reason left for the
    // loads to fail.
    write_set_files();
    write_file("TESTTONE", test::wave_file(1, 22050, 16, 10));
    silent_backend::controls().refuse_device = true;

    EXPECT_EQ(open_sound_device(nullptr), 0);
    EXPECT_EQ(load_sound("TESTTONE"), nullptr);
    load_sound_set(nullptr);
    for (SoundId id : kAllSounds) EXPECT_EQ(sound_handle(id), nullptr);
    // Playing and stepping the volume without handles must neither crash nor log: a request is
    // recorded only for a sound that has a buffer.
    play_once(SoundId::click);
    play_looping(SoundId::klaxon_stall);
    step_sound_volume(-1);
    EXPECT_TRUE(take_all_requests().empty());
    EXPECT_EQ(close_sound_device(), 0);
}

TEST_F(SoundPlayer, AFailedBufferFillReleasesTheBuffer) {
    write_file("TESTTONE", test::wave_file(1, 22050, 16, 10));
    ASSERT_EQ(open_sound_device(nullptr), 1);
    // Lets the buffer be created but refuses the lock needed to fill it. The load then fails
    // halfway, with a buffer in hand that nobody else could release.
    silent_backend::controls().refuse_locks = true;
    EXPECT_EQ(load_sound("TESTTONE"), nullptr);
    EXPECT_EQ(silent_backend::live_buffers(), 0u);
}

TEST_F(SoundPlayer, NullHandlesAndNoDeviceAreIgnored) {
    SoundHandle none = nullptr;
    EXPECT_EQ(play_sound(none, 1), 0);
    EXPECT_EQ(stop_sound(none), 0);
    EXPECT_EQ(set_sound_volume(none, -100), 0);
    EXPECT_EQ(release_sound(none), 0);
    EXPECT_EQ(close_sound_device(), 0);
    // kSoundCount is the first value past the last sound, so the lookup has to check its range
    // before it indexes the set.
    EXPECT_EQ(sound_handle(static_cast<SoundId>(kSoundCount)), nullptr);
    std::int32_t v = 7;
    EXPECT_FALSE(applied_volume(SoundId::click, v));
    EXPECT_FALSE(applied_volume(static_cast<SoundId>(200), v));
    // Neither failed query wrote to v, so a caller's value survives when there is no volume to
    // report.
    EXPECT_EQ(v, 7);
}

// A buffer takes volumes from -10000 to 0, in hundredths of a decibel. Requests outside are moved
// to the nearer end and still count as successful, so 700 gives 0 and -10001 gives -10000. The
// extremes of 32 bits check that the clamping itself does not overflow.
TEST_F(SoundPlayer, VolumeIsClampedToTheBufferRange) {
    write_file("TESTTONE", test::wave_file(1, 22050, 16, 10));
    ASSERT_EQ(open_sound_device(nullptr), 1);
    SoundHandle sound = load_sound("TESTTONE");
    ASSERT_NE(sound, nullptr);
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-2000, -2000},   {0, 0},           {1, 0},
        {700, 0},         {INT32_MAX, 0},   {-10000, -10000},
        {-10001, -10000}, {-32768, -10000}, {INT32_MIN, -10000},
    };
    for (const auto& [asked, applied] : cases) {
        EXPECT_EQ(set_sound_volume(sound, asked), 1);
        // Starts at 1, which no buffer can have as its volume, so a read that leaves it alone is
        // noticed.
        std::int32_t v = 1;
        ASSERT_TRUE(sound_backend::buffer_volume(sound, v));
        EXPECT_EQ(v, applied) << "asked " << asked;
    }
    release_sound(sound);
}

TEST_F(SoundPlayer, SetLoadsWithDefaultVolumesAndStoredFormats) {
    load_set();
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        EXPECT_EQ(volume_of(id), kDefaultVolumes[i]) << kSoundNames[i];
        const WaveFormat f = silent_backend::buffer_format(sound_handle(id));
        EXPECT_EQ(f.channels, kStoredFormats[i].channels) << kSoundNames[i];
        EXPECT_EQ(f.samples_per_second, kStoredFormats[i].rate) << kSoundNames[i];
        EXPECT_EQ(f.bits_per_sample, kStoredFormats[i].bits) << kSoundNames[i];
    }
    // One buffer for each sound and no more, so loading leaves no spare buffers behind.
    EXPECT_EQ(silent_backend::live_buffers(), kSoundCount);
}

TEST_F(SoundPlayer, SetComesFromTheModuleResources) {
    // Without embedded waves the empty directory would leave the set with nothing to load from.
    if (ACPX_EMBEDDED_WAVE_COUNT == 0) GTEST_SKIP() << "this build embeds no wave files";
    load_sound_set(nullptr);  // the current directory is empty
    for (SoundId id : kAllSounds) {
        EXPECT_NE(sound_handle(id), nullptr) << kSoundNames[static_cast<std::size_t>(id)];
        EXPECT_FALSE(silent_backend::buffer_bytes(sound_handle(id)).empty());
    }
}

TEST_F(SoundPlayer, ABrokenWaveLeavesOnlyThatSoundSilent) {
    if (ACPX_EMBEDDED_WAVE_COUNT > 0) GTEST_SKIP() << "the set comes from the module's resources";
    write_set_files();
    // Replaces one good file by one whose format chunk has 12 bytes, below the 14 the reader
    // needs. The other sounds must load regardless, so a failure may not end the loop over the
    // set.
    write_file("SONNERIE", test::riff({{"fmt ", Bytes(12)}, {"data", Bytes(100)}}));
    load_sound_set(nullptr);
    for (SoundId id : kAllSounds) {
        if (id == SoundId::fire_bell) {
            EXPECT_EQ(sound_handle(id), nullptr);
        } else {
            // volume_of also checks that the sound has a buffer, so this proves both that it
            // loaded and that it has its default volume.
            EXPECT_EQ(volume_of(id), kDefaultVolumes[static_cast<std::size_t>(id)]);
        }
    }
    play_looping(SoundId::fire_bell);
    EXPECT_TRUE(take_all_requests().empty());
}

// A step moves each stored volume by 100, one decibel, and the counter stops at -15. The sixteenth
// step is therefore refused whole: CLICK goes from -2000 to -3500, not to -3600.
TEST_F(SoundPlayer, SixteenStepsDownStopAtFifteenDecibels) {
    load_set();
    for (int i = 0; i < 16; ++i) step_sound_volume(-1);
    EXPECT_EQ(g_state.sound.volume_step, -15);
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        EXPECT_EQ(g_state.sound.volume[i], kDefaultVolumes[i] - 1500) << kSoundNames[i];
        EXPECT_EQ(volume_of(static_cast<SoundId>(i)), kDefaultVolumes[i] - 1500) << kSoundNames[i];
    }
    // Compares the whole array around one more step, so a step that is refused by the counter but
    // still applied to some sound would show.
    const SoundVolumes before = g_state.sound.volume;
    step_sound_volume(-1);
    EXPECT_EQ(g_state.sound.volume_step, -15);
    EXPECT_EQ(g_state.sound.volume, before);
}

// The stored volume may rise above 0 while the buffer stays clamped at 0. KLAXONCONT goes from
// -800 to 0 after eight steps and to 700 after fifteen, and one step down gives 600, still
// inaudible as a change. Storing the clamped value instead would lose the distance between the
// sounds, and stepping down again would not restore it.
TEST_F(SoundPlayer, StepsUpPastFullVolumeKeepTheStoredValueRising) {
    load_set();
    for (int i = 0; i < 8; ++i) step_sound_volume(+1);
    EXPECT_EQ(g_state.sound.volume[4], 0);  // KLAXONCONT, from -800
    EXPECT_EQ(volume_of(SoundId::klaxon_stall), 0);
    for (int i = 0; i < 8; ++i) step_sound_volume(+1);
    EXPECT_EQ(g_state.sound.volume_step, 15);
    EXPECT_EQ(g_state.sound.volume[4], 700);
    EXPECT_EQ(volume_of(SoundId::klaxon_stall), 0);
    EXPECT_EQ(g_state.sound.volume[0], -500);  // CLICK, from -2000: fifteen steps taken
    EXPECT_EQ(volume_of(SoundId::click), -500);
    step_sound_volume(-1);
    EXPECT_EQ(g_state.sound.volume[4], 600);
    EXPECT_EQ(volume_of(SoundId::klaxon_stall), 0);
}

// A counter outside -15 to 15 is first brought back to the nearer limit, and that call changes no
// volume. The defaults at the end show that neither the pull back nor a step of 0 moved them.
TEST_F(SoundPlayer, StepCounterOutOfRangeIsPulledBackWithoutAStep) {
    load_set();
    g_state.sound.volume_step = -100;
    step_sound_volume(-1);
    EXPECT_EQ(g_state.sound.volume_step, -15);
    g_state.sound.volume_step = 100;
    step_sound_volume(+1);
    EXPECT_EQ(g_state.sound.volume_step, 15);
    step_sound_volume(0);
    EXPECT_EQ(g_state.sound.volume_step, 15);
    EXPECT_EQ(g_state.sound.volume, kDefaultVolumes);
}

// Runs without a set: steps change the stored volumes even when there is no buffer to apply them
// to. The limits are those of a 16-bit value.
TEST_F(SoundPlayer, StoredVolumesSaturateInsteadOfWrapping) {
    g_state.sound.volume[0] = 32700;
    g_state.sound.volume[1] = -32700;
    // 32700 + 100 would be 32800, so the first volume stops at 32767. The second rises to -32600
    // in the same call, which is why two steps down follow: -32700, then -32800, held at -32768.
    step_sound_volume(+1);
    EXPECT_EQ(g_state.sound.volume[0], 32767);
    g_state.sound.volume_step = 0;
    step_sound_volume(-1);
    step_sound_volume(-1);
    EXPECT_EQ(g_state.sound.volume[1], -32768);
}

TEST_F(SoundPlayer, SetIsReleasedInReverseOrder) {
    load_set();
    // Static, so that the hook below can reach it without capturing anything. It is cleared on the
    // next line because it outlives the test body.
    static std::vector<const SoundBuffer*> released;
    released.clear();
    std::vector<const SoundBuffer*> expected;
    // Has to run before the release, which nulls the handles. The test i-- > 0 compares first and
    // decrements after, so the body sees kSoundCount - 1 down to 0 without the unsigned index
    // wrapping. Both lists are compared as addresses, and no released buffer is read.
    for (std::size_t i = kSoundCount; i-- > 0;) expected.push_back(sound_handle(static_cast<SoundId>(i)));
    silent_backend::controls().on_release = [](const SoundBuffer* b) { released.push_back(b); };

    release_sound_set();
    EXPECT_EQ(released, expected);
    for (SoundId id : kAllSounds) EXPECT_EQ(sound_handle(id), nullptr);
    EXPECT_EQ(silent_backend::live_buffers(), 0u);
    EXPECT_EQ(close_sound_device(), 0);  // the device went with the set
}

TEST_F(SoundPlayer, LoadingTheSetAgainReplacesIt) {
    load_set();
    load_set();
    // Twice this number would mean that the second load overwrote the first set's handles without
    // releasing their buffers.
    EXPECT_EQ(silent_backend::live_buffers(), kSoundCount);
}

// A request carries the sound's index in the set, and is logged only while the set is loaded.
// Calls before the load and after the release leave no trace.
TEST_F(SoundPlayer, RequestsReachOnlyALoadedSet) {
    play_once(SoundId::click);
    stop(SoundId::klaxon_gear);
    EXPECT_TRUE(take_all_requests().empty());

    load_set();
    play_once(SoundId::click);
    play_looping(SoundId::klaxon_stall);
    play_looping(SoundId::klaxon_stall);  // still playing: continues, but is still a request
    EXPECT_TRUE(silent_backend::buffer_looping(sound_handle(SoundId::klaxon_stall)));
    stop(SoundId::klaxon_stall);
    EXPECT_FALSE(silent_backend::buffer_playing(sound_handle(SoundId::klaxon_stall)));
    // Plays through the bare handle, not the id. It is logged all the same, so the player finds
    // the index from the handle: 15, the last sound of the set. The 0 asks for a single play, not
    // a loop.
    play_sound(sound_handle(SoundId::aircond_stop), 0);
    const auto requests = take_all_requests();
    const std::vector<std::pair<SOUND_REQUEST_KIND, std::uint32_t>> expected = {
        {SOUND_REQUEST_PLAY, 0}, {SOUND_REQUEST_LOOP, 4},  {SOUND_REQUEST_LOOP, 4},
        {SOUND_REQUEST_STOP, 4}, {SOUND_REQUEST_PLAY, 15},
    };
    ASSERT_EQ(requests.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(requests[i].kind, expected[i].first) << i;
        EXPECT_EQ(requests[i].sound, expected[i].second) << i;
    }

    release_sound_set();
    play_once(SoundId::click);
    stop(SoundId::aircond_run);
    EXPECT_TRUE(take_all_requests().empty());
}

// The gauges stop their silent sounds on every update: a sound not played since the set
// was loaded or since it last stopped has nothing to stop, and the device is not asked.
TEST_F(SoundPlayer, AStopReachesTheDeviceOnlyForASoundPlayedSinceItLastStopped) {
    load_set();
    stop(SoundId::klaxon_gear);
    EXPECT_TRUE(take_all_requests().empty());

    play_looping(SoundId::klaxon_gear);
    stop(SoundId::klaxon_gear);
    // The first stop cleared the mark that the sound had been played, so this one adds nothing.
    // That leaves four requests: loop, stop, play, stop.
    stop(SoundId::klaxon_gear);
    play_once(SoundId::click);  // played once: it may still sound, so a stop goes through
    stop(SoundId::click);
    const auto requests = take_all_requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].kind, SOUND_REQUEST_LOOP);
    EXPECT_EQ(requests[1].kind, SOUND_REQUEST_STOP);
    EXPECT_EQ(requests[2].kind, SOUND_REQUEST_PLAY);
    EXPECT_EQ(requests[3].kind, SOUND_REQUEST_STOP);

    play_looping(SoundId::klaxon_gear);
    // Replaces the set while the klaxon loops. The mark has to go with the old buffers, or the
    // stop below would be passed on to a new buffer that never played.
    load_set();  // a new set plays nothing yet
    stop(SoundId::klaxon_gear);
    EXPECT_EQ(take_all_requests().size(), 1u);  // the loop before the load
    EXPECT_FALSE(silent_backend::buffer_playing(sound_handle(SoundId::klaxon_gear)));
}

TEST_F(SoundPlayer, RequestLogKeepsTheOldestAndCountsWhatItDrops) {
    load_set();
    // The count of dropped requests is not reset by the fixture or by taking requests, so the test
    // works with differences.
    const std::uint32_t dropped_before = dropped_sound_requests();
    for (std::uint32_t i = 0; i < kSoundRequestLogSize + 10; ++i) {
        // Even turns play LO and odd ones HI. The alternation shows where the kept requests begin:
        // had the log dropped the oldest ones singly, the first entry could not be trusted to be
        // turn 0, while a full log keeps turns 0 to kSoundRequestLogSize - 1.
        play_once(i % 2 ? SoundId::hi : SoundId::lo);
    }
    EXPECT_EQ(dropped_sound_requests() - dropped_before, 10u);

    std::vector<SOUND_REQUEST> part(100);
    ASSERT_EQ(take_sound_requests(part.data(), 100), 100u);
    EXPECT_EQ(part[0].sound, 2u);  // LO, the first request
    EXPECT_EQ(part[1].sound, 1u);
    // A null destination takes nothing and must not discard anything either: the count of the rest
    // below would come out too small otherwise.
    EXPECT_EQ(take_sound_requests(nullptr, 100), 0u);

    play_once(SoundId::gong);  // room again after the take
    const auto rest = take_all_requests();
    // What remained after taking 100, plus the gong. The gong comes last, so order holds across
    // the partial take.
    ASSERT_EQ(rest.size(), kSoundRequestLogSize - 100 + 1);
    EXPECT_EQ(rest.back().sound, 3u);
    EXPECT_EQ(dropped_sound_requests() - dropped_before, 10u);
}

// A locked stretch of a buffer comes as one region, or as two when it runs past the buffer's end
// and goes on at its start. The expected copy fills the first region, then puts what is left into
// the second, as far as it fits.
struct RegionCase {
    const char* name;
    std::uint32_t first_size;
    std::uint32_t second_size;  // 0: no second region
    std::uint32_t data_size;
    std::uint32_t copied;
};

TEST(CopyIntoRegions, CopiesNoMoreThanEachRegionHolds) {
    const RegionCase cases[] = {
        {"one region that fits", 16, 0, 16, 16},
        {"one region larger than the data", 32, 0, 16, 16},
        {"one region smaller than the data", 10, 0, 16, 10},
        {"two regions splitting the data", 10, 6, 16, 16},
        {"two regions too small", 4, 4, 16, 8},
        {"second region unused", 16, 8, 16, 16},
        {"no data", 16, 0, 0, 0},
    };
    // The bytes run from 1 to 16, so none equals the guard value 0xAA and a shifted copy cannot
    // match.
    const Bytes data = test::counting_bytes(16);
    for (const RegionCase& c : cases) {
        // Guard bytes after each region show any write past its end.
        Bytes first(c.first_size + 4, 0xAA);
        Bytes second(c.second_size + 4, 0xAA);
        // A size of 0 goes with a null pointer, so the copy must not touch the second region in
        // those cases.
        LockedRegions regions{first.data(), c.first_size, c.second_size ? second.data() : nullptr, c.second_size};
        EXPECT_EQ(copy_into_regions(regions, data.data(), c.data_size), c.copied) << c.name;
        const std::uint32_t in_first = std::min(c.first_size, c.data_size);
        EXPECT_TRUE(std::equal(data.begin(), data.begin() + in_first, first.begin())) << c.name;
        EXPECT_EQ(first[c.first_size], 0xAA) << c.name;
        if (c.second_size) {
            // What the first region did not take. For regions of 4 and 4 with 16 bytes of data
            // this is 8 - 4 = 4, so the second region must continue with byte 5 of the data.
            const std::uint32_t in_second = c.copied - in_first;
            EXPECT_TRUE(std::equal(data.begin() + in_first, data.begin() + in_first + in_second, second.begin()))
                << c.name;
            EXPECT_EQ(second[c.second_size], 0xAA) << c.name;
            // A second region that is not filled stays untouched from the first unused byte. With
            // regions of 16 and 8 and 16 bytes of data, in_second is 0 and even its first byte
            // must keep the guard value.
            if (in_second < c.second_size) {
                EXPECT_EQ(second[in_second], 0xAA) << c.name;
            }
        }
    }
    const LockedRegions none{};
    // Regions without memory and, below, a missing source both copy nothing and report 0, although
    // the size asked for is not 0.
    EXPECT_EQ(copy_into_regions(none, data.data(), 16), 0u);
    Bytes region(8);
    EXPECT_EQ(copy_into_regions({region.data(), 8, nullptr, 0}, nullptr, 8), 0u);
}

}  // namespace
}  // namespace acpx
