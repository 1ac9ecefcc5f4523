// Text forms of numbers and strings as panelhost reads and prints them.
//
// Everything here is independent of the C runtime's locale and gives the same bytes on
// every platform: doubles print like printf's "%.9g" in the "C" locale (with "nan",
// "inf" and "-inf" spelled out), integers in decimal, texts quoted with backslash
// escapes that the scenario reader undoes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace acpx::host {

// "%.9g" of `value`: 0.1 -> "0.1", 1e20 -> "1e+20", NaN -> "nan".
std::string format_double(double value);
std::string format_int(std::int64_t value);
std::string format_uint(std::uint64_t value);
// "0x" and upper-case hexadecimal digits: 0x103CA.
std::string format_hex(std::uint32_t value);

// A decimal ("-12.5", "1e-3") or hexadecimal ("0x103CA", "-0x10") number. Nothing else:
// no blanks, no "nan" or "inf", no trailing characters. Empty when malformed or out of the
// range of a double.
std::optional<double> parse_number(std::string_view text);

// `value` as an integer in [lo, hi] when it is a whole number there.
std::optional<std::int64_t> whole_number(double value, std::int64_t lo, std::int64_t hi);

// Double quotes around `text`, with \" \\ \n \r \t and \xHH for the other control bytes.
std::string quote(std::string_view text);

// What an error message echoes of its input: `text` quoted, or as it stands, cut after
// kEchoBytes bytes (at a character's start) and followed by "... (N bytes)", so that an
// overlong word, line or file name reads as a message and not as the input itself.
constexpr std::size_t kEchoBytes = 60;
std::string quote_cut(std::string_view text);
std::string cut(std::string_view text);

}  // namespace acpx::host
