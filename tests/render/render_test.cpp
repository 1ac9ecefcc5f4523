// The renderer on fixtures of its own: a small module of four gauges linked in, and tiny
// BMP files written at test time, then the PNG that render writes read back pixel by
// pixel. Each fixture is drawn so that one colour at one place tells whether an element
// was drawn where the host must draw it.
#include "host/render.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "host/host.h"

namespace {

using acpx::host::CairoPainter;
using acpx::host::Host;

constexpr std::uint32_t GREY = 0x808080, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF,
                        BLACK = 0x000000;

// ---- The fixture module ----------------------------------------------------------

ELEMENT_HEADER header(ELEMENT_KIND kind, std::uint32_t bitmap, PIXPOINT position, std::uint32_t flags,
                      ELEMENT_HEADER** children = nullptr, PIXPOINT offset = {0, 0}) {
    return ELEMENT_HEADER{kind, bitmap, position, offset, nullptr, flags, children, nullptr, nullptr, nullptr};
}

// fix_needle: face 100 (40 x 40), needle 101 (10 x 2, white) pivoting at the face's centre,
// pointing right at 0, down at 10 and left at 20.
double needle_value = 0;
double FSAPI needle_callback(ELEMENT_NEEDLE*) { return needle_value; }
const NONLINEARITY dial[] = {{{38, 20}, 0}, {{20, 38}, 10}, {{2, 20}, 20}};
ELEMENT_NEEDLE needle{
    header(ELEMENT_TYPE_NEEDLE, 101, {20, 20}, 0x1, nullptr, {0, 1}), {}, needle_callback, dial, 3, 0};
// A slow twin on another gauge: at most 45 degrees a frame.
ELEMENT_NEEDLE slow{header(ELEMENT_TYPE_NEEDLE, 101, {20, 20}, 0x1, nullptr, {0, 1}), {}, needle_callback, dial, 3, 45};
ELEMENT_HEADER* needle_children[] = {&needle.header, nullptr};
ELEMENT_HEADER* slow_children[] = {&slow.header, nullptr};
ELEMENT_STATIC_IMAGE needle_face{header(ELEMENT_TYPE_STATIC_IMAGE, 100, {0, 0}, 0x1, needle_children)};
ELEMENT_STATIC_IMAGE slow_face{header(ELEMENT_TYPE_STATIC_IMAGE, 100, {0, 0}, 0x1, slow_children)};
ELEMENT_HEADER* needle_list[] = {&needle_face.header, nullptr};
ELEMENT_HEADER* slow_list[] = {&slow_face.header, nullptr};

// fix_strip: face 200 (20 x 20), a 10 x 30 strip 201 of red, green and blue bands behind
// the 10 x 10 window 202 at (5,5), y from 0 to 2.
double strip_value = 0;
double FSAPI strip_x(ELEMENT_MOVING_IMAGE*) { return 0; }
double FSAPI strip_y(ELEMENT_MOVING_IMAGE*) { return strip_value; }
ELEMENT_MOVING_IMAGE strip{
    header(ELEMENT_TYPE_MOVING_IMAGE, 201, {5, 5}, 0x1), 202, {}, 0, 0, strip_x, {}, 0, 2, strip_y};
ELEMENT_HEADER* strip_children[] = {&strip.header, nullptr};
ELEMENT_STATIC_IMAGE strip_face{header(ELEMENT_TYPE_STATIC_IMAGE, 200, {0, 0}, 0x1, strip_children)};
ELEMENT_HEADER* strip_list[] = {&strip_face.header, nullptr};

// fix_lamps: face 300 (20 x 20); a lamp by day (301, red) and by night (302, blue) at
// (0,0), chosen by token 400 at each pre-update; a hidden green square 303 at (10,10),
// whose child, shown, is a white frame 304 (2 pixels wide) with a black (transparent)
// middle at (10,0).
enum : std::uint32_t { NIGHT_TOKEN = 400 };
ELEMENT_ICON frame_icon{header(ELEMENT_TYPE_ICON, 304, {10, 0}, 0x1), {}, 1};
ELEMENT_HEADER* hidden_children[] = {&frame_icon.header, nullptr};
ELEMENT_ICON hidden_square{header(ELEMENT_TYPE_ICON, 303, {10, 10}, IMAGE_HIDDEN | 0x1, hidden_children), {}, 1};
ELEMENT_ICON night_lamp{header(ELEMENT_TYPE_ICON, 302, {0, 0}, IMAGE_HIDDEN | 0x1), {}, 1};
ELEMENT_ICON day_lamp{header(ELEMENT_TYPE_ICON, 301, {0, 0}, 0x1), {}, 1};
ELEMENT_HEADER* lamps_children[] = {&day_lamp.header, &night_lamp.header, &hidden_square.header, nullptr};
ELEMENT_STATIC_IMAGE lamps_face{header(ELEMENT_TYPE_STATIC_IMAGE, 300, {0, 0}, 0x1, lamps_children)};
ELEMENT_HEADER* lamps_list[] = {&lamps_face.header, nullptr};
MODULE_VAR night_token{NIGHT_TOKEN, {0.0}, nullptr};

GAUGESIMPORT imports = {{PANELS_ENTRY_ID, nullptr}, {0, nullptr}};

void FSAPI lamps_callback(GAUGEHDR*, std::int32_t service, std::uintptr_t) {
    if (service != PANEL_SERVICE_PRE_UPDATE) return;
    imports.panels.services->lookup_var(&night_token);
    const bool night = night_token.var_value.n == 1.0;
    day_lamp.header.image_flags = night ? (day_lamp.header.image_flags | IMAGE_HIDDEN) : 0x1;
    night_lamp.header.image_flags = night ? 0x1 : (night_lamp.header.image_flags | IMAGE_HIDDEN);
}

// fix_text: face 300 again (20 x 20, placed 60 wide: three times); a string over the whole
// face, white "II" on blue, its alignment set by each test; a second string below it with
// the transparent colour as background.
ELEMENT_STRING text_back{.header = header(ELEMENT_TYPE_STRING, 0, {0, 14}, 0x1),
                         .box = {20, 6},
                         .text_colour = 0xFFFFFF,
                         .background_colour = 0x000000,
                         .font_name = "B612",
                         .font_weight = 700,
                         .text = ""};
ELEMENT_HEADER* text_children[] = {&text_back.header, nullptr};
ELEMENT_STRING text{.header = header(ELEMENT_TYPE_STRING, 0, {0, 0}, 0x1, text_children),
                    .box = {20, 12},
                    .text_colour = 0xFFFFFF,
                    .background_colour = 0xFF0000,  // COLORREF: blue
                    .font_name = "B612",
                    .font_weight = 700,
                    .text = "II"};
ELEMENT_HEADER* text_face_children[] = {&text.header, nullptr};
ELEMENT_STATIC_IMAGE text_face{header(ELEMENT_TYPE_STATIC_IMAGE, 300, {0, 0}, 0x1, text_face_children)};
ELEMENT_HEADER* text_list[] = {&text_face.header, nullptr};

// fix_sprite: face 400 (40 x 40); a red bar 401 (10 x 4) standing from the face's centre to
// the right, a sprite turning about that centre with the angle scale -1 and the x scale
// -0.5, as the deviation indicator's course plate and bar are.
double sprite_x = 0, sprite_angle = 0;
double FSAPI sprite_x_callback(ELEMENT_SPRITE*) { return sprite_x; }
double FSAPI sprite_angle_callback(ELEMENT_SPRITE*) { return sprite_angle; }
ELEMENT_SPRITE sprite{.header = header(ELEMENT_TYPE_SPRITE, 401, {20, 18}, 0x1),
                      .texture_centre = {20, 20},
                      .scale_x = 1,
                      .scale_y = 1,
                      .update_x = sprite_x_callback,
                      .update_angle = sprite_angle_callback,
                      .value_scale_x = -0.5,
                      .value_scale_y = 1,
                      .value_scale_angle = -1};
ELEMENT_HEADER* sprite_children[] = {&sprite.header, nullptr};
ELEMENT_STATIC_IMAGE sprite_face{header(ELEMENT_TYPE_STATIC_IMAGE, 400, {0, 0}, 0x1, sprite_children)};
ELEMENT_HEADER* sprite_list[] = {&sprite_face.header, nullptr};

// fix_missing: a face whose bitmap (999) nobody drew.
ELEMENT_STATIC_IMAGE missing_face{header(ELEMENT_TYPE_STATIC_IMAGE, 999, {0, 0}, 0x1)};
ELEMENT_HEADER* missing_list[] = {&missing_face.header, nullptr};

GAUGEHDR needle_gauge{
    .header_version = GAUGE_HEADER_VERSION, .name = "tarvek fix_needle", .elements = needle_list, .size_x_mm = 40};
GAUGEHDR slow_gauge{
    .header_version = GAUGE_HEADER_VERSION, .name = "tarvek fix_slow", .elements = slow_list, .size_x_mm = 40};
GAUGEHDR strip_gauge{
    .header_version = GAUGE_HEADER_VERSION, .name = "tarvek fix_strip", .elements = strip_list, .size_x_mm = 20};
GAUGEHDR lamps_gauge{.header_version = GAUGE_HEADER_VERSION,
                     .name = "tarvek fix_lamps",
                     .elements = lamps_list,
                     .size_x_mm = 20,
                     .gauge_callback = lamps_callback};
GAUGEHDR missing_gauge{
    .header_version = GAUGE_HEADER_VERSION, .name = "tarvek fix_missing", .elements = missing_list, .size_x_mm = 12};
GAUGEHDR text_gauge{
    .header_version = GAUGE_HEADER_VERSION, .name = "tarvek fix_text", .elements = text_list, .size_x_mm = 20};
GAUGEHDR sprite_gauge{
    .header_version = GAUGE_HEADER_VERSION, .name = "tarvek fix_sprite", .elements = sprite_list, .size_x_mm = 40};
GAUGESLINKAGE_OF<7> linkage{
    GAUGE_MODULE_ID,
    nullptr,
    nullptr,
    0,
    0,
    GAUGE_MODULE_VERSION,
    {&needle_gauge, &slow_gauge, &strip_gauge, &lamps_gauge, &missing_gauge, &text_gauge, &sprite_gauge, nullptr}};

// ---- BMP files and PNG pixels ------------------------------------------------------

void write_bmp(const std::filesystem::path& file, int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
    const int row = (w * 3 + 3) / 4 * 4;
    std::string bytes(static_cast<std::size_t>(54 + row * h), '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixel(x, y);
            const std::size_t at = static_cast<std::size_t>(54 + (h - 1 - y) * row + 3 * x);
            bytes[at] = static_cast<char>(p & 0xFF);
            bytes[at + 1] = static_cast<char>((p >> 8) & 0xFF);
            bytes[at + 2] = static_cast<char>((p >> 16) & 0xFF);
        }
    std::ofstream(file, std::ios::binary) << bytes;
}

void write_plain(const std::filesystem::path& dir, std::uint32_t number, int w, int h, std::uint32_t colour) {
    write_bmp(dir / (std::to_string(number) + ".bmp"), w, h, [colour](int, int) { return colour; });
}

class Png {
public:
    explicit Png(const std::filesystem::path& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Png() { cairo_surface_destroy(s_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s_); }
    int height() const { return cairo_image_surface_get_height(s_); }
    std::uint32_t rgb(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        std::uint32_t p;
        std::memcpy(&p, row + 4 * x, 4);
        return p & 0xFFFFFF;
    }

private:
    cairo_surface_t* s_;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("acpx-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "bitmaps");
        const auto bitmaps = dir_ / "bitmaps";
        write_plain(bitmaps, 100, 40, 40, GREY);
        write_plain(bitmaps, 101, 10, 2, WHITE);
        write_plain(bitmaps, 200, 20, 20, GREY);
        write_bmp(bitmaps / "201.bmp", 10, 30, [](int, int y) { return y < 10 ? RED : y < 20 ? GREEN : BLUE; });
        write_plain(bitmaps, 202, 10, 10, WHITE);
        write_plain(bitmaps, 300, 20, 20, GREY);
        write_plain(bitmaps, 301, 10, 10, RED);
        write_plain(bitmaps, 302, 10, 10, BLUE);
        write_plain(bitmaps, 303, 10, 10, GREEN);
        write_bmp(bitmaps / "304.bmp", 10, 10,
                  [](int x, int y) { return x < 2 || y < 2 || x > 7 || y > 7 ? WHITE : BLACK; });
        write_plain(bitmaps, 400, 40, 40, GREY);
        write_plain(bitmaps, 401, 10, 4, RED);
        needle_value = strip_value = sprite_x = sprite_angle = 0;
        host_.emplace(&imports, reinterpret_cast<const GAUGESLINKAGE*>(&linkage));
        host_->place(1, "fix_needle", 0, 0);
        host_->place(1, "fix_strip", 50, 0);
        host_->place(1, "fix_lamps", 80, 0, 40);  // twice its own width
        host_->place(2, "fix_slow", 0, 0);
        host_->place(3, "fix_missing", 0, 0);
        host_->place(4, "fix_text", 0, 0, 60);
        host_->place(5, "fix_sprite", 0, 0);
        painter_.emplace((dir_ / "bitmaps").string());
    }
    void TearDown() override {
        painter_.reset();
        host_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Renders window 1 and reads it back.
    std::unique_ptr<Png> render(std::uint32_t window = 1) {
        const auto file = dir_ / "window.png";
        warnings_ = painter_->render(*host_, window, file.string());
        auto png = std::make_unique<Png>(file);
        EXPECT_TRUE(png->ok());
        return png;
    }

    std::filesystem::path dir_;
    std::optional<Host> host_;
    std::optional<CairoPainter> painter_;
    std::vector<std::string> warnings_;
};

TEST_F(RenderTest, TheWindowIsJustLargeEnoughForItsGaugesAtTheirPlacesAndSizes) {
    host_->frame();
    auto png = render();
    EXPECT_EQ(png->width(), 120);  // fix_lamps at 80, 40 wide
    EXPECT_EQ(png->height(), 40);
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(png->rgb(50 + 15, 18), GREY);  // fix_strip's face below its window
    EXPECT_EQ(png->rgb(80 + 30, 38), GREY);  // fix_lamps doubled: its face reaches y 40
    EXPECT_EQ(png->rgb(80 + 18, 18), RED);   // and so does its 10 x 10 lamp
}

TEST_F(RenderTest, ANeedleLandsOnItsTablePointsAndRestsOnTheEndPointBeyond) {
    struct Case {
        double value;
        int x, y;  // a point on the needle, 6 pixels from the pivot
    };
    const Case cases[] = {{0, 26, 20}, {10, 20, 26}, {20, 14, 20}, {-5, 26, 20}, {99, 14, 20}, {std::nan(""), 26, 20}};
    for (const Case& c : cases) {
        needle_value = c.value;
        host_->frame();
        auto png = render();
        SCOPED_TRACE(c.value);
        EXPECT_EQ(png->rgb(c.x, c.y), WHITE);
        // Nowhere else on the dial: the other directions stay grey.
        int white = 0;
        for (auto [x, y] : {std::pair{26, 20}, {20, 26}, {14, 20}, {20, 14}}) white += png->rgb(x, y) == WHITE;
        EXPECT_EQ(white, 1);
    }
}

TEST_F(RenderTest, ANeedleBetweenTablePointsTurnsInProportion) {
    needle_value = 5;  // halfway from right to down
    host_->frame();
    auto png = render();
    EXPECT_EQ(png->rgb(25, 25), WHITE);
    EXPECT_NEAR(*host_->needle_angle("fix_needle", 1), std::numbers::pi / 4, 1e-9);
}

TEST_F(RenderTest, ARateLimitedNeedleTurnsNoFasterThanItsDegreesPerUpdate) {
    host_->frame();
    EXPECT_NEAR(*host_->needle_angle("fix_slow", 1), 0, 1e-9);
    needle_value = 20;  // half a turn away
    host_->frame();
    EXPECT_NEAR(*host_->needle_angle("fix_slow", 1), std::numbers::pi / 4, 1e-9);
    host_->frame(3);
    EXPECT_NEAR(*host_->needle_angle("fix_slow", 1), std::numbers::pi, 1e-9);
    auto png = render(2);
    EXPECT_EQ(png->rgb(14, 20), WHITE);
}

TEST_F(RenderTest, AMovingImageShowsTheStripWindowOfItsValue) {
    struct Case {
        double value;
        std::uint32_t seen;
    };
    for (const Case& c : {Case{0, RED}, {1, GREEN}, {2, BLUE}, {7, BLUE}, {-1, RED}}) {
        strip_value = c.value;
        host_->frame();
        auto png = render();
        SCOPED_TRACE(c.value);
        for (auto [x, y] : {std::pair{55, 5}, {64, 14}, {60, 10}}) EXPECT_EQ(png->rgb(x, y), c.seen);
        // Nothing of the strip outside its window.
        EXPECT_EQ(png->rgb(60, 16), GREY);
        EXPECT_EQ(png->rgb(60, 3), GREY);
    }
}

TEST_F(RenderTest, ASpriteTurnsAboutItsCentreAndMovesByItsScaledValues) {
    struct Case {
        double x, angle;
        int red_x, red_y, grey_x, grey_y;
    };
    for (const Case& c : {Case{0, 0, 27, 20, 20, 27},     // where it stands
                          Case{0, 90, 20, 27, 27, 20},    // angle scale -1: a quarter turn clockwise
                          Case{0, 450, 20, 27, 27, 20},   // degrees, once round and a quarter
                          Case{10, 0, 33, 20, 22, 20},    // x scale -0.5: 5 pixels to the right
                          Case{10, 90, 20, 32, 20, 22}})  // ... along its turned axis
    {
        sprite_x = c.x;
        sprite_angle = c.angle;
        host_->frame();
        auto png = render(5);
        EXPECT_EQ(png->rgb(c.red_x, c.red_y), RED) << c.x << " " << c.angle;
        EXPECT_EQ(png->rgb(c.grey_x, c.grey_y), GREY) << c.x << " " << c.angle;
    }
}

TEST_F(RenderTest, AHiddenElementIsLeftOutAndItsShownChildIsDrawnWithoutItsTransparentColour) {
    host_->frame();
    auto png = render();
    EXPECT_EQ(png->rgb(80 + 30, 30), GREY);   // the hidden green square
    EXPECT_EQ(png->rgb(80 + 21, 10), WHITE);  // the frame, shown
    EXPECT_EQ(png->rgb(80 + 30, 10), GREY);   // its black middle not drawn
}

TEST_F(RenderTest, TheNightPictureReplacesTheDayOne) {
    host_->frame();
    EXPECT_EQ(render()->rgb(80 + 10, 10), RED);
    host_->set_token(NIGHT_TOKEN, 1);
    host_->frame();
    EXPECT_EQ(render()->rgb(80 + 10, 10), BLUE);
    host_->set_token(NIGHT_TOKEN, 0);
    host_->frame();
    EXPECT_EQ(render()->rgb(80 + 10, 10), RED);
}

TEST_F(RenderTest, AMissingBitmapIsAPlaceholderReportedOnce) {
    host_->frame();
    auto png = render(3);
    EXPECT_EQ(png->width(), 12);  // the gauge's default width, square
    EXPECT_EQ(png->height(), 12);
    EXPECT_EQ(png->rgb(0, 0), 0xFF00FFu);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("no bitmap 999"), std::string::npos) << warnings_[0];
    render(3);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(RenderTest, ABrokenBitmapIsAnErrorThatNamesItsFile) {
    std::ofstream(dir_ / "bitmaps" / "999.bmp", std::ios::binary) << "BM and then nothing of use";
    host_->frame();
    try {
        render(3);
        FAIL() << "a broken bitmap was drawn";
    } catch (const acpx::host::Error& e) {
        EXPECT_NE(std::string(e.what()).find("999.bmp: truncated BMP file"), std::string::npos) << e.what();
    }
}

TEST_F(RenderTest, AStringFillsItsBoxAndSitsWhereItsDrawTextFlagsPutIt) {
    struct Case {
        std::uint32_t format;
        int from, to;  // the columns of the window where its white may be
    };
    for (const Case& c : {Case{0x0, 0, 30}, {0x2, 30, 60}, {0x1, 10, 50}, {0x6, 30, 60}}) {
        text.text_format = c.format;
        host_->frame();
        auto png = render(4);
        SCOPED_TRACE(c.format);
        int white = 0, astray = 0, blue = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 60; ++x) {
                const std::uint32_t p = png->rgb(x, y);
                blue += p == BLUE;
                if (p == WHITE) (x >= c.from && x < c.to ? white : astray) += 1;
            }
        EXPECT_GT(white, 20);
        EXPECT_EQ(astray, 0);
        EXPECT_GT(blue, 60 * 36 / 2);
        // Below the box, the second string's black background is not drawn: the face is.
        EXPECT_EQ(png->rgb(30, 50), GREY);
    }
}

TEST_F(RenderTest, AGaugeThatHasNotRunAFrameIsDrawnAtValueZero) {
    needle_value = 20;
    auto png = render();
    EXPECT_EQ(png->rgb(26, 20), WHITE);
}

TEST_F(RenderTest, AnUnwritableFileIsAnError) {
    host_->frame();
    EXPECT_THROW(painter_->render(*host_, 1, (dir_ / "no such directory" / "w.png").string()), acpx::host::Error);
}

// Cairo and fontconfig keep their caches until the process ends; releasing them lets the
// leak checker of the sanitizer build see only what the renderer itself leaves behind.
class ReleaseFontCaches : public ::testing::Environment {
public:
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
const auto* const release_font_caches = ::testing::AddGlobalTestEnvironment(new ReleaseFontCaches);

}  // namespace
