/*
 * Turns the bytes of a BMP file into a picture whose top row comes first. The header fields are
 * put together byte by byte in little-endian order, and the checks run in an order that lets each
 * read rely on the size tests before it. The first check that fails throws Error, so the pixels
 * are copied only once the file is known to hold the whole pixel area.
 */
#include "host/bitmap.h"

#include <string>

#include "host/error.h"
#include "host/format.h"

namespace acpx::host {

namespace {

constexpr std::size_t FILE_HEADER = 14;
constexpr std::uint32_t INFO_HEADER = 40;  // BITMAPINFOHEADER; the later versions extend it
constexpr std::uint32_t BI_RGB = 0;

std::uint32_t u16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Taken as signed 32 bits and then widened, so that negating the height of a top-down file cannot
// overflow, even at -2147483648.
std::int64_t i32(const std::uint8_t* p) { return static_cast<std::int32_t>(u32(p)); }

[[noreturn]] void fail(const std::string& message) { throw Error(message); }

}  // namespace

Bitmap parse_bmp(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || data[0] != 'B' || data[1] != 'M') fail("not a BMP file: it does not begin with \"BM\"");
    // These 18 bytes reach to the end of the information header's own size field. That size is
    // judged first; the full 54 bytes are asked for after it.
    if (size < FILE_HEADER + 4) fail("truncated BMP file: " + format_uint(size) + " bytes, too short for its headers");
    const std::uint64_t pixel_offset = u32(data + 10);
    const std::uint32_t info_size = u32(data + FILE_HEADER);
    if (info_size < INFO_HEADER)
        fail("BMP with a " + format_uint(info_size) +
             "-byte information header; the host reads the 40-byte one and later");
    if (size < FILE_HEADER + INFO_HEADER)
        fail("truncated BMP file: " + format_uint(size) + " bytes, too short for its headers");
    const std::uint8_t* info = data + FILE_HEADER;
    const std::int64_t width = i32(info + 4), signed_height = i32(info + 8);
    const std::uint32_t planes = u16(info + 12), bits = u16(info + 14), compression = u32(info + 16);
    if (planes != 1) fail("BMP with " + format_uint(planes) + " planes; a picture has 1");
    if (bits != 24) fail("BMP of " + format_uint(bits) + " bits a pixel; the host reads 24-bit pictures");
    if (compression != BI_RGB)
        fail("compressed BMP (method " + format_uint(compression) + "); the host reads uncompressed pictures");
    const bool top_down = signed_height < 0;
    const std::int64_t height = top_down ? -signed_height : signed_height;
    if (width < 1 || height < 1 || width > BITMAP_MAX_SIDE || height > BITMAP_MAX_SIDE)
        fail("BMP of " + format_int(width) + " x " + format_int(signed_height) + " pixels; the host reads 1 to " +
             format_int(BITMAP_MAX_SIDE) + " pixels a side");
    if (pixel_offset < FILE_HEADER + info_size)
        fail("BMP whose pixels would begin at byte " + format_uint(pixel_offset) + ", inside its headers");
    // Five pixels are 15 bytes and take (15 + 3) / 4 * 4 = 16. With both sides limited above,
    // neither this nor the total below can overflow 64 bits.
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
    const std::uint64_t need = pixel_offset + row * static_cast<std::uint64_t>(height);
    if (need > size)
        fail("truncated BMP file: " + format_int(width) + " x " + format_int(height) + " pixels need " +
             format_uint(need) + " bytes, the file has " + format_uint(size));

    Bitmap b;
    b.width = static_cast<std::int32_t>(width);
    b.height = static_cast<std::int32_t>(height);
    b.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int64_t y = 0; y < height; ++y) {
        // A bottom-up file begins with the lowest row: of 3 rows, picture row 0 is stored row 2.
        const std::int64_t stored = top_down ? y : height - 1 - y;
        const std::uint8_t* p = data + pixel_offset + row * static_cast<std::uint64_t>(stored);
        std::uint32_t* out = b.pixels.data() + static_cast<std::size_t>(y * width);
        // The file keeps blue, green, red: the bytes FF 80 00 become 0x000080FF.
        for (std::int64_t x = 0; x < width; ++x, p += 3)
            out[x] = static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
    }
    return b;
}

}  // namespace acpx::host
