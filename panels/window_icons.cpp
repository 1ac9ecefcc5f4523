// The window icons: small faces that open and close panel windows, shown while
// panel.icons_visible is 1 (their areas answer clicks even while hidden). The
// start/TADG/battery icon also loads the sound set at its install and releases it at its
// kill.
// Reads: panel.icons_visible.
#include "module/elements.h"
#include "module/gauge.h"
#include "module/host.h"
#include "module/mouse.h"
#include "module/state.h"
#include "module/view.h"
#include "sound/player.h"
#include "systems/hydraulics/pressure_loss.h"

namespace acpx {

namespace {

template <class Tree>
void show_icon_face(Tree& tree, typename Tree::Index face) {
    tree.show(face, g_state.panel.icons_visible == 1);
}

// ---- tarvek toggle_pan_start: the start, TADG and battery switch windows ------------

constexpr std::uint32_t kStartWindow = 10090;
constexpr std::uint32_t kBatteryWindow = 10100;

enum StartIcon : std::size_t { kStartFace };

constinit ElementTree start_tree{face(kStartFace, 80, {0, 0}, hidden(img::layer))};

void toggle_start_windows() {
    send_key_event(KEY_PANEL_WINDOW_TOGGLE, kStartWindow);
    send_key_event(KEY_PANEL_WINDOW_TOGGLE, kBatteryWindow);
}

constinit auto start_areas = areas_of(parent({0, 0, 70, 70}), tooltip("display/hide start/TADG/battery switch"),
                                      area({0, 0, 70, 70}, CURSOR_HAND, CLICK_LEFT, on_click<toggle_start_windows>));

void FSAPI start_callback(GAUGEHDR*, std::int32_t service, std::uintptr_t extra) {
    switch (service) {
        case PANEL_SERVICE_PRE_INSTALL:
            load_sound_set(reinterpret_cast<RESOURCE_HANDLE>(extra));
            break;
        case PANEL_SERVICE_PRE_UPDATE:
            show_icon_face(start_tree, kStartFace);
            update_pressure_loss_effects(g_state);
            break;
        case PANEL_SERVICE_PRE_KILL:
            release_sound_set();
            break;
        default:
            break;
    }
}

}  // namespace

GAUGEHDR gauge_toggle_pan_start =
    gauge_header("tarvek toggle_pan_start", start_tree.element_list(), 70, start_areas.data(), start_callback);

}  // namespace acpx
