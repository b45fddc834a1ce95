/*
 * Drives the bathroom activity with simulated touches and checks what is then seen, heard and
 * moved. The fixture opens the activity for each test, and tests reach a stage by replaying the
 * named moves of bathroom_solution() up to or through one of them. From there they let go early,
 * tap out of turn or wait, and look at the sprites and the recorded sounds. Sounds come in two
 * kinds: sounds() is the list of those started, which a test can clear, and sounding() tells which
 * are still playing.
 */
#include <algorithm>
#include <array>

#include "screens/interstitial.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

// The mop and the tub brush are both taken from here, one after the other.
constexpr Point floor_thumb{115, 134};
// The same for the tools of the basin and tub popups.
constexpr Point popup_thumb{150, 160};
// Has nothing to clean or to drop on, so a move to it changes only what is held.
constexpr Point bare_wall{300, 700};
// 64 units, give or take what a float loses on the way.
constexpr float finger = 63.99F;
constexpr const char* hand = "pointerhand.png";
constexpr const char* mop = "bathroom_clean_up_mop.png";
constexpr const char* walking_dog = "waking_dog_spine.json";
constexpr const char* happy_dog = "happy_dog_animation.json";
constexpr const char* laughing_dog = "laffing_dog_enimasion.json";

class Bathroom : public GameTest {
protected:
    Bathroom() { player.open(Activity::bathroom); }

    // For tests that loop over several cases, since the fixture opens the activity only once per
    // test.
    void start_over() {
        player.launch({});
        player.open(Activity::bathroom);
    }
    void play_up_to(const std::string& move) { sudsholm::play_up_to(player, bathroom_solution(), move); }
    // Makes one move at once, without waiting for it to be offered.
    void hurry_through(const std::string& name) {
        for (Move move : bathroom_solution()) {
            // The loop copies each move, so the zeroed lead-in stays out of the solution itself.
            move.lead_in = 0s;
            if (move.name == name) play(player, move);
        }
    }
    // Returns as soon as the move is made, so whatever the game does in answer may still be under
    // way.
    void play_through(const std::string& move) {
        play_up_to(move);
        hurry_through(move);
    }
    // Whether a finger that goes down there has the tool in hand. It stays down.
    bool can_take(const char* tool, Point from) {
        player.press(from);
        player.move(bare_wall);
        // Being in sight is not enough, the tool must have followed the finger. Only x is
        // compared, because a tool may be held at another height: the basin's shower stops at y
        // 280 while bare_wall is at 700.
        return player.sees(tool) && sprite(tool).position.x == bare_wall.x;
    }
    // Anywhere in its hop.
    bool sees_hand_at(Point spot) const {
        // Several nodes can share the hand's picture, so one match among them will do.
        return std::ranges::any_of(
            player.all(hand), [&](const Node* one) { return player.sees(*one) && distance(one->position, spot) < 11; });
    }
};

TEST_F(Bathroom, PlaysToTheEnd) {
    for_each_banner(Activity::bathroom, bathroom_solution(), [this] {
        EXPECT_TRUE(player.is_in<Loading_AD>());
        EXPECT_EQ(Check_level, Activity::bathroom);
        // Sounds left over from the bathroom get 2 s to end; one that loops on into the next scene
        // would fail here.
        player.wait(2s);
        EXPECT_THAT(sounding(), IsEmpty());
    });
}

TEST_F(Bathroom, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::bathroom, bathroom_solution());
}

TEST_F(Bathroom, AnItemShowsItsShadowWhileHeldAndFliesHomeFromAnotherItemsPlace) {
    const Point home = sprite("big_item_3.png").position;
    player.press(home);
    // Item 3 is let go over the shadow of item 2, which must not accept it.
    player.glide(player.spot_on("item_2_shadow.png"));
    EXPECT_TRUE(player.sees("item_3_shadow.png"));
    EXPECT_TRUE(player.sees(hand));

    player.release();
    player.wait(100ms);
    EXPECT_EQ(sprite("big_item_3.png").position, home);
    EXPECT_FALSE(player.sees("item_3_shadow.png"));
    EXPECT_FALSE(player.sees(hand));
    EXPECT_THAT(sounds(), ElementsAre("touchbegin.mp3", "tool_back_to_place.mp3"));
}

TEST_F(Bathroom, AnItemGetsHomeThoughAnotherIsPickedDuringItsFlight) {
    const Point home = sprite("big_item_3.png").position;
    player.drag(home, bare_wall);
    // Picks the second item straight after the first is let go, so that the two flights overlap.
    player.drag(player.spot_on("big_item_2.png"), {700, 30});
    EXPECT_EQ(sprite("big_item_3.png").position, home);

    // Shows that item 3 can still be picked up at home and put in its own place afterwards.
    player.drag(home, player.spot_on("item_3_shadow.png"));
    EXPECT_TRUE(player.sees("item_3_tool.png"));
}

TEST_F(Bathroom, EachItemOnTheFloorGivesAFingerRoomOfItsOwn) {
    constexpr auto items =
        std::to_array({"big_item_1.png", "big_laft_sandal.png", "big_right_sandal.png", "big_tootpaste.png",
                       "big_brush_1.png", "big_brush_2.png", "big_brush_3.png", "big_item_2.png", "big_item_3.png"});
    for (const char* item : items) {
        const Rect box = sprite(item).box();
        EXPECT_GE(box.size().width, finger) << item;
        EXPECT_GE(box.size().height, finger) << item;
        for (const char* other : items) {
            // Both loops walk the same array, so equal pointers mean the same entry.
            if (other == item) continue;
            EXPECT_FALSE(box.meets(sprite(other).box())) << item << " and " << other;
        }
    }
}

TEST_F(Bathroom, APauseMakesTheItemsPulseAndBringsTheDogWhoLaughsUntilTheNextPick) {
    // The waits add up: the items pulse by 5.5 s, the happy dog is there by 8.5 s and it laughs by
    // 11.5 s.
    player.wait(5500ms);
    EXPECT_NEAR(sprite("big_item_3.png").scale.x, 0.5, 0.05);
    player.wait(3s);
    EXPECT_TRUE(player.sees(happy_dog));
    EXPECT_THAT(sounds(), ElementsAre("P010_dog.mp3"));
    player.wait(3s);
    EXPECT_TRUE(player.sees(laughing_dog));

    // A tap alone counts as a pick: it must end the pulse of the other items as well as the
    // laughter.
    player.tap(player.spot_on("big_item_2.png"));
    player.wait(1250ms);
    EXPECT_EQ(sprite("big_item_3.png").scale.x, 1);
    EXPECT_TRUE(player.sees(happy_dog));
    EXPECT_FALSE(player.sees(laughing_dog));
}

TEST_F(Bathroom, TheDogLeavesWithTheLastItemWhateverItWasDoing) {
    // Going by the test above, the dog is happy at 8.5 s and laughing at 11.5 s, so 9 s and 12 s
    // catch those two states while 0 s and 7 s come before them.
    for (const Seconds pause : {0s, 7s, 9s, 12s}) {
        start_over();
        // One item is kept back, by holding it while the pause goes by.
        const Move items = bathroom_solution().at(1);
        while (!player.has("brush_3_tool.png")) items.act(player);
        // The solution's second move puts away items bit by bit, and the loop above stops once
        // brush 3 is in place, which leaves brush 1 for last.
        player.press(player.spot_on("big_brush_1.png"));
        player.wait(pause);
        player.move(player.spot_on("brush_1_shadow.png"));
        player.release();

        player.wait(7s);
        for (const char* dog : {walking_dog, happy_dog, laughing_dog}) {
            EXPECT_FALSE(player.sees(dog)) << dog << " after a pause of " << pause.count();
        }
        // The game must also have moved on to the mop, not just lost its dog.
        EXPECT_TRUE(can_take(mop, floor_thumb));
    }
}

TEST_F(Bathroom, AFloorToolWaitsForItsPanel) {
    // Nothing can be taken here yet, so the touch must not even make a sound.
    player.tap(floor_thumb);
    EXPECT_THAT(sounds(), IsEmpty());

    play_through("mop");
    player.wait(2600ms);
    // The tub brush uses the same spot as the mop did. It is still out of reach 2.6 s after the
    // mop's work ends and within reach at 3.6 s.
    EXPECT_FALSE(can_take("bathroom_clean_up_bg_tub_brush.png", floor_thumb));
    player.wait(1s);
    EXPECT_TRUE(can_take("bathroom_clean_up_bg_tub_brush.png", floor_thumb));
}

TEST_F(Bathroom, AToolSoundsFromItsFirstRubUntilItIsLetGo) {
    play_up_to("mop");
    ASSERT_TRUE(can_take(mop, floor_thumb));
    // The tool is in hand but has touched only the bare wall, so the sound must wait for the move
    // below.
    EXPECT_THAT(sounding(), Not(Contains("Mop_clean.mp3")));
    player.move({900, 200});
    EXPECT_THAT(sounding(), Contains("Mop_clean.mp3"));

    player.release();
    EXPECT_THAT(sounding(), Not(Contains("Mop_clean.mp3")));
}

TEST_F(Bathroom, AToolLetGoReturnsToItsThumbAndKeepsItsProgress) {
    play_up_to("mop");
    player.press(floor_thumb);
    // Ten moves to one spot count as ten strokes, though the finger does not travel between them.
    for (int stroke = 0; stroke < 10; ++stroke) player.move({900, 200});

    player.release();
    player.wait(400ms);
    EXPECT_FALSE(player.sees(mop));
    EXPECT_TRUE(player.sees("bathroom_clean_up_mop_thumb.png"));
    EXPECT_TRUE(player.sees(hand));
    // The traces of those ten strokes, a slightly paler patch of dust and a bar at about 1.4, must
    // outlast the release.
    EXPECT_EQ(sprite("bathroom_clean_up_mop_dust_4.png").opacity, 230);
    EXPECT_NEAR(player.bar("bathroom_progress_bar_up.png"), 1.4, 0.01);
}

TEST_F(Bathroom, TheBasinOpensAfterTheMoveThatFollowsTheLastOfTheMud) {
    play_up_to("tub-side");
    player.press(floor_thumb);
    while (player.sees("bathroom_clean_up_bg_tub_dust.png")) player.move({680, 280});
    // The loop ends with the very move that clears the last mud, and no other move follows, so the
    // basin must still ignore the tap.
    player.release();
    player.tap(player.spot_on("bg_wash_basin.png"));
    EXPECT_FALSE(player.sees("basin_popup_back_page.png"));

    player.wait(300ms);
    // Supplies the one move that was lacking; the same tap then opens the basin.
    player.drag(floor_thumb, bare_wall);
    player.tap(player.spot_on("bg_wash_basin.png"));
    EXPECT_TRUE(player.sees("basin_popup_back_page.png"));
}

TEST_F(Bathroom, APlugLetGoShortOfItsDishReturnsAndIsPointedOutAgain) {
    play_up_to("tub-plug");
    const Point home = sprite("tub_durty_whater_buch.png").position;
    player.drag(home, bare_wall);
    // Starts where the plug was dropped, not where it is now. The plug has gone home, so this drag
    // must carry nothing and leave the water in the tub.
    player.drag(bare_wall, {866, 162});

    EXPECT_EQ(sprite("tub_durty_whater_buch.png").position, home);
    EXPECT_TRUE(player.sees("tub_durty_whater.png"));
    EXPECT_TRUE(player.sees(hand));
}

TEST_F(Bathroom, APopupsThumbIsGoneForAsLongAsTheFingerIsDown) {
    play_up_to("basin-soap");
    player.press(popup_thumb);
    EXPECT_FALSE(player.sees("basin_progress_bar_liqvit_bottel_tool.png"));

    player.release();
    player.wait(400ms);
    EXPECT_TRUE(player.sees("basin_progress_bar_liqvit_bottel_tool.png"));
}

TEST_F(Bathroom, AToolTakenAtTheFirstChanceStaysInHand) {
    play_through("basin-plug");
    player.wait(3s);
    // Tries again and again, so the tool is taken at the first moment the game allows it, when the
    // popup may still be busy with its own motions.
    player.wait_until([this] { return can_take("basin_liqvit_bottel.png", popup_thumb); }, 1s);

    player.wait(2s);
    // Two seconds on, the tool must still follow the finger; a late motion or hint would have
    // pulled it away or brought the hand back.
    player.move({200, 700});
    EXPECT_THAT(sprite("basin_liqvit_bottel.png").position, IsNear(Point{200, 700}));
    EXPECT_FALSE(player.sees(hand));
}

TEST_F(Bathroom, AFinishedToolStaysFinished) {
    for (const auto& [move, tool] : {std::pair{"basin-soap", "basin_liqvit_bottel.png"},
                                     {"basin-brush", "basin_brush.png"},
                                     {"tub-soap", "tub_liquit_bottel.png"}}) {
        start_over();
        play_through(move);
        // From here the list holds only what follows the last stroke, so a second finish would
        // show as extra sounds.
        sounds().clear();
        for (int tries = 0; tries < 40; ++tries) ASSERT_FALSE(can_take(tool, popup_thumb)) << move;
        EXPECT_THAT(sounds(), ElementsAre("coloring_selected.mp3", "tool_back_to_place.mp3")) << move;
    }
}

TEST_F(Bathroom, TheShowerStaysLowUnderAHighFinger) {
    play_up_to("basin-shower");
    ASSERT_TRUE(can_take("basin_showernew.png", popup_thumb));
    // The finger is at y 700 here. Below 280 the shower follows it exactly, as the next move to y
    // 200 shows.
    EXPECT_EQ(sprite("basin_showernew.png").position.y, 280);
    player.move({300, 200});
    EXPECT_THAT(sprite("basin_showernew.png").position, IsNear(Point{300, 200}));
}

TEST_F(Bathroom, TheTubOpensOnlyOnceTheBasinHasClosed) {
    play_through("basin-shower");
    // Asks for the tub at once, without the lead-in that would let the basin close first.
    hurry_through("tub");
    EXPECT_FALSE(player.sees("wash_basin_popup_bath.png"));

    player.wait(4s);
    EXPECT_TRUE(player.sees("basin_popup_back_page.png"));
}

TEST_F(Bathroom, TheTapRunsOneBathOnceTheTubIsRinsed) {
    play_up_to("tub-shower");
    const Point tap = player.spot_on("tub_nall_popup.png");
    // Too early, as the tub is not rinsed yet: no water may run.
    player.tap(tap);
    EXPECT_FALSE(player.sees("bathtubwater.plist"));

    hurry_through("tub-shower");
    player.wait(2s);
    EXPECT_FALSE(player.sees("tub_dust.png"));
    sounds().clear();
    player.tap(tap);
    // The second tap comes while the first is being answered. The exact list below has
    // pour_water.mp3 once, so it must not start another bath.
    player.tap(tap);
    player.wait(4s);
    EXPECT_THAT(sounding(), Not(Contains("pour_water.mp3")));
    player.wait(2s);
    EXPECT_THAT(sounds(), ElementsAre("fill_up_bar.mp3", "pour_water.mp3", "pouring_water.mp3", "coloring_selected.mp3",
                                      "pop_up_close.mp3", "cheer.mp3"));
    EXPECT_TRUE(player.sees("next_butoon.png"));
}

TEST_F(Bathroom, WhatIsTappedBeforeItsHintIsDueIsNotPointedOut) {
    // One early tap: the move played before it, the move hurried through, and the place where the
    // hand would otherwise hop.
    struct Case {
        const char* before;
        const char* tapped;
        Point hint;
    };
    for (const Case& tried : {Case{"tub-side", "basin", {169.5, 326.4}}, Case{"basin-shower", "tub", {737.4, 390}},
                              Case{"tub-shower", "tap", {308.3, 395}}}) {
        start_over();
        play_through(tried.before);
        hurry_through(tried.tapped);
        // Looks after each step, since a hand that came and went between two longer waits would be
        // missed.
        for (int step = 0; step < steps_in(3s); ++step) {
            player.step();
            ASSERT_FALSE(sees_hand_at(tried.hint)) << tried.tapped;
        }
    }
}

}  // namespace
}  // namespace sudsholm
