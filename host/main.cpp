// panelhost: plays the simulator's part for the gauge module. Loads the module through
// its exports, places its gauges from a panel configuration, and runs scenario scripts.
//
//     panelhost [--module FILE] [--panel FILE] [--fps N] [--bitmaps DIR] [--aircraft] SCRIPT...
//
// Exit status: 0 when every expect held, 1 when one failed, 2 when an input could not be
// used. Standard output carries nothing but the lines of `show` commands.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/format.h"
#include "host/host.h"
#include "host/loader.h"
#include "host/panel_config.h"
#include "host/scenario.h"
#ifdef ACPX_HAVE_RENDER
#include "host/render.h"
#endif

#ifndef ACPX_SOURCE_PANEL
#define ACPX_SOURCE_PANEL ""
#endif

namespace {

using namespace acpx::host;

constexpr const char* USAGE =
    "Usage: panelhost [--module FILE] [--panel FILE] [--fps N] [--bitmaps DIR] [--aircraft] SCRIPT...\n"
    "\n"
    "Runs scenario scripts against the gauge module, playing the simulator's panel system.\n"
    "\n"
    "  --module FILE  the module to load (default: the inspection build beside panelhost)\n"
    "  --panel FILE   the panel configuration (default: the project's panel/panel.cfg)\n"
    "  --fps N        visual frames per host second (default: 18)\n"
    "  --bitmaps DIR  the gauge bitmaps that render draws, NUMBER.bmp (default: bitmaps/\n"
    "                 beside the module; render is a feature of the Linux panelhost)\n"
    "  --aircraft     a simple aircraft behind the host from the start: key events move\n"
    "                 its values (as the script command aircraft on)\n"
    "  SCRIPT         scenario files, run in order as one scenario; - reads standard input\n"
    "\n"
    "Exit status: 0 when every expect held, 1 when an expect failed, 2 when an input\n"
    "could not be used (the error names the file and line).\n";

// An error that ends the run with status 2 before any scenario line ran.
struct Stop {
    // The whole text main prints, to which it adds only the newline, so each throw brings its own
    // prefix, such as "panelhost: " or the module's path.
    std::string message;
};

// Cuts at the last separator of either kind: "a/b.so" gives "a", and a bare "b.so" gives "." so
// that a name can be appended with "/". For a file directly under the root it gives "", and
// appending "/bitmaps" still yields a rooted path.
std::string directory_of(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Drops the directory and the last extension only: "out/acpanelx-inspect.so" gives
// "acpanelx-inspect" and "a.b.so" gives "a.b". A name whose only dot comes first, such as ".gau",
// is kept whole.
std::string stem_of(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Tests by opening for reading, so a file that exists but cannot be read counts as absent. The
// directory test is needed because some systems open a directory as a stream.
bool file_exists(const std::string& path) {
    std::error_code ec;
    std::ifstream f(path, std::ios::binary);
    return f.good() && !std::filesystem::is_directory(path, ec);
}

// The name "-" reads standard input to its end, for the panel configuration as well as for a
// script. With piped input, a second "-" therefore gets an empty text.
std::string read_file(const std::string& path, const char* what) {
    if (path == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        return s.str();
    }
    // A directory opens as a stream on some systems and not on others; it is not a file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw Stop{"panelhost: cannot read " + std::string(what) + " " + quote(path) + ": it is a directory"};
    std::ifstream f(path, std::ios::binary);
    if (!f) throw Stop{"panelhost: cannot read " + std::string(what) + " " + quote(path) + ": " + std::strerror(errno)};
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) throw Stop{"panelhost: error reading " + std::string(what) + " " + quote(path)};
    return text;
}

// The project's panel configuration: beside or above the executable (an install or a
// build tree), else the source tree the executable was built from.
std::string default_panel(const std::string& exe_dir) {
    std::vector<std::string> candidates;
    if (!exe_dir.empty()) {
        candidates.push_back(exe_dir + "/panel.cfg");
        candidates.push_back(exe_dir + "/panel/panel.cfg");
        candidates.push_back(exe_dir + "/../panel/panel.cfg");
    }
    if (*ACPX_SOURCE_PANEL) candidates.push_back(ACPX_SOURCE_PANEL);
    // The order of the candidates is their priority, and the first readable one wins.
    for (const std::string& c : candidates)
        if (file_exists(c)) return c;
    throw Stop{
        "panelhost: no panel configuration found beside panelhost or in its source tree; name one with --panel FILE"};
}

// An empty path means not given, so "--module=" has the same effect as leaving the option out; run
// fills in the defaults.
struct Arguments {
    std::string module, panel, bitmaps;
    double fps = 18;
    std::vector<std::string> scripts;
    bool help = false;
    bool aircraft = false;
};

Arguments parse_arguments(int argc, char** argv) {
    Arguments a;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // After "--" every argument is a script, even one spelled like an option or a second "--".
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (options && arg == "--aircraft") {
            a.aircraft = true;
            continue;
        }
        // Returns before the check for scripts, so help works without one. An error in an earlier
        // argument is still reported first.
        if (options && (arg == "--help" || arg == "-h")) {
            a.help = true;
            return a;
        }
        // Accepts "--fps 30" and "--fps=30". The first form advances the loop's own i, captured by
        // reference, so the value is not read again as a script. The value is taken as it stands,
        // even with a leading dash. When the argument is another option, the result is false and
        // out is untouched.
        auto value_of = [&](const std::string& option, std::string& out) {
            if (arg == option) {
                if (i + 1 >= argc) throw Stop{"panelhost: " + option + " needs a value\n" + "Try panelhost --help."};
                out = argv[++i];
                return true;
            }
            if (arg.compare(0, option.size() + 1, option + "=") == 0) {
                out = arg.substr(option.size() + 1);
                return true;
            }
            return false;
        };
        std::string fps;
        if (options &&
            (value_of("--module", a.module) || value_of("--panel", a.panel) || value_of("--bitmaps", a.bitmaps)))
            continue;
        if (options && value_of("--fps", fps)) {
            auto n = parse_number(fps);
            // Written as !(*n > 0) rather than *n <= 0 so that a NaN, which fails every
            // comparison, would be refused too.
            if (!n || !(*n > 0) || *n > 1e6)
                throw Stop{"panelhost: --fps needs a number of frames per second, above 0 and at most 1000000, not " +
                           quote_cut(fps)};
            a.fps = *n;
            continue;
        }
        // The length test lets a lone "-" through to the scripts, where it names standard input.
        if (options && arg.size() > 1 && arg[0] == '-')
            throw Stop{"panelhost: unknown option " + quote_cut(arg) + "\nTry panelhost --help."};
        a.scripts.push_back(arg);
    }
    if (a.scripts.empty()) throw Stop{"panelhost: no scenario script given\nTry panelhost --help."};
    return a;
}

int run(int argc, char** argv) {
    Arguments args = parse_arguments(argc, argv);
    if (args.help) {
        std::cout << USAGE;
        return 0;
    }
    std::string exe_dir;
    if (std::string exe = executable_path(); !exe.empty()) exe_dir = directory_of(exe);
    if (args.module.empty()) args.module = (exe_dir.empty() ? std::string(".") : exe_dir) + "/" + default_module_file();
    if (args.panel.empty()) args.panel = default_panel(exe_dir);

    // Declared before the Host so that it is destroyed after it: the Host's destructor may still
    // call into the module to stop the panel, which needs the library loaded.
    ModuleLibrary library(args.module);
    auto* imports = static_cast<GAUGESIMPORT*>(library.symbol(ACPX_EXPORT_IMPORT_TABLE));
    auto* linkage = static_cast<const GAUGESLINKAGE*>(library.symbol(ACPX_EXPORT_LINKAGE));
    auto* inspect = static_cast<const ACPX_INSPECT*>(library.symbol(ACPX_EXPORT_INSPECT));
    // Only these two exports are required. A missing inspection export leaves a null pointer,
    // which the Host accepts.
    for (auto [found, name] :
         {std::pair{imports != nullptr, ACPX_EXPORT_IMPORT_TABLE}, std::pair{linkage != nullptr, ACPX_EXPORT_LINKAGE}})
        if (!found) throw Stop{args.module + ": not a gauge module: it does not export " + name};

    // The optional lets the Host be built inside the try, where an error gains the module's path,
    // and still outlive that block, though it cannot be copied.
    std::optional<Host> hosted;
    try {
        hosted.emplace(imports, linkage, inspect, Host::Options{args.fps, library.handle()});
    } catch (const Error& e) {
        throw Stop{args.module + ": " + e.what()};
    }
    Host& host = *hosted;

    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < host.gauge_count(); ++i) names.insert(host.gauge_name(i));
    PanelReadOptions panel_options;
    panel_options.module_files = {"acpanelx", stem_of(args.module)};
    // Holds names by reference, so names must live until parse_panel_config has returned.
    panel_options.has_gauge = [&](std::string_view n) { return names.count(n) > 0; };
    PanelConfig panel = parse_panel_config(args.panel, read_file(args.panel, "panel configuration"), panel_options);
    for (const std::string& w : panel.warnings) std::cerr << w << '\n';
    // The layout has to be complete before host.start() below, which creates the placed gauges.
    host.load_panel(panel);
    // Switched on before the start, so it also answers key events the module sends while its
    // gauges are being created.
    if (args.aircraft) host.set_aircraft(true);

    // Every script is read and parsed before the first command runs, so an error in the last one
    // stops the run before the first has any effect.
    std::vector<Command> commands;
    for (const std::string& script : args.scripts) {
        std::string text = read_file(script, "scenario");
        auto part = parse_scenario(script == "-" ? "<stdin>" : script, text);
        commands.insert(commands.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    if (args.bitmaps.empty()) args.bitmaps = directory_of(args.module) + "/bitmaps";
#ifdef ACPX_HAVE_RENDER
    CairoPainter painter(args.bitmaps);
    WindowPainter* painter_used = &painter;
#else
    WindowPainter* painter_used = nullptr;
#endif
    resolve_scenario(commands, host, painter_used);

    // Started here rather than by the first frame, so the gauges are created even when no command
    // runs a frame.
    host.start();
    int status = run_scenario(commands, host, std::cout, std::cerr, painter_used);
    host.stop();
    std::cout.flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before anything is read or written, since it changes how the standard streams
    // pass line ends.
    acpx::host::use_binary_standard_streams();
    try {
        return run(argc, argv);
    } catch (const Stop& s) {
        std::cerr << s.message << '\n';
    } catch (const FileError& e) {
        std::cerr << e.what() << '\n';
    } catch (const Error& e) {
        std::cerr << "panelhost: " << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "panelhost: internal error: " << e.what() << '\n';
    }
    // Reached only through a handler, so each kind of error caught above ends with status 2.
    std::cout.flush();
    return 2;
}
