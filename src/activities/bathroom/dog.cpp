// The dog is three skeletons, of which one shows at a time. It comes in when the child pauses, and laughs at the mess.

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

constexpr Point outside{-300, 25.2};
constexpr Point seat{196.5, 25.2};
constexpr Scale facing_left{1, 1};
constexpr Scale facing_right{-1, 1};
constexpr Seconds walk_time = 3s;
constexpr Seconds happy_time = 3s;

}  // namespace

void BathScene::add_dogs() {
    walking_dog = add_skeleton("waking_dog_spine", outside, {.scale = facing_right});
    laughing_dog = add_skeleton("laffing_dog_enimasion", seat, {.visible = false});
    happy_dog = add_skeleton("happy_dog_animation", seat, {.visible = false});
    for (Skeleton* dog : {walking_dog, laughing_dog, happy_dog}) {
        dog->play("animation");
        dog->time_scale = 0.7F;
    }
}

// Only the first time. From then on it sits.
void BathScene::walk_dog_in() {
    if (!walking_dog->visible) return;
    walking_dog->run(move_to(seat, walk_time).then(cue(Sound::bark)).then(vanish()));
    happy_dog->after(walk_time, appear().then(delay(happy_time)).then(vanish()));
    laughing_dog->after(walk_time + happy_time, appear());
}

void BathScene::calm_dog() {
    if (walking_dog->visible) return;
    laughing_dog->hide();
    happy_dog->show();
}

// From wherever it has got to, and with no laugh left to come.
void BathScene::walk_dog_out() {
    for (Skeleton* dog : {walking_dog, laughing_dog, happy_dog}) {
        dog->stop_actions();
        dog->visible = dog == walking_dog;
    }
    walking_dog->scale = facing_left;
    walking_dog->run(move_by({-500, 0}, 2s).then(vanish()));
}

}  // namespace sudsholm::bathroom
