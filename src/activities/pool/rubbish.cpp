// A tap sets the dustbin on its feet, and the rubbish is dragged into it.

#include <utility>

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

constexpr auto homes =
    std::to_array<Point>({{513, 490}, {608, 499}, {958, 360}, {361, 482}, {782, 150}, {309, 164}, {691, 478}});
constexpr Point dustbin_place{210, 440};
constexpr Point over_bin{224, 480};
constexpr Point into_bin{223, 490};
constexpr Rect bin_mouth = Rect::from_corner({210, 473}, {30, 5});

}  // namespace

void Pool_Cleaning::add_rubbish() {
    dustbin = add_sprite("pool_view_dustbin_up.png", dustbin_place);
    add_sprite("pool_view_dustbin_back.png", dustbin_place);
    rubbish = add_sprites(*this, "pool_view_dust_%d.png", homes, {.visible = false});
}

void Pool_Cleaning::tap_dustbin() {
    if (!is_touching(*dustbin)) return;
    stage = Stage::rubbish;
    // The somersault's extra turn is wound up first, so that it ends at the angle from which the bin wobbles.
    dustbin->rotation += 360;
    dustbin->run(rotate_to(0, 500ms, Ease::back_in).with(jump_to(dustbin_place, 500ms, {.height = 100})));
    sparkle(dustbin_place);
    park_hint_hand();
    hint_after(2s, {homes.front(), over_bin});
}

void Pool_Cleaning::pick_rubbish() {
    if (pick_clutter(rubbish, homes)) park_hint_hand();
}

void Pool_Cleaning::drag_rubbish() {
    held_clutter->position = touch_point;
    if (!held_clutter->box().meets(bin_mouth)) return;
    throw_away(*std::exchange(held_clutter, nullptr));
    if (!all_marked(rubbish, Mark::dealt_with)) return hint_at_next(rubbish, homes);
    park_hint_hand();
    sparkle(dustbin_place);
    offer_first_tub();
}

void Pool_Cleaning::throw_away(Sprite& piece) {
    audio().play("Dustbin_jump.mp3");
    piece.mark(Mark::dealt_with);
    piece.run(spin_into(piece.position, into_bin).then(scale_to(0, 200ms)));
    dustbin->run(wobble());
    praise_soon();
}

}  // namespace sudsholm
