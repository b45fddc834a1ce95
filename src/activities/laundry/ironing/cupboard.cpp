// A tap folds the ironed cloth, which is then dragged into the cupboard.

#include "activities/laundry/ironing/ironing_view.h"

namespace sudsholm {
namespace {

// Turns the ironed cloth into a stored one. A tap swaps the flat sprite for the folded one, and
// the hint that follows opens the way for a drag. Meeting the cupboard's drop zone ends that drag
// without waiting for the finger to lift, and leads to the next cloth or the celebration.
constexpr Point folded_home{229, 183};
// Where the n-th cloth stored comes to rest, whichever it is: on two piles in turn.
constexpr auto shelf_slots = std::to_array<Point>({{899, 373}, {719, 374}, {895, 386}, {724, 387}, {898, 398}});
constexpr int carried_z = 10;

}  // namespace

void Ironing_View::add_folded_clothes() {
    for (int number = 1; Cloth & cloth : clothes) {
        cloth.folded = add_sprite(formatted("iron_kabat_cloth_%d.png", number++), folded_home, {.visible = false});
    }
    fold_hint = add_tapping_hand({166, 127}, {.z = hand_z});
    cupboard_hint = add_hand(parking_place, {.z = 100});
}

void Ironing_View::fold() {
    audio().play(click);
    fold_hint->hide();
    current->flat->hide();
    current->folded->show();
    schedule_once(&Ironing_View::Arrow_Move_To_Cloth_Racket_Method, 300ms);
}

void Ironing_View::Arrow_Move_To_Cloth_Racket_Method() {
    show_the_way(*cupboard_hint, {{250, 177}, {794, 349}});
}

void Ironing_View::pick_folded_cloth() {
    pick_up(*current->folded);
    holding = Holding::folded_cloth;
    current->folded->set_z(carried_z);
}

void Ironing_View::drag_folded_cloth(Point point) {
    Sprite& cloth = *current->folded;
    cloth.position = point;
    if (!cloth.meets(*cupboard_drop_zone)) return;

    holding = Holding::nothing;
    dismiss(*cupboard_hint);
    // The count picks the slot before it goes up, and the depth after: the first cloth takes slot
    // 0 at depth 11, the third slot 2 at depth 13, so it covers the first on their shared pile.
    const Point slot = shelf_slots[stored_count++];
    cloth.set_z(carried_z + stored_count);
    drop(cloth, slot);
    reward_at(slot, landing_time);
    schedule_once(stored_count < cloth_count ? &Ironing_View::Cloth_Move_Arrow_Show : &Ironing_View::View_Cmplt, 700ms);
}

void Ironing_View::release_folded_cloth() {
    // The count is untouched, so the cloth still has its slot to come.
    snap_back(*current->folded, folded_home);
}

}  // namespace sudsholm
