// The tub brings eight plain clothes, which are dragged straight into the drum.

#include "activities/laundry/washing/washing_machine_view.h"

namespace sudsholm {

// Each row gives one cloth's places in the tub, in the drum, and in the drum after the wash, where
// it falls back if let go during unloading.
void Washing_Machine_View::add_plain_clothes() {
    constexpr std::array<Slots, plain_count> slots{{
        {{719, 147}, {341, 400}, {341, 420}},
        {{739, 102}, {276, 384}, {276, 384}},
        {{853, 115}, {317, 325}, {317, 310}},
        {{777, 127}, {311, 370}, {311, 370}},
        {{792, 181}, {362, 336}, {362, 336}},
        {{863, 168}, {295, 339}, {279, 339}},
        {{767, 177}, {297, 413}, {297, 413}},
        {{818, 181}, {349, 396}, {349, 396}},
    }};
    for (int i = 0; i < plain_count; ++i) {
        Cloth& cloth = plain_clothes()[i];
        cloth.slots = slots[i];
        cloth.sprite = add_sprite(formatted("tub_normal_cloth_%d.png", i + 1), {tub_offstage.x, cloth.slots.tub.y});
    }
}

void Washing_Machine_View::add_loading_hints() {
    load_hint = add_mirrored_hand(parking_place, {.z = 5, .global_z = 15});
    tub_pointer = bobbing(add_hand({849, 263}, {.z = hand_z, .rotation = -75}), {0, -10});
    drum_pointer = bobbing(add_mirrored_hand({229, 341}, {.z = hand_z, .global_z = 500}), {-10, 0});
}

void Washing_Machine_View::offer_plain_clothes() {
    bring_in_tub(plain_clothes(), 500ms);
    // The slide runs from 500 to 1500 ms, so the hint starts as the tub arrives.
    schedule_once(&Washing_Machine_View::Cloth_Move_Arrow_Show, 1500ms);
}

// The woosh comes halfway through the slide.
void Washing_Machine_View::bring_in_tub(std::span<Cloth> load, Seconds wait) {
    move_tub(delay(wait).then(slide_to(tub_place)));
    // Tub and clothes are separate sprites, so they get the same wait and the same default
    // duration; a difference would show the clothes drifting against the tub.
    for (Cloth& cloth : load) cloth.sprite->after(wait, slide_to(cloth.slots.tub));
    schedule_once(&Washing_Machine_View::Tool_Come_Sound, wait + 500ms);
}

// Serves plain and stained clothes alike; the caller passes the pointer that marks where this one
// goes.
void Washing_Machine_View::take_from_tub(Cloth& cloth, Holding as, Sprite& target_pointer) {
    pick_up(*cloth.sprite);
    hold(cloth, as);
    dismiss(*load_hint);
    tub_pointer->hide();
    target_pointer.show();
}

void Washing_Machine_View::drag_plain_cloth(Point point) {
    if (!carry_to_drop_zone(point)) return;
    last_plain_cloth = held_cloth;
    // The count puts each cloth above the one before, from carried_z + 1 to carried_z + 8. The
    // same count tells `Particle_Method` when the eight are in.
    held_cloth->sprite->set_z(carried_z + ++load_count);
    drop(*held_cloth->sprite, held_cloth->slots.drum);
    drum_pointer->hide();
    tub_pointer->after(landing_time, appear());
    reward_after(landing_time, &Washing_Machine_View::Particle_Method);
}

void Washing_Machine_View::return_to_tub(Sprite& target_pointer) {
    // `held_cloth` still points to the cloth although `touch_up` has already cleared `holding`.
    snap_back(*held_cloth->sprite, held_cloth->slots.tub);
    held_cloth->sprite->set_z(0);
    target_pointer.hide();
    tub_pointer->after(return_time, appear());
}

}  // namespace sudsholm
