// The autopilot's rules case by case: when it may engage, what each button and each mode
// sends the host, the pitch hold's gains, the glide path's commands, the turn knob's
// ailerons, the rudder against the ball and the go-around.
#include "autopilot/autopilot.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tests/cases.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// Tests multiply feet a minute by this before storing a vertical speed or target in the host's
// units. 1500.5 becomes about 1951.37, and the command expected back is 1500 again, in plain feet
// a minute.
constexpr double kFpm = 1.30048;  // token 65 per foot a minute

// Vertical speeds are given half a foot a minute off the whole number, so that the
// truncated command does not hang on the last bit of the unit conversion.

// The host events of interest among those sent, in order.
std::vector<KeyEvent> only(const std::vector<KeyEvent>& keys, std::initializer_list<std::uint32_t> events) {
    // Order and duplicates are kept, so an event sent twice shows up twice; the go-around test
    // counts on that for 0x10119. Events outside the list are dropped, so an assertion made
    // through this filter says nothing about them.
    std::vector<KeyEvent> kept;
    for (const KeyEvent& k : keys)
        if (std::find(events.begin(), events.end(), k.event) != events.end()) kept.push_back(k);
    return kept;
}

// Negative values travel as their 32-bit two's complement pattern: -500 is stored as 4294966796.
// Expected and sent events therefore compare equal as raw bits, without any sign handling in the
// tests.
KeyEvent key(std::uint32_t event, std::int32_t value = 0) { return {event, static_cast<std::uint32_t>(value)}; }

// ---- When the autopilot is available ----------------------------------------------------

struct Supplies {
    // The defaults describe an aircraft with everything up, so a row names just the supply it
    // takes away. A new condition for availability needs a member here with a default that
    // satisfies it.
    std::uint8_t pp42 = 1, ac1 = 1, ac2 = 1, tadg = 1, ready = 1;
    std::uint16_t green = 3000, blue = 3000;
};

struct AvailableCase {
    const char* name;
    Supplies s;
    bool available;
};

class Availability : public ::testing::TestWithParam<AvailableCase> {};

TEST_P(Availability, NeedsTheReadySwitchSuppliesAndHydraulics) {
    const AvailableCase& c = GetParam();
    SystemsState s{};
    // The supply called pp42 is the right-hand entry of pp4_powered. The left entry keeps its
    // default, and the EverythingUp row expects the autopilot to be available all the same.
    s.elec.pp4_powered[Side::right] = c.s.pp42;
    s.elec.ac_main_powered = pair(c.s.ac1, c.s.ac2);
    s.elec.tadg_powered = c.s.tadg;
    s.hyd.green_pressure = c.s.green;
    s.hyd.blue_pressure = c.s.blue;
    s.ap.ready_switch = c.s.ready;
    EXPECT_EQ(autopilot_available(s.ap, s.elec, s.hyd), c.available);
}

// One hydraulic system is enough, and the limit is exclusive: 1401 in green with blue at 0 passes,
// while 1400 in both fails. The electrical supplies and the ready switch are required one by one,
// so losing a single one is enough to refuse.
INSTANTIATE_TEST_SUITE_P(Cases, Availability,
                         ::testing::Values(AvailableCase{"EverythingUp", {}, true},
                                           AvailableCase{"ReadySwitchOff", {.ready = 0}, false},
                                           AvailableCase{"WithoutPp42", {.pp42 = 0}, false},
                                           AvailableCase{"WithoutMainAc1", {.ac1 = 0}, false},
                                           AvailableCase{"WithoutMainAc2", {.ac2 = 0}, false},
                                           AvailableCase{"WithoutTheGyroPlatform", {.tadg = 0}, false},
                                           AvailableCase{"GreenAloneAbove1400", {.green = 1401, .blue = 0}, true},
                                           AvailableCase{"BlueAloneAbove1400", {.green = 0, .blue = 1401}, true},
                                           AvailableCase{"BothAt1400", {.green = 1400, .blue = 1400}, false},
                                           AvailableCase{"BothGone", {.green = 0, .blue = 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The buttons --------------------------------------------------------------------

class Buttons : public testing::TestBed {
protected:
    Buttons() {
        g_state.ap.ready_switch = 1;
        g_state.ap.available = 1;
        // The two headings differ so that the value sent with 0x101FA tells which one was used:
        // 270 is the selected heading, 95 the director's intercept heading.
        g_state.fd.selected_heading = 270;
        g_state.fd.intercept_heading = 95;
    }
    Ap& ap() { return g_state.ap; }
};

// Expected in exactly this order, because the disengage test appends the list to its first two
// events and compares the whole vector.
constexpr std::uint32_t kDisengageList[] = {0x10119, 0x10117, 0x1011B, 0x10115, 0x10116};

// The last argument of the press functions is the host's master reading. The same call therefore
// engages with 0.0 and disengages with 1.0; the latch set here does not make that choice by
// itself.
TEST_F(Buttons, EngageWithTheMasterOffTurnsItOnAndLatches) {
    press_engage(g_state, PanelCopy::main, 0.0);
    // take_keys hands over what was sent since the previous call and leaves the record empty, so
    // later checks in the same test see just the new events.
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{key(0x10100)}));
    EXPECT_EQ(ap().engaged_latch, 1);
    EXPECT_EQ(ap().rudder_coordination, 1);
}

TEST_F(Buttons, EngageDoesNothingWhenNotAvailable) {
    ap().available = 0;
    press_engage(g_state, PanelCopy::main, 0.0);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_EQ(ap().engaged_latch, 0);
}

// Disengaging must leave nothing selected, or an old mode would be waiting at the next engagement.
// The modes are set directly rather than by pressing buttons, which keeps their own events out of
// the record.
TEST_F(Buttons, EngageAgainDisengagesClearsTheLatchAndEveryMode) {
    ap().engaged_latch = ap().rudder_coordination = 1;
    ap().hdg_sel = ap().alt_mode = ap().glide_mode = ap().turn_knob_active = 1;
    ap().nav_mode = 3;
    ap().turn_knob = -15;
    press_engage(g_state, PanelCopy::main, 1.0);
    // The selected heading, 270, goes out between 0x100FF and the release events.
    std::vector<KeyEvent> expected{key(0x100FF), key(0x101FA, 270)};
    for (std::uint32_t e : kDisengageList) expected.push_back(key(e));
    EXPECT_EQ(host().take_keys(), expected);
    EXPECT_EQ(ap().engaged_latch, 0) << "no disconnect warning for the pilot's own disconnect";
    EXPECT_EQ(ap().rudder_coordination, 0);
    // The mode bytes are unsigned, so their sum is zero exactly when each of them is zero; one
    // mode left on cannot be cancelled out by another.
    EXPECT_EQ(ap().hdg_sel + ap().nav_mode + ap().alt_mode + ap().glide_mode + ap().turn_knob_active, 0);
    EXPECT_EQ(ap().turn_knob, 0);
}

TEST_F(Buttons, TheSingleChannelEngageSwitchesTheHostsRudderCoordination) {
    press_engage(g_state, PanelCopy::single_channel, 0.0);
    // The main panel sets rudder_coordination itself, whereas this copy sends 0x101A1 to the host
    // and leaves the field at 0. On disengaging, 0x101A0 is its counterpart.
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{key(0x10100), key(0x101A1)}));
    EXPECT_EQ(ap().rudder_coordination, 0);

    ap().rudder_coordination = 1;
    press_engage(g_state, PanelCopy::single_channel, 1.0);
    const std::vector<KeyEvent> keys = host().take_keys();
    // This has to stop the test on failure, because the next statement forms begin() + 3, which is
    // undefined for a vector of fewer than three events.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(std::vector<KeyEvent>(keys.begin(), keys.begin() + 3),
              (std::vector<KeyEvent>{key(0x100FF), key(0x101A0), key(0x101FA, 270)}));
    EXPECT_EQ(ap().rudder_coordination, 1) << "left alone";
}

// One press of one button with the master on: the state before it, the events it must send and the
// five modes it must leave behind.
struct ModeCase {
    const char* name;
    void (*press)(double master);
    // Replaces the autopilot's whole state before the press, so a row starts from
    // value-initialized fields plus whatever with() sets.
    Ap before;
    std::uint8_t localizer = 0;
    double host_navigation = 0;
    std::vector<KeyEvent> keys;
    // The five numbers at the end of a row follow this order, with glide ahead of altitude. For
    // nav_mode the rows expect 1 on a VOR, 2 when the host navigates and 3 on a localizer.
    std::uint8_t hdg_sel, nav_mode, glide_mode, alt_mode, soft_mode;
};

// These wrappers give press functions with different parameters one signature, so that a row can
// hold a plain function pointer. They work on g_state, which the test must have filled before it
// calls them.
void hdg(double m) { press_hdg_sel(g_state.ap, m); }
void loc(double m) { press_loc_vor(g_state, m, 0.0); }
// With 1.0 as the last argument the lateral guidance is left to the host. That outranks a tuned
// localizer: the row using this wrapper has one tuned, yet expects nav_mode 2 and 0x10113 rather
// than 3 and 0x1010D.
void loc_host_nav(double m) { press_loc_vor(g_state, m, 1.0); }
void glide(double m) { press_glide(g_state.ap, PanelCopy::main, m); }
void alt(double m) { press_altitude(g_state, m); }
void soft(double m) { press_soft(g_state, m); }

// The parameter comes in through WithParamInterface because the fixture chain already supplies the
// test base class; TestWithParam would add a second one.
class ModeButtons : public Buttons, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtons, SendAndSelect) {
    const ModeCase& c = GetParam();
    // This assignment wipes what the Buttons constructor put into the autopilot's state, so
    // ready_switch and available must be set again after it. The two headings live in g_state.fd
    // and survive.
    g_state.ap = c.before;
    g_state.ap.ready_switch = 1;
    g_state.ap.available = 1;
    g_state.nav.localizer_tuned = c.localizer;
    c.press(1.0);
    EXPECT_EQ(host().take_keys(), c.keys);
    EXPECT_EQ(ap().hdg_sel, c.hdg_sel);
    EXPECT_EQ(ap().nav_mode, c.nav_mode);
    EXPECT_EQ(ap().glide_mode, c.glide_mode);
    EXPECT_EQ(ap().alt_mode, c.alt_mode);
    EXPECT_EQ(ap().soft_mode, c.soft_mode);
}

// Builds a value-initialized state with one or two fields set. Member pointers let a row name the
// field; a null field2 means there is no second one, and v2 is then ignored.
Ap with(std::uint8_t Ap::*field, std::uint8_t v, std::uint8_t Ap::*field2 = nullptr, std::uint8_t v2 = 0) {
    Ap a{};
    a.*field = v;
    if (field2) a.*field2 = v2;
    return a;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ModeButtons, ::testing::Values(
    ModeCase{"HdgSelEngagesTheHeadingHold", hdg, with(&Ap::glide_mode, 1), 0, 0, {key(0x1010F), key(0x10119)}, 1, 0, 0, 0, 0},
    ModeCase{"HdgSelAgainLevelsTheWings", hdg, with(&Ap::hdg_sel, 1), 0, 0, {key(0x10111)}, 0, 0, 0, 0, 0},
    ModeCase{"HdgSelWaitsWhileTheKnobTurns", hdg, with(&Ap::turn_knob_active, 1), 0, 0, {}, 0, 0, 0, 0, 0},
    ModeCase{"LocVorOnAVorInterceptsOnTheDirectorsHeading", loc, {}, 0, 0,
             {key(0x101FA, 95), key(0x1010F), key(0x10119)}, 0, 1, 0, 0, 0},
    ModeCase{"LocVorOnAVorInHdgSelKeepsTheSelectedHeading", loc, with(&Ap::hdg_sel, 1), 0, 0,
             {key(0x1010F), key(0x10119)}, 1, 1, 0, 0, 0},
    ModeCase{"LocVorOnALocalizerArmsTheApproach", loc, {}, 1, 0, {key(0x1010D), key(0x10119)}, 0, 3, 0, 0, 0},
    ModeCase{"LocVorLeftToTheHostsNavigation", loc_host_nav, {}, 1, 1, {key(0x10113), key(0x10119)}, 0, 2, 0, 0, 0},
    ModeCase{"LocVorAgainDropsTheRadioModeAndGlide", loc, with(&Ap::nav_mode, 3, &Ap::glide_mode, 1), 0, 0,
             {key(0x1011B), key(0x10115), key(0x10117)}, 0, 0, 0, 0, 0},
    ModeCase{"LocVorAgainInHdgSelKeepsTheHeadingHold", loc, with(&Ap::nav_mode, 1, &Ap::hdg_sel, 1), 0, 0,
             {key(0x1011B), key(0x10115)}, 1, 0, 0, 0, 0},
    ModeCase{"GlideEngagesWithTheLocalizer", glide, {}, 1, 0, {key(0x10119)}, 0, 3, 1, 0, 0},
    ModeCase{"GlideAgainDrops", glide, with(&Ap::glide_mode, 1, &Ap::nav_mode, 3), 1, 0, {}, 0, 3, 0, 0, 0},
    ModeCase{"AltitudeReplacesSoft", alt, with(&Ap::soft_mode, 1), 0, 0, {}, 0, 0, 0, 1, 0},
    ModeCase{"AltitudeAgainReleases", alt, with(&Ap::alt_mode, 1), 0, 0, {}, 0, 0, 0, 0, 0},
    ModeCase{"SoftReplacesAltitude", soft, with(&Ap::alt_mode, 1), 0, 0, {}, 0, 0, 0, 0, 1},
    ModeCase{"SoftAgainReleases", soft, with(&Ap::soft_mode, 1), 0, 0, {}, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Buttons, NoButtonActsWithTheMasterOff) {
    // The events are checked once, after the five buttons and the knob, so a single stray event
    // from one of them fails the test. The knob has a different signature and is turned
    // separately.
    for (void (*press)(double) : {hdg, loc, glide, alt, soft}) press(0.0);
    turn_knob(ap(), +1, 0.0);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_EQ(ap().hdg_sel + ap().nav_mode + ap().glide_mode + ap().alt_mode + ap().soft_mode, 0);
}

// Both presses come with the master off, where GLIDE selects nothing. Clearing the mark is thus a
// separate effect of the press, and it depends on which panel copy was used.
TEST_F(Buttons, GlideClearsTheDisconnectMarkOnTheMainPanelOnly) {
    ap().glide_press_mark = 2;
    press_glide(ap(), PanelCopy::single_channel, 0.0);
    EXPECT_EQ(ap().glide_press_mark, 2);
    press_glide(ap(), PanelCopy::main, 0.0);
    EXPECT_EQ(ap().glide_press_mark, 0);
}

TEST_F(Buttons, TheTurnKnobTakesTheLateralModesAndGlide) {
    ap().hdg_sel = ap().glide_mode = 1;
    ap().nav_mode = 1;
    // One click is five degrees of knob, so +1 takes it from 0 to 5. Taking over the roll axis
    // also drops heading, radio navigation and glide in the same call.
    turn_knob(ap(), +1, 1.0);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{key(0x10119), key(0x10117), key(0x1011B), key(0x10116)}));
    EXPECT_EQ(ap().turn_knob, 5);
    EXPECT_EQ(ap().turn_knob_active, 1);
    EXPECT_EQ(ap().hdg_sel + ap().nav_mode + ap().glide_mode, 0);

    // A direction of 0 centres the knob and gives the roll axis back. The list then ends in
    // 0x10111, the event HDG SEL sends too when it is pressed off to level the wings.
    turn_knob(ap(), 0, 1.0);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{key(0x10117), key(0x1011B), key(0x10116), key(0x10111)}));
    EXPECT_EQ(ap().turn_knob, 0);
    EXPECT_EQ(ap().turn_knob_active, 0);
}

TEST_F(Buttons, ThePitchWheelMovesTheReferenceOnlyWithThePitchChannelEngaged) {
    WheelAnimation wheel;
    ap().pitch_reference = 3;
    turn_pitch_wheel(ap(), wheel, +1, 1.0);
    EXPECT_EQ(ap().pitch_reference, 3) << "pitch channel not engaged";
    EXPECT_EQ(wheel.up, 1) << "the wheel turns all the same";

    // With the pitch channel engaged a click is worth 0.4 degrees, so one down from 3 gives 2.6.
    // It also cancels altitude, glide and a completed capture, since those modes would otherwise
    // compete with the new reference.
    ap().pitch_engaged = ap().alt_mode = ap().glide_mode = 1;
    ap().alt_capture = 2;
    turn_pitch_wheel(ap(), wheel, -1, 1.0);
    EXPECT_DOUBLE_EQ(ap().pitch_reference, 2.6);
    EXPECT_EQ(wheel.down, 1);
    EXPECT_EQ(ap().alt_mode + ap().glide_mode + ap().alt_capture, 0) << "back to pitch hold";
}

// ---- The ready switch ----------------------------------------------------------------

TEST_F(Buttons, TheReadySwitchOffWhileEngagedReleasesTheHostAtOnce) {
    // The switch toggles, so three clicks run through off with the master on, on again, and off
    // with the master off. Of the three, the first alone has something to release, and 0x1022E
    // follows the release events there.
    click_ready_switch(ap(), 1.0);
    EXPECT_EQ(ap().ready_switch, 0);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{key(0x100FF), key(0x10119), key(0x10117), key(0x1011B),
                                                         key(0x10115), key(0x10116), key(0x1022E)}));
    click_ready_switch(ap(), 1.0);
    EXPECT_EQ(ap().ready_switch, 1);
    EXPECT_TRUE(host().take_keys().empty());
    click_ready_switch(ap(), 0.0);
    EXPECT_TRUE(host().take_keys().empty()) << "off with the master off: nothing to release";
}

// ---- The release list ------------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    ApHost h;
    std::vector<KeyEvent> keys;
};

class ReleaseList : public testing::TestBed, public ::testing::WithParamInterface<ReleaseCase> {};

// Each hold the host reports as on gives its own event, in a fixed order with the master first. A
// reading of 1.0 counts as on, while 0.999 and NaN count as off, so a reading that is not a number
// releases nothing.
TEST_P(ReleaseList, ReleasesOnlyWhatTheHostHasOn) {
    send_release_list(GetParam().h);
    EXPECT_EQ(host().take_keys(), GetParam().keys);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReleaseList, ::testing::Values(
    ReleaseCase{"NothingOn", {}, {}},
    ReleaseCase{"MasterOnly", {.master = 1.0}, {key(0x100FF)}},
    ReleaseCase{"EveryHold", {.master = 1.0, .wing_leveller = 1.0, .nav_hold = 1.0, .heading_hold = 1.0,
                              .approach_hold2 = 1.0},
                {key(0x100FF), key(0x10119), key(0x10117), key(0x1011B), key(0x10115), key(0x10116)}},
    ReleaseCase{"NotQuiteOneIsOff", {.master = 0.999, .heading_hold = kNaN}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The computer ----------------------------------------------------------------------

// Engaged and flying: available, the host's master and altitude hold on.
class Computer : public testing::TestBed {
protected:
    // The starting point is an engaged autopilot in the air, and a test changes just the reading
    // it is about. pitch_engaged is left unset, so a test of pitch hold sets it to skip the
    // take-over, which would overwrite pitch_reference with the present pitch.
    Computer() {
        g_state.ap.ready_switch = g_state.ap.available = 1;
        h.master = 1.0;
        h.altitude_hold = 1.0;
        h.heading_hold = 1.0;  // keeps the wing leveller out of the way
        h.on_ground = 0.0;
        h.bank_360 = 0;
    }
    // One call is one update. The computer, lamps and wheel are members and persist, so
    // consecutive calls in a test are consecutive updates and can show what is sent once and what
    // is repeated.
    std::vector<KeyEvent> run() {
        picture = run_autopilot(g_state, c, lamps, wheel, h);
        return host().take_keys();
    }
    Ap& ap() { return g_state.ap; }

    // The test plays the host by setting these readings by hand. A mode that depends on a host
    // hold needs the matching reading kept at 1.0: with heading_hold at 0.0, for instance, HDG SEL
    // drops out.
    ApHost h;
    // Carries the rudder's state and last command from one update to the next; rudder tests preset
    // them to start in the middle of a movement.
    ApComputer c;
    PanelLamps lamps;
    WheelAnimation wheel;
    WheelPicture picture = WheelPicture::rest;
};

TEST_F(Computer, OnTheGroundThePitchChannelWaits) {
    h.on_ground = 1.0;
    EXPECT_TRUE(only(run(), {0x100BE}).empty());
    EXPECT_EQ(ap().pitch_engaged, 0);
    EXPECT_TRUE(lamps.engage) << "the master is on";

    h.on_ground = 0.0;
    // The host counts nose down as positive, so -4 is four degrees nose up and the reference taken
    // over is +4. Pitch and reference then agree, which is why the present 1500.5 feet a minute is
    // sent on, truncated to 1500.
    h.pitch = -4;
    h.vertical_speed = 1500.5 * kFpm;
    EXPECT_EQ(only(run(), {0x100BE, 0x101F4}), (std::vector<KeyEvent>{key(0x100BE), key(0x101F4, 1500)}));
    EXPECT_EQ(ap().pitch_engaged, 1);
    EXPECT_DOUBLE_EQ(ap().pitch_reference, 4);
    EXPECT_EQ(ap().rudder_coordination, 1);
    EXPECT_TRUE(only(run(), {0x100BE}).empty()) << "the take-over is sent once";
}

// The command is the vertical speed minus the pitch error times a gain, truncated toward zero. For
// a pitch of 2.5 against a reference of 1 the error is 1.5 and the gain 1500: 800.5 - 2250 =
// -1449.5, sent as -1449. Smaller errors get smaller gains: 1000 at 1.0 and 1.3, 500 at 0.5, 100
// at 0.25. At 0.0625 there is no correction.
struct PitchHoldCase {
    const char* name;
    double pitch;      // nose up positive
    double reference;  // degrees
    double vs;         // feet per minute
    std::int32_t command;
    // Chosen by the present vertical speed, not by the command: climbing gives 69000, descending
    // 0, and zero the present altitude truncated, 12000. The first row climbs at 800 and so
    // expects 69000 although its command is -500.
    std::int32_t altitude;  // the altitude the host is set to run towards
};

class PitchHold : public Computer, public ::testing::WithParamInterface<PitchHoldCase> {};

TEST_P(PitchHold, CorrectsTheVerticalSpeedByTheError) {
    const PitchHoldCase& p = GetParam();
    ap().pitch_engaged = 1;
    ap().pitch_reference = p.reference;
    // The rows state pitch with nose up positive, so the sign is turned round for the host's
    // reading.
    h.pitch = -p.pitch;
    h.vertical_speed = p.vs * kFpm;
    h.altitude = 12000.7;
    EXPECT_EQ(only(run(), {0x1024C, 0x101F4}),
              (std::vector<KeyEvent>{key(0x1024C, p.altitude), key(0x101F4, p.command)}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PitchHold, ::testing::Values(
    PitchHoldCase{"NoseUpByOnePointThreeGains1000", 2.3, 1, 800, -500, 69000},
    PitchHoldCase{"NoseUpByOneAndAHalfGains1500", 2.5, 1, 800.5, -1449, 69000},
    PitchHoldCase{"NoseUpByOneGains1000", 2, 1, 800.5, -199, 69000},
    PitchHoldCase{"NoseDownByTwoGains1500", -1, 1, -200.5, 2799, 0},
    PitchHoldCase{"HalfADegreeGains500", 1.5, 1, 0, -250, 12000},
    PitchHoldCase{"AQuarterGains100", 1.25, 1, 300.5, 275, 69000},
    PitchHoldCase{"OnTheReferenceTheVerticalSpeedIsKept", 1.0625, 1, 640.5, 640, 69000}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Computer, OnTheReferenceTheCommandFoundThereIsKept) {
    ap().pitch_engaged = 1;
    ap().pitch_reference = 1;
    h.pitch = -1.02;
    h.vertical_speed = 500.5 * kFpm;
    EXPECT_EQ(only(run(), {0x101F4}), (std::vector<KeyEvent>{key(0x101F4, 500)}));
    // The pitch is still 0.02 degrees from the reference, inside the band without correction. The
    // 500 found on the first update is sent again; following the present speed instead would send
    // 700 and let the climb drift.
    h.vertical_speed = 700.5 * kFpm;
    EXPECT_EQ(only(run(), {0x101F4}), (std::vector<KeyEvent>{key(0x101F4, 500)}));
}

TEST_F(Computer, AltitudeCapturesAndHoldsTheAltitudeAtSelection) {
    ap().pitch_engaged = ap().alt_mode = 1;
    h.altitude = 15000.9;
    h.pitch = -2;
    // The first update levels off with a vertical speed of 0 and then sends the altitude, 15000.9
    // truncated to 15000. The order is the reverse of pitch hold's, where the altitude goes first.
    EXPECT_EQ(only(run(), {0x1024C, 0x101F4}), (std::vector<KeyEvent>{key(0x101F4, 0), key(0x1024C, 15000)}));
    EXPECT_TRUE(lamps.altitude);
    EXPECT_EQ(ap().alt_capture, 1);
    EXPECT_DOUBLE_EQ(ap().pitch_reference, 2);

    h.altitude = 15000.4;
    EXPECT_EQ(only(run(), {0x1024C, 0x101F4}), (std::vector<KeyEvent>{key(0x1024C, 15000)}));
    EXPECT_EQ(ap().alt_capture, 2) << "within half a foot";
    // Once alt_capture is 2 the host's altitude hold does the work, and neither the altitude nor a
    // vertical speed is sent again.
    EXPECT_TRUE(only(run(), {0x1024C, 0x101F4}).empty());

    h.altitude_hold = 0.0;
    run();
    EXPECT_FALSE(lamps.altitude) << "the host's altitude hold is off";
}

TEST_F(Computer, SoftCapturesWithinOneAndAHalfFeet) {
    ap().pitch_engaged = ap().soft_mode = 1;
    h.altitude = 8000;
    run();
    // 1.4 feet away from the altitude at selection is still a capture here, though it lies outside
    // the half foot that the altitude mode works with.
    h.altitude = 8001.4;
    run();
    EXPECT_EQ(ap().alt_capture, 2);
    EXPECT_TRUE(lamps.soft);
    EXPECT_FALSE(lamps.altitude);
}

TEST_F(Computer, HdgSelFliesTheSelectedHeadingEveryUpdate) {
    ap().hdg_sel = 1;
    g_state.fd.selected_heading = 123;
    EXPECT_EQ(only(run(), {0x101FA}), (std::vector<KeyEvent>{key(0x101FA, 123)}));
    EXPECT_TRUE(lamps.hdg_sel);
    // The host's reading has the last word: when its heading hold goes off, the mode itself is
    // cleared and not just the lamp, and no heading is sent in that update.
    h.heading_hold = 0.0;
    EXPECT_TRUE(only(run(), {0x101FA}).empty()) << "the host's heading hold is off: HDG SEL drops";
    EXPECT_EQ(ap().hdg_sel, 0);
    EXPECT_FALSE(lamps.hdg_sel);
}

TEST_F(Computer, AVorInterceptsOnceTheDirectorAsksForATurn) {
    ap().nav_mode = 1;
    ap().hdg_sel = 1;
    g_state.fd.intercept_heading = 95;
    // Until lateral_active is set, HDG SEL stays in charge and keeps sending its selected heading,
    // which is 0 because this test sets none. Afterwards the intercept heading 95 is sent instead
    // and HDG SEL is cleared.
    EXPECT_EQ(only(run(), {0x1011B, 0x101FA, 0x1010F}), (std::vector<KeyEvent>{key(0x101FA, 0), key(0x1011B)}));
    g_state.fd.lateral_active = 1;
    EXPECT_EQ(only(run(), {0x1011B, 0x101FA, 0x1010F}),
              (std::vector<KeyEvent>{key(0x1011B), key(0x101FA, 95), key(0x1010F)}));
    EXPECT_EQ(ap().hdg_sel, 0);
    EXPECT_TRUE(lamps.loc_vor);
}

TEST_F(Computer, ALocalizerWithTheThrottlesForwardGoesAround) {
    ap().pitch_engaged = 1;
    ap().nav_mode = 3;
    ap().glide_mode = ap().glide_latch = 1;
    ap().pitch_reference = 1.5;
    g_state.nav.localizer_tuned = 1;
    h.approach_hold = 1.0;
    // One lever well forward is enough to start the go-around. 0.97 does it, and the 0.9 set near
    // the end of the test is low enough to finish it.
    h.throttle_left = 0.97;
    h.vertical_speed = -700 * kFpm;
    EXPECT_EQ(
        only(run(), {0x1011B, 0x10115, 0x10116, 0x1010F, 0x10119, 0x1010D}),
        (std::vector<KeyEvent>{key(0x1011B), key(0x10115), key(0x10116), key(0x1010F), key(0x10119), key(0x10119)}))
        << "the last from the host's heading hold being on";
    EXPECT_EQ(ap().go_around, 1);
    // The go-around flies on in HDG SEL, with the radio mode, the glide mode and the glide latch
    // dropped, so the approach cannot pull the aircraft back down.
    EXPECT_EQ(ap().hdg_sel, 1);
    EXPECT_EQ(ap().nav_mode + ap().glide_mode + ap().glide_latch, 0);

    // Next update: the approach hold is released and the nose comes up.
    EXPECT_EQ(only(run(), {0x10116}), (std::vector<KeyEvent>{key(0x10116)}));
    // The nose comes up by a small step in each update, and the step depends on the reference:
    // 0.001 degrees at 1.5, but 0.01 at 5. A reference above 10, such as 12, is brought back to
    // 10.
    EXPECT_NEAR(ap().pitch_reference, 1.501, 1e-9);
    ap().pitch_reference = 5;
    run();
    EXPECT_NEAR(ap().pitch_reference, 5.01, 1e-9);
    ap().pitch_reference = 12;
    run();
    EXPECT_EQ(ap().pitch_reference, 10);
    // 2100 feet a minute is past the limit for raising the nose, so the reference stays exactly at
    // 5 instead of moving to 5.01.
    h.vertical_speed = 2100 * kFpm;
    ap().pitch_reference = 5;
    run();
    EXPECT_EQ(ap().pitch_reference, 5) << "climbing at 2000 feet a minute or more";

    h.throttle_left = 0.9;
    run();
    EXPECT_EQ(ap().go_around, 0);
}

TEST_F(Computer, ALocalizerWithTheThrottlesBackFliesTheApproach) {
    ap().nav_mode = 3;
    g_state.nav.glide_slope_available = 1;
    h.throttle_left = h.throttle_right = 0.6;
    EXPECT_EQ(only(run(), {0x1011B, 0x1010D}), (std::vector<KeyEvent>{key(0x1011B), key(0x1010D)}));
    // Full throttle on the right would ask for a go-around, but no_go_around blocks it and the
    // same approach events are sent as with the levers at 0.6.
    h.throttle_right = 1;
    h.no_go_around = 1;
    EXPECT_EQ(only(run(), {0x1011B, 0x1010D}), (std::vector<KeyEvent>{key(0x1011B), key(0x1010D)}));
    EXPECT_EQ(ap().go_around, 0);
}

TEST_F(Computer, AGoAroundEndsWithTheAutopilot) {
    ap().go_around = 1;
    ap().pitch_reference = 3;
    h.throttle_left = 1;
    // The master going off ends the go-around even though the throttle is still fully forward. If
    // the flag survived, the next engagement would start raising the reference by itself.
    h.master = 0.0;
    run();
    EXPECT_EQ(ap().go_around, 0);
    // Engaged again, climbing out at full power: the nose stays where the pilot holds it.
    h.master = 1.0;
    // Set by hand so that the update does not take over the present pitch as the reference. A
    // change from 3 could then come from a leftover go-around alone.
    ap().pitch_engaged = 1;
    ap().pitch_reference = 3;
    run();
    EXPECT_EQ(ap().pitch_reference, 3);
}

// High up, the present speed corrects the target: 200 feet a minute too slow a descent turns
// -700.5 into -800, and too fast a one into -600. At 300 feet the deviation counts, and 4 lowers
// the command by 40 to -740. At 80 feet neither matters, and -640.5 is sent as -640.
struct GlideCase {
    const char* name;
    double height;     // feet
    double target;     // feet per minute
    double vs;         // feet per minute
    double deviation;  // glide slope
    std::int32_t sent;
};

class GlidePath : public Computer, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(GlidePath, FliesTheDirectorsVerticalSpeed) {
    const GlideCase& g = GetParam();
    ap().glide_mode = 1;
    // The host gives radio height in metres, so the row's feet are divided by 3.281; 1500 feet
    // become about 457.2.
    h.radio_altitude = g.height / 3.281;
    h.vertical_speed = g.vs * kFpm;
    h.glide_deviation = g.deviation;
    g_state.fd.vs_target = g.target * kFpm;
    EXPECT_EQ(only(run(), {0x1024C, 0x101F4}), (std::vector<KeyEvent>{key(0x1024C, 0), key(0x101F4, g.sent)}));
    EXPECT_TRUE(lamps.glide);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GlidePath, ::testing::Values(
    GlideCase{"HighOnTargetRoundedDown", 1500, -760.5, -760, 0, -800},
    GlideCase{"AWholeTargetIsKeptWhole", 1500, -740, -740, 0, -740},
    GlideCase{"HighOnTargetKept", 1500, -740.5, -740, 0, -740},
    GlideCase{"HighTooSlowADescent", 1500, -700.5, -500, 0, -800},
    GlideCase{"HighTooFastADescent", 1500, -700.5, -900, 0, -600},
    GlideCase{"LowerByTheDeviation", 300, -700.5, -700, 4, -740},
    GlideCase{"BelowAHundredFeetTheTarget", 80, -640.5, -900, 10, -640}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GlideCommand, ADescentEndingIn50To99GoesToTheNextLowerHundred) {
    // Only the last two digits decide: 60 sends -760 down to -800, 40 leaves -740 alone, and 50
    // already counts as the upper half. Climbs pass through unchanged.
    EXPECT_EQ(glide_command_sent(-760), -800);
    EXPECT_EQ(glide_command_sent(-740), -740);
    EXPECT_EQ(glide_command_sent(-750), -800);
    EXPECT_EQ(glide_command_sent(-50), -100);
    EXPECT_EQ(glide_command_sent(730), 730);
    // The lowest 32-bit value ends in 48 and so stays as it is. Negating it to look at its digits
    // would overflow, which is undefined for signed integers.
    EXPECT_EQ(glide_command_sent(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
}

TEST_F(Computer, BelowAHundredFeetTheTrimFollowsThePitch) {
    ap().glide_mode = 1;
    // Twenty metres is about 66 feet, inside the last hundred. A nose 1.5 degrees up sends 0x10048
    // and a level one 0x10050, while 0.8 lies between the two and sends 0x1009E with 0 instead.
    h.radio_altitude = 20;
    h.pitch = -1.5;
    EXPECT_EQ(only(run(), {0x10048, 0x10050, 0x1009E}), (std::vector<KeyEvent>{key(0x10048)}));
    h.pitch = 0;
    EXPECT_EQ(only(run(), {0x10048, 0x10050, 0x1009E}), (std::vector<KeyEvent>{key(0x10050)}));
    h.pitch = -0.8;
    EXPECT_EQ(only(run(), {0x10048, 0x10050, 0x1009E}), (std::vector<KeyEvent>{key(0x1009E, 0)}));
    h.on_ground = 1.0;
    // A double this large has no 32-bit equivalent, and converting it directly would be undefined,
    // so the expected value is the largest integer, 2147483647. An ordinary reading of 1200 is
    // scaled to 3000.
    h.elevator_trim = std::numeric_limits<double>::max();
    EXPECT_EQ(only(run(), {0x1009E}), (std::vector<KeyEvent>{key(0x1009E, 0), key(0x1009E, 2147483647)}));
    h.elevator_trim = 1200;
    EXPECT_EQ(only(run(), {0x1009E}), (std::vector<KeyEvent>{key(0x1009E, 0), key(0x1009E, 3000)}));
}

struct KnobCase {
    const char* name;
    std::int32_t knob;
    // Runs from 0 to 360 with left bank counted down from 360, so 351 is 9 degrees left and 10 is
    // 10 degrees right. A positive knob asks for left bank: knob 15 is satisfied at a reading of
    // 345.
    double bank_360;  // token 79
    std::int32_t ailerons;
};

class TurnKnob : public Computer, public ::testing::WithParamInterface<KnobCase> {};

// The command is a base for the knob plus a correction for the bank error. Knob 15 has base 280;
// at a reading of 343 the bank is 17, two degrees too many, so 280 + 1000 = 1280 is sent. A large
// error gives plus or minus 8000 outright, without the base.
TEST_P(TurnKnob, SetsTheAileronsByTheBankFromTheKnob) {
    const KnobCase& k = GetParam();
    ap().turn_knob_active = 1;
    ap().turn_knob = k.knob;
    h.bank_360 = k.bank_360;
    EXPECT_EQ(only(run(), {0x1009F}), (std::vector<KeyEvent>{key(0x1009F, k.ailerons)}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TurnKnob, ::testing::Values(
    KnobCase{"Knob15Bank9", 15, 351, 280 - 3000},
    KnobCase{"Knob15OnTheBank", 15, 345, 280 - 30},
    KnobCase{"Knob15Bank17", 15, 343, 280 + 1000},
    KnobCase{"Knob15Bank25", 15, 335, 280 + 6000},
    KnobCase{"Knob15WingsLevelHardOver", 15, 0, -8000},
    KnobCase{"KnobMinus5Bank10Right", -5, 10, -180 - 3000},
    KnobCase{"KnobMinus30BankLeft45", -30, 315, 8000},
    KnobCase{"KnobBeyondItsStopIsHeldAt30", 45, 330, 370 - 30}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Computer, ABankReadingOffTheCardKeepsTheLastBank) {
    ap().turn_knob_active = 1;
    ap().turn_knob = 10;
    h.bank_360 = 350;
    EXPECT_EQ(only(run(), {0x1009F}), (std::vector<KeyEvent>{key(0x1009F, 200 - 30)}));
    // None of these is a usable bank. Getting 170 again, the value for knob 10 at bank 10, shows
    // that the earlier bank stays in use; treating such a reading as wings level would give a bank
    // error and a different command.
    for (double off : {kNaN, kInf, -1.0, 720.0}) {
        h.bank_360 = off;
        EXPECT_EQ(only(run(), {0x1009F}), (std::vector<KeyEvent>{key(0x1009F, 200 - 30)})) << off;
    }
}

TEST_F(Computer, WithNoLateralModeTheHostsWingLevellerHolds) {
    h.heading_hold = 0.0;
    // With the host's heading hold off and no lateral mode selected, nothing would keep the wings
    // level, so the wing leveller is asked for. When the host's navigation hold is on, 0x10119 is
    // sent instead and 0x10111 is not.
    EXPECT_EQ(only(run(), {0x10111, 0x10119}), (std::vector<KeyEvent>{key(0x10111)}));
    h.nav_hold = 1.0;
    EXPECT_EQ(only(run(), {0x10111, 0x10119}), (std::vector<KeyEvent>{key(0x10119)}));
}

TEST_F(Computer, TheRudderWorksAgainstTheBallWhileBanked) {
    ap().rudder_coordination = 1;
    // The limit is tested before the step, not after it: 4950 is still below 5000, so 100 is added
    // and 5050 results. From there the rudder goes no further in that direction but can still come
    // back.
    c.rudder_command = 4950;
    h.bank = 20;
    h.ball = -12;
    EXPECT_EQ(only(run(), {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 5050)}));
    EXPECT_EQ(only(run(), {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 5050)})) << "no step beyond 5000";
    h.ball = 2;
    EXPECT_EQ(only(run(), {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 4950)}));
    // The ball's side sets the direction and its distance plays no part: 30 moves the rudder by
    // the same 100 as 2 did.
    h.ball = 30;
    EXPECT_EQ(only(run(), {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 4850)}));

    // Wings level: centred again, 100 an update.
    c.rudder_command = 180;
    h.bank = -3;
    EXPECT_EQ(only(run(), {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 80)}));
    // A full step from 80 would overshoot to -20, so the command stops at 0 and the state becomes
    // idle.
    EXPECT_EQ(only(run(), {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 0)}));
    EXPECT_EQ(c.rudder_state, RudderState::idle);

    // The host's own coordination on: the rudder is left to it.
    h.auto_coordination = 1.0;
    h.bank = 20;
    EXPECT_TRUE(only(run(), {0x100A0}).empty());
}

// Starts with modes, lamps and rudder all in use and expects one update with the master off to
// clear them, whichever way the master was switched off.
TEST_F(Computer, TheMasterOffReturnsEverythingToRest) {
    ap().pitch_engaged = ap().hdg_sel = ap().soft_mode = ap().glide_mode = ap().turn_knob_active = 1;
    ap().nav_mode = 3;
    ap().turn_knob = 20;
    ap().rudder_coordination = 1;
    c.rudder_state = RudderState::coordinating;
    c.rudder_command = 300;
    lamps = {true, true, true, true, true, true};
    h.master = 0.0;
    h.heading_hold = 1.0;
    h.bank = 20;
    const std::vector<KeyEvent> keys = run();
    // Just what the host still has on is released: its master already reads off, so 0x100FF is
    // left out, while the heading hold reads on and gets 0x10117.
    EXPECT_EQ(only(keys, {0x100FF, 0x10117}), (std::vector<KeyEvent>{key(0x10117)}));
    EXPECT_EQ(ap().pitch_engaged + ap().hdg_sel + ap().soft_mode + ap().glide_mode + ap().turn_knob_active +
                  ap().nav_mode + ap().rudder_coordination,
              0);
    EXPECT_EQ(ap().turn_knob, 0);
    EXPECT_EQ(lamps, PanelLamps{});
    // 300 becomes 200, one step toward the centre, although the bank is still 20: with the master
    // off the rudder is no longer coordinated.
    EXPECT_EQ(only(keys, {0x100A0}), (std::vector<KeyEvent>{key(0x100A0, 200)})) << "the rudder is centred";
}

TEST_F(Computer, NotAvailableReleasesTheHostEveryUpdate) {
    ap().available = 0;
    h.wing_leveller = 1.0;
    EXPECT_EQ(only(run(), {0x100FF, 0x10119, 0x10117}),
              (std::vector<KeyEvent>{key(0x100FF), key(0x10119), key(0x10117)}));
    // The master reading is still 1.0 here, so the release is sent again in the next update; it is
    // not limited to the moment when availability is lost.
    EXPECT_EQ(only(run(), {0x100FF}), (std::vector<KeyEvent>{key(0x100FF)}));
    EXPECT_FALSE(lamps.engage);
}

TEST_F(Computer, HostValuesThatAreNoNumbersSendNothingUndefined) {
    ap().pitch_engaged = ap().glide_mode = 1;
    // 1e300 is finite yet far outside 32 bits, so a check for NaN and infinity alone would let it
    // through to an integer conversion. No event is compared here; a fault would appear as a crash
    // or a sanitizer report.
    for (double v : {kNaN, kInf, -kInf, 1e300}) {
        h.pitch = h.vertical_speed = h.altitude = h.radio_altitude = h.glide_deviation = h.ball = h.bank = v;
        h.elevator_trim = v;
        g_state.fd.vs_target = v;
        run();
        ap().pitch_reference = v;
        // The first run in the loop goes through the glide path. Switching glide off sends the
        // second through pitch hold, with the reference now unusable as well.
        ap().glide_mode = 0;
        run();
        ap().glide_mode = 1;
    }
}

// ---- The wheel's picture -----------------------------------------------------------------

TEST(WheelAnimation, ATurnShowsForThreeTicksThenRests) {
    WheelAnimation w;
    EXPECT_EQ(animate_wheel(w, 100), WheelPicture::rest);
    // A request starts the picture at the tick of the next call. Starting at 100 it shows for 100,
    // 101 and 102 and is over at 103, where both the request and running are cleared so that a new
    // turn can start.
    w.up = 1;
    EXPECT_EQ(animate_wheel(w, 100), WheelPicture::up);
    EXPECT_EQ(animate_wheel(w, 102), WheelPicture::up);
    EXPECT_EQ(animate_wheel(w, 103), WheelPicture::rest);
    EXPECT_EQ(w.up + w.running, 0);
    w.down = 1;
    EXPECT_EQ(animate_wheel(w, 110), WheelPicture::down);
    EXPECT_EQ(animate_wheel(w, 113), WheelPicture::rest);
    EXPECT_EQ(w.down, 0);
}

}  // namespace
}  // namespace acpx
