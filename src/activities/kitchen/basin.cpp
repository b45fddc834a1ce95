// The wash basin grows into a popup: liquid is poured in, a brush raises the foam, and the tap rinses it away.

#include "activities/kitchen/kitchen_view.h"

namespace sudsholm {
namespace {

constexpr auto bubble_places = std::to_array<Point>({{455, 336},
                                                     {436, 264},
                                                     {449, 238},
                                                     {513, 238},
                                                     {522, 303},
                                                     {528, 356},
                                                     {603, 345},
                                                     {609, 289},
                                                     {606, 238},
                                                     {667, 236},
                                                     {667, 315},
                                                     {665, 357},
                                                     {726, 348},
                                                     {732, 292},
                                                     {743, 224},
                                                     {776, 238},
                                                     {768, 336}});

// What one move of a tool adds: to the opacity of the liquid or of a bubble, and to the bar.
struct Gain {
    int opacity;
    double bar;
};

// From an empty bar, 238 moves at 0.4 reach 95.2 and pass done_at. The liquid then has an opacity
// of about 238, still under thickest, so it cannot stop gaining before the bar is done.
constexpr Gain pour{1, 0.4};
// A bubble gains 3 a move and is full after 82 moves, which adds 5.74 to the bar. Sixteen full
// bubbles give 91.84, short of done_at, so all 17 have to be brushed. Check this sum when changing
// a gain, the limit or the number of bubbles.
constexpr Gain scrub{3, 0.07};
constexpr int thickest = 245;
constexpr float done_at = 95;

constexpr Point thumb_start{-186, 165};
constexpr int tool_z = 3;

constexpr Point hint_on_wash_basin{927, 241};
constexpr Point hint_on_tool{230, 144};
constexpr Point hint_in_basin{546, 330};
constexpr Point hint_on_tap{649, 393};

// Returns whether there was room for more.
bool thicken(Sprite& soap, const Sprite& tool, const Gain& gain) {
    // The limit is tested before the gain is added, so the opacity can end slightly above it: a
    // bubble goes from 243 to 246. Soap that is full returns false, and then the callers leave the
    // bar alone.
    if (soap.opacity >= thickest || !tool.meets(soap)) return false;
    soap.opacity += gain.opacity;
    return true;
}

}  // namespace

const kitchen_view::Dock kitchen_view::basin_dock{{184, 333}, {171, 235}, {186, 165}};
// The heights are those of basin_dock, so the bar and the tool leave sideways past the left edge.
const kitchen_view::Dock kitchen_view::basin_exit{{-100, 333}, {-100, 235}, {-100, 165}};

// The parts are separate sprites of the view, not children of the popup, so opening and closing
// have to scale them one by one. The bubbles and the water are at their final size from the start
// and are kept out of sight by opacity.
void kitchen_view::add_basin_popup() {
    basin_popup = add_sprite("wash_basin_popup.png", screen_centre, {.scale = 0});
    basin = add_sprite("basin.png", screen_centre, {.scale = 0});
    basin_dust = add_sprite("kitchen_basin_dust.png", screen_centre, {.scale = 0});
    basin_liquid = add_sprite("basin_likvit.png", screen_centre, {.scale = 0, .opacity = 0});
    basin_bubbles = add_sprites(*this, "kitchen_bubble.png", bubble_places, {.opacity = 0});
    tap_water = add_sprite("tap_whater.png", {598, 284}, {.opacity = 0});
    tap = add_sprite("tap.png", screen_centre, {.scale = 0});
    wash_bottle_thumb = add_sprite("wash_bottle_thumb.png", thumb_start, {.z = tool_z, .opacity = waiting.opacity});
    wash_bottle = add_sprite("wash_bottle.png", basin_dock.thumb, {.z = tool_z, .visible = false});
    wash_brush_thumb = add_sprite("wash_brush_thumb.png", thumb_start, {.z = tool_z, .opacity = waiting.opacity});
    wash_brush = add_sprite("wash_brush.png", basin_dock.thumb, {.z = tool_z, .visible = false});
}

// The tool is put together anew on each call from sprites that add_basin_popup() has made, so that
// must have run first.
kitchen_view::Tool kitchen_view::wash_bottle_tool() {
    return {*wash_bottle_thumb, *wash_bottle, basin_dock.thumb, "rubbing_soap.mp3", basin_sound_id};
}

kitchen_view::Tool kitchen_view::wash_brush_tool() {
    return {*wash_brush_thumb, *wash_brush, basin_dock.thumb, "rubbing_soap.mp3", basin_sound_id};
}

void kitchen_view::offer_basin() {
    hint_tap(hint_on_wash_basin, 2s);
    // The basin accepts a touch 100 ms after the hint is due.
    after(2100ms, [this] { basin_lock = false; });
}

void kitchen_view::touch_basin() {
    if (!basin_lock && is_touching(*wash_basin)) open_basin_popup();
    for (const Tool& tool : {wash_bottle_tool(), wash_brush_tool()}) {
        if (!is_touching(tool.thumb)) continue;
        rest_hint_on(hint_in_basin);
        take_up(tool);
    }
    if (!tap_lock && is_touching(*tap)) open_tap();
}

void kitchen_view::open_basin_popup() {
    audio().play("pop_up_open.mp3");
    click();
    wash_basin->mark(Mark::in_use);
    basin_popup->run(scale_to(1, 1s));
    basin->run(zoom_to(1, {602, 304}, 1s));
    basin_dust->run(zoom_to(1, {603, 303}, 1s));
    basin_liquid->run(zoom_to(1, {596, 298}, 1s));
    tap->run(zoom_to(1, {595, 376}, 1s));

    // The bar is parked outside the left edge at the heights of basin_dock, one layer above the
    // popup. The bottle follows after 1 s, when the popup has finished growing.
    park_bar({-50, 333}, {-50, 235}, basin_popup->z() + 1);
    bring_tool(*wash_bottle_thumb, basin_dock, 1s);
    hide_hint();
    hint_drag(hint_on_tool, hint_in_basin, 2s);
}

void kitchen_view::pour_liquid() {
    if (!wash_bottle_thumb->is(Mark::in_use)) return;
    wash_bottle->position = touch_point;
    hide_hint();
    // The bar moves only when the liquid really gained, so dragging the bottle beside the basin
    // earns nothing.
    if (thicken(*basin_liquid, *wash_bottle, pour)) work(wash_bottle_tool(), pour.bar);
    if (progress_bar->percentage < done_at) return;

    // The bar fills before the liquid is quite opaque, so the rest is made up here.
    basin_liquid->opacity = opaque;
    retire(wash_bottle_tool(), basin_exit, 1s);
    random_sound_kitchen_view();
    // The bottle and the brush share one dock. The brush starts at 1500 ms, after the bottle has
    // had 1 s to leave.
    bring_tool(*wash_brush_thumb, basin_dock, 1500ms);
    hint_drag(hint_on_tool, hint_in_basin, 2500ms);
}

void kitchen_view::scrub_basin() {
    if (!wash_brush_thumb->is(Mark::in_use)) return;
    wash_brush->position = touch_point;
    hide_hint();
    for (Sprite* bubble : basin_bubbles) {
        // One move can touch several bubbles, and each that still has room adds its own 0.07 to
        // the bar.
        if (thicken(*bubble, *wash_brush, scrub)) work(wash_brush_tool(), scrub.bar);
        if (progress_bar->percentage < done_at) continue;

        bubble->opacity = opaque;
        retire(wash_brush_tool(), basin_exit, 1s);
        random_sound_kitchen_view();
        hint_tap(hint_on_tap, 2500ms);
        // Leaving the loop here keeps the reward to one: the bar stays over done_at, so each
        // bubble after this one would retire the brush again.
        return after(2600ms, [this] { tap_lock = false; });
    }
}

void kitchen_view::release_basin_tools() {
    if (wash_bottle_thumb->is(Mark::in_use)) {
        put_back(wash_bottle_tool());
        hide_hint();
    }
    if (wash_brush_thumb->is(Mark::in_use)) put_back(wash_brush_tool());
}

void kitchen_view::open_tap() {
    audio().play("shower.mp3");
    tap->mark(Mark::in_use);
    hide_hint();
    // The water is gone after 1500 + 1500 ms, and the soap and dust after 1 s + 2 s, so both end
    // at 3 s. The cue follows at 3300 ms.
    const Action run_water = fade_in(1500ms).then(delay(1500ms)).then(vanish());
    tap_water->run(run_water.then([this] { random_sound_kitchen_view(); }));
    const Action rinse_away = delay(1s).then(fade_out(2s));
    run_on(basin_bubbles, rinse_away);
    run_on({basin_liquid, basin_dust}, rinse_away);
    after(3300ms, [this] { sound_kitchen(Cue::basin_rinsed); });
}

void kitchen_view::close_basin_popup() {
    audio().play("pop_up_close.mp3");
    // The liquid, dust and bubbles are not shrunk here. They have to be faded out by open_tap()
    // first, or they would stay behind when the basin closes.
    run_on({basin_popup, basin, tap}, zoom_to(0, screen_centre, 1s));
}

}  // namespace sudsholm
