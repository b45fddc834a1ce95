// The mop wipes four puddles off the floor.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// Index ties a puddle to its reward point, since finish_spot reads reward_points at the spot's
// number, so both arrays need the same length and order.
constexpr auto puddle_places = std::to_array<Point>({{617, 34}, {547, 141}, {353, 55}, {198, 122}});
constexpr auto reward_points = std::to_array<Point>({{607, 32}, {553, 142}, {356, 61}, {200, 124}});
constexpr Point mop_home{90, 182};

constexpr Point hint_on_mop{128, 144};
constexpr Point hint_on_last_puddle{237, 100};

}  // namespace

void kitchen_view::add_puddles() {
    mop_spots = add_sprites(*this, "mop_whater_%d.png", puddle_places);
}

void kitchen_view::add_mop() {
    mop_thumb = add_room_thumb("kitchen_mop_thumb.png");
    mop = add_sprite("mop.png", mop_home, hidden);
}

kitchen_view::Chore kitchen_view::mopping() {
    // If a puddle starts at opacity 255, 84 rubs of 3 bring it to 3, below the limit of 6. Four
    // puddles take 336 rubs, and 336 * 0.28 = 94.08 just passes done_at, while 335 rubs give 93.8.
    // With first_marker empty, this chore must not go to show_markers, which calls value() on it.
    return {.tool = {*mop_thumb, *mop, mop_home, "salting.mp3", mop_sound_id},
            .spots = mop_spots,
            .reward_points = reward_points,
            .first_marker = {},
            .bar_step = 0.28,
            .done_at = 94};
}

void kitchen_view::offer_mop() {
    bring_tool(*mop_thumb, room_dock, 1500ms);
    hint_drag(hint_on_mop, hint_on_last_puddle, 2s);
}

void kitchen_view::touch_mop() {
    if (!is_touching(*mop_thumb)) return;
    // The first tool is taken with a louder click than the others: two at once.
    click();
    rest_hint_on(hint_on_last_puddle);
    take_up(mopping().tool);
}

void kitchen_view::drag_mop() {
    // The mark is tested first because rub also moves the mop to the finger.
    if (!mop_thumb->is(Mark::in_use) || !rub(mopping())) return;
    retire(mopping().tool, room_exit, 500ms);
    offer_towel();
}

void kitchen_view::release_mop() {
    if (!mop_thumb->is(Mark::in_use)) return;
    put_back(mopping().tool);
    // One rub already lowers the opacity, so the hint returns only while the last puddle is
    // untouched.
    if (mop_spots.back()->opacity == opaque) hint_drag(hint_on_mop, hint_on_last_puddle, 100ms);
}

}  // namespace sudsholm
