// Element trees as gauges declare them: chains and siblings numbered in pre-order, names
// that must sit where they say, and the view kit's pictures of switches and lamps.
#include "module/elements.h"

#include <gtest/gtest.h>

#include <array>

#include "module/side.h"
#include "module/view.h"

namespace acpx {
namespace {

enum Part : std::size_t { kLeverUp = 1, kLeverDown, kLamp, kLampNight, kNeedle };

// A face holding a chain of three (each the child of the one before) and a lamp beside
// it, whose night picture is its child, and a needle.
constinit ElementTree tree{
    face(10, {0, 0}, img::face,
         chain(icon(kLeverUp, 11, {1, 1}, img::day), icon(kLeverDown, 12, {1, 9}, hidden(img::day)),
               icon(kLamp, 13, {9, 1}, hidden(img::day))),
         icon(kLampNight, 14, {9, 1}, hidden(img::night)),
         needle(kNeedle, NeedleSpec{.bitmap = 15, .pivot = {5, 5}, .centre = {2, 2}, .flags = img::day}))};

TEST(ElementTrees, ChainsNestAndSiblingsShareTheirParentInPreOrder) {
    EXPECT_EQ(tree.size, 6u);
    EXPECT_EQ(tree[kLeverUp].resource_id, 11u);
    EXPECT_EQ(tree[kLeverDown].parent, &tree[kLeverUp]);
    EXPECT_EQ(tree[kLamp].parent, &tree[kLeverDown]);
    EXPECT_EQ(tree[kLampNight].parent, &tree[tree.at(0)]);
    EXPECT_EQ(tree[kNeedle].parent, &tree[tree.at(0)]);
    EXPECT_EQ(tree.as<ELEMENT_NEEDLE>(kNeedle).header.offset.x, 2);
    EXPECT_EQ(tree.element_list()[0], &tree[tree.at(0)]);
    EXPECT_EQ(tree.element_list()[1], nullptr);
}

TEST(ElementTrees, ASwitchShowsThePictureOfItsPositionAndNoneBeyondItsTable) {
    constexpr std::array<Part, 2> lever = {kLeverDown, kLeverUp};  // position 0 down, 1 up
    show_switch(tree, 0, lever);
    EXPECT_TRUE(tree.shown(kLeverDown));
    EXPECT_FALSE(tree.shown(kLeverUp));
    show_switch(tree, 1, lever);
    EXPECT_TRUE(tree.shown(kLeverUp));
    EXPECT_FALSE(tree.shown(kLeverDown));
    show_switch(tree, 2, lever);
    EXPECT_FALSE(tree.shown(kLeverUp));
    EXPECT_FALSE(tree.shown(kLeverDown));
}

TEST(ElementTrees, ALampShowsItsPictureForTheLightingOnlyWhileLit) {
    constexpr DayNight<Part> lamp{kLamp, kLampNight};
    struct Case {
        bool lit, night, day_shown, night_shown;
    };
    for (const Case c : {Case{false, false, false, false}, Case{false, true, false, false},
                         Case{true, false, true, false}, Case{true, true, false, true}}) {
        show_lamp(tree, c.lit, c.night, lamp);
        EXPECT_EQ(tree.shown(kLamp), c.day_shown) << c.lit << c.night;
        EXPECT_EQ(tree.shown(kLampNight), c.night_shown) << c.lit << c.night;
    }
}

TEST(ElementTrees, FlagsKeepTheirDrawingOptionsWhenShownOrHidden) {
    tree.show(kLampNight);
    EXPECT_EQ(tree[kLampNight].image_flags, img::night);
    tree.hide(kLampNight);
    EXPECT_EQ(tree[kLampNight].image_flags, hidden(img::night));
}

#if !defined(NDEBUG) || defined(ACPX_CHECKS)
TEST(ElementTreesDeathTest, AnIndexBeyondTheTreeStopsACheckedBuild) {
    EXPECT_DEATH(tree.show(tree.at(6)), "element index beyond its tree");
}
#endif

TEST(Pairs, EachSideHasItsOwnValue) {
    Pair<int> p = pair(1, 2);
    p[Side::right] += 10;
    EXPECT_EQ(p[kEngine1], 1);
    EXPECT_EQ(p[kEngine2], 12);
    EXPECT_EQ(other(Side::left), Side::right);
    EXPECT_EQ(engine_number(kEngine2), 2);
}

}  // namespace
}  // namespace acpx
