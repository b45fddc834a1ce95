/*
 * Drives the garden activity with simulated touches and checks pictures, positions, sounds and
 * progress. Tests replay garden_solution() up to a named move and then act on their own: they drop
 * things halfway, touch them in flight, or count rubs exactly. Where one test covers several jobs,
 * a table holds each job's pictures, points and numbers, and the game is launched anew for each
 * entry.
 */
#include <algorithm>
#include <map>
#include <set>

#include "screens/interstitial.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

constexpr const char* banana = "garden_dustbin_dust_1.png";
constexpr const char* tulip_packet = "garden_big_bg_seed_packet_1.png";
constexpr Point bin_mouth{150, 200};
constexpr Point open_sky{600, 700};

class Garden : public GameTest {
protected:
    Garden() { player.open(Activity::garden); }

    void play_up_to(const std::string& move) { sudsholm::play_up_to(player, garden_solution(), move); }
    void start_over_at(const std::string& move) {
        player.launch({});
        player.open(Activity::garden);
        play_up_to(move);
    }
    // Plays the named move alone, so the caller must already have brought the garden to the point
    // where it fits.
    void play_only(const std::string& name) {
        for (const Move& move : garden_solution()) {
            if (move.name == name) play(player, move);
        }
    }
    // Each move counts as a rub even when the finger stays on the same spot.
    void rub_at(Point spot, int moves) {
        for (int i = 0; i < moves; ++i) player.move(spot);
    }
    bool hand_points_at(const Node& target) const {
        // In the hand picture's own coordinates; to_parent() carries it through the hand's current
        // place, so the test holds while the hand moves.
        constexpr Point fingertip{54, 3};
        return std::ranges::any_of(player.all("hand_final.png"), [&](const Node* hand) {
            return player.sees(*hand) && target.box().meets_circle(hand->to_parent()(fingertip), 10);
        });
    }
    void expect_hand_at(const char* picture) {
        // A hand that does not arrive within 2 s makes wait_until throw, which is reported with
        // the picture's name.
        EXPECT_NO_THROW(player.wait_until([&] { return hand_points_at(sprite(picture)); }, 2s)) << picture;
    }
};

TEST_F(Garden, PlaysToTheEnd) {
    for_each_banner(Activity::garden, garden_solution(), [this] {
        EXPECT_TRUE(player.is_in<Loading_AD>());
        EXPECT_EQ(Check_level, Activity::garden);
    });
}

TEST_F(Garden, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::garden, garden_solution());
}

TEST_F(Garden, RubbishOnItsWayHomeTakesNoDragAndNoSecondRelease) {
    const std::pair<const char*, const char*> cases[] = {{"rubbish", banana},
                                                         {"bed-rubbish", "_garden_big_bg_dustbin_iteam_4.png"}};
    for (const auto& [move, picture] : cases) {
        SCOPED_TRACE(move);
        start_over_at(move);
        const Node& piece = sprite(picture);
        const Point home = piece.position;
        sounds().clear();

        // Dropped in the open, the piece starts to fly home. The press, move and release that
        // follow happen during that flight and end over the bin.
        player.drag(player.spot_on(piece), open_sky);
        player.press(open_sky);
        player.move(bin_mouth);
        player.release();
        player.wait(500ms);
        EXPECT_EQ(piece.position, home);
        // One pick and one return: a second release that counted would add to the list.
        EXPECT_THAT(sounds(), ElementsAre("lamp.mp3", "tool_back_to_place.mp3"));

        // Once home the same piece must still be accepted by the bin.
        player.drag(player.spot_on(piece), bin_mouth);
        player.wait(1s);
        EXPECT_FALSE(player.sees(piece));
    }
}

TEST_F(Garden, TheNextPieceOfRubbishHopsAndCanBeCaughtInTheAir) {
    player.drag(player.spot_on(banana), bin_mouth);
    const Node& bottle = sprite("garden_dustbin_dust_2.png");
    const Point home = bottle.position;
    // Catches the bottle at least 15 units up in its hop, well off its resting place.
    player.wait_until([&] { return bottle.position.y > home.y + 15; }, 5s);

    player.press(bottle.position);
    player.move(open_sky);
    player.wait(5s);
    // Held for 5 s without moving, it must stay put; a hop still running would shift it.
    EXPECT_EQ(bottle.position, open_sky);

    player.release();
    player.wait(600ms);
    // Home is where it rested before the hop, not the height at which it was caught.
    EXPECT_EQ(bottle.position, home);
}

TEST_F(Garden, TheHintHandPointsAtWhatIsToBeTouched) {
    const std::map<std::string, const char*> targets{
        {"rubbish", banana},
        {"rake", "garden_mop_thumb.png"},
        {"sweep", "garden_mop.png"},
        {"dustpan", "garden_supadi_with_lief.png"},
        {"sand", "garden_send_tool_thumb.png"},
        {"lawn-holes", "garden_send_dig_tool_1.png"},
        {"slide", "garden_slider_tool_towel_thumb.png"},
        {"seesaw", "garden_popup_seasow_cut.png"},
        {"seesaw-dust", "garden_slider_tool_towel_thumb.png"},
        {"bed", "_garden_big_bg_dustbin_iteam_2.png"},
        {"daisy-packet", "garden_big_bg_seed_packet_2.png"},
    };
    for (const Move& move : garden_solution()) {
        play(player, move, [&] {
            // Moves that have no entry in the table are played without a check.
            if (targets.contains(move.name)) expect_hand_at(targets.at(move.name));
        });
    }
}

struct RubbingJob {
    const char* move;
    const char* thumb;
    const char* sound;
    Point over_dirt;
    // How many moves over the dirt finish the job, counted exactly: one fewer must leave it
    // unfinished.
    int moves_needed;
};

constexpr RubbingJob rubbing_jobs[] = {
    {"rake", "garden_mop_thumb.png", "shovel.mp3", {782, 318}, 21},
    {"sand", "garden_send_tool_thumb.png", "spa_facial_cleanser.mp3", {638, 317}, 120},
    {"slide", "garden_slider_tool_towel_thumb.png", "towel.mp3", {150, 450}, 120},
    {"seesaw-dust", "garden_slider_tool_towel_thumb.png", "towel.mp3", {580, 500}, 120},
};

TEST_F(Garden, RubbingSoundsOnlyFromTheFirstContactUntilTheToolIsLetGo) {
    for (const RubbingJob& job : rubbing_jobs) {
        SCOPED_TRACE(job.move);
        start_over_at(job.move);

        player.press(player.spot_on(job.thumb));
        // Away from the dirt, so the tool is in hand but not yet rubbing.
        player.move({1000, 760});
        EXPECT_THAT(sounding(), Not(Contains(job.sound)));
        player.move(job.over_dirt);
        EXPECT_THAT(sounding(), Contains(job.sound));
        player.release();
        EXPECT_THAT(sounding(), Not(Contains(job.sound)));
    }
}

TEST_F(Garden, RubbingGoesOnWhereItWasLeftOnceTheThumbHasGrownBack) {
    for (const RubbingJob& job : rubbing_jobs) {
        SCOPED_TRACE(job.move);
        start_over_at(job.move);
        const Point well = player.spot_on(job.thumb);
        player.press(well);
        rub_at(job.over_dirt, 10);
        player.release();

        // Too early: this move must not count.
        player.wait(1s);
        // The thumb is still growing back 1 s after the release, so nothing is picked up; 200 ms
        // later it can be.
        player.press(well);
        rub_at(job.over_dirt, 1);
        player.wait(200ms);

        player.press(well);
        // For the rake, 10 moves before and 21 - 11 = 10 now make 20 of 21, so it still sounds.
        // The single move below is the 21st, which ends the sound and fills the bar. Had the early
        // move counted, the job would have ended one move sooner.
        rub_at(job.over_dirt, job.moves_needed - 11);
        EXPECT_THAT(sounding(), Contains(job.sound));
        rub_at(job.over_dirt, 1);
        EXPECT_THAT(sounding(), Not(Contains(job.sound)));
        EXPECT_EQ(player.bar("progress_bar_up.png"), 100);
    }
}

TEST_F(Garden, ToolsThatWaitBelowAPopupDoNotShowWhileItZooms) {
    play_up_to("seesaw");
    player.tap(player.spot_on("garden_popup_seasow_cut.png"));
    // Checks after each step of the zoom, as a tool in sight for a single frame is what this is
    // about.
    for (int step = 0; step < 30; ++step, player.step()) {
        ASSERT_FALSE(player.sees("_garden_seasow_tube.png"));
        // Two sprites share this picture; index 1 means the second of them.
        ASSERT_FALSE(player.sees(sprite("_garden_seasow_cut.png", 1)));
    }
    // Finishes the work in the popup so that it closes, and the loop below watches it do so.
    for (const char* move : {"seesaw-dust", "glue", "seat"}) play_only(move);
    for (int step = 0; step < 180; ++step, player.step()) ASSERT_FALSE(player.sees("_garden_seasow_tube.png"));
}

TEST_F(Garden, TheButtonsAreDrawnOverTheFlowerBedThatFillsTheScreen) {
    play_up_to("bed-rubbish");
    // The bed lies in a popup, so it is the popup's z that the buttons have to beat.
    const int popup_z = sprite("_garden_flower_big_bg.png").parent()->z();
    EXPECT_GT(sprite("level_butoon.png").z(), popup_z);
    EXPECT_GT(sprite("more_games_butoon.png").z(), popup_z);

    // Being drawn on top is not enough: the button must also take the touch through the bed.
    player.tap(player.spot_on("level_butoon.png"));
    EXPECT_TRUE(player.sees("Exit_PopUp_NO.png"));
}

TEST_F(Garden, APacketTappedOnItsWayInStillArrives) {
    play_up_to("planting-holes");
    play_only("planting-holes");
    // Returns at the first sight of the packet, while it is still sliding in.
    player.wait_until([this] { return player.sees(tulip_packet); });

    player.tap(player.spot_on(tulip_packet));
    player.wait(1s);

    // The tap must neither open the packet nor stop it short of its resting place.
    EXPECT_FALSE(sprite("garden_big_bg_seed_packet_cut.png").visible);
    EXPECT_EQ(sprite(tulip_packet).position, Point(369.58, 112.8));
}

TEST_F(Garden, APacketSowsOnlyItsOwnHolesAndWaitsLevelForTheSecond) {
    play_up_to("tulips");
    // Drops the packet over a hole and tells whether a seed has appeared there after 4 s.
    const auto sow_at = [this](int hole) {
        player.press(player.spot_on(tulip_packet));
        player.move(sprite("garden_big_bg_flower_dig.png", hole).position);
        player.release();
        player.wait(4s);
        return player.sees(sprite("garden_big_bg_seed.png", hole));
    };
    // Hole 2 takes no tulips, while 4 and 0 do.
    EXPECT_FALSE(sow_at(2));
    EXPECT_TRUE(sow_at(4));
    // Sowing tilts the packet, and it has to be level again before it can be used for the second
    // hole.
    EXPECT_EQ(sprite(tulip_packet).rotation, 0);
    EXPECT_TRUE(sow_at(0));
    player.wait(1s);
    EXPECT_FALSE(player.sees(tulip_packet));
}

TEST_F(Garden, AFingerUnderTheExitPopupStartsNoSoundThatOutlivesTheGarden) {
    play_up_to("watering");
    player.press(player.spot_on("garden_big_bg_shower.png"));
    // The exit popup opens while the finger still holds the shower, so the next move is made over
    // the bed with the popup in between.
    player.press_key();
    player.move({420, 270});
    player.tap(player.spot_on("Exit_PopUp_YES.png"));
    // A watering sound begun by that move would still be running after the garden has gone.
    player.wait(2s);

    EXPECT_THAT(sounding(), IsEmpty());
}

TEST_F(Garden, AtTheEndOnlyTheTidyGardenAndTheButtonsAreLeft) {
    play_up_to("next");
    std::set<std::string> seen;
    for (const Node* node : player.all()) {
        // Keeps pictures only, and the set lists a picture once however many flowers or shadows
        // use it.
        if (node->name().ends_with(".png") && player.sees(*node)) seen.insert(node->name());
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("garden_ceaning_bg.png", "garden_slider.png", "_garden_tayer.png",
                                                    "garden_popup_seasow_full.png", "garden_big_bg_flower_shadow.png",
                                                    "_garden_big_bg_flower_1.3.png", "_garden_big_bg_flower_2.3.png",
                                                    "_garden_big_bg_flower_3.3.png", "_garden_big_bg_flower_4.3.png",
                                                    "more_games_butoon.png", "level_butoon.png", "next_butoon.png"));
    EXPECT_THAT(sounding(), IsEmpty());
}

}  // namespace
}  // namespace sudsholm
