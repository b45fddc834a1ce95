/*
 * Sets out the title scene, a skeleton animation at a fifth of its speed and a play button that
 * slides up from below the screen, and goes to Level_Screen when that button is touched.
 */
#include "screens/title_screen.h"

#include "app/banner.h"
#include "screens/hub.h"

namespace sudsholm {

HelloWorld::HelloWorld() {
    show_top_banner(*this);

    Skeleton* title_animation = add_skeleton("main_Ani", {0, design_size.height});
    title_animation->play("animation");
    title_animation->time_scale = 0.2F;

    play_button = add_sprite("play_button.png", {650, -125});
    play_button->after(500ms, move_to({650, 125}, 500ms, Ease::back_out));

    place_icon_ad(*this, {.point = {77, 99}});
}

void HelloWorld::touch_down(Point point) {
    if (!play_button->holds(point)) return;
    audio().play("general_button3.mp3");
    game_loop().replace_scene(Level_Screen::createScene());
}

}  // namespace sudsholm
