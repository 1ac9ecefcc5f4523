// The bitmap reader: whole 24-bit pictures read the right way up with their padding
// skipped, and every other file refused with a message that says why.
#include "host/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/error.h"

namespace {

using acpx::host::Error;
using acpx::host::parse_bmp;

// The defaults describe a good 3 x 2 picture, whose offset of 54 is the 14-byte file header plus
// the 40-byte information header. Designated initializers must name members in this order, and a
// longer information header needs its offset set as well, since neither is derived from the other.
struct Header {
    std::int32_t width = 3, height = 2;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0, info_size = 40, offset = 54;
    std::uint16_t planes = 1;
};

// A file of the header's shape whose pixel (x, y) of the stored rows is (x, y, 7) as
// red, green and blue; of a shape the reader must refuse, at most 64 rows are stored.
std::vector<std::uint8_t> bmp(const Header& h) {
    // The height is widened before it is negated, because INT32_MIN has no positive 32-bit
    // counterpart.
    const std::int64_t rows = std::min<std::int64_t>(h.height < 0 ? -std::int64_t{h.height} : h.height, 64);
    // Rows are padded to a multiple of four bytes: width 3 gives 9, stored as 12. A width of -3
    // comes out as -4 and is raised to 0, so no pixels are stored.
    const std::int64_t row = std::max<std::int64_t>((std::int64_t{h.width} * 3 + 3) / 4 * 4, 0);
    // Taking the larger value leaves room for the headers even when the offset points inside them:
    // an offset of 20 still starts the pixels at 54.
    const std::size_t start = std::max<std::size_t>(h.offset, 14 + h.info_size);
    std::vector<std::uint8_t> b(start + static_cast<std::size_t>(row * rows), 0);
    // Writes the low n bytes of v, lowest first, so 54 in four bytes becomes 54, 0, 0, 0.
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()), 4);
    put(10, h.offset, 4);
    put(14, h.info_size, 4);
    put(18, static_cast<std::uint32_t>(h.width), 4);
    put(22, static_cast<std::uint32_t>(h.height), 4);
    put(26, h.planes, 2);
    put(28, h.bits, 2);
    put(30, h.compression, 4);
    for (std::int64_t y = 0; y < rows; ++y)
        for (std::int64_t x = 0; x < h.width; ++x) {
            // Bytes go in as blue, green, red. Pixel (2, 1) of the default picture lands at 54 +
            // 12 + 6 = 72 as 7, 1, 2.
            const std::size_t at = start + static_cast<std::size_t>(y * row + 3 * x);
            b[at] = 7;
            b[at + 1] = static_cast<std::uint8_t>(y);
            b[at + 2] = static_cast<std::uint8_t>(x);
        }
    return b;
}

TEST(Bitmap, ABottomUpPictureIsReadTopRowFirstWithItsRowPaddingSkipped) {
    auto b = bmp({});
    auto p = parse_bmp(b.data(), b.size());
    ASSERT_EQ(p.width, 3);
    ASSERT_EQ(p.height, 2);
    EXPECT_EQ(p.at(0, 0), 0x000107u);  // the last row stored is the top one
    EXPECT_EQ(p.at(2, 0), 0x020107u);
    EXPECT_EQ(p.at(2, 1), 0x020007u);
}

TEST(Bitmap, ATopDownPictureIsReadAsStored) {
    // A negative height marks the first stored row as the top one; the reader must still report
    // the height as positive.
    auto b = bmp({.height = -2});
    auto p = parse_bmp(b.data(), b.size());
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.at(1, 0), 0x010007u);
    EXPECT_EQ(p.at(1, 1), 0x010107u);
}

TEST(Bitmap, ALaterInformationHeaderIsRead) {
    auto b = bmp({.info_size = 124, .offset = 14 + 124});
    EXPECT_EQ(parse_bmp(b.data(), b.size()).at(0, 1), 0x000007u);
}

TEST(Bitmap, AnythingButAWhole24BitPictureIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    auto truncated = bmp({});
    // The full file is 54 + 2 * 12 = 78 bytes, so dropping one gives the 77 in the expected
    // message.
    truncated.pop_back();
    auto not_bm = bmp({});
    not_bm[0] = 'P';
    const Case cases[] = {
        {"empty", {}, "not a BMP file"},
        {"another format", not_bm, "not a BMP file"},
        {"headers cut", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}, "truncated"},
        {"pixels cut", truncated, "truncated BMP file: 3 x 2 pixels need 78 bytes, the file has 77"},
        {"32 bits", bmp({.bits = 32}), "BMP of 32 bits a pixel"},
        {"8 bits", bmp({.bits = 8}), "BMP of 8 bits a pixel"},
        {"compressed", bmp({.compression = 1}), "compressed BMP"},
        {"core header", bmp({.info_size = 12}), "12-byte information header"},
        {"two planes", bmp({.planes = 2}), "2 planes"},
        {"no width", bmp({.width = 0}), "0 x 2 pixels"},
        {"negative width", bmp({.width = -3}), "-3 x 2 pixels"},
        {"too tall", bmp({.width = 1, .height = 20000}), "1 x 20000 pixels"},
        {"tallest upside down", bmp({.width = 1, .height = INT32_MIN, .offset = 54}), "pixels"},
        {"pixels inside the headers", bmp({.offset = 20}), "inside its headers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Reaching the next line means nothing was thrown; ADD_FAILURE records that and lets
            // the remaining cases run.
            parse_bmp(c.bytes.data(), c.bytes.size());
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
