// The broom sweeps a patch of spilt sand off the lawn.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {

void Garden_Clean_View::start_sweeping_sand() {
    audio().play("change_background_button.mp3");
    bring_bar({.thumb = broom_thumb,
               .tool = broom,
               .dirt = sand,
               .side = left_side,
               .grows_at = {73.01, 174},
               .shrinks_at = left_well_top,
               .take_sound = "pop_up_open.mp3",
               .rub_sound = "spa_facial_cleanser.mp3",
               .stars = "star.plist",
               .praise_wait = 100ms});
}

}  // namespace sudsholm
