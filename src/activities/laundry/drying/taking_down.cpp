// After each round the clothes come off the line: clean ones into the green tub, soiled ones into the yellow.

#include <algorithm>
#include <utility>

#include "activities/laundry/drying/cloth_dry_view.h"
#include "activities/laundry/ironing/ironing_view.h"

namespace sudsholm {
namespace {

// Nothing comes off the line before the green tub has slid this far in.
constexpr float tubs_in_reach_x = 150;
constexpr int tub_front_z = 1;
constexpr int carried_z = 3;

constexpr Point pointer_offset{-7, 144};
// Where the hint hand stands to point at a cloth on the line, and at a tub.
constexpr Point hint_from_cloth{-19, 12};
constexpr Point hint_from_tub{-46, 36};

}  // namespace

void Cloth_Dry_View::add_tubs() {
    green_tub = {.place = Place::green_tub,
                 .content = &Cloth::in_green_tub,
                 .stand = {286, 102},
                 .offstage_x = -300,
                 .slots = {{{216, 167}, {308, 146}, {314, 159}, {214, 150}, {272, 156}}}};
    yellow_tub = {.place = Place::yellow_tub,
                  .content = &Cloth::in_yellow_tub,
                  .stand = {734, 102},
                  .offstage_x = 1300,
                  .slots = {{{680, 134}, {728, 140}, {762, 155}, {682, 139}, {726, 152}}}};
    add_tub(green_tub, "green_tub_down.png", "green_tub_up.png");
    add_tub(yellow_tub, "yellow_tub_down.png", "yellow_tub_up.png");
    // Only soiled clothes lie in the yellow tub, and their dirt shows there as it does on the line.
    for (Cloth& cloth : clothes) {
        Sprite& in_tub = *cloth.in_yellow_tub;
        in_tub.add_sprite(cloth.picture("tub_cloth_dirt_%d.png"), Rect::from_corner({}, in_tub.size()).centre());
    }
}

void Cloth_Dry_View::add_tub(Tub& tub, const char* back, const char* front) {
    tub.back = add_sprite(back, tub.offstage(tub.stand));
    tub.front = add_sprite(front, tub.offstage(tub.stand), {.z = tub_front_z});
    tub.pointer = add_hand(tub.stand + pointer_offset, {.rotation = downwards});
    for (Cloth& cloth : clothes) {
        cloth.*tub.content =
            add_sprite(cloth.picture("tub_cloth_%d.png"), tub.offstage(tub.slots[cloth.index]), {.visible = false});
    }
}

void Cloth_Dry_View::offer_tubs() {
    stage = Stage::taking_down;
    bring_in(green_tub);
    bring_in(yellow_tub);
    take_down_hint_wanted = true;
    schedule_once(&Cloth_Dry_View::Cloth_Tub_Move_Arrow_Method, 2s);
}

void Cloth_Dry_View::bring_in(const Tub& tub) {
    run_on({tub.back, tub.front}, delay(1s).then(slide_to(tub.stand)));
    for (Cloth& cloth : clothes) (cloth.*tub.content)->after(1s, slide_to(tub.slots[cloth.index]));
}

// It comes back empty.
void Cloth_Dry_View::send_away(const Tub& tub, Seconds wait) {
    run_on({tub.back, tub.front}, delay(wait).then(slide_to(tub.offstage(tub.stand))));
    for (Cloth& cloth : clothes) {
        (cloth.*tub.content)->after(wait, slide_to(tub.offstage(tub.slots[cloth.index])).then(vanish()));
    }
}

// The hand takes the second cloth, or another if that is gone, to the tub where it belongs.
void Cloth_Dry_View::Cloth_Tub_Move_Arrow_Method() {
    if (!take_down_hint_wanted) return;
    const Cloth& cloth = clothes[1].place == Place::line ? clothes[1] : *first_in(Place::line);
    show_the_way(*take_down_hint, {line_places[cloth.index] + hint_from_cloth, tub_for(cloth).stand + hint_from_tub});
}

// This sets no touch lock, so the next cloth can be taken while the last is still landing.
void Cloth_Dry_View::pick_from_line(Point point) {
    if (green_tub.front->position.x < tubs_in_reach_x) return;
    held_cloth = cloth_under(point, Place::line, &Cloth::on_line);
    if (!held_cloth) return;
    grab(*held_cloth->on_line, cloth_pick_sound);
    dismiss(*take_down_hint);
    tub_for(*held_cloth).pointer->show();
}

void Cloth_Dry_View::drag_from_line(Point point) {
    Sprite& carried = *held_cloth->on_line;
    carried.position = point;
    carried.set_z(carried_z);
    Tub& tub = tub_for(*held_cloth);
    if (carried.meets(*tub.front)) put_into(tub, *std::exchange(held_cloth, nullptr));
}

void Cloth_Dry_View::put_into(Tub& tub, Cloth& cloth) {
    cloth.place = tub.place;
    last_placed = &cloth;
    drop(*cloth.on_line, tub.slots[cloth.index]);
    if (tub.place == Place::green_tub) cloth.on_line->set_z(0);
    cloth.on_line->after(landing_time, vanish());
    (cloth.*tub.content)->after(landing_time, appear());

    tub.pointer->hide();
    dismiss(*take_down_hint);
    take_down_hint_wanted = false;
    reward_after(landing_time, &Cloth_Dry_View::Particle_Method);
}

void Cloth_Dry_View::return_to_line(Cloth& cloth) {
    tub_for(cloth).pointer->hide();
    cloth.on_line->set_z(0);
    snap_back(*cloth.on_line, line_places[cloth.index]);
    schedule_once(&Cloth_Dry_View::Cloth_Tub_Move_Arrow_Method, 100ms);
}

void Cloth_Dry_View::Green_Tub_Move() {
    stage = Stage::hanging_again;
    send_away(green_tub, 1s);
    schedule_once(&Cloth_Dry_View::Clothing_Hanging_Arrow_Show, 2s);
}

void Cloth_Dry_View::View_Cmplt() {
    if (std::ranges::count(clothes, Place::green_tub, &Cloth::place) < cloth_count) return;
    unschedule(&Cloth_Dry_View::View_Cmplt);
    celebrate_with("paperparticle.plist", top_centre);
    send_away(green_tub, 1s);
    send_away(yellow_tub, 1s);
    schedule_once(&Cloth_Dry_View::Redirect_Method, 3s);
}

void Cloth_Dry_View::Redirect_Method() {
    hand_over_to(Ironing_View::createScene());
}

}  // namespace sudsholm
