// Number and text forms: what panelhost prints must be the bytes printf("%.9g") gives in
// the "C" locale, on every platform, and what it reads must be exactly decimal or 0x
// hexadecimal numbers.
#include "host/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace acpx::host;

namespace {

// One row pairs a value with the exact text format_double must return. The text is also the
// failure message, because the printed double alone would not show which row failed. Two tests
// walk the same table, so a new row has to suit both.
struct DoubleCase {
    double value;
    const char* text;
};

// Nine significant digits decide these texts. 123456789 has nine and stays plain, while 1234567890
// needs exponent 9 and changes form. 4294967295 has ten digits, rounds to 4.29496730e+09 and then
// loses its trailing zero. On the small side 0.0001 stays plain and 0.00001 does not.
const DoubleCase kDoubles[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-12.5, "-12.5"},
    {0.1, "0.1"},
    {1.0 / 3.0, "0.333333333"},
    {2.0 / 3.0, "0.666666667"},
    {123456789.0, "123456789"},
    {1234567890.0, "1.23456789e+09"},
    {1e20, "1e+20"},
    {1e-5, "1e-05"},
    {0.0001, "0.0001"},
    {1.5e-300, "1.5e-300"},
    {1e300, "1e+300"},
    {4294967295.0, "4.2949673e+09"},
    {1800.0, "1800"},
    {99.99999999, "100"},
    {std::numeric_limits<double>::denorm_min(), "4.94065646e-324"},
    {std::numeric_limits<double>::max(), "1.79769313e+308"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "nan"},
};

// Negative zero keeps its sign, but both NaN rows must give the same unsigned "nan".
TEST(Format, DoublesPrintAsPercentNineG) {
    for (const auto& c : kDoubles) EXPECT_EQ(format_double(c.value), c.text) << c.text;
}

TEST(Format, FiniteDoublesMatchTheCLibraryInTheCLocale) {
    char buf[64];
    for (const auto& c : kDoubles) {
        // C libraries spell infinities and NaNs differently, for instance "-nan", so only finite
        // rows can be compared with snprintf.
        if (!std::isfinite(c.value)) continue;
        std::snprintf(buf, sizeof buf, "%.9g", c.value);
        EXPECT_EQ(format_double(c.value), buf);
    }
}

// The checks use EXPECT, not ASSERT, so a failure still reaches the line that restores the locale
// for later tests in the process.
TEST(Format, DoublesIgnoreTheLocale) {
    // A locale with a decimal comma, where the machine has one.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string the pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    bool changed = false;
    // The first name the machine accepts wins. With only "C.UTF-8" present the decimal sign is
    // still a point, so the test then passes without having met a comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            changed = true;
            break;
        }
    EXPECT_EQ(format_double(-12.5), "-12.5");
    EXPECT_EQ(parse_number("-12.5"), -12.5);
    if (changed) std::setlocale(LC_NUMERIC, saved.c_str());
}

// INT64_MIN is the edge case, as its magnitude does not fit in a signed 64-bit integer.
// Hexadecimal has upper-case digits and no padding, so zero is just "0x0".
TEST(Format, Integers) {
    EXPECT_EQ(format_int(0), "0");
    EXPECT_EQ(format_int(-2720), "-2720");
    EXPECT_EQ(format_int(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(format_uint(4294967295u), "4294967295");
    EXPECT_EQ(format_hex(0x103CB), "0x103CB");
    EXPECT_EQ(format_hex(0), "0x0");
    EXPECT_EQ(format_hex(0xFFFFFFFF), "0xFFFFFFFF");
}

// An empty value means the text must be refused as a whole, not read up to its first bad
// character.
struct NumberCase {
    const char* text;
    std::optional<double> value;
};

// 0x103CA is 65536 + 768 + 192 + 10 = 66506. Sixteen F digits are accepted and round to 2^64 as a
// double, but the 17-digit form is refused because it no longer fits 64 bits. Spaces, a decimal
// comma, words for infinity and a decimal overflow such as 1e400 are refused too.
const NumberCase kNumbers[] = {
    {"0", 0.0},
    {"42", 42.0},
    {"-12.5", -12.5},
    {"+3", 3.0},
    {".5", 0.5},
    {"1.", 1.0},
    {"1e-6", 1e-6},
    {"2.5E+3", 2500.0},
    {"0x103CA", 66506.0},
    {"0x103ca", 66506.0},
    {"0X10", 16.0},
    {"-0x10", -16.0},
    {"0xFFFFFFFFFFFFFFFF", 18446744073709551615.0},
    {"1e308", 1e308},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {".", std::nullopt},
    {"0x", std::nullopt},
    {"-0x", std::nullopt},
    {"0x1G", std::nullopt},
    {"0x10000000000000000", std::nullopt},
    {"12abc", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"1-2", std::nullopt},
    {"e5", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"1,5", std::nullopt},
    {"inf", std::nullopt},
    {"-inf", std::nullopt},
    {"nan", std::nullopt},
    {"infinity", std::nullopt},
    {"1e400", std::nullopt},
    {"0b101", std::nullopt},
};

TEST(Format, NumbersAreDecimalOrHexadecimal) {
    for (const auto& c : kNumbers) {
        auto v = parse_number(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        // EXPECT carries on after a mismatch, so both sides are checked before either is
        // dereferenced.
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
}

TEST(Format, WholeNumbersStayInTheirRange) {
    EXPECT_EQ(whole_number(3, 0, 10), 3);
    EXPECT_EQ(whole_number(-3, -5, 10), -3);
    EXPECT_EQ(whole_number(4294967295.0, 0, UINT32_MAX), 4294967295);
    EXPECT_FALSE(whole_number(4294967296.0, 0, UINT32_MAX));
    EXPECT_FALSE(whole_number(1.5, 0, 10));
    EXPECT_FALSE(whole_number(-1, 0, 10));
    EXPECT_FALSE(whole_number(std::nan(""), 0, 10));
    EXPECT_FALSE(whole_number(INFINITY, INT64_MIN, INT64_MAX));
    // This is 2^63, one past INT64_MAX. Converting INT64_MAX to double also rounds to 2^63, so a
    // plain "not greater than" test in doubles would let it through. The lower bound, -2^63, is
    // exact and must be accepted.
    EXPECT_FALSE(whole_number(9223372036854775808.0, INT64_MIN, INT64_MAX));
    EXPECT_EQ(whole_number(-9223372036854775808.0, INT64_MIN, INT64_MAX), INT64_MIN);
}

TEST(Format, QuotedTextEscapesWhatWouldBreakALine) {
    EXPECT_EQ(quote("1800.000000"), "\"1800.000000\"");
    EXPECT_EQ(quote(""), "\"\"");
    EXPECT_EQ(quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(quote("x\ny\tz\r"), "\"x\\ny\\tz\\r\"");
    EXPECT_EQ(quote(std::string("\x01\x7F", 2)), "\"\\x01\\x7F\"");
    // Built from a count and a character, since a string made from the literal "\0" would end at
    // once and be empty.
    EXPECT_EQ(quote(std::string(1, '\0')), "\"\\x00\"");
    EXPECT_EQ(quote("\xC3\xA9"), "\"\xC3\xA9\"");  // other bytes as they are
}

// The limit is 60 bytes: 60 pass unchanged, 61 are cut. The number in brackets is the length of
// the whole input in bytes, not of what was left out or of the escaped text.
TEST(Format, EchoesOfInputAreCutToALine) {
    const std::string sixty(60, 'x');
    EXPECT_EQ(quote_cut(sixty), quote(sixty));
    EXPECT_EQ(cut(sixty), sixty);
    EXPECT_EQ(quote_cut(sixty + "y"), quote(sixty) + "... (61 bytes)");
    EXPECT_EQ(cut(std::string(100000, '7')), std::string(60, '7') + "... (100000 bytes)");
    // Not inside a character: "a" and 29 of the 40 two-byte "é", then the rest counted.
    std::string accents = "a";
    // The text is 1 + 40 * 2 = 81 bytes. Byte 60 is the first half of the thirtieth "é", so the
    // cut falls back to 59.
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(cut(accents), accents.substr(0, 59) + "... (81 bytes)");
    // Control bytes are escaped after the cut, four characters each at most.
    EXPECT_EQ(quote_cut(std::string(70, '\x01')), quote(std::string(60, '\x01')) + "... (70 bytes)");
}

}  // namespace
