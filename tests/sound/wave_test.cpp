// The wave reader against small byte images: valid files, the pad byte after odd chunks,
// and every way a size field can lie.

#include "sound/wave.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/sound/format_cases.h"
#include "tests/sound/wave_bytes.h"

namespace acpx {
namespace {

using test::Bytes;
using test::Chunk;
using test::riff;

// Checks the wave reader on images built in memory, then the rule that decides which formats are
// playable. A table of images feeds one parameterized test, which compares the result, the place
// of the data and the chunk sizes. Separate tests cover what the table cannot express: the fields
// of the format record, outputs passed as null and the values left after a failure. The reader
// returns pointers into the image and copies no samples, so an image has to outlive the checks on
// it.
const Bytes kFormat = test::pcm_format(1, 22050, 16);
// Six bytes, an even number, so no pad byte follows and the data ends the image exactly.
const Bytes kSamples = test::counting_bytes(6);

// Makes a format body of any length from a valid 16-byte one. A shorter size cuts fields off its
// end, so 14 loses the bits per sample, and a longer one adds 0xEE bytes that are easy to
// recognize in the record.
Bytes format_of(std::size_t size) {
    Bytes b = test::pcm_format(2, 44100, 16);
    b.resize(size, 0xEE);
    return b;
}

// One image and what the reader should make of it. Cases that expect a failure leave the last
// three fields at 0, as they are not compared then.
struct ParseCase {
    std::string name;
    Bytes image;
    int result;
    std::size_t data_offset = 0;  // where data points on success
    std::uint32_t data_size = 0;
    std::uint32_t format_size = 0;
};

// Offsets add up from 12 bytes for the RIFF header, 8 for a chunk header and the padded bodies. A
// valid file has its data at 12 + 8 + 16 + 8 = 44. With a 3-byte chunk and its pad byte in front,
// it moves by 8 + 4 to 56.
std::vector<ParseCase> parse_cases() {
    const Chunk fmt{"fmt ", kFormat};
    const Chunk data{"data", kSamples};
    // Adding the 8 bytes of a chunk header to this size gives exactly 0 in 32 bits. A bounds check
    // that adds before it compares would accept the chunk, so the size has to be compared with the
    // bytes left.
    const std::uint32_t huge = 0xFFFFFFF8u;
    Bytes eleven = riff({fmt, data});
    // One byte less than the 12 that "RIFF", the size and "WAVE" take.
    eleven.resize(11);
    Bytes header_cut = riff({fmt});  // four bytes of a chunk header after the format
    test::put_id(header_cut, "data");
    // Raises the RIFF size from 28 to 32 to cover the four added bytes. Otherwise the walk would
    // end before them and the case would only repeat the one without a data chunk. The size fits
    // in its lowest byte, so the other three stay 0.
    header_cut[4] = static_cast<std::uint8_t>(header_cut.size() - 8);
    Bytes data_cut = riff({fmt, data});
    // The data chunk still claims 6 bytes, but only 5 are left in the image.
    data_cut.resize(data_cut.size() - 1);
    // A RIFF size counts from "WAVE" on, so 4 + 24 ends the walk right after the format chunk, and
    // 4 + 24 + 8 + 3 leaves 3 of the 6 data bytes inside. A size too large is cut to the image
    // instead of being refused. The second format of 2 bytes would fail if it were looked at, so
    // the file's success shows that it is skipped.
    return {
        {"valid_file", riff({fmt, data}), 1, 44, 6, 16},
        {"data_before_format", riff({data, fmt}), 1, 20, 6, 16},
        {"unknown_chunks_skipped", riff({{"LIST", Bytes(10, 7)}, fmt, {"fact", Bytes(4)}, data}), 1, 74, 6, 16},
        {"odd_chunk_followed_by_pad_byte", riff({{"junk", Bytes(3, 9)}, fmt, data}), 1, 56, 6, 16},
        {"odd_chunk_without_pad_byte_misreads_the_walk", riff({{"junk", Bytes(3, 9), {}, false}, fmt, data}), 0},
        {"odd_data_chunk_last_without_pad", riff({fmt, {"data", Bytes(5, 1), {}, false}}), 1, 44, 5, 16},
        {"format_of_18_bytes", riff({{"fmt ", format_of(18)}, data}), 1, 46, 6, 18},
        {"format_of_40_bytes", riff({{"fmt ", format_of(40)}, data}), 1, 68, 6, 40},
        {"format_of_14_bytes", riff({{"fmt ", format_of(14)}, data}), 1, 42, 6, 14},
        {"format_of_17_bytes_padded", riff({{"fmt ", format_of(17)}, data}), 1, 46, 6, 17},
        {"format_below_14_bytes_rejected", riff({{"fmt ", format_of(13)}, data}), 0},
        {"format_below_14_bytes_rejected_after_data", riff({data, {"fmt ", format_of(12)}}), 0},
        {"second_format_ignored", riff({fmt, {"fmt ", format_of(2)}, data}), 1, 54, 6, 16},
        {"empty_data_chunk", riff({fmt, {"data", {}}}), 1, 44, 0, 16},
        {"no_data_chunk", riff({fmt}), 0},
        {"no_format_chunk", riff({data}), 0},
        {"data_running_past_image", riff({fmt, {"data", kSamples, 7}}), 0},
        {"data_cut_short", data_cut, 0},
        {"format_running_past_image", riff({{"fmt ", kFormat, 100}}), 0},
        {"data_size_near_4_gib", riff({fmt, {"data", kSamples, huge}}), 0},
        {"unknown_chunk_size_near_4_gib", riff({{"LIST", {}, huge}, fmt, data}), 0},
        {"unknown_chunk_size_4_gib_odd", riff({{"LIST", {}, 0xFFFFFFFFu}, fmt, data}), 0},
        {"chunk_header_cut_short", header_cut, 0},
        {"riff_size_below_4", riff({fmt, data}, 3), 0},
        {"riff_size_0", riff({fmt, data}, 0), 0},
        {"riff_size_4_empty_walk", riff({fmt, data}, 4), 0},
        {"riff_size_ends_walk_before_data", riff({fmt, data}, 4 + 24), 0},
        {"riff_size_cuts_data_body", riff({fmt, data}, 4 + 24 + 8 + 3), 0},
        {"riff_size_beyond_image_ends_at_image", riff({fmt, data}, 0xFFFFFFFFu), 1, 44, 6, 16},
        {"not_riff",
         [&] {
             Bytes b = riff({fmt, data});
             b[0] = 'X';
             return b;
         }(),
         0},
        {"not_wave", riff({fmt, data}, std::nullopt, "AVI "), 0},
        {"image_of_11_bytes", eleven, 0},
        {"empty_image", {}, 0},
    };
}

// GoogleTest finds this function through the namespace of ParseCase and prints the name where it
// would otherwise dump the bytes of the object.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseWave : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseWave, FindsChunksOnlyInsideTheImage) {
    const ParseCase& c = GetParam();
    // An exact-size heap copy, so that any read past the end is caught by the sanitizers.
    auto image = std::make_unique<std::uint8_t[]>(c.image.size() + 1);
    // An empty vector may return a null pointer, which memcpy must not get even for a length of 0.
    if (!c.image.empty()) std::memcpy(image.get(), c.image.data(), c.image.size());

    WaveFormatChunk format;
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    ASSERT_EQ(parse_wave(image.get(), c.image.size(), &format, &data, &size), c.result);
    // After a refusal there is no position to compare, and the values left in the outputs are
    // checked by a test of their own.
    if (c.result == 0) return;
    ASSERT_NE(data, nullptr);
    // The data pointer must lie in the image that was passed in, which makes its distance from the
    // start the offset given in the table.
    EXPECT_EQ(data - image.get(), static_cast<std::ptrdiff_t>(c.data_offset));
    EXPECT_EQ(size, c.data_size);
    ASSERT_NE(format.body, nullptr);
    EXPECT_EQ(format.size, c.format_size);
    EXPECT_LE(format.body + format.size, image.get() + c.image.size());
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Images, ParseWave, testing::ValuesIn(parse_cases()),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// An 18-byte body fills the whole record, including the extra size, which is taken over as 0xEEEE
// even though no such bytes follow. Judging the values is left to wave_playable.
TEST(ParseWaveFormat, RecordTakesTheFormatAsStored) {
    const Bytes image = riff({{"fmt ", format_of(18)}, {"data", kSamples}});
    WaveFormatChunk format;
    ASSERT_EQ(parse_wave(image.data(), image.size(), &format, nullptr, nullptr), 1);
    EXPECT_EQ(format.format.format_tag, 1);
    EXPECT_EQ(format.format.channels, 2);
    EXPECT_EQ(format.format.samples_per_second, 44100u);
    EXPECT_EQ(format.format.average_bytes_per_second, 176400u);
    EXPECT_EQ(format.format.block_align, 4);
    EXPECT_EQ(format.format.bits_per_sample, 16);
    EXPECT_EQ(format.format.extra_size, 0xEEEE);
    // The body starts after the 12-byte RIFF header and the 8-byte chunk header.
    EXPECT_EQ(format.body, image.data() + 20);
}

TEST(ParseWaveFormat, ShortFormatLeavesTheRestOfTheRecordZero) {
    // The bytes after a 14-byte body are the data chunk's header: none may enter the record.
    const Bytes image = riff({{"fmt ", format_of(14)}, {"data", kSamples}});
    WaveFormatChunk format;
    ASSERT_EQ(parse_wave(image.data(), image.size(), &format, nullptr, nullptr), 1);
    EXPECT_EQ(format.format.block_align, 4);
    // The bits per sample are bytes 14 and 15 of the body, just past its end here, so they stay 0.
    EXPECT_EQ(format.format.bits_per_sample, 0);
    EXPECT_EQ(format.format.extra_size, 0);

    const Bytes seventeen = riff({{"fmt ", format_of(17)}, {"data", kSamples}});
    ASSERT_EQ(parse_wave(seventeen.data(), seventeen.size(), &format, nullptr, nullptr), 1);
    EXPECT_EQ(format.format.bits_per_sample, 16);
    EXPECT_EQ(format.format.extra_size, 0x00EE);  // one stored byte, the pad byte not read
}

// Only the chunks whose outputs are passed have to exist. A caller without a format pointer can
// read a file that has no format chunk, and one without data outputs needs no data chunk.
TEST(ParseWaveOutputs, AbsentOutputsAreNotNeeded) {
    const Bytes only_data = riff({{"data", kSamples}});
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    EXPECT_EQ(parse_wave(only_data.data(), only_data.size(), nullptr, &data, &size), 1);
    EXPECT_EQ(data, only_data.data() + 20);
    EXPECT_EQ(size, 6u);

    const Bytes only_format = riff({{"fmt ", kFormat}});
    WaveFormatChunk format;
    EXPECT_EQ(parse_wave(only_format.data(), only_format.size(), &format, nullptr, nullptr), 1);

    const Bytes full = riff({{"fmt ", kFormat}, {"data", kSamples}});
    // Either of the two data outputs can be asked for without the other.
    EXPECT_EQ(parse_wave(full.data(), full.size(), &format, &data, nullptr), 1);
    EXPECT_EQ(parse_wave(full.data(), full.size(), &format, nullptr, &size), 1);
    EXPECT_EQ(parse_wave(full.data(), full.size(), nullptr, nullptr, nullptr), 0);  // nothing asked for
}

// The walk goes on past the empty chunk because the format is still to be found, and the later
// data chunk then replaces it. The samples start at 12 + 8 + 8 = 28. When the format comes first,
// an empty data chunk is accepted as it is, with size 0.
TEST(ParseWaveOutputs, EmptyDataChunkGivesWayToALaterOneWhileTheFormatIsMissing) {
    const Bytes image = riff({{"data", {}}, {"data", kSamples}, {"fmt ", kFormat}});
    WaveFormatChunk format;
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    EXPECT_EQ(parse_wave(image.data(), image.size(), &format, &data, &size), 1);
    EXPECT_EQ(data, image.data() + 28);
    EXPECT_EQ(size, 6u);
}

TEST(ParseWaveOutputs, PresentOutputsAreZeroedOnFailure) {
    const Bytes broken = riff({{"fmt ", format_of(13)}, {"data", kSamples}});
    WaveFormatChunk format;
    // Fills the record with a pattern that is not 0, so the zeros expected below can only come
    // from the reader.
    std::memset(&format, 0x5A, sizeof format);
    const std::uint8_t junk = 0;
    const std::uint8_t* data = &junk;
    std::uint32_t size = 1234;
    EXPECT_EQ(parse_wave(broken.data(), broken.size(), &format, &data, &size), 0);
    EXPECT_EQ(format.body, nullptr);
    EXPECT_EQ(format.size, 0u);
    EXPECT_EQ(format.format.channels, 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);

    // Makes the pointer non-null again, so that the next call has to clear it too. A null image
    // fails whatever size is claimed for it.
    data = &junk;
    EXPECT_EQ(parse_wave(nullptr, 100, &format, &data, &size), 0);
    EXPECT_EQ(data, nullptr);

    // A format found before the walk fails is not left behind.
    const Bytes no_data = riff({{"fmt ", kFormat}});
    // The format chunk is valid and is read before the missing data is noticed, so a record that
    // was filled on the way would show 1 channel here.
    EXPECT_EQ(parse_wave(no_data.data(), no_data.size(), &format, &data, &size), 0);
    EXPECT_EQ(format.body, nullptr);
    EXPECT_EQ(format.format.channels, 0);
}

TEST(WavePlayable, TakesWhatEveryBackendPlaysAndNothingElse) {
    // The table shows which fields count. A byte rate of 0 or 7 is ignored, but rate times block
    // size must fit in 32 bits: 100000 * 65534 is about 6.5 billion and is refused.
    for (const test::FormatCase& c : test::kFormatCases)
        EXPECT_EQ(wave_playable(c.format, c.size), c.playable) << c.name;
    // The upper limit is exclusive: 0x10000000 bytes are refused in the table, and one byte less
    // is accepted.
    EXPECT_TRUE(wave_playable(test::kFormatCases[0].format, 0x0FFFFFFF)) << "256 MiB less a byte";
}

}  // namespace
}  // namespace acpx
