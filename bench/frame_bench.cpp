// The cost of one visual frame of the whole cockpit: every pre-update and every element
// callback of every gauge in the module, through the in-process host. At 60 frames a
// second the budget is 16.7 ms; the cockpit's share of it should be a vanishing one.
#include <benchmark/benchmark.h>

#include <string>

#include "host/host.h"
#include "module/inspect.h"
#include "module/module.h"

extern "C" ACPX_INSPECT AcpanelxInspect;

namespace {

void whole_cockpit_frame(benchmark::State& state) {
    acpx::host::Host host(&ImportTable, acpx::module_linkage(), &AcpanelxInspect);
    for (GAUGEHDR* const* g = linkage_gauges(acpx::module_linkage()); *g; ++g) host.place(1, (*g)->name);
    host.frame();
    for (auto _ : state) {
        host.frame();
        host.take_sounds();
        host.take_keys();
    }
    state.counters["gauges"] = static_cast<double>(host.gauge_count());
}
BENCHMARK(whole_cockpit_frame);

}  // namespace

BENCHMARK_MAIN();
