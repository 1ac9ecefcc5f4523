// The nav/com boxes' rules: the frequency tokens' BCD digits and the drums they roll to,
// the identifier audio of the DC/SC lever, and the com audio selection.
#include "radios/navcom.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/cases.h"

namespace acpx {
namespace {

// ---- BCD decoding and drum targets ------------------------------------------------------

struct BcdCase {
    const char* name;
    // Four BCD digits after an implied leading 1: 0x1355 is 113.55 and 0x2197 is 121.97.
    std::uint32_t token;
    // The last entry is a position on the drum's strip and not the digit, which is why nav and com
    // can differ for one token.
    DrumTargets nav, com;  // leading "1", d3, d2, d1, last digit
};

class FrequencyDrums : public ::testing::TestWithParam<BcdCase> {};

// Each token goes through both functions, whichever radio its name suggests. For 0x1355 the final
// 5 is position 1 on the nav strip and 2 on the com strip; for 0x1872 the final 2 is position 1 on
// com, but nav has no such step and shows 0.
TEST_P(FrequencyDrums, EachDigitGoesToItsDrum) {
    const BcdCase& c = GetParam();
    EXPECT_EQ(nav_drum_targets(c.token), c.nav);
    EXPECT_EQ(com_drum_targets(c.token), c.com);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FrequencyDrums, ::testing::Values(
    BcdCase{"Nav110_80", 0x1080, {1, 1, 0, 8, 0}, {1, 1, 0, 8, 0}},
    BcdCase{"Nav113_55", 0x1355, {1, 1, 3, 5, 1}, {1, 1, 3, 5, 2}},
    BcdCase{"Com118_72", 0x1872, {1, 1, 8, 7, 0}, {1, 1, 8, 7, 1}},
    BcdCase{"Com121_97", 0x2197, {1, 2, 1, 9, 0}, {1, 2, 1, 9, 3}},
    BcdCase{"ALastDigitThatIsNoStepShows0", 0x1803, {1, 1, 8, 0, 0}, {1, 1, 8, 0, 0}},
    BcdCase{"OnlyTheLow16BitsCount", 0xDEAD1080, {1, 1, 0, 8, 0}, {1, 1, 0, 8, 0}},
    // Nibbles that are no decimal digit stop on the drum's last digit.
    BcdCase{"NibblesBeyond9StopOn9", 0xFFFF, {1, 9, 9, 9, 0}, {1, 9, 9, 9, 0}},
    BcdCase{"ANibbleOf10StopsOn9", 0xA5B2, {1, 9, 5, 9, 0}, {1, 9, 5, 9, 1}}));
// clang-format on

TEST(FrequencyDigits, SplitsTheLow16BitsHighNibbleFirst) {
    // Four different digits, so a swapped nibble order cannot pass.
    EXPECT_EQ(frequency_digits(0x1234), (FrequencyDigits{1, 2, 3, 4}));
}

// ---- Identifier audio --------------------------------------------------------------------

struct IdentCase {
    const char* name;
    Side set;
    std::uint8_t lever;  // 0 DC, 1 SC
    std::uint8_t powered;
    // Only exactly 1.0 counts as on: at 0.9999999 with the lever at SC the on event is still sent,
    // and NaN with the lever at DC sends nothing.
    double ident_audio;  // the host's, 1.0 on
    // 0 means no event, expected when the host is already in the wanted state.
    std::uint32_t event;
};

class IdentAudio : public ::testing::TestWithParam<IdentCase> {};

TEST_P(IdentAudio, FollowsTheLeverWhileTheSetIsPowered) {
    const IdentCase& c = GetParam();
    // Zeroed first, so the lever and power of the other set stay at 0 and a mix-up of the sets
    // shows up as a wrong result.
    Radio r{};
    r.nav_ident_switch[c.set] = c.lever;
    Elec e{};
    e.radio_powered[c.set] = c.powered;
    EXPECT_EQ(ident_audio_event(r, e, c.set, c.ident_audio), c.event);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IdentAudio, ::testing::Values(
    IdentCase{"ScTurnsItOn", kRadioSet1, 1, 1, 0.0, 0x1012D},
    IdentCase{"ScOnSet2", kRadioSet2, 1, 1, 0.0, 0x1012E},
    IdentCase{"ScAlreadyOn", kRadioSet1, 1, 1, 1.0, 0},
    IdentCase{"ScWithoutPowerTurnsItOff", kRadioSet1, 1, 0, 1.0, 0x10128},
    IdentCase{"ScWithoutPowerAlreadyOff", kRadioSet2, 1, 0, 0.0, 0},
    IdentCase{"DcTurnsItOff", kRadioSet2, 0, 1, 1.0, 0x10129},
    IdentCase{"DcAlreadyOff", kRadioSet1, 0, 1, 0.0, 0},
    IdentCase{"ANearlyOneIsNotOn", kRadioSet1, 1, 1, 0.9999999, 0x1012D},
    IdentCase{"NotANumberIsNotOn", kRadioSet1, 0, 1, kNaN, 0}));
// clang-format on

// ---- Com audio selection ------------------------------------------------------------------

struct ComAudioCase {
    const char* name;
    // Power for set 2 decides only when com 2 is selected alone: without it com 1 transmits, while
    // both selectors on still ask to receive both.
    std::uint8_t com1, com2, set2_powered;
    ComAudio host;  // com 1 transmits, com 2 transmits, receive both
    // In the order they must be sent: the receive-both toggle comes before the choice of
    // transmitter.
    std::vector<std::uint32_t> events;
};

class ComAudioSelection : public ::testing::TestWithParam<ComAudioCase> {};

// The wanted state is compared with the host's and only the differences become events. With com 2
// alone and powered against a host at {1, 0, 1}, receiving both is on but not wanted, so it is
// toggled, and com 2 is not transmitting, so it is selected. Against {0, 1, 0} both already agree
// and the list is empty.
TEST_P(ComAudioSelection, KeepsTheHostInStepWithTheComSelectors) {
    const ComAudioCase& c = GetParam();
    Radio r{};
    r.com_selector[kRadioSet1] = c.com1;
    r.com_selector[kRadioSet2] = c.com2;
    Elec e{};
    e.radio_powered[Side::right] = c.set2_powered;
    const ComAudioEvents got = com_audio_events(r, e, c.host);
    // Only the first count entries are results, so just those are copied; comparing the vectors
    // then checks the number of events as well as their order.
    EXPECT_EQ(std::vector<std::uint32_t>(got.events.begin(), got.events.begin() + static_cast<long>(got.count)),
              c.events);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ComAudioSelection, ::testing::Values(
    ComAudioCase{"BothOnReceivesBoth", 1, 1, 1, {1, 0, 0}, {kToggleReceiveBoth}},
    ComAudioCase{"BothOnSettled", 1, 1, 1, {1, 0, 1}, {}},
    ComAudioCase{"BothOnWithoutPowerStillReceivesBoth", 1, 1, 0, {0, 0, 0}, {kToggleReceiveBoth}},
    ComAudioCase{"OnlyCom2TransmitsOnCom2", 0, 1, 1, {1, 0, 1}, {kToggleReceiveBoth, kSelectCom2}},
    ComAudioCase{"OnlyCom2Settled", 0, 1, 1, {0, 1, 0}, {}},
    ComAudioCase{"OnlyCom2UnpoweredKeepsCom1", 0, 1, 0, {1, 0, 0}, {}},
    ComAudioCase{"OnlyCom2UnpoweredBringsBackCom1", 0, 1, 0, {0, 1, 1}, {kToggleReceiveBoth, kSelectCom1}},
    ComAudioCase{"BothOffSelectsCom1AndStopsReceivingBoth", 0, 0, 1, {0, 1, 1}, {kToggleReceiveBoth, kSelectCom1}},
    ComAudioCase{"OnlyCom1", 1, 0, 1, {0, 1, 0}, {kSelectCom1}},
    ComAudioCase{"OnlyCom1Settled", 1, 0, 1, {1, 0, 0}, {}},
    ComAudioCase{"HostValuesThatAreNoNumbersCountAsOff", 0, 0, 1, {kNaN, kNaN, kNaN}, {kSelectCom1}}));
// clang-format on

}  // namespace
}  // namespace acpx
