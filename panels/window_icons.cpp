// The window icons: small faces that open and close panel windows, shown while
// panel.icons_visible is 1 (their areas answer clicks even while hidden). Every icon is
// one row of the table below: a face, one area over it under its tooltip, and what its
// click does; none plays a sound. The "close" icons sit on the windows they close and
// toggle them. The start/TADG/battery icon also loads the sound set at its install,
// releases it at its kill, and runs the effects of lost hydraulic pressure; the failures
// icon runs the start-up sequence.
// Reads: panel.icons_visible. The gear/doors icon steps panel.gear_doors_cycle.
#include <array>
#include <cstddef>
#include <cstdint>

#include "module/aircraft.h"
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/state.h"
#include "module/view.h"
#include "panels/startup.h"
#include "panels/windows.h"
#include "sound/player.h"
#include "systems/hydraulics/pressure_loss.h"

namespace acpx {

namespace {

// ---- What the icons' clicks do ------------------------------------------------------------

// Windows toggled by key event, each pair always together.
template <std::uint32_t... Windows>
void toggle_by_key() {
    (send_key_event(KEY_PANEL_WINDOW_TOGGLE, Windows), ...);
}

// A window toggled through the host's panel service.
template <std::uint32_t Window>
void toggle_by_service() {
    toggle_panel_window(Window);
}

void cycle_gear_doors() { send_window_commands(gear_doors_cycle(g_state.panel, is_exactly_one(on_ground()))); }

// ---- The table ---------------------------------------------------------------------------

struct WindowIcon {
    const char* name;
    std::uint32_t width;
    std::uint32_t face;
    PIXBOX area;
    const char* tooltip;
    void (*click)();
    std::uint32_t flags = hidden(img::layer);
};

enum Icon : std::size_t {
    kStartIcon,
    kClockIcon,
    kGpsIcon,
    kAutopilotIcon,
    kGearDoorsIcon,
    kHydraulicsIcon,
    kHydraulicsCloseIcon,
    kElectricalIcon,
    kElectricalCloseIcon,
    kUpper2Icon,
    kUpper2CloseIcon,
    kUpper3Icon,
    kUpper3CloseIcon,
    kPedestalCloseIcon,
    kPressurisationIcon,
    kFailuresIcon,
    kIconCount,
};

using window::battery, window::clock, window::electrical, window::gps, window::hydraulics, window::pedestal,
    window::pressurisation, window::servo_controls, window::start, window::upper2, window::upper3;

constexpr std::array<WindowIcon, kIconCount> kIcons = {{
    {"tarvek toggle_pan_start",
     70,
     80,
     {0, 0, 70, 70},
     "display/hide start/TADG/battery switch",
     toggle_by_key<start, battery>},
    {"tarvek toggle_pan_clock", 70, 48, {0, 0, 70, 70}, "display/hide clock", toggle_by_service<clock>},
    {"tarvek toggle_pan_gps", 70, 272, {0, 0, 70, 70}, "display/hide GPS", toggle_by_service<gps>},
    {"tarvek toggle_pan_ap",
     70,
     64,
     {0, 0, 70, 70},
     "display/hide autopilot only",
     toggle_by_service<window::autopilot>},
    {"tarvek toggle_pan_geardoors",
     80,
     304,
     {0, 0, 80, 70},
     "display/hide gear ind./doors ind. panel",
     cycle_gear_doors},
    {"tarvek toggle_pan_hyd",
     77,
     32,
     {0, 0, 77, 70},
     "display/hide hydraulic/servo panels",
     toggle_by_key<hydraulics, servo_controls>},
    {"tarvek toggle_pan_hyd2",
     204,
     288,
     {0, 0, 204, 120},
     "close hydraulic & servo panels",
     toggle_by_key<hydraulics, servo_controls>},
    {"tarvek toggle_pan_elec", 96, 256, {0, 0, 96, 70}, "display/hide electrical panel", toggle_by_service<electrical>},
    {"tarvek toggle_pan_elec2",
     71,
     128,
     {0, 0, 71, 71},
     "close electrical panel",
     toggle_by_service<electrical>,
     hidden(0x4002)},
    {"tarvek toggle_pan_up2", 85, 96, {0, 0, 85, 70}, "display/hide Upper2 panel", toggle_by_service<upper2>},
    {"tarvek toggle_pan_up22", 127, 336, {0, 0, 127, 75}, "close Upper2 panel", toggle_by_service<upper2>},
    {"tarvek toggle_pan_up3", 85, 112, {0, 0, 85, 70}, "display/hide Upper3 panel", toggle_by_service<upper3>},
    {"tarvek toggle_pan_up32", 70, 352, {0, 0, 70, 70}, "close Upper3 panel", toggle_by_service<upper3>},
    {"tarvek toggle_pan_ped2", 78, 320, {0, 0, 78, 126}, "close pedestal", toggle_by_service<pedestal>},
    {"tarvek toggle_pan_pressu",
     70,
     22144,
     {0, 0, 70, 70},
     "display/hide cabin press panel",
     toggle_by_service<pressurisation>},
    {"tarvek toggle_pan_fail",
     70,
     26704,
     {0, 0, 70, 56},
     "display/hide failures & easy start panel",
     toggle_by_key<window::failures>},
}};

// ---- One gauge per row ---------------------------------------------------------------------

enum IconFace : std::size_t { kFace };

template <Icon I>
constinit ElementTree icon_tree{face(kFace, kIcons[I].face, {0, 0}, kIcons[I].flags)};

template <Icon I>
constinit auto icon_areas = areas_of(parent(kIcons[I].area), tooltip(kIcons[I].tooltip),
                                     area(kIcons[I].area, CURSOR_HAND, CLICK_LEFT, on_click<kIcons[I].click>));

template <Icon I>
void show_icon() {
    icon_tree<I>.show(kFace, g_state.panel.icons_visible == 1);
}

template <Icon I>
constexpr GAUGEHDR icon_header(GAUGE_CALLBACK callback = on_pre_update<show_icon<I>>) {
    return gauge_header(kIcons[I].name, icon_tree<I>.element_list(), kIcons[I].width, icon_areas<I>.data(), callback);
}

void start_update() {
    show_icon<kStartIcon>();
    update_pressure_loss_effects(g_state);
}

void FSAPI start_callback(GAUGEHDR* gauge, std::int32_t service, std::uintptr_t extra) {
    static GaugeRun run;
    switch (service) {
        case PANEL_SERVICE_PRE_INSTALL:
            gauge_created(run, gauge);
            load_sound_set(reinterpret_cast<RESOURCE_HANDLE>(extra));
            break;
        case PANEL_SERVICE_PRE_UPDATE:
            run_pre_update(run, gauge, start_update);
            break;
        case PANEL_SERVICE_PRE_KILL:
            release_sound_set();
            break;
        default:
            break;
    }
}

// The failures icon also runs the start-up sequence.
void failures_update() {
    show_icon<kFailuresIcon>();
    run_startup_sequence();
}

}  // namespace

GAUGEHDR gauge_toggle_pan_start = icon_header<kStartIcon>(start_callback);
GAUGEHDR gauge_toggle_pan_clock = icon_header<kClockIcon>();
GAUGEHDR gauge_toggle_pan_gps = icon_header<kGpsIcon>();
GAUGEHDR gauge_toggle_pan_ap = icon_header<kAutopilotIcon>();
GAUGEHDR gauge_toggle_pan_geardoors = icon_header<kGearDoorsIcon>();
GAUGEHDR gauge_toggle_pan_hyd = icon_header<kHydraulicsIcon>();
GAUGEHDR gauge_toggle_pan_hyd2 = icon_header<kHydraulicsCloseIcon>();
GAUGEHDR gauge_toggle_pan_elec = icon_header<kElectricalIcon>();
GAUGEHDR gauge_toggle_pan_elec2 = icon_header<kElectricalCloseIcon>();
GAUGEHDR gauge_toggle_pan_up2 = icon_header<kUpper2Icon>();
GAUGEHDR gauge_toggle_pan_up22 = icon_header<kUpper2CloseIcon>();
GAUGEHDR gauge_toggle_pan_up3 = icon_header<kUpper3Icon>();
GAUGEHDR gauge_toggle_pan_up32 = icon_header<kUpper3CloseIcon>();
GAUGEHDR gauge_toggle_pan_ped2 = icon_header<kPedestalCloseIcon>();
GAUGEHDR gauge_toggle_pan_pressu = icon_header<kPressurisationIcon>();
GAUGEHDR gauge_toggle_pan_fail = icon_header<kFailuresIcon>(on_pre_update<failures_update>);

}  // namespace acpx
