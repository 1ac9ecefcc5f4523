// Fuzz target for the wave reader: every combination of outputs, and on success every
// pointer and size handed back must lie inside the image.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/wave.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The two pointer tests come first so that the subtraction cannot go negative. Comparing n with
// the bytes left, instead of p + n with the end, keeps a huge n from wrapping round. An empty
// range right at the end counts as inside.
bool inside(const std::uint8_t* image, std::size_t size, const std::uint8_t* p, std::uint64_t n) {
    return p >= image && p <= image + size && n <= static_cast<std::uint64_t>(image + size - p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* image, std::size_t size) {
    // One bit for each output: 5, for example, asks for format and size and passes null for data.
    for (unsigned outputs = 0; outputs < 8; ++outputs) {
        acpx::WaveFormatChunk format;
        const std::uint8_t* data = nullptr;
        std::uint32_t data_size = 0;
        const bool want_format = outputs & 1, want_data = outputs & 2, want_size = outputs & 4;
        const int ok = acpx::parse_wave(image, size, want_format ? &format : nullptr, want_data ? &data : nullptr,
                                        want_size ? &data_size : nullptr);
        check(ok == 0 || ok == 1);
        if (!ok) {
            // A refusal must leave the requested outputs empty, not half filled.
            check(!want_format || (format.body == nullptr && format.size == 0));
            check(!want_data || data == nullptr);
            check(data_size == 0);
            continue;
        }
        if (want_format && format.body) {
            check(format.size >= 14);
            check(inside(image, size, format.body, format.size));
        }
        // Without the size output data_size is still 0, so just the pointer is tested.
        if (want_data && data) check(inside(image, size, data, want_size ? data_size : 0));
    }
    return 0;
}
