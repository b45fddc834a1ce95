// Picking up, carrying and putting away, as the first three tasks all do it.

#include "activities/room/room_cleaning.h"

namespace sudsholm {
namespace {

constexpr int carried_z = 2;
constexpr int put_away_z = 1;
constexpr Seconds jump_time = 500ms;

}  // namespace

bool Room_Cleaning::pick(const Clutter& clutter) {
    if (selected_item) return false;
    selected_item = first_under(touch_point, clutter.items, Mark::waiting);
    if (!selected_item) return false;

    Sprite& item = *clutter.items[*selected_item];
    item.stop_actions();
    item.scale = 1;
    take(clutter.pick_sound);
    return true;
}

Sprite& Room_Cleaning::carry(const Clutter& clutter) {
    Sprite& item = *clutter.items[selected_item.value()];
    item.set_z(carried_z);
    item.position = touch_point;
    return item;
}

// At the top of its jump the item passes behind the container's front.
void Room_Cleaning::put_away(Sprite& item, const char* drop_sound, Point place, Jump jump) {
    dragging = false;
    ++stage_counter;
    item.mark(Mark::done);
    audio().play(drop_sound);
    item.run(jump_to(place, jump_time, jump));
    after(jump_time / 2, [&item] { item.set_z(put_away_z); });
    after(jump_time, [this] { selected_item.reset(); });
}

void Room_Cleaning::snap_back(const Clutter& clutter) {
    let_go();
    const int index = selected_item.value();
    clutter.items[index]->run(pulse(clutter.pulse_scale, 1s));
    clutter.items[index]->run(move_to(clutter.homes[index], 100ms));
    selected_item.reset();
}

// Off to the left, for a container and all that is in it.
Action Room_Cleaning::slide_out() {
    return move_by({-500, 0}, 1s, Ease::back_in);
}

void Room_Cleaning::finish_task(const char* particles) {
    touch_locked = true;
    after(jump_time, [this, particles] {
        sparkle(particles, screen_centre, 1);
        rendomsound();
    });
    schedule_once(&Room_Cleaning::Change_texture, 1s);
}

}  // namespace sudsholm
