// The three scenes together.

#include "solutions/laundry.h"

#include "activities/laundry/drying/cloth_dry_view.h"
#include "activities/laundry/ironing/ironing_view.h"
#include "activities/laundry/washing/washing_machine_view.h"
#include "screens/interstitial.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

class Laundry : public GameTest {
protected:
    // Times demands an exact count, so one pop or win sound too many fails as well, and 0 soiled
    // clothes means no pop at all.
    void expect_finished(int clothes_soiled) const {
        EXPECT_TRUE(player.is_in<Loading_AD>());
        EXPECT_EQ(Check_level, Activity::laundry);
        EXPECT_THAT(sounds(), Contains("BubblePop.mp3").Times(clothes_soiled));
        EXPECT_THAT(sounds(), Contains("win.mp3").Times(3));
    }
};

TEST_F(Laundry, PlaysToTheEnd) {
    for_each_banner(Activity::laundry, laundry_solution(Birds::all_shot), [this] { expect_finished(0); });
    // The bird that is left alone soils one cloth, which is why one pop is expected here and none
    // in the run above.
    for_each_banner(Activity::laundry, laundry_solution(Birds::one_left_alone), [this] { expect_finished(1); });
}

TEST_F(Laundry, RecoversFromRandomInput) {
    expect_recovery_from_random_input(Activity::laundry, laundry_solution());
}

TEST_F(Laundry, EachSceneHasItsButtonsFromTheStart) {
    for (const auto create :
         {Washing_Machine_View::createScene, Cloth_Dry_View::createScene, Ironing_View::createScene}) {
        // The turn before ended with a paused game and an open popup. A new launch clears that,
        // along with the list of ads, which must hold exactly one entry below.
        player.launch({});
        player.open(create());
        player.tap(player.spot_on("more_games_butoon.png"));
        EXPECT_THAT(ads(), ElementsAre("moreApps"));

        player.tap(player.spot_on("level_butoon.png"));
        // The level button has already opened the popup when the key is pressed, so the count of
        // one shows that the key does not open a second.
        player.press_key();
        EXPECT_EQ(player.all("Exit_PopUp_NO.png").size(), 1U);
        EXPECT_TRUE(game_loop().is_paused());
        EXPECT_THAT(sounding(), ElementsAre("button_touch.mp3"));
    }
}

}  // namespace
}  // namespace sudsholm
