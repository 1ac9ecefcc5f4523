// The host on the fake module in-process, with the layout of scenarios/fake_panel.cfg:
// window 10 open (fake_plain, fake_switch, fake_values, fake_windows), window 20 closed
// (fake_counter).
#pragma once

#include "host/host.h"
#include "tests/host/fake_module.h"

// The fake module as loaded, then its import table.
inline GAUGESIMPORT* fresh_fake_module() {
    fake::reset();
    return &ImportTable;
}

struct FakeHost {
    explicit FakeHost(bool with_inspect = true, acpx::host::Host::Options options = {})
        : host(fresh_fake_module(), reinterpret_cast<const GAUGESLINKAGE*>(&Linkage),
               with_inspect ? &AcpanelxInspect : nullptr, options) {
        host.add_window(10, true, "Main");
        for (const char* g : {"fake_plain", "tarvek fake_switch", "fake_values", "fake_windows"}) host.place(10, g);
        host.add_window(20, false, "Counter");
        host.place(20, "fake_counter");
    }
    acpx::host::Host host;
};
