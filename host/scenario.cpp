/*
 * Turns the text of a scenario into commands and carries them out on a Host in three passes.
 * parse_scenario cuts the text into words and fills one Command a line without a host at hand;
 * resolve_scenario then checks windows, gauges and sounds against the host and settles which
 * numbers of an `expect value` are its tolerance; run_scenario executes the list in order.
 * Resolving has to come before running, since a tolerance would otherwise be compared as a value.
 * Helpers throw a plain Error, and each pass adds the command's file and line as it catches it.
 * The run stops at the first failure.
 */
#include "host/scenario.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "host/format.h"

namespace acpx::host {

namespace {

// A newline is not in the list because parse_scenario has already cut the text there. The carriage
// return is, so lines ending in CR LF give the same words as lines ending in LF.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; split_words uses the same -1
// for a digit beyond the end of the line.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Walks the line once with the index i, which each branch leaves just past what it consumed. A
// line such as `calc "a b" 1 # note` gives three words, the second marked quoted with its quotes
// removed. An empty or comment-only line gives no words, while "" gives one empty quoted word, so
// later checks have to deal with empty text.
std::vector<Word> split_words(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        if (is_blank(line[i])) {
            ++i;
            continue;
        }
        // Reached only between words, so a # inside quotes stays part of the text. One straight
        // after a bare word also starts a comment: `12#x` gives the word 12.
        if (line[i] == '#') break;
        Word w;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            for (;;) {
                // The end is tested before every character read, here and again after a backslash,
                // so a line that stops inside a text or in the middle of an escape is an error and
                // not a read past the end.
                if (i >= n) throw Error("unterminated text: a closing \" is missing");
                char c = line[i++];
                if (c == '"') break;
                if (c != '\\') {
                    w.text += c;
                    continue;
                }
                if (i >= n) throw Error("unterminated text: a closing \" is missing");
                char e = line[i++];
                switch (e) {
                    case '"':
                        w.text += '"';
                        break;
                    case '\\':
                        w.text += '\\';
                        break;
                    case 'n':
                        w.text += '\n';
                        break;
                    case 'r':
                        w.text += '\r';
                        break;
                    case 't':
                        w.text += '\t';
                        break;
                    case 'x': {
                        // Both digits are looked up before i moves, with -1 standing in for one
                        // beyond the end. \x41 gives 4 * 16 + 1 = 65, the letter A. Exactly two
                        // digits are taken, so a third one is ordinary text.
                        int hi = i < n ? hex_value(line[i]) : -1;
                        int lo = i + 1 < n ? hex_value(line[i + 1]) : -1;
                        if (hi < 0 || lo < 0) throw Error("\\x in a text needs two hexadecimal digits");
                        w.text += static_cast<char>(hi * 16 + lo);
                        i += 2;
                        break;
                    }
                    default:
                        throw Error("unknown escape " + quote(std::string("\\") + e) + " in a text");
                }
            }
            // Here i is just past the closing quote. Without this test `"a"b` would quietly become
            // two words; a blank, a comment or the end of the line may follow.
            if (i < n && !is_blank(line[i]) && line[i] != '#') throw Error("a closing \" must end the word");
        } else {
            while (i < n && !is_blank(line[i]) && line[i] != '#') {
                // Keeps a quote from opening halfway through a word, so `play:"a b"` is refused
                // and has to be written "play:a b".
                if (line[i] == '"') throw Error("a \" inside a word; quote the whole text");
                w.text += line[i++];
            }
        }
        // The quoted mark travels with the word, since keywords such as all, none and nan, and
        // numbers too, are accepted only unquoted.
        words.push_back(std::move(w));
    }
    return words;
}

namespace {

// ---- Parsing --------------------------------------------------------------------

// The most frames one `frame` or `hold` runs: 64 days at 18 frames a second, minutes of
// the host's time. A count beyond it is a typo that would run for ever.
constexpr std::int64_t kMaxFrames = 100'000'000;

// The commands, and the queries of show and expect, with the arguments they take.
struct VerbRow {
    // Compared by find_row exactly as written, so case matters.
    std::string_view word;
    Verb verb;
    // Shown after "usage: " when the argument count is wrong, so it has to be kept in step with
    // what parse_command accepts.
    const char* usage;
};
// Parsing finds rows by word and messages find them by verb, so a new verb needs a row here as
// well as a case in parse_command and in execute.
constexpr VerbRow kVerbs[] = {
    {"open", Verb::open, "open W..."},
    {"close", Verb::close, "close W..."},
    {"toggle", Verb::toggle, "toggle W..."},
    {"frame", Verb::frame, "frame [N]"},
    {"time", Verb::time, "time S"},
    {"token", Verb::token, "token N V"},
    {"named", Verb::named, "named NAME V"},
    {"calc", Verb::calc, "calc \"EXPR\" V"},
    {"click", Verb::click, "click G X Y [left|right|move]"},
    {"hold", Verb::hold, "hold G X Y N"},
    {"render", Verb::render, "render W FILE.png"},
    {"aircraft", Verb::aircraft, "aircraft on|off"},
    {"show", Verb::show,
     "show state F | element G I | value G I | keys | sounds | volume NAME | windows | token N | named NAME | gauges"},
    {"expect", Verb::expect,
     "expect state F V [TOL] | element G I shown|hidden | value G I V... [TOL] | keys E:V... | sounds K:NAME... | "
     "volume NAME V|none | windows W... | token N V [TOL] | named NAME V [TOL]"},
};

// Describes one query for both show and expect. The arity fixes where the expected values start:
// for `expect value G I 5` it is 2, and with the verb and the query word before them the values
// begin at word 4.
struct QueryRow {
    std::string_view word;
    Query query;
    std::size_t arity;  // arguments of the show form, which expect takes too before its values
    const char* show;
    const char* expect;  // null: no expect form
};
// A row with a null expect text is turned away by parse_query before that text could be put into a
// message.
constexpr QueryRow kQueries[] = {
    {"state", Query::state, 1, "show state F", "expect state F V [TOL]"},
    {"element", Query::element, 2, "show element G I", "expect element G I shown|hidden"},
    {"value", Query::value, 2, "show value G I", "expect value G I V... [TOL] (or none)"},
    {"keys", Query::keys, 0, "show keys", "expect keys E:V..."},
    {"sounds", Query::sounds, 0, "show sounds", "expect sounds play:NAME|loop:NAME|stop:NAME..."},
    {"volume", Query::volume, 1, "show volume NAME", "expect volume NAME V|none [TOL]"},
    {"windows", Query::windows, 0, "show windows", "expect windows W..."},
    {"token", Query::token, 1, "show token N", "expect token N V [TOL]"},
    {"named", Query::named, 1, "show named NAME", "expect named NAME V [TOL]"},
    {"gauges", Query::gauges, 0, "show gauges", nullptr},
};

// Looks for a row in either table by its word and returns a pointer into the table, or null when
// there is none. A quoted word matches no row, so `"open" 1` is an unknown command.
template <class Row, std::size_t N>
const Row* find_row(const Row (&rows)[N], const Word& w) {
    for (const Row& r : rows)
        if (!w.quoted && r.word == w.text) return &r;
    return nullptr;
}

// Falls back to the first row so that a reference can be returned in every case. A verb left out
// of the table would therefore show the usage of open and raise no error.
const VerbRow& verb_row(Verb v) {
    for (const VerbRow& r : kVerbs)
        if (r.verb == v) return r;
    return kVerbs[0];
}

// Falls back to the first row, as verb_row does.
const QueryRow& query_row(Query q) {
    for (const QueryRow& r : kQueries)
        if (r.query == q) return r;
    return kQueries[0];
}

const char* usage(Verb v) { return verb_row(v).usage; }
// Null for gauges, so it may be called only for a query that has passed the expect check in
// parse_query.
const char* expect_usage(Query q) { return query_row(q).expect; }

// Being marked noreturn, it can end a chain of cases that sets a variable, as in expected_sounds,
// without leaving a path on which the variable is unset.
[[noreturn]] void fail(const std::string& message) { throw Error(message); }

// Callers use this before they index the words, so a check on the count also guards the reads that
// follow it.
void need(bool ok, const char* usage_text) {
    if (!ok) fail(std::string("usage: ") + usage_text);
}

// Reads a word as a number, refusing quoted text even if it holds digits. When parsing fails, the
// first character picks the message: `1x2` starts like a number and is called malformed, `abc` is
// not. The word may be empty, as when expected_keys splits `5:`.
double number(const Word& w) {
    if (w.quoted) fail("expected a number, found the text " + quote_cut(w.text));
    auto n = parse_number(w.text);
    if (!n) {
        if (!w.text.empty() &&
            (w.text[0] == '-' || w.text[0] == '+' || w.text[0] == '.' || (w.text[0] >= '0' && w.text[0] <= '9')))
            fail("malformed number " + quote_cut(w.text));
        fail("expected a number, found " + quote_cut(w.text));
    }
    return *n;
}

// A value given to the host (a token, a named variable, a calculator result) or expected
// of it: a number, or nan, inf or -inf, so that scripts can feed the module such values.
double host_value(const Word& w) {
    // Quoted, these three words get no special meaning and go on to number, which rejects them as
    // text.
    if (!w.quoted) {
        if (w.text == "nan") return std::nan("");
        if (w.text == "inf") return INFINITY;
        if (w.text == "-inf") return -INFINITY;
    }
    return number(w);
}

// Reads an integer by way of a double. The bounds the callers pass are at most 32 bits wide, which
// a double holds exactly, so nothing is rounded on the way. Since the result lies within lo and
// hi, the callers can narrow it to the type they need without losing anything.
std::int64_t whole(const Word& w, std::int64_t lo, std::int64_t hi, const char* what) {
    double n = number(w);
    auto v = whole_number(n, lo, hi);
    if (!v)
        fail(std::string(what) + " must be a whole number from " + format_int(lo) + " to " + format_int(hi) + ", not " +
             cut(w.text));
    return *v;
}

// Takes a bare or a quoted word, so names with blanks can be quoted; "" is refused.
std::string name_word(const Word& w) {
    if (w.text.empty()) fail("an empty name");
    return w.text;
}

// Collects window numbers from index from onwards: 1 skips the verb, 0 is for the words after
// `expect windows`. The word all only sets a flag, because the panel's windows are not known while
// parsing; window_list fills them in during the run. With no words the list stays empty, which for
// expect means that no window is open.
void windows_args(Command& c, const std::vector<Word>& args, std::size_t from) {
    for (std::size_t i = from; i < args.size(); ++i) {
        if (!args[i].quoted && args[i].text == "all")
            c.all_windows = true;
        else
            c.windows.push_back(static_cast<std::uint32_t>(whole(args[i], 0, UINT32_MAX, "a window number")));
    }
}

// Written as a negated comparison so that a NaN, for which t >= 0 is false, is refused along with
// negative and infinite values.
double tolerance(const Word& w) {
    double t = number(w);
    if (!(t >= 0 && std::isfinite(t))) fail("a tolerance must be 0 or more, not " + cut(w.text));
    return t;
}

// `expect value`: none, or numbers with a string's text as the second word. How many
// numbers the element takes (and so whether the last is a tolerance) is known only from
// the module, in resolve_scenario.
void expected_value(Command& c) {
    // Sorts the words into numbers and text without yet judging how many there are. `5 "ABC" 0.1`
    // gives the numbers 5 and 0.1 and the text ABC, and resolve later takes the 0.1 as the
    // tolerance.
    const auto& e = c.expected;
    need(!e.empty(), expect_usage(Query::value));
    // Holds only when none stands alone. Followed by anything else it reaches host_value, which
    // rejects it as not a number.
    if (e.size() == 1 && !e[0].quoted && e[0].text == "none") {
        c.none = true;
        return;
    }
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i].quoted) {
            if (i != 1 || c.text) fail("a string's text comes after its value: expect value G I V \"TEXT\" [TOL]");
            c.text = e[i].text;
        } else {
            c.numbers.push_back(host_value(e[i]));
        }
    }
}

// Serves the queries with a single number, where a second word can only be a tolerance, so it is
// settled here without the host. Leaves either none set or exactly one number, which expect relies
// on when it reads the first one.
void expected_number(Command& c, bool allow_none) {
    const auto& e = c.expected;
    need(e.size() == 1 || e.size() == 2, expect_usage(c.query));
    if (allow_none && !e[0].quoted && e[0].text == "none") {
        // With none there is no number to compare, so a tolerance after it is refused.
        need(e.size() == 1, expect_usage(c.query));
        c.none = true;
        return;
    }
    c.numbers.push_back(host_value(e[0]));
    if (e.size() == 2) c.tolerance = tolerance(e[1]);
}

// With no words the list stays empty, which expects that no key event was sent. Each word is cut
// at its first colon, and both halves are made into bare words so that whole can check them like
// other numbers.
void expected_keys(Command& c) {
    for (const Word& w : c.expected) {
        std::size_t colon = w.text.find(':');
        if (w.quoted || colon == std::string::npos) fail("expected EVENT:VALUE, found " + quote_cut(w.text));
        Word event{w.text.substr(0, colon), false}, value{w.text.substr(colon + 1), false};
        auto e = static_cast<std::uint32_t>(whole(event, 0, UINT32_MAX, "a key event"));
        // A value as the module sends it: 32 bits, written signed or unsigned.
        auto v = whole(value, INT32_MIN, UINT32_MAX, "a key event's value");
        // The cast wraps modulo 2 to the 32, so -1 and 4294967295 are stored as the same value and
        // either spelling matches.
        c.keys.push_back(KeyEvent{e, static_cast<std::uint32_t>(v)});
    }
}

// Cuts each word at its first colon, so a name may hold further colons. Quoted words are accepted,
// which is how a name with blanks is written: "play:a b". A word with no colon leaves the kind
// empty and ends in the error below.
void expected_sounds(Command& c) {
    for (const Word& w : c.expected) {
        std::size_t colon = w.text.find(':');
        std::string kind = colon == std::string::npos ? std::string() : w.text.substr(0, colon);
        std::string name = colon == std::string::npos ? std::string() : w.text.substr(colon + 1);
        SoundChangeKind k;
        if (kind == "play")
            k = SoundChangeKind::play;
        else if (kind == "loop")
            k = SoundChangeKind::loop;
        else if (kind == "stop")
            k = SoundChangeKind::stop;
        else
            fail("expected play:NAME, loop:NAME or stop:NAME, found " + quote_cut(w.text));
        if (name.empty()) fail("a sound name is missing in " + quote_cut(w.text));
        c.sounds.push_back(SoundChange{k, name});
    }
}

// Handles show and expect together: the words count from 0 as verb, query, then the query's own
// arguments, then for expect its values. The count is checked first, so the reads of w[2] and w[3]
// below stay within the words.
void parse_query(Command& c, const std::vector<Word>& w) {
    need(w.size() >= 2, usage(c.verb));
    const QueryRow* q = find_row(kQueries, w[1]);
    if (!q) fail("unknown query " + quote_cut(w[1].text) + "; " + std::string(usage(c.verb)));
    c.query = q->query;
    std::size_t arity = q->arity;
    if (c.verb == Verb::show) {
        need(w.size() == 2 + arity, q->show);
    } else {
        if (!q->expect) fail("there is no expect " + std::string(q->word) + "; use show " + std::string(q->word));
        need(w.size() >= 2 + arity, q->expect);
        // Keeps the words as written besides the values parsed from them, because expected_line
        // repeats them in the failure message.
        c.expected.assign(w.begin() + static_cast<std::ptrdiff_t>(2 + arity), w.end());
    }
    switch (c.query) {
        case Query::state:
        case Query::volume:
        case Query::named:
            c.name = name_word(w[2]);
            break;
        case Query::element:
        case Query::value:
            c.name = name_word(w[2]);
            c.number = static_cast<std::uint32_t>(whole(w[3], 0, UINT32_MAX, "an element index"));
            break;
        case Query::token:
            c.number = static_cast<std::uint32_t>(whole(w[2], 1, UINT32_MAX, "a token number"));
            break;
        default:
            break;
    }
    // From here on there are only expected values to read, which a show does not have.
    if (c.verb == Verb::show) return;
    switch (c.query) {
        case Query::state:
        case Query::token:
        case Query::named:
            expected_number(c, false);
            break;
        case Query::volume:
            expected_number(c, true);
            break;
        case Query::element:
            // The count is tested first, so an expect without a value gives the usage message and
            // does not read a missing word.
            need(c.expected.size() == 1 && !c.expected[0].quoted &&
                     (c.expected[0].text == "shown" || c.expected[0].text == "hidden"),
                 expect_usage(c.query));
            c.shown = c.expected[0].text == "shown";
            break;
        case Query::value:
            expected_value(c);
            break;
        case Query::keys:
            expected_keys(c);
            break;
        case Query::sounds:
            expected_sounds(c);
            break;
        case Query::windows:
            windows_args(c, c.expected, 0);
            break;
        case Query::gauges:
            break;
    }
}

// Expects at least one word, which parse_scenario ensures by skipping empty lines. Only what can
// be judged from the text is checked here; whether windows and gauges exist is left to resolve.
void parse_command(Command& c, const std::vector<Word>& w) {
    const VerbRow* v = find_row(kVerbs, w[0]);
    if (!v) fail("unknown command " + quote_cut(w[0].text));
    c.verb = v->verb;
    const char* u = v->usage;
    switch (c.verb) {
        case Verb::open:
        case Verb::close:
        case Verb::toggle:
            need(w.size() >= 2, u);
            windows_args(c, w, 1);
            break;
        case Verb::frame:
            need(w.size() <= 2, u);
            // Without N the count keeps the value a new Command has. Zero is accepted.
            if (w.size() == 2) c.count = static_cast<std::uint64_t>(whole(w[1], 0, kMaxFrames, "a frame count"));
            break;
        case Verb::time: {
            need(w.size() == 2, u);
            c.value = number(w[1]);
            // The negated test also refuses a NaN, which a plain `< 0` would let through.
            if (!(c.value >= 0)) fail("the time must be 0 seconds or more, not " + cut(w[1].text));
            break;
        }
        case Verb::token:
            need(w.size() == 3, u);
            c.number = static_cast<std::uint32_t>(whole(w[1], 1, UINT32_MAX, "a token number"));
            if (Host::is_clock_token(c.number))
                fail("token " + format_uint(c.number) + " belongs to the clock; use time S to set it");
            // A BCD token takes a whole number that fits 32 bits, so fractions, nan and inf are
            // refused for it, while other tokens take whatever host_value reads.
            if (token_is_bcd(c.number)) {
                c.value = static_cast<double>(whole(w[2], 0, UINT32_MAX, "the value of a BCD token"));
            } else {
                c.value = host_value(w[2]);
            }
            break;
        case Verb::named:
            need(w.size() == 3, u);
            c.name = name_word(w[1]);
            c.value = host_value(w[2]);
            break;
        case Verb::calc:
            need(w.size() == 3, u);
            // Taken without name_word, so an empty expression is let through. The expression must
            // be a single word, so one with blanks has to be quoted.
            c.name = w[1].text;
            c.value = host_value(w[2]);
            break;
        case Verb::click:
        case Verb::hold: {
            bool click = c.verb == Verb::click;
            // The fifth word is an optional button for click but a required frame count for hold.
            need(click ? (w.size() == 4 || w.size() == 5) : w.size() == 5, u);
            c.name = name_word(w[1]);
            // The coordinates may be negative; nothing in the parser or in resolve compares them
            // with the gauge's size.
            c.x = static_cast<std::int32_t>(whole(w[2], INT32_MIN, INT32_MAX, "X"));
            c.y = static_cast<std::int32_t>(whole(w[3], INT32_MIN, INT32_MAX, "Y"));
            if (!click) {
                c.count = static_cast<std::uint64_t>(whole(w[4], 0, kMaxFrames, "a frame count"));
            } else if (w.size() == 5) {
                const std::string& b = w[4].text;
                if (b == "left" && !w[4].quoted)
                    c.button = Button::left;
                else if (b == "right" && !w[4].quoted)
                    c.button = Button::right;
                else if (b == "move" && !w[4].quoted)
                    c.button = Button::move;
                else
                    fail("unknown mouse event " + quote_cut(b) + "; use left, right or move");
            }
            break;
        }
        case Verb::render:
            need(w.size() == 3, u);
            // Stored in the same list as the windows of open and close, so resolve can check it
            // with check_windows; render then takes the first entry, the only one.
            c.windows.push_back(static_cast<std::uint32_t>(whole(w[1], 0, UINT32_MAX, "a window number")));
            c.name = name_word(w[2]);
            break;
        case Verb::aircraft:
            need(w.size() == 2 && !w[1].quoted && (w[1].text == "on" || w[1].text == "off"), u);
            c.on = w[1].text == "on";
            break;
        case Verb::show:
        case Verb::expect:
            parse_query(c, w);
            break;
    }
}

}  // namespace

// Reads the whole text and throws at the first bad line, so a caller gets either every command or
// none. Lines count from 1, with blank and comment lines included. Each command keeps its file and
// line for the messages of the later passes.
std::vector<Command> parse_scenario(const std::string& file, std::string_view text) {
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first word and make
    // it an unknown command.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<Command> commands;
    int line = 0;
    for (;;) {
        std::size_t nl = text.find('\n');
        ++line;
        try {
            // On the last line nl is npos and substr takes all that is left. Text that ends in a
            // newline gives one more, empty line, which adds no command.
            std::vector<Word> words = split_words(text.substr(0, nl));
            if (!words.empty()) {
                Command c;
                c.file = file;
                c.line = line;
                parse_command(c, words);
                commands.push_back(std::move(c));
            }
        } catch (const Error& e) {
            throw FileError(file, line, e.what());
        }
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return commands;
}

// ---- Resolving ------------------------------------------------------------------

namespace {

// Sees only windows given by number; all adds nothing to the list and needs no check.
void check_windows(const std::vector<std::uint32_t>& windows, const Host& host) {
    for (std::uint32_t w : windows)
        if (!host.has_window(w)) fail("unknown window " + format_uint(w) + ": the panel has no such window");
}

// Checks one command against a host it cannot change, so that a wrong name deep in a script is
// reported before the first command runs. It changes the command in one case, moving the tolerance
// of an `expect value` out of its numbers.
void resolve(Command& c, const Host& host, const WindowPainter* painter) {
    switch (c.verb) {
        case Verb::render:
            if (!painter)
                fail("render: this panelhost draws no pictures; windows are rendered by the Linux build of panelhost");
            check_windows(c.windows, host);
            return;
        case Verb::open:
        case Verb::close:
        case Verb::toggle:
            check_windows(c.windows, host);
            return;
        case Verb::click:
        case Verb::hold:
            if (!host.has_gauge(c.name)) fail("unknown gauge " + quote_cut(c.name));
            if (!host.is_placed(c.name))
                fail("gauge " + quote_cut(c.name) + " is not placed in any window of the panel");
            return;
        case Verb::show:
        case Verb::expect:
            break;
        // The other verbs name nothing that is checked against the panel here; their arguments
        // were judged while parsing.
        default:
            return;
    }
    switch (c.query) {
        // The result is dropped: the call is made for the Error it can throw, which then surfaces
        // here and not halfway through the run. The element and volume cases do the same.
        case Query::state:
            (void)host.state(c.name);
            break;
        case Query::element:
            (void)host.element(c.name, c.number);
            break;
        case Query::value: {
            ELEMENT_KIND kind = host.element_kind(c.name, c.number);
            // Neither form carries numbers, so looking up the element's kind is all there is to
            // check.
            if (c.verb == Verb::show || c.none) break;
            auto want = static_cast<std::size_t>(element_value_count(kind));
            bool is_string = kind == ELEMENT_TYPE_STRING;
            std::size_t given = c.numbers.size();
            if (want == 0)
                fail("element " + format_uint(c.number) + " of " + c.name + " is a " + element_kind_name(kind) +
                     ", which has no value: expect value G I none");
            // One number more than the element has is allowed, as the tolerance, and a text must
            // be given exactly when the element is a string. For an element with one value, `5`
            // and `5 0.1` pass, while `5 6 0.1` does not.
            bool ok = (given == want || given == want + 1) && c.text.has_value() == is_string;
            if (!ok)
                fail("element " + format_uint(c.number) + " of " + c.name + " is a " + element_kind_name(kind) +
                     ": expect value G I takes " + format_uint(want) + (want == 1 ? " value" : " values") +
                     (is_string ? " and its text in double quotes" : "") + ", then an optional tolerance");
            if (given == want + 1) {
                // The numbers were read by host_value, which lets nan and inf through, so the
                // range has to be tested again for the one that turns out to be a tolerance.
                double t = c.numbers.back();
                if (!(t >= 0 && std::isfinite(t)))
                    fail("a tolerance must be 0 or more, not " + cut(c.expected.back().text));
                c.tolerance = t;
                // Taken off so that expect compares just the element's own values: 5 and 0.1
                // become the value 5 with tolerance 0.1.
                c.numbers.pop_back();
            }
            break;
        }
        // No names are checked for these, so a named variable the host does not know is not
        // reported at this point.
        case Query::keys:
        case Query::token:
        case Query::named:
        case Query::gauges:
            break;
        case Query::sounds:
            // Outside the loop, so that it also applies to `show sounds` and to an expect that
            // lists no sounds.
            host.require_inspect();
            for (const SoundChange& s : c.sounds)
                if (!host.has_sound(s.name)) fail("unknown sound " + quote_cut(s.name));
            break;
        case Query::volume:
            (void)host.volume(c.name);
            break;
        case Query::windows:
            check_windows(c.windows, host);
            break;
    }
}

}  // namespace

// The painter may be null; that matters only if the script has a render command. Stops at the
// first command that does not resolve.
void resolve_scenario(std::vector<Command>& commands, const Host& host, const WindowPainter* painter) {
    for (Command& c : commands) {
        try {
            resolve(c, host, painter);
        } catch (const Error& e) {
            throw FileError(c.file, c.line, e.what());
        }
    }
}

// ---- Running --------------------------------------------------------------------

namespace {

// An absolute difference, not a share of the value, used when the script gives no tolerance.
constexpr double DEFAULT_TOLERANCE = 1e-6;

// Compares with an absolute tolerance: 1.0000005 is near 1 at 1e-6, since they differ by 5e-7.
// Equality is tested first because the difference of two equal infinities is NaN and would fail
// the last test. A NaN matches only another NaN, whatever the tolerance.
bool near(double found, double expected, double tol) {
    if (found == expected) return true;  // infinities too
    if (std::isnan(found) || std::isnan(expected)) return std::isnan(found) && std::isnan(expected);
    return std::fabs(found - expected) <= tol;
}

// With all, the host's full list replaces any numbers given beside it. A separate list is
// returned, so acting on windows while going through it does not disturb the loop.
std::vector<std::uint32_t> window_list(const Command& c, const Host& host) {
    if (!c.all_windows) return c.windows;
    return host.windows();
}

// Takes the action as a pointer to a Host method so that open, close and toggle share one loop, in
// the order the script lists the windows.
void for_windows(const Command& c, Host& host, void (Host::*act)(std::uint32_t)) {
    for (std::uint32_t w : window_list(c, host)) (host.*act)(w);
}

// Builds the start of the expected line from the command, so that it can be read side by side with
// the line found.
std::string query_head(const Command& c) {
    switch (c.query) {
        case Query::state:
            return "state " + c.name;
        case Query::element:
            return "element " + std::string(gauge_identifier(c.name)) + " " + format_uint(c.number);
        case Query::value:
            return "value " + std::string(gauge_identifier(c.name)) + " " + format_uint(c.number);
        case Query::keys:
            return "keys";
        case Query::sounds:
            return "sounds";
        case Query::volume:
            return "volume " + c.name;
        case Query::windows:
            return "windows";
        case Query::token:
            return "token " + format_uint(c.number);
        case Query::named:
            return "named " + c.name;
        case Query::gauges:
            break;
    }
    return "gauges";
}

// The line an expect looks for, as written; a tolerance, its last word, is shown apart.
std::string expected_line(const Command& c) {
    std::string s = query_head(c);
    // Leaves out the last word when a tolerance was given, because it is printed in brackets
    // instead: `expect token 5 1 0.1` shows `token 5 1` and then the tolerance. The default
    // tolerance is not shown, as c.tolerance stays empty.
    std::size_t n = c.expected.size() - (c.tolerance && !c.expected.empty() ? 1 : 0);
    for (std::size_t i = 0; i < n; ++i)
        s += " " + (c.expected[i].quoted ? quote(c.expected[i].text) : c.expected[i].text);
    if (c.tolerance) s += " (within " + format_double(*c.tolerance) + ")";
    return s;
}

// Carries out a show: its one line, or for gauges every line with its newline.
std::string show(const Command& c, Host& host) {
    switch (c.query) {
        case Query::state:
            return host.show_state(c.name);
        case Query::element:
            return host.show_element(c.name, c.number);
        case Query::value:
            return host.show_value(c.name, c.number);
        case Query::keys:
            return host.show_keys();
        case Query::sounds:
            return host.show_sounds();
        case Query::volume:
            return host.show_volume(c.name);
        case Query::windows:
            return host.show_windows();
        case Query::token:
            return host.show_token(c.number);
        case Query::named:
            return host.show_named(c.name);
        case Query::gauges:
            break;
    }
    return host.show_gauges();
}

// Checks an expect; returns the line found, or nothing when the expectation holds.
std::optional<std::string> expect(const Command& c, Host& host) {
    double tol = c.tolerance.value_or(DEFAULT_TOLERANCE);
    // Shared by state, token and named, for which expected_number has stored exactly one number.
    // The line is built by the caller before the comparison, even if it is then not needed.
    auto number_found = [&](double found, std::string line) -> std::optional<std::string> {
        if (near(found, c.numbers.at(0), tol)) return std::nullopt;
        return line;
    };
    switch (c.query) {
        case Query::state: {
            StateValue v = host.state(c.name);
            return number_found(v.number(), "state " + c.name + " " + state_text(v));
        }
        case Query::element: {
            if (host.element_shown(c.name, c.number) == c.shown) return std::nullopt;
            return host.show_element(c.name, c.number);
        }
        case Query::value: {
            auto v = host.element_value(c.name, c.number);
            // With none the element must have no value, otherwise it must have one. In the none
            // case nothing is left to compare below.
            bool ok = c.none ? !v : v.has_value();
            if (ok && v) {
                // The index is tested against the count before the value is read, and once ok is
                // false it stays false. The text has no tolerance and must match exactly.
                for (std::size_t k = 0; k < c.numbers.size(); ++k)
                    ok = ok && k < static_cast<std::size_t>(v->count) && near(v->v[k], c.numbers[k], tol);
                if (c.text) ok = ok && v->text == *c.text;
            }
            if (ok) return std::nullopt;
            return value_line(gauge_identifier(c.name), c.number, v);
        }
        case Query::keys: {
            // Taken from the host once, and the same log is both compared and printed. The events
            // must match in order and in number, and a log with more events than it lists fails
            // even if the listed ones agree.
            KeyLog log = host.take_key_log();
            if (log.more == 0 && log.events == c.keys) return std::nullopt;
            return keys_line(log.events, log.more);
        }
        case Query::sounds: {
            auto sounds = host.take_sounds();
            if (sounds == c.sounds) return std::nullopt;
            return sounds_line(sounds);
        }
        case Query::volume: {
            auto v = host.volume(c.name);
            // With none it holds only if there is no volume; otherwise there must be one and it
            // must be near the number, so a missing volume is a failure and not a zero.
            if (c.none ? !v : (v && near(*v, c.numbers.at(0), tol))) return std::nullopt;
            return host.show_volume(c.name);
        }
        case Query::windows: {
            auto want = window_list(c, host);
            // Puts the script's windows in ascending order without repeats, so `3 1 3` becomes 1,
            // 3 and the order of writing does not matter. The comparison counts on open_windows
            // giving its list in that same form.
            std::sort(want.begin(), want.end());
            want.erase(std::unique(want.begin(), want.end()), want.end());
            auto found = host.open_windows();
            if (found == want) return std::nullopt;
            return windows_line(found);
        }
        case Query::token:
            return number_found(host.token(c.number), host.show_token(c.number));
        case Query::named:
            return number_found(host.named(c.name), host.show_named(c.name));
        // Not reached from a parsed script, since parse_query refuses an expect of gauges.
        case Query::gauges:
            break;
    }
    return std::nullopt;
}

// Carries out every verb but expect, which run_scenario handles itself because it needs the line
// found. Errors pass through to run_scenario, which adds the place.
void execute(const Command& c, Host& host, std::ostream& out, std::ostream& err, WindowPainter* painter) {
    switch (c.verb) {
        case Verb::open:
            for_windows(c, host, &Host::open);
            break;
        case Verb::close:
            for_windows(c, host, &Host::close);
            break;
        case Verb::toggle:
            for_windows(c, host, &Host::toggle);
            break;
        case Verb::frame:
            host.frame(c.count);
            break;
        case Verb::time:
            host.set_time(c.value);
            break;
        case Verb::token:
            host.set_token(c.number, c.value);
            break;
        case Verb::named:
            host.set_named(c.name, c.value);
            break;
        case Verb::calc:
            host.set_calc(c.name, c.value);
            break;
        case Verb::aircraft:
            host.set_aircraft(c.on);
            break;
        case Verb::click:
            host.click(c.name, c.x, c.y, c.button);
            break;
        case Verb::hold:
            host.hold(c.name, c.x, c.y, c.count);
            break;
        case Verb::render:
            // Resolving already refuses a render without a painter; this keeps the null pointer
            // from being used if commands arrive unresolved.
            if (!painter) throw Error("render: this panelhost draws no pictures");
            // The painter's warnings go to err with the command's place and do not change the
            // result of the run.
            for (const std::string& w : painter->render(host, c.windows.at(0), c.name))
                err << c.where() << ": warning: " << w << '\n';
            break;
        case Verb::show: {
            std::string lines = show(c, host);
            out << lines;
            if (c.query != Query::gauges) out << '\n';
            break;
        }
        case Verb::expect:
            break;
    }
}

}  // namespace

// Returns 0 when every command succeeded, 1 at the first expectation that does not hold and 2 at
// the first error; the commands after it are not run. The output of show goes to out, failures and
// warnings to err.
int run_scenario(const std::vector<Command>& commands, Host& host, std::ostream& out, std::ostream& err,
                 WindowPainter* painter) {
    // Requests dropped before the run are taken as the starting point, so they are not blamed on
    // the first command.
    std::uint32_t dropped_reported = host.sound_requests_dropped();
    // Past the last query of the key events or the sounds, the host need not log them.
    auto asks = [](const Command& c, Query q) {
        return (c.verb == Verb::show || c.verb == Verb::expect) && c.query == q;
    };
    // One past the index of the last such query, with 0 for none. If the last `show keys` is
    // command 4, last_keys is 5, and logging stays on for commands 0 to 4 and is off from 5 on.
    std::size_t last_keys = 0, last_sounds = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (asks(commands[i], Query::keys)) last_keys = i + 1;
        if (asks(commands[i], Query::sounds)) last_sounds = i + 1;
    }
    // Element values are kept only for the gauges a script asks about or draws.
    std::set<std::string, std::less<>> watched;
    for (const Command& c : commands) {
        if ((c.verb == Verb::show || c.verb == Verb::expect) && c.query == Query::value) watched.insert(c.name);
        if (c.verb == Verb::render)
            for (std::uint32_t w : c.windows)
                for (const PlacedGauge& g : host.window_gauges(w)) watched.insert(g.id);
    }
    // Set before the loop, because a gauge asked about late in the script may get its values from
    // frames run much earlier.
    host.watch_only(watched);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        // Set before the command is carried out, so logging is still on for the last query itself.
        host.set_logging(i < last_keys, i < last_sounds);
        try {
            if (c.verb == Verb::expect) {
                if (auto found = expect(c, host)) {
                    err << c.where() << ": expected " << expected_line(c) << ", found " << *found << '\n';
                    return 1;
                }
            } else {
                execute(c, host, out, err, painter);
            }
        } catch (const Error& e) {
            err << c.where() << ": " << e.what() << '\n';
            return 2;
        }
        // Looked at after each command, so the warning names the command during which requests
        // were lost. Only the increase is given: if the count goes from 3 to 5, the warning says
        // 2. A command that fails returns before this point.
        if (std::uint32_t d = host.sound_requests_dropped(); d != dropped_reported) {
            err << c.where() << ": warning: the module dropped " << format_uint(d - dropped_reported)
                << " sound requests that the host did not take in time\n";
            dropped_reported = d;
        }
    }
    return 0;
}

}  // namespace acpx::host
