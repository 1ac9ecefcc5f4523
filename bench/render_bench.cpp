// The cost of `render`: a window of 20 gauges drawn and written as a PNG. Each gauge is a
// 150 x 150 face with transparent corners, two needles, a digit strip behind its window,
// four lamps and a string, from BMP files written to a temporary directory at start. The
// goal is well under a second for such a window; the bitmaps are read once a run, so the
// first render (cold) costs more than the ones after it (warm).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/render.h"

namespace {

constexpr int kGauges = 20;

// Writes an uncompressed 24-bit BMP. The callback gets coordinates counted from the top left and
// returns a colour with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
void write_bmp(const std::filesystem::path& file, int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
    // BMP rows are padded to a multiple of four bytes: 150 pixels take 450 bytes and are stored as
    // 452, while 12 pixels take 36 and need no padding.
    const int row = (w * 3 + 3) / 4 * 4;
    std::string b(static_cast<std::size_t>(54 + row * h), '\0');
    // Stores the low byte first, as BMP requires, whatever the byte order of the machine.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    };
    // The buffer starts zeroed, so single bytes are enough for one plane and 24 bits a pixel, and
    // the compression field stays 0, meaning none.
    b[0] = 'B', b[1] = 'M', b[26] = 1, b[28] = 24;
    put(2, static_cast<std::uint32_t>(b.size())), put(10, 54), put(14, 40);
    put(18, static_cast<std::uint32_t>(w)), put(22, static_cast<std::uint32_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixel(x, y);
            // A positive height means the rows are stored bottom up, so y = 0 lands in the last
            // row. The bytes of a pixel go blue, green, red.
            const auto at = static_cast<std::size_t>(54 + (h - 1 - y) * row + 3 * x);
            b[at] = static_cast<char>(p), b[at + 1] = static_cast<char>(p >> 8), b[at + 2] = static_cast<char>(p >> 16);
        }
    std::ofstream(file, std::ios::binary) << b;
}

// One gauge's records: face, needle, needle, strip, four lamps, string, each a child of
// the one before.
struct Dial {
    // Shared by the dials: one assignment moves the needles and strips of the whole window.
    static inline double value = 0;
    static double FSAPI needle_value(ELEMENT_NEEDLE*) { return value; }
    static double FSAPI strip_x(ELEMENT_MOVING_IMAGE*) { return 0; }
    static double FSAPI strip_y(ELEMENT_MOVING_IMAGE*) { return value / 10; }
    static constexpr NONLINEARITY table[] = {{{20, 130}, 0}, {{75, 20}, 50}, {{130, 130}, 100}};

    std::string name;
    ELEMENT_STATIC_IMAGE face{};
    ELEMENT_NEEDLE needles[2]{};
    ELEMENT_MOVING_IMAGE strip{};
    ELEMENT_ICON lamps[4]{};
    ELEMENT_STRING text{};
    // A child list is an array of pointers ended by a null, so each slot pair holds one child and
    // its terminator.
    std::array<ELEMENT_HEADER*, 2> chain[9]{};
    ELEMENT_HEADER* list[2]{};
    GAUGEHDR header{};

    // The records point into the object itself (name, chain, list), so a Dial must stay at its
    // address once built; a copy would still point at the original.
    explicit Dial(int i) : name("tarvek bench_dial_" + std::to_string(i)) {
        auto h = [](ELEMENT_KIND k, std::uint32_t bitmap, PIXPOINT at, std::uint32_t flags, PIXPOINT offset = {0, 0}) {
            return ELEMENT_HEADER{k, bitmap, at, offset, nullptr, flags, nullptr, nullptr, nullptr, nullptr};
        };
        face.header = h(ELEMENT_TYPE_STATIC_IMAGE, 1, {0, 0}, 0x1);
        for (auto& n : needles) {
            n.header = h(ELEMENT_TYPE_NEEDLE, 2, {75, 75}, 0x1, {5, 2});
            n.update = needle_value;
            n.nonlinearity = table;
            n.nonlinearity_count = 3;
        }
        strip.header = h(ELEMENT_TYPE_MOVING_IMAGE, 3, {69, 100}, 0x1);
        strip.mask_resource_id = 4;
        strip.x_max = 1, strip.y_max = 10;
        strip.update_x = strip_x, strip.update_y = strip_y;
        // The lamps stand 35 pixels apart, at x = 10, 45, 80 and 115.
        for (int k = 0; k < 4; ++k) lamps[k].header = h(ELEMENT_TYPE_ICON, 5, {10 + 35 * k, 5}, 0x1);
        text.header = h(ELEMENT_TYPE_STRING, 0, {45, 40}, 0);
        text.box = {60, 16}, text.text_colour = 0xFFFFFF, text.background_colour = 0x202020;
        text.font_name = "B612", text.font_weight = 400, text.text_format = 0x25;  // centred on one line
        std::snprintf(text.text, sizeof text.text, "EGT %d", i);
        ELEMENT_HEADER* order[] = {&face.header,     &needles[0].header, &needles[1].header,
                                   &strip.header,    &lamps[0].header,   &lamps[1].header,
                                   &lamps[2].header, &lamps[3].header,   &text.header};
        // Makes eight links for nine elements: face to first needle, and so on to the string,
        // which gets no children and ends the chain.
        for (int k = 0; k + 1 < 9; ++k) {
            chain[k] = {order[k + 1], nullptr};
            order[k]->children = chain[k].data();
        }
        list[0] = &face.header;
        header.header_version = GAUGE_HEADER_VERSION;
        header.name = name.c_str();
        header.elements = list;
        header.size_x_mm = 150;
    }
};

// Owns what the host is given pointers to: the import table, the dials, the header list and the
// linkage bytes. They have to outlive the host.
struct Bench {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "acpx-render-bench";
    std::vector<std::unique_ptr<Dial>> dials;
    GAUGESIMPORT imports{{PANELS_ENTRY_ID, nullptr}, {0, nullptr}};
    std::vector<GAUGEHDR*> list;
    std::vector<unsigned char> storage;  // the linkage
    std::unique_ptr<acpx::host::Host> host;

    Bench() {
        std::filesystem::create_directories(dir / "bitmaps");
        const auto b = dir / "bitmaps";
        // A pixel further than 75 from the centre gets colour 0: the corner (0, 0) has 11250
        // against 5625. The face colour differs from 0, so it is not taken for a corner.
        write_bmp(b / "1.bmp", 150, 150, [](int x, int y) {
            const int dx = x - 75, dy = y - 75;
            return dx * dx + dy * dy > 75 * 75 ? 0x000000u : 0x303438u;  // a round face
        });
        write_bmp(b / "2.bmp", 60, 4, [](int, int) { return 0xF0F0F0u; });
        write_bmp(b / "3.bmp", 12, 110, [](int, int y) { return (y / 10) % 2 ? 0xFFFFFFu : 0x101010u; });
        write_bmp(b / "4.bmp", 12, 10, [](int, int) { return 0xFFFFFFu; });
        write_bmp(b / "5.bmp", 20, 20, [](int, int) { return 0xFFB000u; });
        for (int i = 0; i < kGauges; ++i) dials.push_back(std::make_unique<Dial>(i));
        for (auto& d : dials) list.push_back(&d->header);
        list.push_back(nullptr);
        // A linkage of any length: the fixed head, then the list.
        storage.resize(sizeof(GAUGESLINKAGE) + list.size() * sizeof(GAUGEHDR*));
        // The linkage is a view of the bytes in storage, so storage must not be resized from here
        // on.
        auto* linkage = reinterpret_cast<GAUGESLINKAGE*>(storage.data());
        linkage->module_id = GAUGE_MODULE_ID;
        linkage->module_version = GAUGE_MODULE_VERSION;
        // The copy includes the null that ends the gauge list.
        std::memcpy(storage.data() + offsetof(GAUGESLINKAGE, gauges), list.data(), list.size() * sizeof(GAUGEHDR*));
        host = std::make_unique<acpx::host::Host>(&imports, linkage);
        host->add_window(1, true);
        // Five columns and four rows of 160-pixel cells leave 10 pixels between the 150-pixel
        // faces. Gauge 7 goes to column 2, row 1, at (320, 160).
        host->set_window_size(1, 5 * 160, 4 * 160);
        for (int i = 0; i < kGauges; ++i) host->place(1, dials[i]->name, 160 * (i % 5), 160 * (i / 5));
        // Set before the frame, so that callbacks run in it return 37, or 3.7 for the strip.
        Dial::value = 37;
        host->frame();
    }
    ~Bench() {
        // The host goes first, while the dials and the linkage it was given still exist.
        host.reset();
        std::filesystem::remove_all(dir);
    }
};

void render_20_gauges_cold(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        // A new painter for each iteration has no bitmaps loaded yet; its construction and
        // destruction are part of the measured time.
        acpx::host::CairoPainter painter((bench.dir / "bitmaps").string());
        painter.render(*bench.host, 1, (bench.dir / "window.png").string());
    }
    state.counters["gauges"] = kGauges;
}
BENCHMARK(render_20_gauges_cold)->Unit(benchmark::kMillisecond);

void render_20_gauges_warm(benchmark::State& state) {
    Bench bench;
    acpx::host::CairoPainter painter((bench.dir / "bitmaps").string());
    // This render is outside the timed loop and loads the bitmaps, so the loop measures drawing
    // and PNG output with the painter already filled.
    painter.render(*bench.host, 1, (bench.dir / "window.png").string());
    for (auto _ : state) painter.render(*bench.host, 1, (bench.dir / "window.png").string());
    state.counters["gauges"] = kGauges;
}
BENCHMARK(render_20_gauges_warm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
