// The bitmap generator on a small gauge of its own: which numbers it finds, the sizes it
// gives them, the BMP files it writes, and the faults its check finds in pictures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "module/elements.h"
#include "resources/bitmapgen/generator.h"

namespace acpx::bitmaps {
namespace {

// A dial: face 500 (as wide as the gauge), a needle 510 turning about (-5,3) from the
// pivot (40,40), a toggle lever 520 and its night picture 521, and a drum 530 of 0 to 10.
constexpr std::array<NONLINEARITY, 3> kTable = {{{{10, 40}, 0}, {{40, 10}, 50}, {{70, 40}, 100}}};
double FSAPI value(ELEMENT_NEEDLE*) { return 0; }
double FSAPI drum_value(ELEMENT_MOVING_IMAGE*) { return 0; }

constinit ElementTree tree{face(500, {0, 0}, 0x1,
                                needle({.bitmap = 510,
                                        .pivot = {40, 40},
                                        .centre = {-5, 3},
                                        .flags = 0x3,
                                        .update = value,
                                        .table = kTable.data(),
                                        .table_size = kTable.size()},
                                       icon(520, {5, 60}, 0x3, icon(521, {5, 60}, 0x40000007),
                                            moving_image(vertical_strip(530, {60, 60}, 0x3, 10, drum_value)))))};

struct BitmapGenerator : testing::Test {
    GAUGEHDR gauge{};
    GAUGEHDR* list[2] = {&gauge, nullptr};
    std::map<std::uint32_t, Uses> uses;
    std::vector<Art> art = {
        face(500, 80, [](Canvas& c, const Uses& u) { dial_face(c, needle_of(u, 510)); }),
        needle_art(510),
        lever(520, {12, 12}, Lever::centre),
        night(521, 520),
        drum(530, {10, 120}, 10),
    };
    std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) /
        (std::string("bitmaps_test.") + testing::UnitTest::GetInstance()->current_test_info()->name());

    BitmapGenerator() {
        gauge.name = "tarvek fixture_k1";
        gauge.elements = tree.element_list();
        gauge.size_x_mm = 80;
        uses = collect_uses(list);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    Plan planned() const { return plan(uses, art); }
    // Draws every planned picture into `dir`; `change` may replace one's size first.
    void write_all(std::uint32_t changed = 0, Size size = {}) {
        Plan p = planned();
        ASSERT_TRUE(p.errors.empty());
        for (auto& [number, picture] : p.pictures) {
            if (number == changed) picture.size = size;
            write_file((dir / (std::to_string(number) + ".bmp")).string(), draw(picture, uses.at(number)));
        }
    }
    std::vector<std::string> faults() const { return verify(dir.string(), uses, art); }
};

bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(BitmapGenerator, FindsEveryPictureTheElementsName) {
    std::vector<std::uint32_t> numbers;
    for (const auto& [n, list] : uses) numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{500, 510, 520, 521, 530}));
    EXPECT_EQ(uses.at(500).front().kind, UseKind::face);
    EXPECT_EQ(uses.at(510).front().kind, UseKind::needle);
    EXPECT_EQ(uses.at(530).front().kind, UseKind::strip);
    EXPECT_EQ(uses.at(530).front().index, 4u);
}

TEST_F(BitmapGenerator, ANumberWithoutDescriptionNamesGaugeElementAndNumber) {
    art.erase(art.begin() + 2);  // the lever
    const Plan p = planned();
    ASSERT_EQ(p.errors.size(), 2u) << "the lever, and the night picture that lights it";
    EXPECT_EQ(p.errors[0],
              "tarvek fixture_k1, element 2 (icon) refers to bitmap 520, which has no description in "
              "resources/art/");
    EXPECT_TRUE(mentions(p.errors, "bitmap 521 lights bitmap 520"));
}

TEST_F(BitmapGenerator, SizesComeFromTheGaugeTheNeedleAndTheDayPicture) {
    const Plan p = planned();
    ASSERT_TRUE(p.errors.empty());
    EXPECT_EQ(p.pictures.at(500).size, (Size{80, 80})) << "a face is its gauge's width";
    // The table's nearest point is 30 from the pivot: a needle of 27 starting 5 beyond it.
    EXPECT_EQ(p.pictures.at(510).size, (Size{22, 7}));
    EXPECT_EQ(p.pictures.at(521).size, p.pictures.at(520).size);
    EXPECT_EQ(p.pictures.at(521).look, Look::night);
}

TEST_F(BitmapGenerator, AFaceSharedByGaugesOfTwoWidthsIsAnError) {
    GAUGEHDR other = gauge;
    other.name = "tarvek wider_k1";
    other.size_x_mm = 90;
    GAUGEHDR* two[3] = {&gauge, &other, nullptr};
    uses = collect_uses(two);
    EXPECT_TRUE(mentions(planned().errors, "tarvek wider_k1, element 0 (static image): face bitmap 500 is shared"));
}

TEST_F(BitmapGenerator, WritesTwentyFourBitPicturesTransparentOutsideTheirShapes) {
    write_all();
    const Picture lever = read_bmp((dir / "520.bmp").string());
    ASSERT_EQ(lever.size, (Size{12, 12}));
    EXPECT_EQ(lever.at(0, 0), 0u) << "the corner outside the lever's nut is the transparent colour";
    EXPECT_NE(lever.at(6, 6), 0u);
    EXPECT_NE(read_bmp((dir / "521.bmp").string()).at(6, 6), lever.at(6, 6)) << "by night the lever is lit";
    // Rows are padded to four bytes: a 22-pixel row is 68 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir / "510.bmp"), 54u + 68u * 7u);
    // The face's black is not the transparent colour.
    const Picture face = read_bmp((dir / "500.bmp").string());
    for (std::uint32_t px : {face.at(40, 40), face.at(40, 70)}) EXPECT_NE(px, 0u);
}

TEST_F(BitmapGenerator, TheScaleMarksWhereTheNeedlePoints) {
    write_all();
    const Picture face = read_bmp((dir / "500.bmp").string());
    // The table puts 50 straight above the pivot (40,40), 30 away: its tick ends there.
    auto bright = [&](int x, int y) { return ((face.at(x, y) >> 8) & 0xFF) > 0xC0; };
    EXPECT_TRUE(bright(40, 12) || bright(40, 13));
    EXPECT_FALSE(bright(46, 13)) << "nothing bright beside the tick";
}

// A battery ammeter lists charge first: its table runs from 100 at the left down to 0 at
// the right, and its scale must still stand where the needle points.
TEST_F(BitmapGenerator, AScaleWhoseTableRunsDownMarksWhereTheNeedlePoints) {
    constexpr std::array<NONLINEARITY, 3> down = {{{{10, 40}, 100}, {{40, 10}, 50}, {{70, 40}, 0}}};
    ELEMENT_NEEDLE n{};
    n.header.position = {40, 40};
    n.nonlinearity = down.data();
    n.nonlinearity_count = down.size();
    Scale s;
    s.needle = &n;
    s.minor = 2;
    s.figures = false;
    {
        Canvas c({80, 80}, Look::day);
        dial_scale(c, s, 8);
        write_file((dir / "down.bmp").string(), c.bmp());
    }
    const Picture face = read_bmp((dir / "down.bmp").string());
    auto bright = [&](int x, int y) { return ((face.at(x, y) >> 8) & 0xFF) > 0xC0; };
    EXPECT_TRUE(bright(40, 12) || bright(40, 13)) << "50 straight above the pivot";
    // 75 halfway between 100 and 50: up and to the left, 30 from the pivot.
    EXPECT_TRUE(bright(20, 20) || bright(21, 21) || bright(19, 19));
}

TEST_F(BitmapGenerator, AllPicturesAsDrawnFitTheirElements) {
    write_all();
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(BitmapGenerator, TheCheckFindsPicturesThatDoNotFit) {
    struct Case {
        std::uint32_t number;
        Size size;
        const char* fault;
    };
    for (const Case& c : {Case{510, {22, 3}, "does not hold its rotation centre (-5,3)"},
                          Case{530, {10, 15}, "too short for 10 steps under a window 10 high"},
                          Case{521, {13, 12}, "by night is not the size of its day picture bitmap 520"},
                          Case{500, {70, 80}, "not as wide as its gauge (80)"}}) {
        SCOPED_TRACE(c.fault);
        write_all(c.number, c.size);
        EXPECT_TRUE(mentions(faults(), c.fault));
    }
}

TEST_F(BitmapGenerator, TheCheckFindsMissingAndStrayPictures) {
    write_all();
    std::filesystem::remove(dir / "530.bmp");
    std::filesystem::copy_file(dir / "520.bmp", dir / "999.bmp");
    const auto f = faults();
    EXPECT_TRUE(mentions(f, "element 4 (moving image) needs bitmap 530"));
    EXPECT_TRUE(mentions(f, "999.bmp: no element uses this picture"));
}

TEST_F(BitmapGenerator, ABrokenFileIsReportedNotRead) {
    write_all();
    write_file((dir / "520.bmp").string(), {'B', 'M', 1, 2, 3});
    EXPECT_TRUE(mentions(faults(), "520.bmp: not a BMP file"));
}

// Cairo's and fontconfig's caches go when the tests are done.
struct DrawingCaches : testing::Environment {
    void TearDown() override { release_drawing_caches(); }
};
const testing::Environment* const kDrawingCaches = testing::AddGlobalTestEnvironment(new DrawingCaches);

}  // namespace
}  // namespace acpx::bitmaps
