// Seven messes are mopped off the floor, and then the mud is brushed off the side of the tub.

#include <algorithm>

#include "activities/bathroom/bath_scene.h"

namespace sudsholm::bathroom {
namespace {

constexpr ToolRow mop_row{
    .picture = "bathroom_clean_up_mop.png",
    .thumb = "bathroom_clean_up_mop_thumb.png",
    .sound = "Mop_clean.mp3",
    .stage = Stage::floor,
    .hint = Step::hint_mop,
    .next = Step::offer_tub_side_brush,
};
constexpr ToolRow brush_row{
    .picture = "bathroom_clean_up_bg_tub_brush.png",
    .thumb = "bathroom_clean_up_bg_tub_brush_thumb.png",
    .sound = "towel_face_clean.mp3",
    .stage = Stage::floor,
    .hint = Step::hint_tub_side_brush,
    .next = Step::hint_basin,
    .wait_for_next = 0s,
};
constexpr PanelRow panel_row{
    .parked_at = {-200, 0},
    .frame = "bathroom_progress_bar_back.png",
    .frame_place = {117.2, 342},
    .fill = "bathroom_progress_bar_up.png",
    .thumb_place = {115.4, 134.4},
};

constexpr auto dust_places = std::to_array<Point>(
    {{307.4, 34.8}, {693.2, 109.2}, {510.2, 64.8}, {887, 160.8}, {293.9, 138}, {777, 43.2}, {479.5, 166.8}});

// The bar is all but full on the stroke that clears the last mess.
constexpr float fade_per_mop_stroke = 2.5F;
constexpr double bar_per_mop_stroke = 0.14;

// The bar is full a little before the mud is gone.
constexpr float fade_per_brush_stroke = 1;
constexpr double bar_per_brush_stroke = 0.45;

}  // namespace

void BathScene::add_floor_dust() {
    mop_dust = add_sprites(*this, "bathroom_clean_up_mop_dust_%d.png", dust_places);
    mop_dust_levels.fill(opaque);
    tub_side_dust = add_sprite("bathroom_clean_up_bg_tub_dust.png", {681.5, 271.2});
}

void BathScene::add_floor_panel() {
    floor_panel = add_panel(panel_row);
    mop = add_tool(*floor_panel.sheet, floor_panel, mop_row);
    tub_side_brush = add_tool(*floor_panel.sheet, floor_panel, brush_row);
}

void BathScene::mop_floor() {
    wield(touch_point);
    for (int spot = 0; spot < mop_dust_count; ++spot) {
        if (mop_dust_levels[spot] <= 0 || !mop.sprite->meets(*mop_dust[spot])) continue;
        fade(*mop_dust[spot], mop_dust_levels[spot], fade_per_mop_stroke);
        rub(bar_per_mop_stroke);
    }
    if (std::ranges::all_of(mop_dust, [](const Sprite* dust) { return dust->opacity == 0; })) finish_tool();
}

void BathScene::brush_tub_side() {
    wield(touch_point);
    if (tub_side_dust_level == 0) {
        finish_tool();
    } else if (tub_side_brush.sprite->meets(*tub_side_dust)) {
        fade(*tub_side_dust, tub_side_dust_level, fade_per_brush_stroke);
        rub(bar_per_brush_stroke);
    }
}

}  // namespace sudsholm::bathroom
