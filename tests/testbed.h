// The test bed: the module linked into the test, with panelhost's host core playing the
// simulator in-process. Each test starts from the module as loaded: SystemsState at its
// initial values and every element with the flags it was declared with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/host.h"
#include "module/inspect.h"
#include "module/module.h"
#include "module/state.h"

extern "C" ACPX_INSPECT AcpanelxInspect;

namespace acpx::testing {

// The declared image flags of every element of every gauge, taken once before any test
// changes them.
class DeclaredFlags {
public:
    static DeclaredFlags& instance() {
        static DeclaredFlags flags;
        return flags;
    }
    void restore() {
        for (auto& [element, flags] : saved_) element->image_flags = flags;
    }

private:
    DeclaredFlags() {
        for (GAUGEHDR* const* g = linkage_gauges(acpx::module_linkage()); *g; ++g) walk((*g)->elements[0]);
    }
    void walk(ELEMENT_HEADER* e) {
        saved_.emplace_back(e, e->image_flags);
        if (e->children)
            for (ELEMENT_HEADER** c = e->children; *c; ++c) walk(*c);
    }
    std::vector<std::pair<ELEMENT_HEADER*, std::uint32_t>> saved_;
};

class TestBed : public ::testing::Test {
protected:
    TestBed() {
        DeclaredFlags::instance().restore();
        g_state = SystemsState{};
        host_ = std::make_unique<host::Host>(&ImportTable, acpx::module_linkage(), &AcpanelxInspect);
    }
    ~TestBed() override {
        host_.reset();  // stops the panel: every gauge gets its kill service
        ImportTable.panels.services = nullptr;
    }

    host::Host& host() { return *host_; }

    // Places the gauge alone in an open window of its own (numbered from 1).
    void place(std::string_view gauge) { host().place(next_window_++, gauge); }

private:
    std::unique_ptr<host::Host> host_;
    std::uint32_t next_window_ = 1;
};

}  // namespace acpx::testing

namespace acpx {

// The two sounds a panel's switches make: the click of a switch that moves, and the snap
// of a guard closing over a switch that is on.
inline const host::SoundChange kClick{host::SoundChangeKind::play, "CLICK"};
inline const host::SoundChange kGuard{host::SoundChangeKind::play, "CACHEMETAL"};

}  // namespace acpx
