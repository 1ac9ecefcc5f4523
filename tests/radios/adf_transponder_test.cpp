// The ADF and transponder boxes' rules: the ADF frequency's drums, the tenths drum's time,
// set 1's ADF identifier audio, the transponder code's octal drums and its TEST light.
#include <gtest/gtest.h>

#include <vector>

#include "radios/adf.h"
#include "radios/transponder.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// ---- ADF frequency and drums ------------------------------------------------------------

struct AdfCase {
    const char* name;
    double khz;
    AdfDrumTargets drums;  // thousands, hundreds, tens, units, tenths
};

class AdfDrums : public ::testing::TestWithParam<AdfCase> {};

TEST_P(AdfDrums, EachDigitGoesToItsDrum) { EXPECT_EQ(adf_drum_targets(GetParam().khz), GetParam().drums); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AdfDrums, ::testing::Values(
    AdfCase{"Khz345_5", 345.5, {0, 3, 4, 5, 5}},
    AdfCase{"Khz190", 190.0, {0, 1, 9, 0, 0}},
    AdfCase{"Khz1000ShowsTheThousand", 1000.0, {1, 0, 0, 0, 0}},
    AdfCase{"Khz999_9ShowsNoThousand", 999.9, {0, 9, 9, 9, 9}},
    AdfCase{"Khz1750", 1750.0, {1, 7, 5, 0, 0}},
    // 262.9 is stored as 262.8999...: its tenths are a whole 9, not 8.999...
    AdfCase{"TenthsEndingIn9AreAWhole9", 262.9, {0, 2, 6, 2, 9}},
    AdfCase{"AWholeKhzStoredJustBelowIt", 345.99999999, {0, 3, 4, 6, 0}},
    AdfCase{"NaNReads0", kNaN, {0, 0, 0, 0, 0}},
    AdfCase{"InfinityReads0", kInf, {0, 0, 0, 0, 0}},
    AdfCase{"MinusInfinityReads0", -kInf, {0, 0, 0, 0, 0}},
    AdfCase{"BelowZeroReads0", -5.5, {0, 0, 0, 0, 0}},
    // The hundreds drum holds 0 to 9: beyond 1999.9 every drum stops on its last digit.
    AdfCase{"Khz2000StopsOnTheLastDigits", 2000.0, {1, 9, 9, 9, 9}},
    AdfCase{"HugeStopsOnTheLastDigits", 1e300, {1, 9, 9, 9, 9}}));
// clang-format on

// ---- Tenths drum ------------------------------------------------------------------------

// Updates at the given ticks, a request made before those marked; whether the drum shows
// after each.
struct TenthsStep {
    double tick;
    bool request;
    bool visible;
};
struct TenthsCase {
    const char* name;
    std::vector<TenthsStep> steps;
};

class TenthsDrumTime : public ::testing::TestWithParam<TenthsCase> {};

TEST_P(TenthsDrumTime, ShowsFor100TicksAfterTheLastRequest) {
    TenthsDrum drum;
    for (const TenthsStep& s : GetParam().steps) {
        if (s.request) drum.requested = true;
        run_tenths_drum(drum, s.tick);
        EXPECT_EQ(drum.visible, s.visible) << "tick " << s.tick;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TenthsDrumTime, ::testing::Values(
    TenthsCase{"HiddenUntilRequested", {{0, false, false}, {500, false, false}}},
    TenthsCase{"OneRequest", {{10, true, true}, {50, false, true}, {109, false, true}, {110, false, false}}},
    TenthsCase{"ARequestWhileShownRestartsItsTime",
               {{10, true, true}, {80, true, true}, {81, false, true}, {150, false, true}, {180, false, true},
                {181, false, false}}},
    TenthsCase{"ShownAgainAfterHiding", {{0, true, true}, {100, false, false}, {200, true, true}, {299, false, true}}}));
// clang-format on

// ---- Set 1's identifier audio -------------------------------------------------------------

struct AdfIdentCase {
    const char* name;
    std::uint8_t bfo, powered;
    double audio;
    std::uint32_t event;
};

class AdfIdentAudio : public ::testing::TestWithParam<AdfIdentCase> {};

TEST_P(AdfIdentAudio, FollowsTheBfoLeverAndPower) {
    const AdfIdentCase& c = GetParam();
    Radio radio{};
    Elec elec{};
    radio.adf_bfo[kRadioSet1] = c.bfo;
    radio.adf_bfo[kRadioSet2] = 1;  // set 2's lever plays no part
    elec.radio_powered[kRadioSet1] = c.powered;
    EXPECT_EQ(adf_ident_audio_event(radio, elec, c.audio), c.event);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AdfIdentAudio, ::testing::Values(
    AdfIdentCase{"OnAndPoweredTurnsItOn", 1, 1, 0.0, 0x10131},
    AdfIdentCase{"OnAndPoweredAlreadyOn", 1, 1, 1.0, 0},
    AdfIdentCase{"OnWithoutPowerTurnsItOff", 1, 0, 1.0, 0x1012C},
    AdfIdentCase{"OnWithoutPowerAlreadyOff", 1, 0, 0.0, 0},
    AdfIdentCase{"OffBfoTurnsItOff", 0, 1, 1.0, 0x1012C},
    AdfIdentCase{"OffBfoAlreadyOff", 0, 1, 0.0, 0},
    AdfIdentCase{"OnlyExactly1IsOn", 1, 1, 0.999, 0x10131},
    AdfIdentCase{"NaNIsNotOn", 0, 1, kNaN, 0}));
// clang-format on

// ---- Transponder code ---------------------------------------------------------------------

struct CodeCase {
    const char* name;
    std::uint32_t token;
    CodeDrums drums;  // thousands, hundreds, tens, units
};

class TransponderCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TransponderCode, EachOctalDigitGoesToItsDrum) {
    EXPECT_EQ(code_drum_targets(GetParam().token), GetParam().drums);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TransponderCode, ::testing::Values(
    CodeCase{"Code1200", 0x1200, {1, 2, 0, 0}},
    CodeCase{"Code7700", 0x7700, {7, 7, 0, 0}},
    CodeCase{"Code4321", 0x4321, {4, 3, 2, 1}},
    CodeCase{"OnlyTheLow16BitsCount", 0xFFFF0000u | 0x2000, {2, 0, 0, 0}},
    // Nibbles the octal drum has no glyph for show 7.
    CodeCase{"DigitsOf8Show7", 0x8888, {7, 7, 7, 7}},
    CodeCase{"NibblesUpToFShow7", 0x9AF3, {7, 7, 7, 3}}));
// clang-format on

struct TestLightCase {
    const char* name;
    std::uint8_t mode, test, dc;
    bool lit;
};

class TransponderTestLight : public ::testing::TestWithParam<TestLightCase> {};

TEST_P(TransponderTestLight, LightsAtOnOrLoSensWithDc) {
    const TestLightCase& c = GetParam();
    Radio radio{};
    Elec elec{};
    radio.xpdr_mode = c.mode;
    radio.xpdr_test = c.test;
    elec.dc_bus_powered = c.dc;
    EXPECT_EQ(transponder_test_lit(radio, elec), c.lit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TransponderTestLight, ::testing::Values(
    TestLightCase{"OnPressed", 2, 5, 1, true},
    TestLightCase{"LoSensPressed", 3, 1, 1, true},
    TestLightCase{"StandbyStaysDark", 1, 5, 1, false},
    TestLightCase{"OffStaysDark", 0, 5, 1, false},
    TestLightCase{"NoDcStaysDark", 2, 5, 0, false},
    TestLightCase{"NotPressed", 2, 0, 1, false}));
// clang-format on

}  // namespace
}  // namespace acpx
