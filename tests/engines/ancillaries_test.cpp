// The engine ancillary controls' rules, case by case: the synchroscope's N1 difference
// and blink rate, the lamp's blinking over the host's ticks, and the marker audio switch
// keeping the host's marker audio in step.
#include "systems/engines/ancillaries.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- N1 difference and half-period ------------------------------------------------

struct DifferenceCase {
    // The name of each row becomes the name of its test, through the lambda at the end of the
    // suite, so it must be unique and hold only letters, digits and underscores.
    const char* name;
    double n1_engine1, n1_engine2;
    int difference;
    std::uint8_t half_period;
};

class SynchroscopeRate : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(SynchroscopeRate, DifferenceAndHalfPeriod) {
    const DifferenceCase& c = GetParam();
    // The difference found here, not the table's, goes on to the half-period, so a wrong
    // difference can fail both expectations of a row.
    const int d = synch_n1_difference(c.n1_engine1, c.n1_engine2);
    EXPECT_EQ(d, c.difference);
    EXPECT_EQ(synch_half_period(d), c.half_period);
}

// The difference drops its sign and its fraction: 80 against 74.2 is 5.8 apart and reads 5. The
// half-period is 24 less the difference, held at 4 from a difference of 20 on, so 5 gives 19 while
// 20 and 30 both give 4. Two equal infinities subtract to NaN and so count as matched, while a
// single infinity or a huge speed saturates at INT_MAX instead of overflowing the int.
INSTANTIATE_TEST_SUITE_P(Cases, SynchroscopeRate,
                         ::testing::Values(DifferenceCase{"matched", 80, 80, 0, 24},
                                           DifferenceCase{"within_a_tenth", 94.0, 93.95, 0, 24},
                                           DifferenceCase{"a_tenth_and_more_below_a_percent", 80.5, 80, 0, 24},
                                           DifferenceCase{"one_percent_slowest_blink", 81.9, 80.9, 1, 23},
                                           DifferenceCase{"engine1_ahead_5", 80, 75, 5, 19},
                                           DifferenceCase{"engine2_ahead_5", 75, 80, 5, 19},
                                           DifferenceCase{"whole_part_only", 80, 74.2, 5, 19},
                                           DifferenceCase{"twenty_fastest_blink", 90, 70, 20, 4},
                                           DifferenceCase{"thirty_stays_fastest", 100, 70, 30, 4},
                                           DifferenceCase{"not_a_number_is_matched", kNaN, 80, 0, 24},
                                           DifferenceCase{"both_not_numbers", kNaN, kNaN, 0, 24},
                                           DifferenceCase{"infinite_saturates", kInf, 80, INT_MAX, 4},
                                           DifferenceCase{"minus_infinite_saturates", 80, -kInf, INT_MAX, 4},
                                           DifferenceCase{"both_infinite_is_matched", kInf, kInf, 0, 24},
                                           DifferenceCase{"huge", 1e300, 0, INT_MAX, 4}),
                         [](const auto& info) { return info.param.name; });

// ---- Blinking -----------------------------------------------------------------------

struct Powered {
    Eng eng;
    Elec elec;
    // The defaults are a state in which the lamp can blink, knob left and DC bus live, so that a
    // test changes only the one condition it is about.
    Powered(std::uint8_t selector = kSynchLeft) {
        eng.synch_selector = selector;
        elec.dc_bus_powered = 1;
    }
};

// The lamp over `ticks` updates, one a tick from `first`.
std::vector<bool> run(SynchroscopeBlink& blink, const Powered& p, double n1_1, double n1_2, std::uint32_t first,
                      int ticks, bool lamp = false) {
    std::vector<bool> lit;
    for (int t = 0; t < ticks; ++t) {
        // The lamp's state goes back in as the previous one at each tick, because a step may leave
        // the lamp as it was. The timing lives in the blink, so a second call with the same blink
        // carries on where the first one stopped.
        lamp = step_synchroscope(blink, lamp, p.eng, p.elec, first + static_cast<std::uint32_t>(t), n1_1, n1_2);
        lit.push_back(lamp);
    }
    return lit;
}

// The lengths of the runs of equal values, the last (unfinished) one left out.
std::vector<int> runs(const std::vector<bool>& lit) {
    std::vector<int> out;
    // The first value is already counted here and the loop compares from the second on, so an
    // empty input gives an empty result. Three lit, two dark, then one lit gives 3 and 2.
    int n = 1;
    for (std::size_t i = 1; i < lit.size(); ++i) {
        if (lit[i] == lit[i - 1]) {
            ++n;
        } else {
            out.push_back(n);
            n = 1;
        }
    }
    return out;
}

struct BlinkCase {
    const char* name;
    std::uint8_t selector;
    double n1_engine1, n1_engine2;
    int half_period;
};

class SynchroscopeBlinking : public ::testing::TestWithParam<BlinkCase> {};

// Eight half-periods of ticks hold seven changes of the lamp, hence seven finished runs; asking
// for at least six keeps the loop below from passing on an empty list.
TEST_P(SynchroscopeBlinking, LitAndDarkForAHalfPeriodEach) {
    const BlinkCase& c = GetParam();
    SynchroscopeBlink blink;
    const std::vector<bool> lit = run(blink, Powered(c.selector), c.n1_engine1, c.n1_engine2, 1000, 8 * c.half_period);
    // The lamp went in dark, so the very first update has to light it.
    ASSERT_TRUE(lit.front());
    const std::vector<int> r = runs(lit);
    ASSERT_GE(r.size(), 6u);
    for (int n : r) EXPECT_EQ(n, c.half_period);
}

INSTANTIATE_TEST_SUITE_P(Cases, SynchroscopeBlinking,
                         ::testing::Values(BlinkCase{"five_percent_19_ticks", kSynchLeft, 80, 75, 19},
                                           BlinkCase{"right_knob_works_the_same", kSynchRight, 80, 75, 19},
                                           BlinkCase{"engine2_ahead", kSynchLeft, 60, 61.5, 23},
                                           BlinkCase{"twenty_percent_4_ticks", kSynchLeft, 90, 70, 4},
                                           BlinkCase{"thirty_percent_4_ticks", kSynchRight, 40, 70, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(Synchroscope, DarkWithTheKnobOffOrTheDcBusDead) {
    SynchroscopeBlink blink;
    Powered p;
    run(blink, p, 80, 75, 0, 5);
    Powered off(kSynchOff);
    // The lamp goes in lit, so a dark result shows that the step puts it out rather than leaving
    // it alone. The dead bus is tried the same way below.
    EXPECT_FALSE(step_synchroscope(blink, true, off.eng, off.elec, 6, 80, 75));
    EXPECT_EQ(blink.phase, 0);
    Powered dead;
    dead.elec.dc_bus_powered = 0;
    EXPECT_FALSE(step_synchroscope(blink, true, dead.eng, dead.elec, 7, 80, 75));
    // Power back: the blink starts again, lit.
    EXPECT_TRUE(step_synchroscope(blink, false, p.eng, p.elec, 8, 80, 75));
}

TEST(Synchroscope, EnginesMatchedStopTheBlinkWhereItIs) {
    for (bool lamp : {true, false}) {
        SynchroscopeBlink blink;
        Powered p;
        run(blink, p, 80, 75, 0, 3);
        // 80 against 80.05 is a difference of 0, which holds the lamp as it is handed in. The 60
        // ticks are more than two periods of 24, so a lamp that still blinked at the half-period
        // given for 0 would be caught, whether it started lit or dark.
        const std::vector<bool> lit = run(blink, p, 80, 80.05, 3, 60, lamp);
        for (bool l : lit) EXPECT_EQ(l, lamp);
        EXPECT_EQ(blink.phase, 0);
        EXPECT_EQ(blink.cycle, 0);
    }
}

TEST(Synchroscope, TheRateFollowsTheEnginesComingTogether) {
    SynchroscopeBlink blink;
    Powered p;
    // 5 percent apart for a lit and a dark period, then 1 percent: the dark period
    // stretches to 23 ticks, and so do the periods after it.
    std::vector<bool> lit = run(blink, p, 80, 75, 0, 38);
    // The last lamp state has to be passed on, since run() otherwise starts from a dark lamp.
    const std::vector<bool> later = run(blink, p, 80, 79, 38, 23 * 6, lit.back());
    const std::vector<int> r = runs(later);
    ASSERT_GE(r.size(), 4u);
    // The blink began at tick 0, and at 1 percent its dark period ends two half-periods later, at
    // 2 x 23 = 46. The new rate takes over at tick 38, which leaves 8 dark ticks.
    EXPECT_EQ(r[0], 46 - 38);
    for (std::size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i], 23);
}

TEST(Synchroscope, ATickCounterThatWentBackRestartsTheBlink) {
    // Lit at tick 100000; then the host's counter starts again from 5 (a flight loaded
    // again): the lamp goes dark 19 ticks later, not once the counter is back at 100019.
    SynchroscopeBlink blink;
    Powered p;
    run(blink, p, 80, 75, 100000, 3);
    // The lamp is passed in lit, as the first run left it. Ticks 5 to 23 are then lit and 24 to 42
    // dark, which are the two runs of 19 checked below.
    const std::vector<bool> lit = run(blink, p, 80, 75, 5, 60, true);
    const std::vector<int> r = runs(lit);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], 19);
    EXPECT_EQ(r[1], 19);
}

TEST(Synchroscope, NearTheTopOfTheTickCounterNothingWraps) {
    SynchroscopeBlink blink;
    Powered p;
    // The 11 ticks end exactly on UINT32_MAX. A lit period of 19 from the first of them would end
    // at 8 if the sum wrapped in 32 bits, and the lamp would then go dark too early.
    const std::vector<bool> lit = run(blink, p, 80, 75, UINT32_MAX - 10, 11);
    for (bool l : lit) EXPECT_TRUE(l);  // the period cannot end before the counter does
}

// ---- Marker audio -------------------------------------------------------------------

struct MarkerCase {
    const char* name;
    std::uint8_t marker_switch;
    std::uint8_t dc;
    bool host_on;
    // The value to send to the host, 1 for on and 0 for off; empty when the host already agrees,
    // so that nothing is sent again at each update.
    std::optional<std::uint32_t> sent;
};

class MarkerAudio : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerAudio, HostFollowsTheSwitch) {
    const MarkerCase& c = GetParam();
    Eng e;
    Elec el;
    e.marker_audio_switch = c.marker_switch;
    el.dc_bus_powered = c.dc;
    EXPECT_EQ(marker_audio_command(e, el, c.host_on), c.sent);
}

// Audio is wanted only with the switch on and the DC bus live, and a command goes out only when
// the host differs from that. With the switch on, the bus dead and the host on, 0 is sent; once
// the host is off, nothing more follows.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerAudio,
                         ::testing::Values(MarkerCase{"on_host_off_switched_on", 1, 1, false, 1},
                                           MarkerCase{"on_host_on_nothing", 1, 1, true, std::nullopt},
                                           MarkerCase{"on_dc_dead_host_on_switched_off", 1, 0, true, 0},
                                           MarkerCase{"on_dc_dead_host_off_stays_off", 1, 0, false, std::nullopt},
                                           MarkerCase{"off_host_on_switched_off", 0, 1, true, 0},
                                           MarkerCase{"off_host_off_nothing", 0, 1, false, std::nullopt},
                                           MarkerCase{"off_dc_dead_host_on_switched_off", 0, 0, true, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
