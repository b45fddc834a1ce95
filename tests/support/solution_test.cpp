#include <algorithm>

#include "support/game_test.h"

namespace sudsholm {
namespace {

using Solutions = GameTest;

// A thing let go over the level button flies home from under it, and the solution that takes it at once must press
// a part of it that the button does not cover.
TEST_F(Solutions, TakeWhatLiesUnderTheLevelButtonClearOfTheButton) {
    const struct {
        const Chapter& chapter;
        const char* move;
        const char* thing;
    } cases[] = {{chapters[0], "pencils", "thumb_pencil_1.png"}, {chapters[1], "dirty-fruit", "durty_fruit_1.png"}};
    for (const auto& [chapter, move_name, thing] : cases) {
        SCOPED_TRACE(chapter.name);
        player.launch({});
        player.open(chapter.activity);
        const Solution solution = chapter.solution();
        play_up_to(player, solution, move_name);
        const Point button = player.spot_on("level_butoon.png");
        player.drag(player.spot_on(thing), button);
        ASSERT_TRUE(player.node(thing).holds(button)) << "the thing was not let go over the button";

        Move at_once = *std::ranges::find(solution, move_name, &Move::name);
        at_once.lead_in = 0s;
        bool popup_opened = false;
        player.take_step = [&] {
            game_loop().step();
            popup_opened = popup_opened || open_check != 0;
        };
        EXPECT_NO_THROW(play(player, at_once));
        player.take_step = nullptr;
        EXPECT_FALSE(popup_opened);
    }
}

}  // namespace
}  // namespace sudsholm
