// The dirty toys go off to be washed: the two from the chairs in one tub, the other four in a second.

#include <utility>

#include "activities/pool/pool_cleaning.h"

namespace sudsholm {
namespace {

constexpr Point tub_place{177, 100};
constexpr Point tub_away{-177, 100};
constexpr Point over_tub{163, 150};
constexpr Point tub_bottom{154, 58};
constexpr Point first_tub_splash{120, 160};
constexpr Rect tub_mouth = Rect::from_corner({76, 138}, {100, 5});
constexpr std::size_t toys_in_first_tub = 2;

// The part of a table of all six toys that goes into one of the tubs.
template <typename Entry>
std::span<const Entry> load_of(const std::array<Entry, 6>& all, bool first_tub) {
    return first_tub ? std::span(all).first(toys_in_first_tub) : std::span(all).subspan(toys_in_first_tub);
}

Action slide_in(Seconds wait) {
    return delay(wait).then(move_to(tub_place, 500ms, Ease::back_in));
}

Action dive_from(Point start) {
    return jump_to(start, 300ms, {.height = 50}).then(zoom_to(0, tub_bottom, 500ms));
}

}  // namespace

// The toys are drawn between the tubs' halves, so that they sink in.
void Pool_Cleaning::add_tubs_and_toys() {
    first_tub.back = add_sprite("tub_back_1.png", tub_away);
    second_tub.back = add_sprite("tub_back_2.png", tub_away);
    add_toys();
    first_tub.front = add_sprite("tub_up_1.png", tub_away);
    second_tub.front = add_sprite("tub_up_2.png", tub_away);
}

void Pool_Cleaning::offer_first_tub() {
    stage = Stage::first_tub;
    run_on({first_tub.back, first_tub.front}, slide_in(1s));
    hint_after(1500ms, {toy_homes.front(), over_tub});
}

void Pool_Cleaning::offer_second_tub() {
    stage = Stage::second_tub;
    run_on({second_tub.back, second_tub.front}, slide_in(1500ms));
    hint_after(1500ms, {toy_homes[toys_in_first_tub], over_tub});
}

void Pool_Cleaning::pick_dirty_toy() {
    const bool first = stage == Stage::first_tub;
    // On the long way to the second tub the hand goes on showing where to.
    if (pick_clutter(load_of(toys, first), load_of(toy_homes, first)) && first) park_hint_hand();
}

void Pool_Cleaning::drag_dirty_toy() {
    const bool first = stage == Stage::first_tub;
    const Tub& tub = first ? first_tub : second_tub;
    held_clutter->position = touch_point;
    if (!held_clutter->box().meets(tub_mouth) || !held_clutter->meets(*tub.back)) return;

    first ? sparkle(first_tub_splash) : chime();
    drop_into(tub, *std::exchange(held_clutter, nullptr));
    const auto load = load_of(toys, first);
    if (!all_marked(load, Mark::dealt_with)) return hint_at_next(load, load_of(toy_homes, first));
    carry_off(tub);
    first ? offer_second_tub() : offer_net();
}

void Pool_Cleaning::drop_into(const Tub& tub, Sprite& toy) {
    toy.mark(Mark::dealt_with);
    toy.run(dive_from(toy.position).then(move_to(far_away, 500ms)));
    run_on({tub.back, tub.front}, wobble());
    cancel_hint();
    praise_soon();
}

void Pool_Cleaning::carry_off(const Tub& tub) {
    sparkle(tub.front->position);
    run_on({tub.back, tub.front}, delay(1s).then(move_to(tub_away, 500ms, Ease::back_out)));
}

}  // namespace sudsholm
