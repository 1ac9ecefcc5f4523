// The test bed: the module linked into the test, with panelhost's host core playing the
// simulator in-process. Each test starts from the module as loaded: SystemsState at its
// initial values and every element with the flags it was declared with.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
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

    // The host's own electrical switches (battery, master, gyro platform, generators 1 and
    // 2) on, as the module leaves them once it has brought them into line after loading.
    void host_switches_on() {
        for (std::uint32_t token : {363u, 364u, 740u, 565u, 575u}) host().set_token(token, 1.0);
    }

    // Clicks the centre of the gauge's `n`th mouse area (from 0, in the order of its list).
    void click_area(std::string_view gauge, std::size_t n, host::Button button = host::Button::left) {
        const PIXBOX box = area_box(gauge, n);
        host().click(gauge, box.x + box.w / 2, box.y + box.h / 2, button);
    }

    // The gauge's elements that are shown, by their pre-order index (root 0).
    std::set<std::size_t> shown_elements(std::string_view gauge) {
        std::set<std::size_t> shown;
        for (std::size_t i = 0; i < host().element_count(gauge); ++i)
            if (host().element_shown(gauge, i)) shown.insert(i);
        return shown;
    }

private:
    static PIXBOX area_box(std::string_view gauge, std::size_t n) {
        for (GAUGEHDR* const* g = linkage_gauges(acpx::module_linkage()); *g; ++g) {
            const std::string_view name = (*g)->name;
            if (name != gauge && name != "tarvek " + std::string(gauge)) continue;
            std::size_t seen = 0;
            for (const MOUSERECT* r = (*g)->mouse_rects; r && r->type != MOUSE_RECT_EOL; ++r)
                if (r->type == MOUSE_RECT_CHILD && seen++ == n) return r->box;
            ADD_FAILURE() << gauge << " has no mouse area " << n;
            return {};
        }
        ADD_FAILURE() << "no gauge " << gauge;
        return {};
    }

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
