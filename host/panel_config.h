// The reader of the simulator's panel configuration (panel.cfg), for the part a host of
// this module needs: window titles, and for each [WindowNN] its number (ident), whether it
// is open at start (visible), its size in its own units (size_mm=1024,768) and its gauge
// lines
//
//     gauge00=acpanelx!tarvek elec_mas_sw_k1, 10, 20, 128
//
// Keys, sections and file names compare without regard to case, as the simulator's
// profile files do; "//" and ";" start comments; CRLF line ends and a UTF-8 byte-order
// mark are accepted. Gauge lines of other gauge files are skipped with a warning.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace acpx::host {

struct PanelGauge {
    std::string name;  // as the module's gauge header gives it: "tarvek elec_ac_sw_k1"
    std::int32_t x = 0, y = 0;
    std::optional<std::int32_t> width, height;
    int line = 0;
};

struct PanelWindow {
    std::string section;  // "Window05"
    std::string title;    // from [Window Titles], empty when none
    std::uint32_t ident = 0;
    bool visible = false;
    std::optional<std::pair<std::int32_t, std::int32_t>> size;  // size_mm: width and height in its units
    int line = 0;                                               // of the section header
    std::vector<PanelGauge> gauges;                             // in the order of their lines
};

struct PanelConfig {
    std::vector<PanelWindow> windows;   // in the order of their sections
    std::vector<std::string> warnings;  // "file:line: warning: ..."
};

struct PanelReadOptions {
    // Gauge-file names that mean this module ("acpanelx"); other files' gauges are skipped.
    std::vector<std::string> module_files = {"acpanelx"};
    // Whether the module has a gauge of this name; null accepts every name.
    std::function<bool(std::string_view)> has_gauge;
};

// Reads `text`, the contents of the file `file`. Throws FileError for anything that
// cannot be used: a file with no window (empty, or UTF-16 or binary, which read as no
// lines of this format), a malformed line, a window without a number, a gauge the module
// does not have, a gauge placed twice.
PanelConfig parse_panel_config(const std::string& file, std::string_view text, const PanelReadOptions& options = {});

// The same, from the file at `path`; one that cannot be read throws Error naming it.
PanelConfig read_panel_config(const std::string& path, const PanelReadOptions& options = {});

}  // namespace acpx::host
