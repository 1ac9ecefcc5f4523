// The generator protection panel: tarvek elec_breaker_k1, the LH and RH "MAIN CIRCUIT
// BREAKER" switches of the DC generators under their red guards, with the "OVERHEAT"
// lamps and their "TEST" buttons; tarvek elec_break_reset_k1, the spring-loaded "RESET"
// switch between the two "TRIPPED" lamps and their test buttons. The rules are in
// breakers.cpp; a breaker "OFF" keeps its generator off line (dc_network.cpp).
// Owns: elec.gen1_switch, gen2_switch, gen1_guard_open, gen2_guard_open, overheat_test1,
// overheat_test2, breaker_reset_switch, tripped_test1, tripped_test2 (and, through
// breakers.cpp, gen_fault, gen1_tripped, gen2_tripped).
// Reads: elec.dc_bus_powered; failures.gen1_failed, gen2_failed (turned from 1 to 2).
#include <array>
#include <cstddef>

#include "module/elements.h"
#include "module/gauge.h"
#include "module/mouse.h"
#include "module/switches.h"
#include "module/view.h"
#include "sound/player.h"
#include "systems/electrical/breakers.h"

namespace acpx {

namespace {

// ---- tarvek elec_breaker_k1: "MAIN CIRCUIT BREAKER", "DC. GENERATORS" ----------------

enum Breaker : std::size_t {
    kLhUnderGuard = 1,
    kRhUnderGuard,
    kLhGuardLifted,
    kRhGuardLifted,
    kLhLeverOn,
    kRhLeverOn,
    kLhLeverOff,
    kRhLeverOff,
    kLhOverheatLamp,
    kRhOverheatLamp,
};

constinit ElementTree breaker_tree{
    chain(face(784, {0, 0}, img::layer),                                //
          icon(kLhUnderGuard, 1088, {56, 32}, hidden(img::day)),        // LH lever tip under the closed guard
          icon(kRhUnderGuard, 1088, {181, 32}, hidden(img::day)),       // RH
          icon(kLhGuardLifted, 1392, {47, 7}, hidden(img::day)),        // LH guard lifted
          icon(kRhGuardLifted, 1408, {172, 7}, hidden(img::day)),       // RH
          icon(kLhLeverOn, 1104, {56, 32}, hidden(img::day)),           // LH lever at "ON", guard lifted
          icon(kRhLeverOn, 1104, {181, 32}, hidden(img::day)),          // RH
          icon(kLhLeverOff, 1040, {56, 47}, hidden(img::day)),          // LH lever at "OFF"
          icon(kRhLeverOff, 1040, {181, 47}, hidden(img::day)),         // RH
          icon(kLhOverheatLamp, 512, {53, 97}, hidden(img::night)),     // LH "OVERHEAT"
          icon(kRhOverheatLamp, 512, {179, 97}, hidden(img::night)))};  // RH

// The guard rule of this panel. A closed guard is lifted by either area, silently. Under
// the lifted guard the down area puts the breaker "OFF"; the up area puts it "ON", or,
// when it is "ON" already, closes the guard over it. The guard thus closes only over a
// breaker at "ON".
template <Side S>
void press_breaker_up() {
    Elec& e = g_state.elec;
    if (e.gen_guard_open[S] == 0) {
        e.gen_guard_open[S] = 1;
    } else if (e.gen_switch[S] == 0) {
        move_switch(e.gen_switch[S], 1);
    } else if (e.gen_switch[S] == 1) {
        play_once(SoundId::guard);
        e.gen_guard_open[S] = 0;
    }
}

template <Side S>
void press_breaker_down() {
    Elec& e = g_state.elec;
    if (e.gen_guard_open[S] == 0) {
        e.gen_guard_open[S] = 1;
    } else if (e.gen_switch[S] == 1) {
        move_switch(e.gen_switch[S], 0);
    }
}

template <Side S>
void latch_overheat_test() {
    g_state.elec.overheat_test[S] = 1;
}

constinit auto breaker_areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({37, 3, 50, 45}, CURSOR_HAND, CLICK_LEFT, on_click<press_breaker_up<Side::left>>),
             area({37, 48, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<press_breaker_down<Side::left>>),
             area({161, 3, 50, 45}, CURSOR_HAND, CLICK_LEFT, on_click<press_breaker_up<Side::right>>),
             area({161, 48, 50, 45}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<press_breaker_down<Side::right>>),
             area({47, 135, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_overheat_test<Side::left>>),
             area({173, 135, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_overheat_test<Side::right>>));

// One side's pictures.
struct BreakerPictures {
    Breaker under_guard, guard_lifted, lever_on, lever_off, overheat_lamp;
};
constexpr Pair<BreakerPictures> kBreakerPictures =
    pair(BreakerPictures{kLhUnderGuard, kLhGuardLifted, kLhLeverOn, kLhLeverOff, kLhOverheatLamp},
         BreakerPictures{kRhUnderGuard, kRhGuardLifted, kRhLeverOn, kRhLeverOff, kRhOverheatLamp});

// "ON" under the closed guard shows only the lever tip; otherwise the lifted guard shows,
// with the lever at "ON" or "OFF". A guard at any value but 0 is lifted.
void breaker_update() {
    SystemsState& s = g_state;
    const Elec& e = s.elec;
    for (Side side : kSides) {
        const BreakerPictures& p = kBreakerPictures[side];
        const bool on = breaker_on(e, side);
        const bool guarded = on && e.gen_guard_open[side] == 0;
        breaker_tree.show(p.under_guard, guarded);
        breaker_tree.show(p.guard_lifted, !guarded);
        breaker_tree.show(p.lever_on, on && !guarded);
        breaker_tree.show(p.lever_off, !on);
    }
    const Pair<bool> overheat = update_breakers(s.elec, s.failures);
    for (Side side : kSides) breaker_tree.show(kBreakerPictures[side].overheat_lamp, overheat[side]);
}

// ---- tarvek elec_break_reset_k1: "TRIPPED", "RESET", "TRIPPED" --------------------------

enum Reset : std::size_t { kLeverLeft = 1, kLeverCentre, kLeverRight, kLhTrippedLamp, kRhTrippedLamp };

constinit ElementTree reset_tree{chain(face(768, {0, 0}, img::face),                          //
                                       icon(kLeverLeft, 1056, {99, 28}, hidden(img::day)),    // "RESET" lever held left
                                       icon(kLeverCentre, 1024, {111, 29}, img::day),         // centred
                                       icon(kLeverRight, 1072, {115, 28}, hidden(img::day)),  // held right
                                       icon(kLhTrippedLamp, 512, {47, 25}, hidden(img::night)),     // LH "TRIPPED"
                                       icon(kRhTrippedLamp, 512, {173, 25}, hidden(img::night)))};  // RH

template <int Direction>
void hold_reset(std::uint32_t) {
    hold_reset_switch(g_state.elec.breaker_reset_switch, Direction);
}

template <Side S>
void latch_tripped_test() {
    g_state.elec.tripped_test[S] = 1;
}

// The switch and the lamp tests make no sound.
constinit auto reset_areas =
    areas_of(parent({0, 0, 0, 0}),  //
             area({73, 6, 45, 45}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<hold_reset<-1>>),
             area({118, 6, 45, 45}, CURSOR_HAND, CLICK_LEFT_REPEAT, on_event<hold_reset<+1>>),
             area({3, 18, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_tripped_test<Side::left>>),
             area({206, 18, 30, 30}, CURSOR_HAND, CLICK_LEFT, on_click<latch_tripped_test<Side::right>>));

// The lever by where it is held: left, centre, right.
constexpr std::array kResetLever = {kLeverLeft, kLeverCentre, kLeverRight};
constexpr Pair<Reset> kTrippedLamp = pair(kLhTrippedLamp, kRhTrippedLamp);

void reset_update() {
    SystemsState& s = g_state;
    const Pair<bool> tripped = update_reset_panel(s.elec, s.failures);
    show_switch(reset_tree, static_cast<std::size_t>(reset_lever(s.elec.breaker_reset_switch)), kResetLever);
    for (Side side : kSides) reset_tree.show(kTrippedLamp[side], tripped[side]);
}

}  // namespace

GAUGEHDR gauge_elec_breaker_k1 = gauge_header("tarvek elec_breaker_k1", breaker_tree.element_list(), 251,
                                              breaker_areas.data(), on_pre_update<breaker_update>);
GAUGEHDR gauge_elec_break_reset_k1 = gauge_header("tarvek elec_break_reset_k1", reset_tree.element_list(), 245,
                                                  reset_areas.data(), on_pre_update<reset_update>);

}  // namespace acpx
