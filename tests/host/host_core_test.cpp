// The host core against the fake module in-process: what the module sees of frames, the
// clock, tokens, named variables, calculator values, windows and the mouse, and what the
// host reports of element values, visibility, key events and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "host/panel_config.h"
#include "tests/host/fake_host.h"

using namespace acpx::host;

namespace {

using Kind = SoundChangeKind;

// ---- Start and stop ----

TEST(HostLife, StartCreatesPlacedGaugesOnceAndStopKillsThemOnce) {
    // Only the address matters here: it goes in through the options, and had_resource must be 1
    // after the start.
    int handle = 0;
    FakeHost f(true, Host::Options{18, &handle});
    // The services are in the import table as soon as the host is constructed, while the install
    // callbacks wait for start().
    EXPECT_EQ(ImportTable.panels.services != nullptr, true);
    EXPECT_EQ(fake::g.installs, 0u);
    f.host.start();
    // A second start must not install again, just as the second stop below must not kill again.
    f.host.start();
    EXPECT_EQ(fake::g.installs, 1u);
    EXPECT_EQ(fake::g.had_resource, 1);
    f.host.frame();
    f.host.stop();
    f.host.stop();
    EXPECT_EQ(fake::g.kills, 1u);
    // A stopped host does not come back to life: a frame is an error, not a new start.
    EXPECT_THROW(f.host.frame(), Error);
}

// ImportTable is a global of the module, so a services pointer left behind would outlive the host
// it leads to. Construction fills it in and destruction must put back null.
TEST(HostLife, TheHostLeavesTheImportTableAsItFoundIt) {
    { FakeHost f; }
    EXPECT_EQ(ImportTable.panels.services, nullptr);
}

TEST(HostLife, DestroyingARunningHostKillsItsGauges) {
    {
        // The inner scope ends the host without a stop(). The fake module's state is global, so
        // the kill count can still be read afterwards.
        FakeHost f;
        f.host.frame();
    }
    EXPECT_EQ(fake::g.kills, 1u);
}

TEST(HostLife, UnplacedGaugesGetNoServices) {
    FakeHost f;
    f.host.frame(3);
    // The sequence counter gives numbers from 1 on, so 0 means that the pre-update of the sixth
    // gauge did not run in the three frames.
    EXPECT_EQ(fake::g.update_seq[5], 0u);
    EXPECT_FALSE(f.host.is_placed("fake_unplaced"));
    // Asking for the value of an unplaced gauge is allowed and answers "none", whereas clicking on
    // one is an error.
    EXPECT_EQ(f.host.show_value("fake_unplaced", 0), "value fake_unplaced 0 none");
}

TEST(HostLife, LayoutErrors) {
    FakeHost f;
    EXPECT_THROW(f.host.place(10, "nosuch"), Error);
    EXPECT_THROW(f.host.place(30, "fake_switch"), Error);  // already placed
    // Window 10 is already part of the test layout, and window identifiers must be unique.
    EXPECT_THROW(f.host.add_window(10, true), Error);
    // A second host would have to fill the same global import table while the first still uses it.
    EXPECT_THROW(FakeHost(), Error);  // one host at a time
    f.host.start();
    // The gauge is free and the window exists, so the only reason left to refuse is that the
    // layout is fixed once the host has started.
    EXPECT_THROW(f.host.place(30, "fake_unplaced"), Error);
}

TEST(HostLife, AnImportTableWithoutThePanelsEntryIsRefused) {
    // No FakeHost is made here, so the module state is reset by hand.
    fake::reset();
    ImportTable.panels.id = 7;
    EXPECT_THROW(Host(&ImportTable, reinterpret_cast<const GAUGESLINKAGE*>(&Linkage)), Error);
    // Put back before the next checks, since they must fail for their own reason, and later tests
    // in the process share this table.
    ImportTable.panels.id = PANELS_ENTRY_ID;
    EXPECT_THROW(Host(nullptr, reinterpret_cast<const GAUGESLINKAGE*>(&Linkage)), Error);
    EXPECT_THROW(Host(&ImportTable, nullptr), Error);
    // A frame rate of 0 is refused, as it gives no length for a frame.
    EXPECT_THROW(
        Host(&ImportTable, reinterpret_cast<const GAUGESLINKAGE*>(&Linkage), nullptr, Host::Options{0, nullptr}),
        Error);
}

TEST(HostLife, LoadsAPanelConfiguration) {
    fake::reset();
    // The host is built directly so that the configuration text alone decides which windows and
    // gauges exist.
    Host host(&ImportTable, reinterpret_cast<const GAUGESLINKAGE*>(&Linkage), &AcpanelxInspect);
    // The four numbers after the gauge name are x, y, width and height, so the counter ends up at
    // x = 3 with a height of 30. The second window has no visible key and starts closed, and its
    // gauge leaves out the size.
    auto cfg = parse_panel_config("p.cfg",
                                  "[Window00]\nident=7\nvisible=1\ngauge00=acpanelx!tarvek fake_counter, 3, 4, 20, 30\n"
                                  "[Window01]\nident=8\ngauge00=acpanelx!tarvek fake_switch, 0, 0\n");
    host.load_panel(cfg);
    EXPECT_EQ(host.windows(), (std::vector<std::uint32_t>{7, 8}));
    EXPECT_EQ(host.open_windows(), std::vector<std::uint32_t>{7});
    host.frame(2);
    // Both gauges are placed, but only the one in the open window is updated in the two frames.
    EXPECT_EQ(fake::g.counter_updates, 2u);
    EXPECT_EQ(fake::g.switch_updates, 0u);
    EXPECT_EQ(Linkage.gauges[4]->position.x, 3);
    EXPECT_EQ(Linkage.gauges[4]->size_y_mm, 30u);
}

// ---- Frames ----

TEST(HostFrames, PreUpdatesInConfigurationOrderThenElementCallbacks) {
    FakeHost f;
    // Window 20 starts closed. Without opening it the counter would not run, and its sequence
    // number would stay 0.
    f.host.open(20);
    f.host.frame();
    // The index is the gauge's place in the module's list counted from 0, so 1 is the switch and 4
    // the counter.
    const auto& s = fake::g.update_seq;
    EXPECT_LT(s[1], s[2]);  // switch, values, windows in window 10, then the counter in 20
    EXPECT_LT(s[2], s[3]);
    EXPECT_LT(s[3], s[4]);
    EXPECT_GT(fake::g.element_seq, s[4]);  // no element callback before every pre-update
}

TEST(HostFrames, AClosedWindowsGaugesStandStill) {
    FakeHost f;
    f.host.frame(3);
    EXPECT_EQ(fake::g.counter_updates, 0u);
    f.host.open(20);
    f.host.frame(2);
    f.host.close(20);
    f.host.frame(5);
    EXPECT_EQ(fake::g.counter_updates, 2u);
    // The switch sits in window 10, which stays open, so it counts 3 + 2 + 5 = 10 frames. The
    // counter in window 20 sees only the two frames while its window is open.
    EXPECT_EQ(fake::g.switch_updates, 10u);
    f.host.toggle(20);
    f.host.frame();
    EXPECT_EQ(fake::g.counter_updates, 3u);
}

// A frame is 1/18 of a second, which has no exact binary form. A tick cut down from a slightly low
// time would fall one behind, so equality is checked after each of the 20000 frames, both in the
// host and in what the module read.
TEST(HostFrames, TheTickRisesByExactlyOneAFrameAtEighteenFramesASecond) {
    FakeHost f;
    for (std::uint64_t n = 1; n <= 20000; ++n) {
        f.host.frame();
        // ASSERT ends the test at the first slip, where EXPECT could report thousands of frames.
        ASSERT_EQ(f.host.token(1), static_cast<double>(n));
        ASSERT_EQ(fake::g.tick, static_cast<double>(n));
    }
    EXPECT_DOUBLE_EQ(f.host.token(604), 20000.0 / 18.0);
    EXPECT_EQ(f.host.token(604), f.host.token(607));
    EXPECT_EQ(fake::g.time, f.host.token(604));
    EXPECT_EQ(fake::g.elapsed, f.host.token(607));
}

TEST(HostFrames, SettingTheTimeTakesEffectAtTheNextFrame) {
    FakeHost f;
    f.host.frame(5);
    f.host.set_time(100);
    // The token still shows the last frame, tick 5, although clock() already gives the new time.
    // The next frame counts on from 100 seconds: 100 * 18 + 1 = 1801.
    EXPECT_EQ(f.host.token(1), 5);
    EXPECT_EQ(f.host.clock(), 100);
    f.host.frame();
    EXPECT_EQ(f.host.token(1), 1801);
    EXPECT_DOUBLE_EQ(f.host.token(604), 100 + 1.0 / 18);
    f.host.frame(17);
    EXPECT_EQ(f.host.token(1), 1818);
    // 1 + 17 frames make one whole second, and the time must be exactly 101, with no rounding left
    // over.
    EXPECT_EQ(f.host.token(604), 101);
    EXPECT_THROW(f.host.set_time(-1), Error);
    EXPECT_THROW(f.host.set_time(NAN), Error);
}

TEST(HostFrames, OtherFrameRatesKeepTheTickOnTheClock) {
    FakeHost f(true, Host::Options{36, nullptr});
    f.host.frame();
    // The tick stays at 18 a second whatever the frame rate. One frame of 1/36 second is half a
    // tick and counts as 0; after 72 frames, 2 seconds, it is 36.
    EXPECT_EQ(f.host.token(1), 0);
    EXPECT_EQ(f.host.token(604), 1.0 / 36);
    f.host.frame(71);
    EXPECT_EQ(f.host.token(1), 36);
    EXPECT_EQ(f.host.token(604), 2);
}

// ---- Host values ----

TEST(HostValues, TokensReachTheModuleAsTheyWereSet) {
    FakeHost f;
    f.host.set_token(40, -1.5e300);
    // Token 23 goes to the module as a 32-bit whole number, so the same bits must arrive as were
    // set.
    f.host.set_token(23, 0x12345678);
    f.host.frame();
    EXPECT_EQ(fake::g.token40, -1.5e300);
    EXPECT_EQ(fake::g.bcd23, 0x12345678u);
    // A floating-point token may hold NaN, unlike the BCD tokens in the next test.
    f.host.set_token(40, NAN);
    f.host.frame();
    EXPECT_TRUE(std::isnan(fake::g.token40));
    EXPECT_EQ(f.host.show_token(40), "token 40 nan");
    f.host.set_token(23, 4294967295.0);
    // Printed in full. The nine-digit form used for doubles would give 4.2949673e+09.
    EXPECT_EQ(f.host.show_token(23), "token 23 4294967295");
    // A token that has not been set reads as 0 and is no error.
    EXPECT_EQ(f.host.show_token(999), "token 999 0");
}

TEST(HostValues, TheClockTokensAndImpossibleBcdValuesAreRefused) {
    FakeHost f;
    // 1, 604 and 607 follow the host's clock, so a value set by hand would contradict it.
    // Identifier 0 is refused as well.
    for (std::uint32_t id : {1u, 604u, 607u, 0u}) EXPECT_THROW(f.host.set_token(id, 1), Error) << id;
    // A BCD token takes whole numbers from 0 to 4294967295. The values tried are one below, one
    // above, a fraction and the two that are not finite.
    for (double v : {-1.0, 1.5, 4294967296.0, double(NAN), double(INFINITY)})
        EXPECT_THROW(f.host.set_token(870, v), Error) << v;
}

TEST(HostValues, NamedVariablesKeepOneIdentifierPerName) {
    FakeHost f;
    f.host.set_named("fake_in", 7.25);
    f.host.frame();
    // Both identifiers held by the module must be equal, otherwise a value written under one would
    // be missed when read under the other.
    EXPECT_EQ(fake::g.named_id, fake::g.named_id_again);
    EXPECT_EQ(fake::g.named_in, 7.25);
    EXPECT_EQ(f.host.named("fake_out"), 1.5);  // written by the module
    // Reading a name nobody has set gives 0 instead of an error.
    EXPECT_EQ(f.host.named("never_set"), 0);
    EXPECT_EQ(f.host.show_named("fake_out"), "named fake_out 1.5");
}

TEST(HostValues, CalculatorValuesAreZeroUntilGiven) {
    FakeHost f;
    f.host.frame();
    EXPECT_EQ(fake::g.calc, 0);
    f.host.set_calc("(A:FAKE VALUE,number)", 52000.5);
    f.host.frame();
    EXPECT_EQ(fake::g.calc, 52000.5);
    // The integer result drops the fraction: 52000.5 becomes 52000. Further down 1e12 is held at
    // the largest 32-bit value and NaN becomes 0, since converting either directly to an int is
    // undefined in C++.
    EXPECT_EQ(fake::g.calc_int, 52000);
    f.host.set_calc("(A:FAKE VALUE,number)", 1e12);
    f.host.frame();
    EXPECT_EQ(fake::g.calc_int, 2147483647);
    f.host.set_calc("(A:FAKE VALUE,number)", NAN);
    f.host.frame();
    EXPECT_EQ(fake::g.calc_int, 0);
}

// The service is called directly through the import table, as the module would. The answer must
// depend on the characters in the buffer, not on its address, even when the same address was
// answered before.
TEST(HostValues, TheCalculatorAnswersTheTextWhereverTheModuleKeepsIt) {
    FakeHost f;
    f.host.set_calc("(A:FAKE VALUE,number)", 1);
    f.host.set_calc("(A:OTHER VALUE,number)", 2);
    PANELS* services = ImportTable.panels.services;
    ASSERT_NE(services, nullptr);
    char text[32] = "(A:FAKE VALUE,number)";
    // Starts at a value that no answer here has, so a call that writes nothing is noticed.
    double result = -1;
    services->execute_calculator_code(text, &result, nullptr, nullptr);
    EXPECT_EQ(result, 1);
    std::snprintf(text, sizeof text, "(A:OTHER VALUE,number)");  // the same buffer, another text
    services->execute_calculator_code(text, &result, nullptr, nullptr);
    EXPECT_EQ(result, 2);
    // A new value for a text already answered must show at the next call, so an earlier answer may
    // not be kept.
    f.host.set_calc("(A:OTHER VALUE,number)", 3);
    services->execute_calculator_code(text, &result, nullptr, nullptr);
    EXPECT_EQ(result, 3);
    std::snprintf(text, sizeof text, "(A:UNKNOWN,number)");
    services->execute_calculator_code(text, &result, nullptr, nullptr);
    EXPECT_EQ(result, 0);
    // The unknown text was answered with 0 just before. That miss must not stick once a value is
    // given.
    f.host.set_calc("(A:UNKNOWN,number)", 4);  // answered from now on
    services->execute_calculator_code(text, &result, nullptr, nullptr);
    EXPECT_EQ(result, 4);
}

// ---- Mouse ----

struct ClickCase {
    // The point is relative to the gauge, as click() takes it.
    std::int32_t x, y;
    Button button;
    std::uint8_t position;  // of the switch afterwards
    std::uint32_t right_clicks, moves, catch_all;
};

// An area that holds the point but does not take the event is passed over and the search goes on.
// That is how a right click at (15, 15) gets past the first area, which takes left clicks only.
// Left and top edges belong to an area, right and bottom edges do not.
TEST(HostMouse, TheFirstAreaInListOrderThatHoldsThePointAndTakesTheEvent) {
    const ClickCase cases[] = {
        {15, 15, Button::left, 1, 0, 0, 0},   // position 1 already: no change
        {35, 15, Button::left, 2, 0, 0, 0},   // position 2
        {30, 10, Button::left, 2, 0, 0, 0},   // the edge x = 30 belongs to the second area
        {29, 29, Button::left, 1, 0, 0, 0},   // the last pixel of the first
        {15, 15, Button::right, 1, 1, 0, 0},  // right: the first area takes left only
        {15, 15, Button::move, 1, 0, 1, 0},
        {85, 15, Button::left, 1, 0, 0, 0},   // an area without a callback takes the click
        {95, 40, Button::left, 1, 0, 0, 1},   // the catch-all
        {95, 40, Button::move, 1, 0, 0, 0},   // takes no movement
        {100, 50, Button::left, 1, 0, 0, 0},  // outside every area
        {-5, -5, Button::right, 1, 0, 0, 0},
    };
    for (const ClickCase& c : cases) {
        // A new host for each case starts the switch at position 1 with all counts at 0, so the
        // rows do not depend on their order.
        FakeHost f;
        f.host.click("fake_switch", c.x, c.y, c.button);
        EXPECT_EQ(fake::g.switch_pos, c.position) << c.x << "," << c.y;
        EXPECT_EQ(fake::g.right_clicks, c.right_clicks) << c.x << "," << c.y;
        EXPECT_EQ(fake::g.moves, c.moves) << c.x << "," << c.y;
        EXPECT_EQ(fake::g.catch_all, c.catch_all) << c.x << "," << c.y;
    }
}

TEST(HostMouse, TheCallbackGetsThePointAndTheEventsFlag) {
    FakeHost f;
    f.host.click("fake_switch", 40, 22, Button::right);
    EXPECT_EQ(fake::g.last_x, 40);
    EXPECT_EQ(fake::g.last_y, 22);
    // Each event arrives as its own single flag bit. The left click at the end uses the default
    // button argument.
    EXPECT_EQ(fake::g.last_flags, 0x80000000u);
    f.host.click("fake_switch", 40, 22, Button::move);
    EXPECT_EQ(fake::g.last_flags, 0x00400000u);
    f.host.click("fake_switch", 40, 22);
    EXPECT_EQ(fake::g.last_flags, 0x20000000u);
}

TEST(HostMouse, HoldRepeatsBeforeEachFrame) {
    FakeHost f;
    f.host.hold("fake_switch", 65, 15, 4);
    // One repeat and one update for each of the 4 frames. The last flags are those of the repeat,
    // not of the click that began the hold.
    EXPECT_EQ(fake::g.repeats, 4u);
    EXPECT_EQ(fake::g.last_flags, 0x00200000u);
    EXPECT_EQ(fake::g.switch_updates, 4u);
    // Held on an area without the repeat bit: the click, then frames only.
    f.host.hold("fake_switch", 35, 15, 3);
    EXPECT_EQ(fake::g.repeats, 4u);
    EXPECT_EQ(fake::g.switch_pos, 2);
    // 4 updates from the first hold and 3 from this one. The click moved the switch to position 2,
    // but the repeat count did not change.
    EXPECT_EQ(fake::g.switch_updates, 7u);
}

TEST(HostMouse, OnlyPlacedGaugesTakeClicks) {
    FakeHost f;
    // The gauge exists in the module but has no window, which is refused just like an unknown
    // name.
    EXPECT_THROW(f.host.click("fake_unplaced", 1, 1), Error);
    EXPECT_THROW(f.host.click("nosuch", 1, 1), Error);
    f.host.click("fake_plain", 1, 1);  // no mouse areas: nothing happens
}

// ---- Windows and key events ----

TEST(HostWindows, TheModulesWindowCommandsTakeEffectAtTheNextFrame) {
    FakeHost f;
    f.host.click("fake_windows", 5, 5);  // key event: open window 20
    // The click only queues the command, so the window list is unchanged until the next frame
    // begins.
    EXPECT_EQ(f.host.open_windows(), std::vector<std::uint32_t>{10});
    f.host.frame();
    EXPECT_EQ(f.host.open_windows(), (std::vector<std::uint32_t>{10, 20}));
    EXPECT_EQ(fake::g.counter_updates, 1u);  // open in the very frame that applied it
    f.host.click("fake_windows", 25, 5);     // panel_window_toggle(20)
    // Queued commands are applied in the order they came. Toggling the open window closes it, and
    // closing it again changes nothing. The other way round it would end up open.
    f.host.click("fake_windows", 15, 5);     // key event: close 20
    f.host.frame();
    EXPECT_EQ(f.host.open_windows(), std::vector<std::uint32_t>{10});  // toggled closed, then closed
    f.host.click("fake_windows", 85, 5);                               // key event: toggle 20
    f.host.frame();
    EXPECT_EQ(f.host.open_windows(), (std::vector<std::uint32_t>{10, 20}));
    // Only key events are logged. The direct panel_window_toggle call acted on the window but is
    // not in the list, and taking the list empties it.
    EXPECT_EQ(f.host.take_keys(), (std::vector<KeyEvent>{{0x103CB, 20}, {0x103CC, 20}, {0x103CA, 20}}));
    EXPECT_TRUE(f.host.take_keys().empty());
}

TEST(HostWindows, UnknownWindowsAreLeftAloneAndOtherKeysOnlyRecorded) {
    FakeHost f;
    f.host.click("fake_windows", 35, 5);
    f.host.frame();
    EXPECT_EQ(f.host.open_windows(), std::vector<std::uint32_t>{10});
    // One click sent two events. Window 99 does not exist, so the first does nothing, but both are
    // logged in order and the parameter keeps its sign.
    EXPECT_EQ(f.host.show_keys(), "keys 0x103CA:99 0x1009F:-2720");
    EXPECT_EQ(f.host.show_keys(), "keys");
}

TEST(HostWindows, AGaugeThatClosesItsOwnWindowFinishesTheFrame) {
    FakeHost f;
    // A command sent in one frame acts at the start of the next. Frame 1 only sends it, frame 2
    // opens the window and runs the counter, frame 3 closes it again before the counter's turn.
    // Each of the three frames logs one event.
    f.host.set_token(51, 1);  // the windows gauge toggles window 20 at every pre-update
    f.host.frame();
    EXPECT_EQ(fake::g.counter_updates, 0u);
    f.host.frame();  // opened now
    EXPECT_EQ(fake::g.counter_updates, 1u);
    f.host.frame();  // closed again
    EXPECT_EQ(fake::g.counter_updates, 1u);
    EXPECT_EQ(f.host.take_keys().size(), 3u);
}

TEST(HostWindows, KeyEventsPastTheLogsBoundAreCountedAndWindowCommandsStillObeyed) {
    // The third option is the log's bound, here 2 events.
    FakeHost f(true, Host::Options{18, nullptr, 2});
    f.host.set_token(51, 1);  // window 20 toggled at every pre-update
    f.host.frame(4);          // toggled at frames 2, 3 and 4: the last by an event not kept
    EXPECT_EQ(f.host.open_windows(), (std::vector<std::uint32_t>{10, 20}));
    // Four frames send four events: two are kept and two are only counted. Showing them clears
    // both the list and the count.
    EXPECT_EQ(f.host.show_keys(), "keys 0x103CA:20 0x103CA:20 ... and 2 more");
    EXPECT_EQ(f.host.show_keys(), "keys");
    f.host.frame(3);
    KeyLog log = f.host.take_key_log();
    EXPECT_EQ(log.events.size(), 2u);
    // Three new events against a bound of 2 leave 1 over, which shows that the count began again
    // from 0.
    EXPECT_EQ(log.more, 1u);
    f.host.frame(3);
    EXPECT_EQ(f.host.take_keys().size(), 2u);
    EXPECT_EQ(f.host.take_key_log().more, 0u) << "taking the events takes their count too";
}

TEST(HostWindows, TheKeyLogKeepsAHundredThousandEvents) {
    FakeHost f;
    f.host.set_token(51, 1);
    // One event a frame, so this passes the bound by exactly 2. The literal 100000 below pins down
    // the constant itself.
    f.host.frame(kKeyLogLimit + 2);
    KeyLog log = f.host.take_key_log();
    EXPECT_EQ(log.events.size(), 100000u);
    EXPECT_EQ(log.more, 2u);
}

TEST(HostWindows, WithoutLoggingNoEventIsKeptAndWindowCommandsAreStillObeyed) {
    FakeHost f;
    f.host.set_logging(false, false);
    f.host.set_token(51, 1);  // window 20 toggled at every pre-update
    f.host.frame(1000);
    // The first frame only sends a command, so 1000 frames apply 999 toggles. An odd number leaves
    // the window open.
    EXPECT_EQ(f.host.open_windows(), (std::vector<std::uint32_t>{10, 20}));  // toggled 999 times
    KeyLog log = f.host.take_key_log();
    EXPECT_TRUE(log.events.empty());
    // With logging off the events are not counted as left out either.
    EXPECT_EQ(log.more, 0u);
    f.host.set_logging(true, true);
    f.host.frame();
    // Only the event sent after logging came back is listed. Nothing from the earlier 1000 frames
    // turns up late.
    EXPECT_EQ(f.host.show_keys(), "keys 0x103CA:20");
}

TEST(HostWindows, TheUserMayOnlyUseWindowsOfTheConfiguration) {
    FakeHost f;
    // An unknown window is an error when the user names it, while the same mistake in a module's
    // key event is ignored.
    EXPECT_THROW(f.host.open(99), Error);
    EXPECT_THROW(f.host.toggle(0), Error);
    EXPECT_EQ(f.host.show_windows(), "windows 10");
    f.host.open(20);
    EXPECT_EQ(f.host.show_windows(), "windows 10 20");
}

// ---- Sounds ----

TEST(HostSounds, RequestsThatChangeNothingAreNotListed) {
    FakeHost f;
    f.host.click("fake_windows", 45, 5);  // play CLICK
    f.host.click("fake_windows", 45, 5);  // still playing: nothing
    f.host.click("fake_windows", 75, 5);  // CLICK twice and stop SILENT, which is not playing
    f.host.click("fake_windows", 55, 5);  // loop LOOPER
    f.host.click("fake_windows", 55, 5);  // looping already
    f.host.click("fake_windows", 65, 5);  // stop LOOPER
    f.host.click("fake_windows", 65, 5);  // not playing
    // Seven clicks lead to three entries, because a request is listed only if it changes what is
    // playing.
    EXPECT_EQ(f.host.take_sounds(),
              (std::vector<SoundChange>{{Kind::play, "CLICK"}, {Kind::loop, "LOOPER"}, {Kind::stop, "LOOPER"}}));
    EXPECT_TRUE(f.host.take_sounds().empty());
}

TEST(HostSounds, ASoundPlayedOnceIsFinishedAtTheNextFrame) {
    FakeHost f;
    f.host.click("fake_windows", 45, 5);
    f.host.frame();
    f.host.click("fake_windows", 45, 5);
    f.host.set_token(50, 1);  // the windows gauge plays CLICK at every pre-update
    f.host.frame(2);
    // Two clicks and two frames with token 50 set give four plays. A sound must be finished before
    // the pre-updates of a frame run, or the gauge's request would find it still playing and be
    // dropped from the list.
    EXPECT_EQ(f.host.show_sounds(), "sounds play:CLICK play:CLICK play:CLICK play:CLICK");
    // A loop goes on across frames.
    f.host.set_token(50, 0);
    f.host.click("fake_windows", 55, 5);
    f.host.frame(3);
    f.host.click("fake_windows", 55, 5);
    f.host.click("fake_windows", 65, 5);
    // Three frames do not end a loop. The second loop request is therefore not listed, and the
    // stop is.
    EXPECT_EQ(f.host.show_sounds(), "sounds loop:LOOPER stop:LOOPER");
}

TEST(HostSounds, AStopCountsOnlyWhileTheSoundPlays) {
    FakeHost f;
    f.host.click("fake_windows", 45, 5);  // play CLICK
    f.host.click("fake_windows", 95, 5);  // stop CLICK: still playing
    EXPECT_EQ(f.host.show_sounds(), "sounds play:CLICK stop:CLICK");
    f.host.click("fake_windows", 45, 5);
    f.host.frame();
    f.host.click("fake_windows", 95, 5);  // finished at the frame: nothing to stop
    // The frame between the two clicks ended the sound, so the later stop changes nothing and is
    // left out.
    EXPECT_EQ(f.host.show_sounds(), "sounds play:CLICK");
}

TEST(HostSounds, VolumesAndDroppedRequests) {
    FakeHost f;
    // The sound is not loaded before start(), and "none" says so without an error.
    EXPECT_EQ(f.host.show_volume("CLICK"), "volume CLICK none");  // loaded at install
    f.host.start();
    EXPECT_EQ(f.host.show_volume("CLICK"), "volume CLICK -100");
    EXPECT_EQ(f.host.show_volume("SILENT"), "volume SILENT none");
    // Names are matched by case. A name the module does not have is an error, unlike a known sound
    // that is not loaded.
    EXPECT_THROW(f.host.volume("click"), Error);
    f.host.set_token(52, 1);
    f.host.frame();
    // One frame with token 52 set must report ten dropped requests. They are counted apart from
    // the list of sound changes, which stays empty.
    EXPECT_EQ(f.host.sound_requests_dropped(), 10u);
    EXPECT_TRUE(f.host.take_sounds().empty());  // stops of a sound not playing
}

TEST(HostSounds, WithoutTheInspectionExportTheSoundQueriesAreErrors) {
    // Passing false leaves out the inspection export. Clicks still work, and queries that need the
    // export throw.
    FakeHost f(false);
    f.host.click("fake_windows", 45, 5);
    EXPECT_THROW(f.host.volume("CLICK"), Error);
    EXPECT_THROW(f.host.state("fake.seq"), Error);
    EXPECT_THROW(f.host.require_inspect(), Error);
    // This one does not throw: without the export there are simply no sounds to report.
    EXPECT_TRUE(f.host.take_sounds().empty());
}

// ---- Elements ----

TEST(HostElements, ValuesOfEveryKind) {
    FakeHost f;
    // Values are collected while a frame runs, so before the first one even an element with a
    // callback has none.
    EXPECT_EQ(f.host.show_value("fake_values", 1), "value fake_values 1 none");  // no frame yet
    f.host.set_token(40, 3);
    f.host.set_token(41, -7.5);
    f.host.set_token(42, 9);
    f.host.set_token(43, 0.125);
    f.host.set_token(44, 90);
    f.host.set_token(45, 11);
    // Given as plain binary: 0x1235 is 4096 + 512 + 48 + 5 = 4661, and element 10 shows that
    // number, not 1235.
    f.host.set_token(23, 0x1235);
    f.host.frame();
    // The place in this list is the element's index. A needle or string without callback and
    // source has no value at all, but a moving image with a source on one axis only shows 0 for
    // the other.
    const char* lines[] = {
        "value fake_values 0 none",                      // static image
        "value fake_values 1 6",                         // needle callback, source refreshed first
        "value fake_values 2 -7.5",                      // needle from its source token
        "value fake_values 3 none",                      // needle with neither
        "value fake_values 4 1 \"v=1\"",                 // string callback
        "value fake_values 5 9 \"fixed \\\"text\\\"\"",  // string from its source token
        "value fake_values 6 none",                      // string with neither
        "value fake_values 7 1.5 -2",                    // hidden moving image: called all the same
        "value fake_values 8 0.125 0",                   // moving image: a source, and neither
        "value fake_values 9 1 2 90.25",                 // sprite
        "value fake_values 10 11 4661",                  // slider from sources, one of them BCD
        "value fake_values 11 nan",
        "value fake_values 12 none",  // icon
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(f.host.show_value("fake_values", i), lines[i]);
    auto v = f.host.element_value("fake_values", 9);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind, ELEMENT_TYPE_SPRITE);
    // A sprite carries three numbers, here 1, 2 and 90.25, where a needle carries one.
    EXPECT_EQ(v->count, 3);
    // The gauge has elements 0 to 12, so 13 is the first index out of range.
    EXPECT_THROW(f.host.element_value("fake_values", 13), Error);
}

TEST(HostElements, ValuesStayFromTheLastFrameTheGaugeRan) {
    FakeHost f;
    f.host.frame(2);
    f.host.close(10);
    f.host.frame(3);
    // The string callback ran in the two frames while window 10 was open. The three frames after
    // the close neither call it nor clear its last value.
    EXPECT_EQ(f.host.show_value("fake_values", 4), "value fake_values 4 2 \"v=2\"");
    EXPECT_EQ(fake::g.string_calls, 2u);
}

TEST(HostElements, VisibilityByPreOrderIndex) {
    FakeHost f;
    EXPECT_EQ(f.host.element_count("fake_switch"), 4u);
    EXPECT_EQ(f.host.show_element("fake_switch", 0), "element fake_switch 0 shown");
    EXPECT_EQ(f.host.show_element("fake_switch", 1), "element fake_switch 1 shown");
    EXPECT_EQ(f.host.show_element("fake_switch", 2), "element fake_switch 2 hidden");  // never touched
    // A gauge is found by its name with or without the leading "tarvek", and the output uses the
    // short form both times.
    EXPECT_EQ(f.host.show_element("tarvek fake_switch", 3), "element fake_switch 3 hidden");
    f.host.click("fake_switch", 35, 15);
    // The click moved the switch to position 2 at once, but the gauge sets its icons in its
    // pre-update, so the old icon shows until a frame has run.
    EXPECT_TRUE(f.host.element_shown("fake_switch", 1));  // until the next pre-update
    f.host.frame();
    EXPECT_FALSE(f.host.element_shown("fake_switch", 1));
    EXPECT_TRUE(f.host.element_shown("fake_switch", 3));
    EXPECT_THROW(f.host.element_shown("fake_switch", 4), Error);
    // The host fills in each element's gauge and parent.
    ELEMENT_HEADER* shadow = f.host.element("fake_switch", 2);
    // Pre-order puts a child right after its parent: element 2 hangs under element 1, and element
    // 0 is the root with no parent.
    EXPECT_EQ(shadow->parent, f.host.element("fake_switch", 1));
    EXPECT_EQ(shadow->gauge, Linkage.gauges[1]);
    EXPECT_EQ(f.host.element("fake_switch", 0)->parent, nullptr);
}

TEST(HostElements, StateFieldsOfEveryType) {
    FakeHost f;
    // The values are the initial ones from the module's State. 65535 and 4294967295 would print as
    // -1 if taken as signed, and an array is read one element at a time by its index.
    const std::pair<const char*, const char*> fields[] = {
        {"fake.switch_pos", "state fake.switch_pos 1"},
        {"fake.i8", "state fake.i8 -7"},
        {"fake.i16", "state fake.i16 -300"},
        {"fake.u16", "state fake.u16 65535"},
        {"fake.i32", "state fake.i32 -5"},
        {"fake.u32", "state fake.u32 4294967295"},
        {"fake.f32", "state fake.f32 0.5"},
        {"fake.f64", "state fake.f64 0.1"},
        {"fake.arr[0]", "state fake.arr[0] 10"},
        {"fake.arr[3]", "state fake.arr[3] 13"},
    };
    for (auto [name, line] : fields) EXPECT_EQ(f.host.show_state(name), line);
}

TEST(HostElements, GaugeListInModuleOrder) {
    FakeHost f;
    // The list counts from 1 in the module's own order and gives full names. It includes the gauge
    // that was not placed.
    EXPECT_EQ(f.host.show_gauges(),
              "gauge 1 fake_plain\ngauge 2 tarvek fake_switch\ngauge 3 tarvek fake_values\n"
              "gauge 4 tarvek fake_windows\ngauge 5 tarvek fake_counter\ngauge 6 tarvek fake_unplaced\n");
}

}  // namespace
