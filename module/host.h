// The host adapter: every call the gauges make to the simulator goes through here.
// Token reads refresh the module's record first; conversions of host doubles to integers
// are defined for every double (NaN, infinities and values beyond the target range), so no
// host value can cause undefined behaviour.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "module/gauges.h"
#include "module/timers.h"

namespace acpx {

// ---- Conversions of host values ---------------------------------------------------

// Truncates towards zero and saturates at the target type's ends; NaN gives 0.
template <class Int>
constexpr Int to_int(double value) {
    if (!(value == value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // The first double at or above max + 1, compared before converting.
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// A double narrowed to a float for every double: beyond the float's range it becomes the
// infinity of its sign (the conversion itself is undefined there); NaN stays NaN.
constexpr float to_float(double value) {
    constexpr double top = static_cast<double>(std::numeric_limits<float>::max());
    if (value > top) return std::numeric_limits<float>::infinity();
    if (value < -top) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The host's "true": a double whose bit pattern is exactly that of 1.0.
inline bool is_exactly_one(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits == 0x3FF0000000000000ull;
}

// ---- Token variables --------------------------------------------------------------

// The module's record of token variable N; one per token variable, module-wide.
template <std::uint32_t N>
inline MODULE_VAR token_var{N, {0.0}, nullptr};

// Current value of a token variable, as a double.
double read_token(MODULE_VAR& var);
// Current value of a BCD token variable, as the host stores it.
std::uint32_t read_token_bcd(MODULE_VAR& var);

template <std::uint32_t N>
double token() {
    return read_token(token_var<N>);
}

template <std::uint32_t N>
std::uint32_t token_bcd() {
    static_assert(token_is_bcd(N));
    return read_token_bcd(token_var<N>);
}

// 1 when the token variable's value, taken as an integer, has any bit of the mask set.
int token_bit_test(MODULE_VAR& var, std::uint32_t mask);

// ---- Time bases -------------------------------------------------------------------

// The host's tick counter (token variable 1, 18 ticks a second).
std::uint32_t current_tick();
// A delay on the tick counter from now: the tick it ends at, and whether the counter has
// passed it (module/timers.h).
std::uint32_t tick_after(std::uint32_t delay);
bool tick_passed(std::uint32_t target);
// Host time in whole seconds (token variable 604, truncated).
std::int64_t host_seconds();

// ---- Commands to the host ---------------------------------------------------------

void send_key_event(std::uint32_t event, std::uint32_t value = 0);
void toggle_panel_window(std::uint32_t window);

// ---- Named variables and calculator expressions ------------------------------------

// A named variable shared with other aircraft components; registered on first use.
class NamedVariable {
public:
    explicit constexpr NamedVariable(const char* name) : name_(name) {}
    double get();
    void set(double value);

private:
    std::int32_t id();
    const char* name_;
    std::int32_t id_ = -1;
};

// The value of a calculator expression; 0 when the host has none.
double calculate(const char* expression);

}  // namespace acpx
