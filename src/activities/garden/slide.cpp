// The towel wipes the mud off the slide. The bar stands on the right this time, out of its way.

#include "activities/garden/garden_clean_view.h"

namespace sudsholm {

void Garden_Clean_View::add_slide() {
    add_sprite("garden_slider.png", {186.59, 351.6});
    slide_dust = add_sprite("garden_slider_dust.png", {164.06, 367.2});
}

Garden_Clean_View::Rubbing Garden_Clean_View::wiping(Sprite* dust, const BarSide& side, const char* stars) const {
    return {.thumb = towel_thumb,
            .tool = towel,
            .dirt = dust,
            .side = side,
            .grows_at = side.thumb_place,
            .shrinks_at = side.thumb_place,
            .take_sound = "coloring_selected.mp3",
            .rub_sound = "towel.mp3",
            .stars = stars};
}

void Garden_Clean_View::start_wiping_slide() {
    audio().play("change_background_button.mp3");
    bring_bar(wiping(slide_dust, right_side, "star_blink_star.plist"));
}

}  // namespace sudsholm
