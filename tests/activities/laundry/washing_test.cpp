/*
 * Tests the washing scene through touches at and around the steps of its solution. Each test
 * begins with start_at, which launches the game, plays up to a named move and empties the sound
 * log, so what is heard afterwards comes from the test's own touches.
 */
#include "solutions/laundry.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

class LaundryWashing : public GameTest {
protected:
    void start_at(const std::string& move, int banner = 0) {
        player.launch({.banner = banner});
        player.open(Activity::laundry);
        play_up_to(player, washing_solution(), move);
        sounds().clear();
    }
};

TEST_F(LaundryWashing, TheMachineIsHitWhereItIsDrawnUnderABanner) {
    struct Tap {
        const char* move;
        Point place;
        const char* sound;
    };
    for (const auto& [move, place, sound] :
         {Tap{"open-door", {320, 500}, "Door_Open_Sound.mp3"}, Tap{"open-drawer", {468, 570}, "button_touch.mp3"},
          Tap{"close-drawer", {468, 490}, "button_touch.mp3"}, Tap{"switch-on", {272, 575}, "On_Switch.mp3"}}) {
        // With a banner of 90 the scene is drawn elsewhere; the places in the table are fixed
        // screen points that must hit the shifted parts.
        start_at(move, 90);
        player.tap(place);
        EXPECT_THAT(sounds(), Contains(sound)) << move;
    }
}

TEST_F(LaundryWashing, AClothLetGoShortOfTheDrumFliesHome) {
    start_at("load");
    player.drag({719, 147}, {600, 600});
    player.wait(300ms);

    EXPECT_EQ(sprite("tub_normal_cloth_1.png").position, Point(719, 147));
    EXPECT_THAT(sounds(), ElementsAre("button_touch.mp3", "return_tool.mp3"));
}

TEST_F(LaundryWashing, RubbingGoesOnWhereItLeftOffAndTheOtherDelicatesWait) {
    const auto rub = [this](int strokes) {
        player.press(player.spot_on("liqvit_bottel.png"));
        player.move({900, 500});
        // Each move event is a stroke, although the finger stays on the same point.
        for (int stroke = 0; stroke < strokes; ++stroke) player.move({533, 375});
        player.release();
        player.wait(400ms);
    };
    start_at("bottle");
    player.tap(player.spot_on("liquid_durty_tub_cloth_3.png"));
    EXPECT_THAT(sounds(), IsEmpty());

    rub(106);
    EXPECT_EQ(sprite("liquid_cloth_darck_1.png").opacity, 149);
    // A separate press with a single stroke: the opacity must go on down from 149 to 145 and not
    // start over.
    rub(1);
    EXPECT_EQ(sprite("liquid_cloth_darck_1.png").opacity, 145);

    sounds().clear();
    rub(1);
    // Not even the sound of taking the bottle is heard, so the bottle can no longer be picked up.
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(LaundryWashing, TheWashCannotBeCutShortAndStopsWithAClick) {
    start_at("switch-on");
    const Point button = player.spot_on("washing_mastion_off_button.png");
    player.tap(button);
    player.wait(10s);
    // The countdown already shows 0 here, yet this tap must not stop the machine; only the one
    // half a second later does.
    player.tap(button);
    EXPECT_EQ(player.label(), "0");
    EXPECT_THAT(sounds(), Contains("numberclick.mp3").Times(10));
    EXPECT_THAT(sounding(), Contains("washing-machine-3.mp3"));

    player.wait(500ms);
    player.tap(button);
    EXPECT_THAT(sounding(), ElementsAre("On_Switch.mp3"));
    EXPECT_FALSE(player.sees("bubblenew.plist"));
}

}  // namespace
}  // namespace sudsholm
