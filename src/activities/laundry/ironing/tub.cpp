// A crumpled cloth is dragged from the tub to the board, where it is spread out.

#include "activities/laundry/ironing/ironing_view.h"

namespace sudsholm {
namespace {

constexpr Point tub_place{874, 100};
constexpr auto tub_slots = std::to_array<Point>({{809, 126}, {865, 132}, {909, 156}, {894, 156}, {803, 164}});
constexpr float offstage_x = 1200;
// The crumpled cloths lie at z 0 and the tub's front at 4, so the front covers them; a dragged
// cloth goes to 5 and passes over it.
constexpr int tub_front_z = 4;

}  // namespace

// The tub and the cloths share one slide: it starts at 500 ms and lasts the default 1 s, so the
// woosh at 1 s falls halfway and the first hint starts at 1500 ms, as they arrive.
void Ironing_View::add_tub() {
    const auto slide_in = [this](const std::string& picture, Point place, int z = 0) {
        Sprite* sprite = add_sprite(picture, {offstage_x, place.y}, {.z = z});
        sprite->after(500ms, slide_to(place));
        return sprite;
    };
    slide_in("tub_back.png", tub_place);
    for (int i = 0; i < cloth_count; ++i) {
        clothes[i].tub_slot = tub_slots[i];
        clothes[i].crumpled = slide_in(formatted("iron_tub_cloth_%d.png", i + 1), tub_slots[i]);
    }
    slide_in("tub_up.png", tub_place, tub_front_z);
    schedule_once(&Ironing_View::Tool_Come_Sound, 1s);

    tub_hint = add_mirrored_hand(parking_place, {.z = hand_z});
    board_hint = bobbing(add_hand({219, 274}, {.z = hand_z, .rotation = downwards}), {0, -10});
    schedule_once(&Ironing_View::Cloth_Move_Arrow_Show, 1500ms);
}

void Ironing_View::Cloth_Move_Arrow_Show() {
    show_the_way(*tub_hint, {{805, 149}, {148, 168}});
}

// The first cloth in array order that is visible and under the finger wins. A cloth that has been
// spread out is hidden by then, so it can't be picked twice.
void Ironing_View::pick_crumpled_cloth(Point point) {
    for (Cloth& cloth : clothes) {
        if (!cloth.crumpled->visible || !cloth.crumpled->holds(point)) continue;
        pick_up(*cloth.crumpled);
        current = &cloth;
        holding = Holding::crumpled_cloth;
        dismiss(*tub_hint);
        board_hint->show();
        return;
    }
}

void Ironing_View::drag_crumpled_cloth(Point point) {
    Sprite& cloth = *current->crumpled;
    cloth.position = point;
    cloth.set_z(tub_front_z + 1);
    if (!cloth.meets(*board_drop_zone)) return;

    holding = Holding::nothing;
    board_hint->hide();
    cloth.set_z(0);
    drop(cloth, board_drop_zone->position);
    // The crumpled sprite goes out as the hop ends, at the moment the flat cloth and its creases
    // appear, so one seems to turn into the other.
    cloth.after(landing_time, vanish());
    run_on({current->flat, current->creases}, delay(landing_time).then(appear()));
    reward_at(board_drop_zone->position, landing_time);
    offer_iron();
}

void Ironing_View::release_crumpled_cloth() {
    board_hint->hide();
    snap_back(*current->crumpled, current->tub_slot);
    // The reset waits until the cloth is home; at z 0 straight away it would slip behind the tub's
    // front while still sliding.
    schedule_once(&Ironing_View::Zorder_Manage, return_time);
    schedule_once(&Ironing_View::Cloth_Move_Arrow_Show, return_time);
}

void Ironing_View::Zorder_Manage() {
    for (Cloth& cloth : clothes) cloth.crumpled->set_z(0);
}

}  // namespace sudsholm
