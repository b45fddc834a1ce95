// The towel wipes four patches of dust off the wall and the furniture.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// Patch, reward point and marker are matched by index, the marker counted from first_wall_marker.
constexpr auto patch_places = std::to_array<Point>({{703, 200}, {171, 270}, {566, 488}, {430, 366}});
constexpr auto reward_points = std::to_array<Point>({{722, 214}, {201, 284}, {583, 492}, {447, 373}});
constexpr int first_patch_picture = 2;
constexpr Point towel_home{82, 160};

constexpr Point hint_on_towel{128, 152};
constexpr Point hint_on_patch{482, 350};

}  // namespace

void kitchen_view::add_wall_dust() {
    for (int patch = 0; patch < std::ssize(wall_dust); ++patch) {
        // Pictures are numbered from 2, so patch 0 takes wall_dust_2.png and patch 3 takes
        // wall_dust_5.png.
        wall_dust[patch] = add_sprite(formatted("wall_dust_%d.png", first_patch_picture + patch), patch_places[patch]);
    }
}

void kitchen_view::add_towel() {
    towel_thumb = add_room_thumb("kitchen_towel_thumb.png");
    towel = add_sprite("kitchen_towel.png", towel_home, hidden);
}

kitchen_view::Chore kitchen_view::wiping() {
    // With patches starting at opacity 255, cleaning all four takes 4 * 84 = 336 rubs. The bar
    // passes 92 at rub 318, as 318 * 0.29 = 92.22, so up to 18 rubs can be left over when the
    // chore ends.
    return {.tool = {*towel_thumb, *towel, towel_home, "towel_face_clean.mp3", towel_sound_id},
            .spots = wall_dust,
            .reward_points = reward_points,
            .first_marker = first_wall_marker,
            .bar_step = 0.29,
            .done_at = 92};
}

void kitchen_view::offer_towel() {
    bring_tool(*towel_thumb, room_dock, 1500ms);
    hint_drag(hint_on_towel, hint_on_patch, 2s);
}

void kitchen_view::touch_towel() {
    if (!is_touching(*towel_thumb)) return;
    // Patches that are already worn down get no marker, so a second pick points at what is left.
    show_markers(wiping());
    rest_hint_on(hint_on_patch);
    take_up(wiping().tool);
}

void kitchen_view::drag_towel() {
    if (!towel_thumb->is(Mark::in_use) || !rub(wiping())) return;
    // The bar is full a few rubs before the wall is clean.
    run_on(wall_dust, fade_out(500ms));
    // This marks the thumb done, so further moves and the release of this touch stop at their
    // in_use test.
    retire(wiping().tool, room_exit, 1s);
    offer_bottle();
}

void kitchen_view::release_towel() {
    if (!towel_thumb->is(Mark::in_use)) return;
    put_back(wiping().tool);
    hide_markers();
    if (is_barely_rubbed(wall_dust)) hint_drag(hint_on_towel, hint_on_patch, 100ms);
}

}  // namespace sudsholm
