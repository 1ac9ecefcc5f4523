// The generator protection panel and the meters through the test bed: the breakers'
// guards click by click, a generator failure from its first lamp to its reset (a failure
// comes from the failures panel, which no script can reach yet), and the meters keeping
// their values on their dials.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::SoundChange;

// Element indices, pre-order with the face at 0.
namespace breaker {
// Left and right alternate, so an LH picture has an odd index and its RH twin the next even one.
// With the guard closed only the "UnderGuard" picture shows; with it lifted, the guard picture
// shows together with one of the two lever pictures. The numbers follow the order of the elements
// in the gauge, so adding an element there shifts those after it.
constexpr std::size_t kLhUnderGuard = 1, kRhUnderGuard = 2, kLhGuardLifted = 3, kRhGuardLifted = 4, kLhLeverOn = 5,
                      kRhLeverOn = 6, kLhLeverOff = 7, kRhLeverOff = 8, kLhOverheat = 9, kRhOverheat = 10;
// Mouse areas, in list order.
constexpr std::size_t kLhUp = 0, kLhDown = 1, kRhUp = 2, kRhDown = 3, kLhTest = 4;
}  // namespace breaker
namespace reset {
// The lever is drawn as three separate pictures, one per position, so a movement shows as one
// picture giving way to another.
constexpr std::size_t kLeverLeft = 1, kLeverCentre = 2, kLeverRight = 3, kLhTripped = 4, kRhTripped = 5;
constexpr std::size_t kLeftArea = 0;
}  // namespace reset

// The fixture puts the switches, breakers and reset panel in one test bed, because a failure is
// followed across them: it lights a lamp on two panels and is dealt with by clicks on both. Tests
// change things by clicks and host tokens where they can, and write to the failures directly where
// no click can do it.
class GeneratorProtection : public testing::TestBed {
protected:
    GeneratorProtection() {
        place("toggle_pan_start");  // loads the sounds
        for (const char* g : {"elec_mas_sw_k1", "elec_bus_bat_k1", "elec_breaker_k1", "elec_break_reset_k1"}) place(g);
        host().set_token(60, 1.0);  // parked
        host_switches_on();
    }
    // Both engines get the same N2. Only the host tokens change here, so a test has to run frames
    // afterwards before it looks at the generators.
    void engines(double n2) {
        host().set_token(625, n2);
        host().set_token(644, n2);
    }
    // Returning the whole set lets one comparison catch a missing picture as well as an extra one,
    // such as a lever showing through a closed guard. The overheat lamp is not part of the set.
    std::set<std::size_t> lh_breaker_pictures() {
        std::set<std::size_t> shown;
        for (std::size_t i :
             {breaker::kLhUnderGuard, breaker::kLhGuardLifted, breaker::kLhLeverOn, breaker::kLhLeverOff})
            if (host().element_shown("elec_breaker_k1", i)) shown.insert(i);
        return shown;
    }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }

    // Both are references into the global state that the gauges work on, so a write from a test is
    // seen by the next frame and a read shows what the last frame left.
    Elec& e = g_state.elec;
    Failures& failures = g_state.failures;
};

// One click on the LH breaker and what follows it.
struct GuardStep {
    const char* what;
    std::size_t area;
    // The exact list for this one click; an empty list demands silence, it does not mean "not
    // checked".
    std::vector<SoundChange> sounds;
    // Expected after the click and one frame: breaker 1 is ON and 0 is OFF, guard_open 1 is
    // lifted.
    std::uint8_t breaker, guard_open;
    std::set<std::size_t> pictures;
};

TEST_F(GeneratorProtection, TheGuardLiftsSilentlyAndClosesOnlyOverABreakerAtOn) {
    using namespace breaker;
    // The steps form one chain: each starts from the breaker and guard the step before left, so a
    // step can't be moved or removed alone. Taking the breaker from closed guard to OFF needs two
    // clicks down, and coming back to a closed guard needs two clicks up, the first for the lever
    // and the second for the guard.
    const std::vector<GuardStep> steps = {
        {"up lifts the closed guard", kLhUp, {}, 1, 1, {kLhGuardLifted, kLhLeverOn}},
        {"up again closes it over ON", kLhUp, {kGuard}, 1, 0, {kLhUnderGuard}},
        {"down lifts the closed guard", kLhDown, {}, 1, 1, {kLhGuardLifted, kLhLeverOn}},
        {"down again puts the breaker OFF", kLhDown, {kClick}, 0, 1, {kLhGuardLifted, kLhLeverOff}},
        {"down at OFF does nothing", kLhDown, {}, 0, 1, {kLhGuardLifted, kLhLeverOff}},
        {"up puts it back ON", kLhUp, {kClick}, 1, 1, {kLhGuardLifted, kLhLeverOn}},
        {"up at ON closes the guard", kLhUp, {kGuard}, 1, 0, {kLhUnderGuard}},
    };
    host().frame();
    // Discards what was heard up to here, otherwise it would be counted in the first step, which
    // expects no sound.
    host().take_sounds();
    EXPECT_EQ(lh_breaker_pictures(), (std::set<std::size_t>{kLhUnderGuard})) << "closed over ON at load";
    for (const GuardStep& step : steps) {
        SCOPED_TRACE(step.what);
        click_area("elec_breaker_k1", step.area);
        // The sounds are taken before the frame because the click itself makes them; the pictures
        // are compared after it, once the gauge has been drawn again.
        EXPECT_EQ(host().take_sounds(), step.sounds);
        host().frame();
        EXPECT_EQ(e.gen_switch[Side::left], step.breaker);
        EXPECT_EQ(e.gen_guard_open[Side::left], step.guard_open);
        EXPECT_EQ(lh_breaker_pictures(), step.pictures);
    }
    EXPECT_EQ(e.gen_switch[Side::right], 1) << "the RH breaker never moved";
    EXPECT_EQ(e.gen_guard_open[Side::right], 0);
    EXPECT_TRUE(shown("elec_breaker_k1", kRhUnderGuard));
}

TEST_F(GeneratorProtection, ABreakerOffHoldsItsGeneratorOffLine) {
    using namespace breaker;
    engines(60);
    host().frame(2);
    ASSERT_EQ(e.gen_online[Side::right], 1);
    // The first click only lifts the guard; the second one moves the breaker to OFF.
    click_area("elec_breaker_k1", kRhDown);
    click_area("elec_breaker_k1", kRhDown);
    host().frame(2);
    EXPECT_EQ(e.gen_online[Side::right], 0);
    EXPECT_EQ(e.gen_online[Side::left], 1);
    EXPECT_EQ(e.gen_current[Side::left], 45) << "the LH generator carries the load alone";
    EXPECT_TRUE(shown("elec_breaker_k1", kRhLeverOff));
    EXPECT_TRUE(shown("elec_breaker_k1", kRhGuardLifted));
    EXPECT_FALSE(shown("elec_breaker_k1", kRhOverheat)) << "switched off, not overheated";
    // One click is enough because the guard was left lifted. With no failure behind it, the
    // generator comes back on line, unlike the failed one in the next test.
    click_area("elec_breaker_k1", kRhUp);
    host().frame(2);
    EXPECT_EQ(e.gen_online[Side::right], 1);
}

// The fault sequence of a failed generator: OVERHEAT, TRIPPED and the electrical failure
// flag; the breaker OFF switches the generator off for good and puts out OVERHEAT and the
// flag; TRIPPED stays lit until RESET is held to its side.
TEST_F(GeneratorProtection, AFailedGeneratorIsSwitchedOffThenItsTrippedLampReset) {
    using namespace breaker;
    engines(60);
    host().frame(2);
    // 1 is a live failure. It is set only after the generators are on line, so the loss of the LH
    // one below comes from the failure.
    failures.gen_failed[Side::left] = 1;
    host().frame(2);
    EXPECT_EQ(e.gen_online[Side::left], 0) << "a failed generator is off line";
    EXPECT_TRUE(shown("elec_breaker_k1", kLhOverheat));
    EXPECT_FALSE(shown("elec_breaker_k1", kRhOverheat));
    EXPECT_TRUE(shown("elec_break_reset_k1", reset::kLhTripped));
    EXPECT_FALSE(shown("elec_break_reset_k1", reset::kRhTripped));
    EXPECT_EQ(e.gen_fault, 1);
    // 2 is the latched value. The latch is separate from the failure, which is why TRIPPED
    // outlives the breaker going OFF.
    EXPECT_EQ(e.gen_tripped[Side::left], 2);

    click_area("elec_breaker_k1", kLhDown);
    click_area("elec_breaker_k1", kLhDown);
    host().frame(2);
    // The failure goes from 1 to 2, not to 0: 2 no longer lights OVERHEAT or raises the flag, but
    // it still keeps the generator off line.
    EXPECT_EQ(failures.gen_failed[Side::left], 2);
    EXPECT_EQ(e.gen_fault, 0);
    EXPECT_FALSE(shown("elec_breaker_k1", kLhOverheat));
    EXPECT_TRUE(shown("elec_break_reset_k1", reset::kLhTripped));

    // Back ON, the generator stays off line: its failure is not cleared by the crew.
    click_area("elec_breaker_k1", kLhUp);
    host().frame(2);
    EXPECT_EQ(e.gen_online[Side::left], 0);
    EXPECT_FALSE(shown("elec_breaker_k1", kLhOverheat));
    EXPECT_EQ(e.gen_fault, 0);

    click_area("elec_break_reset_k1", reset::kLeftArea);
    // A single frame, so that the lever is still seen to the left; each update brings it one step
    // nearer the centre.
    host().frame();
    EXPECT_TRUE(shown("elec_break_reset_k1", reset::kLeverLeft));
    EXPECT_FALSE(shown("elec_break_reset_k1", reset::kLhTripped));
    EXPECT_EQ(e.gen_tripped[Side::left], 0);
    // From the centre the switch is thrown 12 steps out, so it needs 12 updates to return; the
    // frame above and these 12 cover that.
    host().frame(12);
    EXPECT_TRUE(shown("elec_break_reset_k1", reset::kLeverCentre)) << "sprung back";
    // The lamp stays dark because the failure is at 2 by now. A failure still at 1 would be
    // latched again by the next update.
    EXPECT_FALSE(shown("elec_break_reset_k1", reset::kLhTripped));
}

TEST_F(GeneratorProtection, AFailureOnBatteriesOffIsNeitherShownNorLatched) {
    host().click("elec_mas_sw_k1", 30, 30);  // master "OFF"
    host().frame();
    // Set only once the master is off: a frame with the DC bus still powered would latch the
    // failure and light the lamps.
    failures.gen_failed[Side::right] = 1;
    host().frame(2);
    EXPECT_EQ(e.dc_bus_powered, 0);
    EXPECT_FALSE(shown("elec_breaker_k1", breaker::kRhOverheat));
    EXPECT_FALSE(shown("elec_break_reset_k1", reset::kRhTripped));
    EXPECT_EQ(e.gen_tripped[Side::right], 0);
    EXPECT_EQ(e.gen_fault, 0);
}

// ---- The meters -------------------------------------------------------------------------

struct MeterCase {
    const char* name;
    const char* gauge;
    // The field's name as the host's state lookup knows it, which can differ from the C++ member:
    // "gen1_current" is gen_current[Side::left].
    const char* field;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*set)(Elec&);
    double shown;  // the needle's value, also stored back into the field
};

class Meters : public testing::TestBed, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(Meters, KeepTheirValueOnTheDialAndStoreItBack) {
    const MeterCase& c = GetParam();
    place(c.gauge);  // alone: nothing else writes the field
    c.set(g_state.elec);
    host().frame();
    // Element 1 is the needle, the first element after the face.
    const auto v = host().element_value(c.gauge, 1);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->v[0], c.shown);
    // The limit must reach the state and not just the picture: a NORM battery reading of -128 has
    // to be -120 both on the needle and in the field.
    EXPECT_EQ(host().state(std::string("elec.") + c.field).number(), c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dials, Meters, ::testing::Values(
    MeterCase{"NORM battery charging within the dial", "elec_amp_batnorm_k1", "norm_battery_ammeter",
              [](Elec& e) { e.norm_battery_ammeter = 35; }, 35},
    MeterCase{"NORM battery beyond full discharge", "elec_amp_batnorm_k1", "norm_battery_ammeter",
              [](Elec& e) { e.norm_battery_ammeter = -128; }, -120},
    MeterCase{"NORM battery beyond full charge", "elec_amp_batnorm_k1", "norm_battery_ammeter",
              [](Elec& e) { e.norm_battery_ammeter = 127; }, 120},
    MeterCase{"stand-by batteries at -400", "elec_amp_batstby_k1", "standby_battery_ammeter",
              [](Elec& e) { e.standby_battery_ammeter = -400; }, -250},
    MeterCase{"stand-by batteries far beyond the dial", "elec_amp_batstby_k1", "standby_battery_ammeter",
              [](Elec& e) { e.standby_battery_ammeter = 2'000'000'000; }, 250},
    MeterCase{"LH generator within the dial", "elec_amp_gen1_k1", "gen1_current",
              [](Elec& e) { e.gen_current[Side::left] = 25; }, 25},
    MeterCase{"LH generator beyond 60 A", "elec_amp_gen1_k1", "gen1_current",
              [](Elec& e) { e.gen_current[Side::left] = 255; }, 60},
    MeterCase{"RH generator reads its own side", "elec_amp_gen2_k1", "gen2_current",
              [](Elec& e) { e.gen_current = pair<std::uint8_t>(10, 45); }, 45},
    MeterCase{"DC voltmeter beyond 35 V", "elec_volt_dc_k1", "dc_voltmeter",
              [](Elec& e) { e.dc_voltmeter = 200; }, 35},
    MeterCase{"DC voltmeter at 28 V", "elec_volt_dc_k1", "dc_voltmeter",
              [](Elec& e) { e.dc_voltmeter = 28; }, 28},
    MeterCase{"inverter voltmeter beyond 130 V", "elec_volt_ac_k1", "inverter_voltage",
              [](Elec& e) { e.inverter_voltage = 255; }, 130}));
// clang-format on

}  // namespace
}  // namespace acpx
