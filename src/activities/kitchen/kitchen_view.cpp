// The kitchen as a whole: its set-up, its buttons, and the way from each touch to its task.

#include "activities/kitchen/kitchen_view.h"

#include "activities/common/buttons.h"
#include "activities/common/rewards.h"
#include "ads/vintaro.h"
#include "app/banner.h"

namespace sudsholm {
namespace {

constexpr std::array praise_clips{"wonderful.mp3", "fantastic.mp3", "beautyful.mp3", "awesome.mp3",
                                  "amezing.mp3",   "perfect.mp3",   "well_done.mp3"};

constexpr const char* button_sound = "button_touch.mp3";
constexpr int button_z = 3;

void preload_sounds() {
    audio().preload(praise_clips);
    audio().preload({"P010_dog.mp3", "towel_face_clean.mp3", "airBlowerWorks.mp3", "Spray.mp3", "item_dust.mp3",
                     "Button_Drop_Sound.mp3", "salting.mp3", "pop_up_open.mp3", "pop_up_close.mp3", "rubbing_soap.mp3",
                     "shower.mp3", "coloring_selected.mp3", "woosh.mp3", "Claping.mp3", "cheer.mp3",
                     "return_tool.mp3"});
}

}  // namespace

kitchen_view::kitchen_view() {
    show_top_banner(*this);
    audio().stop_effects();
    preload_sounds();

    // The sprite pointers have no initial value, so all the add_ calls have to be done before the
    // first touch: touch_down() asks the tasks in turn, even those that are not due yet.
    add_sprite("kitchen_cling_view_bg.png", screen_centre);
    small_fridge = add_sprite("small_fridge.png", {439, 332}, waiting);
    wash_basin = add_sprite("wash_basin.png", {874, 276});
    add_wall_dust();
    add_stains();
    add_puddles();
    add_rubbish();
    add_progress_bar();
    add_mop();
    add_towel();
    add_bottle();
    add_brush();
    add_fridge_popup();
    add_basin_popup();
    add_dogs();
    add_hints();
    add_buttons();

    place_icon_ad(*this, {.point = {955, 660}, .stored_as = Point{955, 650}});
}

void kitchen_view::add_buttons() {
    more_games_button = add_sprite("more_games_butoon.png", {70, 632}, {.z = button_z});
    level_button = add_sprite("level_butoon.png", {200, 632}, {.z = button_z});
    // It waits at the right until celebrate() slides it to {330, 632}.
    next_button = add_sprite("next_butoon.png", {1200, 632}, {.z = button_z});
    more_games_button->run(pulse(0.9, 300ms));
}

// The buttons go by position alone, with no mark or stage to check, so they answer at any point of
// the story.
void kitchen_view::press_buttons() {
    if (level_button->holds(touch_point)) {
        if (open_check == 0) open_exit_popup(*this);
        // After the popup has stopped all effects, or the click would not be heard.
        audio().play(button_sound);
    }
    if (more_games_button->holds(touch_point)) {
        audio().play(button_sound);
        Vintaro::showMoreApps();
    }
    if (next_button->holds(touch_point)) {
        audio().play(button_sound);
        go_on_from(Activity::kitchen);
    }
}

void kitchen_view::key_released() {
    ask_to_leave(*this);
}

// The touch is passed from task to task, and marks, states and locks make those that are not due
// ignore it. A picked piece of rubbish or rotten fruit ends the round, so that nothing further
// down takes the same touch.
void kitchen_view::touch_down(Point point) {
    touch_point = point;
    press_buttons();
    touch_dog();
    if (pick_rubbish()) return;
    touch_mop();
    touch_towel();
    touch_bottle();
    touch_brush();
    touch_fridge();
    // The tap that opens the lower door in touch_fridge() cannot also pick a fruit here, because
    // dirty_fruit_lock opens only 1500ms later.
    if (pick_dirty_fruit()) return;
    touch_dryer();
    pick_clean_fruit();
    touch_open_doors();
    touch_basin();
}

// The point is stored first, since the drag methods take no argument and read it from touch_point.
void kitchen_view::touch_move(Point point) {
    touch_point = point;
    drag_rubbish();
    drag_mop();
    drag_towel();
    drag_bottle();
    drag_brush();
    drag_dirty_fruit();
    drag_dryer();
    drag_clean_fruit();
    pour_liquid();
    scrub_basin();
}

// The point matters here too: release_dirty_fruit() finds the held fruit by looking under it.
void kitchen_view::touch_up(Point point) {
    touch_point = point;
    release_rubbish();
    release_mop();
    release_towel();
    release_bottle();
    release_brush();
    release_dirty_fruit();
    release_dryer();
    release_clean_fruit();
    release_basin_tools();
}

void kitchen_view::random_sound_kitchen_view() {
    praise(praise_clips);
}

void kitchen_view::sound_kitchen(Cue cue) {
    switch (cue) {
        case Cue::spray_over: return finish_spraying();
        case Cue::dirty_fruit_waits: return pulse_dirty_fruit();
        case Cue::basin_rinsed: return celebrate();
    }
}

// A mark is the thing's opacity. At 250, waiting, a thing looks almost the same as at 255,
// offered, but it ignores the finger.
bool kitchen_view::is_touching(const Node& thing) const {
    return thing.is(Mark::offered) && thing.holds(touch_point);
}

// In one step. A fade would pass through the other marks, and the thing would count as held for a moment.
Action kitchen_view::become_offered() {
    return fade_to(Mark::offered, 0s);
}

// This is the movement only, and the caller sets the mark. Clean fruit is offered as it sets off
// and can be caught in flight, rotten fruit only when it has landed.
Action kitchen_view::fly_home(Point home) {
    return move_to(home, 300ms, Ease::back_in_out);
}

// Something has been taken, opened or shut.
void kitchen_view::click() {
    audio().play("Button_Drop_Sound.mp3");
}

// A piece of work is done.
void kitchen_view::chime() {
    audio().play("coloring_selected.mp3");
}

}  // namespace sudsholm
