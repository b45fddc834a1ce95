// Rotten fruit is dragged out of the fridge into the green bin.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

constexpr auto homes = std::to_array<Point>({{459, 522}, {561, 518}, {442, 411}, {511, 408}, {576, 415}, {499, 312}});
constexpr Point bin_mouth{201, 260};
constexpr Point bin_bottom{201, 170};

constexpr Point hint_on_fruit{493, 500};
constexpr Point hint_on_bin{229, 213};

}  // namespace

void kitchen_view::add_dirty_fruit() {
    dirty_fruits = add_sprites(*this, "durty_fruit_%d.png", homes, hidden_and_waiting);
}

void kitchen_view::offer_dirty_fruit() {
    hint_drag(hint_on_fruit, hint_on_bin, 100ms);
    run_on({green_bin_front, green_bin_back}, move_to({184, 132}, 1s));
    green_drop_zone->position = {195, 252};
    run_on(dirty_fruits, delay(1s).then(become_offered()));
    after(1s, [this] { sound_kitchen(Cue::dirty_fruit_waits); });
    after(1500ms, [this] { dirty_fruit_lock = false; });
}

bool kitchen_view::pick_dirty_fruit() {
    const auto picked = first_under(touch_point, dirty_fruits, Mark::offered);
    if (dirty_fruit_lock || !picked) return false;
    click();
    rest_hint_on(hint_on_bin);
    // Any of them may be pulsing, so all are stopped and set back to full size, as a pulse can be
    // cut off halfway. This also halts a fruit on its way home, which has to be sent off again or
    // it would not be offered any more.
    for (int fruit = 0; fruit < std::ssize(dirty_fruits); ++fruit) {
        dirty_fruits[fruit]->stop_actions();
        dirty_fruits[fruit]->scale = 1;
        // Only the pulsing is to stop.
        if (dirty_fruits[fruit]->is(Mark::flying_home)) send_dirty_fruit_home(fruit);
    }
    dirty_fruits[*picked]->mark(Mark::in_use);
    return true;
}

void kitchen_view::drag_dirty_fruit() {
    for (Sprite* fruit : dirty_fruits) {
        if (!fruit->is(Mark::in_use) || !carry_to(*green_drop_zone, *fruit)) continue;
        hide_hint();
        throw_in(*fruit, bin_mouth, bin_bottom);
        // The next pick stops the actions of all the fruits, so it has to wait while this one
        // drops. dirty_fruit_manage_dustbin() opens the lock after 1100ms.
        dirty_fruit_lock = true;
        schedule_once(&kitchen_view::dirty_fruit_manage_dustbin, 1100ms);
        // The first five fruits end here. The sixth finishes the task: the bin leaves and the
        // dryer comes.
        if (++dirty_fruit_count < std::ssize(dirty_fruits)) continue;
        random_sound_kitchen_view();
        run_on({green_bin_front, green_bin_back}, delay(1s).then(move_to({-200, 132}, 1s)));
        offer_dryer();
    }
}

void kitchen_view::release_dirty_fruit() {
    // The loop ends because send_dirty_fruit_home() changes the mark: a fruit that flies home is
    // no longer in use, so the next search passes it over.
    while (const auto held = first_under(touch_point, dirty_fruits, Mark::in_use)) {
        audio().play("return_tool.mp3");
        sound_kitchen(Cue::dirty_fruit_waits);
        dirty_fruits[*held]->set_z(0);
        send_dirty_fruit_home(*held);
    }
}

// In flight the fruit cannot be picked, since pick_dirty_fruit() looks for offered ones only. It
// is offered again when it has landed.
void kitchen_view::send_dirty_fruit_home(int fruit) {
    dirty_fruits[fruit]->mark(Mark::flying_home);
    dirty_fruits[fruit]->run(fly_home(homes[fruit]).then(become_offered()));
}

void kitchen_view::pulse_dirty_fruit() {
    run_on(dirty_fruits, pulse(0.9, 500ms));
}

}  // namespace sudsholm
