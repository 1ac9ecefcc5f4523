// The engine instruments in the test bed, read as a pilot reads them: needles following
// the engines frame by frame, dials running down when their supply goes, night faces, the
// nozzle lamps and their window redraws, and the TAT gauge's flap display.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// Element indices, pre-order with the face at 0.
constexpr std::size_t kRpmHundreds = 1, kRpmThousands = 2, kRpmNightFace = 3, kRpmNightHundreds = 4,
                      kRpmNightThousands = 5;
// Shared by the gauges built as face, needle, night face, night needle. The indices count elements
// in order, so an element added to a gauge shifts all those after it.
constexpr std::size_t kNeedle = 1, kNightFace = 2, kNightNeedle = 3;
// The hub sits between the needle and the night face, which moves the night elements up by one;
// kNightFace and kNightNeedle would point at the wrong elements here. The day needle is still
// kNeedle.
constexpr std::size_t kOilTempHub = 2, kOilTempNightFace = 3, kOilTempNightNeedle = 4, kOilTempNightHub = 5;
// The needle of flap 2 comes before that of flap 1, by day and by night.
constexpr std::size_t kTatNeedle = 1, kTatNightFace = 2, kTatNightNeedle = 3, kFlapFace = 4, kFlap2 = 5, kFlap1 = 6,
                      kNightFlapFace = 7, kNightFlap2 = 8, kNightFlap1 = 9;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class EngineInstruments : public testing::TestBed {
protected:
    EngineInstruments() {
        for (const char* g :
             {"rpm_1_k1", "rpm_2_k1", "nozzle_1_k1", "nozzle_2_k1", "engtemp_1_k1", "engtemp_2_k1", "fuelflow_1_k1",
              "fuelflow_2_k1", "oilpress_1_k1", "oilpress_2_k1", "oiltemp_1_k1", "oiltemp_2_k1", "tat_k1"})
            place(g);
    }
    // Every supply the instruments use, live; nothing in the test bed recomputes them.
    void supplies(bool on) {
        Elec& e = g_state.elec;
        const std::uint8_t v = on ? 1 : 0;
        // One value goes to all five supplies, so a test can cut a single one afterwards and know
        // that the others are live.
        e.ac_main_powered[Side::right] = e.gen_bus_powered = e.ac_gauges_powered = e.standby_bus_powered =
            e.norm_batt_bus_powered = v;
    }
    double value(const char* gauge, std::size_t element) {
        const auto v = host().element_value(gauge, element);
        EXPECT_TRUE(v.has_value()) << gauge << " " << element;
        // A missing element gives NaN, which equals nothing, so a comparison that still runs after
        // the failure above cannot pass by accident.
        return v ? v->v[0] : kNaN;
    }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }
    // The needle's value over the next frames, one a frame.
    std::vector<double> follow(const char* gauge, int frames) {
        std::vector<double> seen;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the reading, so the first entry is the needle after one
            // update, not its starting value.
            host().frame();
            seen.push_back(value(gauge, kNeedle));
        }
        return seen;
    }
};

TEST_F(EngineInstruments, RpmNeedlesReadTheTurbineSpeedsPastOneTurn) {
    host().set_named("leftTurbineRPM", 12345);
    host().set_named("rightTurbineRPM", 8020);
    host().frame();
    EXPECT_EQ(value("rpm_1_k1", kRpmThousands), 12345);
    // The hundreds needle takes the remainder of 1000, 12345 giving 345, while the thousands
    // needle is handed the whole speed, with no wrap at 10000.
    EXPECT_EQ(value("rpm_1_k1", kRpmHundreds), 345);
    EXPECT_EQ(value("rpm_1_k1", kRpmNightThousands), 12345);
    EXPECT_EQ(value("rpm_1_k1", kRpmNightHundreds), 345);
    EXPECT_EQ(value("rpm_2_k1", kRpmThousands), 8020);
    EXPECT_EQ(value("rpm_2_k1", kRpmHundreds), 20);
}

TEST_F(EngineInstruments, RpmFromABrokenWriterReadsAsStopped) {
    for (double rpm : {kNaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        host().set_named("leftTurbineRPM", rpm);
        host().frame();
        EXPECT_EQ(value("rpm_1_k1", kRpmThousands), 0) << rpm;
        EXPECT_EQ(value("rpm_1_k1", kRpmHundreds), 0) << rpm;
    }
    // Unlike the values above, 1e300 is finite, so it is not read as stopped: it reaches the
    // thousands needle unchanged and the hundreds needle still gets a remainder below 1000.
    host().set_named("leftTurbineRPM", 1e300);
    host().frame();
    EXPECT_EQ(value("rpm_1_k1", kRpmThousands), 1e300);
    EXPECT_LT(std::abs(value("rpm_1_k1", kRpmHundreds)), 1000);
}

TEST_F(EngineInstruments, FuelFlowClimbs100AFrameAndSettlesOn4530) {
    supplies(true);
    host().set_token(638, 10000);  // lb/h
    const std::vector<double> seen = follow("fuelflow_1_k1", 50);
    EXPECT_EQ(seen[0], 100);
    EXPECT_EQ(seen[1], 200);
    // The 45th frame brings the needle to 4500. The 30 left are within the landing band of 100, so
    // the next frame lands on 4530 instead of stepping past it. The target is 10000 lb/h x 0.453.
    EXPECT_EQ(seen[44], 4500);
    EXPECT_DOUBLE_EQ(seen[45], 4530);
    EXPECT_DOUBLE_EQ(seen[49], 4530);
    EXPECT_EQ(value("fuelflow_2_k1", kNeedle), 0) << "engine 2 reads its own flow, token 657";
}

TEST_F(EngineInstruments, FuelFlowFallsToZeroWhenEitherSupplyDies) {
    // Each round cuts one supply while the other stays live, and supplies(true) restores both at
    // its start, so losing either one is shown to be enough.
    for (std::uint8_t* supply : {&g_state.elec.ac_main_powered[Side::right], &g_state.elec.gen_bus_powered}) {
        supplies(true);
        host().set_token(638, 1000);  // 453 kg/h
        host().frame(10);
        ASSERT_DOUBLE_EQ(value("fuelflow_1_k1", kNeedle), 453);
        *supply = 0;
        // Steps of 100 down from 453; from 53 the rest is within one step, so the needle lands on
        // 0 and does not go negative.
        EXPECT_EQ(follow("fuelflow_1_k1", 6), (std::vector<double>{353, 253, 153, 53, 0, 0}));
    }
}

TEST_F(EngineInstruments, FuelFlowNeedleStopsAtTheEndOfItsDial) {
    supplies(true);
    host().set_token(638, 20000);  // 9060 kg/h, beyond the dial
    // The needle needs 60 frames to reach 6000, so it has been pushed against the stop for 20 more
    // by the end.
    host().frame(80);
    EXPECT_EQ(value("fuelflow_1_k1", kNeedle), 6000);
    // The clamp is stored back: the needle leaves the stop at once when the flow drops.
    host().set_token(638, 0);
    host().frame();
    // Had the stored value run on to 8000 behind the stop, this frame would still show 6000.
    EXPECT_EQ(value("fuelflow_1_k1", kNeedle), 5900);
}

TEST_F(EngineInstruments, OilPressureFollowsOnTheGaugeSupplyAndDropsWithout) {
    supplies(true);
    host().set_token(562, 8000);  // 40 on the dial
    EXPECT_EQ(follow("oilpress_1_k1", 9), (std::vector<double>{5, 10, 15, 20, 25, 30, 35, 40, 40}));
    g_state.elec.ac_gauges_powered = 0;
    // Seven steps of 5 bring 40 down to 5, and the eighth ends on 0. The host's pressure is still
    // 8000 all the while, so the fall comes from the lost supply alone.
    host().frame(7);
    EXPECT_EQ(value("oilpress_1_k1", kNeedle), 5);
    host().frame();
    EXPECT_EQ(value("oilpress_1_k1", kNeedle), 0);
    // This is engine 2's pressure, worth 500 on the dial at 200 to the unit. Twenty frames of 5
    // would carry the needle to 100, so 60 is the stop at work.
    host().set_token(572, 100000);
    g_state.elec.ac_gauges_powered = 1;
    host().frame(20);
    EXPECT_EQ(value("oilpress_2_k1", kNeedle), 60);
}

TEST_F(EngineInstruments, OilTemperatureFallsFrom15AtLoadAndParksAtMinus50Unpowered) {
    host().set_token(561, 491.67 + 80 / 0.55556);  // 80 °C
    // No supply has been switched on in this test, so the 80 °C above is ignored and the needle
    // falls by 20 a frame from 15. From -45 the stop is within the band and the needle lands on
    // it.
    EXPECT_EQ(follow("oiltemp_1_k1", 5), (std::vector<double>{-5, -25, -45, -50, -50}));
    g_state.elec.standby_bus_powered = 1;
    host().frame();
    EXPECT_EQ(value("oiltemp_1_k1", kNeedle), -30);
    host().frame(10);
    // From -30, five steps of 20 reach 70 and the sixth frame lands on the target. The tolerance
    // is for the trip through Rankine and back.
    EXPECT_NEAR(value("oiltemp_1_k1", kNeedle), 80, 1e-6);
}

TEST_F(EngineInstruments, OilTemperatureHoldsItsLoadValueUntilTheFirstUpdate) {
    g_state.elec.standby_bus_powered = 1;
    host().set_token(571, 491.67);  // 0 °C
    host().frame();
    // A needle that had already parked at -50 would show only -30 after this one frame.
    EXPECT_EQ(value("oiltemp_2_k1", kNeedle), 0) << "from 15 within the band: onto the target";
}

// No supply is switched on here, and the needles still show the full value after a single frame:
// this gauge has neither a slew nor a supply fall-back.
TEST_F(EngineInstruments, ExhaustTemperatureIsTheHostsInCelsiusWhateverTheSupply) {
    host().set_token(567, 491.67 + 500 / 0.55556);
    host().set_token(577, 491.67);
    host().frame();
    EXPECT_NEAR(value("engtemp_1_k1", kNeedle), 500, 1e-9);
    EXPECT_NEAR(value("engtemp_2_k1", kNeedle), 0, 1e-9);
}

TEST_F(EngineInstruments, BrokenHostValuesLeaveEveryClampedNeedleOnItsDial) {
    struct Dial {
        const char* gauge;
        std::size_t needle;
        double low, high;
    };
    const Dial dials[] = {
        {"fuelflow_1_k1", kNeedle, 0, 6000}, {"fuelflow_2_k1", kNeedle, 0, 6000}, {"oilpress_1_k1", kNeedle, 0, 60},
        {"oilpress_2_k1", kNeedle, 0, 60},   {"oiltemp_1_k1", kNeedle, -50, 150}, {"oiltemp_2_k1", kNeedle, -50, 150},
        {"tat_k1", kTatNeedle, -70, 50},     {"tat_k1", kFlap1, 0, 35},           {"tat_k1", kFlap2, 0, 35}};
    supplies(true);
    // Together with the supplies this lets the flap angles follow the host; without it the flap
    // needles would freeze and the broken values would never reach them.
    g_state.hyd.green_pressure = 3000;
    const double inf = std::numeric_limits<double>::infinity();
    // The needles are not reset between the values, so each one also meets whatever the one before
    // it left stored.
    for (double bad : {kNaN, inf, -inf, 1e300, -1e300, std::numeric_limits<double>::denorm_min()}) {
        for (std::uint32_t t : {638u, 657u, 562u, 572u, 561u, 571u, 350u, 907u, 908u, 558u, 568u, 567u, 577u})
            host().set_token(t, bad);
        host().set_named("leftTurbineRPM", bad);
        host().frame(3);
        for (const Dial& d : dials) {
            const double v = value(d.gauge, d.needle);
            // NaN fails both comparisons, so the limits also catch a needle that has become not a
            // number.
            EXPECT_GE(v, d.low) << d.gauge << " " << d.needle << " at " << bad;
            EXPECT_LE(v, d.high) << d.gauge << " " << d.needle << " at " << bad;
        }
        // The RPM gauge is not among the dials above because its needles have no end stops; its
        // hundreds only have to stay finite.
        EXPECT_TRUE(std::isfinite(value("rpm_1_k1", kRpmHundreds))) << bad;
    }
}

TEST_F(EngineInstruments, NightLightingShowsEveryNightFaceAndNeedle) {
    host().frame();
    EXPECT_FALSE(shown("rpm_1_k1", kRpmNightFace));
    g_state.panel.night_lighting = 1;
    host().frame();
    for (std::size_t i : {kRpmNightFace, kRpmNightHundreds, kRpmNightThousands}) EXPECT_TRUE(shown("rpm_2_k1", i));
    for (const char* g : {"engtemp_1_k1", "fuelflow_2_k1", "oilpress_1_k1"}) {
        EXPECT_TRUE(shown(g, kNightFace)) << g;
        EXPECT_TRUE(shown(g, kNightNeedle)) << g;
        EXPECT_TRUE(shown(g, kNeedle)) << g << ": the day needle stays under the night one";
    }
    for (std::size_t i : {kOilTempNightFace, kOilTempNightNeedle, kOilTempNightHub})
        EXPECT_TRUE(shown("oiltemp_1_k1", i));
    EXPECT_TRUE(shown("oiltemp_1_k1", kOilTempHub));
    EXPECT_TRUE(shown("tat_k1", kTatNightFace));
    EXPECT_TRUE(shown("tat_k1", kTatNightNeedle));
    g_state.panel.night_lighting = 0;
    host().frame();
    EXPECT_FALSE(shown("oiltemp_2_k1", kOilTempNightHub));
    EXPECT_FALSE(shown("tat_k1", kTatNightNeedle));
}

TEST_F(EngineInstruments, NozzleLampLightsPast98PercentThrottle) {
    g_state.elec.standby_bus_powered = 1;
    // The limit itself does not light the lamp: 0.98 stays dark and 0.981 lights.
    host().set_token(558, 0.98);
    host().set_token(568, 0.981);
    host().frame();
    EXPECT_FALSE(shown("nozzle_1_k1", 0));
    EXPECT_TRUE(shown("nozzle_2_k1", 0));
    EXPECT_TRUE(host().take_keys().empty()) << "by day no window is redrawn";
    // The throttle is still at 0.981, so the lamp goes dark through the loss of its supply alone.
    g_state.elec.standby_bus_powered = 0;
    host().frame();
    EXPECT_FALSE(shown("nozzle_2_k1", 0));
}

TEST_F(EngineInstruments, NozzleLampRedrawsItsWindowOnEachChangeByNight) {
    g_state.elec.standby_bus_powered = 1;
    g_state.panel.night_lighting = 1;
    host().frame();
    // Throws away what the first night frame may have sent, so that the lists below hold only the
    // keys caused by the throttle.
    host().take_keys();
    host().set_token(558, 1.0);
    host().frame();
    EXPECT_TRUE(shown("nozzle_1_k1", 0));
    // The same window is toggled twice, which redraws it and leaves it as it was; a single toggle
    // would leave it switched over. Engine 1's lamp uses 10130 and engine 2's, further down,
    // 10050.
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x103CA, 10130}, {0x103CA, 10130}}));
    host().frame(3);
    EXPECT_TRUE(host().take_keys().empty());
    host().set_token(558, 0.5);
    host().frame();
    EXPECT_FALSE(shown("nozzle_1_k1", 0));
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x103CA, 10130}, {0x103CA, 10130}}));
    host().set_token(568, 1.0);
    host().frame();
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x103CA, 10050}, {0x103CA, 10050}}));
}

TEST_F(EngineInstruments, NozzleLampDarkenedByDayRedrawsAtNightfall) {
    g_state.elec.standby_bus_powered = 1;
    host().set_token(558, 1.0);
    host().frame();
    host().set_token(558, 0.2);
    host().frame(5);
    EXPECT_TRUE(host().take_keys().empty());
    g_state.panel.night_lighting = 1;
    host().frame();
    // The lamp went dark by day, when no window is redrawn, so the redraw stayed owed and is paid
    // on the first night frame. The frame after it must send nothing, or the window would be
    // toggled for ever.
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{{0x103CA, 10130}, {0x103CA, 10130}}));
    host().frame();
    EXPECT_TRUE(host().take_keys().empty());
}

TEST_F(EngineInstruments, TatFollowsOnItsBusAndDriftsToZeroWithout) {
    g_state.elec.norm_batt_bus_powered = 1;
    host().set_token(350, -10.0 / 256);
    host().frame();
    // The host value is in 256ths of the gauge's, so -10 / 256 means -10 degrees. The needle moves
    // 0.05 a frame towards it and lands once within one degree.
    EXPECT_NEAR(value("tat_k1", kTatNeedle), -0.05, 1e-12);
    host().frame(200);
    EXPECT_NEAR(value("tat_k1", kTatNeedle), -10, 1e-9);
    g_state.elec.norm_batt_bus_powered = 0;
    host().frame();
    EXPECT_NEAR(value("tat_k1", kTatNeedle), -9.95, 1e-9);
    host().frame(200);
    EXPECT_EQ(value("tat_k1", kTatNeedle), 0);
    host().set_token(350, -100.0 / 256);
    g_state.elec.norm_batt_bus_powered = 1;
    // 2000 frames of 0.05 are enough for the whole 100 degrees to the target, so only the stop at
    // -70 can hold the needle.
    host().frame(2000);
    EXPECT_EQ(value("tat_k1", kTatNeedle), -70) << "stops at the end of the dial";
}

TEST_F(EngineInstruments, FlapDisplayPopsUpWithTheFlapsAndAClickPutsItAway) {
    supplies(true);
    g_state.hyd.green_pressure = 3000;
    host().frame();
    // Shown at load, the flaps up.
    EXPECT_TRUE(shown("tat_k1", kFlapFace));
    EXPECT_TRUE(shown("tat_k1", kFlap1));
    EXPECT_TRUE(shown("tat_k1", kFlap2));
    host().click("tat_k1", 90, 90);
    // The click on the gauge puts the display away without a sound.
    EXPECT_TRUE(host().take_sounds().empty());
    host().frame();
    for (std::size_t i : {kFlapFace, kFlap2, kFlap1, kNightFlapFace, kNightFlap2, kNightFlap1})
        EXPECT_FALSE(shown("tat_k1", i)) << i;

    host().set_token(907, 2.5);
    host().set_token(908, 2.4);
    host().frame();
    EXPECT_EQ(g_state.airframe.flap_overlay_shown, 1);
    EXPECT_TRUE(shown("tat_k1", kFlapFace));
    EXPECT_EQ(value("tat_k1", kFlap1), 2.5);
    EXPECT_EQ(value("tat_k1", kFlap2), 2.4);

    host().click("tat_k1", 10, 170);  // away again, during the same travel
    host().set_token(907, 4.0);
    // 4.0 is still in the travel that already popped the display, so it must not come back over
    // the pilot's click.
    host().frame(3);
    EXPECT_FALSE(shown("tat_k1", kFlapFace));
    EXPECT_EQ(value("tat_k1", kFlap1), 4.0) << "the needles move behind the hidden display";

    host().set_token(907, 5.0);  // detent, then on to 10
    host().frame();
    host().set_token(907, 6.0);
    host().frame();
    EXPECT_TRUE(shown("tat_k1", kFlapFace));
}

TEST_F(EngineInstruments, FlapNeedlesFreezeWithoutPressureAndClampToTheirDial) {
    supplies(true);
    g_state.hyd.green_pressure = 3000;
    host().set_token(907, 40);
    host().frame();
    EXPECT_EQ(value("tat_k1", kFlap1), 35);
    // A stored 40 would keep the angle beyond the dial for other readers of the state, and the
    // needle would then freeze on a value it cannot show.
    EXPECT_EQ(g_state.airframe.flap_shown1, 35) << "the clamp is stored back";
    g_state.hyd.green_pressure = 0;
    // Arming the emergency flaps matters here: unarmed, the angles follow the host even with no
    // pressure at all. Armed, with green and red both at 0, nothing can move the flaps, so 10 must
    // not reach the needle.
    g_state.hyd.emergency_flaps_armed = 1;
    g_state.hyd.red_pressure = 0;
    host().set_token(907, 10);
    host().frame();
    EXPECT_EQ(value("tat_k1", kFlap1), 35);
}

TEST_F(EngineInstruments, FlapDisplayByNightShowsTheNightImagesOverTheDayOnes) {
    supplies(true);
    g_state.panel.night_lighting = 1;
    host().frame();
    for (std::size_t i : {kNightFlapFace, kNightFlap2, kNightFlap1}) EXPECT_TRUE(shown("tat_k1", i));
    // No day frame has run yet in this test, so the state kept is the one from load, hidden. The
    // day needles are shown by night all the same, under the night ones.
    EXPECT_FALSE(shown("tat_k1", kFlapFace)) << "the day flap face keeps the state it had";
    EXPECT_TRUE(shown("tat_k1", kFlap1));
    g_state.panel.night_lighting = 0;
    host().frame();
    for (std::size_t i : {kFlapFace, kFlap2, kFlap1}) EXPECT_TRUE(shown("tat_k1", i));
    for (std::size_t i : {kNightFlapFace, kNightFlap2, kNightFlap1}) EXPECT_FALSE(shown("tat_k1", i));
}

}  // namespace
}  // namespace acpx
