// The reader of the gauge bitmaps: 24-bit uncompressed Windows BMP files, the form the
// project's generator writes and the simulator loads from the gauge file's resources.
//
// The files come from outside (a build directory, a user's own pictures), so the reader
// trusts nothing in them: every size and offset is checked against the bytes there are
// before a pixel is read, and anything else than a plain 24-bit picture is refused with
// a message that says what the file is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace acpx::host {

struct Bitmap {
    std::int32_t width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, the top row first

    std::uint32_t at(std::int32_t x, std::int32_t y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The largest picture the reader accepts, on each side: ten times the largest panel.
constexpr std::int32_t BITMAP_MAX_SIDE = 16384;

// Reads a BMP file's bytes. Throws Error, saying what is wrong, for anything but a whole
// 24-bit uncompressed picture (bottom-up or top-down) of 1 to BITMAP_MAX_SIDE pixels a side.
Bitmap parse_bmp(const std::uint8_t* data, std::size_t size);

}  // namespace acpx::host
