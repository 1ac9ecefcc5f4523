// Fuzz target for the bitmap reader: a picture read from any bytes is whole (as many
// pixels as its sides say, each side in range), and anything else is refused with an
// error, never a crash or a read outside the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/bitmap.h"
#include "host/error.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const acpx::host::Bitmap b = acpx::host::parse_bmp(data, size);
        check(b.width >= 1 && b.width <= acpx::host::BITMAP_MAX_SIDE);
        check(b.height >= 1 && b.height <= acpx::host::BITMAP_MAX_SIDE);
        check(b.pixels.size() == static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
        for (std::uint32_t p : b.pixels) check(p <= 0xFFFFFF);
    } catch (const acpx::host::Error&) {
    }
    return 0;
}
