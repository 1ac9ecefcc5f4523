// The panel configuration reader: the simulator's own format as real files have it, and
// one exact error line, with file and line, for each way a file can be wrong.
#include "host/panel_config.h"

#include <gtest/gtest.h>

#include "host/error.h"

using namespace acpx::host;

namespace {

// Stands in for the module's gauge list, so that the reader can be tested with no module loaded.
// The callback compares whole names: "tarvek elec_ac_sw_k1" is known, while a bare "elec_ac_sw_k1"
// is not, and a row of kBad relies on that difference. The other options keep their defaults.
PanelReadOptions known_gauges() {
    PanelReadOptions o;
    o.has_gauge = [](std::string_view name) {
        return name == "tarvek elec_ac_sw_k1" || name == "testgauge2k" || name == "tarvek toggle_pan_start";
    };
    return o;
}

// Fixes the file name at "panel.cfg", which is why the expected errors and warnings of the tests
// that use it start with that name.
PanelConfig read(std::string_view text) { return parse_panel_config("panel.cfg", text, known_gauges()); }

TEST(PanelConfig, ReadsWindowsAndGaugesInFileOrder) {
    auto cfg = read(
        "// acpanelx panel\n"
        "[Window Titles]\n"
        "Window00=Main panel\n"
        "Window01=Electrical panel\n"
        "\n"
        "[fltsim]\n"
        "ident=5\n"
        "[Window01]\n"
        "ident=10080\n"
        "gauge00=acpanelx!tarvek elec_ac_sw_k1, 20, -20, 121\n"
        "[Window00]\n"
        "ident=0x2710\n"
        "visible=1\n"
        "size_mm=1024,768\n"
        "gauge01=acpanelx!testgauge2k,0,0\n"
        "gauge00=acpanelx!tarvek toggle_pan_start, 40, 690, 70, 30\n");
    // Four sections are read but two windows come out: [Window Titles] only supplies titles, and
    // [fltsim] is passed over even though it has an ident. The windows follow the order of their
    // sections, so [Window01] is at index 0.
    ASSERT_EQ(cfg.windows.size(), 2u);
    const PanelWindow& elec = cfg.windows[0];
    EXPECT_EQ(elec.section, "Window01");
    // The title is looked up by section name among the keys of [Window Titles], not taken from the
    // window's own section.
    EXPECT_EQ(elec.title, "Electrical panel");
    EXPECT_EQ(elec.ident, 10080u);
    // A window with no visible key counts as hidden.
    EXPECT_FALSE(elec.visible);
    ASSERT_EQ(elec.gauges.size(), 1u);
    EXPECT_EQ(elec.gauges[0].name, "tarvek elec_ac_sw_k1");
    EXPECT_EQ(elec.gauges[0].x, 20);
    // Positions may be negative, unlike width and height, which must be positive when given.
    EXPECT_EQ(elec.gauges[0].y, -20);
    EXPECT_EQ(elec.gauges[0].width, 121);
    // Width and height are optional one after the other: three numbers after the name give x, y
    // and width, and leave the height empty.
    EXPECT_FALSE(elec.gauges[0].height);
    EXPECT_EQ(elec.gauges[0].line, 10);
    const PanelWindow& main = cfg.windows[1];
    EXPECT_EQ(main.title, "Main panel");
    // Window numbers may be hexadecimal: 0x2710 is 10000.
    EXPECT_EQ(main.ident, 10000u);
    EXPECT_TRUE(main.visible);
    ASSERT_EQ(main.gauges.size(), 2u);
    EXPECT_EQ(main.gauges[0].name, "testgauge2k");  // the order of the lines, not of the keys
    EXPECT_FALSE(main.gauges[0].width);
    EXPECT_EQ(main.gauges[1].height, 30);
    EXPECT_EQ(main.size, (std::pair{1024, 768}));
    EXPECT_FALSE(elec.size);
    EXPECT_TRUE(cfg.warnings.empty());
}

TEST(PanelConfig, ToleratesWhatSimulatorFilesContain) {
    // One text gathers the oddities to be accepted: a UTF-8 byte-order mark, CRLF line ends, ; and
    // // comments, text before the first section, section, key and module names in another letter
    // case, spaces around = and the commas, and an unknown key.
    auto cfg = read(
        "\xEF\xBB\xBF; written by a panel editor\r\n"
        "stray text outside a window is ignored\r\n"
        "[WINDOW00]\r\n"
        "  IDENT = 10000   // the main panel\r\n"
        "Visible=1\r\n"
        "Gauge00=ACPANELX!testgauge2k , 1 , 2 // read-out\r\n"
        "window_size_ratio=1.000\r\n");
    ASSERT_EQ(cfg.windows.size(), 1u);
    EXPECT_EQ(cfg.windows[0].ident, 10000u);
    EXPECT_TRUE(cfg.windows[0].visible);
    ASSERT_EQ(cfg.windows[0].gauges.size(), 1u);
    EXPECT_EQ(cfg.windows[0].gauges[0].name, "testgauge2k");
    // Were the trailing // comment or the spaces left in the value, "2 // read-out" would fail as
    // a whole number.
    EXPECT_EQ(cfg.windows[0].gauges[0].y, 2);
}

TEST(PanelConfig, GaugesOfOtherFilesAreSkippedWithOneWarningEach) {
    auto cfg = read(
        "[Window00]\n"
        "ident=1\n"
        "gauge00=othermodule!dial, 0, 0\n"
        "gauge01=acpanelx!testgauge2k, 0, 0\n"
        "gauge02=other!whatever it is\n");
    ASSERT_EQ(cfg.windows[0].gauges.size(), 1u);
    EXPECT_EQ(cfg.warnings, (std::vector<std::string>{
                                "panel.cfg:3: warning: skipping a gauge of \"othermodule\", which is not this module",
                                "panel.cfg:5: warning: skipping a gauge of \"other\", which is not this module"}));
}

TEST(PanelConfig, ModuleFileNamesAreConfigurable) {
    // No has_gauge callback is set here, and the name "anything" is accepted: without a callback,
    // gauge names go unchecked.
    PanelReadOptions o;
    o.module_files = {"acpanelx", "fake_module"};
    // Module names match without regard to letter case: "Fake_Module" is found as "fake_module".
    auto cfg = parse_panel_config("p.cfg", "[Window00]\nident=1\ngauge00=Fake_Module!anything, 0, 0\n", o);
    ASSERT_EQ(cfg.windows[0].gauges.size(), 1u);
    EXPECT_EQ(cfg.windows[0].gauges[0].name, "anything");
}

// A whole file's text and the whole message it must give. A plain C string ends at its first NUL,
// so texts that hold NUL bytes need NoWindowCase instead.
struct BadCase {
    const char* text;
    const char* error;
};

// Most rows break one rule and expect the line of the offending key. A missing ident has no such
// line, so it is reported at the section header. The numeric rows sit just past a limit or well
// beyond it: 4294967296 is one more than 32 unsigned bits hold, and 3000000000 is above the signed
// maximum of 2147483647. A gauge may be placed once in the whole file, not once per window.
// Control bytes are echoed as escapes, so byte 1 shows as \x01.
const BadCase kBad[] = {
    {"[Window00\nident=1\n", "panel.cfg:1: malformed section header \"[Window00\""},
    {"[Window00]\nvisible=1\n", "panel.cfg:1: [Window00] has no ident (window number)"},
    {"[Window00]\nident=MAIN_PANEL\n", "panel.cfg:2: ident must be a window number, found \"MAIN_PANEL\""},
    {"[Window00]\nident=-1\n", "panel.cfg:2: ident must be a window number, found \"-1\""},
    {"[Window00]\nident=4294967296\n", "panel.cfg:2: ident must be a window number, found \"4294967296\""},
    {"[Window00]\nident=\n", "panel.cfg:2: ident must be a window number, found \"\""},
    {"[Window00]\nident=1\nident=2\n", "panel.cfg:3: ident given twice in [Window00] (first at line 2)"},
    {"[Window00]\nident=1\nvisible=yes\n", "panel.cfg:3: visible must be 0 or 1, found \"yes\""},
    {"[Window00]\nident=1\n[Window01]\nident=1\n", "panel.cfg:4: window number 1 is already used by [Window00]"},
    {"[Window00]\nident=1\n[window00]\nident=2\n", "panel.cfg:3: section [window00] appears twice (first at line 1)"},
    {"[Window00]\nident=1\ngauge00 acpanelx!testgauge2k, 0, 0\n",
     "panel.cfg:3: expected key=value, found \"gauge00 acpanelx!testgauge2k, 0, 0\""},
    {"[Window00]\nident=1\ngauge00=testgauge2k, 0, 0\n",
     "panel.cfg:3: expected file!gauge name, x, y[, width[, height]], found \"testgauge2k, 0, 0\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0\n",
     "panel.cfg:3: expected file!gauge name, x, y[, width[, height]], found \"acpanelx!testgauge2k, 0\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 0, 1, 2, 3\n",
     "panel.cfg:3: expected file!gauge name, x, y[, width[, height]], found \"acpanelx!testgauge2k, 0, 0, 1, 2, 3\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!, 0, 0\n",
     "panel.cfg:3: expected file!gauge name, x, y[, width[, height]], found \"acpanelx!, 0, 0\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, ten, 0\n",
     "panel.cfg:3: x must be a whole number, found \"ten\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 1.5\n",
     "panel.cfg:3: y must be a whole number, found \"1.5\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 3000000000\n",
     "panel.cfg:3: y must be a whole number, found \"3000000000\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 0, 0\n",
     "panel.cfg:3: width must be a positive whole number, found \"0\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 0, 10, \n",
     "panel.cfg:3: height must be a positive whole number, found \"\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!tarvek no_such_gauge, 0, 0\n",
     "panel.cfg:3: the module has no gauge \"tarvek no_such_gauge\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!elec_ac_sw_k1, 0, 0\n",
     "panel.cfg:3: the module has no gauge \"elec_ac_sw_k1\""},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 0\ngauge00=acpanelx!tarvek elec_ac_sw_k1, 0, 0\n",
     "panel.cfg:4: gauge00 given twice in [Window00] (first at line 3)"},
    {"[Window00]\nident=1\ngauge00=acpanelx!testgauge2k, 0, 0\n[Window01]\nident=2\n"
     "gauge00=acpanelx!testgauge2k, 5, 5\n",
     "panel.cfg:6: gauge \"testgauge2k\" is already placed at line 3"},
    {"[Window00]\r\nident=1\r\ngauge00=acpanelx!testgauge2k, 0, 0\r\ngauge01=acpanelx!testgauge2k, 0, 0\r\n",
     "panel.cfg:4: gauge \"testgauge2k\" is already placed at line 3"},
    {"[Window00]\nident=1\nsize_mm=1024\n",
     "panel.cfg:3: size_mm must be a width and a height, positive whole numbers, found \"1024\""},
    {"[Window00]\nident=1\nsize_mm=0,768\n",
     "panel.cfg:3: size_mm must be a width and a height, positive whole numbers, found \"0,768\""},
    {"[Window00]\nident=1\nsize_mm=1024,768\nsize_mm=800,600\n",
     "panel.cfg:4: size_mm given twice in [Window00] (first at line 3)"},
    {"[Window00]\nident=1\ngauge00=acpanelx!tarvek bad\x01name, 0, 0\n",
     "panel.cfg:3: the module has no gauge \"tarvek bad\\x01name\""},
};

// The file's bytes as a little- or big-endian UTF-16 text with its byte-order mark.
std::string utf16(std::string_view text, bool little_endian) {
    // The mark's byte order must agree with that of the units below: FF FE announces
    // little-endian, FE FF big-endian.
    std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    // Each input byte becomes one 16-bit unit with a zero high byte, which is correct for ASCII
    // input only. "[" becomes 5B 00 in little-endian and 00 5B in big-endian order.
    for (char c : text) {
        out += little_endian ? c : '\0';
        out += little_endian ? '\0' : c;
    }
    return out;
}

// Must stay above kNoWindow, whose initializer passes it to utf16: objects at namespace scope in
// one source file are initialized in the order of their definitions.
const std::string kPanel = "[Window00]\r\nident=1\r\ngauge00=acpanelx!testgauge2k, 0, 0\r\n";

// The text is a std::string because its length must survive embedded NUL bytes, as in the UTF-16
// and ELF rows.
struct NoWindowCase {
    std::string text;
    const char* error;
};

const NoWindowCase kNoWindow[] = {
    {"", "panel.cfg:1: the file holds no window ([WindowNN] section)"},
    {"\n\n// nothing\n[Window Titles]\nWindow00=Main panel\n",
     "panel.cfg:1: the file holds no window ([WindowNN] section)"},
    {utf16(kPanel, true), "panel.cfg:1: the file holds no window: it is UTF-16 text; save it as ANSI or UTF-8"},
    {utf16(kPanel, false), "panel.cfg:1: the file holds no window: it is UTF-16 text; save it as ANSI or UTF-8"},
    {std::string("\x7F"
                 "ELF\x01\x01\x01\0\0\0",
                 10) +
         "[Window",
     "panel.cfg:1: the file holds no window: it is not text (it holds NUL bytes)"},
};

TEST(PanelConfig, AFileWithNoWindowIsAnErrorThatSaysWhy) {
    for (const auto& c : kNoWindow) {
        try {
            read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // The same panel as plain bytes is accepted, so the two UTF-16 rows fail through their
    // encoding and not their content.
    EXPECT_EQ(read(kPanel).windows.size(), 1u);
}

TEST(PanelConfig, AnOverlongLineIsEchoedCut) {
    // The closing bracket is left out to make the header malformed. With the opening bracket it is
    // 5001 bytes long, the size the message must report; the echo keeps the first 60, the bracket
    // and 59 letters.
    const std::string header = "[" + std::string(5000, 'W');
    try {
        read(header + "\n");
        ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "panel.cfg:1: malformed section header \"" + header.substr(0, 60) + "\"... (5001 bytes)");
    }
}

TEST(PanelConfig, BadFilesGiveOneErrorWithFileAndLine) {
    for (const auto& c : kBad) {
        try {
            read(c.text);
            // Reached only if the reader returns normally; without it, a bad file that was
            // accepted would pass the test unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
            // The file name is also held by itself, apart from the line number and the message.
            EXPECT_EQ(e.file(), "panel.cfg");
        }
    }
}

}  // namespace
