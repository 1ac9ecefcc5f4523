// tarvek ap_k1, apseul_k1 and ap_ready_k1: the autopilot control panel (ENGAGE, HDG SEL,
// LOC-VOR, GLIDE P., ALTITUDE and SOFT push-buttons with their lamps, the turn knob and
// the pitch wheel), its single-channel copy with the same buttons and lamps, and the
// ready switch with its green lamp. The control panel's update runs the autopilot
// computer (autopilot.cpp); the copy only shows its lamps.
// Owns, through autopilot.cpp: ap.ready_switch, ap.available, the modes and holds
// (ap.pitch_engaged to ap.rudder_coordination), ap.engaged_latch and ap.glide_latch
// with the disconnect lamp; GLIDE P. clears ap.glide_press_mark.
// Display and computer state: the wheels' animations, the lamps, the computer's commands.
// Reads: fd.selected_heading, fd.intercept_heading, fd.lateral_active, fd.glide_state,
// fd.vs_target, nav.localizer_tuned, nav.glide_slope_available, elec.pp42_powered,
// elec.ac_main1_powered, elec.ac_main2_powered, elec.tadg_powered, hyd.green_pressure,
// hyd.blue_pressure, panel.night_lighting.
#include <array>
#include <cstddef>

#include "autopilot/autopilot.h"
#include "module/aircraft.h"
#include "module/dials.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/view.h"

namespace acpx {

namespace {

// Host autopilot master: token 103; navigation left to the host: token 848.
double master() { return token<103>(); }

// ---- The turn knob, on both panels ---------------------------------------------------

constexpr std::array<NONLINEARITY, 13> kKnobTable = {{
    {{88, 4}, -40},
    {{90, 2}, -25},
    {{93, 0}, -20},
    {{96, -2}, -15},
    {{99, -3}, -10},
    {{102, -4}, -5},
    {{107, -5}, 0},
    {{112, -4}, 5},
    {{115, -3}, 10},
    {{118, -2}, 15},
    {{121, 0}, 20},
    {{124, 2}, 25},
    {{126, 4}, 40},
}};

// Both panels draw the knob from the same shared value, so a click on one turns it on the other as
// well. The computer keeps it within 30 either way, so its end position falls between the table's
// entries for 25 and 40.
double FSAPI knob_needle(ELEMENT_NEEDLE*) { return g_state.ap.turn_knob; }

constexpr NeedleGeometry kKnob = geometry({108, 23}, {23, 28}, kKnobTable);

// The lamps, by their push-buttons.
constexpr PIXPOINT kAltitudeAt{147, 78}, kGlideAt{85, 78}, kLocVorAt{56, 78}, kHdgSelAt{27, 48}, kEngageAt{27, 18},
    kSoftAt{178, 78};
// One lamp picture serves all six positions on both panels, so replacing it changes every lamp.
constexpr std::uint32_t kLamp = 17488;
constexpr PIXPOINT kWheelDownAt{174, 14}, kWheelRestAt{174, 18}, kWheelUpAt{174, 33};

// The direction is a template argument because on_click takes a function without parameters; each
// area of the knob therefore gets its own instance.
template <int Direction>
void knob() {
    turn_knob(g_state.ap, Direction, master());
}
void hdg_sel() { press_hdg_sel(g_state.ap, master()); }
void loc_vor() { press_loc_vor(g_state, master(), token<848>()); }
void altitude() { press_altitude(g_state, master()); }
void soft() { press_soft(g_state, master()); }

// The areas of both panels; the wheel, ENGAGE and GLIDE P. act on each panel's own.
template <void (*WheelDown)(), void (*WheelUp)(), void (*Engage)(), void (*Glide)()>
constexpr auto panel_areas() {
    // The six button areas start at the same points as their lamps, {27, 18} being kEngageAt for
    // example, so moving a button means changing both places. The knob's three strips meet without
    // a gap at x 94 and 122.
    return areas_of(parent({0, 0, 0, 0}),                                                        //
                    area({162, 12, 32, 24}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<WheelDown>),  // DN
                    area({162, 37, 32, 27}, CURSOR_UPARROW, CLICK_LEFT, on_click<WheelUp>),      // UP
                    area({60, 0, 34, 46}, CURSOR_DOWNARROW, CLICK_LEFT, on_click<knob<-1>>),     // knob left
                    area({94, 0, 28, 46}, CURSOR_HAND, CLICK_LEFT, on_click<knob<0>>),           // centre
                    area({122, 0, 34, 46}, CURSOR_UPARROW, CLICK_LEFT, on_click<knob<+1>>),      // right
                    area({27, 18, 18, 14}, CURSOR_HAND, CLICK_LEFT, on_click<Engage>),           //
                    area({27, 48, 18, 14}, CURSOR_HAND, CLICK_LEFT, on_click<hdg_sel>),          //
                    area({56, 78, 18, 14}, CURSOR_HAND, CLICK_LEFT, on_click<loc_vor>),          //
                    area({85, 78, 18, 14}, CURSOR_HAND, CLICK_LEFT, on_click<Glide>),            //
                    area({147, 78, 18, 14}, CURSOR_HAND, CLICK_LEFT, on_click<altitude>),        //
                    area({178, 78, 18, 14}, CURSOR_HAND, CLICK_LEFT, on_click<soft>));
}

// ---- tarvek ap_k1 --------------------------------------------------------------------

enum Panel : std::size_t {
    // These indexes follow the order of the elements in the tree below. The update shows and hides
    // pictures through them, so an element added to one has to be added at the same place in the
    // other.
    kFace = 0,
    kNightFace,
    kLettering,
    kWheelDownDay,
    kWheelRestDay,
    kWheelUpDay,
    kWheelDownNight,
    kWheelRestNight,
    kWheelUpNight,
    kKnobDay,
    kKnobNight,
    kAltitudeLamp,
    kGlideLamp,
    kLocVorLamp,
    kHdgSelLamp,
    kEngageLamp,
    kSoftLamp,
};

// Starts as a day panel with the wheel at rest and the lamps dark: night pictures, turned wheels
// and lamps are hidden until update_panel shows them.
constinit ElementTree panel_tree{chain(
    face(kFace, 17280, {0, 0}, img::plate), icon(kNightFace, 17504, {0, 0}, hidden(img::night)),
    icon(kLettering, 17408, {0, 0}, img::layer), icon(kWheelDownDay, 17424, kWheelDownAt, hidden(img::day)),
    icon(kWheelRestDay, 17440, kWheelRestAt, img::day), icon(kWheelUpDay, 17456, kWheelUpAt, hidden(img::day)),
    icon(kWheelDownNight, 17520, kWheelDownAt, hidden(img::night)),
    icon(kWheelRestNight, 17536, kWheelRestAt, hidden(img::night)),
    icon(kWheelUpNight, 17664, kWheelUpAt, hidden(img::night)),
    needle(kKnobDay, dial_needle_spec(kKnob, 17472, img::day, knob_needle)),
    needle(kKnobNight, dial_needle_spec(kKnob, 17680, hidden(img::night), knob_needle)),
    icon(kAltitudeLamp, kLamp, kAltitudeAt, hidden(img::night)), icon(kGlideLamp, kLamp, kGlideAt, hidden(img::night)),
    icon(kLocVorLamp, kLamp, kLocVorAt, hidden(img::night)), icon(kHdgSelLamp, kLamp, kHdgSelAt, hidden(img::night)),
    icon(kEngageLamp, kLamp, kEngageAt, hidden(img::night)), icon(kSoftLamp, kLamp, kSoftAt, hidden(img::night)))};

// The computer's memory between updates: vertical speed command, captured altitude, bank and
// rudder. The single-channel copy has no such object, because it never runs the computer.
ApComputer computer;
PanelLamps panel_lamps;
WheelAnimation panel_wheel;

// Marks the click in this panel's own animation, so only the wheel that was clicked moves, while
// the pitch reference it changes is shared.
template <int Direction>
void panel_wheel_turn() {
    turn_pitch_wheel(g_state.ap, panel_wheel, Direction, master());
}
void panel_engage() { press_engage(g_state, PanelCopy::main, master()); }
void panel_glide() { press_glide(g_state.ap, PanelCopy::main, master()); }

constinit auto panel_mouse = panel_areas<panel_wheel_turn<-1>, panel_wheel_turn<+1>, panel_engage, panel_glide>();

// A panel's six lamps, in the order of its tree.
template <class Tree>
void show_lamps(Tree& tree, const PanelLamps& l, std::array<typename Tree::Index, 6> at) {
    // The caller must list the indexes in this order: altitude, glide, LOC-VOR, HDG SEL, ENGAGE,
    // SOFT. They all have the same type, so a swapped pair would still compile and light the wrong
    // lamp.
    tree.show(at[0], l.altitude);
    tree.show(at[1], l.glide);
    tree.show(at[2], l.loc_vor);
    tree.show(at[3], l.hdg_sel);
    tree.show(at[4], l.engage);
    tree.show(at[5], l.soft);
}

// Clears only what this gauge keeps for itself; the modes, the knob and the pitch reference in
// g_state.ap stay as they are.
void reset_panel() {
    computer = ApComputer{};
    panel_lamps = PanelLamps{};
    panel_wheel = WheelAnimation{};
}

void update_panel() {
    // Has to come first, since it sets the lamps and returns the wheel picture drawn below. Here
    // the key events of the running modes are sent, so the autopilot is flown only while this
    // gauge is updated.
    const WheelPicture wheel = run_autopilot(g_state, computer, panel_lamps, panel_wheel, read_ap_host());
    const bool night = night_lighting();
    // The night face is an addition, the day face under it not being hidden. The knob is exchanged
    // instead, with exactly one of its two needles visible.
    panel_tree.show(kNightFace, night);
    panel_tree.show(kKnobDay, !night);
    panel_tree.show(kKnobNight, night);
    // The rows stand in the order of WheelPicture, rest, down, up, because its value is used as
    // the index. The order differs from that of the tree, where down comes first.
    constexpr std::array<DayNight<decltype(panel_tree)::Index>, 3> kWheel = {{
        {kWheelRestDay, kWheelRestNight},
        {kWheelDownDay, kWheelDownNight},
        {kWheelUpDay, kWheelUpNight},
    }};
    show_switch(panel_tree, static_cast<std::size_t>(wheel), night, kWheel);
    show_lamps(panel_tree, panel_lamps, {kAltitudeLamp, kGlideLamp, kLocVorLamp, kHdgSelLamp, kEngageLamp, kSoftLamp});
}

// ---- tarvek apseul_k1 ----------------------------------------------------------------

enum Copy : std::size_t {
    // The copy has no night pictures, so its update does not ask for the night lighting.
    kCopyFace = 0,
    kCopyLettering,
    kCopyWheelDown,
    kCopyWheelRest,
    kCopyWheelUp,
    kCopyKnob,
    kCopyAltitudeLamp,
    kCopyGlideLamp,
    kCopyLocVorLamp,
    kCopyHdgSelLamp,
    kCopyEngageLamp,
    kCopySoftLamp,
};

// Uses the same picture numbers and positions as the day elements of the main panel, so a change
// to one of those pictures shows on both.
constinit ElementTree copy_tree{
    chain(face(kCopyFace, 17280, {0, 0}, img::plate), icon(kCopyLettering, 17408, {0, 0}, img::layer),
          icon(kCopyWheelDown, 17424, kWheelDownAt, hidden(img::day)),
          icon(kCopyWheelRest, 17440, kWheelRestAt, img::day), icon(kCopyWheelUp, 17456, kWheelUpAt, hidden(img::day)),
          needle(kCopyKnob, dial_needle_spec(kKnob, 17472, img::day, knob_needle)),
          icon(kCopyAltitudeLamp, kLamp, kAltitudeAt, hidden(img::night)),
          icon(kCopyGlideLamp, kLamp, kGlideAt, hidden(img::night)),
          icon(kCopyLocVorLamp, kLamp, kLocVorAt, hidden(img::night)),
          icon(kCopyHdgSelLamp, kLamp, kHdgSelAt, hidden(img::night)),
          icon(kCopyEngageLamp, kLamp, kEngageAt, hidden(img::night)),
          icon(kCopySoftLamp, kLamp, kSoftAt, hidden(img::night)))};

// Kept between updates because the vertical lamps are left alone when no vertical mode applies; a
// fresh set each time would lose their last state.
PanelLamps copy_lamps;
WheelAnimation copy_wheel;

template <int Direction>
void copy_wheel_turn() {
    turn_pitch_wheel(g_state.ap, copy_wheel, Direction, master());
}
// The copy's ENGAGE and GLIDE P. pass single_channel, which makes press_engage switch the host's
// rudder coordination and makes press_glide leave glide_press_mark alone.
void copy_engage() { press_engage(g_state, PanelCopy::single_channel, master()); }
void copy_glide() { press_glide(g_state.ap, PanelCopy::single_channel, master()); }

constinit auto copy_mouse = panel_areas<copy_wheel_turn<-1>, copy_wheel_turn<+1>, copy_engage, copy_glide>();

void reset_copy() {
    copy_lamps = PanelLamps{};
    copy_wheel = WheelAnimation{};
}

void update_copy() {
    // Only the readings that show_panel_lamps and the wheel use are filled in; the others stay 0.
    // Such a partial snapshot must not be given to run_autopilot, which would take the zeros for
    // real readings.
    ApHost h{};
    h.tick = current_tick();
    h.on_ground = on_ground();
    h.master = master();
    h.altitude_hold = token<108>();
    show_panel_lamps(copy_lamps, g_state.ap, h);
    // run_autopilot clears only the main panel's wheel when the master is off, so the copy does
    // the same for its own before animating it.
    if (h.master == 0.0) copy_wheel = WheelAnimation{.end_tick = copy_wheel.end_tick};
    // Indexed by the WheelPicture value, so it keeps the order rest, down, up.
    constexpr std::array<decltype(copy_tree)::Index, 3> kWheel = {kCopyWheelRest, kCopyWheelDown, kCopyWheelUp};
    show_switch(copy_tree, static_cast<std::size_t>(animate_wheel(copy_wheel, h.tick)), kWheel);
    show_lamps(copy_tree, copy_lamps,
               {kCopyAltitudeLamp, kCopyGlideLamp, kCopyLocVorLamp, kCopyHdgSelLamp, kCopyEngageLamp, kCopySoftLamp});
}

// ---- tarvek ap_ready_k1 --------------------------------------------------------------

enum Ready : std::size_t { kReadyFace = 0, kGreenDay, kOnDay, kOffDay, kGreenNight, kOnNight, kOffNight };

constexpr PIXPOINT kGreenAt{69, 0}, kOnAt{24, 14}, kOffAt{23, 22};

// The switch starts in its off picture for day. The lamp and the night pictures stay hidden until
// the first update.
constinit ElementTree ready_tree{
    face(kReadyFace, 17168, {0, 0}, img::plate,                                                               //
         icon(kGreenDay, 17248, kGreenAt, hidden(img::night)), icon(kOnDay, 17216, kOnAt, hidden(img::day)),  //
         icon(kOffDay, 17184, kOffAt, img::day), icon(kGreenNight, 17264, kGreenAt, hidden(img::night)),
         icon(kOnNight, 17232, kOnAt, hidden(img::night)), icon(kOffNight, 17200, kOffAt, hidden(img::night)))};

// Changes the switch at once, but ap.available keeps its old value until update_ready next runs.
void ready_click() { click_ready_switch(g_state.ap, master()); }

constinit auto ready_mouse =
    areas_of(parent({0, 0, 0, 0}), area({0, 1, 46, 50}, CURSOR_HAND, CLICK_LEFT, on_click<ready_click>));

void update_ready() {
    SystemsState& s = g_state;
    // The panels and the computer read this stored result instead of testing the supplies
    // themselves, so a lost bus or low pressure reaches them only after this gauge has updated.
    // run_autopilot then sends the release list.
    s.ap.available = autopilot_available(s.ap, s.elec, s.hyd) ? 1 : 0;
    const bool night = night_lighting();
    constexpr std::array<DayNight<decltype(ready_tree)::Index>, 2> kSwitch = {{
        {kOffDay, kOffNight},
        {kOnDay, kOnNight},
    }};
    // ready_switch holds 0 or 1 and serves directly as the index, so the off pair has to come
    // first.
    show_switch(ready_tree, s.ap.ready_switch, night, kSwitch);
    show_lamp(ready_tree, ready_lamp_lit(s.ap, master()), night,
              DayNight<decltype(ready_tree)::Index>{kGreenDay, kGreenNight});
}

}  // namespace

// Clears the panel's own state through reset_panel on installation, then runs the computer through
// update_panel before drawing.
GAUGEHDR gauge_ap_k1 = gauge_header("tarvek ap_k1", panel_tree.element_list(), 216, panel_mouse.data(),
                                    on_install_and_pre_update<reset_panel, update_panel>);
GAUGEHDR gauge_apseul_k1 = gauge_header("tarvek apseul_k1", copy_tree.element_list(), 216, copy_mouse.data(),
                                        on_install_and_pre_update<reset_copy, update_copy>);
// Has no reset function, because this gauge keeps nothing of its own between updates: the switch
// and the availability live in g_state.
GAUGEHDR gauge_ap_ready_k1 =
    gauge_header("tarvek ap_ready_k1", ready_tree.element_list(), 99, ready_mouse.data(), on_pre_update<update_ready>);

}  // namespace acpx
