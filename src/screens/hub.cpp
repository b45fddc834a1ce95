// A tap on a miniature opens its activity a second later.

#include "screens/hub.h"

#include "ads/vintaro.h"
#include "app/banner.h"
#include "screens/title_screen.h"

namespace sudsholm {
namespace {

// Keeps the button far off the screen, yet still a valid sprite for touch_down to ask.
constexpr Point far_outside{730001, 501};
// The slide, the swings and the seesaw open the same activity, so they share one place for the
// particles.
constexpr Point garden_centre{198, 123};

}  // namespace

// The order of the calls is the order of drawing: the rooms go between the back and the front of
// the house. The build methods also set the sprite pointers that touch_down and the scheduled
// methods use, and these have no value before that.
Level_Screen::Level_Screen() {
    show_top_banner(*this);

    add_sprite("level_screen_bg.png", screen_centre);
    more_games_button = add_sprite("more_games_butoon.png", far_outside, {.scale = 1.1});
    add_sprite("level_screen_home_back.png", screen_centre);
    build_kids_room();
    build_kitchen();
    build_bathroom();
    build_laundry();
    add_sprite("level_screen_home_up.png", screen_centre);
    add_sprite("level_screen_flower_pot.png", {547, 215});
    build_swings();
    build_slide();
    build_seesaw();
    build_pool();
    place_icon_ad(*this, {.point = {71, 407}});

    // The three miniatures start together, and from then on each method schedules the next one of
    // its own loop.
    schedule_once(&Level_Screen::Toy_Move, 1s);
    schedule_once(&Level_Screen::Dust_Move, 1s);
    schedule_once(&Level_Screen::Washing_Machine_Activity, 1s);
}

void Level_Screen::touch_down(Point point) {
    if (more_games_button->holds(point)) {
        audio().play("button_touch.mp3");
        Vintaro::showMoreApps();
    }
    // Once an activity is chosen, further taps are ignored during the second before it opens, so
    // the choice cannot change.
    if (selected_activity != Activity::none) return;

    // Where areas overlap, the last one wins.
    if (kids_room_area->holds(point)) select(Activity::room, kids_room_area->position);
    if (kitchen_area->holds(point)) select(Activity::kitchen, kitchen_area->position);
    if (bathroom_area->holds(point)) select(Activity::bathroom, bathroom_area->position);
    if (laundry_area->holds(point)) select(Activity::laundry, laundry_area->position);
    // The frame is tested and not the moving swings, so the target stays still.
    if (slide->holds(point) || swing_frame->holds(point) || seesaw->holds(point))
        select(Activity::garden, garden_centre);
    if (pool_area->holds(point)) select(Activity::pool, pool_area->position);
}

void Level_Screen::select(Activity activity, Point particle_place) {
    audio().play("button_touch.mp3");
    selected_activity = activity;
    add_particles("activitySelection.plist", particle_place);
    // The second's wait leaves time for the sound and the particles. Redirect_Method takes no
    // argument and reads the choice from selected_activity.
    schedule_once(&Level_Screen::Redirect_Method, 1s);
}

void Level_Screen::Redirect_Method() {
    game_loop().replace_scene(scene_of(selected_activity));
    Vintaro::showInterstitialAds();
}

// Goes back to the title at once, without the wait or the ad that opening an activity brings.
void Level_Screen::key_released() {
    game_loop().replace_scene(HelloWorld::createScene());
}

}  // namespace sudsholm
