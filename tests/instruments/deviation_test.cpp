// The deviation indicator's rules: the course knobs' arithmetic across 0/360, the
// glide-slope bar's goal, the course plate against the heading and its turn from TO to
// FROM, the flags and the course drums.
#include "instruments/deviation.h"

#include <gtest/gtest.h>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- Course knobs ------------------------------------------------------------------------

struct CourseCase {
    const char* name;
    std::uint32_t course;
    int step;  // 0: the reverse button
    std::uint32_t sent;
};

class CourseKnobs : public ::testing::TestWithParam<CourseCase> {};

// The course is unsigned, so going down needs care: 5 - 10 would wrap to 4294967291, whose
// remainder by 360 is 251 and not 355. The huge course is 255 after reduction, and one down from
// it is 254. A stored 360 counts as 0, so one up from it gives 1.
TEST_P(CourseKnobs, SendTheNewCourseIn0To359) {
    const CourseCase& c = GetParam();
    DeviationIndicator d;
    d.course = c.course;
    EXPECT_EQ(c.step == 0 ? reverse_course(d) : step_course(d, c.step), c.sent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CourseKnobs, ::testing::Values(
    CourseCase{"Up1", 90, +1, 91},
    CourseCase{"Down1", 90, -1, 89},
    CourseCase{"Down1From0Gives359", 0, -1, 359},
    CourseCase{"Up1From359Gives0", 359, +1, 0},
    CourseCase{"Down10From5Gives355", 5, -10, 355},
    CourseCase{"Up10From355Gives5", 355, +10, 5},
    CourseCase{"Down10From0Gives350", 0, -10, 350},
    CourseCase{"ACourseOf360StepsOnFrom0", 360, +1, 1},
    CourseCase{"AHugeCourseStaysInRange", 4294967295u, -1, 4294967294u % 360},
    CourseCase{"Reverse10Gives190", 10, 0, 190},
    CourseCase{"Reverse200Gives20", 200, 0, 20},
    CourseCase{"Reverse180Gives0", 180, 0, 0},
    CourseCase{"Reverse0Gives180", 0, 0, 180}));
// clang-format on

struct KnobCase {
    const char* name;
    std::uint16_t from;
    int step;
    std::uint16_t to;
};

class CourseKnobPicture : public ::testing::TestWithParam<KnobCase> {};

// A step of one moves the picture by 5, from 100 to 95 or 105. Going down onto 0 stores 360 (5 -
// 5, or 50 - 50), while going up from 355 stores 0, so both ends of the circle occur as values.
TEST_P(CourseKnobPicture, TurnsFiveDegreesADegreeOfCourseAndWraps) {
    const KnobCase& c = GetParam();
    DeviationIndicator d;
    d.knob_angle = c.from;
    step_course(d, c.step);
    EXPECT_EQ(d.knob_angle, c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, CourseKnobPicture,
                         ::testing::Values(KnobCase{"Down1", 100, -1, 95}, KnobCase{"Down1At5Wraps", 5, -1, 360},
                                           KnobCase{"Up1", 100, +1, 105}, KnobCase{"Up1At355Wraps", 355, +1, 0},
                                           KnobCase{"Down10", 100, -10, 50}, KnobCase{"Down10At50Wraps", 50, -10, 360},
                                           KnobCase{"Up10", 250, +10, 300}, KnobCase{"Up10At300Wraps", 300, +10, 0}));

// A plain TEST can share the name CourseKnobs because the parameterized suite is registered as
// Cases/CourseKnobs. The 360 set here is what later updates work off as the plate turns.
TEST(CourseKnobs, TheReverseButtonTurnsThePlate) {
    DeviationIndicator d;
    d.course = 90;
    reverse_course(d);
    EXPECT_EQ(d.reverse, 360);
}

// ---- Glide-slope bar ----------------------------------------------------------------------

struct GlideCase {
    const char* name;
    double bar, deviation, next;
};

class GlideSlopeBar : public ::testing::TestWithParam<GlideCase> {};

// The bar moves at most 1 an update and lands on the goal once it is within 1: from 0 towards 6 it
// goes to 1, from 5.5 straight to 6. A deviation of 120 would give 12 and is held at 11. A
// deviation that is no number has to end as goal 0, so the bar is never left at NaN.
TEST_P(GlideSlopeBar, StepsTowardsItsGoalOnTheScale) {
    const GlideCase& c = GetParam();
    EXPECT_DOUBLE_EQ(glide_bar_step(c.bar, c.deviation), c.next);
}

// Goal (deviation + 120) / 20: 6 on the beam, kept within 0..11.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GlideSlopeBar, ::testing::Values(
    GlideCase{"OnTheBeamFromTheTop", 0, 0, 1},
    GlideCase{"OnTheBeamWithin1", 5.5, 0, 6},
    GlideCase{"BelowTheBeam", 6, 40, 7},
    GlideCase{"FromParkedOutOfView", 13, 0, 12},
    GlideCase{"FullScaleUpStopsOn11", 11, 120, 11},
    GlideCase{"BeyondTheScaleStaysOnTheStop", 11, 1000, 11},
    GlideCase{"BeyondTheScaleApproachesTheStop", 9, 1000, 10},
    GlideCase{"BeyondTheScaleDownStopsOn0", 0, -1000, 0},
    GlideCase{"NotANumberRestsOnTheLowerStop", 0.5, kNaN, 0},
    GlideCase{"InfiniteStopsOn11", 11, kInf, 11}));
// clang-format on

TEST(GlideSlopeBar, AFullScaleDeviationNeverCarriesTheBarPastItsStop) {
    // The unlimited goal would be (500 + 120) / 20 = 31. From 6 the bar reaches 11 in five
    // updates, and the other 35 show that it stays there.
    double bar = 6;
    for (int i = 0; i < 40; ++i) {
        bar = glide_bar_step(bar, 500);
        EXPECT_LE(bar, 11) << "update " << i;
    }
    EXPECT_EQ(bar, 11);
}

// ---- The instrument on a live receiver ------------------------------------------------------

class Indicator : public ::testing::Test {
protected:
    // Designated initializers must follow the order in which Nav1Readings declares its fields. The
    // glide flag goes by glide_valid and not by has_glide_slope, so these readings raise no flag
    // although there is no glide slope.
    Indicator() {
        elec.ac_instr_powered[Side::left] = elec.tadg_powered = elec.radio_powered[kRadioSet1] = 1;
        in = Nav1Readings{.lateral_deviation = 2,
                          .glide_deviation = 0,
                          .to_from = 1,
                          .glide_valid = 1.0,
                          .course = 90,
                          .has_glide_slope = false,
                          .is_localizer = false,
                          .signal = 1,
                          .heading = 80,
                          .failure = 0,
                          .plate_failure = 0};
    }
    // The instrument's state carries over from one update to the next, so a test changes one
    // reading and sees its effect on what was there before.
    void update(int times = 1) {
        for (int i = 0; i < times; ++i) update_deviation_indicator(d, nav, elec, radio, in);
    }
    DeviationIndicator d;
    Nav nav{};
    Elec elec{};
    // The constructor sets no nav_selector, yet 0 means off and AllGood expects no flags, so Radio
    // has to start with a nonzero selector by its own initializers.
    Radio radio{};
    Nav1Readings in{};
};

TEST_F(Indicator, ThePlateShowsTheCourseAgainstTheHeading) {
    update();
    // The angle is not reduced to 0..359; tests that compare it rely on values such as 370 and
    // 545.
    EXPECT_EQ(d.card_angle, 370u);  // 360 - 80 + 90
    EXPECT_EQ(d.course, 90u);
    EXPECT_EQ(d.reciprocal, 270u);
    EXPECT_EQ(d.deviation, 2);
    EXPECT_EQ(d.nav_flag, 0);
    EXPECT_EQ(d.to_from, kToShown);
}

TEST_F(Indicator, PassingAVorStationTurnsThePlateToFromAndReversesTheBar) {
    update();
    in.to_from = 2;
    update();
    EXPECT_EQ(d.to_from, kTurningToFrom);
    EXPECT_EQ(d.reverse, 360);
    EXPECT_EQ(d.deviation, -2) << "the bar's sense is reversed from the start of the turn";
    // 180 degrees at 5 an update; settled within 6.
    EXPECT_EQ(d.card_angle, 375u);
    // With the first step to 375 already made, 34 more give 375 + 170 = 545. That is 5 short of
    // the goal of 550, so the next update settles the turn, and the one after it shows the plate
    // at its FROM angle.
    for (int i = 0; i < 34; ++i) update();
    EXPECT_EQ(d.card_angle, 545u);
    EXPECT_EQ(d.to_from, kTurningToFrom);
    update();
    EXPECT_EQ(d.to_from, kFromShown);
    EXPECT_EQ(d.reverse, 0);
    update();
    EXPECT_EQ(d.card_angle, 550u);  // 360 - 80 + 270
}

TEST_F(Indicator, ALocalizerAlwaysShowsTheToSense) {
    in.is_localizer = true;
    update();
    in.to_from = 2;
    // Sixty updates are more than the 36 a VOR turn needs to settle, so a turn begun by mistake
    // would show.
    for (int i = 0; i < 60; ++i) {
        update();
        EXPECT_EQ(d.card_angle, 370u);
    }
    EXPECT_EQ(d.card_angle, 370u);
    EXPECT_EQ(nav.localizer_tuned, 1);
    EXPECT_EQ(nav.glide_slope_available, 0);
}

// The new heading of 100 would give 360 - 100 + 90 = 350. The plate holds 370 while either cause
// lasts, even with the supply back, and then goes to 350 in a single update, not by 5 at a time.
TEST_F(Indicator, WithoutTheInstrumentSupplyOrWithAPlateFailureThePlateFreezes) {
    update();
    in.heading = 100;
    elec.tadg_powered = 0;
    update();
    EXPECT_EQ(d.card_angle, 370u);
    EXPECT_EQ(d.nav_flag, 1);
    EXPECT_EQ(d.glide_flag, 1);
    elec.tadg_powered = 1;
    in.plate_failure = 3;
    update();
    EXPECT_EQ(d.card_angle, 370u);
    in.plate_failure = 0;
    update();
    EXPECT_EQ(d.card_angle, 350u);
}

// Ten updates are enough for each move: 8 to 13 takes five, 13 to 6 seven. The parked 13 lies
// beyond the scale's 0..11, and a receiver that is off takes precedence over a missing glide
// slope.
TEST_F(Indicator, TheGlideSlopeBarFollowsRestsOrParks) {
    in.has_glide_slope = true;
    in.glide_deviation = 40;  // goal 8
    update(10);
    EXPECT_EQ(d.glide_bar, 8);
    in.has_glide_slope = false;
    update(10);
    EXPECT_EQ(d.glide_bar, 13) << "no glide slope: parked out of view";
    radio.nav_selector[kRadioSet1] = 0;
    update(10);
    EXPECT_EQ(d.glide_bar, 6) << "receiver off: at rest in the centre";
}

struct FlagCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas capture nothing; each changes the good
    // readings before the first update.
    void (*set)(Nav1Readings&, Elec&, Radio&);
    std::uint8_t nav_flag, glide_flag;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from Indicator.
class IndicatorFlags : public Indicator, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(IndicatorFlags, ShowWhatTheReceiverLacks) {
    GetParam().set(in, elec, radio);
    update();
    EXPECT_EQ(d.nav_flag, GetParam().nav_flag);
    EXPECT_EQ(d.glide_flag, GetParam().glide_flag);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IndicatorFlags, ::testing::Values(
    FlagCase{"AllGood", [](Nav1Readings&, Elec&, Radio&) {}, 0, 0},
    FlagCase{"NoSignal", [](Nav1Readings& in, Elec&, Radio&) { in.signal = 0; }, 1, 0},
    FlagCase{"SignalNotANumber", [](Nav1Readings& in, Elec&, Radio&) { in.signal = kNaN; }, 1, 0},
    FlagCase{"GlideSlopeNotValid", [](Nav1Readings& in, Elec&, Radio&) { in.glide_valid = 0.5; }, 0, 1},
    FlagCase{"ReceiverOff", [](Nav1Readings&, Elec&, Radio& r) { r.nav_selector[kRadioSet1] = 0; }, 1, 1},
    FlagCase{"RadioUnpowered", [](Nav1Readings&, Elec& e, Radio&) { e.radio_powered[kRadioSet1] = 0; }, 1, 1},
    FlagCase{"FailureTwo", [](Nav1Readings& in, Elec&, Radio&) { in.failure = 2; }, 1, 1},
    FlagCase{"NoAcInstrument", [](Nav1Readings&, Elec& e, Radio&) { e.ac_instr_powered[Side::left] = 0; }, 1, 1}));
// clang-format on

TEST_F(Indicator, CourseDrumTargetsFollowTheCourseWithTheUnitsFractional) {
    // The hundreds and tens drums get whole digits and only the units drum keeps the fraction:
    // 123.5 gives 1, 2 and 3.5.
    in.course = 123.5;
    update();
    EXPECT_EQ(d.drum_target, (std::array<double, 3>{1, 2, 3.5}));
    in.course = kNaN;
    update();
    EXPECT_EQ(d.drum_target, (std::array<double, 3>{1, 2, 3.5})) << "a course that is no number moves nothing";
    // The stored course falls back to 0 although the drums hold their last targets.
    EXPECT_EQ(d.course, 0u);
}

// The readings are given by position, so reordering the fields of Nav1Readings changes what this
// test feeds in. The last three updates assert nothing and only have to run through: converting
// NaN or infinity to an integer is undefined, and the course and plate angle are kept as integers.
TEST_F(Indicator, HostValuesThatAreNoNumbersLeaveEverythingDefined) {
    in = Nav1Readings{kNaN, kNaN, 0, kNaN, kNaN, false, false, kNaN, kNaN, 0, 0};
    update(3);
    EXPECT_EQ(d.nav_flag, 1);
    EXPECT_EQ(d.glide_flag, 1);
    in.course = kInf;
    in.heading = -kInf;
    update(3);
}

}  // namespace
}  // namespace acpx
