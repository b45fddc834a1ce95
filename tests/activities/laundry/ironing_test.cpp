/*
 * Tests the ironing scene, which is opened directly for each test by the fixture's constructor.
 * Taps and strokes go in through the player, and the results are read from the pictures, the
 * progress bar and the sounds.
 */
#include "activities/laundry/ironing/ironing_view.h"
#include "solutions/laundry.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

class LaundryIroning : public GameTest {
protected:
    LaundryIroning() { player.open(Ironing_View::createScene()); }

    void iron(int strokes) {
        player.press(player.spot_on("iron.png"));
        // The target never changes, since each move event counts as a stroke, even without a
        // change of place.
        for (int stroke = 0; stroke < strokes; ++stroke) player.move({228, 161});
        player.release();
        player.wait(400ms);
    }
};

TEST_F(LaundryIroning, AClothCanBeTakenOnlyWhileTheHandIsShown) {
    player.wait(3200ms);
    ASSERT_FALSE(player.sees("hand.png"));
    player.tap({809, 126});
    EXPECT_THAT(sounds(), ElementsAre("woosh.mp3"));

    player.wait(500ms);
    player.tap({809, 126});
    // The log was not cleared, so the woosh of the opening is listed again before the two new
    // sounds.
    EXPECT_THAT(sounds(), ElementsAre("woosh.mp3", "button_touch.mp3", "return_tool.mp3"));
}

TEST_F(LaundryIroning, IroningGoesOnWhereItLeftOff) {
    play_up_to(player, ironing_solution(), "iron");
    iron(236);
    // 236 strokes at 0.42 each make 99.12. If a new press began from zero, the single stroke below
    // could not finish the cloth.
    EXPECT_NEAR(player.bar("progress_bar_up.png"), 99.12, 0.01);
    EXPECT_TRUE(player.sees("iron_table_cloth_1_crush.png"));
    EXPECT_THAT(sounding(), ElementsAre("iron_back_to_place.mp3"));

    iron(1);
    EXPECT_FALSE(player.sees("iron_table_cloth_1_crush.png"));
    EXPECT_FALSE(player.sees("ironSteam.plist"));
    EXPECT_THAT(sounding(), Not(Contains("ironSteam.mp3")));
}

TEST_F(LaundryIroning, TheNextButtonTakesNoTouchWhileItIsHidden) {
    player.tap(player.spot_on("next_butoon.png"));
    EXPECT_TRUE(player.is_in<Ironing_View>());
}

}  // namespace
}  // namespace sudsholm
