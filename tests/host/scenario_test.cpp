// The scenario reader: words, commands and their numbers, and one exact error line, with
// file and line, for each way a line can be wrong; then the names a scenario uses,
// checked against the module and the panel before anything runs.
#include "host/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/host/fake_host.h"

using namespace acpx::host;

namespace {

// Parses a text that should hold exactly one command. The ASSERT macros of GoogleTest need a
// function returning void, so a wrong count is recorded with EXPECT, and an empty result yields a
// default Command instead of an out-of-range access.
Command one(std::string_view line) {
    auto commands = parse_scenario("t.scn", line);
    EXPECT_EQ(commands.size(), 1u) << line;
    return commands.empty() ? Command{} : commands[0];
}

TEST(ScenarioWords, QuotesEscapesAndComments) {
    // Spaces and tabs both separate words, leading space makes no word, and the comment is
    // dropped, which leaves three.
    auto w = split_words("  calc \"(A:Light cabin,bool)\"\t1 # the cabin light");
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1].text, "(A:Light cabin,bool)");
    // The quoted flag outlives the removal of the quotes, as later checks depend on it: "3" in
    // quotes is refused as a number and "on" in quotes is refused as a keyword.
    EXPECT_TRUE(w[1].quoted);
    EXPECT_FALSE(w[2].quoted);
    EXPECT_EQ(split_words("show named \"a\\\"b\\\\c\\x41\\n\"")[2].text, "a\"b\\cA\n");
    // A # inside quotes is part of the text, so the sixth word comes through whole.
    EXPECT_EQ(split_words("expect value g 3 1 \"# not a comment\"")[5].text, "# not a comment");
    // Outside quotes a # starts a comment even in the middle of a word, so no space is needed
    // before it.
    EXPECT_EQ(split_words("frame#comment").size(), 1u);
    EXPECT_TRUE(split_words("").empty());
    EXPECT_TRUE(split_words("   # only a comment").empty());
    // An empty pair of quotes still makes a word, whereas an empty line makes none. This lets the
    // parser report an empty name instead of a missing argument.
    EXPECT_EQ(split_words("\"\"")[0].text, "");
}

TEST(ScenarioParse, LinesKeepTheirNumbers) {
    auto c = parse_scenario("t.scn", "# start\n\nframe\r\n   \n  frame 18 # a second\nshow windows");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].line, 3);
    // A bare frame means one frame.
    EXPECT_EQ(c[0].count, 1u);
    EXPECT_EQ(c[1].line, 5);
    EXPECT_EQ(c[1].count, 18u);
    EXPECT_EQ(c[2].where(), "t.scn:6");
    EXPECT_TRUE(parse_scenario("t.scn", "").empty());
    // A leading UTF-8 byte-order mark is skipped. The literal is split after \xBF because the f of
    // "frame" is a hexadecimal digit and would be read as part of the escape. A count of 0 is
    // valid.
    EXPECT_EQ(parse_scenario("t.scn",
                             "\xEF\xBB\xBF"
                             "frame 0")[0]
                  .count,
              0u);
}

TEST(ScenarioParse, CommandsAndTheirArguments) {
    Command c = one("click fake_switch 15 -3 right");
    EXPECT_EQ(c.verb, Verb::click);
    EXPECT_EQ(c.name, "fake_switch");
    EXPECT_EQ(c.x, 15);
    EXPECT_EQ(c.y, -3);
    EXPECT_EQ(c.button, Button::right);
    // The button word may be left out and then means left.
    EXPECT_EQ(one("click g 1 2").button, Button::left);
    EXPECT_EQ(one("click g 1 2 move").button, Button::move);

    // The largest frame count allowed; one more is an error in kBadLines.
    EXPECT_EQ(one("frame 100000000").count, 100000000u);
    c = one("hold g 0x10 2 5");
    EXPECT_EQ(c.verb, Verb::hold);
    EXPECT_EQ(c.x, 16);
    EXPECT_EQ(c.count, 5u);

    // Numbers and all can be mixed in one command: the numbers are kept in order, and all sets a
    // flag without adding to the list.
    c = one("open 10 all 0x14");
    EXPECT_EQ(c.windows, (std::vector<std::uint32_t>{10, 20}));
    EXPECT_TRUE(c.all_windows);

    // Token values are stored as double, which holds every 32-bit whole number exactly, so the
    // hexadecimal and the largest unsigned value both compare equal.
    EXPECT_EQ(one("token 23 0x1235").value, 0x1235);
    EXPECT_EQ(one("token 23 4294967295").value, 4294967295.0);
    EXPECT_EQ(one("token 40 -1.5e3").value, -1500);
    // nan and inf are accepted as values for tokens and named variables, though not as counts or
    // tolerances. NaN is unequal to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(one("token 40 nan").value));
    EXPECT_EQ(one("named x -inf").value, -INFINITY);
    EXPECT_EQ(one("time 0x10").value, 16);

    // The quotes keep an expression with spaces together as one word, and it is stored as the
    // command's name.
    c = one("calc \"(A:TOTAL WEIGHT,kilogram)\" 52000");
    EXPECT_EQ(c.name, "(A:TOTAL WEIGHT,kilogram)");
    EXPECT_EQ(c.value, 52000);
}

TEST(ScenarioParse, ExpectForms) {
    Command c = one("expect state elec.master_switch 2");
    EXPECT_EQ(c.query, Query::state);
    EXPECT_EQ(c.numbers, std::vector<double>{2});
    // With a single number after the field there is no tolerance, which is kept distinct from a
    // tolerance of 0.
    EXPECT_FALSE(c.tolerance);
    EXPECT_EQ(one("expect state x 2 0.5").tolerance, 0.5);

    c = one("expect value testgauge2k 3 1800 \"1800.000000\" 0.01");
    EXPECT_EQ(c.number, 3u);
    // The parser knows only the gauge name and element index, not how many values the element
    // takes. It therefore leaves a possible tolerance at the end of the numbers for
    // resolve_scenario to separate.
    EXPECT_EQ(c.numbers, (std::vector<double>{1800, 0.01}));  // which is the tolerance needs the element
    EXPECT_EQ(c.text, "1800.000000");
    EXPECT_TRUE(one("expect value g 1 none").none);

    c = one("expect keys 0x103CB:10040 0x1009F:-2720 1:4294967295");
    // A key event's value is held in 32 unsigned bits, and a negative one wraps: -2720 becomes
    // 4294967296 - 2720, which is 0xFFFFF560. Both the signed and the unsigned spelling can thus
    // be written, from -2147483648 to 4294967295.
    EXPECT_EQ(c.keys, (std::vector<KeyEvent>{{0x103CB, 10040}, {0x1009F, 0xFFFFF560u}, {1, 0xFFFFFFFFu}}));
    // An empty list is a valid expectation, namely that there were no key events; sounds and
    // windows can be empty in the same way.
    EXPECT_TRUE(one("expect keys").keys.empty());

    c = one("expect sounds play:CLICK loop:STALL stop:STALL");
    // The changes keep the order in which they were written.
    EXPECT_EQ(c.sounds, (std::vector<SoundChange>{{SoundChangeKind::play, "CLICK"},
                                                  {SoundChangeKind::loop, "STALL"},
                                                  {SoundChangeKind::stop, "STALL"}}));
    EXPECT_TRUE(one("expect element g 2 shown").shown);
    EXPECT_FALSE(one("expect element g 2 hidden").shown);
    // none is a flag of its own and not a number, so having no volume stays distinct from a volume
    // of 0.
    EXPECT_TRUE(one("expect volume CLICK none").none);
    EXPECT_EQ(one("expect volume CLICK -600").numbers, std::vector<double>{-600});
    EXPECT_TRUE(one("expect windows").windows.empty());
    EXPECT_EQ(one("expect token 23 0x1235").numbers, std::vector<double>{0x1235});
    EXPECT_EQ(one("show named \"a name\"").name, "a name");
}

// An input and its exact message, shared by three tables: lines the parser refuses, names that
// resolve_scenario refuses, and expects that fail in a run.
struct BadLine {
    const char* text;
    const char* error;
};

// The rows check the wording as well as the refusal. Verbs are case-sensitive and may not be
// quoted. A word that does not begin like a number is "expected a number", while one that begins
// well and goes wrong, such as 12abc or 1e999, is "malformed". Range errors echo the number as
// typed: 1e9 is not rewritten, and 9007199254740993, which a double cannot hold exactly, keeps its
// last digit. Tokens 1, 604 and 607 are refused because the time command sets them.
const BadLine kBadLines[] = {
    {"frobnicate", "t.scn:1: unknown command \"frobnicate\""},
    {"Frame", "t.scn:1: unknown command \"Frame\""},
    {"\"frame\"", "t.scn:1: unknown command \"frame\""},
    {"frame\n\n# fine\nbogus 1", "t.scn:4: unknown command \"bogus\""},
    {"frame 1 2", "t.scn:1: usage: frame [N]"},
    {"frame 1.5", "t.scn:1: a frame count must be a whole number from 0 to 100000000, not 1.5"},
    {"frame -1", "t.scn:1: a frame count must be a whole number from 0 to 100000000, not -1"},
    {"frame 100000001", "t.scn:1: a frame count must be a whole number from 0 to 100000000, not 100000001"},
    {"frame 9007199254740993",
     "t.scn:1: a frame count must be a whole number from 0 to 100000000, not 9007199254740993"},
    {"hold g 1 2 1e9", "t.scn:1: a frame count must be a whole number from 0 to 100000000, not 1e9"},
    {"frame abc", "t.scn:1: expected a number, found \"abc\""},
    {"frame 12abc", "t.scn:1: malformed number \"12abc\""},
    {"frame 0x", "t.scn:1: malformed number \"0x\""},
    {"frame 1e999", "t.scn:1: malformed number \"1e999\""},
    {"frame nan", "t.scn:1: expected a number, found \"nan\""},
    {"frame \"3\"", "t.scn:1: expected a number, found the text \"3\""},
    {"time", "t.scn:1: usage: time S"},
    {"time -1", "t.scn:1: the time must be 0 seconds or more, not -1"},
    {"token 40", "t.scn:1: usage: token N V"},
    {"token 1 5", "t.scn:1: token 1 belongs to the clock; use time S to set it"},
    {"token 604 5", "t.scn:1: token 604 belongs to the clock; use time S to set it"},
    {"token 607 5", "t.scn:1: token 607 belongs to the clock; use time S to set it"},
    {"token 0 5", "t.scn:1: a token number must be a whole number from 1 to 4294967295, not 0"},
    {"token 23 -1", "t.scn:1: the value of a BCD token must be a whole number from 0 to 4294967295, not -1"},
    {"token 870 1.5", "t.scn:1: the value of a BCD token must be a whole number from 0 to 4294967295, not 1.5"},
    {"token 38 0x100000000",
     "t.scn:1: the value of a BCD token must be a whole number from 0 to 4294967295, not 0x100000000"},
    {"token 40 x", "t.scn:1: expected a number, found \"x\""},
    {"named x", "t.scn:1: usage: named NAME V"},
    {"named \"\" 1", "t.scn:1: an empty name"},
    {"calc \"X\"", "t.scn:1: usage: calc \"EXPR\" V"},
    {"aircraft", "t.scn:1: usage: aircraft on|off"},
    {"aircraft maybe", "t.scn:1: usage: aircraft on|off"},
    {"aircraft \"on\"", "t.scn:1: usage: aircraft on|off"},
    {"aircraft on off", "t.scn:1: usage: aircraft on|off"},
    {"calc \"unterminated 3", "t.scn:1: unterminated text: a closing \" is missing"},
    {"calc \"ends in a backslash\\", "t.scn:1: unterminated text: a closing \" is missing"},
    {"show named \"bad\\q\"", "t.scn:1: unknown escape \"\\\\q\" in a text"},
    {"show named \"\\x4\"", "t.scn:1: \\x in a text needs two hexadecimal digits"},
    {"show named a\"b", "t.scn:1: a \" inside a word; quote the whole text"},
    {"show named \"a\"b", "t.scn:1: a closing \" must end the word"},
    {"show",
     "t.scn:1: usage: show state F | element G I | value G I | keys | sounds | volume NAME | windows | token N | "
     "named NAME | gauges"},
    {"show frob",
     "t.scn:1: unknown query \"frob\"; show state F | element G I | value G I | keys | sounds | volume NAME | "
     "windows | token N | named NAME | gauges"},
    {"show state", "t.scn:1: usage: show state F"},
    {"show keys now", "t.scn:1: usage: show keys"},
    {"show element g", "t.scn:1: usage: show element G I"},
    {"show element g -1", "t.scn:1: an element index must be a whole number from 0 to 4294967295, not -1"},
    {"show token 0", "t.scn:1: a token number must be a whole number from 1 to 4294967295, not 0"},
    {"expect gauges", "t.scn:1: there is no expect gauges; use show gauges"},
    {"expect state x", "t.scn:1: usage: expect state F V [TOL]"},
    {"expect state x 1 2 3", "t.scn:1: usage: expect state F V [TOL]"},
    {"expect state x 1 -1", "t.scn:1: a tolerance must be 0 or more, not -1"},
    {"expect state x 1 nan", "t.scn:1: expected a number, found \"nan\""},
    {"expect state x none", "t.scn:1: expected a number, found \"none\""},
    {"expect element g 1 visible", "t.scn:1: usage: expect element G I shown|hidden"},
    {"expect element g 1", "t.scn:1: usage: expect element G I shown|hidden"},
    {"expect keys 0x103CB", "t.scn:1: expected EVENT:VALUE, found \"0x103CB\""},
    {"expect keys 0x103CB:abc", "t.scn:1: expected a number, found \"abc\""},
    {"expect keys 0x103CB:1:2", "t.scn:1: malformed number \"1:2\""},
    {"expect keys 0x103CB:4294967296",
     "t.scn:1: a key event's value must be a whole number from -2147483648 to 4294967295, not 4294967296"},
    {"expect sounds beep:CLICK", "t.scn:1: expected play:NAME, loop:NAME or stop:NAME, found \"beep:CLICK\""},
    {"expect sounds CLICK", "t.scn:1: expected play:NAME, loop:NAME or stop:NAME, found \"CLICK\""},
    {"expect sounds play:", "t.scn:1: a sound name is missing in \"play:\""},
    {"expect value g 1", "t.scn:1: usage: expect value G I V... [TOL] (or none)"},
    {"expect value g 1 \"a\" 1", "t.scn:1: a string's text comes after its value: expect value G I V \"TEXT\" [TOL]"},
    {"expect value g 1 1 \"a\" \"b\"",
     "t.scn:1: a string's text comes after its value: expect value G I V \"TEXT\" [TOL]"},
    {"expect volume CLICK none 3", "t.scn:1: usage: expect volume NAME V|none [TOL]"},
    {"expect windows 10 main", "t.scn:1: expected a number, found \"main\""},
    {"click g 1", "t.scn:1: usage: click G X Y [left|right|move]"},
    {"click g 1 2 middle", "t.scn:1: unknown mouse event \"middle\"; use left, right or move"},
    {"click g 1.5 2", "t.scn:1: X must be a whole number from -2147483648 to 2147483647, not 1.5"},
    {"click g 1 3000000000", "t.scn:1: Y must be a whole number from -2147483648 to 2147483647, not 3000000000"},
    {"hold g 1 2", "t.scn:1: usage: hold G X Y N"},
    {"hold g 1 2 3 right", "t.scn:1: usage: hold G X Y N"},
    {"open", "t.scn:1: usage: open W..."},
    {"toggle -1", "t.scn:1: a window number must be a whole number from 0 to 4294967295, not -1"},
};

TEST(ScenarioParse, AnOverlongBadWordIsEchoedCut) {
    const std::string word(5000, 'z');
    // The cut is at 60 bytes in each form of message, and the full length follows. In the last
    // case the word is 1.5 and 4991 zeros, 4994 bytes in all; it is a well-formed number, so it
    // fails as a count and is echoed without quotes: 1.5 and 57 zeros make up the 60 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {word, "t.scn:1: unknown command \"" + word.substr(0, 60) + "\"... (5000 bytes)"},
        {"frame " + word, "t.scn:1: expected a number, found \"" + word.substr(0, 60) + "\"... (5000 bytes)"},
        {"frame 1.5" + std::string(4991, '0'),
         "t.scn:1: a frame count must be a whole number from 0 to 100000000, not 1.5" + std::string(57, '0') +
             "... (4994 bytes)"},
    };
    for (const auto& [text, error] : cases) {
        try {
            parse_scenario("t.scn", text);
            // Only the start of the input is printed, to keep a failure readable with words of
            // 5000 bytes.
            ADD_FAILURE() << "accepted: " << text.substr(0, 20);
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), error);
        }
    }
}

TEST(ScenarioParse, BadLinesGiveOneErrorWithFileAndLine) {
    for (const auto& c : kBadLines) {
        try {
            parse_scenario("t.scn", c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FileError& e) {
            // The input is added to the failure output because many rows differ only in small
            // details.
            EXPECT_EQ(std::string(e.what()), c.error) << c.text;
        }
    }
}

// ---- Names checked against the module and the panel ----

std::string resolve_error(FakeHost& f, std::string_view text) {
    // Parsing stays outside the try block, so a mistake in a test's own syntax escapes as an
    // exception and is not taken for the error of a name check.
    auto commands = parse_scenario("t.scn", text);
    try {
        resolve_scenario(commands, f.host);
    } catch (const FileError& e) {
        return e.what();
    }
    // Cannot be confused with a real message here, as those begin with "t.scn:".
    return "(accepted)";
}

// These lines parse, and fail only against the host's module and panel. A plain field counts as an
// array of one element, so index 1 is out of range for it, while an array must be given an index.
// For expect value, the element's kind sets the number of values: a needle takes 1 and a sprite 3,
// and one number beyond that is the tolerance. That is why "1 -1" on a needle is a negative
// tolerance. In the last row three good commands come before the bad one, whose line is still
// reported.
const BadLine kUnknownNames[] = {
    {"click nosuch 1 1", "t.scn:1: unknown gauge \"nosuch\""},
    {"hold fake_unplaced 1 1 1", "t.scn:1: gauge \"fake_unplaced\" is not placed in any window of the panel"},
    {"open 10 99", "t.scn:1: unknown window 99: the panel has no such window"},
    {"expect windows 10 99", "t.scn:1: unknown window 99: the panel has no such window"},
    {"show state fake.nosuch", "t.scn:1: unknown state field \"fake.nosuch\""},
    {"show state fake.arr", "t.scn:1: state field \"fake.arr\" is an array of 4; name one element, as fake.arr[0]"},
    {"expect state fake.arr[4] 1", "t.scn:1: state field \"fake.arr\" has 4 elements; there is no [4]"},
    {"show state fake.switch_pos[1]", "t.scn:1: state field \"fake.switch_pos\" has 1 element; there is no [1]"},
    {"show state fake.arr[x]", "t.scn:1: malformed state field \"fake.arr[x]\""},
    {"show state fake.arr[1", "t.scn:1: malformed state field \"fake.arr[1\""},
    {"show element fake_switch 4", "t.scn:1: gauge \"fake_switch\" has no element 4 (it has 4, from 0)"},
    {"show value nosuch 0", "t.scn:1: unknown gauge \"nosuch\""},
    {"expect value fake_values 1 1 2 3",
     "t.scn:1: element 1 of fake_values is a needle: expect value G I takes 1 value, then an optional tolerance"},
    {"expect value fake_values 4 1",
     "t.scn:1: element 4 of fake_values is a string: expect value G I takes 1 value and its text in double quotes, "
     "then an optional tolerance"},
    {"expect value fake_values 9 1 \"x\" 2",
     "t.scn:1: element 9 of fake_values is a sprite: expect value G I takes 3 values, then an optional tolerance"},
    {"expect value fake_values 0 1",
     "t.scn:1: element 0 of fake_values is a static image, which has no value: expect value G I none"},
    {"expect value fake_values 1 1 -1", "t.scn:1: a tolerance must be 0 or more, not -1"},
    {"show volume NOPE", "t.scn:1: unknown sound \"NOPE\""},
    {"expect sounds play:CLICK stop:NOPE", "t.scn:1: unknown sound \"NOPE\""},
    {"frame\nshow state fake.switch_pos\nclick fake_switch 1 1\nopen 3",
     "t.scn:4: unknown window 3: the panel has no such window"},
};

TEST(ScenarioResolve, UnknownNamesAreErrorsBeforeAnythingRuns) {
    FakeHost f;
    for (const auto& c : kUnknownNames) EXPECT_EQ(resolve_error(f, c.text), c.error) << c.text;
    // Resolving must only look names up; a nonzero count would mean that a gauge had been
    // installed along the way.
    EXPECT_EQ(fake::g.installs, 0u);  // nothing ran
}

TEST(ScenarioResolve, TheInspectionQueriesNeedTheInspectionBuild) {
    // The argument false gives a host whose module lacks the inspection export.
    FakeHost f(false);
    const std::string why =
        "the module has no inspection export (AcpanelxInspect); state fields, sounds and volumes need its inspection "
        "build";
    // State fields, sounds and volumes are refused in both the show and the expect form, and for
    // names that resolve when the export is present, so the missing export is the sole cause.
    for (const char* line : {"show state fake.switch_pos", "expect state fake.seq 1", "show sounds", "expect sounds",
                             "show volume CLICK", "expect volume CLICK none"})
        EXPECT_EQ(resolve_error(f, line), "t.scn:1: " + why) << line;
    // Keys, windows and element values do not depend on the export and must go on working without
    // it.
    EXPECT_EQ(resolve_error(f, "show keys\nshow windows\nshow value fake_values 1"), "(accepted)");
}

TEST(ScenarioResolve, TheToleranceOfAnExpectValueFollowsTheElementKind) {
    FakeHost f;
    // Element 1 takes one value, so the second number of "4 0.5" is a tolerance. Element 7 takes
    // two, so "1.5 -2" has none and only a third number is one. For the string element 4, the
    // number after the text is the tolerance.
    auto c = parse_scenario("t.scn",
                            "expect value fake_values 1 4\n"
                            "expect value fake_values 1 4 0.5\n"
                            "expect value fake_values 7 1.5 -2\n"
                            "expect value fake_values 7 1.5 -2 0.1\n"
                            "expect value fake_values 4 1 \"v=1\" 2\n");
    // Changes the commands in place: the surplus number is moved out of numbers and into
    // tolerance.
    resolve_scenario(c, f.host);
    EXPECT_FALSE(c[0].tolerance);
    EXPECT_EQ(c[1].tolerance, 0.5);
    // The tolerance must also leave the list, or it would be compared as a second value.
    EXPECT_EQ(c[1].numbers, std::vector<double>{4});
    EXPECT_FALSE(c[2].tolerance);
    EXPECT_EQ(c[3].tolerance, 0.1);
    EXPECT_EQ(c[3].numbers, (std::vector<double>{1.5, -2}));
    EXPECT_EQ(c[4].tolerance, 2);
}

// ---- Running ----

struct Outcome {
    // 0 when the whole scenario ran and its expects held, 1 when an expect failed.
    int status;
    std::string out, err;
};

Outcome run(FakeHost& f, std::string_view text) {
    // Follows the order parse, resolve, start, run. The host is started only after the names have
    // been resolved, so an error in the text throws before any command runs. Such an error leaves
    // this helper as an exception and never shows up in status or err.
    auto commands = parse_scenario("t.scn", text);
    resolve_scenario(commands, f.host);
    std::ostringstream out, err;
    f.host.start();
    int status = run_scenario(commands, f.host, out, err);
    return {status, out.str(), err.str()};
}

TEST(ScenarioRun, AFailedExpectStopsTheRunAndSaysWhatWasFound) {
    FakeHost f;
    Outcome r = run(f,
                    "frame\n"
                    "show state fake.switch_updates\n"
                    "expect state fake.switch_updates 2\n"
                    "show windows\n");
    EXPECT_EQ(r.status, 1);
    // The output ends with the first show. The show windows after the failed expect adds nothing,
    // which proves that the run stopped there.
    EXPECT_EQ(r.out, "state fake.switch_updates 1\n");
    // The failure goes to the error stream with the line of the expect, and the found part has the
    // same form as the show output.
    EXPECT_EQ(r.err, "t.scn:3: expected state fake.switch_updates 2, found state fake.switch_updates 1\n");
}

// The expected part repeats the words as typed, while the found part is printed in the host's own
// form: 0x103ca against 0x103CA, or 0xFFFFFFFE against 4294967295. A tolerance is shown as
// "(within T)": 0.1 is 0.1 away from 0.2, more than 0.05, and -2 is 4 away from 2, more than 1.
// Needle element 1 has no value until a frame has run, hence none in one row and 0 in another. NaN
// does not match 0.
const BadLine kFailures[] = {
    {"expect state fake.f64 0.2 0.05", "t.scn:1: expected state fake.f64 0.2 (within 0.05), found state fake.f64 0.1"},
    {"expect state fake.u32 0xFFFFFFFE",
     "t.scn:1: expected state fake.u32 0xFFFFFFFE, found state fake.u32 4294967295"},
    {"expect element fake_switch 3 shown",
     "t.scn:1: expected element fake_switch 3 shown, found element fake_switch 3 hidden"},
    {"expect value fake_values 1 0", "t.scn:1: expected value fake_values 1 0, found value fake_values 1 none"},
    {"frame\nexpect value fake_values 3 0", "t.scn:2: expected value fake_values 3 0, found value fake_values 3 none"},
    {"frame\nexpect value fake_values 1 none",
     "t.scn:2: expected value fake_values 1 none, found value fake_values 1 0"},
    {"frame\nexpect value fake_values 4 1 \"v=2\"",
     "t.scn:2: expected value fake_values 4 1 \"v=2\", found value fake_values 4 1 \"v=1\""},
    {"frame\nexpect value fake_values 7 1.5 2 1",
     "t.scn:2: expected value fake_values 7 1.5 2 (within 1), found value fake_values 7 1.5 -2"},
    {"expect keys 0x103CB:20", "t.scn:1: expected keys 0x103CB:20, found keys"},
    {"click fake_windows 35 5\nexpect keys 0x103ca:99",
     "t.scn:2: expected keys 0x103ca:99, found keys 0x103CA:99 0x1009F:-2720"},
    {"expect sounds play:CLICK", "t.scn:1: expected sounds play:CLICK, found sounds"},
    {"expect volume CLICK -99", "t.scn:1: expected volume CLICK -99, found volume CLICK -100"},
    {"expect volume CLICK none", "t.scn:1: expected volume CLICK none, found volume CLICK -100"},
    {"expect volume SILENT 0", "t.scn:1: expected volume SILENT 0, found volume SILENT none"},
    {"expect windows 20", "t.scn:1: expected windows 20, found windows 10"},
    {"expect windows all", "t.scn:1: expected windows all, found windows 10"},
    {"expect token 40 1", "t.scn:1: expected token 40 1, found token 40 0"},
    {"token 40 nan\nexpect token 40 0", "t.scn:2: expected token 40 0, found token 40 nan"},
    {"expect named fake_out 1", "t.scn:1: expected named fake_out 1, found named fake_out 0"},
};

TEST(ScenarioRun, FailedExpectsNameTheExpectedAndTheFoundLine) {
    for (const auto& c : kFailures) {
        // Each row gets its own host because the rows count on a fresh start: the first query of
        // element 1 needs a host that has not run a frame, and the key and sound rows need empty
        // logs.
        FakeHost f;
        Outcome r = run(f, c.text);
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_EQ(r.err, std::string(c.error) + "\n");
    }
}

TEST(ScenarioRun, ExpectKeysFailsWhenTheLogHeldNotEveryEvent) {
    // The last option, 2, matches the number of events the found line can list. Three frames with
    // token 51 set produce three events, so two are listed and the third is only counted.
    FakeHost f(true, Host::Options{18, nullptr, 2});
    Outcome r = run(f,
                    "token 51 1\n"
                    "frame 3\n"
                    "expect keys 0x103CA:20 0x103CA:20\n");
    EXPECT_EQ(r.status, 1);
    // The two listed events equal the expected ones exactly, and the expect still fails, because
    // an incomplete log cannot prove that nothing else was sent.
    EXPECT_EQ(r.err, "t.scn:3: expected keys 0x103CA:20 0x103CA:20, found keys 0x103CA:20 0x103CA:20 ... and 1 more\n");
}

TEST(ScenarioRun, ExpectsThatHold) {
    FakeHost f;
    // In an expect, nan matches nan, although the two are unequal in C++, and inf matches inf.
    // Element 9 takes three values, so "1 2 0.25" is an exact match without tolerance, while "1 2
    // 0 0.3" accepts 0.25 in place of 0 because it is within 0.3. An expect with an empty list
    // holds when nothing is open or logged, as after close all.
    Outcome r = run(f,
                    "expect windows 10\n"
                    "open 20\n"
                    "expect windows 20 10\n"  // any order
                    "expect windows all\n"
                    "close all\n"
                    "expect windows\n"
                    "open 10\n"
                    "token 40 nan\n"
                    "expect token 40 nan\n"
                    "named fake_in inf\n"
                    "expect named fake_in inf\n"
                    "frame\n"
                    "expect value fake_values 1 nan\n"
                    "expect value fake_values 11 nan\n"
                    "expect value fake_values 9 1 2 0.25\n"
                    "expect value fake_values 9 1 2 0 0.3\n"
                    "expect state fake.f32 0.5\n"
                    "expect state fake.i8 -7\n"
                    "expect state fake.u32 4294967295\n"
                    "expect state fake.arr[3] 13\n"
                    "expect volume CLICK -100\n"
                    "expect volume SILENT none\n"
                    "expect keys\n"
                    "expect sounds\n");
    // Checked before the status so that a failure first shows the line of the scenario that did
    // not hold.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    // Expects that hold print nothing; only show commands write to the output.
    EXPECT_EQ(r.out, "");
}

}  // namespace
