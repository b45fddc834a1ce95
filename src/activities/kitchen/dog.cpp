// The dog sleeps in the way until it is tapped, and comes back when the kitchen is clean.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

constexpr Seconds walk_time = 4s;

Action bark_four_times() {
    const Action bark = sound("P010_dog.mp3");
    return bark.then(delay(500ms)).times(2).then(bark).then(delay(700ms)).then(bark);
}

}  // namespace

void kitchen_view::add_dogs() {
    sleeping_dog = add_skeleton("sleeping_dog_animation", {88, 0}, {.scale = 0.5, .opacity = waiting.opacity});
    waking_dog = add_skeleton("waking_dog_spine", {118, 8}, {.scale = 0.8, .visible = false});
    happy_dog = add_skeleton("happy_dog_animation", parking_place, {.opacity = 0});
    for (Skeleton* dog : {sleeping_dog, happy_dog}) {
        dog->time_scale = 0.3F;
        dog->play("animation");
    }
    sleeping_dog->run(fade_to(Mark::offered, 500ms));
}

void kitchen_view::touch_dog() {
    if (stage != Stage::dog_asleep || !is_touching(*sleeping_dog)) return;
    stage = Stage::dog_waking;
    hide_hint();
    sleeping_dog->hide();
    waking_dog->show();
    const Action start_walking = [this] {
        waking_dog->time_scale = 0.6F;
        waking_dog->queue("animation");
    };
    waking_dog->after(300ms, start_walking.then(move_to({-100, 8}, walk_time)));
    run(bark_four_times());
    bring_bins();
}

// It walks in, and sits down by fading into its happy self.
void kitchen_view::bring_dog_back() {
    const Action turn_round = tilt_to({0, 180}, 100ms);
    waking_dog->after(1200ms, turn_round.then(move_to({282, 8}, walk_time)).then(fade_out(1s)));
    after(1200ms, bark_four_times());
    happy_dog->position = {281, 10};
    happy_dog->after(5200ms, fade_in(1s));
}

}  // namespace sudsholm
