// The autopilot disconnect lamp's warning, tick by tick with the chime sequencer
// serving its request, and the "MDA" lamp's rule.
#include "autopilot/lamps.h"

#include <gtest/gtest.h>

#include <vector>

#include "autopilot/chimes.h"
#include "module/state.h"
#include "tests/cases.h"

namespace acpx {
namespace {

// ---- Disconnect warning ---------------------------------------------------------------

// A stretch of ticks, one update each, with the host's autopilot master and the DC bus.
struct Phase {
    // Each tick in a phase is one call of the warning followed by one call of the sequencer. The
    // last phase of each case lasts 100 ticks, so a warning of 77 updates is over before the
    // totals are checked.
    std::uint32_t ticks;
    double host_autopilot;
    bool dc = true;
    // Applied once, before the first update of the phase. With the latch already 0 when the host
    // reads 0.0, the change is not taken as a disconnect.
    bool engage_pressed = false;  // the pilot's ENGAGE clears the latch first
};

struct DisconnectCase {
    const char* name;
    std::vector<Phase> phases;
    std::uint8_t glide_mode = 0;
    // With the mark at 2 the next warning still lights for 77 updates but sounds no chime, and the
    // mark is back at 0 when it ends.
    std::uint8_t mark_before = 0;  // a warning already ended in glide mode
    std::uint32_t lamp_updates;    // updates with the lamp shown
    int chimes;
    std::uint8_t mark_after;
};

class DisconnectWarningTicks : public ::testing::TestWithParam<DisconnectCase> {};

// One state, one warning record and one tick counter run through all phases, so what a phase
// leaves behind shapes the next. In the re-engaged case ticks 1000 to 1004 are engaged, 1005 to
// 1034 lit, 1035 to 1039 engaged again and 1040 to 1116 lit, which gives 30 + 77 lit updates.
TEST_P(DisconnectWarningTicks, LightsTheLampAndChimesAsThePilotWouldSeeAndHear) {
    const DisconnectCase& c = GetParam();
    SystemsState s{};
    s.ap.glide_mode = c.glide_mode;
    s.ap.glide_press_mark = c.mark_before;
    DisconnectWarning w;
    std::uint32_t tick = 1000, lamp_updates = 0, lit_while_engaged = 0;
    int chimes = 0;
    for (const Phase& p : c.phases) {
        if (p.engage_pressed) s.ap.engaged_latch = 0;
        s.elec.dc_bus_powered = p.dc ? 1 : 0;
        for (std::uint32_t i = 0; i < p.ticks; ++i, ++tick) {
            const bool shown = update_disconnect_warning(w, s.ap, s.warn, s.elec, p.host_autopilot, tick);
            lamp_updates += shown ? 1 : 0;
            if (shown && p.host_autopilot == 1.0) ++lit_while_engaged;
            // The sequencer runs after the warning within the same tick, so it sees a request as
            // soon as the warning has raised it.
            if (run_chime_sequencer(s.warn, s.ap, s.air, s.elec).chime) ++chimes;
        }
    }
    EXPECT_EQ(lamp_updates, c.lamp_updates);
    EXPECT_EQ(chimes, c.chimes);
    EXPECT_EQ(lit_while_engaged, 0u) << "the lamp is dark over an engaged autopilot";
    EXPECT_EQ(s.ap.glide_press_mark, c.mark_after);
    EXPECT_EQ(s.warn.chime_lock, 0) << "the lock is released once the lamp is out";
    EXPECT_EQ(s.ap.engaged_latch, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DisconnectWarningTicks, ::testing::Values(
    DisconnectCase{"DroppedByTheHostLights77TicksAndChimesOnce",
                   {{5, 1.0}, {100, 0.0}}, 0, 0, 77, 1, 0},
    DisconnectCase{"DisengagedWithEngageWarnsNothing",
                   {{5, 1.0}, {100, 0.0, true, true}}, 0, 0, 0, 0, 0},
    DisconnectCase{"WithoutDcWaitsAndWarnsWhenTheBusReturns",
                   {{5, 1.0}, {20, 0.0, false}, {100, 0.0}}, 0, 0, 77, 1, 0},
    DisconnectCase{"InGlideModeEndsWithTheMarkSet",
                   {{5, 1.0}, {100, 0.0}}, 1, 0, 77, 1, 2},
    DisconnectCase{"AfterAGlideWarningTheNextLightsWithoutChime",
                   {{5, 1.0}, {100, 0.0}}, 0, 2, 77, 0, 0},
    // Engaged again 30 ticks into the warning: the lamp goes out, and the next disconnect
    // is a full warning with its own chime.
    DisconnectCase{"EngagedAgainPutsTheLampOutAndTheNextDisconnectWarnsAfresh",
                   {{5, 1.0}, {30, 0.0}, {5, 1.0}, {100, 0.0}}, 0, 0, 30 + 77, 2, 0}));
// clang-format on

TEST(DisconnectWarning, ClearsTheAutopilotLatchesAtTheEnd) {
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    s.ap.glide_latch = 1;
    DisconnectWarning w;
    // This call sets the engaged latch. A disconnect is recognised from the latch being set when
    // the host's value falls to 0.0.
    update_disconnect_warning(w, s.ap, s.warn, s.elec, 1.0, 10);
    EXPECT_EQ(s.ap.engaged_latch, 1) << "latched while the host's autopilot is on";
    EXPECT_TRUE(update_disconnect_warning(w, s.ap, s.warn, s.elec, 0.0, 11));
    EXPECT_EQ(w.end_tick, 11u + kDisconnectLampTicks);
    // The sequencer is not run in this test, so the request stays as the warning raised it.
    EXPECT_EQ(s.ap.disconnect_chime, 1);
    // The tick jumps from 11 to 87 in one call, so the lamp's time is measured by the tick value
    // and not by counting calls. Ticks 11 to 87 are the same 77 lit updates as in the table.
    EXPECT_TRUE(update_disconnect_warning(w, s.ap, s.warn, s.elec, 0.0, 87));
    EXPECT_EQ(s.ap.glide_latch, 1);
    EXPECT_FALSE(update_disconnect_warning(w, s.ap, s.warn, s.elec, 0.0, 88));
    EXPECT_EQ(s.ap.engaged_latch, 0);
    EXPECT_EQ(s.ap.glide_latch, 0);
    // The record must return to its default value, or the next disconnect would start from
    // leftovers of this one.
    EXPECT_EQ(w, DisconnectWarning{});
}

TEST(DisconnectWarning, ANonNumberHostMasterIsNeitherOnNorOff) {
    SystemsState s{};
    s.elec.dc_bus_powered = 1;
    // The latch is set beforehand so that a NaN read as "off" would start a warning here. NaN
    // compares equal to neither 1.0 nor 0.0, so both the latch and the warning stay as they were.
    s.ap.engaged_latch = 1;
    DisconnectWarning w;
    EXPECT_FALSE(update_disconnect_warning(w, s.ap, s.warn, s.elec, kNaN, 10));
    EXPECT_EQ(s.ap.engaged_latch, 1);
    EXPECT_EQ(w.disconnected, 0);
}

// ---- MDA lamp ---------------------------------------------------------------------------

struct MdaCase {
    const char* name;
    double flaps;
    std::uint8_t dh_alert, ac_main1;
    bool lit;
};

class MdaLamp : public ::testing::TestWithParam<MdaCase> {};

// The rows put the flap limit above 19.9's neighbour 15 and at or below 19.9, so a lever reading
// slightly under 20 still lights the lamp. NaN keeps it dark while infinity counts as flaps out.
TEST_P(MdaLamp, LightsAtTheDecisionHeightWithTheFlapsOut) {
    const MdaCase& c = GetParam();
    Fltinst f{};
    f.ralt_dh_alert = c.dh_alert;
    Elec e{};
    // Only the left main supply is set and the right stays at 0, so the lit rows show that the
    // left one is enough.
    e.ac_main_powered[Side::left] = c.ac_main1;
    EXPECT_EQ(mda_lamp_lit(f, e, c.flaps), c.lit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MdaLamp,
    ::testing::Values(MdaCase{"FlapsTwenty", 20, 1, 1, true}, MdaCase{"FlapsAt19p9", 19.9, 1, 1, true},
                      MdaCase{"FlapsFifteen", 15, 1, 1, false}, MdaCase{"AboveTheDecisionHeight", 20, 0, 1, false},
                      MdaCase{"NoAcMain1", 20, 1, 0, false}, MdaCase{"FlapsNotANumber", kNaN, 1, 1, false},
                      MdaCase{"FlapsInfinite", kInf, 1, 1, true}));

}  // namespace
}  // namespace acpx
