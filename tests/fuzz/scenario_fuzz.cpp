// Fuzz target: the scenario reader takes any bytes, and either parses them or throws
// its error with file and line; nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/error.h"
#include "host/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto commands = acpx::host::parse_scenario("fuzz.scn", text);
        for (const auto& c : commands)
            if (c.line < 1) __builtin_trap();
    } catch (const acpx::host::FileError& e) {
        if (e.line() < 1 || e.file() != "fuzz.scn") __builtin_trap();
    }
    return 0;
}
