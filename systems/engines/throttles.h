// The throttles and the HP and LP cocks as plain functions of the records they use: the
// lever drawn from the host's throttle, the cut-off gate, and the mixture driven lean
// while a cock is closed and rich when both are open. The quadrant gauges call them and
// send the key events they ask for; tests call them directly.
#pragma once

#include <array>
#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// The host's throttle and mixture events of one engine, all sent with value 0.
struct ThrottleEvents {
    std::uint32_t increase, decrease, cut, rich, lean;
};
constexpr Pair<ThrottleEvents> kThrottleEvents =
    pair(ThrottleEvents{.increase = 0x101AC, .decrease = 0x101AE, .cut = 0x101AF, .rich = 0x101BF, .lean = 0x101C3},
         ThrottleEvents{.increase = 0x101B1, .decrease = 0x101B3, .cut = 0x101B4, .rich = 0x101C4, .lean = 0x101C8});

constexpr std::uint32_t kLeverIdle = 100;
constexpr std::uint32_t kLeverCutOff = 110;  // in the cut-off gate, HP cock closed
constexpr double kRichMixture = 0.5;         // the host's mixture counts as fuel on from here
constexpr double kThrottleAtIdle = 0.02;     // at or below it the HP cock may close

// What a quadrant reads of the host in one update, for its engine and the other engine.
struct QuadrantReadings {
    double throttle = 0;        // 0 idle to 1 full, negative in reverse
    double mixture = 0;         // 0 lean (cut-off) to 1 rich
    double other_throttle = 0;  // the other engine's throttle
};

// The mixture events one update asks for, in this order: rich, then lean.
struct MixtureCommands {
    std::uint8_t rich = 0;
    std::uint8_t lean = 0;
    bool operator==(const MixtureCommands&) const = default;
};

// Where the lever is drawn for a throttle: 0 full forward to 100 idle; a reverse throttle
// stays at idle, and so does a throttle that is not a number. Everywhere else a throttle
// that is not a number counts as 0.0, idle: it closes the HP cock at the first pull and
// the throttle position display reads it as 000.
std::uint32_t lever_from_throttle(double throttle);

// One update of the engine's quadrant: cocks to mixture, and the lever.
MixtureCommands update_quadrant(Eng& e, const Warn& warn, Side engine, const QuadrantReadings& host);

// The HP cock lever pulled into the cut-off gate, with the throttle read at the click:
// from above idle the first pull only brings the throttle to idle (true: send the
// throttle cut) and a second pull closes the cock; a burning engine is cut and closed at
// once.
bool pull_hp_cock(Eng& e, const Warn& warn, Side engine, double throttle);
void open_hp_cock(Eng& e, Side engine);
void open_lp_cock(Eng& e, Side engine);
// The LP cock closes only behind a closed HP cock.
void close_lp_cock(Eng& e, Side engine);

// ---- The throttle position display ---------------------------------------------------

// Three digits per engine, hundreds first.
using ThrottleDigits = std::array<int, 3>;

// Digits of a throttle value's magnitude in percent: 1.0 gives 1 0 0, 0.75 gives 0 7 5.
ThrottleDigits throttle_digits(double throttle);

struct ThrottleDisplayReadings {
    Pair<double> throttle = pair(0.0, 0.0);
    std::uint32_t tick = 0;
};

// The display's own state, reset when the gauge is created.
struct ThrottleDisplay {
    Pair<ThrottleDigits> digits{};
    Pair<std::int32_t> stored_percent{};  // for change detection
    std::uint8_t phase = 0;               // 0 store, 1 compare
    std::uint8_t state = 0;               // 0 dark, 1 showing, 2 changed again while showing
    std::uint8_t timer_armed = 0;
    std::uint32_t end_tick = 0;
    std::uint8_t test = 0;  // 0 normal, 2 test pattern showing, 1 test finished
    std::uint8_t test_timer_armed = 0;
    std::uint32_t test_end_tick = 0;
    bool drums_shown = false;  // what the update last decided for the six drums
    bool test_shown = false;   // and for the test pattern
};

constexpr std::uint32_t kThrottleDisplayTicks = 36;  // 2 s

// One update: digits, change detection, and the display and test timers.
void update_throttle_display(ThrottleDisplay& d, const Warn& warn, const ThrottleDisplayReadings& host);
// The click: starts the test pattern from the normal state, else shows the digits.
void click_throttle_display(ThrottleDisplay& d);

}  // namespace acpx
