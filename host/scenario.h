// Scenario scripts: the commands and queries that drive a Host from a text file.
//
// A scenario runs in three steps, so that a mistake anywhere in the files is reported
// before anything runs: parse_scenario reads the text of each file (syntax and numbers),
// resolve_scenario checks the names against the module and the panel (gauges, windows,
// element indexes, state fields, sounds), and run_scenario carries the commands out.
// Errors name the file and the line: "start.scn:12: unknown gauge "elec_foo"".
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace acpx::host {

struct Word {
    std::string text;  // escapes undone for a quoted word
    bool quoted = false;
};

// The words of one line, a "#" and what follows dropped. Throws Error for an unterminated
// or malformed quoted text.
std::vector<Word> split_words(std::string_view line);

enum class Verb { open, close, toggle, frame, time, token, named, calc, click, hold, render, show, expect, aircraft };
enum class Query { state, element, value, keys, sounds, volume, windows, token, named, gauges };

struct Command {
    std::string file;
    int line = 0;
    Verb verb = Verb::frame;
    Query query = Query::state;          // show and expect
    std::string name;                    // gauge, state field, named variable, sound, expression or file
    std::vector<std::uint32_t> windows;  // open, close, toggle, render, expect windows
    bool all_windows = false;
    std::uint64_t count = 1;    // frame, hold
    std::uint32_t number = 0;   // token number, element index
    std::int32_t x = 0, y = 0;  // click, hold
    Button button = Button::left;
    double value = 0;  // time, token, named, calc
    bool on = false;   // aircraft

    // expect: the words after the query's own arguments, as written, and what they say.
    std::vector<Word> expected;
    std::vector<double> numbers;
    std::optional<std::string> text;  // a string element's text
    std::optional<double> tolerance;
    bool none = false;   // value or volume: "none"
    bool shown = false;  // element: "shown"
    std::vector<KeyEvent> keys;
    std::vector<SoundChange> sounds;

    std::string where() const { return file + ":" + std::to_string(line); }
};

// What draws a window into a picture file for `render`. The Windows panelhost has none.
class WindowPainter {
public:
    virtual ~WindowPainter() = default;
    // Draws window `window` of `host` as the last frame left it into `file`; returns the
    // warnings to report (each once in a run). Throws Error when it cannot.
    virtual std::vector<std::string> render(const Host& host, std::uint32_t window, const std::string& file) = 0;
};

// Parses the text of the file `file`. Throws FileError at the first bad line.
std::vector<Command> parse_scenario(const std::string& file, std::string_view text);

// Checks every command against the module and panel of `host`; completes what depends on
// them (the tolerance of an `expect value`). Throws FileError at the first bad command.
// A `render` without a painter is an error too.
void resolve_scenario(std::vector<Command>& commands, const Host& host, const WindowPainter* painter = nullptr);

// Runs resolved commands: `show` lines go to `out`, failures and warnings to `err`.
// Returns 0 when every expect held, 1 at the first that failed (the run stops there),
// 2 when a command could not be carried out.
int run_scenario(const std::vector<Command>& commands, Host& host, std::ostream& out, std::ostream& err,
                 WindowPainter* painter = nullptr);

}  // namespace acpx::host
