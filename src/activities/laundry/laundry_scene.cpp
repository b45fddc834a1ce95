/*
 * Gives the laundry scenes their shared hint hands, drag sounds and motions, buttons and rewards.
 * Picking a thing up sets the touch lock; a drop leaves it set, while a snap back lifts it once
 * the thing is home. After a drop the scene itself has to see that the lock is lifted, for
 * instance through the delayed reward. Hint hands are created hidden and shown later, by the scene
 * or by the looping drag hint.
 */
#include "activities/laundry/laundry_scene.h"

#include "activities/common/buttons.h"
#include "activities/common/rewards.h"
#include "ads/vintaro.h"

namespace sudsholm {
namespace {

constexpr std::array praise_clips{"amazing.mp3",
                                  "awesome.mp3",
                                  "fantastic.mp3",
                                  "great.mp3",
                                  "perfect.mp3",
                                  "well_done.mp3",
                                  "you_are_very_telented.mp3",
                                  "wonderful.mp3"};
constexpr std::array reward_particles{"sparkles.plist", "Item_Selection_Particle.plist", "New_Event_Complete.plist",
                                      "start.plist"};

constexpr int celebration_global_z = 12;

}  // namespace

void LaundryScene::add_buttons(Point level_place, Point more_games_place, Seconds pulse_time) {
    level_button = add_sprite("level_butoon.png", level_place);
    more_games_button = add_sprite("more_games_butoon.png", more_games_place);
    more_games_button->run(pulse(0.9, pulse_time));
}

// Doesn't look at the touch lock, so a scene can call it ahead of its own lock check.
void LaundryScene::press_buttons(Point point) {
    if (level_button->holds(point)) {
        ask_to_leave(*this);
        // After the popup has stopped all effects, or the click would not be heard.
        audio().play(click);
    }
    if (more_games_button->holds(point)) {
        audio().play(click);
        Vintaro::showMoreApps();
    }
}

void LaundryScene::key_released() {
    ask_to_leave(*this);
}

void LaundryScene::hand_over_to(std::unique_ptr<Scene> next) {
    game_loop().replace_scene(std::move(next), Transition{Transition::Style::fade_down, 1s});
}

Sprite* LaundryScene::add_hand(Point at, Look look) {
    // `look` is a copy, so the caller's own is left as it was.
    look.visible = false;
    return add_sprite("hand.png", at, look);
}

Sprite* LaundryScene::add_mirrored_hand(Point at, const Look& look) {
    Sprite* hand = add_hand(at, look);
    hand->mirrored = true;
    return hand;
}

Sprite* LaundryScene::bobbing(Sprite* hand, Point reach) {
    // Both ends are fixed from where the hand stands now, so it must already be in its place: at
    // {849, 263} with a reach of {0, -10} it swings between y 253 and 263.
    hand->run(move_through({hand->position + reach, hand->position}, 500ms).forever());
    return hand;
}

Sprite* LaundryScene::add_tapping_hand(Point at, Look look) {
    look.anchor = Point{0, 0.5};
    Sprite* hand = add_mirrored_hand(at, look);
    hand->run(rotate_through({-10, 0}, 500ms).forever());
    return hand;
}

void LaundryScene::show_the_way(Node& hand, Way way) {
    const Action there = appear().then(move_to(way.to, 1s)).then(delay(500ms));
    const Action back = vanish().then(move_to(way.from, 100ms)).then(delay(500ms));
    // An earlier loop must end first, or two would move the hand at once. One round takes 1 s
    // there, 500 ms lingering, 100 ms back while hidden and 500 ms of pause, 2.1 s altogether.
    hand.stop_actions();
    hand.position = way.from;
    hand.run(there.then(back).forever());
}

Action LaundryScene::slide_to(Point place, Seconds duration) {
    return move_to(place, duration, Ease::back_in_out);
}

void LaundryScene::grab(Node& thing, const char* pick_sound) {
    audio().play(pick_sound);
    // A slide still running would pull the thing away from the finger.
    thing.stop_actions();
}

void LaundryScene::pick_up(Node& thing, const char* pick_sound) {
    grab(thing, pick_sound);
    touch_locked = true;
}

void LaundryScene::drop(Node& thing, Point place) {
    audio().play("bubble_pop.mp3");
    thing.run(jump_to(place, landing_time, {.height = 50}));
}

void LaundryScene::snap_back(Node& thing, Point home, const char* return_sound) {
    audio().play(return_sound);
    thing.run(slide_to(home, return_time));
    // Lifting the lock sooner would let the thing be picked up again in mid-slide.
    schedule_once(&LaundryScene::Touch_Manage, return_time);
}

void LaundryScene::sparkle_at(Point place) {
    burst(*this, reward_particles[random_below(std::ssize(reward_particles))], place, {.global_z = reward_global_z});
}

void LaundryScene::celebrate_with(const char* particles, Point place) {
    audio().play("win.mp3");
    burst(*this, particles, place, {.global_z = celebration_global_z});
}

void LaundryScene::Sound_Play() {
    praise(praise_clips);
}

}  // namespace sudsholm
