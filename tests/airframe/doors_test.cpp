// The door and ground-services panel's rules, case by case: the forward door and its
// cancellation above 60 knots, the stairs held only while parked on ground power, and
// the lamps.
#include "systems/airframe/doors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "tests/cases.h"

namespace acpx {
namespace {

// No write at all, which differs from 0.0: that is a real write that closes the door or sends the
// stairs away.
constexpr std::optional<double> kNoWrite = std::nullopt;

struct DoorCase {
    const char* name;
    std::uint8_t request;
    double door, airspeed;
    // Value expected for the host's variable, or kNoWrite when the host already agrees or the
    // update leaves it alone.
    std::optional<double> write;
    std::uint8_t request_after;
};

class ForwardDoor : public ::testing::TestWithParam<DoorCase> {};

// The stored door value must be the one read from the host, not the one about to be written. In
// the first case the update returns 1.0 while forward_door_value is 0.0.
TEST_P(ForwardDoor, NamedVariableAndRequest) {
    const DoorCase& c = GetParam();
    Airframe airframe;
    airframe.door_request = c.request;
    EXPECT_EQ(update_forward_door(airframe, c.door, c.airspeed), c.write);
    EXPECT_EQ(airframe.door_request, c.request_after);
    EXPECT_EQ(airframe.forward_door_value, c.door);
}

// Cancelling and closing take two updates. At 61 knots the request drops from 1 to 0 with nothing
// written; the next update then sees request 0 and door 1.0, which is the no_request_closes case,
// and writes 0.0. Exactly 60 knots keeps the request, and so does an airspeed that is not a
// number.
INSTANTIATE_TEST_SUITE_P(Cases, ForwardDoor,
                         ::testing::Values(DoorCase{"request_opens", 1, 0.0, 0, 1.0, 1},
                                           DoorCase{"open_stays_open", 1, 1.0, 0, kNoWrite, 1},
                                           DoorCase{"no_request_closes", 0, 1.0, 0, 0.0, 0},
                                           DoorCase{"closed_stays_closed", 0, 0.0, 0, kNoWrite, 0},
                                           DoorCase{"at_60_knots_kept", 1, 1.0, 60, kNoWrite, 1},
                                           // The door closes on the next update.
                                           DoorCase{"at_61_knots_cancelled", 1, 1.0, 61, kNoWrite, 0},
                                           DoorCase{"airspeed_not_a_number_kept", 1, 0.0, kNaN, 1.0, 1}),
                         [](const auto& info) { return info.param.name; });

struct StairsCase {
    const char* name;
    std::uint8_t request;
    std::uint8_t permitted;
    bool on_ground;
    double parking_brake, stairs;
    std::optional<double> write;
    std::uint8_t request_after;
};

class Stairs : public ::testing::TestWithParam<StairsCase> {};

// Unlike the forward door, the stairs act on a dropped request within the same update: with the
// brake released and the stairs at 1.0, one call both clears the request and returns 0.0.
TEST_P(Stairs, HeldOnlyParkedOnGroundPower) {
    const StairsCase& c = GetParam();
    Airframe airframe;
    airframe.stairs_request = c.request;
    Elec elec;
    elec.ground_power_permitted = c.permitted;
    EXPECT_EQ(update_stairs(airframe, elec, c.on_ground, c.parking_brake, c.stairs), c.write);
    EXPECT_EQ(airframe.stairs_request, c.request_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stairs,
    ::testing::Values(StairsCase{"parked_calls_the_stairs", 1, 1, true, 1, 0.0, 1.0, 1},
                      StairsCase{"stairs_there_stay", 1, 1, true, 1, 1.0, kNoWrite, 1},
                      StairsCase{"parking_brake_released_drops_the_request", 1, 1, true, 0, 0.0, kNoWrite, 0},
                      StairsCase{"parking_brake_released_sends_them_away", 1, 1, true, 0, 1.0, 0.0, 0},
                      StairsCase{"no_ground_power_drops_the_request", 1, 0, true, 1, 1.0, 0.0, 0},
                      StairsCase{"in_the_air_below_2_m_drops_it", 1, 1, false, 1, 1.0, 0.0, 0},
                      StairsCase{"no_request_sends_them_away", 0, 1, true, 1, 1.0, 0.0, 0},
                      StairsCase{"no_request_no_stairs", 0, 1, true, 1, 0.0, kNoWrite, 0},
                      StairsCase{"parking_brake_not_a_number_drops_it", 1, 1, true, kNaN, 0.0, kNoWrite, 0}),
    [](const auto& info) { return info.param.name; });

TEST(DoorLamps, EachLampItsSourceOrItsTestOnTheDcBus) {
    Airframe airframe;
    Elec elec;
    // The bus is powered first so that the dark lamps just below show the lack of a source, not
    // the lack of power.
    elec.dc_bus_powered = 1;
    DoorLamps lamps = door_lamps(airframe, elec, 0, 0);
    EXPECT_FALSE(lamps.door || lamps.second || lamps.parking_brake || lamps.ground_power);

    EXPECT_TRUE(door_lamps(airframe, elec, 0.11, 0).door);
    // The limit is strict, so a door at exactly 0.1 leaves the lamp dark.
    EXPECT_FALSE(door_lamps(airframe, elec, 0.1, 0).door);
    EXPECT_TRUE(door_lamps(airframe, elec, 0, 0.5).parking_brake);
    // The brake lamp has two sources: the value passed in and this lever. The lever is tested with
    // the value at 0, then put back so that it can't light the lamp in later checks.
    airframe.parking_brake_lever = 1;
    EXPECT_TRUE(door_lamps(airframe, elec, 0, 0).parking_brake);
    airframe.parking_brake_lever = 0;
    // The stored door value lights the lamp even when the value passed in is 0.
    airframe.forward_door_value = 1.0;
    EXPECT_TRUE(door_lamps(airframe, elec, 0, 0).door);
    airframe.forward_door_value = 0.0;
    elec.ground_power_connected = 1;
    EXPECT_TRUE(door_lamps(airframe, elec, 0, 0).ground_power);
    // Ground power is disconnected again so that its lamp can only be lit by the lamp test that
    // follows.
    elec.ground_power_connected = 0;

    // All three tests run at once and light three lamps. The parking brake lamp stays dark, so
    // none of these tests reaches it.
    airframe.door_lamp_test1 = airframe.door_lamp_test2 = airframe.door_lamp_test3 = 5;
    lamps = door_lamps(airframe, elec, 0, 0);
    EXPECT_TRUE(lamps.door && lamps.second && lamps.ground_power);
    EXPECT_FALSE(lamps.parking_brake);

    // The lamp tests are not reset and both passed values are 1, so the lost bus must override the
    // sources and the tests alike.
    elec.dc_bus_powered = 0;
    lamps = door_lamps(airframe, elec, 1, 1);
    EXPECT_FALSE(lamps.door || lamps.second || lamps.parking_brake || lamps.ground_power);
}

}  // namespace
}  // namespace acpx
