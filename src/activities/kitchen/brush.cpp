// The brush scrubs away the four stains that the bottle has wetted.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

// The order is shared with stain_reward_points and spray_drops, since the stains and their wet
// patches are matched by index.
constexpr auto stain_places = std::to_array<Point>({{975, 199}, {859, 195}, {201, 328}, {597, 316}});
constexpr Point brush_home{85, 160};

constexpr Point hint_on_brush{144, 138};
constexpr Point hint_on_stain{643, 302};

}  // namespace

const std::array<Point, 4> kitchen_view::stain_reward_points{{{969, 220}, {854, 210}, {197, 331}, {599, 326}}};

void kitchen_view::add_stains() {
    water_dust = add_sprites(*this, "Kitchen_whater_dust_%d.png", stain_places);
}

void kitchen_view::add_brush() {
    brush_thumb = add_room_thumb("whater_dust_brush_thumb.png");
    brush = add_sprite("whater_dust_brush.png", brush_home, hidden);
    brush->mirrored = true;
}

// It is the wet patches that are rubbed; each stain fades with its own.
kitchen_view::Chore kitchen_view::scrubbing() {
    return {.tool = {*brush_thumb, *brush, brush_home, "salting.mp3", brush_sound_id},
            .spots = spray_drops,
            .reward_points = stain_reward_points,
            .first_marker = first_stain_marker,
            .bar_step = 0.28,
            .done_at = 94};
}

void kitchen_view::offer_brush() {
    bring_tool(*brush_thumb, room_dock, 1500ms);
    hint_drag(hint_on_brush, hint_on_stain, 2500ms);
    // Touches on the brush are ignored until this point, 100 ms after the hint is due.
    after(2600ms, [this] { brush_state = BrushState::free; });
}

void kitchen_view::touch_brush() {
    // The brush goes from free to held and back with each grip, until drag_brush() sets it to
    // done, which nothing here leaves again.
    if (brush_state != BrushState::free || !brush_thumb->holds(touch_point)) return;
    show_markers(scrubbing());
    hide_hint();
    take_up(scrubbing().tool);
    brush_state = BrushState::held;
}

void kitchen_view::drag_brush() {
    if (brush_state != BrushState::held) return;
    const bool clean = rub(scrubbing());
    // Copied before the early return, so that the last rub also reaches the stains. There must be
    // a wet patch for each stain.
    for (int stain = 0; stain < std::ssize(water_dust); ++stain)
        water_dust[stain]->opacity = spray_drops[stain]->opacity;
    if (!clean) return;
    retire(scrubbing().tool, room_exit, 500ms);
    // With the state at done, lifting the finger no longer calls put_back() on a brush that is
    // already leaving.
    brush_state = BrushState::done;
    offer_fridge();
}

void kitchen_view::release_brush() {
    if (brush_state != BrushState::held) return;
    put_back(scrubbing().tool);
    brush_state = BrushState::free;
    hide_markers();
    // The hint comes back only for a player who has hardly begun.
    if (is_barely_rubbed(water_dust)) hint_drag(hint_on_brush, hint_on_stain, 100ms);
}

}  // namespace sudsholm
