// Token readings shared by a frame's pre-updates: whatever windows open or close between
// frames, and whatever the module sends the host within one, every pre-update sees the
// value the host holds at that moment. Three gauges, created in the order a, b, c, read
// one token through a host that counts its look-ups.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "module/gauge.h"
#include "module/host.h"
#include "module/module.h"

namespace acpx {
namespace {

constexpr std::uint32_t kToken = 950;  // a token no gauge of the cockpit reads
constexpr std::uint32_t kEvent = 0x10000;

struct FakeHost {
    double value = 0;
    double clock = 0;
    int lookups = 0;
    double value_after_event = 0;
};
FakeHost g_fake;

void FSAPI fake_lookup(MODULE_VAR* var) {
    if (var->id == kToken) ++g_fake.lookups;
    var->var_value.n = var->id == kToken ? g_fake.value : var->id == 604 ? g_fake.clock : 0.0;
}
std::int32_t FSAPI fake_key_event(std::uint32_t, std::uint32_t) {
    g_fake.value = g_fake.value_after_event;
    return 0;
}

std::array<double, 3> g_seen{};
bool g_b_sends_event = false;
double g_b_after_event = 0;  // what b reads after its own key event

template <int G>
void probe() {
    g_seen[G] = token<kToken>();
    if (G == 1 && g_b_sends_event) {
        send_key_event(kEvent);
        g_b_after_event = token<kToken>();
    }
}

GAUGEHDR g_headers[3] = {
    gauge_header("a", nullptr, 10, nullptr, on_pre_update<probe<0>>),
    gauge_header("b", nullptr, 10, nullptr, on_pre_update<probe<1>>),
    gauge_header("c", nullptr, 10, nullptr, on_pre_update<probe<2>>),
};

class FrameReadings : public ::testing::Test {
protected:
    FrameReadings() {
        services_.lookup_var = fake_lookup;
        services_.trigger_key_event = fake_key_event;
        ImportTable.panels.services = &services_;
        create_panel();
    }
    // The host creates the three gauges, as it does when it loads a panel.
    void create_panel() {
        g_fake = FakeHost{};
        g_b_sends_event = false;
        for (GAUGEHDR& h : g_headers) h.gauge_callback(&h, PANEL_SERVICE_PRE_INSTALL, 0);
    }
    ~FrameReadings() override { ImportTable.panels.services = nullptr; }

    // One frame of the gauges named in `open` (a subset of "abc", in order), the host's
    // token set to `value` before it.
    void frame(const std::string& open, double value) {
        g_fake.value = value;
        g_fake.clock += 1.0 / 18;
        g_seen.fill(-1);
        for (char g : open) {
            GAUGEHDR& h = g_headers[g - 'a'];
            h.gauge_callback(&h, PANEL_SERVICE_PRE_UPDATE, 0);
        }
    }

    PANELS services_{};
};

struct WindowsCase {
    const char* name;
    std::vector<std::string> frames;  // the gauges of each frame, the token changing each time
};

TEST_F(FrameReadings, EveryPreUpdateSeesTheHostsValueOfItsFrameWhateverWindowsChange) {
    const WindowsCase cases[] = {
        {"the same windows every frame", {"abc", "abc", "abc"}},
        {"a window before the others opens", {"bc", "abc", "abc"}},
        {"a window after the others opens", {"ab", "abc", "abc"}},
        {"the first windows close", {"abc", "c", "c"}},
        {"the only window closes as a later one opens", {"a", "c", "a", "c"}},
        {"two windows swap, the earlier left alone for frames", {"ab", "a", "a", "b", "a", "b"}},
        {"one window alone", {"b", "b", "b"}},
    };
    for (const WindowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        create_panel();
        double value = 100;
        for (const std::string& open : c.frames) {
            frame(open, ++value);
            for (char g : open) EXPECT_EQ(g_seen[g - 'a'], value) << "gauge " << g << " in frame " << open;
        }
    }
}

TEST_F(FrameReadings, TheHostIsAskedOnceAFrame) {
    frame("abc", 1);
    const int before = g_fake.lookups;
    frame("abc", 2);
    frame("abc", 3);
    EXPECT_EQ(g_fake.lookups - before, 2);
}

TEST_F(FrameReadings, AKeyEventWithinAFrameHasTheReadsAfterItAskAgain) {
    frame("abc", 1);
    g_b_sends_event = true;
    g_fake.value_after_event = 7;
    frame("abc", 2);
    EXPECT_EQ(g_seen[0], 2);
    EXPECT_EQ(g_seen[1], 2);
    EXPECT_EQ(g_b_after_event, 7);
    EXPECT_EQ(g_seen[2], 7);
}

TEST_F(FrameReadings, ReadsOutsidePreUpdatesAlwaysAskTheHost) {
    frame("abc", 1);
    g_fake.value = 5;  // a script sets the token; a mouse area reads it before the next frame
    EXPECT_EQ(token<kToken>(), 5);
    g_fake.value = 6;
    EXPECT_EQ(token<kToken>(), 6);
}

}  // namespace
}  // namespace acpx
