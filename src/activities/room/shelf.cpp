// Three toys go onto their shadows on the shelf, while the dog watches.

#include <algorithm>

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

// Each toy is picked up, carried and put away on the shadow with its own index. After every toy
// but the last, a timer starts dog_animation, which locks touch for a laugh and then keeps
// pointing at a toy that is still waiting. Picking or placing a toy stops the pointing, and the
// last toy cancels whatever is left of the reminder before the task ends.
constexpr auto homes = std::to_array<Point>({{110.87, 184.8}, {782.42, 295.2}, {849.13, 200.4}});
constexpr auto shadow_places = std::to_array<Point>({{425.46, 469.2}, {458.82, 391.2}, {523.72, 410.4}});

constexpr Seconds patience = 4s;
// The laugh must end before the lock does: at 4 s the happy dog is back, and at 4.1 s touch
// returns.
constexpr Seconds laugh_time = 4s;
constexpr Seconds laugh_lock = 4100ms;

}  // namespace

void Room_Cleaning::add_shelf_toys() {
    shelf_shadows = add_sprites(*this, "shadow_toy_%d.png", shadow_places, {.visible = false});
    shelf_toys = add_sprites(*this, "toy_%d.png", homes);
}

Room_Cleaning::Clutter Room_Cleaning::shelf_clutter() const {
    return {shelf_toys, homes, "tools_picked.mp3", 1.15F};
}

void Room_Cleaning::offer_shelf() {
    enter(Stage::shelf);
    run_on(box_toys, slide_out());
    run_on({bin_back, bin_front}, slide_out());
    for (Sprite* shadow : shelf_shadows) shadow->show();
    walk_dog_in(1s);
    trace(*hint_hand, {830, 251}, {{508, 345}}, 1s);
    invite_touch_after(6200ms);
}

void Room_Cleaning::pick_shelf_toy() {
    if (!pick(shelf_clutter())) return;
    show_dog(happy_dog);
    drop_zone->stop_actions();
}

void Room_Cleaning::drag_shelf_toy() {
    Sprite& toy = carry(shelf_clutter());
    // Only the toy's own shadow counts, and value() throws if no toy is selected.
    const Sprite& shadow = *shelf_shadows[selected_item.value()];
    if (!toy.meets(shadow)) return;

    // The reminder may have begun to point at this toy while it was held.
    drop_zone->stop_actions();
    toy.stop_actions();
    // A pulse that is stopped midway leaves the toy at whatever scale it had reached.
    toy.scale = 1;
    audio().stop_effects();
    put_away(toy, "touch_4.mp3", shadow.position, {.height = 100});
    if (all_marked(shelf_toys, Mark::done)) return finish_shelf();
    schedule_once(&Room_Cleaning::dog_animation, patience);
}

void Room_Cleaning::finish_shelf() {
    end_reminder();
    finish_task("progressDoneParticles.plist");
}

// The laughing dog runs the end of the laugh, and the idle drop zone runs the pointing.
void Room_Cleaning::dog_animation() {
    touch_locked = true;
    schedule_once(&Room_Cleaning::get_touch, laugh_lock);
    show_dog(laughing_dog);
    audio().loop("dog_smile.mp3");
    laughing_dog->after(laugh_time, silence().then([this] { show_dog(happy_dog); }));

    auto* const next = std::ranges::find_if(shelf_toys, [](const Sprite* toy) { return toy->is(Mark::waiting); });
    if (next == shelf_toys.end()) return;
    // Holds the toy and not its place, so each sparkle appears where the toy is at that moment.
    const auto point_out = [this, toy = *next] { sparkle("indication_particle.plist", toy->position, 1, 800ms); };
    (*next)->run(pulse(1.2, 1s));
    // The first sparkle comes as touch returns, and then one follows every 4.1 + 6 = 10.1 s until
    // the drop zone's actions are stopped.
    drop_zone->run(delay(laugh_lock).then(point_out).then(delay(6s)).forever());
}

// Left alone, get_touch would give touch back after the task is finished. Stopping the laughing
// dog also drops the step that would bring back the happy one, so that is done here.
void Room_Cleaning::end_reminder() {
    unschedule(&Room_Cleaning::dog_animation);
    unschedule(&Room_Cleaning::get_touch);
    laughing_dog->stop_actions();
    show_dog(happy_dog);
}

}  // namespace sudsholm
