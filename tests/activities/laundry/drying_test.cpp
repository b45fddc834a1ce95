/*
 * Plays the scene in which washed clothes hang on a line, birds soil them, and the player shoots,
 * sorts and hangs them again. A test starts by replaying the known solution up to a named move
 * with start_at, then leaves the solution and acts by itself. The helpers turn pictures on the
 * screen into cloth numbers and places. The player's clock moves only as the tests wait or step,
 * so the order of waits and touches decides what is checked.
 */
#include <algorithm>
#include <set>

#include "activities/laundry/drying/cloth_dry_view.h"
#include "solutions/laundry.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

constexpr Point stick_centre{100, 107};
constexpr Point fire_button{929, 91};
constexpr Point green_tub{286, 102};
constexpr Point yellow_tub{734, 102};

class LaundryDrying : public GameTest {
protected:
    // Starts the game anew, so a test may call this in a loop. The seed decides which cloth the
    // first bird picks, and the same seed brings the same bird again.
    void start_at(const std::string& move, std::uint32_t seed = 1) {
        player.launch({.seed = seed});
        player.open(Cloth_Dry_View::createScene());
        play_up_to(player, drying_solution(Birds::one_left_alone), move);
    }
    void wait_for(const char* picture) {
        player.wait_until([&] { return player.sees(picture); }, 120s);
    }
    // Lets time pass until the condition holds, and returns whether it did.
    bool within(Seconds time, const Player::Condition& condition) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no time.
        for (int steps = steps_in(time); steps > 0 && !condition(); --steps) player.step();
        return condition();
    }
    void lock_on_bird() {
        wait_for("bird_progress_bar_up.png");
        while (!aim_at_bird(player)) player.step();
    }
    void sort_clothes() {
        const Solution solution = drying_solution(Birds::one_left_alone);
        // Plays the one move named "sort" out of the solution; the result of the search is
        // dereferenced unchecked, so the solution must contain that name.
        play(player, *std::ranges::find(solution, "sort", &Move::name));
    }

    // Pegs are numbered from 1 but sprites from 0: pin(3) is the sprite with index 2.
    Point pin(int number) const { return sprite("cloth_pin.png", number - 1).position; }
    // The numbers of the clothes that show this picture.
    std::vector<int> showing(const char* pattern) const {
        std::vector<int> numbers;
        for (int number = 1; number <= 5; ++number) {
            if (player.sees(formatted(pattern, number))) numbers.push_back(number);
        }
        return numbers;
    }
    // The at(0) throws when no soiled cloth is showing, so a wrong starting point fails the test
    // instead of reading past the end.
    int soiled_cloth() const { return showing("cloth_dirty_us_%d.png").at(0); }
    int cloth_under_first_bird() const {
        // The line is cut into strips 200 points wide, one for each cloth: a bar at x = 450 gives
        // 450 / 200 = 2, plus 1, so cloth 3.
        return static_cast<int>(sprite("bird_progress_bar_up.png").position.x) / 200 + 1;
    }
    Point in_yellow_tub(int number) const { return sprite(formatted("tub_cloth_%d.png", number), 1).position; }
    bool sees_hand_at(Point place) const {
        // More than one node can carry this picture, so all are searched and hidden ones are
        // passed over. The place must match exactly.
        return std::ranges::any_of(player.all("hand.png"),
                                   [&](const Node* hand) { return hand->visible && hand->position == place; });
    }
};

TEST_F(LaundryDrying, AClothHangsOnlyOnItsOwnPegs) {
    start_at("hang");
    sounds().clear();
    player.drag({242, 90}, pin(3));
    player.wait(300ms);

    EXPECT_EQ(sprite("cloth_thumb_1.png").position, Point(242, 90));
    EXPECT_THAT(sounds(), ElementsAre("pick_up_general_item.mp3", "return_tool.mp3"));
}

TEST_F(LaundryDrying, ABirdSoilsTheClothBelowItUnlessItIsShotInTime) {
    std::set<int> clothes_tried;
    // Goes through seeds until the first bird has come to each of the five clothes; a seed that
    // repeats a cloth is skipped.
    for (std::uint32_t seed = 1; clothes_tried.size() < 5; ++seed) {
        start_at("aim", seed);
        const int cloth = cloth_under_first_bird();
        if (!clothes_tried.insert(cloth).second) continue;
        player.wait(12s);
        EXPECT_THAT(showing("cloth_dirty_us_%d.png"), ElementsAre(cloth));

        // In the last moment, so that its bar is empty before the water arrives.
        start_at("aim", seed);
        lock_on_bird();
        player.wait_until([this] { return player.bar("bird_progress_bar_up.png") < 2; });
        player.tap(fire_button);
        player.wait(5s);
        EXPECT_FALSE(sees_soiled_cloth(player)) << "cloth " << cloth;
    }
}

// The tap on the stick at the end makes its sound, which shows that the controls still work and
// that the silent fire button is due to the lost lock.
TEST_F(LaundryDrying, ALockEndsWhenItsBirdLeaves) {
    start_at("shoot");
    wait_for("cloth_durty.png");
    sounds().clear();
    player.tap(fire_button);
    EXPECT_THAT(sounds(), IsEmpty());
    player.tap(stick_centre);
    EXPECT_THAT(sounds(), ElementsAre("button_touch.mp3"));
}

TEST_F(LaundryDrying, TheKnobTakesNoTouchBeforeItIsShown) {
    start_at("hang-again");
    const int cloth = showing("tub_cloth_%d.png").at(0);
    player.drag(in_yellow_tub(cloth), pin(cloth));
    // Stops at the first step in which the knob's picture covers the centre of the stick, which is
    // the earliest moment a tap there could hit it.
    player.wait_until([this] { return sprite("round.png").holds(stick_centre); });
    sounds().clear();
    player.tap(stick_centre);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(LaundryDrying, TheCrosshairComesBackFromTheVeryEdge) {
    start_at("aim");
    player.press(stick_centre);
    // Each move event pushes the crosshair on, even when the finger stays 9 points right of the
    // centre. The 59 moves end at x = 1020, and the move back to the centre must bring it to 970,
    // 50 points inward.
    for (int moves = 0; moves < 59; ++moves) player.move(stick_centre + Point{9, 0});
    ASSERT_EQ(sprite("bird_pointer.png").position.x, 1020);
    player.move(stick_centre);
    EXPECT_EQ(sprite("bird_pointer.png").position.x, 970);
}

TEST_F(LaundryDrying, TheAimHintNeedsABirdAndEndsWithTheRound) {
    start_at("aim");
    wait_for("cloth_durty.png");
    player.tap(stick_centre);
    player.wait(500ms);
    EXPECT_FALSE(player.sees("hand.png"));

    // The next bird is still on its way.
    player.wait(2s);
    player.tap(stick_centre);
    // The second bird's bar has index 1, and the hand is expected 110 points below it.
    const Point perch = sprite("bird_progress_bar_up.png", 1).position - Point{0, 110};
    player.wait(1300ms);
    EXPECT_TRUE(sees_hand_at(perch));

    player.wait_until([this] { return !player.sees("round.png"); }, 120s);
    EXPECT_FALSE(within(1900ms, [this] { return player.sees("hand.png"); }));
}

TEST_F(LaundryDrying, TheClockTicksTwiceInThreeSeconds) {
    start_at("aim");
    // Starting at the moment 58 appears lines the wait up with a tick. Twenty ticks in 30 seconds
    // are 1.5 seconds each, so 58 - 20 = 38.
    player.wait_until([this] { return player.label() == "58"; });
    player.wait(30s);
    EXPECT_EQ(player.label(), "38");
}

TEST_F(LaundryDrying, NoBirdStaysAfterTheRound) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        start_at("sort", seed);
        player.wait(3s);
        EXPECT_FALSE(player.sees("bird_spin.json")) << "seed " << seed;
    }
}

TEST_F(LaundryDrying, BirdsThatFindNoFreeClothAreNeverMade) {
    start_at("last-round");
    player.wait(8s);
    for (const char* part : {"bird_spin.json", "bird_progress_bar_down.png", "cloth_durty.png"}) {
        // Counts hidden nodes too, so a second bird that was made but not shown would fail here.
        EXPECT_EQ(player.all(part).size(), 1U) << part;
    }
}

TEST_F(LaundryDrying, TheTakeDownHintTakesAClothThatIsThereToItsOwnTub) {
    start_at("take-down");
    const int cloth = showing("cloth_us_%d.png").at(0);
    const Point start = sprite(formatted("cloth_us_%d.png", cloth)).position + Point{-19, 12};
    // The two waits run one after the other, so the hand has to be at the cloth first and over the
    // tub after that.
    EXPECT_TRUE(within(3s, [&] { return sees_hand_at(start); }));
    EXPECT_TRUE(within(3s, [&] { return sees_hand_at({240, 138}); }));
}

TEST_F(LaundryDrying, AClothInTheWrongTubGoesBackToTheLine) {
    start_at("sort");
    const Node& cloth = sprite(formatted("cloth_dirty_us_%d.png", soiled_cloth()));
    // A copy, while cloth refers to the node itself; the last line therefore compares where the
    // node is by then with where it hung.
    const Point home = cloth.position;
    player.press(home);
    player.move(green_tub);
    player.release();
    player.wait(300ms);

    EXPECT_EQ(cloth.position, home);
}

TEST_F(LaundryDrying, OneTouchTakesDownOneCloth) {
    start_at("sort");
    const Point second = sprite("cloth_us_2.png").position;
    // The finger slides from the first cloth across to the second. The press that follows must
    // still find the second one on the line.
    player.drag(player.spot_on("cloth_us_1.png"), second);
    sounds().clear();
    player.press(second);
    EXPECT_THAT(sounds(), ElementsAre("pick_up_general_item.mp3"));
}

TEST_F(LaundryDrying, SoiledClothesStillLookSoiledInTheYellowTub) {
    start_at("sort");
    const auto soiled = showing("cloth_dirty_us_%d.png");
    sort_clothes();
    player.wait(600ms);
    EXPECT_EQ(showing("tub_cloth_dirt_%d.png"), soiled);
    const int cloth = soiled.at(0);
    player.drag(in_yellow_tub(cloth), pin(cloth));
    player.wait(600ms);
    EXPECT_TRUE(player.sees(formatted("cloth_us_%d.png", cloth)));
}

TEST_F(LaundryDrying, TheHintToHangAgainGoesToTheClothsOwnPegs) {
    start_at("sort");
    // Asked before sorting, while the soiled cloth still hangs and can be found by its picture.
    const Point below_pegs = pin(soiled_cloth()) + Point{-42, -47};
    sort_clothes();
    EXPECT_TRUE(within(5s, [&] { return sees_hand_at(below_pegs); }));
}

TEST_F(LaundryDrying, NothingIsHungAgainUntilTheLineIsEmpty) {
    start_at("sort");
    const int cloth = soiled_cloth();
    // Only one cloth leaves the line here; the others still hang when it is dragged back to its
    // pegs, so the gun of the next round must not appear.
    player.drag(player.spot_on(formatted("cloth_dirty_us_%d.png", cloth)), yellow_tub);
    player.wait(600ms);
    player.drag(in_yellow_tub(cloth), pin(cloth));
    player.wait(3s);
    EXPECT_FALSE(player.sees("gun.png"));
}

TEST_F(LaundryDrying, AClothHungAgainAtOnceLeavesNoHintBehind) {
    start_at("sort");
    const int cloth = soiled_cloth();
    sort_clothes();
    player.drag(in_yellow_tub(cloth), pin(cloth));
    player.wait(3s);
    ASSERT_TRUE(player.sees("gun.png"));
    EXPECT_FALSE(within(5s, [this] { return sees_hand_at({610, 123}); }));
}

TEST_F(LaundryDrying, TheClockEndsOnlyARoundThatIsRunning) {
    start_at("aim");
    wait_for("green_tub_up.png");
    const auto soiled = showing("cloth_dirty_us_%d.png");
    // With two soiled clothes, hanging one again leaves another in the tub. The next round cannot
    // begin, and a clock still running would show itself by bringing the tub up again.
    ASSERT_GE(soiled.size(), 2U);
    sort_clothes();
    player.wait(1s);
    player.drag(in_yellow_tub(soiled[0]), pin(soiled[0]));
    player.wait(2s);
    EXPECT_FALSE(within(60s, [this] { return player.sees("green_tub_up.png"); }));
}

}  // namespace
}  // namespace sudsholm
