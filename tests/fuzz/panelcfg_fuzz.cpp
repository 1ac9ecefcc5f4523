// Fuzz target: the panel configuration reader takes any bytes, and either reads them or
// throws its error with file and line; nothing else. Every gauge name is known but one,
// so that both the accepting and the refusing paths are reached.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/error.h"
#include "host/panel_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    acpx::host::PanelReadOptions options;
    options.has_gauge = [](std::string_view name) { return name != "tarvek missing"; };
    try {
        auto config = acpx::host::parse_panel_config("fuzz.cfg", text, options);
        for (const auto& w : config.windows)
            for (const auto& g : w.gauges)
                if (g.name.empty() || g.line < 1) __builtin_trap();
    } catch (const acpx::host::FileError& e) {
        if (e.line() < 1 || e.file() != "fuzz.cfg") __builtin_trap();
    }
    return 0;
}
