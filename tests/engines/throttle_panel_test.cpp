// The throttle quadrants and the throttle position display through the test bed: the
// lever and cock areas and the key events they send, the mixture following the cocks,
// day and night pictures, the start selector repeated on the left quadrant, and the
// display woken by a throttle movement or a click.
#include <limits>
#include <set>

#include "systems/engines/throttles.h"
#include "tests/testbed.h"

namespace acpx {
namespace {

using host::KeyEvent;

// Key events of engine 1 and engine 2.
constexpr KeyEvent kIncrease1{0x101AC, 0}, kDecrease1{0x101AE, 0}, kCut1{0x101AF, 0}, kRich1{0x101BF, 0},
    kLean1{0x101C3, 0};
constexpr KeyEvent kIncrease2{0x101B1, 0}, kCut2{0x101B4, 0}, kRich2{0x101C4, 0}, kLean2{0x101C8, 0};

// Left quadrant elements, pre-order with the face at 0.
constexpr std::size_t kSelectorEngine1Day = 1, kSelectorOffDay = 2, kSelectorEngine2Day = 3, kMasterUpDay = 4,
                      kMasterDownDay = 5, kSelectorOffNight = 7, kSelectorEngine2Night = 8, kMasterUpNight = 9;
// Each lever constant is the first of five consecutive elements, so the day lever covers 11 to 15
// and the night lever 18 to 22. The tests reach a part by adding 0 to 4.
constexpr std::size_t kLeftDayLever = 11, kLeftLpClosedDay = 16, kLeftLpOpenDay = 17, kLeftNightLever = 18,
                      kLeftLpClosedNight = 23, kLeftLpOpenNight = 24;
// Right quadrant.
constexpr std::size_t kRightDayLever = 3, kRightLpClosedDay = 8, kRightLpOpenDay = 9, kRightNightLever = 10,
                      kRightLpClosedNight = 15, kRightLpOpenNight = 16;

// Points inside the areas, left quadrant; the right one is mirrored.
struct Areas {
    // The throttle areas and the HP cock areas share lever_x and differ only in y, while cock_x
    // belongs to the LP cock.
    int lever_x, cock_x;
};
// The two quadrants mirror each other about x 50, so each pair of matching points adds up to 100:
// 75 and 25.
constexpr Areas kLeft{75, 25}, kRight{25, 75};
constexpr int kThrottleUpY = 100, kThrottleDownY = 200, kHpOpenY = 250, kHpCloseY = 290, kLpOpenY = 260, kLpCloseY = 20;

// Fixture with both quadrants placed. The mixtures start rich because an update with open cocks
// and a lean mixture sends a rich key event, which would turn up in the event lists the tests
// compare exactly.
class Quadrants : public testing::TestBed {
protected:
    Quadrants() {
        place("thr_hpbp_left_k1");
        place("thr_hpbp_right_k1");
        // Rich mixtures, throttles at idle.
        host().set_token(560, 1.0);
        host().set_token(570, 1.0);
    }
    void click(const char* gauge, int x, int y) { host().click(gauge, x, y); }
    bool shown(const char* gauge, std::size_t element) { return host().element_shown(gauge, element); }
    // An element without a value fails the test here and returns -1, which lies outside the
    // lever's range of 0 to 110, so the caller's comparison fails as well instead of reading an
    // empty optional.
    double lever_drawn(const char* gauge, std::size_t element) {
        const auto v = host().element_value(gauge, element);
        EXPECT_TRUE(v.has_value());
        return v ? v->v[1] : -1;
    }
    // Refers to the global state itself, so a test can open or close a cock directly, without the
    // click and the key event that goes with it.
    Eng& e = g_state.eng;
};

TEST_F(Quadrants, ThrottleAreasStepTheHostThrottleWhileTheHpCockIsOpen) {
    host().frame();
    click("thr_hpbp_left_k1", kLeft.lever_x, kThrottleUpY);
    click("thr_hpbp_left_k1", kLeft.lever_x, kThrottleDownY);
    click("thr_hpbp_right_k1", kRight.lever_x, kThrottleUpY);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{kIncrease1, kDecrease1, kIncrease2}));
    // A hold with a count of 3 is expected to yield four events, one more than the count. The
    // events checked before are already gone, because take_keys hands over only what came since
    // its last call.
    host().hold("thr_hpbp_left_k1", kLeft.lever_x, kThrottleUpY, 3);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>(4, kIncrease1)));
    EXPECT_TRUE(host().take_sounds().empty()) << "the quadrants make no sound";

    // No frame may run between this write and the check below: an update with the HP cock closed
    // and the mixture still rich would send kLean1 and the list would not be empty.
    e.hp_cock[kEngine1] = 0;
    click("thr_hpbp_left_k1", kLeft.lever_x, kThrottleUpY);
    click("thr_hpbp_left_k1", kLeft.lever_x, kThrottleDownY);
    EXPECT_EQ(host().take_keys(), (std::vector<KeyEvent>{})) << "no throttle with the HP cock closed";
}

TEST_F(Quadrants, LeverIsDrawnWhereTheHostHasTheThrottle) {
    // The lever position runs against the throttle, from 0 at full forward to 100 at idle: (1 -
    // 0.75) * 100 gives 25, and a throttle of 1.0 gives 0.
    host().set_token(558, 0.75);
    host().set_token(568, 1.0);
    host().frame();
    EXPECT_EQ(e.lever_position[kEngine1], 25u);
    EXPECT_EQ(e.lever_position[kEngine2], 0u);
    for (std::size_t part = 0; part < 5; ++part) {
        EXPECT_EQ(lever_drawn("thr_hpbp_left_k1", kLeftDayLever + part), 25);
        EXPECT_EQ(lever_drawn("thr_hpbp_left_k1", kLeftNightLever + part), 25);
        EXPECT_EQ(lever_drawn("thr_hpbp_right_k1", kRightDayLever + part), 0);
    }
    host().set_token(558, -0.4);  // reverse
    host().frame(2);
    EXPECT_EQ(e.lever_position[kEngine1], 100u);
    // Unclamped, 1.02 would give -2, which the unsigned lever field cannot hold, so the position
    // has to stop at 0.
    host().set_token(558, 1.02);
    host().frame();
    EXPECT_EQ(e.lever_position[kEngine1], 0u);
}

TEST_F(Quadrants, ThrottleThatIsNotANumberIsDrawnAtIdle) {
    // Starting from 0.5 puts the lever at 50 first, so the idle position expected after the NaN
    // shows that the lever really moved and did not just keep its last place.
    host().set_token(558, 0.5);
    host().set_token(568, 0.25);
    host().frame();
    host().set_token(558, std::numeric_limits<double>::quiet_NaN());
    host().frame();
    EXPECT_EQ(e.lever_position[kEngine1], kLeverIdle);
    for (std::size_t part = 0; part < 5; ++part)
        EXPECT_EQ(lever_drawn("thr_hpbp_left_k1", kLeftDayLever + part), kLeverIdle);
    EXPECT_EQ(e.lever_position[kEngine2], 75u) << "the other lever follows its own throttle";
    EXPECT_TRUE(host().take_keys().empty());
    // A pull from above idle would only send the cut and leave the cock open. The NaN counts as
    // idle, so this single pull closes the cock and sends nothing.
    click("thr_hpbp_left_k1", kLeft.lever_x, kHpCloseY);
    EXPECT_TRUE(host().take_keys().empty()) << "no throttle cut: it counts as at idle";
    EXPECT_EQ(e.hp_cock[kEngine1], 0);
}

TEST_F(Quadrants, ShutDownWithTheCocksThenRestore) {
    host().set_token(558, 0.5);
    host().frame();
    // The throttle at 0.5 is above the 2 percent limit for closing the HP cock, so this pull sends
    // the cut and leaves the cock open.
    click("thr_hpbp_left_k1", kLeft.lever_x, kHpCloseY);
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kCut1}) << "first pull: throttle to idle";
    EXPECT_EQ(e.hp_cock[kEngine1], 1);
    click("thr_hpbp_left_k1", kLeft.cock_x, kLpCloseY);
    EXPECT_EQ(e.lp_cock[kEngine1], 1) << "the LP cock stays open behind an open HP cock";

    // The test plays the host's part here: the cut was only a key event, and the throttle token
    // stays at 0.5 until it is set. The second pull needs the low value to close the cock.
    host().set_token(558, 0.0);
    click("thr_hpbp_left_k1", kLeft.lever_x, kHpCloseY);
    EXPECT_EQ(e.hp_cock[kEngine1], 0);
    host().frame();
    EXPECT_EQ(e.lever_position[kEngine1], 110u);
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kLean1});
    // With the HP cock closed, an update asks for lean while the mixture still reads rich. Setting
    // the token as the host would after kLean1 is what stops further requests.
    host().set_token(560, 0.0);  // the host leans the mixture
    host().frame();
    EXPECT_TRUE(host().take_keys().empty());

    // The same click was refused earlier. It works now because the HP cock is closed.
    click("thr_hpbp_left_k1", kLeft.cock_x, kLpCloseY);
    host().frame();
    EXPECT_EQ(e.lp_cock[kEngine1], 0);
    EXPECT_TRUE(shown("thr_hpbp_left_k1", kLeftLpClosedDay));
    EXPECT_FALSE(shown("thr_hpbp_left_k1", kLeftLpOpenDay));
    EXPECT_TRUE(host().take_keys().empty());

    // Back in: LP first, then HP; the lever leaves the gate to idle, then follows.
    click("thr_hpbp_left_k1", kLeft.cock_x, kLpOpenY);
    // Both cocks must be open before a lean mixture is made rich again, which is why kRich1 is
    // expected only after this click.
    click("thr_hpbp_left_k1", kLeft.lever_x, kHpOpenY);
    // The first update after reopening ignores this throttle and moves the lever from 110 to 100.
    // The next one follows it to (1 - 0.3) * 100 = 70.
    host().set_token(558, 0.3);
    host().frame();
    EXPECT_EQ(e.lever_position[kEngine1], 100u);
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kRich1});
    host().set_token(560, 1.0);
    host().frame();
    EXPECT_EQ(e.lever_position[kEngine1], 70u);
    EXPECT_TRUE(host().take_keys().empty());
    EXPECT_TRUE(shown("thr_hpbp_left_k1", kLeftLpOpenDay));
    EXPECT_EQ(e.hp_cock[kEngine2] + e.lp_cock[kEngine2], 2) << "engine 2 untouched";
}

TEST_F(Quadrants, RightLpCockClosesFromTheMirrorOfTheLeftArea) {
    // The closing area is (45,0,55,51), as the left one is (0,0,55,51) mirrored.
    e.hp_cock[kEngine2] = 0;
    // The area's four numbers are x, y, width and height, so it ends at 45 + 55 = 100 and x 102
    // misses it. The HP cock was closed first, so only the position of the click can keep the LP
    // cock open.
    click("thr_hpbp_right_k1", 102, kLpCloseY);
    EXPECT_EQ(e.lp_cock[kEngine2], 1) << "x 102 lies beyond the area";
    click("thr_hpbp_right_k1", 45, kLpCloseY);
    EXPECT_EQ(e.lp_cock[kEngine2], 0) << "x 45 is its left edge";
    click("thr_hpbp_right_k1", 50, kLpOpenY);
    EXPECT_EQ(e.lp_cock[kEngine2], 1) << "the opening area starts at x 50";
    e.hp_cock[kEngine1] = 0;
    // x 54 is the last column of the left area, 0 to 54, and the mirror image of x 45 on the
    // right.
    click("thr_hpbp_left_k1", 54, kLpCloseY);
    EXPECT_EQ(e.lp_cock[kEngine1], 0);
}

TEST_F(Quadrants, BurningEngineIsCutAndClosedWithOnePullAndDrawnFromTheOtherThrottle) {
    g_state.warn.engine_fire[kEngine2] = 1;
    host().set_token(558, 0.8);
    host().set_token(568, 0.5);
    host().frame();
    // Engine 2's own throttle of 0.5 would give 50. During its fire the lever takes engine 1's 0.8
    // instead, which gives 20.
    EXPECT_EQ(e.lever_position[kEngine2], 20u) << "drawn from engine 1's throttle";
    click("thr_hpbp_right_k1", kRight.lever_x, kHpCloseY);
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kCut2});
    EXPECT_EQ(e.hp_cock[kEngine2], 0);
    // The pull itself sends only the cut. The lean request comes from the next update, which finds
    // the HP cock closed and the mixture still rich.
    host().frame();
    EXPECT_EQ(host().take_keys(), std::vector<KeyEvent>{kLean2});
}

TEST_F(Quadrants, NightLightingSwapsEveryPicture) {
    g_state.eng.start_selector = 2;
    g_state.eng.start_master = 1;
    host().frame();
    EXPECT_TRUE(shown("thr_hpbp_left_k1", kSelectorEngine2Day));
    EXPECT_FALSE(shown("thr_hpbp_left_k1", kSelectorOffDay));
    EXPECT_TRUE(shown("thr_hpbp_left_k1", kMasterUpDay));
    EXPECT_FALSE(shown("thr_hpbp_left_k1", kMasterDownDay));
    EXPECT_TRUE(shown("thr_hpbp_left_k1", kLeftDayLever));
    EXPECT_TRUE(shown("thr_hpbp_right_k1", kRightLpOpenDay));

    g_state.panel.night_lighting = 1;
    host().frame();
    // The face, then only night pictures.
    const std::set<std::size_t> left{0,
                                     kSelectorEngine2Night,
                                     kMasterUpNight,
                                     kLeftNightLever,
                                     kLeftNightLever + 1,
                                     kLeftNightLever + 2,
                                     kLeftNightLever + 3,
                                     kLeftNightLever + 4,
                                     kLeftLpOpenNight};
    // Comparing the whole set also catches a day picture that stays visible under the night one,
    // which checks of single elements could miss.
    EXPECT_EQ(shown_elements("thr_hpbp_left_k1"), left);
    const std::set<std::size_t> right{0,
                                      kRightNightLever,
                                      kRightNightLever + 1,
                                      kRightNightLever + 2,
                                      kRightNightLever + 3,
                                      kRightNightLever + 4,
                                      kRightLpOpenNight};
    EXPECT_EQ(shown_elements("thr_hpbp_right_k1"), right);

    // Only engine 2's cocks are closed, so the left quadrant must keep its open LP cock picture.
    // The HP cock goes first because the LP cock does not close behind an open one.
    e.hp_cock[kEngine2] = 0;
    click("thr_hpbp_right_k1", kRight.cock_x, kLpCloseY);
    host().frame();
    EXPECT_TRUE(shown("thr_hpbp_right_k1", kRightLpClosedNight));
    EXPECT_FALSE(shown("thr_hpbp_right_k1", kRightLpOpenNight));
    EXPECT_FALSE(shown("thr_hpbp_right_k1", kRightLpClosedDay));
    EXPECT_FALSE(shown("thr_hpbp_left_k1", kLeftLpClosedNight));
    EXPECT_FALSE(shown("thr_hpbp_left_k1", kSelectorEngine1Day));
}

TEST_F(Quadrants, StartSelectorBeyondItsPositionsShowsOffAsOnTheStartPanel) {
    place("engstart_k1");
    // The selector's own positions are 0 to 2, so 3 is the first value beyond them and 255 the
    // largest the field can hold.
    for (std::uint8_t selector : {std::uint8_t{3}, std::uint8_t{255}}) {
        e.start_selector = selector;
        // The first pass ends with night lighting on, so the second has to switch back to day
        // before it checks the day pictures.
        g_state.panel.night_lighting = 0;
        host().frame();
        EXPECT_TRUE(shown("thr_hpbp_left_k1", kSelectorOffDay)) << int{selector};
        EXPECT_FALSE(shown("thr_hpbp_left_k1", kSelectorEngine1Day)) << int{selector};
        EXPECT_FALSE(shown("thr_hpbp_left_k1", kSelectorEngine2Day)) << int{selector};
        EXPECT_TRUE(shown("engstart_k1", 2)) << "the start panel's selector off, " << int{selector};
        g_state.panel.night_lighting = 1;
        host().frame();
        EXPECT_TRUE(shown("thr_hpbp_left_k1", kSelectorOffNight)) << int{selector};
        EXPECT_FALSE(shown("thr_hpbp_left_k1", kSelectorOffDay)) << int{selector};
    }
}

// ---- The throttle position display ----------------------------------------------------

class ThrottleDisplayGauge : public testing::TestBed {
protected:
    ThrottleDisplayGauge() { place("th_val_k1"); }
    // Elements 1 to 6 are the drums and 7 is the test pattern. The two flags agree only if all six
    // drums are shown or none is; a mixture fails the test and returns false.
    bool drums_shown() {
        bool all = true, any = false;
        for (std::size_t i = 1; i <= 6; ++i) {
            const bool s = host().element_shown("th_val_k1", i);
            all = all && s;
            any = any || s;
        }
        EXPECT_EQ(all, any) << "the six drums go together";
        return all;
    }
    // Reads the optional without a check, so it is meant for drums 1 to 6, which carry a value.
    double drum(std::size_t i) { return host().element_value("th_val_k1", i)->v[1]; }
};

TEST_F(ThrottleDisplayGauge, ThrottleMovementShowsBothPercentagesForTwoSeconds) {
    host().frame(5);
    EXPECT_FALSE(drums_shown());
    host().set_token(558, 1.0);
    host().set_token(568, 0.75);
    host().frame(3);
    EXPECT_TRUE(drums_shown());
    EXPECT_FALSE(host().element_shown("th_val_k1", 7));
    // Engine 1 units, tens, hundreds, then engine 2.
    EXPECT_EQ(drum(1), 0);
    // The drums run from units upwards, the reverse of the order in ThrottleDigits: 100 percent
    // reads 0, 0, 1 and 75 percent reads 5, 7, 0.
    EXPECT_EQ(drum(2), 0);
    EXPECT_EQ(drum(3), 1);
    EXPECT_EQ(drum(4), 5);
    EXPECT_EQ(drum(5), 7);
    EXPECT_EQ(drum(6), 0);
    host().frame(36);
    EXPECT_FALSE(drums_shown());
}

TEST_F(ThrottleDisplayGauge, ThrottleThatIsNotANumberReadsZero) {
    host().set_token(558, 0.5);
    host().set_token(568, 0.25);
    // Enough frames for a display woken by the two settings above to go dark again, so that the
    // drums seen later are due to the NaN.
    host().frame(40);
    host().set_token(558, std::numeric_limits<double>::quiet_NaN());
    host().frame(3);
    EXPECT_TRUE(drums_shown()) << "from 50 % to nothing is a change";
    EXPECT_EQ(drum(1), 0);
    EXPECT_EQ(drum(2), 0);
    EXPECT_EQ(drum(3), 0);
    EXPECT_EQ(drum(4), 5);
    EXPECT_EQ(drum(5), 2);
}

TEST_F(ThrottleDisplayGauge, ClickRunsTheTestPatternForTwoSeconds) {
    host().frame(2);
    host().click("th_val_k1", 60, 8);
    EXPECT_TRUE(host().take_sounds().empty());
    host().frame();
    EXPECT_TRUE(host().element_shown("th_val_k1", 7));
    host().frame(36);
    EXPECT_FALSE(host().element_shown("th_val_k1", 7));
    // Clicks alternate: the first ran the test pattern, so this one brings up the digits although
    // no throttle has moved.
    host().click("th_val_k1", 60, 8);
    host().frame(2);
    EXPECT_TRUE(drums_shown());
}

}  // namespace
}  // namespace acpx
