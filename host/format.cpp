#include "host/format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace acpx::host {

std::string format_double(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // to_chars with a precision is printf's "%.*g" in the "C" locale, and is the library's
    // own code on every platform, so Windows builds print the same exponent digits.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}

std::string format_int(std::int64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string format_uint(std::uint64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string format_hex(std::uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    char buf[8];
    int n = 0;
    do {
        buf[n++] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    std::string out = "0x";
    while (n > 0) out += buf[--n];
    return out;
}

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_decimal_char(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        if (text.empty()) return std::nullopt;
        std::uint64_t acc = 0;
        for (char c : text) {
            int d = hex_digit(c);
            if (d < 0 || acc > (UINT64_MAX >> 4)) return std::nullopt;
            acc = (acc << 4) | static_cast<std::uint64_t>(d);
        }
        value = static_cast<double>(acc);
    } else {
        // Only the characters of a decimal number, so that from_chars's "inf" and "nan"
        // never get through; a second sign must follow an exponent letter.
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (!is_decimal_char(c)) return std::nullopt;
            if ((c == '+' || c == '-') && (i == 0 || (text[i - 1] != 'e' && text[i - 1] != 'E'))) return std::nullopt;
        }
        const char* end = text.data() + text.size();
        auto r = std::from_chars(text.data(), end, value, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> whole_number(double value, std::int64_t lo, std::int64_t hi) {
    // Inside [-2^63, 2^63) the conversion below is defined; NaN fails the test too.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return std::nullopt;
    if (value != std::floor(value)) return std::nullopt;
    auto i = static_cast<std::int64_t>(value);
    if (i < lo || i > hi) return std::nullopt;
    return i;
}

std::string quote(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    out += "\\x";
                    out += digits[u >> 4];
                    out += digits[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

namespace {

// The bytes of `text` that an echo keeps, and what it says of the rest.
std::pair<std::string_view, std::string> echo_parts(std::string_view text) {
    if (text.size() <= kEchoBytes) return {text, ""};
    std::size_t n = kEchoBytes;
    // Not inside a UTF-8 sequence: back to the byte that starts it.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return {text.substr(0, n), "... (" + format_uint(text.size()) + " bytes)"};
}

}  // namespace

std::string quote_cut(std::string_view text) {
    auto [kept, rest] = echo_parts(text);
    return quote(kept) + rest;
}

std::string cut(std::string_view text) {
    auto [kept, rest] = echo_parts(text);
    return std::string(kept) + rest;
}

}  // namespace acpx::host
