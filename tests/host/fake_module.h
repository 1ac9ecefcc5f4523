// A tiny gauge module for the host's own tests: the same exports as the real module
// (ImportTable, Linkage, AcpanelxInspect), a handful of gauges that exercise every
// service and record kind, and its state readable as "fake.*" fields.
//
// Gauges, in list order:
//   1 fake_plain            a face only: no callback, no mouse areas
//   2 tarvek fake_switch    face, lever icons, a two-area switch; right/move, repeat and
//                           catch-all areas
//   3 tarvek fake_values    needles, strings, moving images, a sprite and a slider, with
//                           and without callbacks and source tokens
//   4 tarvek fake_windows   areas that send window key events and play sounds
//   5 tarvek fake_counter   counts its pre-updates (placed in a closed window by the tests)
//   6 tarvek fake_unplaced  never placed
#pragma once

#include <cstdint>

#include "module/gauges.h"
#include "module/inspect.h"

namespace fake {

struct State {
    std::uint8_t switch_pos = 1;
    std::uint32_t switch_updates = 0;
    std::uint32_t counter_updates = 0;
    std::uint32_t installs = 0;
    std::uint32_t kills = 0;
    std::uint8_t had_resource = 0;
    std::uint32_t seq = 0;             // a counter of the calls below, in call order
    std::uint32_t update_seq[6] = {};  // seq at each gauge's last pre-update
    std::uint32_t element_seq = 0;     // seq at the values gauge's first element callback
    std::uint32_t string_calls = 0;
    std::uint32_t right_clicks = 0, moves = 0, repeats = 0, catch_all = 0;
    std::uint32_t last_flags = 0;
    std::int32_t last_x = 0, last_y = 0;
    double tick = 0, time = 0, elapsed = 0, token40 = 0;
    std::uint32_t bcd23 = 0;
    double named_in = 0, calc = 0;
    std::int32_t named_id = 0, named_id_again = 0;
    std::int32_t calc_int = 0;
    // One field of each type the inspection registry can show.
    std::int8_t i8 = -7;
    std::int16_t i16 = -300;
    std::uint16_t u16 = 65535;
    std::int32_t i32 = -5;
    std::uint32_t u32 = 4294967295u;
    float f32 = 0.5f;
    double f64 = 0.1;
    std::uint8_t arr[4] = {10, 11, 12, 13};
    std::uint8_t sounds_loaded = 0;
};

extern State g;

// Back to the initial state, for tests that load the module in-process.
void reset();

}  // namespace fake

#if defined(_WIN32)
#define FAKE_EXPORT __declspec(dllexport)
#else
#define FAKE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
FAKE_EXPORT extern GAUGESIMPORT ImportTable;
FAKE_EXPORT extern GAUGESLINKAGE_OF<6> Linkage;
FAKE_EXPORT extern const ACPX_INSPECT AcpanelxInspect;
}
