/*
 * Turns panel configuration text into window records with their gauges, one line at a time, and
 * stops with an exception at the first thing it cannot use. The path goes from read_panel_config,
 * which loads the bytes, through parse_panel_config to a Reader made for that one text. The Reader
 * remembers which section it is in: a window header appends a record, and the key lines after it
 * fill the last record. Titles and clashes between window numbers depend on the whole text, so
 * they are settled after the last line.
 */
#include "host/panel_config.h"

#include <fstream>
#include <iterator>
#include <map>

#include "host/error.h"
#include "host/format.h"

namespace acpx::host {

namespace {

// The result is a view into the caller's text, so it lives no longer than that text. A carriage
// return is dropped only at the end, which is what makes CRLF lines work.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only and ignores the locale; bytes above 127 pass unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

bool same_text(std::string_view a, std::string_view b) { return lowered(a) == lowered(b); }

// "window07" -> 7, for a name made of `prefix` and decimal digits only.
std::optional<unsigned> numbered(std::string_view name, std::string_view prefix) {
    std::string n = lowered(name);
    // At least one digit and at most six, so the value stays within 999999 and cannot overflow.
    // The prefix must be given in lower case, because only the name is lowered.
    if (n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0 || n.size() > prefix.size() + 6)
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = prefix.size(); i < n.size(); ++i) {
        if (n[i] < '0' || n[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(n[i] - '0');
    }
    return value;
}

class Reader {
public:
    Reader(const std::string& file, const PanelReadOptions& options) : file_(file), options_(options) {}

    PanelConfig read(std::string_view text) {
        // The loop below eats `text` from the front, but the explanation of a failure needs the
        // first bytes.
        const std::string_view whole = text;
        // Left in place, the mark would hide the '[' or comment sign that opens the first line.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        for (;;) {
            std::size_t nl = text.find('\n');
            ++line_;
            // Without a newline, nl is npos and substr yields the rest, so an unterminated last
            // line is still read. Text that ends in a newline gives one more, empty line, which is
            // ignored.
            take_line(text.substr(0, nl));
            if (nl == std::string_view::npos) break;
            text.remove_prefix(nl + 1);
        }
        if (config_.windows.empty()) fail("the file holds no window" + why_no_window(whole), 1);
        finish();
        // Moves the result out of the member, so a Reader can serve only one call.
        return std::move(config_);
    }

private:
    enum class Section { none, titles, window, other };

    // Why a file that holds no window may look empty to this reader.
    static std::string why_no_window(std::string_view text) {
        if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF")
            return ": it is UTF-16 text; save it as ANSI or UTF-8";
        if (text.find('\0') != std::string_view::npos) return ": it is not text (it holds NUL bytes)";
        return " ([WindowNN] section)";
    }

    [[noreturn]] void fail(const std::string& message, int line = 0) const {
        throw FileError(file_, line ? line : line_, message);
    }

    void take_line(std::string_view line) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line.substr(0, 2) == "//") return;
        // A "//" also ends a line midway, while ';' counts only at the start. The cut cannot leave
        // an empty line, as one that begins with "//" has already returned, so line[0] below is
        // valid.
        if (std::size_t c = line.find("//"); c != std::string_view::npos) line = trim(line.substr(0, c));
        if (line[0] == '[') {
            if (line.back() != ']') fail("malformed section header " + quote_cut(line));
            open_section(trim(line.substr(1, line.size() - 2)));
            return;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            if (section_ == Section::window) fail("expected key=value, found " + quote_cut(line));
            return;
        }
        // Splits at the first '=', so a value may contain more of them. Only the key is lowered;
        // the value keeps its case.
        std::string key = lowered(trim(line.substr(0, eq)));
        std::string_view value = trim(line.substr(eq + 1));
        if (section_ == Section::titles) {
            // Stored by number, so a title for window05 also reaches [Window5]. A repeated title
            // replaces the earlier one.
            if (auto n = numbered(key, "window")) titles_[*n] = std::string(value);
        } else if (section_ == Section::window) {
            window_key(key, value);
        }
    }

    void open_section(std::string_view name) {
        if (same_text(name, "Window Titles")) {
            section_ = Section::titles;
        } else if (auto n = numbered(name, "window")) {
            section_ = Section::window;
            // Compares numbers, not spelling: [Window1] and [Window01] collide.
            if (auto it = window_lines_.find(*n); it != window_lines_.end())
                fail("section [" + std::string(name) + "] appears twice (first at line " + std::to_string(it->second) +
                     ")");
            window_lines_[*n] = line_;
            PanelWindow w;
            w.section = std::string(name);
            w.line = line_;
            config_.windows.push_back(std::move(w));
            // window_numbers_ and ident_lines_ grow together with config_.windows; finish relies
            // on the same index meaning the same window in all three.
            window_numbers_.push_back(*n);
            ident_lines_.push_back(0);
            keys_.clear();
        } else {
            section_ = Section::other;
        }
    }

    // Each key once per window: a second line would be silently lost.
    void once(const std::string& key) {
        if (auto it = keys_.find(key); it != keys_.end())
            fail(key + " given twice in [" + config_.windows.back().section + "] (first at line " +
                 std::to_string(it->second) + ")");
        keys_[key] = line_;
    }

    void window_key(const std::string& key, std::string_view value) {
        PanelWindow& w = config_.windows.back();
        if (key == "ident") {
            once(key);
            auto n = parse_number(value);
            auto id = n ? whole_number(*n, 0, UINT32_MAX) : std::nullopt;
            if (!id) fail("ident must be a window number, found " + quote_cut(value));
            w.ident = static_cast<std::uint32_t>(*id);
            // Zero is a valid ident, so this line number, not w.ident, records that one was given.
            ident_lines_.back() = line_;
        } else if (key == "visible") {
            once(key);
            if (value != "0" && value != "1") fail("visible must be 0 or 1, found " + quote_cut(value));
            w.visible = value == "1";
        } else if (key == "size_mm") {
            once(key);
            std::size_t comma = value.find(',');
            std::optional<std::int32_t> wide, high;
            auto side = [](std::string_view text) -> std::optional<std::int32_t> {
                auto n = parse_number(trim(text));
                auto v = n ? whole_number(*n, 1, INT32_MAX) : std::nullopt;
                if (!v) return std::nullopt;
                return static_cast<std::int32_t>(*v);
            };
            if (comma != std::string_view::npos) {
                wide = side(value.substr(0, comma));
                high = side(value.substr(comma + 1));
            }
            // Both sides are empty when there is no comma, so "1024" fails here just as "0,768"
            // does.
            if (!wide || !high)
                fail("size_mm must be a width and a height, positive whole numbers, found " + quote(value));
            w.size = std::pair{*wide, *high};
        } else if (numbered(key, "gauge")) {
            // Runs before the gauge's file is looked at, so a repeated key is refused even on a
            // line that would be skipped.
            once(key);
            gauge_line(w, value);
        }
    }

    void gauge_line(PanelWindow& w, std::string_view value) {
        static const std::string usage = "expected file!gauge name, x, y[, width[, height]], found ";
        std::size_t bang = value.find('!');
        if (bang == std::string_view::npos) fail(usage + quote_cut(value));
        std::string_view file = trim(value.substr(0, bang));
        bool ours = false;
        for (const std::string& f : options_.module_files) ours = ours || same_text(file, f);
        // Decided before the fields are split: of another module's line, only the '!' is required.
        if (!ours) {
            config_.warnings.push_back(file_ + ":" + std::to_string(line_) + ": warning: skipping a gauge of " +
                                       quote_cut(file) + ", which is not this module");
            return;
        }
        // For "acpanelx!tarvek elec_mas_sw_k1, 10, 20, 128" the fields are the name, "10", "20"
        // and "128", which sets the width and leaves the height empty.
        std::vector<std::string_view> fields;
        std::string_view rest = value.substr(bang + 1);
        for (;;) {
            std::size_t comma = rest.find(',');
            fields.push_back(trim(rest.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            rest = rest.substr(comma + 1);
        }
        if (fields.size() < 3 || fields.size() > 5 || fields[0].empty()) fail(usage + quote_cut(value));
        PanelGauge g;
        g.name = std::string(fields[0]);
        g.line = line_;
        g.x = coordinate(fields[1], "x", INT32_MIN);
        g.y = coordinate(fields[2], "y", INT32_MIN);
        if (fields.size() > 3) g.width = coordinate(fields[3], "width", 1);
        if (fields.size() > 4) g.height = coordinate(fields[4], "height", 1);
        if (options_.has_gauge && !options_.has_gauge(g.name)) fail("the module has no gauge " + quote_cut(g.name));
        // Unlike keys_, placed_ is not cleared at a new window, so a gauge may stand only once in
        // the whole configuration. Names are compared with their case.
        if (auto it = placed_.find(g.name); it != placed_.end())
            fail("gauge " + quote_cut(g.name) + " is already placed at line " + std::to_string(it->second));
        placed_[g.name] = line_;
        w.gauges.push_back(std::move(g));
    }

    // `lo` sets both the lower bound and the wording: INT32_MIN for positions, which may be
    // negative, and 1 for sizes.
    std::int32_t coordinate(std::string_view text, const char* what, std::int64_t lo) {
        auto n = parse_number(text);
        auto v = n ? whole_number(*n, lo, INT32_MAX) : std::nullopt;
        if (!v)
            fail(std::string(what) + (lo > 0 ? " must be a positive whole number" : " must be a whole number") +
                 ", found " + quote_cut(text));
        return static_cast<std::int32_t>(*v);
    }

    void finish() {
        std::map<std::uint32_t, std::size_t> by_ident;
        for (std::size_t i = 0; i < config_.windows.size(); ++i) {
            PanelWindow& w = config_.windows[i];
            if (auto t = titles_.find(window_numbers_[i]); t != titles_.end()) w.title = t->second;
            // Must come before the clash check: two windows without an ident would both hold 0 and
            // be reported as sharing it.
            if (ident_lines_[i] == 0) fail("[" + w.section + "] has no ident (window number)", w.line);
            if (auto it = by_ident.find(w.ident); it != by_ident.end())
                fail("window number " + format_uint(w.ident) + " is already used by [" +
                         config_.windows[it->second].section + "]",
                     ident_lines_[i]);
            by_ident[w.ident] = i;
        }
    }

    // Both references must outlive the Reader; parse_panel_config builds and uses it within one
    // expression.
    const std::string& file_;
    const PanelReadOptions& options_;
    PanelConfig config_;
    Section section_ = Section::none;
    int line_ = 0;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, int> window_lines_;
    std::vector<unsigned> window_numbers_;
    std::vector<int> ident_lines_;  // per window, 0 until its ident line
    std::map<std::string, int> keys_;
    std::map<std::string, int> placed_;
};

}  // namespace

PanelConfig parse_panel_config(const std::string& file, std::string_view text, const PanelReadOptions& options) {
    return Reader(file, options).read(text);
}

PanelConfig read_panel_config(const std::string& path, const PanelReadOptions& options) {
    // Binary mode keeps line ends, byte-order marks and NUL bytes as they are in the file, for the
    // Reader to judge.
    std::ifstream f(path, std::ios::binary);
    if (!f) throw Error("cannot read the panel configuration " + path);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) throw Error("error reading the panel configuration " + path);
    return parse_panel_config(path, text, options);
}

}  // namespace acpx::host
