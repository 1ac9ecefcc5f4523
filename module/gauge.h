// A gauge's header: its name, its element tree, its default width, its mouse areas and
// its callback, with the seven routines every header shares.
#pragma once

#include <cstdint>

#include "module/gauges.h"
#include "module/host.h"
#include "module/module.h"

namespace acpx {

constexpr GAUGEHDR gauge_header(const char* name, ELEMENT_HEADER** elements, std::uint32_t width,
                                MOUSERECT* mouse_rects, GAUGE_CALLBACK callback) {
    GAUGEHDR h{};
    h.header_version = GAUGE_HEADER_VERSION;
    h.name = name;
    h.elements = elements;
    h.query_routine = gauge_query;
    h.install_routine = gauge_install;
    h.initialize_routine = gauge_initialize;
    h.update_routine = gauge_update;
    h.generate_routine = gauge_generate;
    h.draw_routine = gauge_draw;
    h.kill_routine = gauge_kill;
    h.size_x_mm = width;
    h.mouse_rects = mouse_rects;
    h.gauge_callback = callback;
    return h;
}

// Runs a gauge's pre-update with the frame's shared readings (module/host.h).
template <class Update>
void run_pre_update(GaugeRun& run, const GAUGEHDR* gauge, Update update) {
    begin_pre_update(run, gauge);
    update();
    end_pre_update();
}

// A gauge callback that runs `Update` on every pre-update; its creation gives the gauge its
// place in the frames. Other services are ignored.
template <void (*Update)()>
void FSAPI on_pre_update(GAUGEHDR* gauge, std::int32_t service, std::uintptr_t) {
    static GaugeRun run;
    if (service == PANEL_SERVICE_PRE_UPDATE)
        run_pre_update(run, gauge, Update);
    else if (service == PANEL_SERVICE_PRE_INSTALL)
        gauge_created(run, gauge);
}

// The same for a gauge with display state of its own (a needle's shown value, drum
// positions): `Reset` puts it back to its load value when the host creates the gauge.
template <void (*Reset)(), void (*Update)()>
void FSAPI on_install_and_pre_update(GAUGEHDR* gauge, std::int32_t service, std::uintptr_t) {
    static GaugeRun run;
    if (service == PANEL_SERVICE_PRE_UPDATE) {
        run_pre_update(run, gauge, Update);
    } else if (service == PANEL_SERVICE_PRE_INSTALL) {
        gauge_created(run, gauge);
        Reset();
    }
}

}  // namespace acpx
