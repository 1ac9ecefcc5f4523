/*
 * Holds the cairo surface a picture is drawn on, encodes it as the bytes of a BMP file, and reads
 * such a file back into 0xRRGGBB pixels. Drawing goes through the context to a premultiplied ARGB
 * surface; bmp() turns that into blue, green, red triples, and write_file() puts them on disk. The
 * put and get helpers spell numbers low byte first on any host, as the format demands.
 * release_drawing_caches() may run only when no canvas is left, since it tears down state shared
 * by the whole process.
 */
#include "resources/bitmapgen/canvas.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace acpx::bitmaps {

Canvas::Canvas(Size size, Look look)
    : size_(size),
      look_(look),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h)),
      cr_(cairo_create(surface_)) {
    // Cairo reports failure through a status, not a null pointer, so a refused size shows up here;
    // unchecked, later drawing calls would silently do nothing.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a " + std::to_string(size.w) + " x " + std::to_string(size.h) +
                                 " picture");
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
std::uint32_t get16(const std::vector<std::uint8_t>& in, std::size_t at) { return in[at] | (in[at + 1] << 8); }
// Neither reader checks its range: four bytes from `at` must exist, which read_bmp() ensures by
// refusing a file under 54 bytes.
std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return get16(in, at) | (get16(in, at + 2) << 16);
}

}  // namespace

std::vector<std::uint8_t> Canvas::bmp() const {
    // Drawing may still be pending until the flush, so it has to come before the pixels are read.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15, and (15 + 3) & ~3 gives 16.
    const std::uint32_t row = (static_cast<std::uint32_t>(size_.w) * 3 + 3) & ~3u;
    const std::uint32_t pixels = row * static_cast<std::uint32_t>(size_.h);
    std::vector<std::uint8_t> out;
    out.reserve(54 + pixels);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + pixels);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, static_cast<std::uint32_t>(size_.w));
    put32(out, static_cast<std::uint32_t>(size_.h));  // positive: bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // BI_RGB
    put32(out, pixels);
    put32(out, 2835);  // 72 dots an inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = size_.h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < size_.w; ++x) {
            const std::uint32_t argb = line[x];
            const std::uint32_t a = argb >> 24;
            std::uint8_t rgb[3] = {kTransparent[0], kTransparent[1], kTransparent[2]};
            if (a >= 128) {
                // Cairo keeps premultiplied colour: undo it.
                for (int i = 0; i < 3; ++i) {
                    const std::uint32_t c = (argb >> (16 - 8 * i)) & 0xFF;
                    // Adding a / 2 rounds to nearest: alpha 128 with a stored 64 gives (16320 +
                    // 64) / 128 = 128.
                    rgb[i] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
                }
                if (rgb[0] == kTransparent[0] && rgb[1] == kTransparent[1] && rgb[2] == kTransparent[2])
                    rgb[0] = rgb[1] = rgb[2] = 1;
            }
            out.push_back(rgb[2]);
            out.push_back(rgb[1]);
            out.push_back(rgb[0]);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(size_.w) * 3; pad < row; ++pad) out.push_back(0);
    }
    return out;
}

void release_drawing_caches() {
    // Cairo's font caches hold fontconfig objects, so they go before FcFini() takes the library
    // down under them.
    cairo_debug_reset_static_data();
    FcFini();
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show in the stream's state only
    // after it.
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write the picture");
}

Picture read_bmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": missing");
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto bad = [&](const std::string& what) { return std::runtime_error(path + ": " + what); };
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') throw bad("not a BMP file");
    const std::uint32_t offset = get32(b, 10);
    const auto w = static_cast<std::int32_t>(get32(b, 18));
    const auto h = static_cast<std::int32_t>(get32(b, 22));
    if (get32(b, 14) < 40 || get16(b, 28) != 24 || get32(b, 30) != 0) throw bad("not an uncompressed 24-bit BMP");
    if (w <= 0 || h == 0 || w > 16384 || h > 16384 || h < -16384) throw bad("a picture of no sensible size");
    const int rows = h < 0 ? -h : h;
    const std::size_t row = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
    // The offset is tested first because the unsigned subtraction after it would wrap for an
    // offset past the end.
    if (offset > b.size() || b.size() - offset < row * static_cast<std::size_t>(rows)) throw bad("truncated");
    Picture p{{w, rows}, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * rows)};
    for (int y = 0; y < rows; ++y) {
        // A positive height means bottom-up storage: of 3 rows, y = 0 reads stored row 2. A
        // negative one is already top row first.
        const std::size_t line = offset + row * static_cast<std::size_t>(h < 0 ? y : rows - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::size_t at = line + 3 * static_cast<std::size_t>(x);
            p.pixels[static_cast<std::size_t>(y) * w + x] = (b[at + 2] << 16) | (b[at + 1] << 8) | b[at];
        }
    }
    return p;
}

}  // namespace acpx::bitmaps
