// The cost of one visual frame of the cockpit of panel/panel.cfg through the in-process
// host, against its dispatch floor: the same host, windows and element trees with every
// callback empty, so that what is left over is the module's own work. Measured for the
// main window alone and for every window open, cold and dark and powered with both
// engines running; also the load of the module (every gauge created, the sound set
// loaded) and the host's frame with nothing placed.
//
//     frame_bench [benchmark options]     the timed runs (google benchmark)
//     frame_bench --frames N CONFIG       N frames of one configuration, for callgrind
//                                         (scripts/bench): CONFIG is WINDOWS-POWER-KIND,
//                                         main|all, cold|powered, module|floor
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/panel_config.h"
#include "module/inspect.h"
#include "module/module.h"
#include "module/state.h"
#include "panels/startup.h"

extern "C" ACPX_INSPECT AcpanelxInspect;

// Every allocation of the process, counted, so that a frame's can be reported.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace
// (The replaced operators pair malloc with free; GCC cannot see that they match.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using acpx::host::Host;

constexpr std::uint32_t kMainWindow = 10000;

const acpx::host::PanelConfig& panel() {
    static const acpx::host::PanelConfig config = acpx::host::read_panel_config(ACPX_SOURCE_PANEL);
    return config;
}

// ---- The floor: the module's trees copied with empty callbacks -------------------------

template <class E>
double FSAPI empty_update(E*) {
    return 0;
}
void FSAPI empty_gauge(GAUGEHDR*, std::int32_t, std::uintptr_t) {}

template <class F>
void empty(F& callback) {
    if (callback) callback = empty_update;
}

class Floor {
public:
    Floor() {
        std::size_t n = 0;
        for (GAUGEHDR* const* g = linkage_gauges(acpx::module_linkage()); *g; ++g, ++n) {
            if (n >= kMaxGauges) std::abort();
            auto header = std::make_unique<GAUGEHDR>(**g);
            roots_.push_back(std::make_unique<std::array<ELEMENT_HEADER*, 2>>());
            (*roots_.back())[0] = (*g)->elements && (*g)->elements[0] ? copy((*g)->elements[0]) : nullptr;
            header->elements = roots_.back()->data();
            if (header->gauge_callback) header->gauge_callback = empty_gauge;
            linkage_.gauges[n] = header.get();
            headers_.push_back(std::move(header));
        }
        const GAUGESLINKAGE* real = acpx::module_linkage();
        linkage_.module_id = real->module_id;
        linkage_.module_version = real->module_version;
    }
    const GAUGESLINKAGE* linkage() const { return reinterpret_cast<const GAUGESLINKAGE*>(&linkage_); }

private:
    static constexpr std::size_t kMaxGauges = 400;

    template <class E>
    E* own(const ELEMENT_HEADER* e) {
        auto bytes = std::make_unique<std::byte[]>(sizeof(E));
        E* c = new (bytes.get()) E(*reinterpret_cast<const E*>(e));
        storage_.push_back(std::move(bytes));
        return c;
    }

    ELEMENT_HEADER* copy(const ELEMENT_HEADER* e) {
        ELEMENT_HEADER* c = nullptr;
        switch (e->type) {
            case ELEMENT_TYPE_NEEDLE: {
                auto* n = own<ELEMENT_NEEDLE>(e);
                empty(n->update);
                c = &n->header;
                break;
            }
            case ELEMENT_TYPE_STRING: {
                auto* s = own<ELEMENT_STRING>(e);
                empty(s->update);
                c = &s->header;
                break;
            }
            case ELEMENT_TYPE_MOVING_IMAGE: {
                auto* m = own<ELEMENT_MOVING_IMAGE>(e);
                empty(m->update_x), empty(m->update_y);
                c = &m->header;
                break;
            }
            case ELEMENT_TYPE_SPRITE: {
                auto* s = own<ELEMENT_SPRITE>(e);
                empty(s->update_x), empty(s->update_y), empty(s->update_angle);
                c = &s->header;
                break;
            }
            case ELEMENT_TYPE_SLIDER: {
                auto* s = own<ELEMENT_SLIDER>(e);
                empty(s->update_x), empty(s->update_y);
                c = &s->header;
                break;
            }
            case ELEMENT_TYPE_ICON:
                c = &own<ELEMENT_ICON>(e)->header;
                break;
            default:
                c = &own<ELEMENT_STATIC_IMAGE>(e)->header;
                break;
        }
        if (e->children) {
            auto list = std::make_unique<std::vector<ELEMENT_HEADER*>>();
            for (ELEMENT_HEADER** k = e->children; *k; ++k) list->push_back(copy(*k));
            list->push_back(nullptr);
            c->children = list->data();
            children_.push_back(std::move(list));
        }
        return c;
    }

    GAUGESLINKAGE_OF<kMaxGauges> linkage_{};
    std::vector<std::unique_ptr<GAUGEHDR>> headers_;
    std::vector<std::unique_ptr<std::array<ELEMENT_HEADER*, 2>>> roots_;
    std::vector<std::unique_ptr<std::byte[]>> storage_;
    std::vector<std::unique_ptr<std::vector<ELEMENT_HEADER*>>> children_;
};

// ---- Configurations ------------------------------------------------------------------

enum class Windows { main, all };
enum class Power { cold, powered };
enum class Kind { module, floor };

struct Config {
    Windows windows;
    Power power;
    Kind kind;
};

// The host values of an aircraft standing with its engines at idle and the simulator's
// switches agreeing with the cockpit's; cold and dark leaves every token at 0.
void power_up(Host& host) {
    for (std::uint32_t t : {363u, 364u, 740u, 565u, 575u, 881u, 876u, 895u, 896u, 560u, 570u, 60u})
        host.set_token(t, 1);
    for (std::uint32_t t : {625u, 644u}) host.set_token(t, 60);
    for (std::uint32_t t : {624u, 643u}) host.set_token(t, 50);
    // The tank selectors where the fuel panel puts them, each engine on its main tank: a
    // host that did not follow would be sent the selection again every frame.
    host.set_token(307, 2);
    host.set_token(906, 3);
    host.set_named("leftTurbineRPM", 4800);
    host.set_named("rightTurbineRPM", 4800);
}

class Cockpit {
public:
    explicit Cockpit(const Config& c)
        : host_(&ImportTable, c.kind == Kind::floor ? floor().linkage() : acpx::module_linkage(), &AcpanelxInspect) {
        acpx::g_state = acpx::SystemsState{};
        // The cockpit as it is flown, after its start-up sequence: the sequence would
        // otherwise open every window, and end in the cold configuration.
        acpx::g_state.panel.startup_step = acpx::kStartupFinished;
        host_.load_panel(panel());
        for (std::uint32_t w : host_.windows()) {
            if (c.windows == Windows::all || w == kMainWindow)
                host_.open(w);
            else
                host_.close(w);
        }
        if (c.power == Power::powered) power_up(host_);
        // As panelhost runs a script that asks nothing of the gauges: no logs, no values kept.
        host_.set_logging(false, false);
        host_.watch_only({});
        for (int i = 0; i < 100; ++i) host_.frame();  // the first frames settle the systems
    }
    void frames(std::uint64_t n) {
        for (std::uint64_t i = 0; i < n; ++i) host_.frame();
    }
    Host& host() { return host_; }

private:
    static const Floor& floor() {
        static const Floor f;
        return f;
    }
    Host host_;
};

void frame(benchmark::State& state, Config c) {
    Cockpit cockpit(c);
    const std::uint64_t before = g_allocations;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        cockpit.frames(1);
        ++frames;
    }
    state.counters["gauges"] = static_cast<double>(cockpit.host().gauge_count());
    // After the first frames, a frame of the module and the host should allocate nothing.
    state.counters["allocations/frame"] =
        frames ? static_cast<double>(g_allocations - before) / static_cast<double>(frames) : 0.0;
}

#define ACPX_FRAME_BENCH(windows, power, kind) \
    BENCHMARK_CAPTURE(frame, windows##_##power##_##kind, Config{Windows::windows, Power::power, Kind::kind})
ACPX_FRAME_BENCH(main, cold, module);
ACPX_FRAME_BENCH(main, cold, floor);
ACPX_FRAME_BENCH(main, powered, module);
ACPX_FRAME_BENCH(main, powered, floor);
ACPX_FRAME_BENCH(all, cold, module);
ACPX_FRAME_BENCH(all, cold, floor);
ACPX_FRAME_BENCH(all, powered, module);
ACPX_FRAME_BENCH(all, powered, floor);

// The module loaded as the simulator loads it: every gauge of the panel created (the
// start icon's install loads the sound set), one frame, every gauge killed.
void module_load(benchmark::State& state) {
    for (auto _ : state) {
        Host host(&ImportTable, acpx::module_linkage(), &AcpanelxInspect);
        host.load_panel(panel());
        host.frame();
        host.stop();
    }
}
BENCHMARK(module_load)->Unit(benchmark::kMillisecond);

bool parse_config(std::string_view text, Config& c) {
    const auto dash = text.find('-'), dash2 = text.rfind('-');
    if (dash == std::string_view::npos || dash == dash2) return false;
    const auto w = text.substr(0, dash), p = text.substr(dash + 1, dash2 - dash - 1), k = text.substr(dash2 + 1);
    if ((w != "main" && w != "all") || (p != "cold" && p != "powered") || (k != "module" && k != "floor")) return false;
    c = {w == "main" ? Windows::main : Windows::all, p == "cold" ? Power::cold : Power::powered,
         k == "module" ? Kind::module : Kind::floor};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--frames") == 0) {
        Config c{};
        char* end = nullptr;
        const unsigned long long n = argc == 4 ? std::strtoull(argv[2], &end, 10) : 0;
        if (argc != 4 || !end || *end || !parse_config(argv[3], c)) {
            std::cerr << "usage: frame_bench --frames N main|all-cold|powered-module|floor\n";
            return 2;
        }
        Cockpit cockpit(c);
        cockpit.frames(n);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
