// The dog is three skeletons, of which one shows at a time.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

// The walk ends here and the other two dogs are placed here, so the change of skeleton in
// walk_dog_in() shows no jump.
constexpr Point seat{475, 0};
constexpr Seconds walk_time = 5s;

}  // namespace

void Room_Cleaning::add_dogs() {
    happy_dog = add_skeleton("happy_dog_animation", seat, {.visible = false});
    laughing_dog = add_skeleton("laffing_dog_enimasion", seat, {.visible = false});
    walking_dog = add_skeleton("waking_dog_spine", {1175, 0});
    happy_dog->time_scale = 0.4F;
    laughing_dog->time_scale = 0.5F;
    walking_dog->time_scale = 0.5F;
}

void Room_Cleaning::show_dog(const Skeleton* pose) {
    for (Skeleton* dog : {happy_dog, laughing_dog, walking_dog}) dog->visible = dog == pose;
}

void Room_Cleaning::walk_dog_in(Seconds wait) {
    // walk_dog_out() clears the animations of all three, so each is started again here, hidden or
    // not.
    for (Skeleton* dog : {happy_dog, laughing_dog, walking_dog}) dog->play("animation");
    show_dog(walking_dog);
    walking_dog->after(wait, move_to(seat, walk_time).then([this] { show_dog(happy_dog); }));
    bark_twice();
}

void Room_Cleaning::walk_dog_out() {
    const Action get_up = [this] { show_dog(walking_dog); };
    const Action rest = [this] {
        for (Skeleton* dog : {happy_dog, laughing_dog, walking_dog}) {
            dog->clear_animations();
            dog->return_to_setup_pose();
        }
    };
    // The wait of 1 s and the walk of 5 s end after 6 s, just before offer_notice_board() lets
    // touches in at 6.2 s.
    walking_dog->after(1s, get_up.then(move_to({-200, 0}, walk_time)).then(vanish()).then(rest));
    bark_twice();
}

void Room_Cleaning::bark_twice() {
    // Barks 2 s and 4 s after the call, whatever wait the walk itself was given.
    run(delay(2s).then(sound("Puppy_Dog_Barking.mp3")).times(2));
}

}  // namespace sudsholm
