// The scene as a whole: its set-up, and the way from each touch to its task.

#include "activities/laundry/washing/washing_machine_view.h"

#include <utility>

#include "app/banner.h"

namespace sudsholm {
namespace {

// Where the load hint's hand stands to point at each.
constexpr Point at_tub{708, 121};
constexpr Point at_drum{252, 337};
constexpr Point at_tray{450, 347};

}  // namespace

Washing_Machine_View::Washing_Machine_View() {
    show_top_banner(*this);

    add_sprite("washing_mastion_bg.png", screen_centre);
    add_buttons({816, 615}, {955, 615}, 300ms);
    add_machine();
    tub_back = add_sprite("washing_mastion_tub_back_large.png", tub_offstage);
    tub_front = add_sprite("washing_mastion_tub_up_large.png", tub_offstage);
    add_powder_box();
    add_plain_clothes();
    add_loading_hints();
    // Stays invisible: it serves to test whether a carried cloth has arrived, and is moved between
    // drum, tray and tub as the work goes on.
    drop_zone = add_sprite("washing_mastion_back.png", drum_mouth, {.scale = 0.6, .visible = false});
    add_delicates();
    add_delicate_hints();
    add_open_drawer();
    add_controls();

    place_icon_ad(*this, {.point = {77, 99}, .frame_z = 20});
}

void Washing_Machine_View::touch_down(Point point) {
    // Comes before the lock check, so the buttons work even while something is landing.
    press_buttons(point);
    if (touch_locked) return;
    // The touch that opens the door may go on to take a cloth from behind it.
    if (door_hint->visible && is_on_machine_part(*closed_door, point)) open_door();
    // A cloth under the finger takes the touch, so the tray, the machine and the powder don't get
    // it as well.
    if (Cloth* cloth = cloth_under(point)) return pick_cloth(*cloth);
    touch_tray_things(point);
    touch_machine(point);
    touch_powder_things(point);
}

void Washing_Machine_View::touch_move(Point point) {
    switch (holding) {
        // After an arrival the finger may still be down; its further moves end here.
        case Holding::nothing: return;
        case Holding::plain_cloth: return drag_plain_cloth(point);
        case Holding::stained_cloth: return drag_stained_cloth(point);
        case Holding::bottle: return rub_stains(point);
        case Holding::treated_cloth: return drag_treated_cloth(point);
        case Holding::powder: return drag_powder(point);
        case Holding::washed_cloth: return drag_washed_cloth(point);
    }
}

void Washing_Machine_View::touch_up(Point) {
    // `holding` is cleared before the release runs. A thing that has arrived has already cleared
    // it, so it isn't sent back as well. The clothes' release methods rely on `held_cloth`, which
    // stays set.
    switch (std::exchange(holding, Holding::nothing)) {
        case Holding::nothing: return;
        case Holding::plain_cloth: return return_to_tub(*drum_pointer);
        case Holding::stained_cloth: return return_to_tub(*tray_pointer);
        case Holding::bottle: return release_bottle();
        case Holding::treated_cloth: return release_treated_cloth();
        case Holding::powder: return release_powder();
        case Holding::washed_cloth: return release_washed_cloth();
    }
}

// The delicate clothes wait their turn while one of them is on the tray.
Washing_Machine_View::Cloth* Washing_Machine_View::cloth_under(Point point) {
    if (on_tray) return nullptr;
    for (Cloth& cloth : clothes) {
        // The first match in array order wins, whatever is drawn on top. `placed` rules out
        // clothes already in the drum or, when unloading, back in the tub.
        if (!cloth.placed && cloth.sprite->holds(point)) return &cloth;
    }
    return nullptr;
}

void Washing_Machine_View::pick_cloth(Cloth& cloth) {
    // Asked before the kind of cloth: after the wash the delicate ones go to the tub as well, and
    // the next test would send them to the tray.
    if (stage == Stage::unloading) return pick_washed_cloth(cloth);
    if (cloth.is_delicate()) return take_from_tub(cloth, Holding::stained_cloth, *tray_pointer);
    take_from_tub(cloth, Holding::plain_cloth, *drum_pointer);
}

void Washing_Machine_View::hold(Cloth& cloth, Holding as) {
    held_cloth = &cloth;
    holding = as;
}

// Returns whether the held cloth has arrived, in which case the finger no longer has it.
bool Washing_Machine_View::carry_to_drop_zone(Point point) {
    Sprite& sprite = *held_cloth->sprite;
    sprite.position = point;
    sprite.set_z(carried_z);
    if (!sprite.meets(*drop_zone)) return false;
    held_cloth->placed = true;
    // `held_cloth` stays set for the callers, which still need it to drop the cloth into its slot.
    holding = Holding::nothing;
    return true;
}

void Washing_Machine_View::move_tub(const Action& motion) {
    // Both halves get the same motion so that they stay together. The clothes inside aren't moved
    // by this and have to be slid separately.
    run_on({tub_back, tub_front}, motion);
}

void Washing_Machine_View::Cloth_Move_Arrow_Show() {
    if (stage == Stage::unloading) return show_the_way(*load_hint, {at_drum, at_tub});
    show_the_way(*load_hint, {at_tub, stage == Stage::loading ? at_drum : at_tray});
}

void Washing_Machine_View::Particle_Method() {
    // Runs once a cloth has landed. While the delicate clothes are loaded, `last_plain_cloth`
    // still names the last plain one, so the sparkles appear where that one lies in the drum.
    sparkle_at(last_plain_cloth->sprite->position);
    // After the eighth cloth this moves the stage on to the delicate ones. The next test then sees
    // the new stage, but 8 is not 13, so it waits for the last of them.
    if (stage == Stage::loading && load_count == plain_count) offer_delicates();
    if (stage == Stage::delicates && load_count == std::ssize(clothes)) finish_delicates();
}

}  // namespace sudsholm
