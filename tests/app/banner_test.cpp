/*
 * Checks how screens make room for the banner and when they show the icon ad. A running screen
 * asks for the banner's height again as time passes, so tests change the SDK's answer and let the
 * player wait. The same recurring check looks after the music.
 */
#include "screens/interstitial.h"
#include "screens/title_screen.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

using Banner = GameTest;

TEST_F(Banner, SqueezesAScreenOnceAsSoonAsItHasAHeight) {
    // Here 90 pixels are 90 * 768 / 720 = 96 units, which leaves 768 - 96 = 672 for the screen.
    player.launch({.window = {1280, 720}});
    player.wait(1500ms);
    EXPECT_EQ(player.layer().scale, Scale(1));

    player.sdk->answers["bannerHeight"] = "90";
    player.wait(1s);
    // Arrives after the squeeze and must not change it.
    player.sdk->answers["bannerHeight"] = "200";
    player.wait(3s);
    EXPECT_EQ(player.layer().to_screen()({1024, 768}), Point(1024, 672));
    EXPECT_EQ(player.layer().to_screen()({0, 0}), Point(0, 0));
}

TEST_F(Banner, TheCheckRestartsMusicThatIsNotPlaying) {
    player.wait(3s);
    EXPECT_EQ(player.speaker->music_starts, 1);
    audio().pause_music();
    player.wait(1s);
    EXPECT_EQ(player.speaker->music_starts, 2);
}

TEST_F(Banner, TheIconNeedsToBeLoadedAndARealBanner) {
    struct Case {
        Setting setting;
        std::unique_ptr<Scene> (*screen)();
        std::string order;
    };
    // In HelloWorld 20 is too low and 21 is enough; Loading_AD shows the icon even at 0. The
    // squeeze moves the icon's centre but not its size: 768 - 99 * 747 / 768 - 50 = 621.7, cut to
    // 621.
    for (const auto& [setting, screen, order] : std::vector<Case>{
             {{.banner = 90}, HelloWorld::createScene, ""},
             {{.banner = 20, .icon_loaded = true}, HelloWorld::createScene, ""},
             {{.banner = 21, .icon_loaded = true}, HelloWorld::createScene, "showIconAd 27 621 100 100"},
             {{.banner = 0, .icon_loaded = true}, Loading_AD::createScene, "showIconAd 27 619 100 100"},
             {{.banner = INT32_MAX, .icon_loaded = true, .window = {1024, 1}},
              HelloWorld::createScene,
              "showIconAd 27 276824064 100 0"},
         }) {
        SCOPED_TRACE(setting.banner);
        player.launch(setting);
        // Cleared so that the last check proves the screen sets them, even when it shows no icon.
        StoreiconadX = StoreiconadY = 0;
        game_loop().replace_scene(screen());
        player.step();
        EXPECT_EQ(player.has("Frame.png"), !order.empty());
        EXPECT_EQ(ads().back().starts_with("showIconAd") ? ads().back() : "", order);
        EXPECT_EQ(Point(StoreiconadX, StoreiconadY), Point(77, 99));
    }
}

TEST_F(Banner, ABoxBeyondWhatAnIntHoldsIsClamped) {
    EXPECT_EQ(game_loop().to_pixels({0, -1e12}, {}).top, INT32_MAX);
    EXPECT_EQ(game_loop().to_pixels({0, 1e12}, {}).top, INT32_MIN);
}

}  // namespace
}  // namespace sudsholm
