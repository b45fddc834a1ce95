#include "ads/vintaro.h"

#include "support/game_test.h"

namespace sudsholm {
namespace {

using Bridge = GameTest;

TEST_F(Bridge, ReadsTheBannerHeightAsFarAsItIsANumber) {
    // Leading spaces and a sign are accepted and reading stops at the first character that doesn't
    // fit, so "7.9" gives 7. Numbers too large for an int stop at its limits.
    for (const auto& [answer, height] : std::map<std::string, int>{{"90", 90},
                                                                   {" 90", 90},
                                                                   {"+90", 90},
                                                                   {"-5", -5},
                                                                   {"50px", 50},
                                                                   {"7.9", 7},
                                                                   {"tall", 0},
                                                                   {"", 0},
                                                                   {"  ", 0},
                                                                   {"99999999999", INT32_MAX},
                                                                   {"-99999999999", INT32_MIN}}) {
        player.sdk->answers["bannerHeight"] = answer;
        EXPECT_EQ(Vintaro::getBannerHeight(), height) << answer;
    }
}

TEST_F(Bridge, OnlyYesIsYes) {
    // A `std::string` makes `answer == "YES"` compare text; a `const char*` would compare
    // addresses.
    for (const std::string answer : {"YES", "yes", "YES ", "YES\n", "YESS", "NO", ""}) {
        player.sdk->answers = {{"isIconLoaded", answer}, {"isAlertLoaded", answer}};
        EXPECT_EQ(Vintaro::isIconADLoaded(), answer == "YES") << answer;
        EXPECT_EQ(Vintaro::isAlertADLoaded(), answer == "YES") << answer;
    }
}

TEST_F(Bridge, SendsTheIconsBoxInWindowPixelsCutTowardsZero) {
    // The point is the box's centre: the top is 768 - 0.6 - 0.5 = 766.9, cut to 766 where rounding
    // would give 767.
    Vintaro::showIconAd(0.6F, 0.6F, 1, 1);
    EXPECT_THAT(ads(), ElementsAre("showIconAd 0 766 1 1"));

    player.launch({.window = {2048, 1536}});
    Vintaro::showIconAd(77, 99, 100, 100);
    Vintaro::hideIconAd();
    EXPECT_THAT(ads(), ElementsAre("showIconAd 54 1238 200 200", "showIconAd 0 1536 0 0"));
}

TEST_F(Bridge, WithoutAnSdkNothingIsLoaded) {
    player.launch({.banner = 90, .icon_loaded = true, .static_calls = std::make_shared<StaticCalls>()});
    player.open(Activity::room);
    EXPECT_EQ(player.layer().scale, Scale(1));
    EXPECT_FALSE(player.has("Frame.png"));
}

}  // namespace
}  // namespace sudsholm
