/*
 * Plays the pool activity from the storm through rubbish, toys, net, towel, mop, umbrella, chairs
 * and tiles to the celebration. The fixture opens the activity, play_up_to replays the solution to
 * a named move, and the test then departs from it. Many tests take hold of something while it is
 * still flying home or before its hint has come, so the short waits between touches are part of
 * what is tested.
 */
#include <algorithm>

#include "activities/pool/pool_cleaning.h"
#include "screens/hub.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

constexpr Point tray{512, 70};
constexpr Point tool_slot{90, 138};
// Where the mop's head is, measured from the finger. Subtracting it puts the head on a target: for
// a puddle at (300, 200) the finger goes to (325, 338).
constexpr Point mop_head{-25, -138};
// Where no tool has work and no part belongs.
constexpr Point nowhere{900, 680};

class Pool : public GameTest {
protected:
    Pool() { player.open(Activity::pool); }

    void play_up_to(const std::string& move) { sudsholm::play_up_to(player, pool_solution(), move); }
    // Opens the activity afresh, so that one test can visit several moves in turn, whatever state
    // the last left behind.
    void restart_at(const std::string& move) {
        player.open(Activity::pool);
        play_up_to(move);
    }
    // In a single move, which touches nothing on the way.
    void carry(Point from, Point to) {
        player.press(from);
        player.move(to);
        player.release();
    }
    void expect_under_the_finger(const char* picture) const {
        EXPECT_TRUE(player.sees(picture));
        // An exact match: a flight home still running would pull the sprite off the finger.
        EXPECT_EQ(sprite(picture).position, player.finger());
    }
    void expect_celebration() const {
        EXPECT_TRUE(player.is_in<Pool_Cleaning>());
        EXPECT_TRUE(player.sees("paperparticle.plist"));
        EXPECT_EQ(std::ranges::count(sounds(), "win.mp3"), 1);
        EXPECT_THAT(sounding(), IsEmpty());
        EXPECT_FALSE(player.sees("hand.png"));
        EXPECT_EQ(Check_level, Activity::none);
    }
};

TEST_F(Pool, PlaysToTheEnd) {
    for_each_banner(Activity::pool, pool_solution(), [this] {
        expect_celebration();
        player.tap(player.spot_on("level_butoon.png"));
        // The level button alone does not leave the scene; this second tap leads to the level
        // screen.
        player.tap({900, 550});
        EXPECT_TRUE(player.is_in<Level_Screen>());
    });
}

TEST_F(Pool, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::pool, pool_solution());
}

TEST_F(Pool, TheDustbinTakesNoTapUntilTheStormIsOver) {
    player.wait(9500ms);
    player.tap(player.spot_on("pool_view_dustbin_up.png"));
    // The log holds nothing but the storm, so the early tap was ignored.
    EXPECT_THAT(sounds(), ElementsAre("Tornado_small.mp3"));

    player.wait(600ms);
    EXPECT_THAT(sounding(), IsEmpty());
    EXPECT_FALSE(player.sees("white_bg.png"));
    EXPECT_EQ(sprite("hand.png").position, sprite("pool_view_dustbin_up.png").position);
    player.tap(player.spot_on("pool_view_dustbin_up.png"));
    player.wait(500ms);
    EXPECT_EQ(sprite("pool_view_dustbin_up.png").rotation, 0);
}

TEST_F(Pool, RubbishCaughtOnItsWayHomeStaysUnderTheFingerAndKeepsItsHome) {
    play_up_to("rubbish");
    const Node& piece = sprite("pool_view_dust_3.png");
    const Point home = piece.position;
    carry(home, {600, 300});
    player.wait(50ms);

    // The piece is a reference, so this is its place in mid-flight, 50 ms after it was let go.
    player.press(piece.position);
    player.move(nowhere);
    player.wait(500ms);
    expect_under_the_finger("pool_view_dust_3.png");
    player.release();
    player.wait(500ms);
    // Home must still be the first resting place, not the point in the air where the piece was
    // caught.
    EXPECT_EQ(piece.position, home);
}

TEST_F(Pool, AToyCannotBeSnatchedBackFromItsTub) {
    play_up_to("first-tub");
    carry({162, 270}, {140, 150});
    player.wait(400ms);
    // Pressed and held while the toy is settling in the tub; the rest of the solution must still
    // play through to the clean toys.
    player.press(sprite("durty_toy_1.png").position);
    player.wait(1s);
    player.release();

    play_up_to("clean-toys");
    EXPECT_FALSE(player.sees("toy_us_1.png"));
}

TEST_F(Pool, TheHintGoesToTheFirstPieceThatIsLeft) {
    play_up_to("rubbish");
    // Pieces 1 and 3 go into the bin out of order, leaving 2 as the first that remains.
    for (const char* piece : {"pool_view_dust_1.png", "pool_view_dust_3.png"}) carry(player.spot_on(piece), {225, 475});
    player.wait(400ms);
    EXPECT_TRUE(sprite("pool_view_dust_2.png").holds(sprite("hand.png").position));
}

TEST_F(Pool, RubbishTouchedBeforeItsHintIsStillShownTheWayToTheBin) {
    play_up_to("dustbin");
    player.wait_until([this] { return player.sees("hand.png"); });
    player.tap(player.spot_on("pool_view_dustbin_up.png"));
    // Follows the tap on the bin without any wait, so the piece is touched before its own hint can
    // appear.
    player.tap(player.spot_on("pool_view_dust_3.png"));
    player.wait(3s);
    EXPECT_TRUE(sprite("pool_view_dustbin_up.png").holds(sprite("hand.png").position));
}

TEST_F(Pool, APlugPulledBeforeItsHintLeavesNoHandOnTheDrain) {
    play_up_to("net");
    player.press(player.spot_on("pool_view_ball_net_icon.png"));
    player.rub({{250, 300}, {790, 300}}, 0);
    // The plug is pulled right after the net has done its work, with no time for the hint to come
    // first.
    player.tap(player.spot_on("pool_buch.png"));
    player.wait(2s);
    EXPECT_THAT(sounding(), ElementsAre("water_out.mp3"));
    EXPECT_FALSE(player.sees("hand.png"));
}

TEST_F(Pool, TheTowelIsHeardArrivingAndThenOnlyWhileItWipes) {
    play_up_to("towel");
    EXPECT_THAT(sounding(), ElementsAre("panel_come.mp3"));

    player.press(tool_slot);
    player.move({560, 260});
    EXPECT_THAT(sounding(), Contains("towel.mp3"));
    player.move(nowhere);
    EXPECT_THAT(sounding(), Not(Contains("towel.mp3")));
    player.move({560, 260});
    player.release();
    EXPECT_THAT(sounding(), Not(Contains("towel.mp3")));
    // Two moves went onto the stain and one to an empty spot, and the bar stands at 2, so only
    // wiping counts.
    EXPECT_EQ(player.bar("pool_progress_bar_up.png"), 2);
}

TEST_F(Pool, NoFaintPuddleOutlastsTheMop) {
    play_up_to("mop");
    player.press(tool_slot);
    for (int number = 1; number <= 10; ++number) {
        const Point puddle = sprite(formatted("whater_dust_%d.png", number)).position;
        for (int stroke = 0; stroke < 5; ++stroke) player.move(puddle - mop_head);
    }
    // One more move event after the fiftieth stroke, with the finger still on the last puddle.
    player.move(player.finger());

    player.wait(1500ms);
    EXPECT_FALSE(player.sees("pool_view_mop_thumb.png"));
    for (int number = 1; number <= 10; ++number) EXPECT_FALSE(player.sees(formatted("whater_dust_%d.png", number)));
}

TEST_F(Pool, WhatIsTakenAgainOnItsWayHomeStaysUnderTheFinger) {
    const struct {
        const char* move;
        const char* thumb;
        const char* in_use;
        // False unless a row says otherwise: only the towel leaves its thumb on show while it is
        // in use.
        bool thumb_stays = false;
    } cases[] = {{"towel", "towel_thumb.png", "towel_us.png", true},
                 {"umbrella-parts", "Panel_Umbrella_Object_1.png", "Umbrella_object_Use_1.png"},
                 {"remover", "tailsh_remover_tool_thumb.png", "tailsh_remover_tool_us.png"},
                 {"clean-toys", "toy_thumb_2.png", "toy_us_2.png"}};
    for (const auto& [move, thumb, in_use, thumb_stays] : cases) {
        SCOPED_TRACE(move);
        restart_at(move);
        carry(player.spot_on(thumb), nowhere);
        // Comes straight after the release, with no step between, so the flight home has just
        // begun. The 600 ms below give it time to end, and it must not take the tool along.
        player.press(player.spot_on(thumb));
        player.move(nowhere);
        player.wait(600ms);
        expect_under_the_finger(in_use);
        EXPECT_EQ(player.sees(thumb), thumb_stays);

        player.release();
        player.wait(600ms);
        EXPECT_FALSE(player.sees(in_use));
        EXPECT_TRUE(player.sees(thumb));
    }
}

TEST_F(Pool, AGrowingPopupShowsNothingThatWaitsOutsideIt) {
    play_up_to("slide");
    player.tap(player.spot_on("durty_slayder_bg.png"));
    // Looks at each of the first 20 steps, including the one before any time has passed, since a
    // part could show for just a moment.
    for (int step = 0; step < 20; ++step, player.step()) {
        EXPECT_FALSE(player.sees("slayder_us_2.png") || player.sees("slayder_thumb_2.png"));
    }
}

TEST_F(Pool, TheSpannerStaysOutAtTheFirstChairAndFliesHomeAtTheSecond) {
    for (const int chair : {0, 1}) {
        restart_at(chair == 0 ? "first-chair-bolts" : "second-chair-bolts");
        carry(tray, {625, 371});
        player.wait(400ms);
        EXPECT_EQ(player.sees(sprite("chare_us_8.png", chair)), chair == 0);

        // At the first chair the spanner is still out, and a touch that starts far from the tray
        // moves it on. At the second it is back home and has to be taken from the tray again.
        carry(chair == 0 ? nowhere : tray, {269, 372});
        EXPECT_TRUE(player.has(formatted("clean_chare_%d_bg.png", chair + 1)));
    }
}

TEST_F(Pool, AFinishedChairTakesNoPick) {
    play_up_to("first-chair-bolts");
    player.press(tray);
    // Both bolts are done in a single touch, which finishes the chair.
    player.rub({{269, 372}, {625, 371}}, 0);
    player.release();
    sounds().clear();

    carry(tray, nowhere);
    EXPECT_THAT(sounds(), Not(Contains("general_button3.mp3")));
    // The spanner rests where the last bolt left it, and the second chair's spanner stays hidden.
    EXPECT_EQ(sprite("chare_us_8.png").position, Point(625, 352));
    EXPECT_FALSE(sprite("chare_us_8.png", 1).visible);
}

TEST_F(Pool, AFinishedTileToolCannotBeTakenAgain) {
    play_up_to("gun");
    sounds().clear();
    player.press(tray);
    player.rub({{600, 360}}, 60);
    player.release();

    // The cutter's hidden thumb and the gun's sinking one are both in the tray now.
    carry(tray, {600, 360});
    player.wait(2s);
    // The pick-up sound is there once, from the cutter; the second carry adds nothing.
    EXPECT_THAT(sounds(), ElementsAre("general_button3.mp3", "mini_particles.mp3", "great.mp3"));
    EXPECT_FALSE(player.sees("gun_us.png") || player.sees("cutter_machine_up.png"));
}

}  // namespace
}  // namespace sudsholm
