// All thirteen clothes are dragged from the drum back into the tub, in any order.

#include <algorithm>

#include "activities/laundry/drying/cloth_dry_view.h"
#include "activities/laundry/washing/washing_machine_view.h"

namespace sudsholm {
namespace {

constexpr Point tub_mouth{794, 155};

}  // namespace

void Washing_Machine_View::offer_washed_clothes() {
    // Loading marked the clothes as placed, which kept them from being picked; from here on the
    // flag means back in the tub.
    for (Cloth& cloth : clothes) cloth.placed = false;
    drop_zone->position = tub_mouth;
    move_tub(slide_to(tub_place, 300ms));
    schedule_once(&Washing_Machine_View::Cloth_Move_Arrow_Show, 300ms);
}

void Washing_Machine_View::pick_washed_cloth(Cloth& cloth) {
    pick_up(*cloth.sprite);
    hold(cloth, Holding::washed_cloth);
    if (!cloth.is_delicate()) dismiss(*load_hint);
    // The count goes on from 13 and grows with each pick, even of a cloth that was let go before,
    // so the cloth in hand is drawn above those picked earlier.
    cloth.sprite->global_z = powder_global_z + ++load_count;
    drum_pointer->hide();
    tub_pointer->show();
}

void Washing_Machine_View::drag_washed_cloth(Point point) {
    if (!carry_to_drop_zone(point)) return;
    if (!held_cloth->is_delicate()) last_plain_cloth = held_cloth;
    drop(*held_cloth->sprite, held_cloth->slots.tub);
    tub_pointer->hide();
    reward_after(landing_time, &Washing_Machine_View::Particle_Method);
    // `carry_to_drop_zone` has just marked this cloth, so the test holds on the thirteenth
    // arrival. The 1 s wait leaves room for the landing and its reward at 500 ms.
    if (std::ranges::all_of(clothes, &Cloth::placed)) {
        schedule_once(&Washing_Machine_View::View_Cmplt, 1s);
    } else {
        drum_pointer->after(landing_time, appear());
    }
}

void Washing_Machine_View::release_washed_cloth() {
    snap_back(*held_cloth->sprite, held_cloth->slots.drum_after_wash);
    tub_pointer->hide();
    drum_pointer->after(return_time, appear());
}

void Washing_Machine_View::View_Cmplt() {
    celebrate_with("bubble_11 1.plist", screen_centre);
    schedule_once(&Washing_Machine_View::Redirect_Method, 3s);
}

void Washing_Machine_View::Redirect_Method() {
    hand_over_to(Cloth_Dry_View::createScene());
}

}  // namespace sudsholm
