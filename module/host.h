// The host adapter: every call the gauges make to the simulator goes through here.
// Token reads refresh the module's record first; conversions of host doubles to integers
// are defined for every double (NaN, infinities and values beyond the target range), so no
// host value can cause undefined behaviour.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "module/gauges.h"
#include "module/module.h"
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

// Asks the host for a token variable's current value, written into its record.
inline void look_up(MODULE_VAR& var) {
    if (PANELS* p = ImportTable.panels.services; p && p->lookup_var) p->lookup_var(&var);
}
// Current value of a token variable, as a double.
inline double read_token(MODULE_VAR& var) {
    look_up(var);
    return var.var_value.n;
}
// Current value of a BCD token variable, as the host stores it.
inline std::uint32_t read_token_bcd(MODULE_VAR& var) {
    look_up(var);
    return var.var_value.d;
}

// ---- Readings shared within a frame ------------------------------------------------
//
// The host changes its values between frames (its clock, a user's or a script's settings)
// and, within a frame, only in answer to what the module sends it. So a token read in a
// gauge's pre-update is asked of the host once and shared by the pre-updates after it,
// until the frame ends or the module sends the host a key event or a window command. (A
// named variable the module sets is no token: the tokens keep their values.) Reads
// anywhere else (mouse areas, element callbacks, creation) always ask the host.
//
// The host announces no frame; the module sees one begin when the gauges' pre-updates
// come round again (a gauge created no later than the last one to update), and, where the
// gauges run with a gap or have been seen to start a run of open windows, when the host's
// clock (token 604) has moved. One change of windows looks like no change at all: a frame
// with windows A and B, one with A alone, then one with B alone, where B's gauges were
// created straight after A's and have never been seen to start a run; B's pre-updates in
// that frame take A's readings of the frame before.

// A gauge's place in the frames, kept by its pre-update callback (module/gauge.h).
struct GaugeRun {
    const GAUGEHDR* gauge = nullptr;    // the gauge whose callback keeps this record
    std::uint64_t order = 0;            // creation order, from 1; 0 until created
    const GaugeRun* follows = nullptr;  // the record created before it, while nothing says it starts a run
    GaugeRun* next = nullptr;           // the record created after it
    bool shared = false;                // two gauges with one callback: every update may begin a frame
};

struct FrameReadings {
    std::uint32_t epoch = 1;         // readings taken in this epoch are current
    std::uint32_t shared_epoch = 0;  // the epoch during a pre-update, 0 elsewhere: only pre-updates share
    double clock = 0.0;              // token 604 when the frame began
    const GaugeRun* last = nullptr;  // the last gauge to update; none after a creation
    GaugeRun* last_created = nullptr;
};
inline FrameReadings g_frame;

// The epoch of a token never read.
constexpr std::uint32_t kNeverRead = 0xFFFFFFFF;

// The host's values may have changed: every reading is taken again.
inline void readings_changed() {
    if (++g_frame.epoch == kNeverRead) g_frame.epoch = 1;
    if (g_frame.shared_epoch != 0) g_frame.shared_epoch = g_frame.epoch;  // within a pre-update
}

// Called by a gauge's callback on its creation and around each of its pre-updates.
void gauge_created(GaugeRun& run, const GAUGEHDR* gauge);
void begin_pre_update_after_gap(GaugeRun& run, const GAUGEHDR* gauge);
inline void begin_pre_update(GaugeRun& run, const GAUGEHDR* gauge) {
    // Most pre-updates follow the gauge created before them, within the frame.
    if (run.follows != g_frame.last) begin_pre_update_after_gap(run, gauge);
    g_frame.last = &run;
    g_frame.shared_epoch = g_frame.epoch;
}
inline void end_pre_update() { g_frame.shared_epoch = 0; }

// The epoch a token's reading was taken in, one per token variable.
template <std::uint32_t N>
inline std::uint32_t token_epoch = kNeverRead;

// Whether token N's record holds this frame's value; if not, the caller reads it now.
template <std::uint32_t N>
bool token_current() {
    if (token_epoch<N> == g_frame.shared_epoch) return true;
    token_epoch<N> = g_frame.epoch;
    return false;
}

template <std::uint32_t N>
double token() {
    static_assert(!token_is_bcd(N), "a BCD token is read with token_bcd");
    return token_current<N>() ? token_var<N>.var_value.n : read_token(token_var<N>);
}

template <std::uint32_t N>
std::uint32_t token_bcd() {
    static_assert(token_is_bcd(N));
    return token_current<N>() ? token_var<N>.var_value.d : read_token_bcd(token_var<N>);
}

// 1 when a host value, taken as an integer, has any bit of the mask set.
constexpr int bit_test(double value, std::uint32_t mask) {
    return (static_cast<std::uint32_t>(to_int<std::int32_t>(value)) & mask) != 0 ? 1 : 0;
}
// The same for token variable N's current value.
template <std::uint32_t N>
int token_bit_test(std::uint32_t mask) {
    return bit_test(token<N>(), mask);
}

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
