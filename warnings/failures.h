// The failures and easy-start panel's rules as plain functions: rows selected with "ON"
// and made active by "VALID", the ready and cold configurations and the engine start
// they run, the automatic modes, the failures armed after a delay and above a speed, the
// two canned scenarios and the random schedule. The panel's gauge runs them on every
// update; tests call them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/side.h"
#include "module/state.h"

namespace acpx {

// ---- Host values ---------------------------------------------------------------------

// What the panel reads of the host in one update.
struct FailuresHostReadings {
    std::int64_t time = 0;                        // token 604, whole seconds (NaN 0, saturated)
    double airspeed = 0;                          // token 61, indicated, knots
    Pair<double> engine_failed = pair(0.0, 0.0);  // tokens 564 and 574: 0.0 running, 1.0 failed
    Pair<double> n1 = pair(0.0, 0.0);             // tokens 624 and 643, percent
    Pair<double> n2 = pair(0.0, 0.0);             // tokens 625 and 644, percent
    double exit_door = 0;                         // token 868, 0 shut to 1 open
    double flaps = 0;                             // token 907, degrees
};

FailuresHostReadings read_failures_host();

// Host key events (value given) of the panel.
constexpr Pair<std::uint32_t> kEngineFailEvent = pair<std::uint32_t>(0x10309, 0x1030A);  // value 1: fail
constexpr std::uint32_t kExitDoorEvent = 0x10355;
constexpr std::uint32_t kExitDoorSelectEvent = 0x10002;

// The key events one update sends, in order.
struct KeyEvent {
    std::uint32_t event;
    std::uint32_t value;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};
class KeyEvents {
public:
    void send(std::uint32_t event, std::uint32_t value = 0);
    const KeyEvent* begin() const { return events_.data(); }
    const KeyEvent* end() const { return events_.data() + count_; }
    std::size_t size() const { return count_; }

private:
    // The exit door 2, the engine start 2, the engine failures 2, a random pick 1.
    std::array<KeyEvent, 12> events_{};
    std::size_t count_ = 0;
};

// ---- Rows and settings -------------------------------------------------------------

// Row states.
constexpr std::uint8_t kRowOff = 0;
constexpr std::uint8_t kRowActive = 1;
constexpr std::uint8_t kRowSelected = 2;

// "ON": an off row becomes selected; a selected or active one is left alone.
void select_row(std::uint8_t& row);
// "OFF": the row is off at once.
inline void clear_row(std::uint8_t& row) { row = kRowOff; }

// The delay and speed settings run from 0 to 255: the arrows stop at the ends.
void step_setting(std::uint8_t& setting, int direction);

// The sum of the fifteen row states.
std::uint8_t selection_sum(const Failures& f);

// "VALID" at host second `time`: with a selection pending every selected row becomes
// active, each delayed one taking `time` as its start; the validated sum follows the
// selection in any case.
void validate_selection(Failures& f, std::int64_t time);

// ---- Delayed failures --------------------------------------------------------------

// The six rows armed after a delay, in the order the panel lists them.
enum class Delayed : std::uint8_t { engine1_fail, engine1_fire, engine2_fail, gen1_fail, gen2_fail, green_fail };
constexpr std::array<Delayed, 6> kDelayedRows = {Delayed::engine1_fail, Delayed::engine1_fire, Delayed::engine2_fail,
                                                 Delayed::gen1_fail,    Delayed::gen2_fail,    Delayed::green_fail};

// One delayed row's fields; the generator and green rows have no speed setting.
struct DelayedRow {
    std::uint8_t& row;
    std::uint8_t& minutes;
    std::uint8_t* knots;
    std::uint32_t& start;
    std::uint8_t& minutes_shown;
};
DelayedRow delayed_row(Failures& f, Delayed which);

// A start time taken from host seconds: whole seconds from 0 to 2^32 - 1.
std::uint32_t start_time(std::int64_t time);
// The row's delay has run out at host second `time`.
bool delay_over(std::uint32_t start, std::uint8_t minutes, std::int64_t time);
// The minutes shown for an active row whose delay runs: the minutes left, counting down a
// minute at each whole minute of host time, never above the setting nor below 0.
std::uint8_t minutes_left(std::uint32_t start, std::uint8_t minutes, std::int64_t time);
void update_minutes_shown(Failures& f, std::int64_t time);

// ---- Configurations and automatic modes --------------------------------------------

// The aircraft made ready on ground power: batteries, generators, inverters, gyro
// platform, fuel valves and pumps B to D, hydraulic valves, servo selector.
void apply_ready_configuration(SystemsState& s);
// Everything off: the cold configuration the cold start writes.
void apply_cold_configuration(SystemsState& s);
// The engine start run by easy start and engines autostart: engine 2 first on ground
// power, engine 1 once engine 2 turns, each HP cock opened from 20 % N2.
void start_engines(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out);
bool engines_running(const FailuresHostReadings& host);

// ---- Random schedule --------------------------------------------------------------

constexpr std::uint32_t kRandomFirstTime = 56;   // host seconds of the first pick
constexpr std::uint32_t kRandomInterval = 1080;  // seconds between picks

// The first time on the schedule's grid after `time`, from `next` (at or before it).
std::uint32_t random_next_after(std::uint32_t next, std::int64_t time);

// ---- The whole update --------------------------------------------------------------

// One update of the panel's logic, after its pictures: the pending selection, easy and
// cold start, the automatic modes, the minutes shown, the delayed failures, the random
// schedule, the scenarios, cancel all and the validated sum.
void update_failures(SystemsState& s, const FailuresHostReadings& host, KeyEvents& out);

}  // namespace acpx
