// The parking brake lever's and the brake chute's rules, case by case: the lever's clicks
// against the hydraulic pressures, the lever and its picture following the host's brake,
// the left fuel valve lamps, and the chute's conditions.
#include "systems/airframe/parking_brake.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "systems/airframe/brake_chute.h"
#include "tests/cases.h"

namespace acpx {
namespace {

Hyd pressures(std::uint16_t green, std::uint16_t red) {
    Hyd hyd;
    hyd.green_pressure = green;
    hyd.red_pressure = red;
    return hyd;
}

// ---- The lever's clicks ------------------------------------------------------------------

struct ClickCase {
    const char* name;
    bool up;
    std::uint16_t green, red;
    // The lever's positions are 0 released, 1 intermediate and 2 set.
    std::uint8_t lever, after;
    std::uint32_t event;
};

class ParkingBrakeClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ParkingBrakeClick, PositionAndEvent) {
    const ClickCase& c = GetParam();
    const Hyd hyd = pressures(c.green, c.red);
    // Both functions get the current position and return the new one with the event; storing the
    // lever is left to the caller.
    const ParkingBrakeMove move = c.up ? parking_brake_up(hyd, c.lever) : parking_brake_down(hyd, c.lever);
    EXPECT_EQ(move.lever, c.after);
    EXPECT_EQ(move.event, c.event);
}

// The lever moves one step per click and stops at the ends, whatever the pressure. The event goes
// out only between 1 and 2, and only with GREEN above 1400 or RED above 950: 1401 with no RED is
// enough, 1400 with 950 is not. It is a toggle used in both directions, so sending it again with
// the lever already at 2 would release the brake.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParkingBrakeClick,
    ::testing::Values(ClickCase{"up_from_released_to_intermediate", true, 3000, 2500, 0, 1, 0},
                      ClickCase{"up_from_intermediate_sets_under_green", true, 1401, 0, 1, 2, kParkingBrakeToggle},
                      ClickCase{"up_from_intermediate_sets_under_red", true, 0, 951, 1, 2, kParkingBrakeToggle},
                      ClickCase{"up_at_1400_green_and_950_red_sends_nothing", true, 1400, 950, 1, 2, 0},
                      ClickCase{"up_when_set_stays", true, 3000, 2500, 2, 2, 0},
                      ClickCase{"down_from_set_releases_under_pressure", false, 3000, 0, 2, 1, kParkingBrakeToggle},
                      ClickCase{"down_from_set_without_pressure_sends_nothing", false, 0, 0, 2, 1, 0},
                      ClickCase{"down_from_intermediate_to_released", false, 3000, 2500, 1, 0, 0},
                      ClickCase{"down_when_released_stays", false, 3000, 2500, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

// ---- The lever following the host's brake -------------------------------------------------

struct FollowCase {
    const char* name;
    std::uint8_t lever;
    double host;
    std::uint8_t after;
    ParkingBrakePicture picture;
};

class ParkingBrakeFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(ParkingBrakeFollow, LeverAndPicture) {
    const FollowCase& c = GetParam();
    const ParkingBrakeView view = parking_brake_follow(c.lever, c.host);
    EXPECT_EQ(view.lever, c.after);
    EXPECT_EQ(view.picture, c.picture);
}

using P = ParkingBrakePicture;
// A click at GREEN 1400 and RED 950 puts the lever at 2 with no toggle sent. If the host's brake
// is still 0, the next call returns 0 but shows set, and the one after shows released: the picture
// lags the lever by one call. Position 1 is kept whether the host reads 0 or 1, and only its
// picture changes. A host value that is not a number keeps the lever at 0 and shows intermediate.
INSTANTIATE_TEST_SUITE_P(Cases, ParkingBrakeFollow,
                         ::testing::Values(FollowCase{"set_and_host_set", 2, 1, 2, P::set},
                                           FollowCase{"set_without_the_host_falls_back", 2, 0, 0, P::set},
                                           FollowCase{"then_released", 0, 0, 0, P::released},
                                           FollowCase{"host_set_brings_the_lever_to_set", 0, 1, 2, P::set},
                                           FollowCase{"intermediate_with_host_set_shows_set", 1, 1, 1, P::set},
                                           FollowCase{"intermediate_with_host_released", 1, 0, 1, P::intermediate},
                                           FollowCase{"released", 0, 0, 0, P::released},
                                           FollowCase{"host_not_a_number_keeps_the_lever", 0, kNaN, 0, P::intermediate},
                                           FollowCase{"host_infinite_set", 0, kInf, 2, P::set}),
                         [](const auto& info) { return info.param.name; });

// ---- The left fuel valve lamps -------------------------------------------------------------

TEST(LeftValveLamps, LitWithTheHostsValveAndTheSwitchOpen) {
    // The host's valve must read fully open, so 0.999 is not enough, and an open valve with the
    // switch at 0 leaves the lamps dark, as does a valve value that is not a number.
    EXPECT_TRUE(left_valve_lamps_lit(1.0, 1));
    EXPECT_FALSE(left_valve_lamps_lit(0.999, 1));
    EXPECT_FALSE(left_valve_lamps_lit(1.0, 0));
    EXPECT_FALSE(left_valve_lamps_lit(kNaN, 1));
}

// ---- The brake chute -----------------------------------------------------------------------

struct ChuteCase {
    const char* name;
    std::uint8_t deployed;
    // Both are the host's numbers and not flags, which is why the table can try 0.999 and a value
    // that is not a number.
    double on_ground, host_brake;
    std::uint8_t after;
};

class BrakeChute : public ::testing::TestWithParam<ChuteCase> {};

TEST_P(BrakeChute, HandleAfterAClick) {
    const ChuteCase& c = GetParam();
    EXPECT_EQ(brake_chute_click(c.deployed, c.on_ground, c.host_brake), c.after);
}

// Only deploying is conditional: the ground value must be exactly 1, so 0.999 refuses, and the
// brake must read released, which a value that is not a number does not. Stowing ignores both: a
// chute at 1 goes to 0 in flight with the brake set as well as on the ground.
INSTANTIATE_TEST_SUITE_P(Cases, BrakeChute,
                         ::testing::Values(ChuteCase{"on_the_ground_brake_released_deploys", 0, 1, 0, 1},
                                           ChuteCase{"in_flight_nothing", 0, 0, 0, 0},
                                           ChuteCase{"parking_brake_set_nothing", 0, 1, 1, 0},
                                           ChuteCase{"ground_not_exactly_one_nothing", 0, 0.999, 0, 0},
                                           ChuteCase{"brake_not_a_number_nothing", 0, 1, kNaN, 0},
                                           ChuteCase{"deployed_stows_in_flight", 1, 0, 1, 0},
                                           ChuteCase{"deployed_stows_on_the_ground", 1, 1, 0, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace acpx
