// The soak: the whole cockpit of the panel configuration flown for many frames through the
// in-process host, with everything a simmer and a simulator can throw at it: random
// clicks, moves and holds in every gauge's mouse areas, random host values for every
// token variable, named variable and calculation the module has asked for (normal
// ranges, 0, negative, 1e300, -1e300, NaN, infinities), window toggles, the clock jumping
// forward and back, and the aircraft reloaded with and without a sound device. Built
// with the address and undefined-behaviour sanitizers, any fault stops the run with the
// sanitizer's report; a run that ends prints what it did and exits 0.
//
//     soak [FRAMES [SEED [PANEL]]]     default 1000000 frames, seed 1, the project's panel.cfg
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/error.h"
#include "host/host.h"
#include "host/panel_config.h"
#include "module/inspect.h"
#include "module/module.h"
#include "sound/backend_silent.h"

extern "C" ACPX_INSPECT AcpanelxInspect;

namespace {

using acpx::host::Button;
using acpx::host::Host;

constexpr std::uint64_t kFramesPerLoad = 50'000;  // the aircraft is reloaded this often

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return -1;
    return resident * 4;  // pages of 4 kB
}

class Soak {
public:
    Soak(std::uint64_t seed, const acpx::host::PanelConfig& panel) : rng_(seed), panel_(panel) {}

    void fly(std::uint64_t frames) {
        std::uint64_t load = 0;
        while (frames_ < frames) {
            // Every other load finds no sound device.
            acpx::silent_backend::controls().refuse_device = load++ % 2 == 1;
            Host host(&ImportTable, acpx::module_linkage(), &AcpanelxInspect);
            host.load_panel(panel_);
            for (std::uint32_t w : host.windows()) host.open(w);  // every gauge runs, until toggled
            host.frame();
            if (start_kb_ < 0) start_kb_ = resident_kb();
            learn(host);
            const std::uint64_t end = std::min(frames, frames_ + kFramesPerLoad);
            while (frames_ < end) {
                step(host);
                if (frames_ % 1000 == 0) learn(host);
                if (frames_ % 100'000 == 0) std::cerr << "soak: " << frames_ << " frames\n";
            }
            host.stop();
        }
        acpx::silent_backend::controls().refuse_device = false;
    }

    std::uint64_t frames() const { return frames_; }
    std::uint64_t clicks() const { return clicks_; }
    std::uint64_t values() const { return values_; }
    long start_kb() const { return start_kb_; }  // after the first load's first frame

private:
    struct Area {
        std::string gauge;
        PIXBOX box;
    };

    // What the module has asked for so far, and where its gauges can be clicked.
    void learn(const Host& host) {
        tokens_ = host.tokens_read();
        tokens_.erase(std::remove_if(tokens_.begin(), tokens_.end(), Host::is_clock_token), tokens_.end());
        named_ = host.named_registered();
        calcs_ = host.calculations_asked();
        if (!areas_.empty()) return;
        for (std::uint32_t w : host.windows())
            for (const acpx::host::PlacedGauge& g : host.window_gauges(w))
                for (const MOUSERECT* r = g.header->mouse_rects; r && r->type != MOUSE_RECT_EOL; ++r)
                    if (r->type == MOUSE_RECT_CHILD && r->box.w > 0 && r->box.h > 0) areas_.push_back({g.id, r->box});
        windows_ = host.windows();
    }

    double pick(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    std::size_t index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // A host value: mostly plausible, often at the edges.
    double value() {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        constexpr double kInf = std::numeric_limits<double>::infinity();
        switch (index(12)) {
            case 0:
                return pick(0, 1);
            case 1:
                return std::round(pick(0, 5));
            case 2:
                return pick(0, 100);
            case 3:
                return pick(0, 20000);
            case 4:
                return pick(0, 70000);
            case 5:
                return 0;
            case 6:
                return -pick(0, 1000);
            case 7:
                return 1e300;
            case 8:
                return -1e300;
            case 9:
                return kNaN;
            case 10:
                return kInf;
            default:
                return -kInf;
        }
    }

    void step(Host& host) {
        if (!tokens_.empty() && chance(0.3))
            for (std::size_t n = 1 + index(3); n-- > 0;) {
                const std::uint32_t id = tokens_[index(tokens_.size())];
                host.set_token(id, token_is_bcd(id) ? static_cast<double>(rng_() & 0xFFFFFFFF) : value());
                ++values_;
            }
        if (!named_.empty() && chance(0.05)) host.set_named(named_[index(named_.size())], value());
        if (!calcs_.empty() && chance(0.05)) host.set_calc(calcs_[index(calcs_.size())], value());
        if (!areas_.empty() && chance(0.1)) {
            const Area& a = areas_[index(areas_.size())];
            const auto x = static_cast<std::int32_t>(a.box.x + static_cast<std::int32_t>(index(a.box.w)));
            const auto y = static_cast<std::int32_t>(a.box.y + static_cast<std::int32_t>(index(a.box.h)));
            const Button b = std::array{Button::left, Button::right, Button::move}[index(3)];
            host.click(a.gauge, x, y, b);
            ++clicks_;
        }
        if (!areas_.empty() && chance(0.01)) {
            const Area& a = areas_[index(areas_.size())];
            const std::uint64_t n = 1 + index(30);
            host.hold(a.gauge, a.box.x, a.box.y, n);
            frames_ += n;
            ++clicks_;
        }
        if (!windows_.empty() && chance(0.005)) host.toggle(windows_[index(windows_.size())]);
        if (chance(0.002)) {
            const double now = host.clock();
            switch (index(4)) {
                case 0:
                    host.set_time(now + pick(0, 1e5));
                    break;
                case 1:
                    host.set_time(pick(0, now));
                    break;
                case 2:
                    host.set_time(0);
                    break;
                default:
                    host.set_time(pick(0, 1e9));
                    break;
            }
        }
        host.frame();
        ++frames_;
        host.take_key_log();
        host.take_sounds();
    }

    std::mt19937_64 rng_;
    const acpx::host::PanelConfig& panel_;
    std::vector<std::uint32_t> tokens_, windows_;
    std::vector<std::string> named_, calcs_;
    std::vector<Area> areas_;
    std::uint64_t frames_ = 0, clicks_ = 0, values_ = 0;
    long start_kb_ = -1;
};

std::uint64_t number_argument(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (!*text || *end || n == 0) {
        std::cerr << "soak: " << what << " must be a whole number above 0, not \"" << text << "\"\n";
        std::exit(2);
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 4) {
        std::cerr << "usage: soak [FRAMES [SEED [PANEL]]]\n";
        return 2;
    }
    const std::uint64_t frames = argc > 1 ? number_argument(argv[1], "FRAMES") : 1'000'000;
    const std::uint64_t seed = argc > 2 ? number_argument(argv[2], "SEED") : 1;
    const std::string panel_file = argc > 3 ? argv[3] : ACPX_SOURCE_PANEL;
    try {
        const acpx::host::PanelConfig panel = acpx::host::read_panel_config(panel_file);
        std::cout << "soak: " << frames << " frames, seed " << seed << ", " << panel_file << '\n';
        Soak soak(seed, panel);
        soak.fly(frames);
        std::cout << "frames run: " << soak.frames() << '\n'
                  << "clicks and holds: " << soak.clicks() << '\n'
                  << "host values set: " << soak.values() << '\n'
                  << "reports found: 0\n"
                  << "resident memory: " << soak.start_kb() << " kB after the first frame, " << resident_kb()
                  << " kB at the end\n";
    } catch (const std::exception& e) {
        std::cerr << "soak: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
