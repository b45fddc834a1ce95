/*
 * Tests the room activity, from litter and dusting to the toy shelf, the pencils and the wheel of
 * shapes. The fixture opens the activity, and play_up_to brings a test to the named move, after
 * which it touches things early, late or in mid-flight. Positions, opacities and sounds then tell
 * whether a touch was accepted. The waits matter, because several steps refuse touches until an
 * animation is over.
 */
#include "screens/interstitial.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

class Room : public GameTest {
protected:
    Room() { player.open(Activity::room); }

    void play_up_to(const std::string& move) { sudsholm::play_up_to(player, room_solution(), move); }
    void shelve(int toy) {
        player.drag(player.spot_on(formatted("toy_%d.png", toy)), player.spot_on(formatted("shadow_toy_%d.png", toy)));
        // Gives the toy time to settle before the test goes on.
        player.wait(600ms);
    }
};

TEST_F(Room, PlaysToTheEnd) {
    for_each_banner(Activity::room, room_solution(), [this] {
        EXPECT_TRUE(player.is_in<Loading_AD>());
        EXPECT_EQ(Check_level, Activity::room);
    });
}

TEST_F(Room, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::room, room_solution());
}

TEST_F(Room, LitterLetGoShortOfTheBinFliesHome) {
    player.wait(1500ms);
    const Point home = sprite("dust_bin_dust_iteam_2.png").position;

    player.drag(home, {600, 400});
    player.wait(200ms);

    EXPECT_EQ(sprite("dust_bin_dust_iteam_2.png").position, home);
    EXPECT_THAT(sounds(), ElementsAre("tools_move_sound.mp3", "tools_picked.mp3", "item_back_to_place_2.mp3"));
}

TEST_F(Room, LitterPilesUpInTheOrderOfDroppingAndWaitsForEachLanding) {
    const auto throw_in = [this](const char* piece) {
        player.press(player.spot_on(piece));
        player.move({160, 180});
        player.release();
    };
    // Thrown as the scene opens, too early to be taken. The second throw of the same piece comes
    // while piece 8 is still on its way and is refused too, so piece 5 ends where it began.
    throw_in("dust_bin_dust_iteam_5.png");
    player.wait(1500ms);
    throw_in("dust_bin_dust_iteam_8.png");
    throw_in("dust_bin_dust_iteam_5.png");
    player.wait(500ms);
    throw_in("dust_bin_dust_iteam_1.png");
    player.wait(500ms);

    EXPECT_EQ(sprite("dust_bin_dust_iteam_8.png").position, Point(166, 70));
    // Second to land, so it gets the second place in the heap although its number is the lowest.
    EXPECT_EQ(sprite("dust_bin_dust_iteam_1.png").position, Point(145, 74));
    EXPECT_EQ(sprite("dust_bin_dust_iteam_5.png").position, Point(660.73, 36));
}

TEST_F(Room, TheNextButtonTakesNoTouchBeforeItHasGrown) {
    player.tap({330, 627});
    EXPECT_FALSE(player.is_in<Loading_AD>());
}

TEST_F(Room, TheDogLaughsAtAPauseAndThenTheNextToyIsPointedOut) {
    play_up_to("shelf");
    shelve(1);
    player.wait(4s);
    EXPECT_TRUE(player.sees("laffing_dog_enimasion.json"));
    EXPECT_THAT(sounding(), Contains("dog_smile.mp3"));
    // Tried while the dog laughs, when no toy can be taken. The full opacity below shows that toy
    // 2 has not been shelved.
    shelve(2);
    EXPECT_EQ(sprite("toy_2.png").opacity, 255);

    player.wait(3s);
    EXPECT_TRUE(player.sees("happy_dog_animation.json"));
    EXPECT_THAT(sounding(), Not(Contains("dog_smile.mp3")));
    EXPECT_EQ(sprite("indication_particle.plist").position, sprite("toy_2.png").position);
}

TEST_F(Room, AToyShelvedDuringTheLaughLeavesTheDogLaughingAndIsNotPointedOut) {
    play_up_to("shelf");
    shelve(1);
    // Held before the laugh begins, so unlike a toy touched during it, this one can still be put
    // on the shelf.
    player.press(player.spot_on("toy_2.png"));
    player.wait(3600ms);
    player.move(player.spot_on("shadow_toy_2.png"));
    player.release();

    player.wait(3s);
    EXPECT_TRUE(player.sees("laffing_dog_enimasion.json"));
    player.wait(2s);
    EXPECT_FALSE(player.has("indication_particle.plist"));
}

TEST_F(Room, AReminderThatFiresWhileTheLastToyIsHeldEndsWithTheShelf) {
    play_up_to("shelf");
    shelve(1);
    shelve(2);
    // The last toy is in the hand when the reminder fires, so after the release there is nothing
    // left to point at.
    player.press(player.spot_on("toy_3.png"));
    player.wait(3600ms);
    ASSERT_TRUE(player.sees("laffing_dog_enimasion.json"));
    player.move(player.spot_on("shadow_toy_3.png"));
    player.release();

    player.wait(30s);
    EXPECT_FALSE(player.has("indication_particle.plist"));
    EXPECT_FALSE(player.sees("happy_dog_animation.json"));
}

TEST_F(Room, DustingInShortStrokesStillClearsEveryLayer) {
    play_up_to("dusting");
    // Each pass is a new press with one stroke. The loop ends only when the dust is hidden, and
    // progress must therefore add up across touches.
    while (sprite("notice_board_dust_bg.png").visible) {
        player.press({100, 188});
        player.move({510, 480});
        player.release();
        player.wait(100ms);
    }
    for (int layer = 1; layer <= 3; ++layer)
        EXPECT_EQ(sprite(formatted("popup_notice_board_dust_%d.png", layer)).opacity, 0);
}

TEST_F(Room, APencilCaughtOnItsWayHomeKeepsItsRow) {
    play_up_to("pencils");
    const auto let_go_and_catch = [this] {
        player.glide({500, 650});
        player.release();
        player.press(player.spot_on("thumb_pencil_2.png"));
    };
    player.press({94, 279});
    let_go_and_catch();
    player.release();
    player.wait(200ms);
    // Caught in the air and let go again, the pencil must return to its row at y = 279 and not to
    // the point where it was caught.
    EXPECT_EQ(sprite("thumb_pencil_2.png").position, Point(94, 279));

    player.press({94, 279});
    let_go_and_catch();
    player.glide({504, 202});
    player.release();
    player.wait(2500ms);
    EXPECT_EQ(sprite("thumb_pencil_1.png").position, Point(94, 459));
    // With pencil 2 used up, those after it each move one row of 180 points: pencil 3 from 99 to
    // 279, and pencil 4 into the row at 99. Pencil 1 stays at 459.
    EXPECT_EQ(sprite("thumb_pencil_3.png").position, Point(94, 279));
    EXPECT_EQ(sprite("thumb_pencil_4.png").position, Point(94, 99));
}

TEST_F(Room, EachPencilThatMovesUpRattles) {
    play_up_to("pencils");
    sounds().clear();
    player.drag({94, 459}, {649, 202});
    player.wait(2s);
    // Using the pencil in the row at 459 makes the three behind it move up, with one rattle each.
    EXPECT_EQ(std::ranges::count(sounds(), "panel_sound.mp3"), 3);
}

TEST_F(Room, TheWheelShowsTheShapeThatCanBeTaken) {
    play_up_to("shapes");
    const auto nodes = player.all();
    const auto thumb = std::ranges::find_if(
        nodes, [this](const Node* node) { return node->name().starts_with("shape_panel_item") && player.sees(*node); });
    // Must hold before thumb is dereferenced, as the end of the list points to no node.
    ASSERT_NE(thumb, nodes.end());
    EXPECT_LT(distance(player.spot_on(**thumb), {125.3, 322.8}), 1);

    player.press({125, 323});
    // The shape in use is a second node with the same name as the thumb, so it is found at index
    // 1.
    EXPECT_TRUE(sprite((*thumb)->name(), 1).visible);
}

}  // namespace
}  // namespace sudsholm
