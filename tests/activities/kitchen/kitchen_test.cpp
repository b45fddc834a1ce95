/*
 * Drives the kitchen activity with simulated touches and checks hints, sounds, opacity and
 * positions. Tests replay kitchen_solution() to a named move and then drop, catch or overuse
 * things. The sounds heard on the way are cleared, so a test that starts from play_up_to sees only
 * its own. The fixture also turns pictures into questions: what the hand's fingertip is on, how
 * many arrows show, which fruit lies in which slot.
 */
#include <algorithm>
#include <map>

#include "screens/interstitial.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

constexpr Point green_bin{80, 195};
constexpr Point blue_bin{745, 195};
// The kitchen's tools are taken from this one spot, each in its turn.
constexpr Point tool_slot{85, 160};
constexpr Point clear_wall{760, 600};
// From top to bottom, as y grows upwards.
constexpr auto panel_slots = std::to_array<Point>({{191, 495}, {191, 338}, {191, 199}, {191, 79}});

class Kitchen : public GameTest {
protected:
    Kitchen() { player.open(Activity::kitchen); }

    void play_up_to(const std::string& move) {
        sudsholm::play_up_to(player, kitchen_solution(), move);
        sounds().clear();
    }
    // Plays up to the end of a move, and not a step further.
    void play_through(const std::string& name) {
        // Plays from the start on each call, so it belongs on a freshly opened kitchen. A name
        // that is not in the solution plays the whole of it.
        for (const Move& move : kitchen_solution()) {
            play(player, move);
            if (move.name == name) return;
        }
    }
    // A drag that touches nothing on its way.
    void flick(Point from, Point to) {
        player.press(from);
        player.move(to);
        player.release();
    }
    void flick(const std::string& picture, Point to) { flick(player.spot_on(picture), to); }
    // Stains are told apart by index, as their drops share one picture.
    void spray(int stain) { flick(tool_slot, sprite("whater_bottle_drop.png", stain).position); }

    // Two hands share a picture: index 1 gives the general hint and index 0 the one for the blue
    // bin.
    const Node& hand() const { return sprite("kitchen_hand.png", 1); }
    const Node& blue_hand() const { return sprite("kitchen_hand.png", 0); }
    // The tip sits near the picture's upper left corner, a tenth of the way across and 95 percent
    // of the way up.
    Point fingertip() const { return hand().to_parent()({0.1 * hand().size().width, 0.95 * hand().size().height}); }
    void expect_hand_on(const std::string& picture) {
        const auto points_at_it = [&] { return player.sees(hand()) && sprite(picture).holds(fingertip()); };
        EXPECT_NO_THROW(player.wait_until(points_at_it, 1s)) << picture;
    }
    // Hidden arrows stay among the nodes, so it counts the visible ones and not all that exist.
    auto arrows_shown() const { return std::ranges::count(player.all("us_popup.png"), true, &Node::visible); }
    void expect_in_panel(const std::vector<int>& fruits) const {
        // Lists fruit by slot from the top; slots beyond the end of a shorter list are not
        // checked.
        for (std::size_t slot = 0; slot < fruits.size(); ++slot) {
            EXPECT_EQ(sprite(formatted("clin_fruit_%d.png", fruits[slot])).position, panel_slots.at(slot));
        }
    }
};

TEST_F(Kitchen, PlaysToTheEnd) {
    for_each_banner(Activity::kitchen, kitchen_solution(), [this] {
        EXPECT_TRUE(player.is_in<Loading_AD>());
        EXPECT_EQ(Check_level, Activity::kitchen);
    });
}

TEST_F(Kitchen, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::kitchen, kitchen_solution());
}

TEST_F(Kitchen, TheHandPointsAtWhatEachMoveBeginsWith) {
    const std::map<std::string, const char*> targets{{"dog", "sleeping_dog_animation.json"},
                                                     {"green-rubbish", "green_dust_item_4.png"},
                                                     {"mop", "kitchen_mop_thumb.png"},
                                                     {"towel", "kitchen_towel_thumb.png"},
                                                     {"spray", "whater_bottle_thumb.png"},
                                                     {"brush", "whater_dust_brush_thumb.png"},
                                                     {"fridge", "small_fridge.png"},
                                                     {"open-upper-door", "fridge_dore_up_close.png"},
                                                     {"open-lower-door", "fridge_dore_down_close.png"},
                                                     {"dirty-fruit", "durty_fruit_1.png"},
                                                     {"ice", "drayer_thumb.png"},
                                                     {"clean-fruit", "clin_fruit_1.png"},
                                                     {"close-upper-door", "fridge_dore_up_open.png"},
                                                     {"close-lower-door", "fridge_dore_down_open.png"},
                                                     {"close-fridge", "fridge_dore_up_close.png"},
                                                     {"basin", "wash_basin.png"},
                                                     {"liquid", "wash_bottle_thumb.png"},
                                                     {"foam", "wash_brush_thumb.png"},
                                                     {"tap", "tap.png"}};
    for (const Move& move : kitchen_solution()) {
        SCOPED_TRACE(move.name);
        play(player, move, [&] {
            // A move without an entry in the table is played without looking for the hand.
            if (targets.contains(move.name)) expect_hand_on(targets.at(move.name));
        });
    }
}

TEST_F(Kitchen, TheLevelButtonIsHeardAndLeavesTheGameRunningButTheBackKeyPausesIt) {
    player.tap(player.spot_on("level_butoon.png"));
    EXPECT_EQ(open_check, 1);
    EXPECT_THAT(sounding(), ElementsAre("button_touch.mp3"));
    EXPECT_FALSE(game_loop().is_paused());

    // Closes the popup first, so that the 1 read after the key press comes from a second opening.
    player.tap(player.spot_on("Exit_PopUp_NO.png"));
    player.press_key();
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(game_loop().is_paused());
}

TEST_F(Kitchen, RubbishFliesHomeFromTheWrongBin) {
    play_up_to("green-rubbish");
    // Each piece is paired with the bin of the other colour.
    for (const auto& [piece, wrong_bin] :
         {std::pair{"green_dust_item_3.png", blue_bin}, std::pair{"blue_dust_item_2.png", green_bin}}) {
        const Point home = sprite(piece).position;
        sounds().clear();
        flick(piece, wrong_bin);
        // The flight home must be over in 300 ms, and it makes one return sound after the drop.
        player.wait(300ms);
        EXPECT_EQ(sprite(piece).position, home);
        EXPECT_THAT(sounds(), ElementsAre("Button_Drop_Sound.mp3", "return_tool.mp3"));
    }
}

TEST_F(Kitchen, AfterTheFirstScrapTheBlueBinIsPointedOutAndAPauseSetsTheRestPulsing) {
    play_up_to("green-rubbish");
    flick("green_dust_item_1.png", green_bin);
    // Just short of the pause that starts the pulse: at 4.9 s the blue scraps are still at full
    // size, and 500 ms later they have shrunk below 0.9.
    player.wait(4900ms);
    EXPECT_FALSE(player.sees(hand()));
    EXPECT_TRUE(player.sees(blue_hand()));
    EXPECT_EQ(sprite("blue_dust_item_1.png").scale.x, 1);

    player.wait(500ms);
    EXPECT_LT(sprite("blue_dust_item_1.png").scale.x, 0.9);
    flick("blue_dust_item_1.png", blue_bin);
    // The first scrap in the blue bin makes its hint needless.
    EXPECT_FALSE(player.sees(blue_hand()));
}

TEST_F(Kitchen, AToolThatIsStillSlidingInDoesNotRub) {
    play_through("blue-rubbish");
    player.press(clear_wall);
    // Keeps the finger on the puddle for 180 steps while the mop slides in; full opacity
    // afterwards means that none of them wiped.
    player.rub({sprite("mop_whater_2.png").position}, 180);
    EXPECT_EQ(sprite("mop_whater_2.png").opacity, 255);
}

TEST_F(Kitchen, AToolLetGoUnusedIsPointedOutAgain) {
    for (const auto& [move, thumb] :
         {std::pair{"mop", "kitchen_mop_thumb.png"}, std::pair{"towel", "kitchen_towel_thumb.png"},
          std::pair{"spray", "whater_bottle_thumb.png"}, std::pair{"brush", "whater_dust_brush_thumb.png"},
          std::pair{"ice", "drayer_thumb.png"}}) {
        SCOPED_TRACE(move);
        play_up_to(move);
        // The way to the clear wall touches no stain, so the tool comes back with no work done and
        // the hint is still needed.
        flick(thumb, clear_wall);
        EXPECT_THAT(sounds(), Contains("woosh.mp3"));
        EXPECT_TRUE(player.sees(thumb));
        expect_hand_on(thumb);
    }
}

TEST_F(Kitchen, TheTowelSoundsFromItsFirstRubAndArrowsShowWhatIsLeft) {
    play_up_to("towel");
    player.press(tool_slot);
    // One arrow for each of the four stains, shown while the towel is held.
    EXPECT_EQ(arrows_shown(), 4);
    EXPECT_THAT(sounding(), Not(Contains("towel_face_clean.mp3")));

    player.move(sprite("wall_dust_2.png").position);
    // Enough rubbing in one place to finish this stain, which loses its arrow while the other
    // three keep theirs.
    player.rub({player.finger()}, 84);
    EXPECT_EQ(arrows_shown(), 3);
    EXPECT_THAT(sounding(), Contains("towel_face_clean.mp3"));

    player.release();
    EXPECT_EQ(arrows_shown(), 0);
    EXPECT_THAT(sounding(), Not(Contains("towel_face_clean.mp3")));
}

TEST_F(Kitchen, AFinishedBottleStaysFinished) {
    play_up_to("spray");
    for (const int stain : {0, 1, 3, 2}) {
        // Gives the bottle time to return after each use; a spray during its flight could be lost.
        player.wait(1700ms);
        spray(stain);
    }
    player.wait(1600ms);
    // All four stains are sprayed, so a touch on the thumb must no longer bring up the bottle.
    player.press(player.spot_on("whater_bottle_thumb.png"));
    EXPECT_FALSE(player.sees("whater_bottle_up.png"));
    EXPECT_EQ(sprite("whater_bottle_thumb.png").opacity, 253);
}

TEST_F(Kitchen, ABottleTakenWhileItFliesBackStaysUnderTheFinger) {
    play_up_to("spray");
    spray(3);
    // Only 1.1 s after the spray the bottle is still on its way back.
    player.wait(1100ms);
    player.press(tool_slot);
    player.move(clear_wall);
    // Time for the old flight to run out. Its end must neither move the bottle away from the
    // finger nor bring back the thumb.
    player.wait(1s);
    EXPECT_TRUE(player.sees("whater_bottle_up.png"));
    EXPECT_EQ(sprite("whater_bottle_up.png").position, clear_wall);
    EXPECT_FALSE(player.sees("whater_bottle_thumb.png"));
}

TEST_F(Kitchen, AStainWithOneRubToGoStillHasItsArrow) {
    play_up_to("brush");
    const Node& stain = sprite("Kitchen_whater_dust_4.png");
    player.press(tool_slot);
    player.move(stain.position);
    // The condition stops the rubbing as soon as the opacity is 6, when the stain is almost
    // invisible but not finished.
    player.rub({stain.position}, 84, [&] { return stain.opacity == 6; });
    player.release();
    player.press(tool_slot);
    // The nearly cleared stain still counts as one of the four.
    EXPECT_EQ(arrows_shown(), 4);
}

TEST_F(Kitchen, AFingerThatStaysDownAfterOpeningTheFridgeDragsNoFruit) {
    play_up_to("open-lower-door");
    const Point home = sprite("durty_fruit_1.png").position;
    player.press(player.spot_on("fridge_dore_down_close.png"));
    // The same touch that opened the door goes on for 120 steps; without a new press it must not
    // pick up the fruit that has come into view.
    player.rub({player.finger()}, 120);
    EXPECT_EQ(sprite("durty_fruit_1.png").position, home);
}

TEST_F(Kitchen, DirtyFruitGetsHomeThoughAnotherIsPickedMeanwhile) {
    play_up_to("dirty-fruit");
    const Point home = sprite("durty_fruit_1.png").position;
    flick(home, clear_wall);
    player.wait(100ms);
    // The second pick happens 100 ms into the first fruit's flight, and must not leave that fruit
    // hanging in the air.
    player.press(player.spot_on("durty_fruit_6.png"));
    player.rub({{800, 300}}, 30);
    EXPECT_EQ(sprite("durty_fruit_1.png").position, home);

    player.release();
    // The first fruit must still be usable after its interrupted return; the sound tells that it
    // was accepted.
    flick(home, {195, 252});
    EXPECT_THAT(sounds(), Contains("item_dust.mp3"));
}

TEST_F(Kitchen, CleanFruitCaughtOnItsWayHomeKeepsItsSlot) {
    play_up_to("clean-fruit");
    // Leaves the finger down on the fruit it caught, so the caller decides where to let go.
    const auto let_go_and_catch = [this] {
        flick("clin_fruit_2.png", clear_wall);
        player.wait(100ms);
        player.press(player.spot_on("clin_fruit_2.png"));
    };
    let_go_and_catch();
    player.release();
    player.wait(400ms);
    // Fruit 2 was let go where it was caught, yet it must return to the second slot, not settle at
    // that point.
    expect_in_panel({1, 2, 3, 4});

    // Puts fruit 4 back on its own slot, so that another fruit has been handled just before fruit
    // 2 is caught again.
    flick("clin_fruit_4.png", panel_slots[3]);
    let_go_and_catch();
    player.move(player.spot_on("shadow_fruit_2.png"));
    player.release();
    player.wait(1200ms);
    EXPECT_EQ(sprite("clin_fruit_2.png").position, sprite("shadow_fruit_2.png").position);
    // With fruit 2 gone, those below it move up one slot and fruit 5 fills the last.
    expect_in_panel({1, 3, 4, 5});
}

TEST_F(Kitchen, ThePanelClosesUpWhicheverFruitIsTaken) {
    play_up_to("clean-fruit");
    std::vector queue{1, 2, 3, 4, 5, 6, 7, 8};
    // Each fruit named is in the panel when its turn comes. Taking 4 leaves 1, 2, 3, 5 on show,
    // taking 3 then leaves 1, 2, 5, 6, and taking 6 leaves 1, 2, 5, 7. The eighth, fruit 7,
    // remains at the end.
    for (const int fruit : {4, 3, 6, 1, 8, 5, 2}) {
        flick(formatted("clin_fruit_%d.png", fruit), player.spot_on(formatted("shadow_fruit_%d.png", fruit)));
        player.wait(1200ms);
        std::erase(queue, fruit);
        // Only the front of the queue fits in the four slots; once fewer than four are left, the
        // whole queue is checked.
        expect_in_panel({queue.begin(), queue.begin() + std::min(std::ssize(queue), std::ssize(panel_slots))});
    }
}

TEST_F(Kitchen, TheApplauseIsHeardInAKitchenWithNothingLeftInIt) {
    play_through("tap");
    player.wait(8700ms);
    // Names every sound still playing, so a leftover from the tap or the foam would fail here.
    EXPECT_THAT(sounding(), testing::UnorderedElementsAre("Claping.mp3", "cheer.mp3"));

    player.wait(1s);
    std::vector<std::string> seen;
    for (const Node* thing : player.all()) {
        if (thing->name().ends_with(".png") && player.sees(*thing)) seen.push_back(thing->name());
    }
    // A list, not a set: the order and number of the pictures count too.
    EXPECT_THAT(seen, ElementsAre("kitchen_cling_view_bg.png", "small_fridge.png", "wash_basin.png",
                                  "more_games_butoon.png", "level_butoon.png", "next_butoon.png"));
    // The dog is a skeleton whose name ends in .json, so the loop above passes over it.
    EXPECT_TRUE(player.sees("happy_dog_animation.json"));
}

}  // namespace
}  // namespace sudsholm
