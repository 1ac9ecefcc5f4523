// The DME readouts' rules as tables of cases: the three drums across their carries, turning
// like an odometer, and when a readout has a distance to show.
#include "instruments/dme.h"

#include <gtest/gtest.h>

#include "tests/cases.h"

namespace acpx {
namespace {

// Each row gives one distance and the place expected of each drum. A whole number is a digit
// squarely in the window, a fraction a drum caught between two digits.
struct Drums {
    const char* name;
    double distance;
    double hundreds, tens, units;
};

class DmeDrumsTable : public ::testing::TestWithParam<Drums> {};

// The positions are compared within 1e-6, since a digit's fraction split off a double such as
// 123.4 need not come out as exactly 3.4.
TEST_P(DmeDrumsTable, TurnLikeAnOdometer) {
    const Drums& c = GetParam();
    DmeDrums d;
    set_dme_drums(d, c.distance);
    EXPECT_NEAR(dme_hundreds_drum(d), c.hundreds, 1e-6);
    EXPECT_NEAR(dme_tens_drum(d), c.tens, 1e-6);
    EXPECT_NEAR(dme_units_drum(d), c.units, 1e-6);
}

// A drum stands on a whole digit until the one below it passes 9, then turns by the same fraction.
// At 199.5 the units stand at 9.5, half a digit past 9, so the tens go from 9 to 9.5; they are
// then past 9 too, and the hundreds go from 1 to 1.5. At 123.4 nothing is past 9 and only the
// units show a fraction. From 1000 on the hundreds drum is expected at 0, so 1234 reads 0, 3, 4.
INSTANTIATE_TEST_SUITE_P(Carries, DmeDrumsTable,
                         ::testing::Values(Drums{"zero", 0, 0, 0, 0}, Drums{"whole_digits", 123.4, 1, 2, 3.4},
                                           Drums{"tens_rolling_with_the_units_past_9", 129.5, 1, 2.5, 9.5},
                                           Drums{"tens_landed_on_the_next_digit", 130, 1, 3, 0},
                                           Drums{"hundreds_and_tens_rolling_together", 199.5, 1.5, 9.5, 9.5},
                                           Drums{"hundreds_landed", 200, 2, 0, 0},
                                           Drums{"nine_miles_nine_tens_rolling", 9.9, 0, 0.9, 9.9},
                                           Drums{"tens_rolling_to_the_wrap_zero", 99.5, 0.5, 9.5, 9.5},
                                           Drums{"hundreds_rolling_to_the_wrap_zero", 999.5, 9.5, 9.5, 9.5},
                                           Drums{"a_thousand_shows_zero_hundreds", 1000, 0, 0, 0},
                                           Drums{"beyond_a_thousand", 1234, 0, 3, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shown 0 has two meanings, which only no_signal tells apart: the station is overhead, or there
// is nothing to show and the distance is cleared.
struct Reading {
    const char* name;
    double host;
    bool radio_powered;
    std::uint8_t selector;
    bool tadg_powered;
    double distance;
    bool no_signal;
};

class DmeReadingTable : public ::testing::TestWithParam<Reading> {};

TEST_P(DmeReadingTable, DistanceOrBar) {
    const Reading& c = GetParam();
    Elec elec{};
    Radio radio{};
    elec.radio_powered[Side::right] = c.radio_powered ? 1 : 0;
    elec.tadg_powered = c.tadg_powered ? 1 : 0;
    radio.nav_selector[Side::right] = c.selector;
    const DmeReading r = dme_reading(c.host, elec, radio, Side::right);
    // Exact comparison holds because a good distance must come through unchanged. Not-a-number
    // equals nothing, itself included, so that row passes only if the value was replaced by 0.
    EXPECT_EQ(r.distance, c.distance);
    EXPECT_EQ(r.no_signal, c.no_signal);
    // Receiver 1 is not read for receiver 2.
    EXPECT_TRUE(dme_reading(c.host, Elec{}, Radio{}, Side::left).no_signal);
}

// Each later row changes a single field of "live", so a failing row names the condition that
// broke. Selector positions 2 and 3 both read the receiver; a host value of -1 means no station,
// while 0 is a real distance.
INSTANTIATE_TEST_SUITE_P(Cases, DmeReadingTable,
                         ::testing::Values(Reading{"live", 12.5, true, 2, true, 12.5, false},
                                           Reading{"selector_at_3", 12.5, true, 3, true, 12.5, false},
                                           Reading{"station_overhead", 0, true, 2, true, 0, false},
                                           Reading{"no_station", -1, true, 2, true, 0, true},
                                           Reading{"receiver_unsupplied", 12.5, false, 2, true, 0, true},
                                           Reading{"selector_off", 12.5, true, 0, true, 0, true},
                                           Reading{"gyro_platform_unsupplied", 12.5, true, 2, false, 0, true},
                                           Reading{"not_a_number", kNaN, true, 2, true, 0, true},
                                           // An infinite distance would turn the drums to not-a-number.
                                           Reading{"infinite", kInf, true, 2, true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace acpx
