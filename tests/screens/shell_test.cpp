/*
 * Plays the screens around the activities through a simulated player and checks what is seen,
 * heard and asked of the advertisements. A wait moves the game on and the expectations after it
 * describe that moment, so the waits within a test add up. Hub and ExitPopup bring the game to
 * their starting point in their constructors. sounds() and ads() are logs in order of arrival, and
 * a test clears them where it wants later entries alone.
 */
#include "activities/room/room_cleaning.h"
#include "screens/hub.h"
#include "screens/interstitial.h"
#include "screens/loading_screen.h"
#include "screens/title_screen.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

using Shell = GameTest;

TEST_F(Shell, LeadsFromLaunchToTheHub) {
    EXPECT_TRUE(audio().is_music_playing());
    // Compared in steps, so the label has to turn to 2 in the very step that 2600ms comes to. The
    // waits below count on from there: 2.6s + 4.9s = 7.5s for the full bar, and 8.6s for the play
    // button.
    EXPECT_EQ(steps_in(player.wait_until([this] { return player.label() == "2"; })), steps_in(2600ms));
    player.wait(4900ms);
    EXPECT_EQ(player.label(), "100");
    EXPECT_EQ(player.bar("Loding_Screen_Progress_1.png"), 100);
    EXPECT_FALSE(player.sees("play_button.png"));
    player.wait(1100ms);
    EXPECT_EQ(sprite("play_button.png").position, Point(512, 121.2));
    EXPECT_FALSE(player.sees(label_font));

    player.tap(player.spot_on("more_games_butoon.png"));
    player.tap(player.spot_on("play_button.png"));
    ASSERT_TRUE(player.is_in<HelloWorld>());
    player.wait(1s);
    player.tap({100, 600});
    player.tap({650, 125});

    EXPECT_TRUE(player.is_in<Level_Screen>());
    EXPECT_THAT(sounds(), ElementsAre("button_sound.mp3", "button_sound.mp3", "general_button3.mp3"));
    EXPECT_THAT(ads(), ElementsAre("moreApps", "ShowAlertAD", "rectangleBannerHide", "bannerAdTop",
                                   "rectangleBannerHide", "bannerAdTop"));
}

TEST_F(Shell, AKeyQuitsTheLoadingAndTitleScreensButNotTheInterstitial) {
    for (const auto& [screen, quits] :
         {std::pair{&Loading_Screen::createScene, true}, std::pair{&HelloWorld::createScene, true},
          std::pair{&Loading_AD::createScene, false}}) {
        // A fresh launch for each screen keeps a loop ended by one of them from deciding the
        // result of the next.
        player.launch({});
        player.open(screen());
        player.press_key();
        EXPECT_EQ(game_loop().has_ended(), quits);
    }
}

class Hub : public GameTest {
protected:
    Hub() { player.open(Level_Screen::createScene()); }

    // Pins an arrival to the last 100ms of the wait: with 8s the picture must still be elsewhere
    // at 7.9s and in place at 8s. The wait counts from the end of the previous call and has to be
    // longer than 100ms.
    void expect_arrival(const char* picture, Point place, Seconds wait) {
        SCOPED_TRACE(picture);
        player.wait(wait - 100ms);
        EXPECT_NE(sprite(picture).position, place);
        player.wait(100ms);
        EXPECT_EQ(sprite(picture).position, place);
        EXPECT_TRUE(player.sees(picture));
    }
};

TEST_F(Hub, TheFirstTapOnAMiniatureOpensItsActivityASecondLater) {
    player.tap({20, 740});
    player.tap(player.spot_on("kids_room_clean-up_bg_2.png"));
    player.tap(player.spot_on("pool.png"));
    EXPECT_EQ(player.all("activitySelection.plist").size(), 1);
    // The taps take up steps of the second themselves, so 60 - 4 = 56 are left when this wait
    // begins.
    EXPECT_EQ(steps_in(player.wait_until([this] { return player.is_in<Room_Cleaning>(); })), 60 - 4);
    EXPECT_EQ(ads().back(), "interstitialAd");
}

TEST_F(Hub, AKeyGoesBackToTheTitleAndDropsTheSelection) {
    player.tap(player.spot_on("slider.png"));
    EXPECT_EQ(sprite("activitySelection.plist").position, Point(198, 123));
    player.press_key();
    // Longer than the second a selection needs to open its activity, so one that outlived the key
    // would show here.
    player.wait(2s);
    EXPECT_TRUE(player.is_in<HelloWorld>());
    EXPECT_THAT(ads(), Not(Contains("interstitialAd")));
}

TEST_F(Hub, ThePreviewsComeRoundAgain) {
    struct Preview {
        const char* picture;
        Point place;
        Seconds first_reached;
        // Counted from one arrival to the next, whereas first_reached counts from the opening of
        // the scene. A picture with 4500ms and 5s is in place at 4.5s and again at 9.5s.
        Seconds cycle;
    };
    for (const auto& [picture, place, first_reached, cycle] : std::to_array<Preview>({
             {"kids_rc_toy_3.png", {336, 533}, 8s, 10s},
             {"green_dustbin_dust_3.png", {619, 514}, 2s, 5s},
             {"blue_dustbin_paper_1.png", {741, 511}, 4500ms, 5s},
             {"cloth_1.png", {711, 309}, 3s, 11s},
             {"brush.png", {398, 298}, 5s, 10s},
             {"towel.png", {136, 100}, 4s, 9s},
             {"toys_1.png", {901, 63}, 6500ms, 11500ms},
             {"ball_2.png", {779, 31}, 5s, 5500ms},
         })) {
        player.open(Level_Screen::createScene());
        expect_arrival(picture, place, first_reached);
        expect_arrival(picture, place, cycle);
    }
}

using Interstitial = GameTest;

TEST_F(Interstitial, FillsItsBarAndThenChangesTheAdvertisementsEvenWithNothingToOpen) {
    Check_level = Activity::pool;
    game_loop().replace_scene(Loading_AD::createScene());
    player.step();
    player.wait(3100ms);
    EXPECT_EQ(player.label(), "  1");
    player.tap(player.spot_on("Exit_PopUp_MORE.png"));
    player.wait(9900ms);
    EXPECT_EQ(player.label(), "100");
    EXPECT_THAT(ads(), ElementsAre("hideBanner", "showRectangleBanner 1", "moreApps"));

    ads().clear();
    player.wait(5s);
    EXPECT_TRUE(player.is_in<Loading_AD>());
    EXPECT_EQ(sprite("up_sponge.png").position, Point(805, 116));
    EXPECT_THAT(ads(), ElementsAre("bannerAdTop", "rectangleBannerHide", "interstitialAd"));
}

class ExitPopup : public GameTest {
protected:
    // The constructor ends with the key that brings up the popup, so the tests begin with it open
    // over the room.
    ExitPopup() {
        player.launch({.banner = 50, .icon_loaded = true});
        player.open(Activity::room);
        player.wait(2s);
        player.press_key();
    }
};

TEST_F(ExitPopup, StopsTheGameAndKeepsTouchesAndKeysFromIt) {
    // Earlier sounds are dropped but the advertisements are kept, so the list below also covers
    // the opening of the popup.
    sounds().clear();
    player.press_key();
    player.tap(player.spot_on("dust_bin_dust_iteam_1.png"));
    player.tap(player.spot_on("Exit_PopUp_MORE.png"));

    EXPECT_TRUE(game_loop().is_paused());
    EXPECT_FALSE(audio().is_music_playing());
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(player.all("Exit_PopUp_NO.png").size(), 1);
    EXPECT_THAT(ads(), ElementsAre("showIconAd 0 768 0 0", "hideBanner", "showRectangleBanner 1", "moreApps"));
}

TEST_F(ExitPopup, NoLetsPlayGoOn) {
    ads().clear();
    player.tap(player.spot_on("Exit_PopUp_NO.png"));
    EXPECT_THAT(ads(), ElementsAre("bannerAdTop", "rectangleBannerHide", "showIconAd 894 96 100 100"));
    EXPECT_TRUE(audio().is_music_playing());
    // A single start means that the music was resumed; after YES the count is 2 because it begins
    // afresh.
    EXPECT_EQ(player.speaker->music_starts, 1);

    player.press(player.spot_on("dust_bin_dust_iteam_1.png"));
    EXPECT_EQ(sounds().back(), "tools_picked.mp3");
    player.press_key();
    EXPECT_TRUE(player.sees("Exit_PopUp_NO.png"));
}

TEST_F(ExitPopup, YesGoesToTheHubWithTheMusicFromItsStart) {
    player.tap(player.spot_on("Exit_PopUp_YES.png"));
    EXPECT_TRUE(player.is_in<Level_Screen>());
    EXPECT_FALSE(game_loop().is_paused());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(player.speaker->music_starts, 2);
}

}  // namespace
}  // namespace sudsholm
