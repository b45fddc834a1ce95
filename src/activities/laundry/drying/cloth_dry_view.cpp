// The scene as a whole: its set-up, and the way from each touch to its task.

#include "activities/laundry/drying/cloth_dry_view.h"

#include <algorithm>
#include <utility>

#include "ads/vintaro.h"
#include "app/banner.h"

namespace sudsholm {
namespace {

constexpr Seconds opening_time = 3s;

}  // namespace

Cloth_Dry_View::Cloth_Dry_View() {
    Vintaro::hideIconAd();
    show_top_banner(*this);
    // Must come before the sprites are added, because Cloth::picture builds file names from the
    // index: index 0 gives number 1.
    for (int index = 0; Cloth & cloth : clothes) cloth.index = index++;

    add_sprite("cloth_shadow_maching_bg.png", screen_centre);
    add_buttons({68, 607}, {219, 599}, 500ms);
    add_clock();
    add_panel();
    add_tubs();
    add_line();
    add_thumbs();
    hang_hint = add_mirrored_hand(parking_place);
    add_pistol();
    rehang_hint = add_mirrored_hand(parking_place, {.z = hand_z});
    take_down_hint = add_mirrored_hand(parking_place, {.z = hand_z});

    touch_locked = true;
    schedule_once(&Cloth_Dry_View::Touch_Manage, opening_time);
    schedule_once(&Cloth_Dry_View::Cloth_Move_Arrow_Show, opening_time);
    // Polls for the end of the scene every 100 ms, instead of having each landing check for it.
    schedule(&Cloth_Dry_View::View_Cmplt, watch_interval);
}

void Cloth_Dry_View::touch_down(Point point) {
    // Handled ahead of the lock, so the buttons respond even during the opening.
    press_buttons(point);
    if (touch_locked) return;
    switch (stage) {
        case Stage::hanging: return pick_thumb(point);
        case Stage::bird_round: return touch_controls(point);
        case Stage::taking_down: return pick_from_line(point);
        case Stage::hanging_again: return pick_from_yellow_tub(point);
    }
}

void Cloth_Dry_View::touch_move(Point point) {
    if (aim == Aim::steering) steer(point);
    if (!held_cloth) return;
    // The handler follows from where the cloth still belongs, not from the stage. Its place in the
    // green tub needs no dragging.
    switch (held_cloth->place) {
        case Place::panel: return drag_thumb(point);
        case Place::line: return drag_from_line(point);
        case Place::yellow_tub: return drag_from_yellow_tub(point);
        case Place::green_tub: return;
    }
}

void Cloth_Dry_View::touch_up(Point) {
    if (aim == Aim::steering) release_knob();
    if (!held_cloth) return;
    // The hold is ended before the handler runs, so the cloth is passed on as an argument and
    // later moves find nothing held.
    Cloth& cloth = *std::exchange(held_cloth, nullptr);
    switch (cloth.place) {
        case Place::panel: return release_thumb(cloth);
        case Place::line: return return_to_line(cloth);
        case Place::yellow_tub: return return_to_yellow_tub(cloth);
        case Place::green_tub: return;
    }
}

Cloth_Dry_View::Cloth* Cloth_Dry_View::cloth_under(Point point, Place place, Sprite* Cloth::*sprite) {
    for (Cloth& cloth : clothes) {
        // The place is tested as well as the sprite, since a cloth has a sprite for each place and
        // those of the other places must not answer the touch. If two overlap, the lower index
        // wins.
        if (cloth.place == place && (cloth.*sprite)->holds(point)) return &cloth;
    }
    return nullptr;
}

const Cloth_Dry_View::Cloth* Cloth_Dry_View::first_in(Place place) const {
    // Searches by the place member and gives the first match in index order, or null if no cloth
    // is there.
    const auto found = std::ranges::find(clothes, place, &Cloth::place);
    return found == clothes.end() ? nullptr : &*found;
}

void Cloth_Dry_View::Particle_Method() {
    // last_placed must be set before this is called, as it is used without a test for null.
    sparkle_at(last_placed->on_line->position);
    // The green tub leaves once the line is empty, but only if soiled clothes wait in the yellow
    // tub. If all five came down clean, nothing is sent off here and the ending is left to
    // View_Cmplt.
    if (stage == Stage::taking_down && !any_cloth_in(Place::line) && any_cloth_in(Place::yellow_tub)) Green_Tub_Move();
}

}  // namespace sudsholm
