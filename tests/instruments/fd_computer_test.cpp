// The flight-director computer's rules as tables of cases: heading errors and bank
// commands, the drift correction, the intercept bands with their hysteresis and the
// intercept heading, inbound, the command bars' capture rules, the sphere's topple and
// re-erection; then whole updates: the bars coming in on a change of mode, leaving on a
// loss of power, the flags and their supplies, go-around, the glide slope and its
// vertical-speed target, and no signal at all.
#include "instruments/fd_computer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- Heading error and bank commands ---------------------------------------------------

struct ErrorCase {
    const char* name;
    // The error is target less heading, positive for a turn to the right; within the dead band it
    // counts as 0.
    double target, heading, dead_band, error;
};
class HeadingError : public ::testing::TestWithParam<ErrorCase> {};
TEST_P(HeadingError, AlongTheShorterArc) {
    const ErrorCase& c = GetParam();
    EXPECT_NEAR(heading_error(c.target, c.heading, c.dead_band), c.error, 1e-9);
}
// Across north the plain difference is brought back into the half circle: 10 - 350 = -340, and 360
// more gives 20. Directly behind, 0 - 180 and 180 - 0 must both come out as +180, so the turn is
// to the right in either case. A heading that is no number or infinite gives 0, which asks for no
// turn.
INSTANTIATE_TEST_SUITE_P(Cases, HeadingError,
                         ::testing::Values(ErrorCase{"right_across_north", 10, 350, 0.5, 20},
                                           ErrorCase{"left_across_north", 350, 10, 0.5, -20},
                                           ErrorCase{"behind_is_plus_180", 0, 180, 0.5, 180},
                                           ErrorCase{"behind_the_other_way_too", 180, 0, 0.5, 180},
                                           ErrorCase{"inside_the_dead_band", 90, 90.4, 0.5, 0},
                                           ErrorCase{"just_outside_the_radio_dead_band", 90, 89.7, 0.2, 0.3},
                                           ErrorCase{"a_heading_that_is_no_number", 90, kNaN, 0.5, 0},
                                           ErrorCase{"an_infinite_heading", 90, kInf, 0.5, 0}));

// One heading error is put through two tables, and the radio one is the gentler between 5 and 15
// degrees either side.
struct BankCase {
    const char* name;
    double error, heading_bank, radio_bank;
};
class BankCommands : public ::testing::TestWithParam<BankCase> {};
TEST_P(BankCommands, FromTheTables) {
    const BankCase& c = GetParam();
    EXPECT_EQ(heading_bank_command(c.error), c.heading_bank);
    EXPECT_EQ(radio_bank_command(c.error), c.radio_bank);
}
// A value on an edge belongs to the smaller command: 15 still gives 15 and 10, while 15.5 jumps to
// 25 in both tables; 2 gives 0, while -2.5 already gives -1. The rows pair off on both sides of
// zero, so a comparison turned the wrong way round on one side shows up here.
INSTANTIATE_TEST_SUITE_P(
    Table, BankCommands,
    ::testing::Values(BankCase{"beyond_minus_15", -16, -25, -25}, BankCase{"at_minus_15", -15, -15, -10},
                      BankCase{"at_minus_10", -10, -10, -5}, BankCase{"at_minus_5", -5, -5, -2},
                      BankCase{"at_minus_3", -3, -1, -1}, BankCase{"just_beyond_minus_2", -2.5, -1, -1},
                      BankCase{"at_minus_2", -2, 0, 0}, BankCase{"level", 0, 0, 0}, BankCase{"at_2", 2, 0, 0},
                      BankCase{"at_3", 3, 1, 1}, BankCase{"at_5", 5, 5, 2}, BankCase{"at_10", 10, 10, 5},
                      BankCase{"at_15", 15, 15, 10}, BankCase{"beyond_15", 15.5, 25, 25},
                      BankCase{"no_number", kNaN, 0, 0}));

// ---- Drift correction -------------------------------------------------------------------

struct DriftCase {
    // Speeds are along and across the aircraft, the lateral one positive to the right; courses are
    // in degrees.
    const char* name;
    double course, forward, lateral, corrected;
};
class DriftCorrection : public ::testing::TestWithParam<DriftCase> {};
TEST_P(DriftCorrection, OfTheSelectedCourse) {
    const DriftCase& c = GetParam();
    // The tolerance leaves room for the trigonometry and for the rounded pi in the constants
    // below.
    EXPECT_NEAR(drift_corrected_course(c.course, c.forward, c.lateral), c.corrected, 1e-5);
}
// The two parts of a speed of 100 pointing 4 degrees off the nose. They make a drift angle of 4,
// so that a course of 2 becomes 2 - 4 = -2, shown as 358, and a course of 358 with the slip
// reversed becomes 362, shown as 2.
const double kSin4 = 100 * std::sin(4 * 3.1415927 / 180), kCos4 = 100 * std::cos(4 * 3.1415927 / 180);
// The drift angle is taken off the course: 100 forward and 100 to the right is 45 degrees, and 90
// - 45 = 45; to the left it is added, giving 135. With no forward speed at all the angle is a full
// 90, so 180 becomes 90. Speeds that are infinite or no number must leave the course as selected.
INSTANTIATE_TEST_SUITE_P(Cases, DriftCorrection,
                         ::testing::Values(
                             // At rest there is no drift angle to work out, and nothing is divided by nothing.
                             DriftCase{"at_rest_the_course_stands", 90, 0, 0, 90},
                             DriftCase{"a_slip_below_1_is_none", 90, 200, 0.9, 90},
                             DriftCase{"slipping_right_takes_the_drift_off", 90, 100, 100, 45},
                             DriftCase{"slipping_left_adds_it", 90, 100, -100, 135},
                             DriftCase{"brought_back_below_0", 2, kCos4, kSin4, 358},
                             DriftCase{"brought_back_beyond_360", 358, kCos4, -kSin4, 2},
                             DriftCase{"an_infinite_speed_leaves_the_course", 90, kInf, 5, 90},
                             // A slip lost against a huge speed: the ratio is 1 and the drift nothing.
                             DriftCase{"a_huge_speed_drifts_nothing", 90, 1e200, 1, 90},
                             DriftCase{"a_speed_that_is_no_number_leaves_the_course", 90, kNaN, 5, 90},
                             DriftCase{"sideways_only_is_90_degrees", 180, 0, 50, 90}));

// ---- Intercept ------------------------------------------------------------------------

struct BandCase {
    // The band is the largest deviation at which an intercept is worked out; a band of 0 means no
    // radio steering at all.
    const char* name;
    bool glide_slope, localizer;
    double signal, band;
};
class InterceptBand : public ::testing::TestWithParam<BandCase> {};
TEST_P(InterceptBand, FromTheStationAndTheSignal) {
    const BandCase& c = GetParam();
    EXPECT_DOUBLE_EQ(intercept_band(c.glide_slope, c.localizer, c.signal), c.band);
}
// A glide slope or a localizer has the fixed band of 99 whatever the strength, 200 or 1000. For a
// VOR the band widens with the signal: 10 at 150, 20 at 300, 50 at 600. The lack of a signal comes
// before the kind of station, so a localizer at 0 has a band of 0 and not 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterceptBand,
    ::testing::Values(BandCase{"glide_slope", true, false, 200, 99}, BandCase{"localizer", false, true, 1000, 99},
                      BandCase{"weak_vor", false, false, 150, 10}, BandCase{"vor_at_300", false, false, 300, 20},
                      BandCase{"strong_vor", false, false, 600, 50}, BandCase{"no_signal", false, false, 0, 0},
                      BandCase{"no_signal_on_a_localizer", false, true, 0, 0},
                      BandCase{"signal_no_number", false, false, kNaN, 0}));

// A needle's path across the bands of a localizer (band 99): the deviations in turn and
// the angle each gives. The edges W2 33, W3 22, W4 14.7, W5 7.3 (5.9 once moved), W6 4.9
// (3.7 once moved).
struct InterceptPath {
    // The two lists run in step: angles[i] is expected right after deviations[i], with the effect
    // of all the earlier ones.
    const char* name;
    std::vector<double> deviations;
    std::vector<double> angles;
};
class InterceptAngle : public ::testing::TestWithParam<InterceptPath> {};
// A single computer serves the whole path because the moved edges are remembered in it. With a
// fresh one for each deviation the hysteresis rows would fail, as 4.5 would give 0 every time.
TEST_P(InterceptAngle, AlongTheNeedlesPath) {
    FdComputer c;
    const InterceptPath& p = GetParam();
    // An assertion and not an expectation: the loop indexes angles by the length of deviations,
    // and a shorter list would be read past its end.
    ASSERT_EQ(p.deviations.size(), p.angles.size());
    for (std::size_t i = 0; i < p.deviations.size(); ++i)
        EXPECT_EQ(intercept_angle(c, p.deviations[i], 99), p.angles[i]) << "deviation " << p.deviations[i];
}
// The angle has no sign, so both sides give the same figures; the side is applied later, in the
// intercept heading. In the last path 6 lies under 7.3 and gives 1, and 8 gives 5 and moves the
// edge to 5.9. So 6.5 still gives 5, until 5 falls under 5.9 and puts the edge back at 7.3, after
// which 6.5 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Paths, InterceptAngle,
    ::testing::Values(InterceptPath{"coming_in_from_the_right", {50, 30, 20, 10, 6, 3, 0}, {20, 15, 10, 5, 1, 0, 0}},
                      InterceptPath{"coming_in_from_the_left", {-50, -30, -20, -10, -6, -3}, {20, 15, 10, 5, 1, 0}},
                      InterceptPath{"beyond_the_band", {100, -120}, {0, 0}},
                      // Out again from the innermost band: the 1/0 edge moves in to 3.7,
                      // until the needle is back in it.
                      InterceptPath{
                          "the_inner_edge_moves_in_once_out_again", {4.5, 3, 6, 4.5, 3, 4.5}, {0, 0, 1, 1, 0, 0}},
                      // Out from the 1 band to the 5 band: the 5/1 edge moves in to 5.9.
                      InterceptPath{"the_outer_edge_moves_in_once_out_again", {6, 8, 6.5, 5, 6.5}, {1, 5, 5, 1, 1}}));

// The course is the one already corrected for drift, and the angle is given here directly instead
// of being worked out from the deviation.
struct InterceptCase {
    const char* name;
    double course, deviation, band, angle, heading;
    std::uint32_t intercept;
};
class InterceptHeading : public ::testing::TestWithParam<InterceptCase> {};
TEST_P(InterceptHeading, InWholeDegrees) {
    const InterceptCase& c = GetParam();
    EXPECT_EQ(intercept_heading(c.course, c.deviation, c.band, c.angle, c.heading), c.intercept);
}
// The sign of the deviation decides the side: 90 + 15 = 105 or 90 - 15 = 75, and 350 + 20 = 370
// comes round to 10. A centred needle, one beyond the band, or a band of 0 gives the aircraft's
// own heading with the fraction dropped, not rounded: 123.7 becomes 123. No number must be caught
// before the conversion, since turning it into an unsigned integer is undefined in C++; 0 is
// expected.
INSTANTIATE_TEST_SUITE_P(Cases, InterceptHeading,
                         ::testing::Values(InterceptCase{"course_to_the_right", 90, 30, 99, 15, 45, 105},
                                           InterceptCase{"course_to_the_left", 90, -30, 99, 15, 45, 75},
                                           // A course of 5 corrected by -4 for drift, 5 to intercept: 356, not -4.
                                           InterceptCase{"below_0_comes_round", 1, -10, 99, 5, 90, 356},
                                           InterceptCase{"beyond_360_comes_round", 350, 30, 99, 20, 90, 10},
                                           InterceptCase{"centred_flies_the_heading", 90, 0, 99, 0, 123.7, 123},
                                           InterceptCase{"beyond_the_band_flies_the_heading", 90, 120, 99, 0, 200.2,
                                                         200},
                                           InterceptCase{"no_signal_flies_the_heading", 90, 30, 0, 0, 271.9, 271},
                                           InterceptCase{"a_heading_that_is_no_number", 90, 0, 99, 0, kNaN, 0}));

struct InboundCase {
    const char* name;
    double heading, course;
    bool inbound;
};
class Inbound : public ::testing::TestWithParam<InboundCase> {};
TEST_P(Inbound, WithinNinetyDegreesOfTheCourse) {
    EXPECT_EQ(inbound(GetParam().heading, GetParam().course), GetParam().inbound);
}
// The limit itself is outside: 180 against 90 is exactly 90 off and not inbound. North must not
// split the range, so 300 against 0 counts as 60 off, and 320 against 45.5 as 85.5. A heading that
// is no number is never inbound.
INSTANTIATE_TEST_SUITE_P(
    Cases, Inbound,
    ::testing::Values(InboundCase{"on_the_course", 90, 90, true}, InboundCase{"at_90_off_is_not", 180, 90, false},
                      InboundCase{"reciprocal", 270, 90, false}, InboundCase{"across_north_left", 300, 0, true},
                      InboundCase{"across_north_right", 45, 0, true}, InboundCase{"across_north_behind", 200, 0, false},
                      InboundCase{"course_near_north_truncated", 320, 45.5, true},
                      InboundCase{"no_number", kNaN, 90, false}));

// ---- Command bars ----------------------------------------------------------------------

enum class Rule { precise, heading, pitch };
// The mark is the bar's state between updates: 0 while it comes in fast, 1 once it has captured
// its target, 2 while it slides slowly after a change of mode. Both bar and mark are changed in
// place by a step.
struct BarCase {
    const char* name;
    Rule rule;
    double bar, target;
    std::uint8_t mark;
    double after;
    std::uint8_t mark_after;
};
class CommandBar : public ::testing::TestWithParam<BarCase> {};
TEST_P(CommandBar, OneUpdate) {
    const BarCase& c = GetParam();
    // Copies, because the step functions write through their arguments and the row is constant.
    double x = c.bar;
    std::uint8_t k = c.mark;
    switch (c.rule) {
        case Rule::precise:
            precise_bar_step(x, c.target, k);
            break;
        case Rule::heading:
            heading_bar_step(x, c.target, k);
            break;
        case Rule::pitch:
            pitch_bar_step(x, c.target, k);
            break;
    }
    // The steps are decimal fractions that binary doubles hold only nearly, hence a tolerance for
    // the bar; the mark has to match exactly.
    EXPECT_NEAR(x, c.after, 1e-12);
    EXPECT_EQ(k, c.mark_after);
}
// With mark 0 a far bar moves one unit, 10 to 9. Within 1 of the target the rules part: the
// precise bar closes by 0.05, from 6.5 to 6.45, and captures when that little is left, while the
// heading bar jumps from 6.5 straight to 6. With mark 2 both move 0.01 an update. With mark 1 the
// pitch bar follows by 0.1 from either side. A step never clears a mark in these rows; only a
// capture changes it, from 0 to 1.
INSTANTIATE_TEST_SUITE_P(Rules, CommandBar,
                         ::testing::Values(BarCase{"precise_in_fast", Rule::precise, 10, 6, 0, 9, 0},
                                           BarCase{"precise_in_fast_from_below", Rule::precise, 2, 6, 0, 3, 0},
                                           BarCase{"precise_closing", Rule::precise, 6.5, 6, 0, 6.45, 0},
                                           BarCase{"precise_captures", Rule::precise, 6.05, 6, 0, 6, 1},
                                           BarCase{"precise_slides_after_a_change", Rule::precise, 10, 6, 2, 9.99, 2},
                                           BarCase{"precise_slides_up", Rule::precise, 5.5, 6, 2, 5.51, 2},
                                           BarCase{"precise_tracks", Rule::precise, 6.5, 6, 1, 6.495, 1},
                                           BarCase{"precise_tracked", Rule::precise, 6.008, 6, 1, 6, 1},
                                           BarCase{"heading_in_fast", Rule::heading, 10, 6, 0, 9, 0},
                                           BarCase{"heading_captures_within_1", Rule::heading, 6.5, 6, 0, 6, 1},
                                           BarCase{"heading_slides", Rule::heading, 6.5, 6, 2, 6.49, 2},
                                           BarCase{"heading_tracks", Rule::heading, 6.5, 6, 1, 6.475, 1},
                                           BarCase{"heading_tracked", Rule::heading, 6.04, 6, 1, 6, 1},
                                           BarCase{"pitch_in_fast", Rule::pitch, 10, 6, 0, 9, 0},
                                           BarCase{"pitch_in_fast_from_below", Rule::pitch, 3, 6, 0, 4, 0},
                                           BarCase{"pitch_tracks", Rule::pitch, 10, 6, 1, 9.9, 1},
                                           BarCase{"pitch_tracks_up", Rule::pitch, 3, 6, 1, 3.1, 1},
                                           BarCase{"pitch_captures", Rule::pitch, 6.1, 6, 0, 6, 1},
                                           BarCase{"a_target_that_is_no_number_leaves_the_bar", Rule::precise, 7, kNaN,
                                                   0, 7, 0},
                                           BarCase{"nor_the_pitch_bar", Rule::pitch, 7, kNaN, 1, 7, 1}));

// ---- The sphere ------------------------------------------------------------------------

// The shown bank or pitch over successive updates: its first values, where it settles and
// on which update, and the re-erecting mark then.
struct SpherePath {
    const char* name;
    // Chooses which of the two step functions the row drives; start, real and end are then banks
    // or pitches in degrees.
    bool bank;  // else pitch
    double start;
    bool erecting;
    bool supply;
    double real;
    std::vector<double> first;
    double end;
    // Counted from 1 and including the updates listed in first, so a row with one value and one
    // update is finished after the first loop.
    int updates;
    bool erecting_after;
};
class Sphere : public ::testing::TestWithParam<SpherePath> {};
TEST_P(Sphere, UpdateByUpdate) {
    const SpherePath& p = GetParam();
    double s = p.start;
    bool erecting = p.erecting;
    // The shown angle and the re-erecting mark are held outside the lambda, so each call carries
    // on from where the last one left off.
    const auto step = [&] {
        if (p.bank)
            step_sphere_bank(s, erecting, p.supply, p.real);
        else
            step_sphere_pitch(s, erecting, p.supply, p.real);
    };
    for (std::size_t i = 0; i < p.first.size(); ++i) {
        step();
        EXPECT_NEAR(s, p.first[i], 1e-9) << "update " << i + 1;
    }
    // Runs up to one update short of the settling one and insists that the end is not reached yet.
    // Together with the check after the last step this pins the exact update, not merely the final
    // value. It is an assertion, to stop at the first early arrival.
    for (int n = static_cast<int>(p.first.size()); n < p.updates - 1; ++n) {
        step();
        ASSERT_NE(s, p.end) << "settled early, on update " << n + 1;
    }
    // Skipped when the listed values already cover all the updates; one step more would hide a
    // late arrival.
    if (static_cast<int>(p.first.size()) < p.updates) step();
    EXPECT_NEAR(s, p.end, 1e-9) << "on update " << p.updates;
    EXPECT_EQ(erecting, p.erecting_after);
    // An extra update shows that the end is a resting place and that the sphere does not step past
    // it or swing about it.
    step();
    EXPECT_NEAR(s, p.end, 1e-9) << "and stays";
}
// The last two degrees go in one update, which explains the counts. Pitch from 0 to 10 takes 8
// updates to reach 8 and the 9th to reach 10; toppling from 100 takes 38 to reach 62 and the 39th
// to reach 60. Once the supply is gone the re-erecting mark is set, so that the sphere rolls back
// instead of jumping when power returns.
INSTANTIATE_TEST_SUITE_P(
    Paths, Sphere,
    ::testing::Values(
        SpherePath{"erect_follows_the_bank", true, 12, false, true, 25, {25}, 25, 1, false},
        // From the rest position: down a degree an update to 32, then 30.
        SpherePath{"erects_down_to_30", true, 60, true, true, 30, {59, 58}, 30, 29, false},
        SpherePath{"erects_up_to_90", true, 60, true, true, 90, {61, 62}, 90, 29, false},
        // Up through 180, over to -180, on up to -152, then -150: rolling all the way, not
        // shown at once (-150 lies above -152 before the wrap as well).
        SpherePath{"erects_up_through_180_to_minus_150", true, 60, true, true, -150, {61, 62}, -150, 150, false},
        // Exactly 180 is re-erected like 179, and so is -180 like -179; neither freezes.
        SpherePath{"erects_to_180", true, 60, true, true, 180, {61}, 180, 119, false},
        SpherePath{"near_the_rest_position_at_once", true, 60, true, true, 61, {61}, 61, 1, false},
        SpherePath{"beyond_any_bank_at_once", true, 60, true, true, 200, {200}, 200, 1, false},
        // Without supply: to 60 along the shorter arc.
        SpherePath{"topples_from_level", true, 0, false, false, 0, {1, 2}, 60, 59, true},
        SpherePath{"topples_from_steep_left_bank", true, 100, false, false, 100, {99, 98}, 60, 39, true},
        SpherePath{"topples_from_steep_right_bank_over_the_top", true, -150, false, false, -150, {-151}, 60, 151, true},
        SpherePath{"pitch_erect_follows", false, 3, false, true, -7, {-7}, -7, 1, false},
        SpherePath{"pitch_erects_nose_down", false, 0, true, true, 10, {1, 2}, 10, 9, false},
        SpherePath{"pitch_erects_nose_up", false, 0, true, true, -10, {-1, -2}, -10, 9, false},
        SpherePath{"pitch_level_at_once", false, 0, true, true, 2.5, {2.5}, 2.5, 1, false},
        SpherePath{"pitch_topples_to_level", false, 10, false, false, 10, {9, 8}, 0, 9, true}));

TEST(Sphere, ErectingToMinus150PassesThrough180ThenMinus180) {
    double s = 60;
    bool erecting = true;
    std::vector<double> seen;
    // The count limits the loop, so a sphere that never finishes fails the size check below
    // instead of hanging the test.
    while (erecting && seen.size() < 400) {
        step_sphere_bank(s, erecting, true, -150);
        seen.push_back(s);
    }
    // Has to stop the test on failure, since fixed indices are read next. Index n holds the angle
    // after update n + 1: 180 comes on the 120th update and -180 on the 121st, a change of sign
    // that takes an update of its own.
    ASSERT_EQ(seen.size(), 150u);
    EXPECT_DOUBLE_EQ(seen[119], 180);
    EXPECT_DOUBLE_EQ(seen[120], -180);
    EXPECT_DOUBLE_EQ(seen[148], -152);
    EXPECT_DOUBLE_EQ(seen[149], -150);
}

// Exactly 180 degrees either way: the sphere rolls there and re-erection ends.
TEST(Sphere, ReErectionEndsAtPlusAndMinus180) {
    // Both signs are tried because they are the same attitude but different numbers: a comparison
    // that accepts only one of them would leave the other erecting for ever.
    for (double bank : {180.0, -180.0}) {
        double s = 60;
        bool erecting = true;
        int updates = 0;
        while (erecting && updates < 400) {
            step_sphere_bank(s, erecting, true, bank);
            ++updates;
        }
        EXPECT_FALSE(erecting) << bank;
        // Equality matters here, as the sign asked for must be kept and not replaced by its twin.
        EXPECT_EQ(s, bank);
        EXPECT_EQ(updates, bank > 0 ? 119 : 122) << bank;  // -180 by way of 180
    }
}

// ---- Whole updates -------------------------------------------------------------------

class FlightDirector : public ::testing::Test {
protected:
    // A steady flight with nothing to correct: heading, course and selected heading are all 90,
    // there is no slip, and the signal and both supplies are present. Each test then disturbs only
    // what it is about. The airspeed of 140 sets the nominal descent used further down, and the
    // height of 1000 keeps clear of the rules for below 200 metres.
    FlightDirector() {
        elec.ac_instr_powered[Side::left] = 1;
        elec.tadg_powered = 1;
        in.signal = 500;
        in.radio_altitude = 1000;
        in.airspeed = 140;
        in.heading = 90;
        in.course = 90;
        in.forward_speed = 100;
        fd.selected_heading = 90;
    }
    // Repeats the step with the readings held still. State carries over from one call to the next,
    // so the number of updates is part of what a test states.
    void update(int n = 1) {
        for (int i = 0; i < n; ++i) step_fd_computer(c, fd, adi, nav, elec, in);
    }
    void mode(std::uint8_t m) { fd.mode = m; }

    // GoogleTest builds a new fixture for each test, so no bar position, mark or glide state leaks
    // from one test into another.
    FdComputer c;
    Fd fd;
    Adi adi;
    Nav nav;
    Elec elec;
    FdReadings in;
};

TEST_F(FlightDirector, FromStandByToVorTheBarComesInAtOneAnUpdate) {
    update(10);  // SB: the bar goes out to its stop
    EXPECT_EQ(fd.lateral_bar, 14);
    EXPECT_EQ(fd.pitch_bar, -4);
    mode(3);
    // The bar is recorded after every update, because the way in is what is tested and not only
    // where it ends.
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        update();
        seen.push_back(fd.lateral_bar);
    }
    // 13 is beyond the limit of the modes, 11; then a unit an update, and 0.05 within 1.
    const std::vector<double> expected{11, 10, 9, 8, 7, 6.95};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-9) << i;
}

// Changing between two working modes must not make the bar jump: it starts from the centre, 6, and
// moves 0.01 an update, where coming in from stand-by it moves a whole unit.
TEST_F(FlightDirector, FromFiToVorTheBarSlides) {
    mode(2);
    update(20);
    EXPECT_DOUBLE_EQ(fd.lateral_bar, 6);
    // A localizer needle well to the right: the radio steering asks for a right turn.
    nav.localizer_tuned = 1;
    in.lateral_deviation = 50;
    mode(3);
    update();
    EXPECT_NEAR(fd.lateral_bar, 6.01, 1e-9);
    update();
    EXPECT_NEAR(fd.lateral_bar, 6.02, 1e-9);
    // A deviation of 50 lies outside the 33 edge of the localizer's band, so the angle is 20, and
    // to the right it is added to the course: 90 + 20 = 110.
    EXPECT_EQ(fd.intercept_heading, 110u);
    EXPECT_EQ(fd.lateral_active, 1);
}

// Both bars start at the centre, 6, and leave in opposite directions, to 8 and 4 after one update.
TEST_F(FlightDirector, PowerLostInFiTheBarsLeaveTwoUnitsAnUpdateAndBothFlagsShow) {
    mode(2);
    update(20);
    EXPECT_EQ(adi.fd_flag, 0);
    EXPECT_EQ(adi.gyro_flag, 0);
    elec.ac_instr_powered[Side::left] = 0;
    update();
    EXPECT_DOUBLE_EQ(fd.lateral_bar, 8);
    EXPECT_DOUBLE_EQ(fd.pitch_bar, 4);
    EXPECT_EQ(adi.fd_flag, 1);
    // The gyro platform still has its supply: its flag stays out of view.
    EXPECT_EQ(adi.gyro_flag, 0);
    // More updates than the way out needs, to show that the bars stop at 14 and -4 and do not run
    // on.
    update(10);
    EXPECT_DOUBLE_EQ(fd.lateral_bar, 14);
    EXPECT_DOUBLE_EQ(fd.pitch_bar, -4);
    elec.tadg_powered = 0;
    update();
    EXPECT_EQ(adi.gyro_flag, 1);
}

// The flags and their supplies: (instrument AC 1, gyro platform, failed source, mode).
struct FlagCase {
    const char* name;
    bool ac_instr1, tadg, failed;
    std::uint8_t mode;
    std::uint8_t fd_flag, gyro_flag;
};
// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class Flags : public FlightDirector, public ::testing::WithParamInterface<FlagCase> {};
TEST_P(Flags, FromTheSuppliesTheSourceAndTheMode) {
    const FlagCase& f = GetParam();
    elec.ac_instr_powered[Side::left] = flag(f.ac_instr1);
    elec.tadg_powered = flag(f.tadg);
    in.attitude_failed = f.failed;
    mode(f.mode);
    update(2);
    EXPECT_EQ(adi.fd_flag, f.fd_flag);
    EXPECT_EQ(adi.gyro_flag, f.gyro_flag);
}
// The flight-director flag shows for any single cause: stand-by, no instrument AC, no gyro
// platform or a failed source. The gyro flag ignores the mode and the instrument AC and answers
// only to the platform's supply and the source.
INSTANTIATE_TEST_SUITE_P(Cases, Flags,
                         ::testing::Values(FlagCase{"all_well_in_fi", true, true, false, 2, 0, 0},
                                           FlagCase{"stand_by_shows_the_fd_flag", true, true, false, 0, 1, 0},
                                           FlagCase{"no_instrument_ac", false, true, false, 2, 1, 0},
                                           FlagCase{"no_gyro_platform", true, false, false, 2, 1, 1},
                                           FlagCase{"nothing", false, false, false, 3, 1, 1},
                                           FlagCase{"a_failed_source", true, true, true, 2, 1, 1},
                                           FlagCase{"a_failed_source_in_stand_by", true, true, true, 0, 1, 1}));

// The same failure raises both flags in the table above, yet the bars must still come in to the
// centre as if all were well.
TEST_F(FlightDirector, AFailedSourceLeavesTheBarsRunning) {
    mode(2);
    in.attitude_failed = true;
    update(20);
    EXPECT_DOUBLE_EQ(fd.lateral_bar, 6);
    EXPECT_DOUBLE_EQ(fd.pitch_bar, 6);
}

// Pitch readings are negative nose up while the reference is positive, so the two are added: 5 +
// -5 = 0 is on the reference.
TEST_F(FlightDirector, PitchBarHoldsTheReferenceAndGoAroundTenDegreesUp) {
    mode(4);
    fd.pitch_reference = 5;
    in.pitch = -5;  // 5 degrees nose up: on the reference
    update();
    EXPECT_DOUBLE_EQ(c.attitude_pitch, 0);
    EXPECT_EQ(fd.go_around, 0);
    // One lever well forward is enough; the other stays at 0.2.
    in.throttle = {0.2, 0.8};
    update();
    EXPECT_EQ(fd.go_around, 1);
    // Go-around replaces the reference of 5 by 10, so the same attitude now gives -4 * 5 = -20.
    EXPECT_DOUBLE_EQ(c.attitude_pitch, -4 * (-5 + 10));  // 5 degrees short of 10 up
    // The throttles are left forward, so it is the change of mode alone that ends the go-around.
    mode(3);
    update();
    EXPECT_EQ(fd.go_around, 0);
}

// The steering is the bank wanted plus the bank read, and a right bank reads negative: 25 + -25 =
// 0 once the aircraft does as asked.
TEST_F(FlightDirector, HeadingModeSteersForTheSelectedHeading) {
    mode(2);
    fd.selected_heading = 120;  // 30 degrees right: 25 degrees of right bank wanted
    update();
    EXPECT_DOUBLE_EQ(c.heading_steering, 25);
    in.bank = -25;  // banked right as asked
    update();
    EXPECT_DOUBLE_EQ(c.heading_steering, 0);
    // The bank is still -25 here, and the result is nevertheless the plain error, 92 - 90 = 2.
    // This close to the selected heading neither the bank nor the table, which gives 0 for 2,
    // enters into it.
    fd.selected_heading = 92;  // within 3: the error itself
    update();
    EXPECT_DOUBLE_EQ(c.heading_steering, 2);
}

// Both modes see the same needle, and the bar must end as far from the centre on the other side:
// at 7 in one mode, it would be at 5 in the other.
TEST_F(FlightDirector, BackCourseReversesTheRadioSteering) {
    nav.localizer_tuned = 1;
    in.lateral_deviation = 50;  // 20 degrees to intercept: radio table 25
    mode(3);
    update(30);
    const double vor = fd.lateral_bar;
    mode(1);
    // Many updates, since after a change of mode the bar may move by only 0.01 at a time and has
    // to cross the centre.
    update(300);
    EXPECT_NEAR(fd.lateral_bar - 6, -(vor - 6), 1e-9);
}

TEST_F(FlightDirector, WithoutSignalTheInterceptHeadingIsTheHeadingAndSteeringEnds) {
    nav.localizer_tuned = 1;
    in.lateral_deviation = 50;
    // Steering has to be seen active first, or its absence after the signal is lost would prove
    // nothing.
    update();
    EXPECT_EQ(fd.lateral_active, 1);
    in.signal = 0;
    in.heading = 93.6;
    update();
    EXPECT_EQ(fd.intercept_heading, 93u);
    EXPECT_EQ(c.intercept_angle, 0);
    EXPECT_EQ(fd.lateral_active, 0);
}

// With the aircraft at rest (no velocity at all) the drift angle is never worked out: the
// intercept heading stays a whole number of degrees from the course.
TEST_F(FlightDirector, AtRestTheInterceptHeadingComesFromTheCourseUncorrected) {
    in.forward_speed = 0;
    in.lateral_speed = 0;
    nav.localizer_tuned = 1;
    // To the left and outside the 33 edge: 20 degrees come off the course, 90 - 20 = 70.
    in.lateral_deviation = -50;
    update();
    EXPECT_DOUBLE_EQ(c.course, 90);
    EXPECT_EQ(fd.intercept_heading, 70u);
}

// The state goes from 0 to 1 below the path, to 2 once the deviation reaches zero, and back to 0
// when the aircraft no longer flies inbound. The target is read one update after the state has
// changed, both on arming and on the reset.
TEST_F(FlightDirector, GlideSlopeArmsFromBelowCapturesAtZeroAndResetsOutbound) {
    in.glide_slope_valid = true;
    in.glide_deviation = -14;
    update();
    EXPECT_EQ(fd.glide_state, 1);
    update();
    // The nominal descent follows the airspeed: 140 * 5 * 1.30048 = 910.336, negative for down.
    EXPECT_EQ(fd.vs_target, -(140 * 5) * 1.30048);  // armed: the nominal descent
    in.glide_deviation = 0.5;
    update();
    EXPECT_EQ(fd.glide_state, 2);
    // The reciprocal of the course of 90, which is not inbound.
    in.heading = 270;
    update();
    EXPECT_EQ(fd.glide_state, 0);
    update();
    EXPECT_EQ(fd.vs_target, 0);
}

// Below a valid glide slope as in the arming test; the descent of 300 is what keeps the state at
// 0.
TEST_F(FlightDirector, DescendingTooFastDoesNotArm) {
    in.glide_slope_valid = true;
    in.glide_deviation = -5;
    in.vertical_speed = -300;
    update();
    EXPECT_EQ(fd.glide_state, 0);
}

// The target is recalculated only when the tick reaches a deadline, which then moves on by 20:
// 120, 140, 160. In between, a new deviation must have no effect.
TEST_F(FlightDirector, CapturedAboveTwoHundredMetresTheTargetChangesEveryTwentyTicks) {
    in.glide_slope_valid = true;
    in.glide_deviation = 0;
    in.tick = 100;
    update(3);  // armed, captured, the first deadline set at 120
    ASSERT_EQ(fd.glide_state, 2);
    const double nominal = -(140 * 5) * 1.30048;
    EXPECT_DOUBLE_EQ(fd.vs_target, nominal);
    in.glide_deviation = 2;  // above the path: descend faster
    // Every tick short of the deadline is tried, so a deadline one tick early is caught.
    for (double t = 101; t < 120; ++t) {
        in.tick = t;
        update();
        EXPECT_DOUBLE_EQ(fd.vs_target, nominal) << "tick " << t;
    }
    in.tick = 120;
    update();
    // A deviation of 2 takes 20 off the nominal descent, from -910.336 to -930.336. The deviations
    // of 20 tried below lead to the end values instead, -1500 above the path and 0 beneath it.
    EXPECT_DOUBLE_EQ(fd.vs_target, nominal - 20);
    in.glide_deviation = 20;
    // One tick before the second deadline: the large deviation is already there but must not show
    // yet.
    in.tick = 139;
    update();
    EXPECT_DOUBLE_EQ(fd.vs_target, nominal - 20);
    in.tick = 140;
    update();
    EXPECT_DOUBLE_EQ(fd.vs_target, -1500);
    in.glide_deviation = -20;
    in.tick = 160;
    update();
    EXPECT_DOUBLE_EQ(fd.vs_target, 0);
}

TEST_F(FlightDirector, BelowTwoHundredMetresTheSampleMeanThenTheNominalDescent) {
    // Samples taken on the way down: -700 above 240 m, -600 above 220, -500 above 202.
    for (auto [height, vs] : {std::pair{250.0, -700.0}, {230.0, -600.0}, {210.0, -500.0}}) {
        // Each height falls in a different sampling range, so the three updates leave one sample
        // apiece, and none overwrites another.
        in.radio_altitude = height;
        in.vertical_speed = vs;
        update();
    }
    in.radio_altitude = 150;
    in.glide_deviation = 14;  // the deviation no longer matters
    update();
    // The mean of the three samples is -600, well away from the nominal -910.336, so the two
    // sources of the target cannot be confused.
    EXPECT_DOUBLE_EQ(fd.vs_target, (-700.0 - 600.0 - 500.0) / 3);
    // Close to the ground the samples are dropped in favour of the nominal descent for the current
    // airspeed.
    in.radio_altitude = 21;
    update();
    EXPECT_DOUBLE_EQ(fd.vs_target, -(140 * 5) * 1.30048);
}

// Host values that are no numbers or infinite reach none of the published outputs.
TEST_F(FlightDirector, HostValuesThatAreNoNumbersReachNoOutput) {
    // All five modes run on the same objects without a reset, so a bad value stored during one
    // pass would still be there to spoil a later one.
    for (std::uint8_t m = 0; m <= 4; ++m) {
        mode(m);
        for (double v : {kNaN, kInf, -kInf}) {
            in = FdReadings{.tick = v,
                            .lateral_deviation = v,
                            .glide_deviation = v,
                            .glide_slope_valid = true,
                            .course = v,
                            .signal = v,
                            .airspeed = v,
                            .vertical_speed = v,
                            .pitch = v,
                            .bank = v,
                            .heading = v,
                            .attitude_failed = false,
                            .forward_speed = v,
                            .lateral_speed = v,
                            .throttle = {v, v},
                            .radio_altitude = v};
            // Three updates, because a value kept by one update may reach an output only in the
            // next.
            update(3);
            // The mode is widened to int for the message; a uint8_t would be printed as a
            // character.
            EXPECT_TRUE(std::isfinite(fd.vs_target)) << int{m} << " " << v;
            EXPECT_TRUE(std::isfinite(fd.lateral_bar)) << int{m} << " " << v;
            EXPECT_TRUE(std::isfinite(fd.pitch_bar)) << int{m} << " " << v;
        }
    }
}

}  // namespace
}  // namespace acpx
