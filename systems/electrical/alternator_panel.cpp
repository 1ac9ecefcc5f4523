// The later series' alternator panel: "L.H.ALT" and "R.H.ALT" with their guarded drive
// switches, line switches and "OVERHEAT" and "TRIPPED" lamps; the AC ground power switch;
// the "TR.1" and "TR.2" switches under their guards; the TR and alternator synoptics,
// whose update computes the AC lines; the alternator voltmeter selector. The logic is in
// alternators.cpp; these gauges read the switches into it and show what it computes.
// Owns, through alternators.cpp: the later-series switch, lamp-test, alternator, TR, AC
// ground power and line fields, and elec.gen_fault with the breaker panel.
// Reads: elec.dc_bus_powered, pp41_powered, pp42_powered; failures.gen1_failed,
// gen2_failed; eng.hp_cock1, hp_cock2; each engine's N2; token 279.
#include <array>
#include <cstddef>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/side.h"
#include "module/switches.h"
#include "module/view.h"
#include "systems/electrical/alternators.h"

namespace acpx {

namespace {

// Turns clicks on the alternator, ground power and TR switches into positions in g_state.elec,
// then on each pre-update applies the rules of alternators.cpp and shows the matching icons. The
// alternator panels store alt_online, the TR switches tr_on and the ground power switch
// ac_ground_power_on; the synoptics and the voltmeter selector read these back from the shared
// record. Each gauge refreshes just its own results, so a reader sees what the other gauge's last
// update left there. The constants here are bitmaps shared by several of the gauges.
constexpr std::uint32_t kTipUnderGuard = 1088, kLeverNormal = 1104, kLeverOff = 1040;
constexpr std::uint32_t kLeverLeft = 1056, kLeverCentre = 1024, kLeverRight = 1072;
constexpr std::uint32_t kLamp = 512, kContactor = 1136, kBusLink = 1280;

// Sets all four icons on every call, so none is left over from the previous position. The icon ids
// must come in the order tip, guard, normal, off. The view has exactly one of tip, normal and off
// true, so a single lever picture shows at a time.
void show_guarded_switch(auto& tree, const GuardedSwitchView& v, auto tip, auto guard, auto normal, auto off) {
    tree.show(tip, v.tip_under_guard);
    tree.show(guard, v.guard_lifted);
    tree.show(normal, v.lever_normal);
    tree.show(off, v.lever_off);
}

// ---- tarvek elec_alt_lh_k2, elec_alt_rh_k2: "L.H.ALT", "R.H.ALT" -----------------------

enum Alternator : std::size_t {
    // The ids follow the order of the icons in alternator_panel and start at 1 because the face
    // comes first in the chain. Keep both orders in step when adding an icon.
    kDriveTip = 1,
    kLineOn,
    kDriveGuardLifted,
    kDriveNormal,
    kDriveDisengaged,
    kLineOff,
    kOverheatLamp,
    kTrippedLamp,
};

// The right panel is the mirror image of the left.
struct AlternatorLayout {
    std::uint32_t face, guard;
    // There is no separate point for the drive lever at "NORM.": it is drawn at drive_tip, the
    // same place as the tip under the closed guard.
    PIXPOINT drive_tip, line_on, guard_lifted, drive_disengaged, line_off, overheat, tripped;
};
// The mirroring swaps the columns: the drive switch is at x 44 and the line switch at 105 on the
// left panel, against 110 and 47 on the right. The heights are the same on both.
constexpr Pair<AlternatorLayout> kAlternatorLayout =
    pair(AlternatorLayout{29232, 29248, {44, 45}, {105, 45}, {30, 21}, {44, 60}, {105, 60}, {42, 126}, {104, 126}},
         AlternatorLayout{29264, 29280, {110, 45}, {47, 45}, {98, 21}, {111, 60}, {47, 60}, {107, 126}, {47, 126}});

// clang-format off
constexpr auto alternator_panel(const AlternatorLayout& l) {
    // Every icon but the face starts hidden, so switches and lamps appear with the first update,
    // which takes them from the stored state.
    return chain(face(l.face, {0, 0}, img::layer),
                 icon(kDriveTip, kTipUnderGuard, l.drive_tip, hidden(img::day)),       // drive lever under the guard
                 icon(kLineOn, kLeverNormal, l.line_on, hidden(img::day)),            // line switch at "ON"
                 icon(kDriveGuardLifted, l.guard, l.guard_lifted, hidden(img::day)),  // guard lifted
                 icon(kDriveNormal, kLeverNormal, l.drive_tip, hidden(img::day)),     // drive at "NORM."
                 icon(kDriveDisengaged, kLeverOff, l.drive_disengaged, hidden(img::day)),  // "DRIVE DISEN."
                 icon(kLineOff, kLeverOff, l.line_off, hidden(img::day)),             // line at "OFF RESET"
                 icon(kOverheatLamp, kLamp, l.overheat, hidden(img::night)),          // "OVERHEAT"
                 icon(kTrippedLamp, kLamp, l.tripped, hidden(img::night)));           // "TRIPPED"
}
// clang-format on

constinit ElementTree alt_lh_tree{alternator_panel(kAlternatorLayout[Side::left])};
// Both trees come from the same function and so have one type, which lets update_alternator_panel
// take either of them through AlternatorTree.
constinit ElementTree alt_rh_tree{alternator_panel(kAlternatorLayout[Side::right])};
using AlternatorTree = decltype(alt_lh_tree);

// One area does three things in turn. With the guard closed a click lifts it; with the guard open
// and the lever at 0 it moves the lever to 1; with the lever already at 1 it closes the guard.
template <Side S>
void drive_up() {
    Elec& e = g_state.elec;
    guarded_switch_up(e.alt_drive_switch[S], e.alt_guard_open[S]);
}
// Disengaging from the guarded position takes two clicks: the first lifts the guard, the second
// moves the lever to 0. The guard then stays open until drive_up closes it.
template <Side S>
void drive_down() {
    Elec& e = g_state.elec;
    guarded_switch_down(e.alt_drive_switch[S], e.alt_guard_open[S]);
}
// Position 1 is "ON" and 0 is "OFF RESET". The line switch has no guard, so one click is enough,
// and moving it to 0 also ends a tripped lamp test at the next panel update.
template <Side S, std::uint8_t Position>
void move_line_switch() {
    move_switch(g_state.elec.alt_line_switch[S], Position);
}
// Latches the test: with DC live the lamp stays lit after the click, until update_alternator_lamps
// finds the drive switch at 0 and clears the field. With the switch already at 0 the field is
// cleared before the lamps are worked out, so the click lights nothing.
template <Side S>
void overheat_test() {
    g_state.elec.alt_overheat_test[S] = 1;
}
// Latched like the overheat test, but released by the line switch at 0 and not by the drive
// switch. A failed generator lights the same lamp, and the reset does not put that out.
template <Side S>
void tripped_test() {
    g_state.elec.alt_tripped_test[S] = 1;
}

// Areas by side: drive up and down, line up and down, "OVERHEAT" and "TRIPPED" tests.
struct AlternatorAreas {
    PIXBOX drive_up, drive_down, line_up, line_down, overheat_test, tripped_test;
};
// Each switch has two boxes that touch: the upper one covers y 21 to 61 and the lower one starts
// at 62, so there is no dead strip between up and down.
constexpr Pair<AlternatorAreas> kAlternatorAreas = pair(
    AlternatorAreas{
        {33, 21, 35, 41}, {33, 62, 35, 41}, {94, 21, 35, 41}, {94, 62, 35, 41}, {35, 170, 30, 30}, {97, 170, 30, 30}},
    AlternatorAreas{
        {99, 21, 35, 41}, {99, 62, 35, 41}, {38, 21, 35, 41}, {38, 62, 35, 41}, {102, 170, 30, 30}, {40, 170, 30, 30}});

// The side is a template parameter because each area's handler is a separate instance for its
// side; the boxes are picked at compile time with it.
template <Side S>
constexpr auto alternator_areas() {
    constexpr AlternatorAreas a = kAlternatorAreas[S];
    return areas_of(parent({0, 0, 0, 0}), area(a.drive_up, CURSOR_HAND, CLICK_LEFT, on_click<drive_up<S>>),
                    area(a.drive_down, CURSOR_DOWNARROW, CLICK_LEFT, on_click<drive_down<S>>),
                    area(a.line_up, CURSOR_HAND, CLICK_LEFT, on_click<move_line_switch<S, 1>>),
                    area(a.line_down, CURSOR_DOWNARROW, CLICK_LEFT, on_click<move_line_switch<S, 0>>),
                    area(a.overheat_test, CURSOR_HAND, CLICK_LEFT, on_click<overheat_test<S>>),
                    area(a.tripped_test, CURSOR_HAND, CLICK_LEFT, on_click<tripped_test<S>>));
}

constinit auto alt_lh_areas = alternator_areas<Side::left>();
constinit auto alt_rh_areas = alternator_areas<Side::right>();

// Runs one side's logic and display. Both panels share this code and differ only in the tree and
// in the index into the paired fields, so a change here reaches both sides.
void update_alternator_panel(AlternatorTree& tree, Side side) {
    SystemsState& s = g_state;
    Elec& e = s.elec;
    show_guarded_switch(tree, guarded_switch_view(e.alt_drive_switch[side], e.alt_guard_open[side]), kDriveTip,
                        kDriveGuardLifted, kDriveNormal, kDriveDisengaged);
    // Any line switch value other than 1 shows as "OFF RESET", and exactly one of the two levers
    // is visible.
    tree.show_only(e.alt_line_switch[side] == 1 ? kLineOn : kLineOff, {kLineOn, kLineOff});

    // Called before the lamps are shown because it also writes: it drops finished tests and
    // updates gen_fault. It needs to run on every update, not just when a lamp changes.
    const AlternatorLamps lamps = update_alternator_lamps(e, s.failures, side);
    tree.show(kOverheatLamp, lamps.overheat);
    tree.show(kTrippedLamp, lamps.tripped);

    // Stores alt_online for this side, which the synoptics, the line values and the voltmeter
    // depend on. N2, the host's token and the HP cock are gathered here and passed in, so the rule
    // itself reads nothing from the host.
    update_alternator_online(
        e, side,
        AlternatorDrive{.n2 = engine_n2(side), .generators_off = token<279>(), .hp_cock = s.eng.hp_cock[side]});
}

void alt_lh_update() { update_alternator_panel(alt_lh_tree, Side::left); }
void alt_rh_update() { update_alternator_panel(alt_rh_tree, Side::right); }

// ---- tarvek elec_ac_gndpwr_k2: "PLANE ALT." / "OFF" / "AC. GND. PWR." ------------------

enum AcGroundPower : std::size_t { kGroundLeverRight = 1, kGroundLeverCentre, kGroundLeverLeft };

// The ids follow the icons from right to left and are not the switch positions; kGroundLever
// translates, so position 2 shows kGroundLeverLeft, whose id is 3. The centre lever alone starts
// visible.
constinit ElementTree ground_tree{chain(face(29184, {0, 0}, img::face),                                    //
                                        icon(kGroundLeverRight, kLeverRight, {55, 30}, hidden(img::day)),  // 1
                                        icon(kGroundLeverCentre, kLeverCentre, {50, 31}, img::day),        // 0
                                        icon(kGroundLeverLeft, kLeverLeft, {40, 31}, hidden(img::day)))};  // 2

// Three strips, each 39 wide, choose a position directly, so the lever can go from 2 to 1 without
// passing through 0.
constinit auto ground_areas = areas_of(
    parent({0, 0, 0, 0}), area({78, 12, 39, 47}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::ac_ground_power_switch, 1>),
    area({39, 12, 39, 47}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::ac_ground_power_switch, 0>),
    area({0, 12, 39, 47}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::ac_ground_power_switch, 2>));

// The lever by position: 0 "OFF", 1 "AC. GND. PWR.", 2 "PLANE ALT.".
constexpr std::array kGroundLever = {kGroundLeverCentre, kGroundLeverRight, kGroundLeverLeft};

// Refreshes ac_ground_power_on, which the TR synoptic and the line values read. Positions 0 and 2
// move the lever differently but both leave ground power off.
void ground_update() {
    Elec& e = g_state.elec;
    update_ac_ground_power(e);
    show_switch(ground_tree, e.ac_ground_power_switch, kGroundLever);
}

// ---- tarvek elec_tr_sw_lh_k2, elec_tr_sw_rh_k2: "TR.1", "TR.2" --------------------------

enum TrSwitch : std::size_t { kTrTip = 1, kTrGuardLifted, kTrNormal, kTrOff };

// Holds the click boxes as well as the drawing points, so one entry per side describes the whole
// switch. As on the alternator panel, the normal lever is drawn at the tip's place.
struct TrLayout {
    std::uint32_t face, guard;
    PIXPOINT tip, guard_lifted, lever_off;
    PIXBOX up, down;
};
constexpr Pair<TrLayout> kTrLayout =
    pair(TrLayout{29472, 29488, {43, 25}, {27, 0}, {43, 38}, {31, 0, 35, 43}, {31, 43, 35, 43}},
         TrLayout{29504, 29520, {11, 25}, {0, 0}, {12, 38}, {1, 0, 35, 41}, {1, 41, 35, 41}});

constexpr auto tr_switch(const TrLayout& l) {
    return chain(face(l.face, {0, 0}, img::layer),                                 //
                 icon(kTrTip, kTipUnderGuard, l.tip, hidden(img::day)),            // lever under the closed guard
                 icon(kTrGuardLifted, l.guard, l.guard_lifted, hidden(img::day)),  // guard lifted
                 icon(kTrNormal, kLeverNormal, l.tip, hidden(img::day)),           // at "NORM."
                 icon(kTrOff, kLeverOff, l.lever_off, hidden(img::day)));          // at "OFF RESET"
}

constinit ElementTree tr_lh_tree{tr_switch(kTrLayout[Side::left])};
constinit ElementTree tr_rh_tree{tr_switch(kTrLayout[Side::right])};
using TrTree = decltype(tr_lh_tree);

// Works by the same guard sequence as the drive switch: lift the guard, set the lever to 1, then
// close the guard.
template <Side S>
void tr_up() {
    Elec& e = g_state.elec;
    guarded_switch_up(e.tr_switch[S], e.tr_guard_open[S]);
}
// The first click on a closed guard only lifts it; a second is needed to switch the TR off.
template <Side S>
void tr_down() {
    Elec& e = g_state.elec;
    guarded_switch_down(e.tr_switch[S], e.tr_guard_open[S]);
}

template <Side S>
constexpr auto tr_areas() {
    return areas_of(parent({0, 0, 0, 0}), area(kTrLayout[S].up, CURSOR_HAND, CLICK_LEFT, on_click<tr_up<S>>),
                    area(kTrLayout[S].down, CURSOR_DOWNARROW, CLICK_LEFT, on_click<tr_down<S>>));
}

constinit auto tr_lh_areas = tr_areas<Side::left>();
constinit auto tr_rh_areas = tr_areas<Side::right>();

// Stores tr_on on every update, not just after a click, because it follows the DC bus as well as
// the switch: losing DC drops the TR while its lever stays at "NORM.".
void update_tr_switch(TrTree& tree, Side side) {
    Elec& e = g_state.elec;
    update_transformer_rectifier(e, side);
    show_guarded_switch(tree, guarded_switch_view(e.tr_switch[side], e.tr_guard_open[side]), kTrTip, kTrGuardLifted,
                        kTrNormal, kTrOff);
}

void tr_lh_update() { update_tr_switch(tr_lh_tree, Side::left); }
void tr_rh_update() { update_tr_switch(tr_rh_tree, Side::right); }

// ---- tarvek elec_bus_tr_k2: the transformer-rectifiers and the "GALLEY" outlets --------

enum TrBus : std::size_t {
    kAlt1Feed = 1,
    kAlt2Feed,
    kTr1Contactor,
    kTr2Contactor,
    kAcGroundContactor,
    kTr1CrossFeed,
    kTr2CrossFeed,
};

constinit ElementTree tr_bus_tree{
    chain(face(29456, {0, 0}, img::face),                                       //
          icon(kAlt1Feed, kContactor, {6, 84}, hidden(img::layer)),             // alternator 1 feeding
          icon(kAlt2Feed, kContactor, {239, 84}, hidden(img::layer)),           // alternator 2 feeding
          icon(kTr1Contactor, kContactor, {6, 32}, hidden(img::layer)),         // TR 1 running
          icon(kTr2Contactor, kContactor, {239, 32}, hidden(img::layer)),       // TR 2 running
          icon(kAcGroundContactor, kContactor, {123, 84}, hidden(img::layer)),  // AC ground power
          icon(kTr1CrossFeed, kBusLink, {80, 2}, hidden(img::layer)),           // TR 1 fed from side 2
          icon(kTr2CrossFeed, kBusLink, {166, 2}, hidden(img::layer)))};        // TR 2 fed from side 1

constexpr Pair<TrBus> kAltFeed = pair(kAlt1Feed, kAlt2Feed);
constexpr Pair<TrBus> kTrContactor = pair(kTr1Contactor, kTr2Contactor);
constexpr Pair<TrBus> kTrCrossFeed = pair(kTr1CrossFeed, kTr2CrossFeed);

// Only displays: tr_synoptic derives the whole picture from the record without writing to it, and
// each icon is set from that one result, so both sides show the same moment.
void tr_bus_update() {
    const TrSynoptic view = tr_synoptic(g_state.elec);
    for (Side side : kSides) {
        tr_bus_tree.show(kAltFeed[side], view.alternator[side]);
        tr_bus_tree.show(kTrContactor[side], view.rectifier[side]);
        // A cross-feed link is named for the side that receives: with TR 1 on, alternator 1 not
        // feeding and alternator 2 feeding, kTr1CrossFeed is the link that shows.
        tr_bus_tree.show(kTrCrossFeed[side], view.cross_feed[side]);
    }
    tr_bus_tree.show(kAcGroundContactor, view.ground_power);
}

// ---- tarvek elec_bus_alt_k2: "PP.41", "PP.11 ESSENTIAL", "PP.42" and the lines -----------

enum AltBus : std::size_t { kLine1Pp41 = 1, kPp41, kLine2Pp42, kPp42, kLine1Essential, kEssential };

constinit ElementTree alt_bus_tree{
    chain(face(29440, {0, 0}, img::face),                                     //
          icon(kLine1Pp41, kContactor, {32, 100}, hidden(img::layer)),        // line 1 to PP.41
          icon(kPp41, kContactor, {32, 44}, hidden(img::layer)),              // "PP.41"
          icon(kLine2Pp42, kContactor, {329, 100}, hidden(img::layer)),       // line 2 to PP.42
          icon(kPp42, kContactor, {329, 44}, hidden(img::layer)),             // "PP.42"
          icon(kLine1Essential, kContactor, {172, 100}, hidden(img::layer)),  // line 1 to PP.11
          icon(kEssential, kContactor, {172, 44}, hidden(img::layer)))};      // "PP.11 ESSENTIAL"

// The bus contactors show supplies read from the record, while the line contactors show what
// line_live works out here. A bus can therefore be lit with its line dark.
void alt_bus_update() {
    Elec& e = g_state.elec;
    alt_bus_tree.show(kPp41, e.pp4_powered[Side::left] == 1);
    alt_bus_tree.show(kPp42, e.pp4_powered[Side::right] == 1);
    alt_bus_tree.show(kEssential, e.dc_bus_powered == 1);
    // Nothing below uses the stored voltages and currents, but the two line meters have no
    // callback and show what this call leaves. Without it their needles would stop following the
    // lines.
    update_lines(e);
    const bool line1 = line_live(e, Side::left);
    alt_bus_tree.show(kLine1Pp41, line1);
    alt_bus_tree.show(kLine1Essential, line1);
    alt_bus_tree.show(kLine2Pp42, line_live(e, Side::right));
}

// ---- tarvek elec_ac_altvoltsel_k2: "LH. ALT. VOLT." / "RH. ALT. VOLT." -----------------

enum AltVoltSelector : std::size_t { kVoltSelLeft = 1, kVoltSelRight };

constinit ElementTree volt_sel_tree{chain(face(29056, {0, 0}, img::face),                                  //
                                          icon(kVoltSelLeft, kLeverLeft, {36, 14}, hidden(img::day)),      // LH
                                          icon(kVoltSelRight, kLeverRight, {51, 14}, hidden(img::day)))};  // RH

// The boxes meet at x 55; the left one stores 1 and the right one 2.
constinit auto volt_sel_areas = areas_of(
    parent({0, 0, 0, 0}), area({1, 0, 54, 41}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::alt_volt_selector, 1>),
    area({55, 0, 54, 41}, CURSOR_HAND, CLICK_LEFT, switch_to<&Elec::alt_volt_selector, 2>));

// The selector shows "RH. ALT. VOLT." for any position but 1.
void volt_sel_update() {
    Elec& e = g_state.elec;
    // Uses the same test as update_alternator_voltmeter, where anything but 1 means the right
    // side, so the lever and the voltage shown agree for every stored value.
    volt_sel_tree.show_only(e.alt_volt_selector == 1 ? kVoltSelLeft : kVoltSelRight, {kVoltSelLeft, kVoltSelRight});
    update_alternator_voltmeter(e);
}

}  // namespace

GAUGEHDR gauge_elec_alt_lh_k2 = gauge_header("tarvek elec_alt_lh_k2", alt_lh_tree.element_list(), 167,
                                             alt_lh_areas.data(), on_pre_update<alt_lh_update>);
GAUGEHDR gauge_elec_alt_rh_k2 = gauge_header("tarvek elec_alt_rh_k2", alt_rh_tree.element_list(), 167,
                                             alt_rh_areas.data(), on_pre_update<alt_rh_update>);
GAUGEHDR gauge_elec_ac_gndpwr_k2 = gauge_header("tarvek elec_ac_gndpwr_k2", ground_tree.element_list(), 118,
                                                ground_areas.data(), on_pre_update<ground_update>);
GAUGEHDR gauge_elec_tr_sw_lh_k2 = gauge_header("tarvek elec_tr_sw_lh_k2", tr_lh_tree.element_list(), 91,
                                               tr_lh_areas.data(), on_pre_update<tr_lh_update>);
GAUGEHDR gauge_elec_tr_sw_rh_k2 = gauge_header("tarvek elec_tr_sw_rh_k2", tr_rh_tree.element_list(), 68,
                                               tr_rh_areas.data(), on_pre_update<tr_rh_update>);
// Both synoptics pass no mouse areas: they have nothing to click and work through their pre-update
// alone.
GAUGEHDR gauge_elec_bus_tr_k2 =
    gauge_header("tarvek elec_bus_tr_k2", tr_bus_tree.element_list(), 294, nullptr, on_pre_update<tr_bus_update>);
GAUGEHDR gauge_elec_bus_alt_k2 =
    gauge_header("tarvek elec_bus_alt_k2", alt_bus_tree.element_list(), 372, nullptr, on_pre_update<alt_bus_update>);
GAUGEHDR gauge_elec_ac_altvoltsel_k2 = gauge_header("tarvek elec_ac_altvoltsel_k2", volt_sel_tree.element_list(), 112,
                                                    volt_sel_areas.data(), on_pre_update<volt_sel_update>);

}  // namespace acpx
