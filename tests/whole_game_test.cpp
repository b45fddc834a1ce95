/*
 * Drives the game from launch to the last activity and checks what shows only across scenes: the
 * order of advert calls, where the hub's miniatures lead, sounds left over after an exit, and
 * frames under random input. The tests share the player of the fixture and watch the game through
 * its step hook, which stands in for the plain step and so has to step the game itself. Moves come
 * from the chapters' solutions, so a changed solution changes what is covered here.
 */
#include <algorithm>
#include <cmath>

#include "screens/hub.h"
#include "support/game_test.h"
#include "support/wild_input.h"

namespace sudsholm {
namespace {

using Orders = std::vector<std::string>;

// In the hub, in playing order.
constexpr std::array miniatures{"kids_room_clean-up_bg_2.png",
                                "kitchen_clean-up_view_bg.png",
                                "bathroom_clean-up_view_bg.png",
                                "washing_mastion_view_bg.png",
                                "swing.png",
                                "pool.png"};

using WholeGame = GameTest;

TEST_F(WholeGame, PlaysToTheEnd) {
    player.launch({.banner = 96, .icon_loaded = true});
    std::vector<Orders> at_each_change;
    player.take_step = [&] {
        const auto scene_before = game_loop().scene()->serial();
        game_loop().step();
        // Taking the list also empties it, so an entry holds the calls since the change before.
        // Those made during the changing step itself are counted with the scene that arrives.
        if (game_loop().scene()->serial() != scene_before) at_each_change.push_back(std::exchange(ads(), {}));
    };

    play(player, shell_solution());
    player.tap(player.spot_on(miniatures.front()));
    player.wait(1s);
    for (const Chapter& chapter : chapters) {
        play(player, chapter.solution());
        // The pool comes last and leads to no interstitial.
        if (chapter.activity != Activity::pool) play(player, interstitial_solution());
    }
    EXPECT_TRUE(player.has("paperparticle.plist"));
    EXPECT_THAT(ads(), IsEmpty());

    // The banner takes an eighth of the window, so a slot (x, y) has its icon's corner at (x - 50, 718 - 7y / 8).
    const auto icon_at = [](int x, int y) {
        // Multiplying by 8 first leaves a single rounding down at the end. Slot (77, 99) gives x =
        // 27 and y = (5744 - 693) / 8 = 631.
        return formatted("showIconAd %d %d 100 100", x - 50, (718 * 8 - 7 * y) / 8);
    };
    const auto opens = [](const std::string& icon) { return Orders{"rectangleBannerHide", "bannerAdTop", icon}; };
    const auto opens_after_interstitial = [](const std::string& icon) {
        return Orders{"rectangleBannerHide", "bannerAdTop",         icon,
                      "bannerAdTop",         "rectangleBannerHide", "interstitialAd"};
    };
    const Orders interstitial{"hideBanner", "showRectangleBanner 1", icon_at(77, 99)};
    // One entry for each change of scene, in order. The washing machine, clothes line and ironing
    // board belong to one chapter, so no interstitial comes between them.
    const std::vector<Orders> expected{
        {"ShowAlertAD", "rectangleBannerHide", "bannerAdTop", icon_at(77, 99)},       // title
        opens(icon_at(71, 407)),                                                      // hub
        {"rectangleBannerHide", "bannerAdTop", icon_at(944, 665), "interstitialAd"},  // kids' room
        interstitial,
        opens_after_interstitial(icon_at(955, 660)),  // kitchen
        interstitial,
        opens_after_interstitial(icon_at(949, 616)),  // bathroom
        interstitial,
        opens_after_interstitial(icon_at(77, 99)),                       // washing machine
        {"showIconAd 0 768 0 0", "rectangleBannerHide", "bannerAdTop"},  // clothes line
        opens(icon_at(214, 613)),                                        // ironing board
        interstitial,
        opens_after_interstitial(icon_at(948, 683)),  // garden
        interstitial,
        opens_after_interstitial(icon_at(941, 683)),  // pool
    };
    EXPECT_THAT(at_each_change, testing::ElementsAreArray(expected));
}

TEST_F(WholeGame, EachMiniatureOpensItsActivity) {
    const auto backdrop = [this] { return player.layer().children().front()->name(); };
    for (std::size_t i = 0; i < miniatures.size(); ++i) {
        // Opening the activity directly gives the backdrop that the tap must lead to. Miniatures
        // and chapters are paired by index, so both lists have to keep the same order.
        player.open(chapters[i].activity);
        const std::string expected = backdrop();
        player.open(Level_Screen::createScene());
        player.tap(player.spot_on(miniatures[i]));
        player.wait(1s);
        EXPECT_EQ(backdrop(), expected);
    }
}

TEST_F(WholeGame, NoSoundOutlivesAnActivityThatIsLeftWithAFingerDown) {
    for (const Chapter& chapter : chapters) {
        const Solution solution = chapter.solution();
        for (const Move& move : solution) {
            player.open(chapter.activity);
            // The hook below is set only after this, or the key would already interrupt the
            // earlier moves.
            play_up_to(player, solution, move.name);
            // The key comes as soon as the finger is down, and the finger goes on with its work under the popup.
            player.take_step = [this] {
                game_loop().step();
                if (player.is_pressing()) game_loop().input().release_key();
            };
            try {
                // A single go is enough, as the move need not succeed: the popup may put the rest
                // of it out of reach, which is no failure here.
                move.act(player);
            } catch (const OutOfReach&) {
            }
            player.take_step = nullptr;
            player.press_key();
            if (open_check != 0) player.tap(player.spot_on("Exit_PopUp_YES.png"));
            player.wait(2s);
            EXPECT_THAT(sounding(), IsEmpty()) << chapter.name << ' ' << move.name;
        }
    }
}

// Every frame must be fit to draw, and a paused game must show the way on.
void run_wild(Player& player, WildInput& wild) {
    // One test covers both coordinates, since a sum with an infinity or a NaN in it is never
    // finite.
    const auto is_finite = [](const Vertex& vertex) { return std::isfinite(vertex.position.x + vertex.position.y); };
    for (int gestures = 0; gestures < 400 && !game_loop().has_ended(); ++gestures) {
        wild.gesture();
        // YES is rare so that most answers keep the round going. The answer is drawn even with no
        // popup up, while the coin below is tossed only when there is one.
        const char* answer = wild.one_in(20) ? "Exit_PopUp_YES.png" : "Exit_PopUp_NO.png";
        if (open_check != 0 && wild.one_in(2)) player.tap(player.spot_on(answer));
        ASSERT_TRUE(!game_loop().is_paused() || player.sees("Exit_PopUp_NO.png"));
        ASSERT_TRUE(std::ranges::all_of(game_loop().compose().vertices, is_finite));
    }
}

// Each round starts somewhere in an activity, and from there anything goes.
TEST_F(WholeGame, SurvivesRandomInput) {
    for (const std::uint32_t seed : seeds_to_play({.first = 0, .count = 24})) {
        // A failed ASSERT in run_wild returns from that function alone, so the loop has to look
        // for the failure itself.
        if (HasFailure()) break;
        SCOPED_TRACE(seed);
        player.launch({.seed = seed, .banner = seed % 5 == 0 ? 90 : 0, .icon_loaded = true});
        WildInput wild(player, seed);
        const Chapter& chapter = chapters[seed % std::size(chapters)];
        const Solution solution = chapter.solution();
        player.open(chapter.activity);
        // The starting move comes from the same generator as the gestures after it, so the seed
        // alone settles the whole round. Seeds 0, 5, 10, 15 and 20 also get a banner.
        play_up_to(player, solution, solution[wild.below(static_cast<int>(solution.size()))].name);

        run_wild(player, wild);
    }
}

}  // namespace
}  // namespace sudsholm
